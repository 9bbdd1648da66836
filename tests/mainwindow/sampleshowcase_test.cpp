#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "conversion/bddtypedetection.h"
#include "conversion/databasereaders.h"
#include "document/converttemplate.h"
#include "document/ui/catalogdatas.h"
#include "foundation/itemroles.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QListWidget>
#include <QSet>
#include <QStandardItemModel>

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

const QString showcase_path = QStringLiteral("/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml");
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

} // namespace

TEST_F(SampleShowcase, EveryEditorKindShowsOnTheNamedElements)
{
    ASSERT_EQ(main->catalog->catalog_path, sample + showcase_path);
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
    }
}
