#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>

// Ordered pairs of texts: a key and the text that stands for it.
using TextPairs = QVector<QPair<QString, QString>>;
// The text paired with a key, or a null text.
QString text_for(const TextPairs &pairs, const QString &key);

// The current interface language and the texts the program builds in code. The texts are
// empty until translate() runs; the main window calls it after installing a translation.
class AppText : public QObject
{
    Q_OBJECT

public:
    explicit AppText(QObject *parent = nullptr);

    // Accepts one of the eleven interface codes, in any case, and stores it in upper case with
    // its Windows identifier; any other text changes nothing and gives false.
    bool set_language(const QString &language);
    // Rebuilds every text through the application's translator (context "main_datas").
    void translate();

    QString language() const { return m_language; }
    QString language_code() const { return m_language_code; }

    // The host's room functions and their readable names.
    const TextPairs &room_replace_dict() const { return m_room_replace_dict; }
    // Formula operators and their spaced, readable forms, in replacement order.
    const TextPairs &tooltips_replace_dict() const { return m_tooltips_replace_dict; }
    // Formula functions and their readable names ("<i>name</i> (").
    const TextPairs &function_replace_dict() const { return m_function_replace_dict; }
    // Insertion of an element beside, or under, the selected one.
    QString brother_txt() const { return m_brother_txt; }
    QString child_txt() const { return m_child_txt; }
    // A formula equal to it is left open and not checked.
    QString variable_text() const { return m_variable_text; }
    // Flags an attribute number the host does not define.
    QString attribute_unknown() const { return m_attribute_unknown; }
    QString layer_group_text() const { return m_layer_group_text; }
    QString fill_group_text() const { return m_fill_group_text; }
    QString room_group_text() const { return m_room_group_text; }
    // The host's favourite-file extensions and the kind of element each holds.
    const TextPairs &favorites_dict() const { return m_favorites_dict; }

private:
    QString m_language = QStringLiteral("EN");
    QString m_language_code = QStringLiteral("1033");
    TextPairs m_room_replace_dict;
    TextPairs m_tooltips_replace_dict;
    TextPairs m_function_replace_dict;
    QString m_brother_txt;
    QString m_child_txt;
    QString m_variable_text;
    QString m_attribute_unknown;
    QString m_layer_group_text;
    QString m_fill_group_text;
    QString m_room_group_text;
    TextPairs m_favorites_dict;
};

// The program's current-language text object.
extern AppText app_text;
