// A model of the models window exported to a file the user picks ("Exporter favoris" of its
// tab): a file of the user's own, written without a backup. (The chooser's favourite group
// export is in attributefavourites.cpp.)
#include "../writercase.h"

#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "host/tarvelodatas.h"
#include "models/attributeswidget.h"
#include "models/models.h"
#include "models/modelstab.h"
#include "support/testenvironment.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

const QString exports = QStringLiteral("exports/");

void arrange_world(WriterWorld &world, const QString &target)
{
    world.environment->install_sample();
    world.environment->load_main_datas();
    settings_verifications();
    write_bytes(world.path(target), "110, 120");
}

// The file picker answered with the target.
void pick(const QString &path)
{
    Browser::set_responder([path](QFileDialog &dialog) {
        dialog.selectFile(path);
        return true;
    });
}

WriterCase model_export()
{
    WriterCase writer;
    writer.name = QStringLiteral("model export");
    writer.targets = QStringList{exports + QStringLiteral("Ouvrage.csv")};
    writer.arrange = [target = writer.targets.first()](WriterWorld &world) {
        arrange_world(world, target);
        write_bytes(settings_file_path(QStringLiteral("model_config")),
                    "{\"Material\": {\"type\": \"material\", "
                    "\"attributes\": [\"120\", \"202\", \"209\", \"110\", \"118\"]}}");
    };
    writer.act = [target = writer.targets.first()](WriterWorld &world) {
        TarveloDatas datas(true);
        datas.version_tarvelo_current = QStringLiteral("2025");
        datas.tarvelo_loading();
        AttributesWidget chooser(&datas);
        Models models(&datas, &chooser);
        models.model_personnaliser(QStringLiteral("Material"));
        pick(world.path(target));
        ModelsTab *tab = models.model_tab(0);
        // favoris_exporter tells a failure, and nothing on success.
        const int before = world.told.size();
        tab->findChild<QPushButton *>(QStringLiteral("bt_exporter"))->click();
        Browser::set_responder(nullptr);
        models.hide();
        return world.told.size() == before;
    };
    return writer;
}

const bool registered = register_writer(model_export());

} // namespace
