#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "support/modifiedmark.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "attributes/attributedate.h"
#include "attributes/widgetcalendar.h"
#include "catalogs/catalogupdaterwidget.h"
#include "conversion/bddtypedetection.h"
#include "conversion/databasereaders.h"
#include "document/converttemplate.h"
#include "document/ui/catalogdatas.h"
#include "formulas/textformule.h"
#include "formulas/widgetautocompletion.h"
#include "foundation/itemroles.h"
#include "foundation/languages.h"
#include "graphic/attributelayer.h"
#include "host/tarvelodatas.h"
#include "library/library.h"
#include "library/libraryforms.h"
#include "library/librarymodify.h"
#include "library/librarytab.h"
#include "library/librarytabmanage.h"
#include "mainwindow/actionbar.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"
#include "ui_attributelayer.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The editor kinds of the attribute panel, named by the class of their row.
const QList<QPair<const char *, QString>> editor_kinds = {
    {"AttributeName", "name"},
    {"AttributeCode", "code"},
    {"AttributeLineeditStr", "text"},
    {"AttributeLineedit", "number"}, // "integer" or "decimal" by the host's data type
    {"AttributeDate", "date"},
    {"AttributeCheckbox", "check box"},
    {"AttributeCombobox", "choice list"},
    {"AttributeTitle", "title"},
    {"AttributeUnknown", "unknown attribute"},
    {"AttributeFormula", "formula"},
    {"AttributeRoom", "rooms"},
    {"AttributeLayer", "layers"},
    {"AttributeFilling", "fillings"},
    {"Attribute335", "texture"},
    {"AttributeLink", "link"},
};

const QString showcase_path =
    QStringLiteral("/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml");
const QString libraries_path = QStringLiteral("/C/Users/demo/Documents/Catalogues/Bibliothèques/");

// The sample user's showcase catalog opened through the main window, as the first start of
// the sample does it.
class SampleShowcase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sample = environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true, sample + showcase_path);
        ASSERT_FALSE(main->start_failed());
    }

    // The element of that kind and name; a link is named by its owner too.
    QStandardItem *element(ItemKind kind, const QString &name, const QString &owner) const
    {
        for (QStandardItem *found : main->ui->hierarchy->cat_model()->findItems(
                 name, Qt::MatchExactly | Qt::MatchRecursive)) {
            const QStandardItem *parent = catalog_parent(found);
            if (CatalogItem::is_kind(found, kind) &&
                (owner.isEmpty() || (parent != nullptr && parent->text() == owner)))
                return found;
        }
        return nullptr;
    }

    // The layer editor of that material, selected.
    AttributeLayer *layer_editor(const QString &name)
    {
        const QStandardItem *item = element(ItemKind::material, name, QString());
        if (!item || !main->ui->hierarchy->tree_select_list({CatalogItem::from(item)->guid()}))
            return nullptr;
        QApplication::processEvents();
        const QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row) {
            if (auto *editor = qobject_cast<AttributeLayer *>(panel->itemWidget(panel->item(row))))
                return editor;
        }
        return nullptr;
    }

    // The editor of that attribute in the panel, for the selected element.
    template <typename Editor> Editor *panel_editor(const QString &number) const
    {
        const QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row)
            if (panel->item(row)->data(user_data_number).toString() == number)
                return qobject_cast<Editor *>(panel->itemWidget(panel->item(row)));
        return nullptr;
    }

    // The editor kinds that the panel shows for the selected element.
    QSet<QString> panel_kinds() const
    {
        QSet<QString> kinds;
        const QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row) {
            const QWidget *editor = panel->itemWidget(panel->item(row));
            const QString class_name = editor ? editor->metaObject()->className() : QString();
            for (const auto &[editor_class, kind] : editor_kinds) {
                if (class_name != QLatin1String(editor_class))
                    continue;
                if (kind != QLatin1String("number")) {
                    kinds.insert(kind);
                    continue;
                }
                const QString number = panel->item(row)->data(user_data_number).toString();
                const AttributeDatasPtr definition =
                    main->tarvelo_datas->attributes_dict.value(number);
                kinds.insert(definition && definition->datatype == QLatin1String("I")
                                 ? QStringLiteral("integer")
                                 : QStringLiteral("decimal"));
            }
        }
        return kinds;
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    // Opening asks whether to delete the unknown attribute: no.
    DialogAnswers answers{QMessageBox::Cancel};
    QString sample;
    std::unique_ptr<Mainwindow> main;
};

int element_count(const QStandardItem *parent)
{
    int count = 0;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *child = parent->child(row);
        if (CatalogItem::is_element(child))
            count += 1 + element_count(child);
    }
    return count;
}

// The rows below `parent` of a library tab's tree as it shows them (elements only, whichever
// tree the tab uses), at every level.
int shown_element_count(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    int count = 0;
    for (int row = 0; row < model->rowCount(parent); ++row)
        count += 1 + shown_element_count(model, model->index(row, 0, parent));
    return count;
}

// The numbers of the attribute rows below that row, each once.
QSet<QString> attribute_numbers(const QStandardItem *parent)
{
    QSet<QString> numbers;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *child = parent->child(row);
        if (CatalogItem::is_element(child)) {
            numbers += attribute_numbers(child);
            continue;
        }
        if (const QStandardItem *number = parent->child(row, col_cat_number))
            numbers.insert(number->text());
    }
    return numbers;
}

} // namespace

TEST_F(SampleShowcase, EveryEditorKindShowsOnTheNamedElements)
{
    ASSERT_EQ(main->catalog->files().catalog_path, sample + showcase_path);
    EXPECT_EQ(main->tarvelo_datas->version_tarvelo_current, "2025");
    // The display file selects the first showcase material.
    const QList<QStandardItem *> selected = main->ui->hierarchy->get_qs_selection_list();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->text(), "Mur béton banché 20 cm");

    const struct
    {
        ItemKind kind;
        const char *name;
        const char *owner;
        QStringList kinds;
    } showcase[] = {
        {ItemKind::folder, "Murs", "", {"name", "text"}},
        {ItemKind::material,
         "Mur béton banché 20 cm",
         "",
         {"code", "text", "title", "choice list", "integer", "decimal", "formula", "check box",
          "date", "layers", "fillings", "texture"}},
        {ItemKind::material, "Dalle pleine 20 cm", "", {"layers", "fillings", "check box"}},
        {ItemKind::material,
         "Cloison plaques de plâtre 72/48",
         "",
         {"unknown attribute", "fillings", "layers", "choice list"}},
        {ItemKind::material, "Fenêtre PVC 120x135", "", {"date", "texture", "choice list"}},
        {ItemKind::material, "Bureau open space", "", {"rooms", "formula", "decimal"}},
        {ItemKind::material, "Salle de bain", "", {"rooms", "fillings"}},
        {ItemKind::component, "Béton C25/30", "Mur béton banché 20 cm", {"code", "formula"}},
        {ItemKind::link, "Mortier de pose", "Mur parpaings 20 cm", {"link"}},
    };
    QSet<QString> seen;
    for (const auto &entry : showcase) {
        SCOPED_TRACE(entry.name);
        const QStandardItem *item = element(entry.kind, entry.name, entry.owner);
        ASSERT_TRUE(item);
        ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(item)->guid()}));
        QApplication::processEvents();
        const QSet<QString> kinds = panel_kinds();
        for (const QString &kind : entry.kinds)
            EXPECT_TRUE(kinds.contains(kind)) << kind.toStdString();
        seen += kinds;
    }
    for (const auto &[editor_class, kind] : editor_kinds) {
        if (kind == QLatin1String("number")) {
            EXPECT_TRUE(seen.contains("integer"));
            EXPECT_TRUE(seen.contains("decimal"));
        } else {
            EXPECT_TRUE(seen.contains(kind)) << kind.toStdString();
        }
    }
    ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join('\n').toStdString();
    EXPECT_TRUE(answers.messages.first().contains("Des attributs n'existent pas"));
    EXPECT_TRUE(answers.details.first().contains("4711"));
}

TEST_F(SampleShowcase, TheExternalLibrariesBesideItAreRecognised)
{
    // What the library window's add dialog does with a picked file: detect its kind, then
    // read it into a tab's tree.
    const struct
    {
        const char *file;
        const char *kind;
        int elements; // folders, materials and components read
    } libraries[] = {
        {"Prix fournisseur.csv", "Excel", 11},
        {"Menuiseries.xlsx", "Excel", 6},
        {"VWTARIF.DBF", "Tarvelo - Zorv", 11},
        {"Bibliothèque fournitures.xml", "Extern", 11},
    };
    for (const auto &library : libraries) {
        SCOPED_TRACE(library.file);
        BddTypeDetection detection;
        ASSERT_TRUE(detection.search_bdd_type(sample + libraries_path + library.file))
            << detection.error_message.toStdString();
        EXPECT_EQ(detection.bdd_type, library.kind);

        std::unique_ptr<ConvertTemplate> reader = make_library_reader(
            detection.bdd_type, main->tarvelo_datas, detection.file_path, detection.bdd_title);
        ASSERT_TRUE(reader);
        std::unique_ptr<QStandardItemModel> tree;
        QStringList errors;
        QObject::connect(reader.get(), &ConvertTemplate::loading_completed,
                         [&tree](QStandardItemModel *model) {
                             model->setParent(nullptr);
                             tree.reset(model);
                         });
        QObject::connect(reader.get(), &ConvertTemplate::errors_signal,
                         [&errors](const QStringList &list) { errors = list; });
        reader->run();
        ASSERT_TRUE(tree);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(element_count(tree->invisibleRootItem()), library.elements);
        // The library tab shows only the attributes the host defines.
        for (const QString &number : attribute_numbers(tree->invisibleRootItem()))
            EXPECT_TRUE(main->tarvelo_datas->attributes_dict.contains(number))
                << number.toStdString();
    }
}

TEST_F(SampleShowcase, ItsTwoProjectsTakeTheUpdatedCatalog)
{
    CatalogUpdaterWidget *updater = main->catalog_updater_widget;
    ASSERT_NE(updater, nullptr);
    answers.messages.clear();
    ASSERT_TRUE(updater->update_show()) << answers.messages.join('\n').toStdString();
    QStringList projects;
    for (int row = 0; row < updater->model()->rowCount(); ++row)
        projects.append(updater->model()->item(row, 0)->text());
    EXPECT_EQ(projects, (QStringList{"Maison Durand", "Bureaux Lumière"}));

    updater->update_action();
    EXPECT_EQ(answers.messages.last(), "Mise à jour de catalogues terminée");
    QFile showcase(sample + showcase_path);
    ASSERT_TRUE(showcase.open(QIODevice::ReadOnly));
    const QByteArray expected = showcase.readAll();
    for (int row = 0; row < updater->model()->rowCount(); ++row) {
        QFile copy(updater->model()->item(row, 1)->text());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), expected) << copy.fileName().toStdString();
    }
}

// What a newcomer does with each sample library: "+" in the library window, pick the file,
// "Ajouter", switch it on and open its tab, which reads it.
TEST_F(SampleShowcase, TheLibraryWindowReadsEverySampleLibrary)
{
    const struct
    {
        const char *file;
        const char *title; // proposed by the add dialog
        int elements;
    } libraries[] = {
        {"Bibliothèque fournitures.xml", "Bibliothèque", 11},
        {"Prix fournisseur.csv", "Prix Fournisseur", 11},
        {"Menuiseries.xlsx", "Menuiseries", 6},
        {"VWTARIF.DBF", "Tarif Maçonnerie 2026", 11},
    };
    main->action_bar->hierarchie_bible_afficher();
    Library *library = main->library_widget;
    ASSERT_TRUE(library->isVisible());
    LibraryTabManage *manage = library->widget_manage_tab;
    LibraryModify *dialog = manage->widget_library_modify;
    for (const auto &entry : libraries) {
        SCOPED_TRACE(entry.file);
        const QString picked = sample + libraries_path + entry.file;
        library->tabs()->setCurrentIndex(0); // the management tab holds "+"
        LibraryModify::set_picker([picked](LibraryModify &) { return picked; });
        manage->library_add_clicked();
        dialog->browser_show();
        EXPECT_EQ(dialog->ui->title->text().toStdString(), entry.title);
        dialog->ui->title->setText(entry.title);
        dialog->save();
        LibraryModify::set_picker(nullptr);

        answers.messages.clear();
        answers.details.clear();
        answers.next = {QMessageBox::Ok}; // the CSV's rows are materials ("Ouvrage")
        ASSERT_TRUE(manage->library_select_row(entry.title));
        manage->library_used_clicked();
        QTabWidget *tabs = library->tabs();
        int index = -1;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->tabText(tab) == entry.title)
                index = tab;
        }
        ASSERT_GT(index, 0);
        tabs->setCurrentIndex(index);
        auto *tab = qobject_cast<LibraryTab *>(library->library_tab(index));
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->tree_has_rows()) << answers.details.join('\n').toStdString();
        for (const QString &message : answers.messages)
            EXPECT_NE(message, "Une ou des erreurs ont été détectées");
        EXPECT_EQ(shown_element_count(qobject_cast<QTreeView *>(tab->focus_widget())->model()),
                  entry.elements);
        // What was read can be compared with the catalog.
        EXPECT_TRUE(tab->ui->library_synchro->isEnabled());
    }
    library->close();
}

// Every interface language finds the showcase's attributes defined by the sample host, under
// names of that language: the only attribute it asks about is 4711, which no host defines.
TEST(SampleShowcaseLanguages, EveryLanguageDefinesTheShowcaseAttributes)
{
    for (const Language &language : languages) {
        const QString code = language.code.toString();
        SCOPED_TRACE(code.toStdString());
        TestEnvironment environment;
        const QString sample = environment.install_sample();
        environment.load_main_datas();
        LanguageGuard guard{code};
        DialogAnswers answers{QMessageBox::Cancel};
        Mainwindow main(false, true, sample + showcase_path);
        ASSERT_FALSE(main.start_failed());
        ASSERT_EQ(answers.messages.size(), 1) << answers.messages.join('\n').toStdString();
        EXPECT_EQ(answers.details.first().trimmed().toStdString(), "0 ==> 4711");
        const AttributeDatasPtr unit = main.tarvelo_datas->attributes_dict.value("120");
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->name == "Unité de calcul", code == "FR") << unit->name.toStdString();
    }
}

// The showcase stores line types 3 and 4 as "03" and "04", as the host's line type file numbers
// them; a saved catalog holds them as plain numbers. Either form shows its line type.
TEST_F(SampleShowcase, LineTypesShowWhicheverFormTheFileHolds)
{
    const struct
    {
        const char *material;
        const char *shown;
        const char *index;
    } stored[] = {
        {"Mur béton banché 20 cm", "01", "1"},
        {"Mur parpaings 20 cm", "03", "3"},
        {"Dalle pleine 20 cm", "04", "4"},
    };
    for (const auto &entry : stored) {
        SCOPED_TRACE(entry.material);
        AttributeLayer *layer = layer_editor(entry.material);
        ASSERT_TRUE(layer);
        EXPECT_NE(layer->ui->value_345->currentIndex(), -1);
        EXPECT_EQ(layer->ui->value_345->currentText().toStdString(), entry.shown);
        EXPECT_EQ(layer->ui->index_345->text().toStdString(), entry.index);
    }

    // Picking 03 on the concrete wall shows it as the others are shown, and the save writes
    // the plain number, which reads back as line type 03.
    AttributeLayer *layer = layer_editor("Mur béton banché 20 cm");
    ASSERT_TRUE(layer);
    const int row = layer->ui->value_345->findText("03");
    ASSERT_GT(row, 0);
    layer->ui->value_345->setCurrentIndex(row);
    EXPECT_EQ(layer->ui->index_345->text().toStdString(), "3");
    ASSERT_TRUE(main->catalog->files().catalog_save_action());
    QFile saved(sample + showcase_path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    const int wall = text.indexOf("<Group name=\"Mur béton banché 20 cm\">");
    ASSERT_GE(wall, 0);
    EXPECT_EQ(text.mid(text.indexOf("id=\"345\"", wall), 18).toStdString(),
              "id=\"345\" value=\"3\"");
    EXPECT_FALSE(text.contains("id=\"345\" value=\"03\""));

    main->catalog->catalog_load_start(sample + showcase_path);
    for (const char *material : {"Mur béton banché 20 cm", "Mur parpaings 20 cm"}) {
        SCOPED_TRACE(material);
        layer = layer_editor(material);
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->ui->value_345->currentText().toStdString(), "03");
        EXPECT_EQ(layer->ui->index_345->text().toStdString(), "3");
    }
}

// The attribute panel fits its rows to its width: no horizontal scroll bar for the formula rows,
// neither when shown nor after the catalog is opened again.
TEST_F(SampleShowcase, FormulaRowsNeedNoHorizontalScrollBar)
{
    main->resize(1280, 800);
    main->show();
    const QListWidget *panel = main->ui->attributes_detail;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (const char *name : {"Mur béton banché 20 cm", "Bureau open space"}) {
            SCOPED_TRACE(name);
            const QStandardItem *item = element(ItemKind::material, name, QString());
            ASSERT_TRUE(item);
            ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(item)->guid()}));
            QApplication::processEvents();
            EXPECT_FALSE(panel->horizontalScrollBar()->isVisible());
        }
        main->catalog->catalog_load_start(sample + showcase_path);
        QApplication::processEvents();
    }
}

// The showcase writes its dates day first, as its Region (FR) says. In every interface language
// the date editor reads them so and writes what the user picks or types in that same order, so
// that the catalog never holds both orders; a date typed in the other order is read when it can
// only be read so. The field tells that order in the interface language.
TEST_F(SampleShowcase, ItsDatesKeepTheCatalogOrderInEveryInterfaceLanguage)
{
    WidgetCalendar::today = [] { return QDate(2026, 6, 1); };
    const struct
    {
        const char *code;
        const char *order;
    } languages[] = {{"EN", "dd/mm/yyyy"}, {"DE", "TT/MM/JJJJ"}, {"FR", "jj/mm/aaaa"}};
    for (const auto &[code, order] : languages) {
        SCOPED_TRACE(code);
        // The edits of the previous language are not saved.
        answers.next = {QMessageBox::No};
        ASSERT_TRUE(main->language_save_and_changed(code));
        const QStandardItem *wall = element(ItemKind::material, "Mur béton banché 20 cm", "");
        ASSERT_TRUE(wall);
        ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(wall)->guid()}));
        QApplication::processEvents();
        AttributeDate *date = panel_editor<AttributeDate>("303");
        ASSERT_TRUE(date);
        auto *field = date->findChild<QLineEdit *>("value_attrib");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text().toStdString(), "16/03/2026");
        EXPECT_EQ(field->placeholderText().toStdString(), order);
        EXPECT_TRUE(field->toolTip().contains(order)) << field->toolTip().toStdString();

        // The calendar opens on the stored date; a pick is written day first.
        date->calendar_show();
        auto *calendar = date->calendar_widget->findChild<QCalendarWidget *>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 16));
        calendar->setSelectedDate(QDate(2026, 12, 20));
        emit calendar->activated(QDate(2026, 12, 20));
        EXPECT_EQ(date->qs_value->text().toStdString(), "20/12/2026");

        const struct
        {
            const char *typed;
            const char *stored;
        } typed[] = {{"3/4/2026", "03/04/2026"}, {"12/21/2026", "21/12/2026"}};
        for (const auto &entry : typed) {
            field->setText(entry.typed);
            field->setModified(true);
            emit field->editingFinished();
            EXPECT_EQ(date->qs_value->text().toStdString(), entry.stored) << entry.typed;
        }
        // The calendar reads a stored date of the other order when only that reading is a date.
        date->qs_value->setText("12/24/2026");
        field->setText("12/24/2026");
        date->calendar_show();
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 24));
        date->calendar_widget->close();
    }
    WidgetCalendar::today = [] { return QDate::currentDate(); };
}

// What holds a date is the attribute's definition: 303 "Date de pose" is one, 304 "Date de
// contrôle" a text whose name merely begins like one, in every interface language.
TEST_F(SampleShowcase, OnlyADateAttributeGetsTheDateEditorInEveryLanguage)
{
    for (const char *code : {"FR", "EN"}) {
        SCOPED_TRACE(code);
        answers.next = {QMessageBox::No};
        ASSERT_TRUE(main->language_save_and_changed(code));
        const QStandardItem *window = element(ItemKind::material, "Fenêtre PVC 120x135", "");
        ASSERT_TRUE(window);
        ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(window)->guid()}));
        QApplication::processEvents();
        EXPECT_NE(panel_editor<AttributeDate>("303"), nullptr);
        EXPECT_NE(panel_editor<QWidget>("304"), nullptr);
        EXPECT_EQ(panel_editor<AttributeDate>("304"), nullptr);
    }
}

// A catalog of another Region keeps month first, a French interface included.
TEST_F(SampleShowcase, ACatalogOfAnotherRegionKeepsMonthFirst)
{
    const QString catalog = environment.write_file(
        "Catalogues/Import.xml",
        "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"DE\" version=\"1.0\">"
        "<Node name=\"Fenster\"><Group name=\"Fenster\"><GroupDef><Attribute id=\"83\" "
        "value=\"Fenster\"/><Attribute id=\"303\" value=\"03/16/2026\"/></GroupDef></Group>"
        "</Node></TarveloCatalog>\n");
    main->catalog->catalog_load_start(catalog);
    ASSERT_EQ(main->catalog->files().catalog_path, catalog);
    const QStandardItem *window = element(ItemKind::material, "Fenster", "");
    ASSERT_TRUE(window);
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(window)->guid()}));
    QApplication::processEvents();
    AttributeDate *date = panel_editor<AttributeDate>("303");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->findChild<QLineEdit *>("value_attrib")->placeholderText().toStdString(),
              "mm/jj/aaaa");
    date->calendar_show();
    auto *calendar = date->calendar_widget->findChild<QCalendarWidget *>();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 16));
    calendar->setSelectedDate(QDate(2026, 12, 20));
    emit calendar->activated(QDate(2026, 12, 20));
    EXPECT_EQ(date->qs_value->text().toStdString(), "12/20/2026");
    auto *field = date->findChild<QLineEdit *>("value_attrib");
    field->setText("4/3/2026");
    field->setModified(true);
    emit field->editingFinished();
    EXPECT_EQ(date->qs_value->text().toStdString(), "04/03/2026");
}

// Selecting a material of the showcase changes nothing, whether links name it ("Mortier de
// pose", "Peinture acrylique") or not: closing afterwards asks nothing.
TEST_F(SampleShowcase, SelectingMaterialsLeavesTheCatalogUnmodified)
{
    ASSERT_TRUE(catalog_saved(*main->catalog));
    for (const char *name :
         {"Mortier de pose", "Mur béton banché 20 cm", "Peinture acrylique", "Mortier de pose"}) {
        SCOPED_TRACE(name);
        const QStandardItem *item = element(ItemKind::material, name, QString());
        ASSERT_TRUE(item);
        ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(item)->guid()}));
        // The panel shows the material's name row.
        const QListWidget *panel = main->ui->attributes_detail;
        ASSERT_TRUE(QTest::qWaitFor(
            [panel, name] {
                for (int row = 0; row < panel->count(); ++row) {
                    const QWidget *editor = panel->itemWidget(panel->item(row));
                    const auto *field = editor != nullptr
                                            ? editor->findChild<QLineEdit *>("value_attrib")
                                            : nullptr;
                    if (field != nullptr && field->text() == QString::fromUtf8(name))
                        return true;
                }
                return false;
            },
            10000));
        QApplication::processEvents();
        EXPECT_FALSE(main->catalog->modified());
    }
}

// A window manager may activate the completion list's window after the list closed again, the
// user typing on: the focus leaves the field for that window, keys still reach the field
// through it, and a click on the row's check button gives the focus straight to the button once
// the window is active again. The formula is one edit, finished by that click: never the text
// typed so far when the list's window took the focus, and never left unfinished.
TEST_F(SampleShowcase, AFormulaStaysOneEditWhenTheClosedListsWindowIsActivatedLate)
{
    main->resize(1280, 800);
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    const QStandardItem *item = element(ItemKind::material, "Mur béton banché 20 cm", QString());
    ASSERT_TRUE(item);
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(item)->guid()}));
    QWidget *row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            row = panel_editor<QWidget>("180");
            return row != nullptr && row->isVisible();
        },
        10000));
    auto *field = row->findChild<TextFormule *>("value_attrib");
    auto *check = row->findChild<QPushButton *>("formula_verification_bt");
    ASSERT_TRUE(field && check && field->autocompletion);
    QListWidget *panel = main->ui->attributes_detail;
    for (int at = 0; at < panel->count(); ++at)
        if (panel->itemWidget(panel->item(at)) == row)
            panel->scrollToItem(panel->item(at));
    QApplication::processEvents();
    ASSERT_TRUE(catalog_saved(*main->catalog));
    const auto value_180 = [this] {
        const QStandardItem *material =
            element(ItemKind::material, "Mur béton banché 20 cm", QString());
        for (int child = 0; material && child < material->rowCount(); ++child) {
            const QStandardItem *number = material->child(child, col_cat_number);
            if (number && number->text() == "180")
                return material->child(child, col_cat_value)->text();
        }
        return QString();
    };

    QTest::mouseClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
    QTest::keyClick(main->windowHandle(), Qt::Key_End);
    bool list_opened = false;
    for (const QChar typed : QString(" AND @OBJ@<")) {
        QTest::keyClick(main->windowHandle(), typed.toLatin1());
        list_opened = list_opened || QApplication::activePopupWidget() != nullptr;
    }
    ASSERT_TRUE(list_opened) << "the completion list opened while typing";
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "the list closed on \"<\"";

    // The window system activates the closed list's window late.
    QApplication::setActiveWindow(field->autocompletion);
    ASSERT_FALSE(field->hasFocus());
    EXPECT_EQ(value_180(), "@OBJ@=1") << "no edit finished while the user types on";
    QTest::keyClick(field->autocompletion, '>');
    QTest::keyClick(field->autocompletion, '2');
    ASSERT_EQ(field->toPlainText(), "@OBJ@=1 AND @OBJ@<>2");

    // The click on the check button, which the window manager first makes activate the window.
    QApplication::setActiveWindow(main.get());
    ASSERT_EQ(QApplication::activeWindow(), main.get());
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      check->mapTo(main.get(), check->rect().center()));
    EXPECT_EQ(value_180(), "@OBJ@=1 AND @OBJ@<>2");
    QTest::keyClick(main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(main->catalog->modified());

    EXPECT_EQ(main->catalog->history().undo_count(), 1);
    main->ui->undo_bt->click();
    EXPECT_EQ(value_180(), "@OBJ@=1") << "one step back to the formula as it was";
    EXPECT_FALSE(main->ui->undo_bt->isEnabled());
}

// A formula typed into its row while the completion list opens and closes by itself, then
// committed by a click on the row's check button and saved, is one edit: one undo gives back
// the formula as it was, never a text in between that the user never entered.
TEST_F(SampleShowcase, AFormulaTypedWithTheCompletionListOpenIsUndoneInOneStep)
{
    main->resize(1280, 800);
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    const QStandardItem *item = element(ItemKind::material, "Mur béton banché 20 cm", QString());
    ASSERT_TRUE(item);
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({CatalogItem::from(item)->guid()}));
    QWidget *row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            row = panel_editor<QWidget>("180");
            return row != nullptr && row->isVisible();
        },
        10000));
    auto *field = row->findChild<TextFormule *>("value_attrib");
    auto *check = row->findChild<QPushButton *>("formula_verification_bt");
    ASSERT_TRUE(field && check);
    ASSERT_EQ(field->toPlainText(), "@OBJ@=1");
    QListWidget *panel = main->ui->attributes_detail;
    for (int at = 0; at < panel->count(); ++at)
        if (panel->itemWidget(panel->item(at)) == row)
            panel->scrollToItem(panel->item(at));
    QApplication::processEvents();
    ASSERT_TRUE(catalog_saved(*main->catalog));

    // Typed as a user types: each key goes where the window sends it, to the completion list
    // while it is open.
    QTest::mouseClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 2000));
    QTest::keyClick(main->windowHandle(), Qt::Key_End);
    bool list_opened = false;
    for (const QChar typed : QString(" AND @OBJ@<>2")) {
        QTest::keyClick(main->windowHandle(), typed.toLatin1());
        list_opened = list_opened || QApplication::activePopupWidget() != nullptr;
    }
    ASSERT_TRUE(list_opened) << "the completion list opened while typing";
    const QString typed = field->toPlainText();
    ASSERT_EQ(typed, "@OBJ@=1 AND @OBJ@<>2");

    // The row's check button, clicked where it stands in the window.
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      check->mapTo(main.get(), check->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    QTest::keyClick(main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(main->catalog->modified());
    QFile saved(sample + showcase_path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(saved.readAll())
                    .contains("<Attribute id=\"180\" value=\"" + typed.toHtmlEscaped() + "\"/>"));

    const auto value_180 = [this] {
        const QStandardItem *material =
            element(ItemKind::material, "Mur béton banché 20 cm", QString());
        for (int child = 0; material && child < material->rowCount(); ++child) {
            const QStandardItem *number = material->child(child, col_cat_number);
            if (number && number->text() == "180")
                return material->child(child, col_cat_value)->text();
        }
        return QString();
    };
    ASSERT_EQ(value_180(), typed);
    EXPECT_EQ(main->catalog->history().undo_count(), 1);
    main->ui->undo_bt->click();
    EXPECT_EQ(value_180(), "@OBJ@=1") << "one step back to the formula as it was";
    EXPECT_FALSE(main->ui->undo_bt->isEnabled());
}
