#include "../document/editingfixture.h"
#include "support/modifiedmark.h"
#include "support/whenshown.h"

#include "library/library.h"
#include "library/librarycatalogtree.h"
#include "library/librarycompacttree.h"
#include "library/libraryforms.h"
#include "library/libraryrowsmodel.h"
#include "library/libraryrowsview.h"
#include "library/librarysynchro.h"
#include "library/librarytab.h"
#include "tree/view/hierarchydrop.h"

#include "document/catalogfilecheck.h"
#include "document/catalogload.h"
#include "document/catalogsaver.h"

#include "search/searchfilterform.h"
#include "search/searchfilteroptions.h"
#include "search/searchfilterwidget.h"

#include "conversion/convertcsv.h"
#include "conversion/databasereaders.h"
#include "document/converttemplate.h"

#include "foundation/attributetables.h"
#include "foundation/databasekinds.h"
#include "foundation/jsontools.h"
#include "foundation/readlimits.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/translationfiles.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/splash.h"
#include "tree/history/actioninfo.h"
#include "tree/nameindex.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>

#include <shapefil.h>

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

    // The sample catalog opened as a file of its own, which a save writes (catalog_saved).
    void open_sample() override
    {
        ASSERT_TRUE(document->files().catalog_define_paths(write_catalog("Cat/Sample.xml")));
        EditingTest::open_sample();
    }

    void show_library(CatalogModel *library_model)
    {
        tab->hierarchy->loading_model(library_model, {}, {}, QStringLiteral("Bib"));
        tab->library_load_end();
    }

    // Selects the library's rows of those names, in the list the tab shows.
    void library_select(const QStringList &names)
    {
        if (tab->focus_widget() == tab->rows_view) {
            QTreeView *view = tab->rows_view;
            view->expandAll();
            view->selectionModel()->clear();
            QVector<QModelIndex> pending{QModelIndex()};
            while (!pending.isEmpty()) {
                const QModelIndex parent = pending.takeFirst();
                for (int row = 0; row < view->model()->rowCount(parent); ++row) {
                    const QModelIndex index = view->model()->index(row, 0, parent);
                    if (names.contains(index.data().toString()))
                        view->selectionModel()->select(index, QItemSelectionModel::Select |
                                                                  QItemSelectionModel::Rows);
                    pending.append(index);
                }
            }
            return;
        }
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

    // The row of the tab's tree (whichever the tab shows) whose text is `name`.
    QModelIndex tab_row(const QString &name, const QModelIndex &parent = QModelIndex()) const
    {
        const QAbstractItemModel *model = qobject_cast<QTreeView *>(tab->focus_widget())->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (index.data().toString() == name)
                return index;
            const QModelIndex below = tab_row(name, index);
            if (below.isValid())
                return below;
        }
        return QModelIndex();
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
    const QModelIndex row = tab_row("C1");
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(row.data(type_role).toString(), component_code);
}

// The answer is the session's: the tab a language switch rebuilds reads the list as it was
// answered, and only reading it again (F5) asks again.
TEST_F(LibraryTabTest, CsvRowKindIsAskedOncePerSessionAndOnRefresh)
{
    const QString path = environment.write_file("bib/prix.csv", "83;207\nC1;Coffrage\n");
    const auto read_in_new_tab = [&] {
        tab = std::make_unique<LibraryTab>(library.get(), bdd_type_excel, path,
                                           QStringLiteral("Bib"));
        tab->loading_model();
    };
    answers = {QMessageBox::No}; // components
    read_in_new_tab();
    ASSERT_EQ(questions.size(), 1);
    for (int language = 0; language < 3; ++language) {
        library->language_changed();
        read_in_new_tab();
        EXPECT_EQ(questions.size(), 1);
        EXPECT_EQ(tab_row("C1").data(type_role).toString(), component_code);
    }
    answers = {QMessageBox::Ok}; // materials
    tab->library_refresh();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(tab_row("C1").data(type_role).toString(), material_code);
    read_in_new_tab();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(tab_row("C1").data(type_role).toString(), material_code);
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

// A list that holds its title line and nothing under it is told so, as the manual says, rather
// than shown as an empty tab without a word.
TEST_F(LibraryTabTest, CsvOfItsTitleLineOnlyIsTold)
{
    const QByteArray contents[] = {"83;207\n", "83;207", "83;207\r\n", "83;207\n\n",
                                   "\xEF\xBB\xBF"
                                   "83;207;202\r\n"};
    int list = 0;
    for (const QByteArray &content : contents) {
        questions.clear();
        tab->bdd_type = bdd_type_excel;
        // A list of its own each time: the row kind is asked at a list's first reading.
        tab->bdd_path_file =
            environment.write_file(QStringLiteral("bib/titres%1.csv").arg(++list), content);
        answers = {QMessageBox::Ok};
        tab->loading_model();
        EXPECT_FALSE(tab->tree_has_rows()) << content.toStdString();
        ASSERT_EQ(messages().size(), 2)
            << content.toStdString() << messages().join('\n').toStdString();
        EXPECT_EQ(messages().at(1), "Une ou des erreurs ont été détectées");
        EXPECT_FALSE(questions.at(1).details.isEmpty());
    }
}

// A catalog library reads its file without the check that comes before an open: what stops its
// reading reaches the user as a sentence naming the file, never as the parser's or the system's
// English text.
TEST_F(LibraryTabTest, CatalogLibraryThatCannotBeReadIsToldInTheInterfaceLanguage)
{
    const QString broken = environment.write_file(
        "bib/cassée.xml", "<TarveloCatalog><Node name=\"a\"></TarveloCatalog>");
    const QString missing = environment.root() + "/bib/absente.xml";
    const struct
    {
        const char *language;
        QString path;
        QString told;
    } cases[] = {
        {"FR", broken,
         "Le catalogue " + QDir::toNativeSeparators(broken) +
             " ne peut pas être lu. Le fichier n'est pas un XML bien formé : balise de fin "
             "« </TarveloCatalog> » au lieu de « </Node> » à la ligne 1."},
        {"EN", broken,
         "The catalog " + QDir::toNativeSeparators(broken) +
             " cannot be read. The file is not well-formed XML: end tag “</TarveloCatalog>” "
             "instead of “</Node>” at line 1."},
        {"FR", missing,
         "Le catalogue " + QDir::toNativeSeparators(missing) +
             " ne peut pas être ouvert. Le fichier ou le dossier n'existe pas. Vérifiez qu'il "
             "existe toujours et que vous avez le droit de le lire."},
        {"EN", missing,
         "The catalog " + QDir::toNativeSeparators(missing) +
             " cannot be opened. The file or folder does not exist. Check that it still exists "
             "and that you are allowed to read it."},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(std::string(test.language) + " " + test.path.toStdString());
        QTranslator translator;
        if (QString(test.language) != "FR") {
            ASSERT_TRUE(load_translation(translator, test.language));
            QCoreApplication::installTranslator(&translator);
        }
        questions.clear();
        tab->bdd_path_file = test.path;
        tab->loading_model();
        QCoreApplication::removeTranslator(&translator);
        EXPECT_FALSE(tab->tree_has_rows());
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(questions.first().details.toStdString(), ("0 ==> " + test.told).toStdString());
    }
}

TEST_F(LibraryTabTest, SearchRunsFromThePopupAndFollowsTheLine)
{
    show_library(library_catalog());
    tab->search_text("Comp");
    // The popup opens on the line's text; only its OK searches.
    SearchFilterWidget *popup = tab->search_filter();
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
    SearchFilterWidget *popup = tab->search_filter();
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
    // Nor may it go under a folder with its folder: that folder is refused with a word, instead
    // of coming empty.
    library_select({"Bib composants"});
    EXPECT_TRUE(tab->ui->ok->isEnabled());
    tab->hierarchy->setCurrentIndex(view_row(*tab->hierarchy, "Bib composants"));
    int children_asked = 0;
    MessageChildren::set_responder([&children_asked](MessageChildren &) {
        ++children_asked;
        return QMessageBox::Yes;
    });
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    tab->library_hierarchy_double_clicked();
    MessageChildren::set_responder(nullptr);
    MessageLocation::set_responder(nullptr);
    EXPECT_EQ(children_asked, 0);
    EXPECT_EQ(cell("Bib composants"), nullptr);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains("Bib composants"));
    questions.clear();

    library_select({"Acier"});
    EXPECT_TRUE(tab->ui->ok->isEnabled());
    EXPECT_EQ(tab->ui->ok->text(), "Ajouter");
    tab->library_hierarchy_double_clicked();
    ASSERT_NE(cell("Acier"), nullptr);
    EXPECT_EQ(cell("Acier")->parent()->text(), "Vide");
    EXPECT_EQ(document->history().undo_count(), 1);
}

TEST_F(LibraryTabTest, LibraryPasteNeverMovesThePendingCut)
{
    show_library(library_catalog());
    select({"Mur 15"});
    document->elements().catalog_copy_action(true);
    ASSERT_EQ(document->clipboards().clipboard_material_cut.len_datas(), 1);
    const int rows_before = cell("Béton")->rowCount();

    select({"Vide"});
    tab->current_qs = cell("Vide");
    library_select({"Acier"});
    ASSERT_TRUE(catalog_saved(*document));
    tab->ajouter_datas();

    const QStandardItem *added = cell("Acier");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent()->text(), "Vide");
    EXPECT_EQ(cell("Mur 15")->parent()->text(), "Béton");
    EXPECT_EQ(cell("Béton")->rowCount(), rows_before);
    EXPECT_EQ(document->clipboards().clipboard_material_cut.len_datas(), 1);
    EXPECT_TRUE(document->modified());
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
    ASSERT_TRUE(catalog_saved(*document));
    tab->ajouter_datas();
    MessageChildren::set_responder(nullptr);
    EXPECT_EQ(children_questions, 1);
    EXPECT_EQ(cell("Mat C"), nullptr);
    EXPECT_FALSE(document->modified());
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
    // Stored as the next open shows it: in the interface language's unit.
    EXPECT_EQ(value(cell("Brique 10"), "202"), "m³");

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
    EXPECT_EQ(tab->catalog_tree().component_all_list.size(), 3);

    library_select({"Bib A"});
    const LibraryTab::KindNumbers selection = tab->get_attributes_selection();
    EXPECT_EQ(selection.value(folder_code), QStringList({"207"}));
    EXPECT_EQ(selection.value(material_code), QStringList({"202", "207"}));
    EXPECT_EQ(tab->catalog_tree().materials_select_list.size(), 2);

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
    // The French interface's own file gives counts their singular.
    QTranslator french;
    ASSERT_TRUE(load_translation(french, QStringLiteral("FR")));
    QCoreApplication::installTranslator(&french);
    const auto uninstall = qScopeGuard([&french] { QCoreApplication::removeTranslator(&french); });
    struct Case
    {
        QStringList materials;
        bool creation;
        QString message;
        int undo_steps;
    } cases[] = {
        {{"202"}, false, "1 élément a été actualisé.", 1},         // the first namesake only
        {{"202"}, false, "Aucun élément n'a été synchronisé.", 1}, // nothing left to do
        {{"267"}, false, "Aucun élément n'a été synchronisé.", 1}, // missing, no creation
        {{"267"}, true, "1 élément a été actualisé.", 2},
    };
    for (const Case &c : cases) {
        questions.clear();
        ASSERT_TRUE(catalog_saved(*document));
        tab->library_synchro_started(false, {}, c.materials, {}, c.creation);
        ASSERT_EQ(questions.size(), 1) << c.materials.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(questions.first().message, c.message);
        EXPECT_EQ(document->history().undo_count(), c.undo_steps) << c.message.toStdString();
        EXPECT_EQ(document->modified(), c.message.startsWith("1")) << c.message.toStdString();
    }
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m3");
    EXPECT_EQ(value(cell("Mur 15"), "267"), "2*3");
    EXPECT_EQ(document->history().undo_newest()->action_name, "Synchronisation");
}

TEST_F(LibraryTabTest, SynchronisationIsOneUndoStepDescriptionIncluded)
{
    show_library(synchro_library());
    tab->get_attributes_all();
    tab->library_synchro_started(false, {"207"}, {"207", "202"}, {}, false);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first().message, "3 éléments ont été actualisés.");
    ASSERT_EQ(document->history().undo_count(), 1);
    EXPECT_EQ(description(cell("Murs")), "Porteurs");
    EXPECT_EQ(description(cell("Mur 20")), "Voile BA");
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m3");

    ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
    EXPECT_EQ(description(cell("Murs")), "Murs porteurs");
    EXPECT_EQ(description(cell("Mur 20")), "Voile");
    EXPECT_EQ(value(cell("Mur 20"), "207"), "Voile");
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m2");
    EXPECT_EQ(value(cell("Mur 15"), "207"), "");

    ASSERT_TRUE(document->history().history_pressed(document->history().redo_newest(), false));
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
// line break, a form feed between two words a blank, and the others go, told once per add, so
// that the next save writes a catalog the program opens again.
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
    const QString stored = "Coffrage\nbois brut";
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
    EXPECT_TRUE(told().first().endsWith("C1 : 207 = " + stored)) << told().first().toStdString();
    // The library keeps its own rows as it read them: its details show them so.
    library_select({"C1"});
    bool shown = false;
    for (int row = 0; row < tab->library_detail_model->rowCount(); ++row) {
        if (tab->library_detail_model->index(row, 0).data().toString() == "207") {
            EXPECT_EQ(tab->library_detail_model->index(row, 2).data().toString(),
                      "Coffrage\vbois\fbrut\x01");
            shown = true;
        }
    }
    EXPECT_TRUE(shown);

    // Its attribute alone, into another element.
    questions.clear();
    select({"Brique 10"});
    tab->current_qs = cell("Brique 10");
    library_select({"C1"});
    details_select({"207"});
    tab->ajouter_datas();
    EXPECT_EQ(value(cell("Brique 10"), "207").toStdString(), stored.toStdString());
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().first().endsWith("Brique 10 : 207 = " + stored))
        << told().first().toStdString();

    // The catalog saved now opens again, its line breaks kept.
    const QString saved = environment.root() + "/Cat/Saved.xml";
    ASSERT_TRUE(QDir().mkpath(environment.root() + "/Cat/QLY_settings"));
    CatalogSaver saver(model, {}, {}, datas.get(), saved,
                       environment.root() + "/Cat/QLY_settings/Saved_display.ini");
    const CatalogSaver::Result result = saver.save();
    CatalogSaver::tell(result);
    EXPECT_TRUE(result.written);
    EXPECT_FALSE(catalog_file_verdict(saved).kind.isEmpty());
    EXPECT_TRUE(read(saved).contains("value=\"Coffrage&#10;bois brut\""))
        << read(saved).toStdString();
}

// The control-character box of an add lists the values as the catalog then holds them: each
// line is written by the next save, a column whose number the host does not define included
// (the save writes it as it stands), and no value the save leaves out is listed.
TEST_F(LibraryTabTest, TheControlCharacterBoxListsWhatTheSaveWrites)
{
    tab->bdd_type = bdd_type_excel;
    tab->bdd_path_file = environment.root() + "/bib/prix.csv";
    environment.write_file("bib/prix.csv", QByteArray("83;207;99999;202\r\n"
                                                      "C1;Coffrage\x01"
                                                      "bois;gard\xC3\xA9"
                                                      "e\x1F"
                                                      "ici;m\x01\r\n"));
    answers = {QMessageBox::No}; // components
    tab->loading_model();
    questions.clear();
    select({"Mur 15"});
    tab->current_qs = cell("Mur 15");
    library_select({"C1"});
    tab->ajouter_datas();
    ASSERT_NE(cell("C1"), nullptr);
    QStringList listed;
    for (const Question &question : qAsConst(questions)) {
        if (!question.message.contains("ne peut pas contenir"))
            continue;
        for (const QString &line : question.details.split('\n', Qt::SkipEmptyParts))
            listed.append(line.section(" ==> ", 1));
    }
    EXPECT_EQ(listed, QStringList({"C1\u00a0: 207 = Coffrage bois", "C1\u00a0: 202 = m",
                                   "C1\u00a0: 99999 = gardée ici"}));

    const QString saved = environment.root() + "/Cat/Saved.xml";
    ASSERT_TRUE(QDir().mkpath(environment.root() + "/Cat/QLY_settings"));
    CatalogSaver saver(model, {}, {}, datas.get(), saved,
                       environment.root() + "/Cat/QLY_settings/Saved_display.ini");
    const CatalogSaver::Result result = saver.save();
    ASSERT_TRUE(result.written) << result.failures.join('\n').toStdString();
    const QByteArray file = read(saved);
    const int element = file.indexOf("<Position name=\"C1\">");
    ASSERT_GE(element, 0) << file.toStdString();
    const QByteArray written = file.mid(element, file.indexOf("</Position>", element) - element);
    for (const QString &line : qAsConst(listed)) {
        const QString number = line.section(" = ", 0, 0).section(':', 1).trimmed();
        const QString value = line.section(" = ", 1);
        EXPECT_TRUE(written.contains("<Attribute id=\"" + number.toUtf8() + "\" value=\"" +
                                     value.toUtf8() + "\"/>"))
            << line.toStdString() << "\n"
            << written.toStdString();
    }
}

// A price-list line whose code is blanks, or only characters XML cannot hold, would make an
// element without a code, which the next open drops with all it holds: the add leaves it out
// and says so; the lines beside it are added.
TEST_F(LibraryTabTest, LinesWithoutACodeAreNotAddedButTold)
{
    tab->bdd_type = bdd_type_excel;
    tab->bdd_path_file = environment.root() + "/bib/prix.csv";
    environment.write_file("bib/prix.csv",
                           "83;207\nC1;Coffrage\n   ;Code blanc\n\x01\x02;Code illisible\n");
    answers = {QMessageBox::No}; // components
    tab->loading_model();
    questions.clear();

    select({"Mur 15"});
    tab->current_qs = cell("Mur 15");
    library_select({"C1", "", "   ", "\x01\x02"});
    tab->ajouter_datas();
    EXPECT_NE(cell("C1"), nullptr);
    QStringList names;
    const QStandardItem *wall = cell("Mur 15");
    for (int row = 0; row < wall->rowCount(); ++row) {
        if (CatalogItem::is_element(wall->child(row)))
            names.append(wall->child(row)->text());
    }
    EXPECT_EQ(names, QStringList({"C1"}));
    QStringList told;
    for (const Question &question : qAsConst(questions)) {
        if (question.message.contains("sans code"))
            told.append(question.details);
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains("Code blanc")) << told.first().toStdString();
    EXPECT_TRUE(told.first().contains("Code illisible")) << told.first().toStdString();
}

// A price list's dates as a spreadsheet or a database writes them: a day of the calendar is
// added in the catalog's order; a date that is none ("31/02/2026", "2026-02-30") is not, as
// the date field refuses it: the attribute comes without a value, the user is told once, and a
// date the catalog holds stays.
TEST_F(LibraryTabTest, DatesThatAreNoDayOfTheCalendarAreNotAdded)
{
    datas->attributes_dict.insert(
        "500", std::make_shared<AttributeDatas>("500", "Date de pose", QString(), QString(), "D",
                                                code_attr_date, QString(), QString(), false, false,
                                                nullptr, QVariant(), QVariant(), std::nullopt,
                                                std::nullopt, QString()));
    // A catalog of a French Region: its dates are written day first.
    model->set_region("FR");
    tab->bdd_type = bdd_type_excel;
    tab->bdd_path_file = environment.root() + "/bib/dates.csv";
    environment.write_file("bib/dates.csv", "83;207;500\r\nC1;Dalle;15/02/2026\r\n"
                                            "C2;Dalle;31/02/2026\r\nC3;Dalle;2026-02-30\r\n"
                                            "C4;Dalle;2026-02-15\r\nC5;Dalle;\r\n");
    answers = {QMessageBox::No}; // components
    tab->loading_model();
    questions.clear();
    const auto told = [this] {
        QStringList said;
        for (const Question &question : qAsConst(questions)) {
            if (question.message.contains("aucun jour du calendrier"))
                said.append(question.details);
        }
        return said;
    };

    select({"Mur 15"});
    tab->current_qs = cell("Mur 15");
    library_select({"C1", "C2", "C3", "C4", "C5"});
    tab->ajouter_datas();
    const struct
    {
        const char *name;
        const char *held;
    } added[] = {{"C1", "15/02/2026"}, {"C2", ""}, {"C3", ""}, {"C4", "15/02/2026"}, {"C5", ""}};
    for (const auto &test : added) {
        ASSERT_NE(cell(test.name), nullptr) << test.name;
        EXPECT_EQ(value(cell(test.name), "500").toStdString(), test.held) << test.name;
    }
    ASSERT_EQ(told().size(), 1);
    EXPECT_EQ(told().first().split('\n', Qt::SkipEmptyParts),
              QStringList({"0 ==> C2 : 500 = 31/02/2026", "1 ==> C3 : 500 = 2026-02-30"}))
        << told().first().toStdString();

    // The attribute alone: a day replaces the date held, a date that is none leaves it.
    for (const char *source : {"C4", "C2"}) {
        questions.clear();
        select({"Brique 10"});
        tab->current_qs = cell("Brique 10");
        library_select({source});
        details_select({"500"});
        tab->ajouter_datas();
        EXPECT_EQ(value(cell("Brique 10"), "500").toStdString(), "15/02/2026") << source;
    }
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().first().endsWith("Brique 10 : 500 = 31/02/2026"))
        << told().first().toStdString();
}

// --- Price lists kept compact

namespace {

// A price list of the shapes suppliers send: accented texts, a quoted separator, empty fields,
// decimals with a comma, namesakes.
const QByteArray price_list = "83;207;202;203;208\n"
                              "ART-01;Bloc béton 20;u;12,5;Long texte A\n"
                              "ART-02;Bloc creux;m²;3;\"Texte; avec séparateur\"\n"
                              "ART-11;Poutre;ml;125;\n"
                              "BRI-10;Brique 10;u;0,45;Terre cuite\n"
                              "BRI-20;;u;;\n"
                              "Mur 20;Voile de catalogue;m3;;Béton\n"
                              "ART-01;Doublon;kg;1;\n";

// Every row of a tree view's model, depth first, indented by depth, with its description.
QStringList tree_rows(const QTreeView &view, const QModelIndex &parent = QModelIndex(),
                      int depth = 0)
{
    QStringList rows;
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, col_cat_value, parent);
        // Open as the user sees it: a row without rows below shows no difference.
        rows.append(QString(depth * 2, ' ') + index.data(type_role).toString() + ' ' +
                    index.data().toString() + " [" +
                    index.siblingAtColumn(col_cat_desc).data().toString() + ']' +
                    (view.isExpanded(index) && model->rowCount(index) > 0 ? " +" : ""));
        rows += tree_rows(view, index, depth + 1);
    }
    return rows;
}

// The three cells of every row below `parent`, depth first, indented by depth.
QStringList branch_lines(const QStandardItem *parent, int depth = 0)
{
    QStringList lines;
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < col_cat_count; ++column) {
            const QStandardItem *cell = parent->child(row, column);
            cells.append(cell ? cell->data(type_role).toString() + ':' + cell->text()
                              : QStringLiteral("none"));
        }
        lines.append(QString(depth * 2, ' ') + cells.join(" | "));
        if (const QStandardItem *value = parent->child(row, col_cat_value))
            lines += branch_lines(value, depth + 1);
    }
    return lines;
}

// Calls `seen` with every event the object receives while it lives.
class EventWatch : public QObject
{
public:
    EventWatch(QObject *watched, std::function<void(QEvent *)> seen) : m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_seen;
};

// The names of the materials right under `folder` in the catalog.
QStringList material_names(const QStandardItem *folder)
{
    QStringList names;
    for (int row = 0; row < folder->rowCount(); ++row) {
        const QStandardItem *child = folder->child(row, col_cat_value);
        if (CatalogItem::is_kind(child, ItemKind::material))
            names.append(child->text());
    }
    return names;
}

QStringList selected_texts(const QTreeView &view)
{
    QStringList texts;
    for (const QModelIndex &row : view.selectionModel()->selectedRows(col_cat_value))
        texts.append(row.data().toString());
    return texts;
}

} // namespace

// A library tab over a price list, beside a tab showing the catalog tree its reader builds, as
// every library tab showed it before: both must show, select, find and copy the same.
class LibraryCompactTest : public LibraryTabTest
{
protected:
    void SetUp() override
    {
        LibraryTabTest::SetUp();
        tree_tab = std::make_unique<LibraryTab>(library.get(), bdd_type_xml, QString(),
                                                QStringLiteral("Arbre"));
    }
    void TearDown() override
    {
        tree_tab.reset();
        LibraryTabTest::TearDown();
    }

    // The list read into the compact tab, and its reader's tree into the other one.
    void load(const QString &path, bool materials = true)
    {
        answers = {materials ? QMessageBox::Ok : QMessageBox::No};
        tab->bdd_type = bdd_type_excel;
        tab->bdd_path_file = path;
        tab->loading_model();
        ASSERT_EQ(tab->focus_widget(), tab->rows_view);
        std::unique_ptr<ConvertTemplate> reader =
            make_library_reader(bdd_type_excel, datas.get(), path, QStringLiteral("Bib"));
        if (auto *csv = qobject_cast<ConvertCSV *>(reader.get()))
            csv->set_question([materials] { return materials; });
        CatalogModel *tree = nullptr;
        QObject::connect(
            reader.get(), &ConvertTemplate::loading_completed,
            [&tree](QStandardItemModel *model) { tree = qobject_cast<CatalogModel *>(model); });
        reader->run();
        ASSERT_NE(tree, nullptr);
        tree_tab->hierarchy->loading_model(tree, {}, {}, QStringLiteral("Bib"));
        tree_tab->library_load_end();
        questions.clear();
    }
    QString write_list(const QByteArray &content = price_list)
    {
        return environment.write_file("bib/prix.csv", content);
    }
    // A list of `rows` materials "ART-<n>" named "Bloc <n>", each priced 1.
    static QByteArray numbered_list(int rows)
    {
        QByteArray list = "83;207;202;203\n";
        for (int row = 0; row < rows; ++row)
            list +=
                "ART-" + QByteArray::number(row) + ";Bloc " + QByteArray::number(row) + ";u;1\n";
        return list;
    }

    // A list of `rows` numbered materials in one folder, read into the shown tab; the folder's
    // row, closed.
    QModelIndex show_numbered_list(int rows)
    {
        answers = {QMessageBox::Ok};
        tab->bdd_type = bdd_type_excel;
        tab->bdd_path_file = write_list(numbered_list(rows));
        tab->loading_model();
        tab->resize(900, 700);
        tab->show();
        return tab->rows_view->model()->index(0, 0);
    }
    // A click on the arrow of the row, or on the row itself.
    void click_arrow(const QModelIndex &index) const
    {
        LibraryRowsView &view = *tab->rows_view;
        const QRect row = view.visualRect(index);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(row.left() - view.indentation() / 2, row.center().y()));
    }
    void click_row(const QModelIndex &index) const
    {
        LibraryRowsView &view = *tab->rows_view;
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(index).center());
    }
    // A click on the button, then on the entry of the menu it shows; false when the menu or its
    // entry did not show.
    static bool choose_in_menu(QAbstractButton *button, const QString &entry)
    {
        bool chosen = false;
        when_popup([&chosen, entry](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->text() != entry || !action->isEnabled())
                    continue;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                chosen = true;
                return;
            }
            menu->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return chosen;
    }

    QTreeView &compact_view() const { return *tab->rows_view; }
    QTreeView &tree_view() const { return *tree_tab->hierarchy; }

    // The rows of both tabs named so, selected.
    void select_both(const QStringList &names)
    {
        for (LibraryTab *each : {tab.get(), tree_tab.get()}) {
            auto *view = qobject_cast<QTreeView *>(each->focus_widget());
            view->expandAll();
            QItemSelection selection;
            QVector<QModelIndex> pending{QModelIndex()};
            while (!pending.isEmpty()) {
                const QModelIndex parent = pending.takeFirst();
                for (int row = 0; row < view->model()->rowCount(parent); ++row) {
                    const QModelIndex index = view->model()->index(row, 0, parent);
                    if (names.contains(index.data().toString()))
                        selection.select(index, index.siblingAtColumn(col_cat_count - 1));
                    pending.append(index);
                }
            }
            view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        }
    }

    std::unique_ptr<LibraryTab> tree_tab;
};

TEST_F(LibraryCompactTest, TheListShowsTheRowsOfTheTreeAndTheirDetails)
{
    load(write_list());
    EXPECT_TRUE(tab->tree_has_rows());
    tab->show();
    EXPECT_TRUE(tab->rows_view->isVisible());
    EXPECT_FALSE(tab->hierarchy->isVisible());
    EXPECT_EQ(tree_rows(compact_view()), tree_rows(tree_view()));
    compact_view().expandAll();
    tree_view().expandAll();
    const QStringList shown = tree_rows(compact_view());
    EXPECT_EQ(shown, tree_rows(tree_view()));
    ASSERT_EQ(shown.size(), 8);
    EXPECT_TRUE(shown.at(1).startsWith(QString::fromUtf8("  Material ART-01 [Bloc béton 20]")));
    for (const QString &name : {"ART-02", "BRI-20", "Mur 20"}) {
        select_both({name});
        EXPECT_EQ(tab->details_rows(), tree_tab->details_rows()) << name.toStdString();
        EXPECT_FALSE(tab->details_rows().isEmpty());
    }
    // A selection of several rows shows no details and makes no rows.
    tab->rows_model->forget_made();
    select_both({"ART-02", "BRI-10"});
    EXPECT_TRUE(tab->details_rows().isEmpty());
    EXPECT_EQ(tab->rows_model->made_count(), 0);
}

// The first click most users make, on the list's folder row, shows no details and makes no
// catalog rows: a folder has no panel, and its branch is the whole list. Ctrl+F on it searches
// its name, without its rows either.
TEST_F(LibraryCompactTest, AClickOnTheFolderRowMakesNoRows)
{
    load(write_list());
    tab->show();
    QTreeView &view = compact_view();
    const QModelIndex folder = view.model()->index(0, 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.visualRect(folder).center());
    EXPECT_EQ(selected_texts(view), QStringList{"prix"});
    EXPECT_TRUE(tab->details_rows().isEmpty());
    EXPECT_EQ(tab->rows_model->made_count(), 0);
    view.setFocus();
    QTest::keyClick(tab.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(tab->ui->search_line->text(), "prix");
    EXPECT_EQ(tab->rows_model->made_count(), 0);
    // A material's row shows its details, from the rows made for it alone.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.visualRect(folder).center());
    view.expand(folder);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      view.visualRect(view.model()->index(1, 0, folder)).center());
    EXPECT_EQ(selected_texts(view), QStringList{"ART-02"});
    EXPECT_FALSE(tab->details_rows().isEmpty());
    EXPECT_EQ(tab->rows_model->made_count(), 1);
}

// A double click on the list's folder row in add mode asks whether its rows go along before
// any catalog row is made: the folder's branch is the whole list. Answered, the folder comes
// with the rows answered for, in one step that is undone at once; the rows made for the add
// are not kept. Cancelled, nothing comes.
TEST_F(LibraryCompactTest, AFolderAddedByDoubleClickIsAskedAboutBeforeItsRowsAreMade)
{
    load(write_list(numbered_list(6000)));
    tab->show();
    QTreeView &view = compact_view();
    const QModelIndex folder = view.model()->index(0, 0);
    // Into the catalog's folder, not beside it.
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    const auto answered = qScopeGuard([] { MessageLocation::set_responder(nullptr); });

    const struct
    {
        QMessageBox::StandardButton answer;
        int children;
    } cases[] = {{QMessageBox::Yes, 6000}, {QMessageBox::No, 0}, {QMessageBox::Cancel, -1}};
    for (const auto &each : cases) {
        SCOPED_TRACE(int(each.answer));
        select({"Vide"});
        tab->current_qs = cell("Vide");
        tab->mode_manage();
        ASSERT_TRUE(catalog_saved(*document));
        const int steps = document->history().undo_count();
        int asked = 0;
        int made_when_asked = -1;
        MessageChildren::set_responder([&](MessageChildren &) {
            ++asked;
            made_when_asked = tab->rows_model->made_count();
            return each.answer;
        });
        // As the system sends a double click: press, release, double click, release.
        const QPoint at = view.visualRect(folder).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, view.viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &twice);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        MessageChildren::set_responder(nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(made_when_asked, 0);
        EXPECT_EQ(tab->rows_model->made_count(), 0);
        const QStandardItem *added = cell("prix");
        if (each.children < 0) {
            EXPECT_EQ(added, nullptr);
            EXPECT_FALSE(document->modified());
            EXPECT_EQ(document->history().undo_count(), steps);
            continue;
        }
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(CatalogItem::from(added)->get_children_qs(true, false).size(), each.children);
        EXPECT_TRUE(document->modified());
        ASSERT_EQ(document->history().undo_count(), steps + 1);
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
        EXPECT_EQ(cell("prix"), nullptr);
    }
}

// The rows made for the add of a whole list are the rows placed, not copied once more: they take
// what a copy of the reader's rows takes (names made unique, attribute rows, tooltips), the
// catalog's name index holds them, and the add is one undo step.
TEST_F(LibraryCompactTest, AWholeListGoesInAsMadeWithWhatACopyWouldTake)
{
    // "Mur 20" is a material of the catalog, "ART-01" twice in the list.
    load(write_list());
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::Yes; });
    const auto answered = qScopeGuard([] {
        MessageLocation::set_responder(nullptr);
        MessageChildren::set_responder(nullptr);
    });
    // Every cell of the branch, with whether an element shows its tooltip.
    const std::function<QStringList(const QStandardItem *)> looks =
        [&looks](const QStandardItem *parent) {
            QStringList lines;
            for (int row = 0; row < parent->rowCount(); ++row) {
                const QStandardItem *value = parent->child(row, col_cat_value);
                lines.append(value->text() +
                             (value->data(Qt::ToolTipRole).isValid() ? " (tip)" : ""));
                lines += looks(value);
            }
            return lines;
        };
    QStringList added[2];
    LibraryTab *tabs[2] = {tree_tab.get(), tab.get()};
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        select({"Vide"});
        tabs[side]->current_qs = cell("Vide");
        tabs[side]->mode_manage();
        select_both({"prix"});
        const QStandardItem *made = nullptr;
        if (side == 1) {
            MessageLocation::set_responder([this, &made](MessageLocation &) {
                made = tab->rows_model->made(tab->rows_model->rows()->child(CompactRows::top, 0));
                return QMessageBox::Yes;
            });
        }
        const int steps = document->history().undo_count();
        tabs[side]->ajouter_datas();
        const QStandardItem *folder = cell("prix");
        ASSERT_NE(folder, nullptr);
        added[side] = branch_lines(cell("Vide")) + looks(cell("Vide"));
        if (side == 1) {
            EXPECT_EQ(folder, made);
            EXPECT_EQ(tab->rows_model->made_count(), 0);
        }
        EXPECT_TRUE(model->name_index().mismatches().isEmpty())
            << model->name_index().mismatches().join('\n').toStdString();
        ASSERT_EQ(document->history().undo_count(), steps + 1);
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
        EXPECT_EQ(cell("prix"), nullptr);
        EXPECT_TRUE(model->name_index().mismatches().isEmpty());
    }
    EXPECT_EQ(added[1], added[0]);
    EXPECT_TRUE(added[0].contains("ART-01 (tip)"));
    EXPECT_FALSE(added[0].contains("Mur 20 (tip)"));
}

// A Shift+click selects the rows from the row clicked before to the one clicked, across the
// levels of the list and either way, as the catalog tree selects them; the list keeps them as
// runs of rows, a whole list in one, and counts them from the runs.
TEST_F(LibraryCompactTest, AShiftClickSelectsTheRowsBetweenAsTheTreeDoes)
{
    load(write_list());
    tab->show();
    tree_tab->show();
    // A click on the row at that place of the rows shown (0 the folder, then its rows).
    const auto click = [](QTreeView &view, int place, Qt::KeyboardModifiers modifiers) {
        const QModelIndex folder = view.model()->index(0, 0);
        const QModelIndex row = place == 0 ? folder : view.model()->index(place - 1, 0, folder);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(row).center());
    };
    const struct
    {
        int clicked;
        int shift_clicked;
        QStringList selected;
    } cases[] = {
        {1, 7, {"ART-01", "ART-02", "ART-11", "BRI-10", "BRI-20", "Mur 20", "ART-01"}},
        {7, 2, {"ART-02", "ART-11", "BRI-10", "BRI-20", "Mur 20", "ART-01"}},
        // Of a folder and its rows the folder stays, as the kind of the tree's last range.
        {0, 3, {"prix"}},
        {3, 0, {"prix"}},
        {4, 4, {"BRI-10"}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 to %2").arg(each.clicked).arg(each.shift_clicked).toStdString());
        for (QTreeView *view : {&tree_view(), &compact_view()}) {
            view->expandAll();
            view->selectionModel()->clear();
            click(*view, each.clicked, Qt::NoModifier);
            click(*view, each.shift_clicked, Qt::ShiftModifier);
            EXPECT_EQ(selected_texts(*view), each.selected);
        }
        EXPECT_EQ(compact_view().selectionModel()->selection().size(), 1);
        EXPECT_EQ(tree_tab->catalog_tree().selection_count(), each.selected.size());
        EXPECT_EQ(tab->rows_view->selected_count(), each.selected.size());
    }
}

// A whole list selected by a Shift+click goes in by "Ajouter", in the order of its rows; the
// rows made for it call back now and then, for the busy window to be painted, though none holds
// rows below it.
TEST_F(LibraryCompactTest, AShiftClickedListIsAddedWithTheBusyWindowPaintedWhileItsRowsAreMade)
{
    load(write_list(numbered_list(3000)));
    tab->show();
    QTreeView &view = compact_view();
    const QModelIndex folder = view.model()->index(0, 0);
    view.expand(folder);
    const auto click = [&view](const QModelIndex &row, Qt::KeyboardModifiers modifiers) {
        view.scrollTo(row);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(row).center());
    };
    click(view.model()->index(0, 0, folder), Qt::NoModifier);
    click(view.model()->index(2999, 0, folder), Qt::ShiftModifier);
    ASSERT_EQ(tab->rows_view->selected_count(), 3000);
    int building = 0;
    LibraryCompactTree list(tab->rows_view, tab->rows_model);
    const QList<QStandardItem *> made = list.selected_elements([&building] { ++building; });
    ASSERT_EQ(made.size(), 3000);
    EXPECT_EQ(made.first()->text(), "ART-0");
    EXPECT_EQ(made.last()->text(), "ART-2999");
    EXPECT_GE(building, 3000 / 256);
    list.added(nullptr);
    // Through the button, into a folder of the catalog.
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    const auto answered = qScopeGuard([] { MessageLocation::set_responder(nullptr); });
    select({"Vide"});
    tab->current_qs = cell("Vide");
    tab->mode_manage();
    QTest::mouseClick(tab->ui->ok, Qt::LeftButton);
    const QStandardItem *target = cell("Vide");
    ASSERT_NE(target, nullptr);
    const QStringList added = material_names(target);
    ASSERT_EQ(added.size(), 3000);
    EXPECT_EQ(added.first(), "ART-0");
    EXPECT_EQ(added.at(1234), "ART-1234");
    EXPECT_EQ(tab->rows_model->made_count(), 0);
}

// A long list enters the catalog under the paste's busy window painted: its folder first, then
// its rows a block at a time, the busy window painted between blocks; none brings the whole list
// into the tree (and its name index) in one change. The busy window shows once, after the
// questions.
TEST_F(LibraryCompactTest, AWholeListEntersTheCatalogABlockAtATimeUnderTheBusyWindow)
{
    load(write_list(numbered_list(6000)));
    tab->show();
    Splash *busy = document->loading();
    int shown = 0;
    bool painted = false;
    const EventWatch watch(busy, [&](QEvent *event) {
        if (event->type() == QEvent::Show) {
            ++shown;
            painted = false;
        }
        if (event->type() == QEvent::Paint)
            painted = true;
    });
    bool shown_at_question = true;
    MessageLocation::set_responder([&](MessageLocation &) {
        shown_at_question = busy->isVisible();
        return QMessageBox::Yes;
    });
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::Yes; });
    const auto answered = qScopeGuard([] {
        MessageLocation::set_responder(nullptr);
        MessageChildren::set_responder(nullptr);
    });
    const int elements = model->name_index().element_count();
    // The rows each change brings under the folder, and whether the busy window was painted
    // since the change before.
    QVector<int> blocks;
    bool painted_before_each = true;
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, busy,
                     [&](const QModelIndex &parent, int first, int last) {
                         if (parent.data().toString() != "prix")
                             return;
                         blocks.append(last - first + 1);
                         painted_before_each = painted_before_each && painted && busy->isVisible();
                     });
    select({"Vide"});
    tab->current_qs = cell("Vide");
    tab->mode_manage();
    select_both({"prix"});
    tab->ajouter_datas();
    ASSERT_NE(cell("prix"), nullptr);
    EXPECT_FALSE(shown_at_question);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(blocks, QVector<int>({4096, 1904}));
    EXPECT_TRUE(painted_before_each);
    EXPECT_EQ(CatalogItem::from(cell("prix"))->get_children_qs(true, false).size(), 6000);
    EXPECT_EQ(model->name_index().element_count(), elements + 6001);
    EXPECT_TRUE(model->name_index().mismatches().isEmpty());
}

// "Ajouter" of a whole list of 300,000 rows selected by a Shift+click: once the paste is done,
// the rows made for it (and the entries handed to it) are let go while the tab's busy window
// is painted again and again, not in one block after its first paint. Same rows added, one
// step to undo.
TEST_F(LibraryCompactTest, AWholeListAddedIsLetGoWithTheBusyWindowPainted)
{
    constexpr int rows = 300000;
    const QModelIndex folder = show_numbered_list(rows);
    LibraryRowsView &view = *tab->rows_view;
    view.expand(folder);
    // Every row given to the view, as the scroll bar brought to its end again and again does
    // (a batch at each turn of the event loop).
    while (view.model()->canFetchMore(folder)) {
        view.model()->fetchMore(folder);
        QCoreApplication::processEvents();
    }
    const auto click = [&view](const QModelIndex &row, Qt::KeyboardModifiers modifiers) {
        view.scrollTo(row);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                          view.visualRect(row).center());
    };
    click(view.model()->index(0, 0, folder), Qt::NoModifier);
    click(view.model()->index(rows - 1, 0, folder), Qt::ShiftModifier);
    ASSERT_EQ(view.selected_count(), rows);
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    const auto answered = qScopeGuard([] { MessageLocation::set_responder(nullptr); });
    select({"Vide"});
    tab->current_qs = cell("Vide");
    tab->mode_manage();
    // The paints of the tab's busy window once every row was made, while they are let go.
    bool all_made = false;
    int paints_while_let_go = 0;
    const EventWatch watch(tab->loading.get(), [&](QEvent *event) {
        if (event->type() != QEvent::Paint)
            return;
        if (tab->rows_model->made_count() == rows)
            all_made = true;
        else if (all_made)
            ++paints_while_let_go;
    });
    const int steps = document->history().undo_count();
    QTest::mouseClick(tab->ui->ok, Qt::LeftButton);
    EXPECT_TRUE(all_made);
    EXPECT_GE(paints_while_let_go, 1) << "painted while the made rows are let go";
    EXPECT_FALSE(tab->loading->isVisible());
    EXPECT_EQ(tab->rows_model->made_count(), 0);

    const QStandardItem *target = cell("Vide");
    ASSERT_NE(target, nullptr);
    const QStringList added = material_names(target);
    ASSERT_EQ(added.size(), rows);
    EXPECT_EQ(added.first(), "ART-0");
    EXPECT_EQ(added.at(123456), "ART-123456");
    EXPECT_EQ(added.last(), "ART-" + QString::number(rows - 1));
    EXPECT_EQ(document->history().undo_count(), steps + 1);
}

// A list of components comes as a folder holding them, and a catalog's folder takes no
// components: the add of that folder, by double click or by the button, is refused with a word
// before any row is made, instead of placing the folder empty. Its components still go into a
// material.
TEST_F(LibraryCompactTest, AFolderOfComponentsIsRefusedBeforeItsRowsAreMade)
{
    QByteArray csv = "83;207;202\n";
    for (int row = 0; row < 3000; ++row)
        csv += "C-" + QByteArray::number(row) + ";Panneau " + QByteArray::number(row) + ";m2\n";
    const struct
    {
        QString path;
        QString folder;
        QString component;
    } lists[] = {
        {write_list(csv), "prix", "C-7"},
        {QStringLiteral(QUILLORY_FIXTURES "/../../resources/help/examples/prix-colonnes.xlsx"),
         "prix-colonnes", "OSB-12"},
    };
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::Yes; });
    const auto answered = qScopeGuard([] {
        MessageLocation::set_responder(nullptr);
        MessageChildren::set_responder(nullptr);
    });
    int children_asked = 0;
    MessageChildren::set_responder([&children_asked](MessageChildren &) {
        ++children_asked;
        return QMessageBox::Yes;
    });
    for (const auto &list : lists) {
        SCOPED_TRACE(list.path.toStdString());
        load(list.path, false);
        tab->show();
        QTreeView &view = compact_view();
        const QModelIndex folder = view.model()->index(0, 0);
        ASSERT_EQ(folder.data().toString(), list.folder);
        select({"Vide"});
        tab->current_qs = cell("Vide");
        tab->mode_manage();
        ASSERT_TRUE(catalog_saved(*document));
        const int steps = document->history().undo_count();
        for (const bool by_button : {false, true}) {
            SCOPED_TRACE(by_button ? "button" : "double click");
            questions.clear();
            children_asked = 0;
            const QPoint at = view.visualRect(folder).center();
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            if (by_button) {
                QTest::mouseClick(tab->ui->ok, Qt::LeftButton);
            } else {
                QMouseEvent twice(QEvent::MouseButtonDblClick, at, view.viewport()->mapToGlobal(at),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(view.viewport(), &twice);
                QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            }
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages().first().contains(list.folder));
            EXPECT_EQ(children_asked, 0);
            EXPECT_EQ(tab->rows_model->made_count(), 0);
            EXPECT_EQ(cell(list.folder), nullptr);
            EXPECT_FALSE(document->modified());
            EXPECT_EQ(document->history().undo_count(), steps);
        }
        // A component of the list goes into a material.
        questions.clear();
        select({"Brique 10"});
        tab->current_qs = cell("Brique 10");
        tab->mode_manage();
        library_select({list.component});
        QTest::mouseClick(tab->ui->ok, Qt::LeftButton);
        const QStandardItem *added = cell(list.component);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->parent()->text(), "Brique 10");
        EXPECT_TRUE(questions.isEmpty());
    }
}

// "Tous le catalogue" opens the rows that hold rows, and nothing of the others is kept by the
// view: the list's folder alone here, of a list of thousands of rows.
TEST_F(LibraryCompactTest, TheWholeListOpensByItsFolder)
{
    QByteArray content = "83;207;202\n";
    for (int row = 0; row < 5000; ++row)
        content += "ART-" + QByteArray::number(row) + ";Bloc;u\n";
    load(write_list(content));
    tab->show();
    LibraryRowsView &view = *tab->rows_view;
    int opened = 0;
    QObject::connect(&view, &QTreeView::expanded, [&opened] { ++opened; });
    view.expand_all();
    const QModelIndex folder = view.model()->index(0, 0);
    EXPECT_TRUE(view.isExpanded(folder));
    EXPECT_EQ(view.model()->rowCount(folder), 5000);
    // Every row the view opens is kept as a persistent position of the model.
    EXPECT_EQ(view.model()->index(0, 0, folder).flags() & Qt::ItemNeverHasChildren,
              Qt::ItemNeverHasChildren);
    int kept = 0;
    for (int row = 0; row < 5000; ++row)
        kept += view.isExpanded(view.model()->index(row, 0, folder)) ? 1 : 0;
    EXPECT_EQ(kept, 0);
    view.collapse_all();
    EXPECT_FALSE(view.isExpanded(folder));
    // The menus of the buttons are the catalog trees' own.
    std::unique_ptr<MyContextMenu> menu = view.expand_menu_creation();
    ASSERT_TRUE(menu);
    QStringList entries;
    for (QAction *action : menu->actions())
        entries.append(action->text());
    EXPECT_TRUE(entries.contains("Tous le catalogue (Dossiers du 1er niveau)"));
}

// A click on a row whose description holds a megabyte shows the start of the text in the
// details and the list, whose cells lay out what they show at each paint; the value stays whole
// for the copy, the search and the add.
TEST_F(LibraryCompactTest, AValueOfAMegabyteShowsItsStartInTheDetails)
{
    const QByteArray megabyte = QByteArray("Texte long ").repeated(100000);
    load(write_list("83;207;202\nART-1;" + megabyte + ";u\nART-2;Court;u\n"));
    tab->show();
    QTreeView &view = compact_view();
    const QModelIndex folder = view.model()->index(0, 0);
    view.expand(folder);
    // The long text's value cell, clicked on the list's row of that place.
    const auto long_text_cell = [&](int place) -> const QStandardItem * {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(view.model()->index(place, 0, folder)).center());
        for (int row = 0; row < tab->library_detail_model->rowCount(); ++row) {
            if (tab->library_detail_model->item(row, 0)->text() == "207")
                return tab->library_detail_model->item(row, 2);
        }
        return nullptr;
    };
    const QStandardItem *cell = long_text_cell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_LT(cell->text().size(), 10000);
    EXPECT_LT(cell->toolTip().size(), 10000);
    EXPECT_TRUE(QString::fromLatin1(megabyte).startsWith(cell->text().chopped(1)));
    EXPECT_TRUE(
        tab->details_rows().contains({"207", cell->index().siblingAtColumn(1).data().toString(),
                                      QString::fromLatin1(megabyte)}));
    cell = long_text_cell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), "Court");
    // The list's description column shows the start of the text too.
    const QString described = view.model()->index(0, col_cat_desc, folder).data().toString();
    EXPECT_LT(described.size(), 10000);
    EXPECT_TRUE(described.startsWith("Texte long"));
}

// A search in every attribute compares the values as they are stored: the texts of the rows
// that show them otherwise (prices, units) are kept for the search alone, never all of them.
TEST_F(LibraryCompactTest, ASearchInEveryAttributeKeepsNoTexts)
{
    QByteArray content = "83;207;202;203\n";
    for (int row = 0; row < 3000; ++row)
        content += "ART-" + QByteArray::number(row) + ";Bloc " + QByteArray::number(row) + ";u;" +
                   QByteArray::number(row) + ",5\n";
    load(write_list(content));
    LibraryTree::Search search;
    search.text = "Bloc 2999";
    search.kinds = SearchFilterOptions::type_pattern({true, true, true, true});
    QVector<quint32> hits;
    ASSERT_TRUE(tab->rows_model->search(search, &hits));
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(tab->rows_model->rows()->name(hits.first()), QStringLiteral("ART-2999"));
    EXPECT_EQ(tab->rows_model->shown_texts_kept(), 0);
    // A price is found as its row shows it, with the host's decimal separator.
    search.text = QStringLiteral("1234,5");
    hits.clear();
    ASSERT_TRUE(tab->rows_model->search(search, &hits));
    EXPECT_EQ(hits.size(), 1);
    EXPECT_EQ(tab->rows_model->shown_texts_kept(), 0);
    tab->rows_model->search_clear();
}

// A text found nowhere is looked for once through the rows, as a text found: tried as an
// expression only when it holds characters of expressions, or as a text anywhere in the values
// when it was looked for as a whole value, a start or an end.
TEST_F(LibraryCompactTest, ATextFoundNowhereIsLookedForOnce)
{
    load(write_list(numbered_list(9000)));
    const struct
    {
        QString text;
        int mode;
        int passes;
        int found;
    } cases[] = {
        {"Bloc 8999", 0, 1, 1}, {"Introuvable", 0, 1, 0}, {"Introuvable", 1, 2, 0},
        {"loc 899", 1, 2, 11},  {"Bloc 8.*9", 0, 2, 291}, {"Bloc 8(", 0, 1, 0},
        {"^Bloc 7$", 4, 1, 1},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.text.toStdString() + " mode " + std::to_string(each.mode));
        LibraryTree::Search search;
        search.text = each.text;
        search.mode = each.mode;
        search.kinds = SearchFilterOptions::type_pattern({true, true, true, true});
        int progress = 0;
        QVector<quint32> hits;
        EXPECT_EQ(tab->rows_model->search(search, &hits, [&progress] { ++progress; }),
                  each.found > 0);
        EXPECT_EQ(progress, each.passes * (9001 / 4096));
        EXPECT_EQ(hits.size(), each.found);
        tab->rows_model->search_clear();
    }
}

// A search through a long list lets the busy window be painted every few thousand rows, and
// finds the same.
TEST_F(LibraryCompactTest, ASearchOfALongListLetsTheBusyWindowBePainted)
{
    load(write_list(numbered_list(9000)));
    LibraryTree::Search search;
    search.text = "Bloc 8999";
    search.kinds = SearchFilterOptions::type_pattern({true, true, true, true});
    int progress = 0;
    QVector<quint32> hits;
    ASSERT_TRUE(tab->rows_model->search(search, &hits, [&progress] { ++progress; }));
    EXPECT_EQ(progress, 9001 / 4096);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(tab->rows_model->rows()->name(hits.first()), QStringLiteral("ART-8999"));
    tab->rows_model->search_clear();
}

TEST_F(LibraryCompactTest, SearchFindsWhatTheTreeFinds)
{
    struct Case
    {
        QString text;
        int column;
        QString number;
        QString kinds;
        int mode;
        bool case_sensitive;
    };
    const QString all = SearchFilterOptions::type_pattern({true, true, true, true});
    const QString components = SearchFilterOptions::type_pattern({false, false, true, false});
    const QString folders = SearchFilterOptions::type_pattern({true, false, false, false});
    const Case cases[] = {
        {"Bloc", col_cat_value, "", all, 0, false},
        {"bloc", col_cat_value, "", all, 0, true},
        {"u", col_cat_value, "", all, 1, false},
        {"ART-0", col_cat_value, "", all, 2, false},
        {"5", col_cat_value, "", all, 3, false},
        {"^ART-0[12]$", col_cat_value, "", all, 4, false},
        {"Bloc.*20", col_cat_value, "", all, 0, false}, // a literal tried as an expression
        {"Texte; avec", col_cat_value, "", all, 0, false},
        {"12", col_cat_value, "203", all, 0, false},
        {"ART", col_cat_value, "83", all, 0, false},
        {"Bloc", col_cat_value, "208", all, 0, false},
        {"Bloc", col_cat_value, "", components, 0, false},
        {"prix", col_cat_value, "", folders, 0, false},
        {"Bloc", col_cat_value, "", folders, 0, false},
        {"20", col_cat_number, "", all, 0, false},
        {"83", col_cat_number, "", all, 1, false},
        {"introuvable", col_cat_value, "", all, 0, false},
        {"Porte", col_cat_value, "", all, 0, false},
        {"Porte", col_cat_value, "", components, 0, false},
        {"214", col_cat_value, "", all, 0, false},
        {"u", col_cat_value, "202", all, 1, false},
        {"Menuiseries", col_cat_value, "", folders, 2, false},
        // Accented texts, some beyond Latin-1, in either case.
        {"BÉTON", col_cat_value, "", all, 0, false},
        {"BÉTON", col_cat_value, "", all, 0, true},
        {"bloc béton 20", col_cat_value, "", all, 1, false},
        {"M²", col_cat_value, "", all, 3, false},
        {"€", col_cat_value, "", all, 0, false},
        {"PRIX EN €", col_cat_value, "", all, 2, false},
        // Latin-1 letters whose other case lies beyond Latin-1 (µ, ÿ, ß), or nowhere.
        {"JOINT 5 ΜM", col_cat_value, "", all, 2, false},
        {"Ÿ", col_cat_value, "", all, 0, false},
        {"ẞ", col_cat_value, "", all, 3, false},
        {"joint 5 µm ÿ ß", col_cat_value, "", all, 1, false},
        {"JOINT 5 µM", col_cat_value, "", all, 0, true},
    };
    // A price list, the same with texts beyond Latin-1, and an element list of folders,
    // materials and components.
    const QString lists[] = {
        write_list(),
        environment.write_file("bib/prix-euros.csv",
                               price_list + "ART-12;Dalle à 5 € le m²;m²;5;Prix en € — posé\n" +
                                   "ART-13;Joint 5 µm ÿ ß;u;7;Texte\n"),
        QStringLiteral(QUILLORY_FIXTURES "/../../resources/help/examples/liste-elements.xlsx")};
    int narrowed = 0;
    for (const QString &list : lists) {
        load(list);
        SCOPED_TRACE(list.toStdString());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.text.toStdString() + " / " + c.number.toStdString() + " / " +
                         c.kinds.toStdString());
            QStringList shown[2];
            QStringList selected[2];
            int told[2];
            bool searching[2];
            LibraryTab *tabs[2] = {tab.get(), tree_tab.get()};
            for (int side = 0; side < 2; ++side) {
                LibraryTab *each = tabs[side];
                questions.clear();
                SearchFilterWidget *filter = each->search_filter();
                filter->search_column = c.column;
                filter->search_number = c.number;
                filter->search_type = c.kinds;
                filter->search_mode = c.mode;
                filter->search_case = c.case_sensitive ? QRegularExpression::NoPatternOption
                                                       : QRegularExpression::CaseInsensitiveOption;
                const QSignalBlocker blocker(each->ui->search_line);
                each->ui->search_line->setText(c.text);
                each->ui->search_bt->setChecked(true);
                each->search_action(false);
                auto *view = qobject_cast<QTreeView *>(each->focus_widget());
                shown[side] = tree_rows(*view);
                selected[side] = selected_texts(*view);
                told[side] = questions.size();
                searching[side] = each->ui->search_bt->isChecked();
                each->search_clear();
            }
            EXPECT_EQ(shown[0], shown[1]);
            EXPECT_EQ(selected[0], selected[1]);
            EXPECT_EQ(told[0], told[1]);
            EXPECT_EQ(searching[0], searching[1]);
            if (searching[0] && shown[0].size() < 8)
                ++narrowed;
        }
    }
    // Most searches show some rows and leave others out.
    EXPECT_GE(narrowed, 14);
    // The end of a search shows the whole list again, closed as before.
    EXPECT_EQ(tree_rows(compact_view()), tree_rows(tree_view()));
}

TEST_F(LibraryCompactTest, AddAndDragCopyTheElementsTheTreeCopies)
{
    load(write_list());
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::NoToAll; });
    const QStringList names = {"ART-02", "BRI-10", "BRI-20"};
    QStringList added[2];
    LibraryTab *tabs[2] = {tab.get(), tree_tab.get()};
    for (int side = 0; side < 2; ++side) {
        select({"Vide"});
        tabs[side]->current_qs = cell("Vide");
        tabs[side]->mode_manage();
        select_both(names);
        EXPECT_TRUE(tabs[side]->ui->ok->isEnabled());
        tabs[side]->ajouter_datas();
        added[side] = branch_lines(cell("Vide"));
        ASSERT_TRUE(document->history().history_pressed(document->history().undo_newest(), true));
        EXPECT_EQ(cell("Vide")->rowCount(), 1);
    }
    EXPECT_EQ(added[0], added[1]);
    EXPECT_EQ(added[0].size(), 1 + 3 * 5);

    // Dragged onto the catalog's folder, the rows come as the tree's rows came.
    QStringList dropped[2];
    const DragSource *sources[2] = {tab->rows_view, tree_tab->hierarchy};
    for (int side = 0; side < 2; ++side) {
        // Each drop into the sample catalog as first opened: names stay unique in a catalog.
        open_sample();
        select_both(names);
        std::optional<DragObject> payload =
            side == 0 ? tab->rows_view->drag_get_datas() : tree_tab->hierarchy->drag_get_datas();
        ASSERT_TRUE(payload);
        ASSERT_EQ(payload->row_list().size(), 3);
        // As startDrag keeps it for the drop.
        if (side == 0)
            const_cast<std::optional<DragObject> &>(tab->rows_view->drag_obj()) = payload;
        else
            const_cast<std::optional<DragObject> &>(tree_tab->hierarchy->drag_obj()) = payload;
        ASSERT_TRUE(view->drop().drop_manager(sources[side], view_row(*view, "Vide"),
                                              DropPosition::on_item, true));
        dropped[side] = branch_lines(cell("Vide"));
    }
    EXPECT_EQ(dropped[0], dropped[1]);
    EXPECT_EQ(dropped[0], added[0]);
    MessageExisting::set_responder(nullptr);
}

TEST_F(LibraryCompactTest, SynchronisationTakesTheValuesTheTreeGives)
{
    load(write_list());
    const LibraryTab::KindNumbers all = tab->get_attributes_all();
    EXPECT_EQ(all, tree_tab->get_attributes_all());
    select_both({"ART-02", "Mur 20"});
    EXPECT_EQ(tab->get_attributes_selection(), tree_tab->get_attributes_selection());
    // Only "Mur 20" is a catalog element: its 202 and description take the list's values.
    tab->get_attributes_all();
    tab->library_synchro_started(false, {}, {"202", "207", "208"}, {}, true);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first().message, "3 éléments ont été actualisés.");
    EXPECT_EQ(value(cell("Mur 20"), "202"), "m3");
    EXPECT_EQ(description(cell("Mur 20")), "Voile de catalogue");
    EXPECT_EQ(value(cell("Mur 20"), "208"), QString::fromUtf8("Béton"));
    EXPECT_EQ(tab->rows_model->made_count(), 0);
}

// A long list shows its first rows while the rest is read, and ends with every row; a reading
// stopped for want of memory takes back what it showed and tells why.
TEST_F(LibraryCompactTest, ALongListShowsItsRowsWhileTheRestIsRead)
{
    QByteArray content = "83;207;202\n";
    for (int row = 0; row < 60000; ++row)
        content +=
            "ART-" + QByteArray::number(row) + ";Bloc " + QByteArray::number(row % 40) + ";u\n";
    const QString path = write_list(content);
    int published = 0;
    int resets_after_first_rows = 0;
    QObject::connect(tab->rows_model, &QAbstractItemModel::rowsInserted,
                     [&published] { ++published; });
    QObject::connect(tab->rows_model, &QAbstractItemModel::modelReset,
                     [&published, &resets_after_first_rows] {
                         if (published > 0)
                             ++resets_after_first_rows;
                     });
    answers = {QMessageBox::Ok};
    tab->bdd_type = bdd_type_excel;
    tab->bdd_path_file = path;
    tab->loading_model();
    EXPECT_GT(published, 1);
    EXPECT_EQ(resets_after_first_rows, 0);
    ASSERT_TRUE(tab->tree_has_rows());
    const QModelIndex folder = tab->rows_model->index(0, 0);
    EXPECT_EQ(tab->rows_model->rowCount(folder), 60000);
    EXPECT_EQ(tab->rows_model->index(59999, 0, folder).data().toString(), "ART-59999");

    // Memory taken by others while the rows are read: the reading stops and shows nothing.
    int looks = 0;
    set_available_memory_probe(
        [&looks]() -> qint64 { return ++looks == 1 ? qint64(1) << 40 : 1024; });
    questions.clear();
    answers = {QMessageBox::Ok};
    tab->library_refresh();
    set_available_memory_probe({});
    EXPECT_FALSE(tab->tree_has_rows());
    EXPECT_EQ(tab->rows_model->rowCount(), 0);
    ASSERT_EQ(questions.size(), 2); // the kind of rows, then the refusal
    EXPECT_EQ(questions.last().message, "Une ou des erreurs ont été détectées");
    EXPECT_TRUE(questions.last().details.contains(" demanderait environ "));
    EXPECT_TRUE(tab->ui->library_refresh->isEnabled());
}

// A folder of more rows than a screen shows opens by a click on its arrow with the rows the view
// can show first, not with every row laid out; scrolled to the end of those it was given, the view
// is given more, up to the last row.
TEST_F(LibraryCompactTest, AFolderOfManyRowsOpensByItsArrowWithTheRowsFirstShown)
{
    // More than the rows a long list gives the view at first, and as many again.
    const int rows = 250000;
    const QModelIndex folder = show_numbered_list(rows);
    LibraryRowsView &view = *tab->rows_view;
    QAbstractItemModel &model = *view.model();
    ASSERT_TRUE(folder.isValid());
    click_arrow(folder);
    ASSERT_TRUE(view.isExpanded(folder));
    EXPECT_LT(model.rowCount(folder), rows);
    EXPECT_EQ(model.index(0, 0, folder).data().toString(), "ART-0");
    // The end reached with the scroll bar from its start, again while the rows given end before the
    // list's.
    QScrollBar *scroll = view.verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            scroll->setValue(scroll->minimum());
            scroll->setValue(scroll->maximum());
            return model.rowCount(folder) == rows;
        },
        60000));
    const QModelIndex last = model.index(rows - 1, 0, folder);
    EXPECT_EQ(last.data().toString(), "ART-" + QString::number(rows - 1));
    view.scrollTo(last);
    click_row(last);
    EXPECT_EQ(selected_texts(view), QStringList{last.data().toString()});
}

// The entries of the expand and collapse menus that open the folder of a long list give the view
// every row of it, as when it holds a few.
TEST_F(LibraryCompactTest, TheMenusOpenAFolderOfManyRowsWithEveryRow)
{
    const int rows = 250000;
    const struct
    {
        bool expand;
        const char *entry;
    } entries[] = {
        {true, "Tous le catalogue"},
        {true, "Tous le catalogue (Dossiers)"},
        {true, "Tous le catalogue (Dossiers du 1er niveau)"},
        {true, "Sélection"},
        {true, "Sélection (Dossiers)"},
        {true, "Sélection (1er niveau)"},
        {false, "Sélection"},
        {false, "Sélection (Ouvrages)"},
    };
    for (const auto &entry : entries) {
        SCOPED_TRACE(entry.entry);
        const QModelIndex folder = show_numbered_list(rows);
        LibraryRowsView &view = *tab->rows_view;
        ASSERT_TRUE(folder.isValid());
        click_row(folder);
        ASSERT_EQ(selected_texts(view), QStringList{folder.data().toString()});
        ASSERT_TRUE(choose_in_menu(entry.expand ? tab->ui->library_expand_all
                                                : tab->ui->library_collapse_all,
                                   QString::fromUtf8(entry.entry)));
        EXPECT_TRUE(view.isExpanded(folder));
        EXPECT_EQ(view.model()->rowCount(folder), rows);
    }
}

namespace {

// A Zorv component table as the databases are written, in the tree's order: the root, then
// `folders` folders "Lot <n>" of `positions` components "C<n>-<m>", each after its parent, and
// its price table; the path of the main table.
QString write_component_table(const QString &folder, int folders, int positions)
{
    const QString path = folder + QStringLiteral("/VW1.dbf");
    DBFHandle table = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
    DBFHandle prices =
        DBFCreateEx(QFile::encodeName(folder + QStringLiteral("/pr1.dbf")).constData(), "LDID/87");
    if (table == nullptr || prices == nullptr)
        return QString();
    const struct
    {
        const char *name;
        char type;
        int width;
    } fields[] = {{"VWTYP", 'C', 1},  {"VWCID", 'C', 12}, {"VWPID", 'C', 12}, {"VWSRT", 'N', 8},
                  {"VWPNR", 'C', 20}, {"VWCTX", 'C', 20}, {"VWKTX", 'C', 40}, {"VWLTX", 'C', 80},
                  {"VWGEW", 'C', 20}, {"VWDIM", 'C', 8},  {"VWATR", 'C', 120}};
    for (const auto &field : fields)
        DBFAddNativeFieldType(table, field.name, field.type, field.width, 0);
    DBFAddNativeFieldType(prices, "PRIDPOS", 'C', 12, 0);
    DBFAddNativeFieldType(prices, "PREPB", 'N', 12, 2);
    int record = 0;
    const auto write = [&](const char *type, const QByteArray &cid, const QByteArray &pid, int sort,
                           const QByteArray &text) {
        DBFWriteStringAttribute(table, record, 0, type);
        DBFWriteStringAttribute(table, record, 1, cid.constData());
        DBFWriteStringAttribute(table, record, 2, pid.constData());
        DBFWriteIntegerAttribute(table, record, 3, sort);
        DBFWriteStringAttribute(table, record, 4, cid.constData());
        DBFWriteStringAttribute(table, record, 6, text.constData());
        DBFWriteStringAttribute(table, record, 9, "u");
        ++record;
    };
    write("X", "R", "", 0, "Racine");
    int priced = 0;
    for (int lot = 0; lot < folders; ++lot) {
        const QByteArray id = "L" + QByteArray::number(lot);
        write("E", id, "", lot, "Lot " + QByteArray::number(lot));
        for (int position = 0; position < positions; ++position) {
            const QByteArray component =
                "C" + QByteArray::number(lot) + "-" + QByteArray::number(position);
            write("P", component, id, position, "Composant " + QByteArray::number(position));
            DBFWriteStringAttribute(prices, priced, 0, component.constData());
            DBFWriteDoubleAttribute(prices, priced++, 1, 2.5);
        }
    }
    DBFClose(table);
    DBFClose(prices);
    return path;
}

} // namespace

// A dBase price list written in its tree's order shows its first rows while its records are
// still read, under the busy window: a table cut short near its end has shown rows before the cut
// is met, then shows none and tells the cut once; the whole table ends with every row shown.
TEST_F(LibraryCompactTest, ADbaseListShowsItsFirstRowsWhileItsRecordsAreRead)
{
    constexpr int folders = 4;
    constexpr int positions = 1500;
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "cut short" : "whole");
        const QString folder = environment.make_folder(cut ? "zorv-cut" : "zorv");
        const QString path = write_component_table(folder, folders, positions);
        ASSERT_FALSE(path.isEmpty());
        if (cut) {
            // Half a record and one more go: the last record cannot be read.
            QFile table(path);
            ASSERT_TRUE(table.open(QIODevice::ReadWrite));
            ASSERT_TRUE(table.resize(table.size() - 300));
        }
        quint32 shown_while_read = 0;
        const QMetaObject::Connection watched = QObject::connect(
            tab->rows_model, &QAbstractItemModel::rowsInserted, [this, &shown_while_read] {
                if (tab->loading->isVisible())
                    shown_while_read = std::max(shown_while_read, tab->rows_model->element_count());
            });
        questions.clear();
        tab->bdd_type = bdd_type_zorv_c;
        tab->bdd_path_file = path;
        tab->loading_model();
        QObject::disconnect(watched);
        EXPECT_GT(shown_while_read, 0u);
        EXPECT_FALSE(tab->loading->isVisible());
        if (cut) {
            EXPECT_FALSE(tab->tree_has_rows());
            EXPECT_EQ(tab->rows_model->rowCount(), 0);
            ASSERT_EQ(questions.size(), 1);
            EXPECT_EQ(questions.first().message, "Une ou des erreurs ont été détectées");
            EXPECT_FALSE(questions.first().details.isEmpty());
            continue;
        }
        EXPECT_TRUE(questions.isEmpty());
        ASSERT_TRUE(tab->tree_has_rows());
        EXPECT_EQ(tab->rows_model->element_count(), quint32(folders * (positions + 1)));
        ASSERT_EQ(tab->rows_model->rowCount(), folders);
        const QModelIndex last = tab->rows_model->index(folders - 1, 0);
        EXPECT_EQ(last.data().toString(), "L3");
        EXPECT_EQ(tab->rows_model->rowCount(last), positions);
        EXPECT_EQ(tab->rows_model->index(positions - 1, 0, last).data().toString(), "C3-1499");
    }
}

// Ctrl+A in a list of more rows than the view was given at first selects every one of them, those
// the view was not given yet included, as "Ajouter" then adds them all: a table of 250,000 lots of
// one component.
TEST_F(LibraryCompactTest, CtrlASelectsEveryRowOfALongList)
{
    constexpr int folders = 250000;
    const QString path = write_component_table(environment.make_folder("zorv"), folders, 1);
    ASSERT_FALSE(path.isEmpty());
    tab->bdd_type = bdd_type_zorv_c;
    tab->bdd_path_file = path;
    tab->loading_model();
    tab->resize(900, 700);
    tab->show();
    LibraryRowsView &view = *tab->rows_view;
    ASSERT_EQ(tab->rows_model->shown_count(CompactRows::top), folders);
    ASSERT_LT(view.model()->rowCount(), folders);
    click_row(view.model()->index(0, 0));
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(view.selected_count(), folders);
    const QVector<LibraryRowsModel::Node> selected = view.selected_nodes();
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(tab->rows_model->index_of(selected.last()).data().toString(),
              "L" + QString::number(folders - 1));
}

namespace {

// A fixed list of the host: its entries' texts, indexed from 0.
void define_fixed_list(TarveloDatas &datas, const QString &number, const QStringList &entries)
{
    auto list = std::make_shared<QStandardItemModel>();
    for (int index = 0; index < entries.size(); ++index)
        list->appendRow(
            {new QStandardItem(QString::number(index)), new QStandardItem(entries.at(index))});
    datas.attributes_dict.insert(number, std::make_shared<AttributeDatas>(
                                             number, QStringLiteral("Liste ") + number, QString(),
                                             QString(), "I", code_attr_combo_int, QString(),
                                             QString(), false, false, list, QVariant(), QVariant(),
                                             std::nullopt, std::nullopt, QString()));
}

// The hidden index cell of the element's row of that number; "<none>" without such a row.
QString index_of(const QStandardItem *element, const QString &number)
{
    for (int row = 0; element != nullptr && row < element->rowCount(); ++row) {
        const QStandardItem *number_cell = element->child(row, col_cat_number);
        if (number_cell != nullptr && number_cell->text() == number &&
            CatalogItem::is_kind(element->child(row, col_cat_value), ItemKind::attribute))
            return element->child(row, col_cat_index)->text();
    }
    return QStringLiteral("<none>");
}

} // namespace

// Two-line price lists: a column whose number the host does not define (read as it stands, as
// the reader says), a fixed list's field that starts with "0" and is no number, and a fixed
// list's field holding a control character. The add brings them, the save writes them, and the
// catalog read again holds them as they were added.
TEST_F(LibraryTabTest, WhatAPriceListBringsIsSavedAndReadBack)
{
    define_fixed_list(*datas, "305", {"Non classé", "R30", "R60"});
    define_fixed_list(*datas, "209", {"Gros œuvre", "Charpente"});
    const struct
    {
        const char *file;
        QByteArray content;
        QString number;
        QString added;   // the value the catalog shows after the add
        QString written; // as the file holds it
    } cases[] = {
        {"inconnu.csv", "83;207;99999\r\nC1;Dalle;gardée\r\n", "99999", "gardée", "gardée"},
        {"zero.csv", "83;207;305\r\nC1;Dalle;0v\r\n", "305",
         QString::fromUtf8("Index non valide\xc2\xa0!"), "0v"},
        {"controle.csv", "83;207;209\r\nC1;Dalle;1\x01\r\n", "209", "Charpente", "1"},
    };
    int saved_count = 0;
    for (const auto &test : cases) {
        SCOPED_TRACE(test.file);
        open_sample();
        tab->bdd_type = bdd_type_excel;
        tab->bdd_path_file = environment.root() + "/bib/" + test.file;
        environment.write_file(QStringLiteral("bib/") + test.file, test.content);
        answers = {QMessageBox::No}; // components
        tab->loading_model();
        questions.clear();
        select({"Mur 15"});
        tab->current_qs = cell("Mur 15");
        library_select({"C1"});
        tab->ajouter_datas();
        ASSERT_NE(cell("C1"), nullptr);
        EXPECT_EQ(value(cell("C1"), test.number), test.added);
        // A fixed list's attribute alone, into another element.
        const bool fixed_list = test.number != "99999";
        if (fixed_list) {
            select({"Brique 10"});
            tab->current_qs = cell("Brique 10");
            library_select({"C1"});
            details_select({test.number});
            tab->ajouter_datas();
            EXPECT_EQ(value(cell("Brique 10"), test.number), test.added);
        }

        const QString saved =
            environment.root() + "/Cat/Saved" + QString::number(++saved_count) + ".xml";
        ASSERT_TRUE(QDir().mkpath(environment.root() + "/Cat/QLY_settings"));
        CatalogSaver saver(model, {}, {}, datas.get(), saved,
                           environment.root() + "/Cat/QLY_settings/Saved_display.ini");
        const CatalogSaver::Result result = saver.save();
        CatalogSaver::tell(result);
        ASSERT_TRUE(result.written) << result.failures.join('\n').toStdString();
        EXPECT_TRUE(read(saved).contains("<Attribute id=\"" + test.number.toUtf8() + "\" value=\"" +
                                         test.written.toUtf8() + "\"/>"))
            << read(saved).toStdString();

        // The next open.
        CatalogLoad reader(datas.get(), saved, QStringLiteral("Saved"));
        reader.run();
        for (const char *name : {"C1", "Brique 10"}) {
            SCOPED_TRACE(name);
            const QStandardItem *read_back = cell_named(reader.model(), name);
            ASSERT_NE(read_back, nullptr);
            if (!fixed_list) {
                if (QLatin1String(name) == QLatin1String("C1")) {
                    EXPECT_EQ(value(read_back, test.number), test.added);
                }
                continue;
            }
            EXPECT_EQ(value(read_back, test.number), test.added);
            EXPECT_EQ(index_of(read_back, test.number), test.written);
        }
    }
}
