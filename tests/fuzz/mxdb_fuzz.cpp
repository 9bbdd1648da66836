// The MXDB reader (an SQLite database) on any bytes written as the database file.

#include "fuzzreader.h"
#include "fuzzworld.h"

#include "conversion/convertmxdb.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TarveloDatas *datas = &FuzzWorld::get().datas();
    static const QString path = fuzz_input_path(QStringLiteral("Fuzz.mxdb"));
    // SQLite could leave a journal beside a database it wrote to; none may outlive one input.
    QFile::remove(path + QStringLiteral("-journal"));
    FuzzWorld::write(path, fuzz_bytes(data, size));
    ConvertMXDB reader(datas, path, QStringLiteral("Fuzz"));
    fuzz_run_reader(reader);
    return 0;
}
