/*
 * Writes the dBase tables, zip archives and workbooks that the tests read, and lists the files
 * found below a folder. The writers return false when the library reports a failure they check, so
 * a test can stop before reading a bad fixture. The Zorv functions are layers over write_dbf: they
 * fix the field lists and put the values in the matching order. Field contents of the dBase tables
 * are raw bytes passed on unconverted, so the caller must encode them in the table's code page.
 */
#include "fixturefiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <sys/stat.h>

bool write_dbf(const QString &path, const QVector<DbfFieldSpec> &fields,
               const QVector<DbfRecordFixture> &records, int language_driver)
{
    // shapelib takes the language driver as "LDID/" and a decimal number: 0x57 becomes "LDID/87".
    // The array is named so that the pointer taken from it stays valid during the call below.
    const QByteArray code_page =
        language_driver ? "LDID/" + QByteArray::number(language_driver) : QByteArray();
    DBFHandle handle = DBFCreateEx(QFile::encodeName(path).constData(),
                                   language_driver ? code_page.constData() : nullptr);
    if (!handle)
        return false;
    // shapelib also writes a code-page side file; the table's own header is what counts.
    bool ok = true;
    // After the first failure `ok` stops every further library call, yet the function still goes
    // on to close the handle.
    for (const DbfFieldSpec &field : fields)
        ok = ok && DBFAddNativeFieldType(handle, field.name, field.type, field.width,
                                         field.decimals) >= 0;
    for (int record = 0; ok && record < records.size(); ++record) {
        const DbfRecordFixture &wanted = records.at(record);
        for (int field = 0; field < fields.size(); ++field) {
            // A record with fewer values than fields gets empty contents for the rest. The bytes
            // go in as they are; shapelib pads short ones with spaces and cuts long ones to the
            // field width.
            const QByteArray value = wanted.values.value(field);
            ok = ok && DBFWriteAttributeDirectly(handle, record, field,
                                                 const_cast<char *>(value.constData()));
        }
        // dBase deletion only sets a mark: the record and its contents stay in the table for the
        // readers to skip.
        if (wanted.deleted)
            ok = ok && DBFMarkRecordDeleted(handle, record, 1);
    }
    // Runs after a failure too. It writes out the record still held in memory and the final
    // header, then frees the handle.
    DBFClose(handle);
    const QFileInfo info(path);
    QFile::remove(info.path() + QLatin1Char('/') + info.completeBaseName() +
                  QStringLiteral(".cpg"));
    return ok;
}

QVector<DbfFieldSpec> zorv_fields()
{
    // zorv_record fills its values in this same order, so the two must change together.
    return {{"VWTYP", 'C', 1}, {"VWTPU", 'C', 10}, {"VWKTX", 'C', 40}, {"VWCID", 'C', 10}};
}

DbfRecordFixture zorv_record(const char *type, const char *use, const QByteArray &text,
                             bool deleted)
{
    // Counts through the whole run and is never reset, so identifiers differ even between tables,
    // but their values depend on the calls made before.
    static int identifier = 0;
    return {{type, use, text, QByteArray::number(++identifier)}, deleted};
}

bool write_zip(const QString &path, const QVector<ZipEntrySpec> &entries)
{
    int error = 0;
    // ZIP_TRUNCATE drops whatever an archive already at this path holds, so only the given entries
    // remain.
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool ok = true;
    // libzip reads the buffers when the archive is closed: they live until then.
    QList<QByteArray> contents;
    for (const ZipEntrySpec &entry : entries) {
        contents.append(entry.content);
        // The last argument 0 leaves the buffer with us, so libzip does not free memory that
        // belongs to `contents`. Growing the list moves the QByteArray objects but not the bytes
        // they point to.
        zip_source_t *source = zip_source_buffer(archive, contents.last().constData(),
                                                 zip_uint64_t(entry.content.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.toUtf8().constData(),
                                                        source, ZIP_FL_ENC_UTF_8)
                                         : -1;
        if (index < 0) {
            // The archive takes over the source only when zip_file_add succeeds; until then it is
            // ours to free. A null source is accepted here.
            zip_source_free(source);
            ok = false;
            break;
        }
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        // The upper 16 bits of the external attributes hold the Unix mode: S_IFLNK | 0777 is
        // 0xA1FF, which gives 0xA1FF0000 after the shift. The entry's content is then the target
        // of the link.
        if (entry.link)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // A failed zip_close leaves the archive open, so it has to be discarded to release it.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return ok;
}

bool write_xlsx(const QString &path, const QStringList &sheet_names,
                const QVector<XlsxCellSpec> &cells)
{
    lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return false;
    QVector<lxw_worksheet *> sheets;
    for (const QString &name : sheet_names)
        sheets.append(workbook_add_worksheet(workbook, name.toUtf8().constData()));
    // `sheet_names` must hold at least one name when there are cells, since they go to the first
    // sheet. Numbers are written as text as well.
    for (const XlsxCellSpec &cell : cells)
        worksheet_write_string(sheets.first(), lxw_row_t(cell.row), lxw_col_t(cell.column),
                               cell.text.toUtf8().constData(), nullptr);
    // libxlsxwriter assembles the file only here, and frees the workbook and its sheets whatever
    // the result.
    return workbook_close(workbook) == LXW_NO_ERROR;
}

QStringList files_below(const QString &folder)
{
    QStringList files;
    // Hidden and System also bring in dot files and broken symbolic links, which a plain file
    // listing would miss. Folders are not listed, so an empty one leaves no trace.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The order of a directory walk is not defined; sorting lets tests compare the whole list.
    files.sort();
    return files;
}

bool write_zorv(const QString &path, const QVector<ZorvRow> &rows, int language_driver)
{
    // The values below follow this order, not that of ZorvRow, where for instance `ktx` comes
    // before `ctx`. VWTPU has no member in ZorvRow and stays empty.
    const QVector<DbfFieldSpec> fields = {
        {"VWTYP", 'C', 1},  {"VWCID", 'C', 12}, {"VWPID", 'C', 12},  {"VWSRT", 'N', 8},
        {"VWPNR", 'C', 20}, {"VWCTX", 'C', 20}, {"VWKTX", 'C', 40},  {"VWLTX", 'C', 80},
        {"VWGEW", 'C', 20}, {"VWDIM", 'C', 8},  {"VWATR", 'C', 120}, {"VWTPU", 'C', 10}};
    QVector<DbfRecordFixture> records;
    for (const ZorvRow &row : rows)
        records.append({{row.type, row.cid, row.pid, row.srt, row.pnr, row.ctx, row.ktx, row.ltx,
                         row.gew, row.dim, row.atr, ""},
                        row.deleted});
    return write_dbf(path, fields, records, language_driver);
}

QVector<ZorvRow> zorv_folder_chain(int levels)
{
    // For two levels the rows are R, f0 with an empty parent, f1 under f0, and C under f1. The
    // first folder does not name R as its parent, and with zero levels C has an empty parent too.
    QVector<ZorvRow> rows{{"X", "R", "", "0", "", "Racine"}};
    QByteArray parent;
    for (int level = 0; level < levels; ++level) {
        const QByteArray id = "f" + QByteArray::number(level);
        rows.append({"E", id, parent, "1", id, "Dossier"});
        parent = id;
    }
    rows.append({"P", "C", parent, "1", "C", "Composant"});
    return rows;
}

bool write_zorv_prices(const QString &path, const QVector<QPair<QByteArray, QByteArray>> &prices)
{
    QVector<DbfRecordFixture> records;
    // The price goes in as raw bytes, so the two decimals declared for PREPB do not format it: the
    // caller writes "12.50" to get 12.50.
    for (const auto &price : prices)
        records.append({{price.first, price.second}});
    return write_dbf(path, {{"PRIDPOS", 'C', 12}, {"PREPB", 'N', 12, 2}}, records);
}
