// The xlsx reader on any bytes: a workbook or a clear error, never more.

#include "fuzzworld.h"

#include "foundation/xlsx/xlsxreader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString error;
    const std::optional<XlsxWorkbook> workbook = XlsxReader::read(fuzz_bytes(data, size), &error);
    if (!workbook)
        return 0;
    for (int index = 0; index < workbook->sheet_count(); ++index) {
        const XlsxSheet *sheet = workbook->sheet(index);
        for (const auto &row : sheet->rows())
            for (const QVariant &cell : row)
                (void)cell.toString();
        (void)sheet->cell(sheet->max_row(), sheet->max_column());
    }
    (void)workbook->active();
    return 0;
}
