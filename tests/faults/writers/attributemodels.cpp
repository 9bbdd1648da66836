// "Enregistrer" of the attribute models window: the models file of the settings folder, backed
// up first.
#include "../writercase.h"

#include "foundation/settingsstore.h"
#include "host/tarvelodatas.h"
#include "models/attributeswidget.h"
#include "models/models.h"
#include "support/testenvironment.h"

#include <QPushButton>

namespace {

const QString settings =
    QStringLiteral("sample/C/Users/demo/Documents/Veldramont/Tarvelo/Quillory/settings/");

WriterCase attribute_models()
{
    WriterCase writer;
    writer.name = QStringLiteral("attribute models");
    writer.targets = QStringList{settings + QStringLiteral("model_config.ini")};
    writer.backup_folders = QStringList{settings + QStringLiteral("Backup")};
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        world.environment->load_main_datas();
        settings_verifications();
        // Written after settings_verifications, so these three models replace whatever models file
        // it left. "Cloisons" is the one the action removes; Material and Component remain.
        write_bytes(world.path(settings + QStringLiteral("model_config.ini")),
                    "{\n  \"Material\": {\"icon\": \"material.png\", \"order\": 0, "
                    "\"order_col\": 0, \"type\": \"Material\", \"attributes\": [\"120\"]},\n"
                    "  \"Component\": {\"icon\": \"component.png\", \"order\": 0, "
                    "\"order_col\": 0, \"type\": \"Component\", \"attributes\": [\"120\", "
                    "\"202\"]},\n"
                    "  \"Cloisons\": {\"icon\": \"material.png\", \"order\": 0, \"order_col\": 0, "
                    "\"type\": \"Material\", \"attributes\": [\"202\", \"120\"]}\n}\n");
    };
    // Works on the models window without a main window: opens it, removes one tab, presses the
    // save button and reads the outcome from whether the window is still shown.
    writer.act = [](WriterWorld &) {
        TarveloDatas datas(true);
        datas.version_tarvelo_current = QStringLiteral("2025");
        datas.tarvelo_loading();
        AttributesWidget chooser(&datas);
        Models models(&datas, &chooser);
        models.model_personnaliser();
        // The tab's index is looked up by name, so the action does not depend on the order in
        // which the models were loaded.
        models.onglet_suppression_action(models.liste_onglets.indexOf(QStringLiteral("Cloisons")));
        // The window's own button, not the one of its tab popup.
        for (QPushButton *button :
             models.findChildren<QPushButton *>(QStringLiteral("bt_enregistrer")))
            if (button->isVisible())
                button->click();
        // The window stays open, with the change, when the models were not written.
        const bool saved = !models.isVisible();
        // The pending change is dropped only once the outcome is known, so that a failed run does
        // not leave the window holding it.
        models.change_made = false;
        // Must stay after the reading of isVisible: hidden first, the window would look saved even
        // when the write was refused.
        models.hide();
        chooser.hide();
        return saved;
    };
    return writer;
}

// Runs before main looks a writer up, which is how the child process finds this case by its name.
const bool registered = register_writer(attribute_models());

} // namespace
