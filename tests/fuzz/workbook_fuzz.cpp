// The workbook database readers on any bytes. The first byte b chooses the reader (b modulo 3:
// the element list, the Pendrix workbook, the TeamSystem workbook) and what the rest is: the
// .xlsx file itself when (b / 3) is even, otherwise the sheet's XML, put into a fixed workbook
// here, so that mutations reach the readers rather than die in the zip layer (the xlsx target
// fuzzes that one).

#include "fuzzreader.h"
#include "fuzzworld.h"

#include "conversion/convertexcel.h"
#include "conversion/convertpendrixexcel.h"
#include "conversion/convertteamsystemxlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

const char *const content_types =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>)";
const char *const package_links =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
const char *const workbook =
    R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Feuil1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const char *const workbook_links =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";

// A workbook of one sheet holding the given XML; false when it cannot be written.
bool write_workbook(const QString &path, const QByteArray &sheet)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    const std::vector<std::pair<const char *, QByteArray>> entries = {
        {"[Content_Types].xml", content_types},
        {"_rels/.rels", package_links},
        {"xl/workbook.xml", workbook},
        {"xl/_rels/workbook.xml.rels", workbook_links},
        {"xl/worksheets/sheet1.xml", sheet}};
    for (const auto &[name, content] : entries) {
        zip_source_t *source =
            zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The buffers must live until the archive is written, which zip_close does.
    if (zip_close(archive) == 0)
        return true;
    zip_discard(archive);
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    TarveloDatas *datas = &FuzzWorld::get().datas();
    static const QString path = fuzz_input_path(QStringLiteral("Fuzz.xlsx"));
    const QByteArray rest = fuzz_bytes(data + 1, size - 1);
    if ((data[0] / 3) % 2 == 0) {
        FuzzWorld::write(path, rest);
    } else if (!write_workbook(path, rest)) {
        return 0;
    }

    const QString title = QStringLiteral("Fuzz");
    std::unique_ptr<ConvertTemplate> reader;
    switch (data[0] % 3) {
    case 0:
        reader = std::make_unique<ConvertExcel>(datas, path, title);
        break;
    case 1:
        reader = std::make_unique<ConvertPendrixExcel>(datas, path, title);
        break;
    default:
        reader = std::make_unique<ConvertTeamSystemXlsx>(datas, path, title);
        break;
    }
    fuzz_run_reader(*reader);
    return 0;
}
