// The list of the libraries the library window knows, written when the user takes a library
// in or out of use (its button in the management tab).
#include "../writercase.h"
#include "sampleworld.h"

#include "foundation/jsontools.h"
#include "library/library.h"
#include "library/librarytabmanage.h"

#include <QRegularExpression>

namespace {

const QString list = sample_world::settings_file(QStringLiteral("library_config"));
const QString library_file = sample_world::catalogues + QStringLiteral("Bibliothèques/Enduits.xml");

WriterCase library_list()
{
    WriterCase writer;
    writer.name = QStringLiteral("library list");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        write_bytes(world.path(library_file), read_bytes(world.path(sample_world::catalog)));
        write_bytes(world.path(list), "{\n  \"Enduits\": {\"path\": \"" +
                                          world.path(library_file).toUtf8() +
                                          "\", \"type\": \"Tarvelo - Quillory\", \"use\": 1}\n}");
    };
    writer.act = [](WriterWorld &world) {
        Library library(nullptr, nullptr, nullptr);
        library.show_library(nullptr, nullptr);
        world.opened();
        LibraryTabManage &manage = *library.widget_manage_tab;
        if (!manage.library_select_row(QStringLiteral("Enduits")))
            return false;
        manage.library_used_clicked();
        const nlohmann::ordered_json saved = json_parse(read_bytes(world.path(list)));
        return saved.contains("Enduits") && saved["Enduits"].value("use", -1) == 0;
    };
    writer.opens_first = true;
    writer.targets = QStringList{list};
    writer.backup_folders = QStringList{sample_world::settings + QStringLiteral("Backup")};
    // The paths hold the world's folder, which each run has afresh.
    writer.comparable = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes)
            .replace(QRegularExpression(QStringLiteral("\"[^\"]*/sample/")),
                     QStringLiteral("\"sample/"))
            .toUtf8();
    };
    return writer;
}

const bool registered = register_writer(library_list());

} // namespace
