// A formula added to the favourites from a formula host's favourites menu ("Enregistrer cette
// formule dans 'Murs'"): the favourites file of the settings folder, backed up first.
#include "../writercase.h"

#include "formulas/formula.h"
#include "formulas/formulacontext.h"
#include "formulas/formulafavorite.h"
#include "formulas/formulafavoritemenu.h"
#include "formulas/formulalook.h"
#include "foundation/settingsstore.h"
#include "host/tarvelodatas.h"
#include "support/testenvironment.h"

#include <QPlainTextEdit>

namespace {

// Adds one formula to a favourites file that already holds two groups, using the manager and
// editor widgets without the main window of the program. The arrange step writes the earlier file;
// the act step wires the widgets together, stores the editor's text under an existing group and
// reports whether that succeeded.
const QString settings =
    QStringLiteral("sample/C/Users/demo/Documents/Veldramont/Tarvelo/Quillory/settings/");

WriterCase formula_favorites()
{
    WriterCase writer;
    writer.name = QStringLiteral("formula favourites");
    writer.targets = QStringList{settings + QStringLiteral("formula_fav_config.ini")};
    writer.backup_folders = QStringList{settings + QStringLiteral("Backup")};
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        world.environment->load_main_datas();
        settings_verifications();
        // JSON despite the .ini name. "Murs" already exists with one formula, so the save adds to
        // a group that has content.
        write_bytes(world.path(settings + QStringLiteral("formula_fav_config.ini")),
                    "{\n  \"Favoris\": {\"icon\": \"attribute_model_show.svg\", "
                    "\"formulas\": {\"Formule 01\": \"@99@\"}},\n"
                    "  \"Murs\": {\"icon\": \"\", \"formulas\": {\"Enduit\": \"@13@*2\"}}\n}\n");
    };
    // The offer to open the manager afterwards is declined.
    writer.answer = QMessageBox::No;
    writer.act = [](WriterWorld &) {
        TarveloDatas datas(true);
        datas.version_tarvelo_current = QStringLiteral("2025");
        datas.tarvelo_loading();
        FormulaLook look;
        QWidget main_window;
        FormulaContext context;
        // The context holds plain addresses, so the window, the datas and the look are declared
        // before it: locals are destroyed in reverse order, and these outlive the manager and the
        // editor.
        context.main_window = &main_window;
        context.tarvelo = &datas;
        context.look = &look;
        FormulaFavorite manager(context);
        Formula editor(context, &manager);
        // The two need each other: the editor takes the manager when built, and the manager gets
        // the editor afterwards.
        manager.set_formula_editor(&editor);
        // The formula editor's text, stored through its favourites menu.
        editor.findChild<QPlainTextEdit *>(QStringLiteral("valeur_attr"))
            ->setPlainText(QStringLiteral("@120@+1"));
        // An empty result counts as not stored.
        const bool stored =
            !formula_favorite_save(
                 editor.findChild<QPlainTextEdit *>(QStringLiteral("valeur_attr"))->toPlainText(),
                 QStringLiteral("Murs"), &manager, &main_window)
                 .isEmpty();
        manager.change_made = false;
        manager.hide();
        return stored;
    };
    return writer;
}

const bool registered = register_writer(formula_favorites());

} // namespace
