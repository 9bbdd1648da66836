// A library archive (.ARA, a zip of dBase tables) unpacked into the export folder when the user
// adds it to the library list: the tables, then the stamp that marks the unpacking complete.
#include "../writercase.h"
#include "sampleworld.h"

#include "library/library.h"
#include "library/librarymodify.h"
#include "library/librarytabmanage.h"

#include <QFile>

#include <zip.h>

namespace {

const QString archive = sample_world::catalogues + QStringLiteral("Bibliothèques/Murs.ara");
const QString cache =
    sample_world::documents + QStringLiteral("Veldramont/Tarvelo/Quillory/export/Murs/");

// A stored zip of these entries.
void write_archive(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip)
        return;
    for (const auto &entry : entries) {
        zip_source_t *source =
            zip_source_buffer(zip, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        if (source && zip_file_add(zip, entry.first.constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            zip_source_free(source);
    }
    zip_close(zip);
}

WriterCase ara_unpacking()
{
    WriterCase writer;
    writer.name = QStringLiteral("library archive unpacking");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        // The sample's price table under the name the archives give their main table.
        const QByteArray table = read_bytes(
            world.path(sample_world::catalogues + QStringLiteral("Bibliothèques/VWTARIF.DBF")));
        write_archive(world.path(archive),
                      {{"VW1.DBF", table}, {"PR1.DBF", QByteArray(4000, 'p')}});
    };
    writer.act = [](WriterWorld &world) {
        Library library(nullptr, nullptr, nullptr);
        return library.widget_manage_tab->widget_library_modify->check_valide_bdd(
            world.path(archive), true, true);
    };
    // The stamp "<name>.ini" that follows them holds a few bytes, fewer than a full disk lets
    // through in the table's run; it is written the same way, and killed at its rename too.
    writer.targets =
        QStringList{cache + QStringLiteral("VW1.DBF"), cache + QStringLiteral("PR1.DBF")};
    writer.own_folder = true;
    return writer;
}

const bool registered = register_writer(ara_unpacking());

} // namespace
