// The text database readers on any bytes: an even first byte reads the rest as a CSV file (its
// lines materials, or components when the byte is a multiple of four), an odd one as a Velkor
// chapter list CHAPTERS.KAT, then, after the first zero byte, the chapter file 01.KAT.

#include "fuzzreader.h"
#include "fuzzworld.h"

#include "conversion/convertcsv.h"
#include "conversion/convertvelkor.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    TarveloDatas *datas = &FuzzWorld::get().datas();
    static const QString csv = fuzz_input_path(QStringLiteral("Fuzz.csv"));
    static const QString kat = fuzz_input_path(QStringLiteral("velkor/CHAPTERS.KAT"));
    static const QString chapter = fuzz_input_path(QStringLiteral("velkor/01.KAT"));
    const QByteArray file = fuzz_bytes(data + 1, size - 1);
    const QString title = QStringLiteral("Fuzz");
    if (data[0] % 2 == 0) {
        FuzzWorld::write(csv, file);
        const bool materials = data[0] % 4 != 0;
        ConvertCSV reader(datas, csv, title, false, [materials] { return materials; });
        fuzz_run_reader(reader);
    } else {
        const int split = file.indexOf('\0');
        FuzzWorld::write(kat, split < 0 ? file : file.left(split));
        if (split < 0)
            QFile::remove(chapter);
        else
            FuzzWorld::write(chapter, file.mid(split + 1));
        ConvertVelkor reader(datas, kat, title);
        fuzz_run_reader(reader);
    }
    return 0;
}
