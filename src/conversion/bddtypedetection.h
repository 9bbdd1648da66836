#pragma once

#include <QObject>
#include <QString>

#include <libxml/tree.h>

// Finds the kind of an external database (a local path or an https address): which reader
// reads it, which icon it gets, whether it can become a catalog. One detector per question:
// search_bdd_type fills the four fields, which the caller reads afterwards. Detection never
// shows a message itself; the caller decides what to do with error_message.
class BddTypeDetection : public QObject
{
    Q_OBJECT

public:
    explicit BddTypeDetection(QObject *parent = nullptr);

    // True when the kind was recognised (bdd_type, bdd_title and file_path are then set);
    // false with the reason in error_message.
    bool search_bdd_type(const QString &path);
    // Classifies the workbook at file_path; false when it cannot be read as a workbook.
    bool excel_file();

    QString bdd_type;
    QString bdd_title;
    QString file_path;
    QString error_message;

private:
    bool refuse(const QString &reason);
    bool not_recognised();
    bool accept(const QString &kind, const QString &title);
    bool web_address(const QString &path);
    bool by_extension(const QString &extension, const QString &title);
    bool xml_file(const QString &title);
    bool pendrix_spreadsheet(xmlNodePtr root);
    bool dbase_table();
    bool gimi_index(const QString &title);
    bool favorite_file(const QString &title);

    QString m_error_word;
    QString m_external_word;
};
