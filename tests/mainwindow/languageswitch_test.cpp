/*
 * Checks that the main window, its dialogs and the library show the right texts in each interface
 * language, whether the language is set before the window is built or switched while it exists.
 * One table holds the expected texts per language, and the parameterised fixture runs every TEST_P
 * body once per row, reading the row through GetParam(). The fixture prepares a host environment
 * first, then a test sets the starting language, builds the window and, in the switching tests,
 * changes the language before reading texts back. Two further tests measure widgets or follow a
 * chosen group on a sample installation. A plain test at the end ties the table to the program's
 * own list of languages.
 */
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"

#include "host/hostbuilder.h"
#include "mainwindow/mainwindowform.h"
#include "support/languageguard.h"

#include "library/library.h"
#include "library/libraryforms.h"
#include "library/librarytab.h"
#include "library/librarytabmanage.h"
#include "mainwindow/actionbar.h"
#include "mainwindow/dialoganswers.h"
#include "models/attributeswidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include "foundation/apptext.h"
#include "foundation/databasekinds.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/languages.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"

#include <QAction>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// What the main window shows in one interface language: the title of the language submenu of
// the main menu, the tooltip of the button adding a material, the message of the help entry
// when no manual is installed, the cancel and Ok buttons of the message dialog, the update
// check entry of the main menu and, from Qt's own translations, the "Select All" entry of a
// text field's menu (Qt has no Romanian one).
struct LanguageTexts
{
    // Rows are filled by position and all eight fields are plain strings, so two texts swapped in
    // a row still compile and only show up as failed comparisons. The code is also used in lower
    // case as the expected locale prefix.
    const char *code;
    const char *menu;
    const char *tooltip;
    const char *message;
    const char *cancel;
    const char *ok;
    const char *update;
    const char *select_all;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LanguageTexts. Without it a failing test would print the raw bytes of the struct, which are
// pointers, instead of a code such as DE.
void PrintTo(const LanguageTexts &texts, std::ostream *out)
{
    *out << texts.code;
}

// The order of the rows matters: the last test compares their codes as a list with
// language_codes(). Texts outside ASCII are UTF-8, hence fromUtf8() wherever a row is turned into
// a QString.
const LanguageTexts language_texts[] = {
    {"FR", "Changer de langue",
     "Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)", "Aide non disponible.",
     "Annuler", "Ok", "Rechercher mise à jour", "Tout sélectionner"},
    {"EN", "Change language", "Add a new material (Ctrl + click = add several materials)",
     "Help not available.", "Cancel", "OK", "Check for updates", "Select All"},
    {"DE", "Sprache wechseln",
     "Neues Material hinzufügen (Strg + Klick = mehrere Materialien hinzufügen)",
     "Hilfe nicht verfügbar.", "Abbrechen", "OK", "Nach Updates suchen", "Alles auswählen"},
    {"IT", "Cambia lingua", "Aggiungi un nuovo materiale (Ctrl + clic = aggiungi più materiali)",
     "Guida non disponibile.", "Annulla", "OK", "Cerca aggiornamenti", "Seleziona tutto"},
    {"ES", "Cambiar de idioma", "Añadir un nuevo material (Ctrl + clic = añadir varios materiales)",
     "Ayuda no disponible.", "Cancelar", "Aceptar", "Buscar actualizaciones", "Seleccionar todo"},
    {"HR", "Promijeni jezik", "Dodaj novi materijal (Ctrl + klik = dodaj više materijala)",
     "Pomoć nije dostupna.", "Odustani", "U redu", "Provjeri ažuriranja", "Odaberi sve"},
    {"RO", "Schimbare limbă", "Adăugare material nou (Ctrl + clic = adăugare mai multe materiale)",
     "Ajutor indisponibil.", "Anulare", "OK", "Căutare actualizări", "Select All"},
    {"RU", "Сменить язык",
     "Добавить новый материал (Ctrl + щелчок = добавить несколько материалов)",
     "Справка недоступна.", "Отмена", "ОК", "Проверить обновления", "Выделить всё"},
    {"CS", "Změnit jazyk", "Přidat nový materiál (Ctrl + klik = přidat více materiálů)",
     "Nápověda není k dispozici.", "Zrušit", "OK", "Vyhledat aktualizace", "Vybrat vše"},
    {"SL", "Zamenjaj jezik", "Dodaj nov material (Ctrl + klik = dodaj več materialov)",
     "Pomoč ni na voljo.", "Prekliči", "V redu", "Preveri posodobitve", "Izberi vse"},
    {"SK", "Zmeniť jazyk", "Pridať nový materiál (Ctrl + klik = pridať viac materiálov)",
     "Pomocník nie je k dispozícii.", "Zrušiť", "OK", "Vyhľadať aktualizácie", "Vybrať všetko"},
};

// Compares the whole title, so a mnemonic or a trailing character in the menu's text counts as a
// difference. Returns null when no submenu has that title; the menu keeps ownership of the result.
const QMenu *submenu(const QMenu &menu, const QString &title)
{
    for (const QAction *action : menu.actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// The counterpart of submenu() for plain entries: an action that opens a submenu is skipped even
// when its text matches.
const QAction *entry(const QMenu &menu, const QString &text)
{
    for (const QAction *action : menu.actions())
        if (!action->menu() && action->text() == text)
            return action;
    return nullptr;
}

// The language submenu, whatever its title in the present language.
const QMenu *language_menu(const QMenu &menu)
{
    // The submenu is recognised by its size, one action per element of languages. A separator or
    // extra entry added to it would make this return null, and an earlier submenu of the same size
    // would be taken instead.
    for (const QAction *action : menu.actions())
        if (action->menu() && action->menu()->actions().size() == int(std::size(languages)))
            return action->menu();
    return nullptr;
}

// A main window on a host with one version, no catalog open, no manual installed.
class LanguageSwitchTest : public ::testing::TestWithParam<LanguageTexts>
{
protected:
    // Runs before each test body, once the members below are built. The version is added before
    // the registry is written, and the main data is loaded last, when the host's files are in
    // place.
    void SetUp() override
    {
        host.add_version("2025");
        host.write_registry();
        environment.make_host_documents();
        environment.load_main_datas();
    }

    std::unique_ptr<Mainwindow> window()
    {
        // The check is an EXPECT because an ASSERT returns without a value and cannot be used in a
        // function that returns one. A failed start is therefore recorded, and the caller still
        // gets the window.
        auto built = std::make_unique<Mainwindow>(false, true);
        EXPECT_FALSE(built->start_failed());
        return built;
    }

    // The window's texts are those of the language of the table row.
    void expect_texts(Mainwindow &main)
    {
        const LanguageTexts &texts = GetParam();
        EXPECT_EQ(app_text.language().toStdString(), texts.code);

        // The menu is built here, after any switch, so its entries are made in the present
        // language. The tooltip below is read from the window that was already open, which shows
        // whether existing widgets were renamed too.
        MainMenu menus(&main);
        const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
        EXPECT_TRUE(submenu(*menu, QString::fromUtf8(texts.menu))) << "no submenu " << texts.menu;
        EXPECT_TRUE(entry(*menu, QString::fromUtf8(texts.update))) << "no entry " << texts.update;
        EXPECT_EQ(main.ui->material_add_bt->toolTip().toStdString(), texts.tooltip);

        // All three start empty and the table has no empty text, so a dialog that never reaches
        // the responder, or a button not found by its object name, fails the comparisons below.
        QString message;
        QString cancel;
        QString ok;
        // The responder reads the dialog's texts and answers Ok in the user's place. It captures
        // the local strings by reference, so it must not stay installed beyond this function.
        MessageDialog::set_responder([&](MessageDialog &dialog) {
            message = dialog.message_text();
            if (const auto *button = dialog.findChild<QPushButton *>(QStringLiteral("cancel_bt")))
                cancel = button->text();
            if (const auto *button = dialog.findChild<QPushButton *>(QStringLiteral("yes_bt")))
                ok = button->text();
            return QMessageBox::Ok;
        });
        // The help command's own message (Italian users go to the online course instead).
        MessageDialog(QCoreApplication::translate("Mainwindow", "Aide non disponible."));
        // Removed before the strings go out of scope; a later dialog would otherwise call a lambda
        // whose references are dangling.
        MessageDialog::set_responder(nullptr);
        EXPECT_EQ(message.toStdString(), texts.message);
        EXPECT_EQ(cancel.toStdString(), texts.cancel);
        EXPECT_EQ(ok.toStdString(), texts.ok);

        // Qt's own texts and the locale (month and day names) follow the language, in new
        // widgets and in the windows already open.
        QLineEdit field;
        // createStandardContextMenu() hands the menu to the caller, hence the unique_ptr.
        const std::unique_ptr<QMenu> field_menu(field.createStandardContextMenu());
        QStringList entries;
        // Qt may append the shortcut to the text after a tab. "Select All\tCtrl+A" is reduced to
        // "Select All", the form the table holds.
        for (const QAction *action : field_menu->actions())
            entries.append(action->text().section('\t', 0, 0));
        EXPECT_TRUE(entries.contains(QString::fromUtf8(texts.select_all)))
            << entries.join(" | ").toStdString();
        // QLocale names start with a lower-case language code: for the row DE, "de_DE" is cut to
        // "de" and compared with "DE" in lower case. The country part is not checked.
        const QString locale = QString::fromLatin1(texts.code).toLower();
        EXPECT_EQ(QLocale().name().left(2), locale);
        EXPECT_EQ(QCalendarWidget().locale().name().left(2), locale);
        EXPECT_EQ(main.locale().name().left(2), locale);
    }

    // Declaration order counts: host is built from environment, so environment must come first,
    // and as members are destroyed in reverse it also outlives host.
    TestEnvironment environment;
    HostBuilder host{environment};
    LanguageGuard language{"FR"};
};

// Gives the suffix of each test's name, as in StartingInTheLanguage/FR. GoogleTest accepts only
// letters, digits and underscores there, and each name must be unique, so the codes must be too.
std::string code_name(const ::testing::TestParamInfo<LanguageTexts> &info)
{
    return info.param.code;
}

} // namespace

TEST_P(LanguageSwitchTest, StartingInTheLanguage)
{
    // Set before the window is built, so the texts come from construction and no switch is
    // involved.
    app_text.set_language(QString::fromLatin1(GetParam().code));
    const auto main = window();
    expect_texts(*main);
}

// From English, so that French too is a change of language.
TEST_P(LanguageSwitchTest, ChosenInTheLanguageMenu)
{
    app_text.set_language(QStringLiteral("EN"));
    const auto main = window();
    MainMenu menus(main.get());
    const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
    const QMenu *languages_menu = language_menu(*menu);
    ASSERT_TRUE(languages_menu);
    // The entry is looked up by the title stored in languages, not by its position, so the order
    // of the submenu does not matter.
    const QString title = languages[language_index(GetParam().code)].title.toString();
    QAction *entry = nullptr;
    for (QAction *action : languages_menu->actions())
        if (action->text() == title)
            entry = action;
    ASSERT_TRUE(entry) << title.toStdString();
    // The texts are read straight after trigger() with no processEvents() between, so the switch
    // has to be complete when trigger() returns.
    entry->trigger();
    expect_texts(*main);
}

// The library window's categories are named in the new language after a switch, and each still
// shows its libraries: a user's list never looks empty because the language changed.
TEST_P(LanguageSwitchTest, TheLibraryCategoriesFollowTheSwitch)
{
    const QString code = QString::fromLatin1(GetParam().code);
    // The starting language differs from the target in each row: FR starts from EN, the others
    // from FR. Every run is thus a real change.
    app_text.set_language(code == QLatin1String("FR") ? QStringLiteral("EN")
                                                      : QStringLiteral("FR"));
    const auto main = window();
    Library *library = main->library_widget;
    main->action_bar->hierarchie_bible_afficher();
    ASSERT_TRUE(library->isVisible());
    LibraryTabManage *manage = library->widget_manage_tab;
    const auto file = [this](const char *name) { return environment.write_file(name, "x"); };
    // One library of each of four kinds, so the categories can be told apart by their counts: the
    // first expects all 4, the two others checked below expect 1 each.
    manage->library_add_action("Catalogue", file("Catalogue.xml"), bdd_type_xml);
    manage->library_add_action("Favoris", file("Murs.fav"), bdd_type_fav);
    manage->library_add_action("Prix", file("Prix.xlsx"), bdd_type_excel);
    manage->library_add_action("Tiers", file("Tiers.xml"), bdd_type_extern);
    ASSERT_EQ(manage->library_model->rowCount(), 4);
    library->close();

    ASSERT_TRUE(main->language_save_and_changed(code));
    main->action_bar->hierarchie_bible_afficher();
    ASSERT_TRUE(library->isVisible());
    // Fetched again after the switch, so that the checks use the tab the library window holds now
    // and not a pointer kept from before.
    manage = library->widget_manage_tab;
    const auto translated = [](const char *text) {
        return QCoreApplication::translate("LibraryTabManage", text);
    };
    const QStandardItemModel *categories = manage->category_model;
    // An ASSERT because the loop below goes up to row 7, and item() returns null for a row that
    // does not exist.
    ASSERT_EQ(categories->rowCount(), 8);
    EXPECT_EQ(categories->headerData(0, Qt::Horizontal).toString().toStdString(),
              translated("Type").toStdString());
    // Rows are fixed positions in the category model, so inserting or moving a category means
    // changing these numbers. In row 2 only the part after the prefix is translated.
    const struct
    {
        int row;
        QString label;
        int shown;
    } expected[] = {
        {0, translated("Toutes"), 4},
        {2, QStringLiteral("Tarvelo - ") + translated("Favoris"), 1},
        {7, translated("Autres"), 1},
    };
    for (const auto &category : expected) {
        SCOPED_TRACE(category.label.toStdString());
        // translate() returns its source text when it finds no translation, so label and category
        // would agree even if both stayed French. For rows 0 and 7 this check rules that out.
        if (code != QLatin1String("FR"))
            EXPECT_NE(category.label, QString::fromUtf8(category.row == 0 ? "Toutes" : "Autres"));
        EXPECT_EQ(categories->item(category.row)->text().toStdString(),
                  category.label.toStdString());
        // Choosing the category is what drives the filter; the row count is then that of the
        // filtered list. A count of 0 would mean the category no longer matches its libraries.
        manage->ui->category->setCurrentIndex(categories->index(category.row, 0));
        EXPECT_EQ(manage->library_filter->rowCount(), category.shown);
    }
    library->close();
}

namespace {

// The sections of a header whose caption is cut, as "caption (needs n, has m)".
QStringList cut_sections(const QHeaderView *header)
{
    // What the header would give the section for its caption (protected, reached as the
    // header's own member).
    struct HeaderAccess : QHeaderView
    {
        using QHeaderView::sectionSizeFromContents;
    };
    // The using declaration makes the protected member nameable through HeaderAccess, while the
    // pointer's type remains that of a QHeaderView member. It can therefore be called on any
    // header without a cast, and the call is still virtual.
    QSize (QHeaderView::*size_from_contents)(int) const = &HeaderAccess::sectionSizeFromContents;
    QStringList cut;
    for (int section = 0; section < header->count(); ++section) {
        // A hidden section has size 0 and would always be reported as cut.
        if (header->isSectionHidden(section))
            continue;
        const int needed = (header->*size_from_contents)(section).width();
        // An exact fit passes: a caption needing 84 pixels is reported in a section of 80, not in
        // one of 84.
        if (needed > header->sectionSize(section))
            cut.append(QStringLiteral("%1 (needs %2, has %3)")
                           .arg(header->model()->headerData(section, Qt::Horizontal).toString())
                           .arg(needed)
                           .arg(header->sectionSize(section)));
    }
    return cut;
}

// The labels whose text does not fit with a few pixels to spare on either side, or that touch
// the left edge of their window.
QStringList cramped_labels(const QList<QLabel *> &labels)
{
    constexpr int spare = 3;
    QStringList cramped;
    for (const QLabel *label : labels) {
        if (!label->isVisible())
            continue;
        // The spare pixels are counted on both sides. A text 50 pixels wide needs 56, so a label
        // of 54 is reported although the text itself would fit.
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * spare;
        // Where the text starts in its window, taking it as centred in the label. Adding 2 * spare
        // back leaves the bare text width: with 50 pixels of text in a label 60 wide at x = 0, (60
        // - 56 + 6) / 2 gives 5. When the label is wide enough this half is at least 3, so the
        // test on left then only catches a label that begins outside its window.
        const int left = label->mapTo(label->window(), QPoint(0, 0)).x() +
                         (label->width() - needed + 2 * spare) / 2;
        if (needed > label->width() || left < spare)
            cramped.append(QStringLiteral("%1 (needs %2, has %3, at %4)")
                               .arg(label->text())
                               .arg(needed)
                               .arg(label->width())
                               .arg(left));
    }
    return cramped;
}

} // namespace

// In every language the attribute chooser's groups, the library window's headers and a library
// tab's headers and titles show their whole text.
// The attribute chooser stays open through a switch chosen in the menu: its import and export
// buttons name the chosen favourite group in the new language.
TEST_P(LanguageSwitchTest, TheChoosersFavouriteButtonsFollowTheSwitch)
{
    // A second environment, with the sample installed, whose data is loaded after that of SetUp()
    // and before the window is built. Being declared before the window, it is destroyed after it.
    TestEnvironment sample_environment;
    sample_environment.install_sample();
    sample_environment.load_main_datas();
    DialogAnswers answers{QMessageBox::Cancel};
    const auto main = window();
    AttributesWidget *chooser = main->attributes_widget;
    chooser->attribute_show(QString(), main->ui->attribute_add_bt);
    QApplication::processEvents();
    auto *groups = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
    ASSERT_TRUE(groups);
    // findItems() compares the items' texts. Exactly one must match, as first() is taken from the
    // list next.
    const QList<QListWidgetItem *> found =
        groups->findItems(chooser->favorite_component_code, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    groups->setCurrentItem(found.first());
    auto *import_bt = chooser->findChild<QPushButton *>(QStringLiteral("import_bt"));
    ASSERT_TRUE(import_bt);
    ASSERT_TRUE(import_bt->isEnabled());

    MainMenu menus(main.get());
    const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
    const QMenu *languages_menu = language_menu(*menu);
    ASSERT_TRUE(languages_menu);
    const QString title = languages[language_index(GetParam().code)].title.toString();
    // If no title matches, nothing is triggered; the language check that follows then fails,
    // unless the wanted language was already in force.
    for (QAction *action : languages_menu->actions())
        if (action->text() == title)
            action->trigger();
    ASSERT_EQ(app_text.language().toStdString(), GetParam().code);
    QApplication::processEvents();
    ASSERT_TRUE(chooser->isVisible());
    const QListWidgetItem *chosen = groups->currentItem();
    ASSERT_TRUE(chosen);
    // The expected tooltip is composed from the group's text as it reads after the switch, so
    // button and list must agree. The no-break space before the colon is part of the translation
    // key: with an ordinary space the lookup would miss and return the French text.
    EXPECT_EQ(import_bt->toolTip(),
              QCoreApplication::translate("AttributesWidget", "Importer favoris\u00a0: %1")
                  .arg(chosen->text()));
    chooser->close();
}

TEST_P(LanguageSwitchTest, TheChooserAndTheLibraryShowTheirTextsWhole)
{
    TestEnvironment sample_environment;
    const QString sample = sample_environment.install_sample();
    sample_environment.load_main_datas();
    app_text.set_language(QString::fromLatin1(GetParam().code));
    DialogAnswers answers{QMessageBox::Cancel};
    const auto main = window();

    AttributesWidget *chooser = main->attributes_widget;
    chooser->attribute_show(QString(), main->ui->attribute_add_bt);
    // Lets pending layout events run, so that the widths measured below are those of the shown
    // widget.
    QApplication::processEvents();
    auto *groups = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
    ASSERT_TRUE(groups);
    // An item's text is drawn within the item's margins, in the list's font as the item
    // changes it.
    const int margins = 2 * (groups->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    QStringList cut_groups;
    for (int row = 0; row < groups->count(); ++row) {
        const QListWidgetItem *item = groups->item(row);
        // Attributes set on the item win and the rest come from the list. Measuring with the
        // list's font alone would underestimate an item shown in bold.
        const QFont font = item->font().resolve(groups->font());
        const int needed = QFontMetrics(font).horizontalAdvance(item->text()) + margins;
        // The viewport is the width really left for items, without the list's frame or a visible
        // scroll bar.
        if (needed > groups->viewport()->width())
            cut_groups.append(QStringLiteral("%1 (needs %2, has %3)")
                                  .arg(item->text())
                                  .arg(needed)
                                  .arg(groups->viewport()->width()));
    }
    EXPECT_TRUE(cut_groups.isEmpty()) << cut_groups.join(" | ").toStdString();
    chooser->close();

    Library *library = main->library_widget;
    main->action_bar->hierarchie_bible_afficher();
    ASSERT_TRUE(library->isVisible());
    LibraryTabManage *manage = library->widget_manage_tab;
    const QString workbook =
        sample + "/C/Users/demo/Documents/Catalogues/Bibliothèques/Menuiseries.xlsx";
    manage->library_add_action("Menuiseries", workbook, bdd_type_excel);
    // The row must be selected before library_used_clicked(), which takes no argument. The
    // library's tab is then expected at index 1.
    ASSERT_TRUE(manage->library_select_row("Menuiseries"));
    manage->library_used_clicked();
    QApplication::processEvents();
    EXPECT_TRUE(cut_sections(manage->ui->library->horizontalHeader()).isEmpty())
        << cut_sections(manage->ui->library->horizontalHeader()).join(" | ").toStdString();
    EXPECT_TRUE(cut_sections(manage->ui->category->horizontalHeader()).isEmpty())
        << cut_sections(manage->ui->category->horizontalHeader()).join(" | ").toStdString();

    library->tabs()->setCurrentIndex(1);
    auto *tab = qobject_cast<LibraryTab *>(library->library_tab(1));
    ASSERT_TRUE(tab);
    ASSERT_TRUE(tab->tree_has_rows());
    // A material of the tab's tree (whichever tree the tab shows the workbook in), selected.
    auto *tree = qobject_cast<QTreeView *>(tab->focus_widget());
    ASSERT_TRUE(tree);
    QModelIndex material;
    // Breadth-first search with a queue: the invalid index stands for the root, and children are
    // appended behind the indexes still waiting. With A and B at the top, B is examined before the
    // children of A. The break leaves only the row loop; the while condition ends the search once
    // material is valid. If the queue runs dry, material stays invalid and the ASSERT below stops
    // the test.
    QVector<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty() && !material.isValid()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
            const QModelIndex index = tree->model()->index(row, 0, parent);
            if (index.data(type_role).toString() == material_code) {
                material = index;
                break;
            }
            pending.append(index);
        }
    }
    ASSERT_TRUE(material.isValid());
    tree->expand(material.parent());
    // Selecting the material is what should fill the details; the check on details_rows() makes
    // sure the header is measured with a material shown.
    tree->setCurrentIndex(material);
    QApplication::processEvents();
    EXPECT_FALSE(tab->details_rows().isEmpty());
    EXPECT_TRUE(cut_sections(tab->ui->library_details->horizontalHeader()).isEmpty())
        << cut_sections(tab->ui->library_details->horizontalHeader()).join(" | ").toStdString();
    const QStringList cramped = cramped_labels({tab->ui->titre_rafraichir, tab->ui->titre_affichage,
                                                tab->ui->titre_synchro, tab->ui->titre_recherche});
    EXPECT_TRUE(cramped.isEmpty()) << cramped.join(" | ").toStdString();
    library->close();
}

// Five parameterised tests and eleven rows make 55 tests. A new row in the table is picked up here
// by itself.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageSwitchTest, ::testing::ValuesIn(language_texts),
                         code_name);

// The lists are compared whole, so a missing, extra, repeated or misplaced code fails. This
// catches a language added to the program without its texts here, which the parameterised tests
// would not notice.
TEST(LanguageTexts, EveryInterfaceLanguageHasARow)
{
    QStringList codes;
    for (const LanguageTexts &texts : language_texts)
        codes.append(QString::fromLatin1(texts.code));
    EXPECT_EQ(codes, language_codes());
}
