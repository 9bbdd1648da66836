/*
 * Runs a table of cases, each in a main window of its own: the case arranges a selection or
 * clipboard, the menu is filled and flattened to text, and that text is compared with an expected
 * list. menu_lines writes the lines found, while title, the section functions and the row
 * constants spell the expected ones by hand, so a change to the line format has to be made on both
 * sides. The fixture's start has to run before select or tree_menu, which work through the main
 * and ui it sets. An entry the menu leaves out is simply absent from the expected list; the rows
 * listed there all end in "on", or in "on" and a sub-menu count.
 */
#include "mainwindow/actionbar.h"
#include "mainwindow/contextmenus.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/modifiedmark.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/ui/mycontextmenu.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/clipboarddatas.h"
#include "tree/view/hierarchy.h"

#include <QAction>
#include <QDirIterator>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QTextDocumentFragment>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <functional>

// The whole context menu of the catalog tree for each kind of selection: its titles, entries,
// separators and sub-menus in order, with each entry's icon, object name, tooltip, help id and
// enabled state, so that a change in how the menu is built shows as a changed line.
namespace {

// The name of a resource image by the cache key get_icon gives it.
QString icon_name(const QIcon &icon)
{
    // Filled at the first call and kept for the rest of the run. The lookup works as long as
    // get_icon hands the menu icons with the same cache keys as here, so an icon loaded in another
    // way reads as "?".
    static QHash<qint64, QString> names;
    if (names.isEmpty()) {
        QDirIterator images(QStringLiteral(":/Images"));
        while (images.hasNext()) {
            const QString path = images.next();
            // Keeps the part after the last slash, so ":/Images/save.svg" is stored as "save.svg".
            // The iterator runs without the subdirectories flag and stays at the top level of the
            // resource folder.
            names.insert(get_icon(path).cacheKey(), path.section(QLatin1Char('/'), -1));
        }
    }
    // An action without an icon gives "-", which keeps it apart from the "?" of an icon that is
    // set but not found among the images.
    if (icon.isNull())
        return QStringLiteral("-");
    return names.value(icon.cacheKey(), QStringLiteral("?"));
}

// One line an action: "== title ==", "---", or
// "text | icon | object name | tooltip | help id | on/off | sub-menu entries".
QStringList menu_lines(const QMenu *menu)
{
    QStringList lines;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines.append(QStringLiteral("---"));
            continue;
        }
        // Section titles are widget actions holding a label. The label's text may be rich text, so
        // it is reduced to plain text first; a widget that is not a label leaves the title empty.
        if (const auto *title = qobject_cast<const QWidgetAction *>(action)) {
            const auto *label = qobject_cast<const QLabel *>(title->defaultWidget());
            const QString text =
                label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
            // A title is expected to be disabled, so only an enabled one gets the extra " on", and
            // that makes it differ from what title() builds.
            lines.append(QStringLiteral("== ") + text.trimmed() + QStringLiteral(" ==") +
                         (title->isEnabled() ? QStringLiteral(" on") : QString()));
            continue;
        }
        // These six fields are written even when empty, so a missing object name shows as a blank
        // between two bars and the later fields keep their place. Qt gives the action's text as
        // the tooltip when none was set, so a tooltip equal to the text may be that default.
        QStringList fields{action->text(),
                           icon_name(action->icon()),
                           action->objectName(),
                           action->toolTip(),
                           action->whatsThis(),
                           action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off")};
        // Only the number of sub-menu actions is recorded, separators and titles included, so a
        // renamed sub-menu entry does not show here. A sub-menu of three actions ends the line
        // with "> 3".
        if (action->menu())
            fields.append(QStringLiteral("> ") + QString::number(action->menu()->actions().size()));
        lines.append(fields.join(QStringLiteral(" | ")));
    }
    return lines;
}

// A name alone is not enough: "Mortier de pose" is looked up once as a material and once as a
// link. The first item with both the name and the kind is returned, or null when there is none.
QStandardItem *find_kind(const CatalogModel *model, const QString &name, const QString &kind)
{
    for (QStandardItem *item : model->findItems(name, Qt::MatchExactly | Qt::MatchRecursive)) {
        const CatalogItem *element = CatalogItem::from(item);
        if (element && element->kind_code() == kind)
            return item;
    }
    return nullptr;
}

// The lines as C++ text, to read a difference or to take a new table.
std::string as_table(const QStringList &lines)
{
    QString text;
    // The line is taken by value because replace changes it in place; the caller's list stays as
    // it was.
    for (QString line : lines)
        text += QStringLiteral("             \"") + line.replace(QLatin1Char('"'), "\\\"") +
                QStringLiteral("\",\n");
    return text.toStdString();
}

// The main window on the sample host, which opens the host's default catalog.
class ContextMenusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
    }

    // Returns void because the fatal gtest assertions need it. A failed assertion here leaves only
    // this function, not the test that called it.
    void start()
    {
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        ui = main->ui.get();
    }

    // Selects the named elements (name and kind), or nothing for an empty list.
    void select(const QList<QPair<QString, QString>> &elements)
    {
        // Clearing the selection does not move the current index in Qt, so both are reset.
        // Otherwise the element of an earlier select could stay current, which matters for the
        // empty list that stands for the root.
        ui->hierarchy->clearSelection();
        ui->hierarchy->setCurrentIndex(QModelIndex());
        QStringList guids;
        for (const auto &element : elements) {
            // A missing element stops the selection and prints its name, so a change in the sample
            // shows as such and not as a puzzling menu difference.
            QStandardItem *item =
                find_kind(ui->hierarchy->cat_model(), element.first, element.second);
            ASSERT_TRUE(item) << element.first.toStdString();
            guids.append(CatalogItem::from(item)->guid());
        }
        // With an empty list nothing more is selected, and the cleared state above is the one the
        // menu is read in.
        if (!guids.isEmpty()) {
            ASSERT_TRUE(ui->hierarchy->tree_select_list(guids));
        }
        // Brings the action bar, then the buttons, up to the selection just made, before anything
        // reads them.
        main->action_bar->hierarchie_selection_change();
        main->buttons_manage();
    }

    // Refreshes the buttons once more, since a case may check the search button or mark the
    // catalog modified after its last select. When the fill reports no menu, the single line
    // "(none)" is returned, which matches none of the expected lists.
    QStringList tree_menu()
    {
        main->buttons_manage();
        ContextMenus *menus = ContextMenus::of(main->action_bar);
        if (!menus->hierarchie_menu_fill())
            return {QStringLiteral("(none)")};
        return menu_lines(main->action_bar->hierarchy_menu);
    }

    TestEnvironment environment;
    // The expected titles, texts and tooltips are French, so the language is held at FR while the
    // window is built and read.
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    // Declared after the environment, the language guard and the answers, so that it is destroyed
    // before them: C++ destroys members in reverse order, and a test that stops early leaves the
    // window to the fixture.
    std::unique_ptr<Mainwindow> main;
    // Borrowed from main and set again by start; it must not be used once main has been reset.
    Ui_MainWindow *ui = nullptr;
};

const QString top_folder = QStringLiteral("Gros œuvre");

// The menu's lines, section by section.
QString title(const QString &text)
{
    // The inner dashes belong to the label's text and the outer signs come from menu_lines:
    // title("Coller") gives "== --- Coller --- ==".
    return QStringLiteral("== --- ") + text + QStringLiteral(" --- ==");
}

// Expected only in the case that marks the catalog as modified; the other cases check first that
// the catalog counts as saved.
const QStringList save_section = {
    title("Enregistrer"),
    "Enregistrer | save.svg |  | Enregistrer le Quillory (CTRL+S) |  | on",
    "Mettre à jour les catalogues | update_cat.svg |  | Mettre à jour les projets utilisant ce "
    "catalogue (CTRL+M) |  | on",
};

// The expand entry's sub-menu is as long as the selection makes it.
QStringList display_section(int expand_entries)
{
    // The prefix stops after "> " and the count completes it, so display_section(9) ends this line
    // with "on | > 9". The cases use 4 for the root, components and links, 6 for materials and 9
    // for folders; a material selected with a component counts as the component, with 4.
    const QString expand = "Déplier | expand_all.png |  | Déplier l'ensemble des dossiers et des "
                           "ouvrages |  | on | > ";
    return {title("Affichage"),
            "Afficher / Masquer les descriptions de la hiérarchie | description_off.svg |  | "
            "Afficher / Masquer les descriptions de la hiérarchie | QLY8758 | on",
            "---", expand + QString::number(expand_entries),
            "Replier | collapse_all.png |  | Replier l'ensemble des dossiers et des ouvrages |  | "
            "on | > 3"};
}

// No case expects this entry together with the one for moving down; some, such as "Mortier de
// pose" as a material, expect neither.
const QString move_up = "Monter | move_up.svg |  | Monter élément(s) dans la hiérarchie (Ctrl + "
                        "clic = Placer en premier) |  | on";
const QString move_down = "Descendre | move_down.svg |  | Descendre élément(s) dans la hiérarchie "
                          "(Ctrl + clic = Placer en dernier) |  | on";
// Expected when only materials are selected, one or several, and during a search too; a material
// selected along with a component does not get it.
const QString to_new_folder = "Déplacer les ouvrages dans un nouveau dossier | merge.png |  | "
                              "Déplacer les ouvrages dans un nouveau dossier | QLY8758 | on";

// This action has neither an object name nor a sub-menu, so its third field is blank and the line
// stops at "on". The material, component, link and attribute rows below have both.
const QString add_folder =
    "Dossier | folder.png |  | Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers) |  | on";
const QString add_material = "Ouvrage | material.png | Add_Material | Ajouter un nouvel ouvrage "
                             "(CTRL + clic = Ajouter plusieurs ouvrages) |  | on | > 3";
const QString add_component =
    "Composant | component.png | Add_Component | Ajouter un nouveau "
    "composant (CTRL + clic = Ajouter plusieurs composants) |  | on | > 3";
const QString add_link = "Lien | link.png | Add_Link | Ajouter un nouveau lien |  | on | > 2";
const QString add_attribute =
    "Attribut | attribute_add.png | Add_Attribute | Ajouter un nouvel attribut |  | on | > 5";

// Delete, cut and copy, with the help ids of the selected kind.
QStringList edit_section(const QString &delete_id, const QString &copy_id)
{
    // Cut and copy share one help id and delete has its own; the rest of the text is the same for
    // the kinds of element tested.
    return {title("Édition"),
            "Supprimer | delete.svg |  | Supprimer (Suppr) | " + delete_id + " | on",
            "Couper | cut.svg |  | Couper (CTRL + X) | " + copy_id + " | on",
            "Copier | copy.svg |  | Copier (CTRL + C) | " + copy_id + " | on"};
}
const QStringList edit_folder = edit_section("QLY8767", "QLY8768");
const QStringList edit_material = edit_section("QLY8772", "QLY8773");
// Also expected for a material and a component selected together: the mixed selection takes the
// component's help ids.
const QStringList edit_component = edit_section("QLY8777", "QLY8778");
const QStringList edit_link = edit_section("QLY8782", "QLY8783");
// Expected for the material that links use, right after its edit section, but no longer once the
// search is on for that same material.
const QString show_links = "Afficher les liens | search.svg |  | Afficher les liens |  | on";

// Expected when a folder is selected after a material has been copied.
const QString paste_material =
    "Ouvrage | material.png | Paste_Material | Ouvrage | QLY8774 | on | > 2";
// Whether this is expected depends on both the copied row and the selected kind: a component takes
// row 202, a folder takes 207 but not 202.
const QString paste_attribute =
    "Attribut | paste.svg | Paste_Attribute | Attribut | QLY8790 | on | > 2";

// The save entry is expected for one material, for a component, and for a material selected with a
// component. The root, folders, links and several materials get the section without it.
QStringList models_section(bool save)
{
    QStringList lines{title("Modèles"), "Afficher les modèles | attribute_model_show.svg |  | "
                                        "Afficher et gérer les modèles |  | on"};
    if (save)
        lines.append("Enregister attributs actuels comme nouveau modèle | "
                     "attribute_model_save.svg |  | Enregister attributs actuels comme nouveau "
                     "modèle |  | on");
    return lines;
}

// Closes the expected list in the cases outside a search; during the search the menu ends with the
// models section.
const QStringList library_section = {
    title("Bible externe"),
    "Afficher bibliothèque externe | external_bdd_show.svg |  | Bible externe |  | on"};

} // namespace

TEST_F(ContextMenusTest, TreeMenuOfEachKindOfSelection)
{
    using Selection = QList<QPair<QString, QString>>;
    struct Case
    {
        // Passed to SCOPED_TRACE, so a failure names the case it came from.
        const char *what;
        // Arranges the window, the catalog open on the sample's catalog.
        std::function<void()> arrange;
        // The catalog holds changes not saved yet.
        bool changed;
        // The whole menu in order, joined from the sections above. A missing, extra or misplaced
        // line fails the case.
        QStringList expected;
    };
    // Returns a function to be run later, because no window exists yet while the table is built.
    // The selection is captured by copy, as the argument is gone by the time the case runs.
    const auto selecting = [this](const Selection &selection) {
        return [this, selection] { select(selection); };
    };
    const QString moving = title("Déplacement");
    const QString adding = title("Ajouter");
    const QString pasting = title("Coller");
    // The arrange functions here only run inside the loop, after start has made the window they
    // work on. Cases that need more than a selection write their own function in place of
    // selecting().
    const Case cases[] = {
        {"root", selecting({}), false,
         display_section(4) + QStringList{adding, add_folder} + models_section(false) +
             library_section},
        {"root of a changed catalog", selecting({}), true,
         save_section + display_section(4) + QStringList{adding, add_folder} +
             models_section(false) + library_section},
        {"top folder", selecting({{top_folder, folder_code}}), false,
         display_section(9) + QStringList{adding, add_folder} + edit_folder +
             models_section(false) + library_section},
        {"folder", selecting({{"Murs", folder_code}}), false,
         display_section(9) + QStringList{moving, move_down, adding, add_folder, add_material} +
             edit_folder + models_section(false) + library_section},
        {"material", selecting({{"Mur béton banché 20 cm", material_code}}), false,
         display_section(6) +
             QStringList{moving, move_down, to_new_folder, adding, add_material, add_component,
                         add_link, add_attribute} +
             edit_material + models_section(true) + library_section},
        {"material used by links", selecting({{"Mortier de pose", material_code}}), false,
         display_section(6) +
             QStringList{moving, to_new_folder, adding, add_material, add_component, add_link,
                         add_attribute} +
             edit_material + QStringList{show_links} + models_section(true) + library_section},
        {"component", selecting({{"Béton C25/30", component_code}}), false,
         display_section(4) +
             QStringList{moving, move_down, adding, add_component, add_link, add_attribute} +
             edit_component + models_section(true) + library_section},
        {"link", selecting({{"Mortier de pose", link_code}}), false,
         display_section(4) + QStringList{moving, move_up, adding, add_component, add_link} +
             edit_link + models_section(false) + library_section},
        {"several materials",
         selecting(
             {{"Mur béton banché 20 cm", material_code}, {"Mur blocs béton 20 cm", material_code}}),
         false,
         display_section(6) +
             QStringList{moving, to_new_folder, adding, add_material, add_component, add_link,
                         add_attribute} +
             edit_material + models_section(false) + library_section},
        {"material and component",
         selecting({{"Mur béton banché 20 cm", material_code}, {"Béton C25/30", component_code}}),
         false,
         display_section(4) +
             QStringList{moving, move_down, adding, add_component, add_link, add_attribute} +
             edit_component + models_section(true) + library_section},
        {"material during a search",
         [this] {
             select({{"Mortier de pose", material_code}});
             // Done after the selection, so tree_menu's own refresh of the buttons is what follows
             // it. Compared with the same material outside a search, the entries to add a
             // material, component or link, to show the links and to open the library are gone.
             ui->search_bt->setChecked(true);
         },
         false,
         display_section(6) + QStringList{moving, to_new_folder, adding, add_attribute} +
             edit_material + models_section(true)},
        {"folder with a copied material",
         [this] {
             select({{"Mortier de pose", material_code}});
             // Runs while the material is selected; the select that follows drops that selection
             // and moves to the folder the menu is read for.
             main->catalog->elements().catalog_copy_action();
             select({{"Liants", folder_code}});
         },
         false,
         display_section(9) + QStringList{moving, move_up, adding, add_folder, add_material} +
             edit_folder + QStringList{pasting, paste_material} + models_section(false) +
             library_section},
        {"component with a copied attribute",
         [this] {
             // Fills the clipboard directly, without a copy action. The row's text is number, name
             // and value joined by " -- ", and the leading number is what decides whether a folder
             // may paste it.
             main->catalog->clipboards().clipboard_attribute.append("202 -- Unité -- m²",
                                                                    ClipboardValue());
             select({{"Béton C25/30", component_code}});
         },
         false,
         display_section(4) +
             QStringList{moving, move_down, adding, add_component, add_link, add_attribute} +
             edit_component + QStringList{pasting, paste_attribute} + models_section(true) +
             library_section},
        {"folder with a copied description",
         [this] {
             // The leading number is 207, the row a folder accepts, so the paste section is
             // expected here.
             main->catalog->clipboards().clipboard_attribute.append("207 -- Description -- Murs",
                                                                    ClipboardValue());
             select({{"Murs", folder_code}});
         },
         false,
         display_section(9) + QStringList{moving, move_down, adding, add_folder, add_material} +
             edit_folder + QStringList{pasting, paste_attribute} + models_section(false) +
             library_section},
        // A folder holds its description alone: a row of another number is no paste for it,
        // whatever its texts hold.
        {"folder with a copied row whose value holds 207",
         [this] {
             // The number is 202 and only the value starts with 207, so a test that searched the
             // whole text for "207" would wrongly offer the paste.
             main->catalog->clipboards().clipboard_attribute.append("202 -- Unité -- 207.50",
                                                                    ClipboardValue());
             select({{"Murs", folder_code}});
         },
         false,
         display_section(9) + QStringList{moving, move_down, adding, add_folder, add_material} +
             edit_folder + models_section(false) + library_section},
        {"folder with a copied row whose code holds 207",
         [this] {
             // Here the digits stand inside "A2071" while the number is 506, which also catches a
             // search that looks for 207 in the middle of a longer code.
             main->catalog->clipboards().clipboard_attribute.append("506 -- Prix -- A2071",
                                                                    ClipboardValue());
             select({{"Murs", folder_code}});
         },
         false,
         display_section(9) + QStringList{moving, move_down, adding, add_folder, add_material} +
             edit_folder + models_section(false) + library_section},
    };
    // The order matters: the window is made, arranged, then marked as changed or checked as saved,
    // and only then is the menu read.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.arrange();
        // The else branch makes sure the arrangement itself left no unsaved change, which would
        // otherwise show up as an unexpected save section. This assertion is in the test body, so
        // its failure ends the whole test, unlike those inside start and select.
        if (c.changed)
            main->catalog->mark_modified();
        else
            ASSERT_TRUE(catalog_saved(*main->catalog));
        const QStringList lines = tree_menu();
        // Both sides are turned into one text, so gtest can show the differing lines. EXPECT lets
        // the remaining cases run after a mismatch.
        EXPECT_EQ(as_table(lines), as_table(c.expected));
        // Closes this window before the next is made. Without it, the assignment in start would
        // build the new window while the old one was still alive.
        main.reset();
    }
}
