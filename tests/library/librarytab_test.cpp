#include "../document/editingfixture.h"

#include "library/library.h"
#include "library/libraryforms.h"
#include "library/librarysynchro.h"
#include "library/librarytab.h"

#include "document/catalogfilecheck.h"
#include "document/catalogsaver.h"

#include "search/searchfilterform.h"
#include "search/searchfiterwidget.h"

#include "foundation/databasekinds.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/translationfiles.h"
#include "foundation/ui/messagechildren.h"
#include "tree/history/actioninfo.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>

// A library tab over the sample catalog opened in the document: the library window has no main
// window, and the tab's tree is filled by the tests (or by its reader, for the reading cases).
class LibraryTabTest : public EditingTest
{
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        library = std::make_unique<Library>(nullptr, datas.get(), document.get());
        tab = std::make_unique<LibraryTab>(library.get(), bdd_type_xml, QString(),
                                           QStringLiteral("Bib"));
    }

    void TearDown() override
    {
        tab.reset();
        library.reset();
        EditingTest::TearDown();
    }

    void show_library(CatalogModel *library_model)
    {
        tab->hierarchy->loading_model(library_model, {}, {}, QStringLiteral("Bib"));
        tab->library_load_end();
    }

    void library_select(const QStringList &names)
    {
        QStringList guids;
        for (const QString &name : names)
            guids.append(guid_named(tab->hierarchy->cat_model(), name));
        tab->hierarchy->selectionModel()->clear();
        ASSERT_TRUE(tab->hierarchy->tree_select_list(guids, false, false));
    }

    // Selects the details rows of those numbers.
    void details_select(const QStringList &numbers)
    {
        QTableView *table = tab->ui->library_details;
        table->setSelectionMode(QAbstractItemView::MultiSelection);
        table->selectionModel()->clear();
        for (int row = 0; row < tab->library_detail_model->rowCount(); ++row) {
            if (numbers.contains(tab->library_detail_model->index(row, 0).data().toString()))
                table->selectRow(row);
        }
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const Question &question : questions)
            texts.append(question.message);
        return texts;
    }

    static QString description(const QStandardItem *element)
    {
        return element->parent() ? element->parent()->child(element->row(), col_cat_desc)->text()
                                 : element->model()->item(element->row(), col_cat_desc)->text();
    }

    std::unique_ptr<Library> library;
    std::unique_ptr<LibraryTab> tab;
};

// --- Reading and showing

TEST_F(LibraryTabTest, DetailsSortedByNumberWithCodeRowWhenMissing)
{
    show_library(library_catalog());
    CatalogItem::from(cell_named(tab->hierarchy->cat_model(), "beton"))
        ->insertRow(0, attribute_row("202", "doublon"));
    library_select({"beton"});
    const QList<QStringList> rows = tab->details_rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0), QStringList({"83", "code", "beton"}));
    EXPECT_EQ(rows.at(1), QStringList({"202", "Nom 202", "doublon"})); // the first row wins
    EXPECT_EQ(rows.at(2), QStringList({"207", "Nom 207", "lib"}));

    library_select({"Bib A"});
    EXPECT_TRUE(tab->details_rows().isEmpty());
    library_select({"beton", "Acier"});
    EXPECT_TRUE(tab->details_rows().isEmpty());
}

TEST_F(LibraryTabTest, FailedReadingShowsItsErrorOnceAndAnEmptyTab)
{
    struct Case
    {
        QString kind;
        QByteArray content;
        int messages;
    } cases[] = {
        {bdd_type_xml, "<TarveloCatalog><Node name=", 1}, // unparseable catalog
        {bdd_type_csv, "x", 0},                           // a kind without reader
    };
    for (const Case &c : cases) {
        questions.clear();
        show_library(library_catalog());
        tab->bdd_type = c.kind;
        tab->bdd_path_file = environment.write_file("bib/broken.xml", c.content);
        tab->library_refresh();
        EXPECT_FALSE(tab->tree_has_rows()) << c.kind.toStdString();
        EXPECT_TRUE(tab->ui->library_refresh->isEnabled());
        EXPECT_FALSE(tab->ui->library_synchro->isEnabled());
        ASSERT_EQ(questions.size(), c.messages) << c.kind.toStdString();
        if (c.messages > 0) {
            EXPECT_EQ(questions.first().message, "Une ou des erreurs ont été détectées");
            EXPECT_FALSE(questions.first().details.isEmpty());
        }
    }
}

TEST_F(LibraryTabTest, CatalogLibraryIsReadIntoTheTree)
{
    tab->bdd_path_file = write_catalog("bib/bib.xml", catalog_content("Bib murs"));
    tab->loading_model();
    ASSERT_TRUE(tab->tree_has_rows());
    EXPECT_EQ(tab->hierarchy->cat_model()->item(0)->text(), "Bib murs");
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(tab->ui->library_synchro->isEnabled());
}

TEST_F(LibraryTabTest, CsvLibraryAsksItsRowKind)
{
    tab->bdd_type = bdd_type_excel;
    tab->bdd_path_file = environment.write_file("bib/prix.csv", "83;207\nC1;Coffrage\n");
    answers = {QMessageBox::No}; // components
    tab->loading_model();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first().message, "Définir le type de base de données");
    const QStandardItem *row = cell_named(tab->hierarchy->cat_model(), "C1");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(CatalogItem::is_kind(row, ItemKind::component));
}

// What a library's reader found wrong with its file reaches the user as a sentence of the
// interface language saying what to do, never as the reader's own notes.
TEST_F(LibraryTabTest, ReadingProblemsAreToldInTheInterfaceLanguage)
{
    tab->bdd_type = bdd_type_excel;
    tab->bdd_path_file = environment.write_file("bib/prix.csv", "207;202\nC1;m\n");
    QTranslator english;
    ASSERT_TRUE(load_translation(english, QStringLiteral("EN")));
    QCoreApplication::installTranslator(&english);
    tab->loading_model();
    QCoreApplication::removeTranslator(&english);
    ASSERT_EQ(questions.size(), 2); // the row kind, then what went wrong
    const Question &told = questions.last();
    EXPECT_EQ(told.message, "One or more errors were detected");
    EXPECT_TRUE(told.details.contains("has no code column: give the column of the codes the "
                                      "title 83"))
        << told.details.toStdString();
    EXPECT_TRUE(told.details.contains("prix.csv")) << told.details.toStdString();
    EXPECT_FALSE(told.details.contains("columns_base")) << told.details.toStdString();
    EXPECT_FALSE(told.details.contains("run -- ")) << told.details.toStdString();
}

TEST_F(LibraryTabTest, SearchRunsFromThePopupAndFollowsTheLine)
{
    show_library(library_catalog());
    tab->search_text("Comp");
    // The popup opens on the line's text; only its OK searches.
    SearchFiterWidget *popup = tab->search_filter();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(tab->ui->search_bt->isChecked());
    EXPECT_EQ(tab->ui->search_line->text(), "Comp");
    EXPECT_TRUE(shown_rows(*tab->hierarchy).join('|').contains("Bib dossiers"));
    popup->search_ok_clicked();
    EXPECT_TRUE(tab->ui->search_bt->isChecked());
    EXPECT_FALSE(shown_rows(*tab->hierarchy).join('|').contains("Bib dossiers"));

    tab->ui->search_line->setText("C"); // one character changes nothing
    EXPECT_TRUE(tab->ui->search_bt->isChecked());
    tab->ui->search_line->clear();
    EXPECT_FALSE(tab->ui->search_bt->isChecked());
    EXPECT_TRUE(shown_rows(*tab->hierarchy).join('|').contains("Bib ouvrages"));

    // The button opens the popup on the trimmed line; the popup's cancel ends the search.
    tab->ui->search_line->setText("  Comp ");
    tab->ui->search_bt->click();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(tab->ui->search_bt->isChecked());
    EXPECT_EQ(tab->search_filter(), popup); // one popup per tab
    popup->search_ok_clicked();
    ASSERT_TRUE(tab->ui->search_bt->isChecked());
    emit popup->cancel_search_filter();
    EXPECT_FALSE(tab->ui->search_bt->isChecked());
    EXPECT_TRUE(shown_rows(*tab->hierarchy).join('|').contains("Bib dossiers"));

    tab->search_text("introuvable");
    popup->search_ok_clicked();
    EXPECT_FALSE(tab->ui->search_bt->isChecked());
    EXPECT_EQ(questions.size(), 1);
}

TEST_F(LibraryTabTest, SearchTakesThePopupsValuesOnItsOwnTree)
{
    show_library(library_catalog());
    tab->search_text("202");
    SearchFiterWidget *popup = tab->search_filter();
    popup->form()->search_in_number->setChecked(true);
    popup->search_ok_clicked();
    EXPECT_EQ(popup->search_column, col_cat_number);
    ASSERT_TRUE(tab->ui->search_bt->isChecked());
    QString shown = shown_rows(*tab->hierarchy).join('|');
    EXPECT_TRUE(shown.contains("beton"));
    EXPECT_FALSE(shown.contains("Acier"));
    EXPECT_FALSE(shown.contains("Comp 1"));

    // A new text keeps the popup's values: every element holds a 207 row.
    tab->ui->search_line->setText("207");
    ASSERT_TRUE(tab->ui->search_bt->isChecked());
    shown = shown_rows(*tab->hierarchy).join('|');
    EXPECT_TRUE(shown.contains("Acier"));
    EXPECT_TRUE(shown.contains("beton"));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(LibraryTabTest, ModeSwitchHidesAndShowsTheIndicators)
{
    show_library(library_catalog());
    tab->show();
    tab->current_qs = cell("Mur 20");
    tab->mode_manage();
    EXPECT_TRUE(tab->ui->attribute->isVisible());
    EXPECT_FALSE(tab->ui->folder->isVisible());
    tab->current_mode = QStringLiteral("Remplacer");
    tab->mode_manage();
    EXPECT_FALSE(tab->ui->attribute->isVisible());
    EXPECT_FALSE(tab->ui->add_possibilities_title->isVisible());
    EXPECT_FALSE(tab->ui->library_synchro->isVisible());
    tab->current_mode = QStringLiteral("Ajout");
    tab->mode_manage();
    EXPECT_TRUE(tab->ui->attribute->isVisible());
    EXPECT_TRUE(tab->ui->add_possibilities_title->isVisible());
    EXPECT_TRUE(tab->hierarchy->dragEnabled());
}

// --- Adding and choosing

TEST_F(LibraryTabTest, DoubleClickAddsWhatMayGoUnderTheTarget)
{
    show_library(library_catalog());
    select({"Vide"});
    tab->current_qs = cell("Vide");
    tab->mode_manage();
    // A component may not go under a folder: the double click only opens rows.
    library_select({"Comp X"});
    EXPECT_FALSE(tab->ui->ok->isEnabled());
    tab->hierarchy->setCurrentIndex(view_row(*tab->hierarchy, "Comp X"));
    tab->library_hierarchy_double_clicked();
    EXPECT_EQ(cell("Vide")->rowCount(), 1); // its 207 row
    EXPECT_TRUE(questions.isEmpty());

    library_select({"Acier"});
    EXPECT_TRUE(tab->ui->ok->isEnabled());
    EXPECT_EQ(tab->ui->ok->text(), "Ajouter");
    tab->library_hierarchy_double_clicked();
    ASSERT_NE(cell("Acier"), nullptr);
    EXPECT_EQ(cell("Acier")->parent()->text(), "Vide");
    EXPECT_EQ(document->undo_list.size(), 1);
}

TEST_F(LibraryTabTest, LibraryPasteNeverMovesThePendingCut)
{
    show_library(library_catalog());
    select({"Mur 15"});
    document->catalog_copy_action(true);
    ASSERT_EQ(document->clipboard_material_cut.len_datas(), 1);
    const int rows_before = cell("Béton")->rowCount();

    select({"Vide"});
    tab->current_qs = cell("Vide");
    library_select({"Acier"});
    document->change_made = false;
    tab->ajouter_datas();

    const QStandardItem *added = cell("Acier");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent()->text(), "Vide");
    EXPECT_EQ(cell("Mur 15")->parent()->text(), "Béton");
    EXPECT_EQ(cell("Béton")->rowCount(), rows_before);
    EXPECT_EQ(document->clipboard_material_cut.len_datas(), 1);
    EXPECT_TRUE(document->change_made);
    // The library tree keeps its row.
    EXPECT_NE(cell_named(tab->hierarchy->cat_model(), "Acier"), nullptr);
}

TEST_F(LibraryTabTest, AddThatPastesNothingLeavesTheCatalogUnmodified)
{
    show_library(library_catalog());
    // The question about the components of "Mat C" is cancelled: nothing is pasted.
    int children_questions = 0;
    MessageChildren::set_responder([&children_questions](MessageChildren &) {
        ++children_questions;
        return QMessageBox::Cancel;
    });
    select({"Vide"});
    tab->current_qs = cell("Vide");
    library_select({"Mat C"});
    document->change_made = false;
    tab->ajouter_datas();
    MessageChildren::set_responder(nullptr);
    EXPECT_EQ(children_questions, 1);
    EXPECT_EQ(cell("Mat C"), nullptr);
    EXPECT_FALSE(document->change_made);
    EXPECT_TRUE(tab->close_ui); // ready for the next add
}

TEST_F(LibraryTabTest, AttributeAddTakesGroupsOnlyWhenWhole)
{
    CatalogModel *library_model = library_catalog();
    show_library(library_model);
    QStandardItem *beton = cell_named(library_model, "beton");
    for (const char *number : {"141", "349", "346", "345"})
        CatalogItem::from(beton)->appendRow(attribute_row(number, QStringLiteral("B") + number));
    select({"Brique 10"});
    tab->current_qs = cell("Brique 10");
    library_select({"beton"});
    details_select({"202", "346", "83"});
    EXPECT_TRUE(tab->details_select);
    EXPECT_EQ(tab->ui->ok->text(), "Ajouter attribut");
    tab->ajouter_datas();
    // 347 is missing in the library: no layer attribute, while 202 goes in.
    EXPECT_EQ(numbers(cell("Brique 10")), QStringList({"207", "202"}));
    EXPECT_EQ(value(cell("Brique 10"), "202"), "m3");

    CatalogItem::from(beton)->appendRow(attribute_row("347", "B347"));
    library_select({"beton"});
    details_select({"346"});
    tab->ajouter_datas();
    EXPECT_EQ(value(cell("Brique 10"), "141"), "B141");
    EXPECT_EQ(value(cell("Brique 10"), "347"), "B347");
}

TEST_F(LibraryTabTest, ChoiceModeHandsOneAttributeAndCloses)
{
    show_library(library_catalog());
    QSignalSpy chosen(library.get(), &Library::choisir_attribut_signal);
    tab->current_mode = QStringLiteral("Remplacer");
    tab->mode_manage();
    EXPECT_FALSE(tab->hierarchy->dragEnabled());
    EXPECT_EQ(tab->ui->ok->text(), "Choisir");
    library_select({"beton"});
    EXPECT_FALSE(tab->ui->ok->isEnabled());
    tab->ui->library_details->selectRow(2);
    EXPECT_TRUE(tab->ui->ok->isEnabled());
    tab->ajouter_datas();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().at(0).toString(), "207");
    EXPECT_EQ(chosen.first().at(1).toString(), "lib");

    // A double click on a component in choice mode warns.
    library_select({"Comp 1"});
    tab->hierarchy->setCurrentIndex(view_row(*tab->hierarchy, "Comp 1"));
    tab->library_hierarchy_double_clicked();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().message.contains("il est nécessaire de choisir un attribut"));
}

TEST_F(LibraryTabTest, GatheringPerKind)
{
    show_library(library_catalog());
    const LibraryTab::KindNumbers all = tab->get_attributes_all();
    EXPECT_EQ(all.value(folder_code), QStringList({"207"}));
    EXPECT_EQ(all.value(material_code), QStringList({"202", "207"}));
    EXPECT_EQ(tab->component_all_list.size(), 3);

    library_select({"Bib A"});
    const LibraryTab::KindNumbers selection = tab->get_attributes_selection();
    EXPECT_EQ(selection.value(folder_code), QStringList({"207"}));
    EXPECT_EQ(selection.value(material_code), QStringList({"202", "207"}));
    EXPECT_EQ(tab->materials_select_list.size(), 2);

    auto *folders_only = new CatalogModel;
    folders_only->appendRow(with_children(folder_row("F1"), {folder_row("F2")}));
    show_library(folders_only);
    EXPECT_EQ(tab->get_attributes_all(),
              LibraryTab::KindNumbers({{folder_code, QStringList({"207"})}}));
    show_library(new CatalogModel);
    EXPECT_TRUE(tab->get_attributes_all().isEmpty());
}

// --- Synchronisation

namespace {

// Library elements named like the sample catalog's.
CatalogModel *synchro_library()
{
    auto *model = new CatalogModel;
    model->appendRow(with_children(
        with_attributes(folder_row("Murs", "Porteurs"), {{"207", "Porteurs"}}),
        {with_attributes(material_row("Mur 20"), {{"207", "Voile BA"}, {"202", "m3"}}),
         with_attributes(material_row("Mur 20"), {{"202", "kg"}}),
         with_attributes(material_row("Mur 15"), {{"267", "2*3"}})}));
    return model;
}

} // namespace

TEST_F(LibraryTabTest, SynchronisationEdgeCases)
{
    show_library(synchro_library());
    tab->get_attributes_all();
    struct Case
    {
        QStringList materials;
        bool creation;
        QString message;
        int undo_steps;
    } cases[] = {
        {{"202"}, false, "1 élément à été synchronisé.", 1},     // the first namesake only
        {{"202"}, false, "Aucun élément a été synchronisé.", 1}, // nothing left to do
        {{"267"}, false, "Aucun élément a été synchronisé.", 1}, // missing, no creation
        {{"267"}, true, "1 élément à été synchronisé.", 2},
    };
    for (const Case &c : cases) {
        questions.clear();
        document->change_made = false;
        tab->library_synchro_started(false, {}, c.materials, {}, c.creation);
        ASSERT_EQ(questions.size(), 1) << c.materials.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(questions.first().message, c.message);
        EXPECT_EQ(document->undo_list.size(), c.undo_steps) << c.message.toStdString();
        EXPECT_EQ(document->change_made, c.message.startsWith("1")) << c.message.toStdString();
    }
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m3");
    EXPECT_EQ(value(cell("Mur 15"), "267"), "2*3");
    EXPECT_EQ(document->undo_list.newest()->action_name, "Synchronisation");
}

TEST_F(LibraryTabTest, SynchronisationIsOneUndoStepDescriptionIncluded)
{
    show_library(synchro_library());
    tab->get_attributes_all();
    tab->library_synchro_started(false, {"207"}, {"207", "202"}, {}, false);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first().message, "3 éléments ont été actualisés.");
    ASSERT_EQ(document->undo_list.size(), 1);
    EXPECT_EQ(description(cell("Murs")), "Porteurs");
    EXPECT_EQ(description(cell("Mur 20")), "Voile BA");
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m3");

    ASSERT_TRUE(document->history_pressed(document->undo_list.newest(), true));
    EXPECT_EQ(description(cell("Murs")), "Murs porteurs");
    EXPECT_EQ(description(cell("Mur 20")), "Voile");
    EXPECT_EQ(value(cell("Mur 20"), "207"), "Voile");
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m2");
    EXPECT_EQ(value(cell("Mur 15"), "207"), "");

    ASSERT_TRUE(document->history_pressed(document->redo_list.newest(), false));
    EXPECT_EQ(description(cell("Murs")), "Porteurs");
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m3");
    EXPECT_EQ(value(cell("Mur 20"), "207"), "Voile BA");
    EXPECT_EQ(description(cell("Mur 20")), "Voile BA");
}

TEST_F(LibraryTabTest, SynchroDialogSelectionRecord)
{
    LibrarySynchro &dialog = *tab->widget_synchro;
    struct Case
    {
        QByteArray json;
        bool valid;
    } cases[] = {
        {R"({"folders_list": [], "materials_list": ["202"], "components_list": []})", true},
        {R"({"folders_list": [], "materials_list": ["202"]})", false},
        {R"({"folders_list": [], "materials_list": "202", "components_list": []})", false},
        {R"({"Folder": ["207"], "Material": ["207"], "Component": ["207"]})", false},
        {R"([1, 2])", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LibrarySynchro::synchro_check_selection(json_parse(c.json)), c.valid)
            << c.json.toStdString();

    // First use: 207 selected under each kind shown; nothing selected in the library disables
    // the scope of the selection.
    dialog.show_synchro({}, {{folder_code, {"207"}}, {material_code, {"202", "207", "999"}}});
    EXPECT_FALSE(dialog.ui->synchro_select->isEnabled());
    EXPECT_TRUE(dialog.ui->synchro_all->isChecked());
    const nlohmann::ordered_json first = dialog.synchro_save_selections();
    EXPECT_EQ(json_text_list(first.at("folders_list")), QStringList({"207"}));
    EXPECT_EQ(json_text_list(first.at("materials_list")), QStringList({"207"}));
    // 999 has no host definition: not shown.
    EXPECT_EQ(dialog.synchro_model->item(1)->rowCount(), 2);

    // A foreign JSON file changes nothing; a record file replaces the selection.
    const QString foreign = environment.write_file("fav/other.ini", R"({"a": 1})");
    EXPECT_FALSE(dialog.synchro_import_file(foreign));
    EXPECT_EQ(dialog.synchro_save_selections(), first);
    const QString favourites = environment.write_file(
        "fav/fav.ini", R"({"folders_list": [], "materials_list": ["202"], "components_list": []})");
    EXPECT_TRUE(dialog.synchro_import_file(favourites));
    EXPECT_EQ(json_text_list(dialog.synchro_save_selections().at("materials_list")),
              QStringList({"202"}));
    EXPECT_TRUE(json_text_list(dialog.synchro_save_selections().at("folders_list")).isEmpty());

    // Saved back, the record is the file's.
    const QString saved = environment.root() + QStringLiteral("/fav/saved.ini");
    ASSERT_TRUE(dialog.synchro_export_file(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(json_parse(file.readAll()), dialog.synchro_save_selections());

    // Closing keeps the selection for the next showing.
    dialog.close();
    EXPECT_EQ(json_text_list(settings_read(library_synchro_config_file).at("materials_list")),
              QStringList({"202"}));
}

TEST_F(LibraryTabTest, SynchroLaunchExpandsGroups)
{
    LibrarySynchro &dialog = *tab->widget_synchro;
    QSignalSpy launched(&dialog, &LibrarySynchro::library_synchro_siganl);
    dialog.show_synchro({{material_code, {"207", "346"}}}, {{material_code, {"207", "346"}}});
    EXPECT_TRUE(dialog.ui->synchro_select->isChecked());
    dialog.ui->synchro_tree->selectionModel()->clear();
    const QStandardItem *materials = dialog.synchro_model->item(0);
    dialog.ui->synchro_tree->selectionModel()->select(
        materials->child(1)->index(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dialog.synchro_action();
    ASSERT_EQ(launched.size(), 1);
    EXPECT_TRUE(launched.first().at(0).toBool());
    EXPECT_EQ(launched.first().at(2).toStringList(),
              QStringList({"141", "349", "346", "345", "347"}));
    EXPECT_FALSE(dialog.isVisible());
}

// A line break in a spreadsheet cell comes as a vertical tab; other control characters come
// with pasted texts. XML cannot hold them: added from the library, a vertical tab becomes a
// line break and the others go, told once per add, so that the next save writes a catalog the
// program opens again.
TEST_F(LibraryTabTest, ControlCharactersOfALibraryBecomeWhatXmlHolds)
{
    tab->bdd_type = bdd_type_excel;
    tab->bdd_path_file = environment.root() + "/bib/prix.csv";
    ASSERT_TRUE(QDir().mkpath(environment.root() + "/bib"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QUILLORY_FIXTURES "/library/prix-caracteres-de-controle.csv"),
                    tab->bdd_path_file));
    answers = {QMessageBox::No}; // components
    tab->loading_model();
    questions.clear();
    const QString stored = "Coffrage\nboisbrut";
    const auto told = [this] {
        QStringList said;
        for (const Question &question : qAsConst(questions)) {
            if (question.message.contains("ne peut pas contenir"))
                said.append(question.details);
        }
        return said;
    };

    // The component itself.
    select({"Mur 15"});
    tab->current_qs = cell("Mur 15");
    library_select({"C1"});
    tab->ajouter_datas();
    const QStandardItem *added = cell("C1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(value(added, "207").toStdString(), stored.toStdString());
    EXPECT_EQ(description(added).toStdString(), stored.toStdString());
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().first().endsWith("C1 : 207 = " + stored)) << told().first().toStdString();
    // The library keeps its own rows as it read them.
    EXPECT_EQ(value(cell_named(tab->hierarchy->cat_model(), "C1"), "207"),
              "Coffrage\vbois\fbrut\x01");

    // Its attribute alone, into another element.
    questions.clear();
    select({"Brique 10"});
    tab->current_qs = cell("Brique 10");
    library_select({"C1"});
    details_select({"207"});
    tab->ajouter_datas();
    EXPECT_EQ(value(cell("Brique 10"), "207").toStdString(), stored.toStdString());
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().first().endsWith("Brique 10 : 207 = " + stored))
        << told().first().toStdString();

    // The catalog saved now opens again, its line breaks kept.
    const QString saved = environment.root() + "/Cat/Saved.xml";
    ASSERT_TRUE(QDir().mkpath(environment.root() + "/Cat/QLY_settings"));
    const CatalogSaver saver(model, {}, {}, datas.get(), saved,
                             environment.root() + "/Cat/QLY_settings/Saved_display.ini");
    EXPECT_TRUE(saver.result());
    EXPECT_FALSE(catalog_file_verdict(saved).kind.isEmpty());
    EXPECT_TRUE(read(saved).contains("value=\"Coffrage&#10;boisbrut\""))
        << read(saved).toStdString();
}
