#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// One of the four code tables of the VOB rules: code to text, and the labels
// ("code = text") in the order the combo boxes show them, the default entry first.
class VobCodeTable
{
public:
    VobCodeTable() = default;
    explicit VobCodeTable(const QString &default_code) : default_code(default_code) {}

    // Starts afresh with the default entry only.
    void reset(const QString &default_text);
    void insert(const QString &code, const QString &text) { dict.insert(code, text); }
    // Rebuilds `list`: sorted as text, or in the order of `order` (codes) when given.
    void build_list(const QStringList &order = QStringList());

    // "code = text", "code = ?" for a code the table lacks.
    QString label(const QString &code) const;

    QString default_code;
    QMap<QString, QString> dict;
    QStringList list;
};

// The code of a label: the text before the first " = ", stripped; "-1" when none.
QString vob_get_index(const QString &value);

// Left zero-padding after a sign, as the host pads its codes ("5" to "005", "-5" to "-05").
QString vob_zero_fill(const QString &text, int width);
