#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// Small database files written the way their own tools write them: dBase tables by shapelib,
// zip archives by libzip, workbooks by libxlsxwriter.

struct DbfFieldSpec
{
    const char *name;
    char type; // 'C' or 'N'
    int width;
    int decimals = 0;
};

struct DbfRecordFixture
{
    // Raw field contents, already in the table's code page.
    QList<QByteArray> values;
    bool deleted = false;
};

// `language_driver` 0 writes no code page.
bool write_dbf(const QString &path, const QVector<DbfFieldSpec> &fields,
               const QVector<DbfRecordFixture> &records, int language_driver = 0x57);

// The fields of a Zorv main table, in this order: VWTYP, VWTPU, VWKTX, VWCID.
QVector<DbfFieldSpec> zorv_fields();
// A Zorv record: type, VWTPU, short text (windows-1252), identifier.
DbfRecordFixture zorv_record(const char *type, const char *use, const QByteArray &text,
                             bool deleted = false);

struct ZipEntrySpec
{
    QString name;
    QByteArray content;
    bool deflate = true;
    bool link = false; // stored as a symbolic link to `content`
};

bool write_zip(const QString &path, const QVector<ZipEntrySpec> &entries);

struct XlsxCellSpec
{
    int row; // from 0
    int column;
    QString text;
};

// One workbook; the cells go to the first sheet, further sheets stay empty.
bool write_xlsx(const QString &path, const QStringList &sheet_names,
                const QVector<XlsxCellSpec> &cells);

// Every file below the folder, as paths relative to it.
QStringList files_below(const QString &folder);

// One record of a full Zorv main table; texts in windows-1252, the sort index as written.
struct ZorvRow
{
    QByteArray type;
    QByteArray cid;
    QByteArray pid;
    QByteArray srt;
    QByteArray pnr;
    QByteArray ktx;
    QByteArray ltx = "";
    QByteArray dim = "";
    QByteArray gew = "";
    QByteArray atr = "";
    QByteArray ctx = "";
    bool deleted = false;
};

// A main table with every field the readers use (VWSRT a whole number).
bool write_zorv(const QString &path, const QVector<ZorvRow> &rows, int language_driver = 0x57);
// A root record, then `levels` folders f0, f1, ... each the parent of the next, and a component
// C in the last one.
QVector<ZorvRow> zorv_folder_chain(int levels);
// A price table: record identifier and price as written in PREPB (two decimals).
bool write_zorv_prices(const QString &path, const QVector<QPair<QByteArray, QByteArray>> &prices);
