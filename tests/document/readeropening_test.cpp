#include "documenttest.h"

#include "../tree/treerows.h"
#include "document/converttemplate.h"
#include "foundation/attributedefault.h"
#include "foundation/catalognames.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/splash.h"
#include "support/languageguard.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace {

const QByteArray marker = "<Node name=\"------------------- marker -------------------\"/>\n";

QByteArray catalog_of(const QByteArray &folders)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n" +
           marker + folders + "</TarveloCatalog>\n";
}

QByteArray material(const QByteArray &name, const QByteArray &attributes = QByteArray())
{
    return "<Group name=\"" + name + "\"><GroupDef><Attribute id=\"83\" value=\"" + name + "\"/>" +
           attributes + "</GroupDef></Group>\n";
}

// Two folders, three materials of which two share a name, and two attribute numbers that the
// host does not define (the larger one first).
const QByteArray house = catalog_of(
    "<Node name=\"Gros œuvre\"><Node name=\"Murs\">" +
    material("Mur A", "<Attribute id=\"10001\" value=\"x\"/><Attribute id=\"9999\" value=\"y\"/>") +
    "</Node></Node>\n<Node name=\"Finitions\">" + material("Enduit") + material("ENDUIT") +
    "</Node>\n");

const QByteArray house_display =
    "<?xml version='1.0' encoding='UTF-8'?>\n<Quillorie>\n" + marker +
    "<Node name=\"Gros œuvre\" expanded=\"True\"><Node name=\"Murs\" expanded=\"True\">"
    "<Group name=\"Mur A\" selected=\"True\"/></Node></Node>\n"
    "<Node name=\"Finitions\" expanded=\"False\"/>\n</Quillorie>\n";

// The catalog document over the sample host, with the main tree view.
class ReaderOpeningTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        environment.set_variable("COMPUTERNAME", "PC-07");
        environment.set_variable("USERNAME", "marie");
        environment.install_sample();
        environment.load_main_datas();
        settings_verifications();
        attribut_default_obj.set_current("83");
        datas = std::make_unique<TarveloDatas>(true);
        document = std::make_unique<CatalogDatas>(datas.get());
        document->hierarchy = &view;
        answer_questions();
    }

    QString open_house()
    {
        const QString path = write_catalog("Cat/Maison.xml", house);
        environment.write_file("Cat/QLY_settings/Maison_display.ini", house_display);
        document->catalog_load_start(path);
        return path;
    }
    QStandardItem *row(const QStandardItem *parent, int number) const
    {
        return parent ? parent->child(number) : view.cat_model()->item(number);
    }
    // The first child row of that text, after the element's attribute rows.
    static QStandardItem *child_named(const QStandardItem *parent, const QString &text)
    {
        for (int number = 0; number < parent->rowCount(); ++number) {
            if (parent->child(number)->text() == text)
                return parent->child(number);
        }
        return nullptr;
    }
    bool expanded(const QStandardItem *item) const
    {
        return view.isExpanded(view.get_qm_filter_by_qs(item));
    }

    LanguageGuard language{"FR"};
    Hierarchy view;
};

// A database reader that builds one folder, or fails.
class FakeDatabaseReader : public ConvertTemplate
{
public:
    FakeDatabaseReader(TarveloDatas *datas, const QString &path, const QString &title, bool fails)
        : ConvertTemplate(datas, path, title, true), m_fails(fails)
    {
    }

protected:
    bool load() override
    {
        start_loading();
        if (m_fails)
            errors_list.append("run -- unreadable");
        else
            cat_model->appendRow(folder_row("Importé"));
        end_loading();
        return !m_fails;
    }

private:
    bool m_fails;
};

} // namespace

TEST_F(ReaderOpeningTest, OpenShowsTheCatalogWithItsExpansionSelectionAndReports)
{
    int questions_at_title = -1;
    QObject::connect(document.get(), &CatalogDatas::title_signal,
                     [this, &questions_at_title] { questions_at_title = questions.size(); });
    QSignalSpy deletes(document.get(), &CatalogDatas::attribute_delete_unknown_signal);
    QSignalSpy modify(document.get(), &CatalogDatas::catalog_modify_signal);
    const QString path = open_house();

    ASSERT_NE(view.cat_model(), nullptr);
    EXPECT_EQ(document->catalog_model(), view.cat_model());
    EXPECT_EQ(view.cat_model()->rowCount(), 2);
    QStandardItem *building = row(nullptr, 0);
    QStandardItem *walls = child_named(building, "Murs");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(building->text(), "Gros œuvre");
    EXPECT_EQ(walls->text(), "Murs");
    EXPECT_TRUE(expanded(building));
    EXPECT_TRUE(expanded(walls));
    // The renamed duplicate is shown and selected with the selection of the display file.
    EXPECT_TRUE(expanded(row(nullptr, 1)));
    QStringList selected;
    for (const QStandardItem *item : view.get_qs_selection_list())
        selected.append(item->text());
    EXPECT_EQ(selected, (QStringList{"Mur A", "ENDUIT - 1"}));
    EXPECT_EQ(material_list, (QStringList{"Mur A", "Enduit", "ENDUIT - 1"}));

    // The duplicate name, then the unknown numbers in numeric order, after the title.
    EXPECT_EQ(questions_at_title, 0);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.at(0).message,
              "Des erreurs ont été détectées lors de la lecture du catalogue");
    EXPECT_TRUE(questions.at(0).details.contains("Doublons"))
        << questions.at(0).details.toStdString();
    EXPECT_EQ(questions.at(1).message,
              "Des attributs n'existent pas dans le chemin de données "
              "choisi,\nVoulez-vous supprimer ces attributs du catalogue?");
    EXPECT_EQ(questions.at(1).details, "0 ==> 9999\n1 ==> 10001");
    EXPECT_TRUE(questions.at(1).buttons.contains("Tous supprimer"));
    EXPECT_TRUE(questions.at(1).buttons.contains("Modifier le chemin de données"));
    EXPECT_EQ(deletes.size(), 1);
    EXPECT_TRUE(modify.isEmpty());

    EXPECT_EQ(json_text(*settings_get(app_setting_file, "path_catalog")), path);
    EXPECT_EQ(settings_list(cat_list_file), QStringList{path});
    // "Tous supprimer" deleted the unknown rows: an edit to be saved or given up.
    EXPECT_TRUE(document->change_made);
    EXPECT_FALSE(document->loading->isVisible());
    EXPECT_TRUE(QFileInfo::exists(environment.root() + "/Cat/QLY_settings/Maison.lck"));
}

TEST_F(ReaderOpeningTest, UnknownNumberAnswers)
{
    const struct
    {
        QMessageBox::StandardButton answer;
        int deletes;
        int modify;
    } cases[] = {{QMessageBox::Ok, 1, 0}, {QMessageBox::No, 0, 1}, {QMessageBox::Cancel, 0, 0}};
    const QString path = write_catalog(
        "Cat/Murs.xml",
        catalog_of("<Node name=\"Murs\">" +
                   material("Mur", "<Attribute id=\"9999\" value=\"y\"/>") + "</Node>\n"));
    for (const auto &c : cases) {
        QSignalSpy deletes(document.get(), &CatalogDatas::attribute_delete_unknown_signal);
        QSignalSpy modify(document.get(), &CatalogDatas::catalog_modify_signal);
        questions.clear();
        answers = {c.answer};
        document->catalog_load_start(path);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(deletes.size(), c.deletes) << c.answer;
        EXPECT_EQ(modify.size(), c.modify) << c.answer;
        // Each open starts the registries afresh.
        EXPECT_EQ(material_list, QStringList{"Mur"});
    }
}

TEST_F(ReaderOpeningTest, AnotherCatalogReplacesTheTreeAndTheRegistries)
{
    open_house();
    QPointer<CatalogModel> former = view.cat_model();
    const QString other = write_catalog(
        "Other/Toits.xml", catalog_of("<Node name=\"Toits\">" + material("Tuile") + "</Node>\n"));
    document->catalog_modif_manage();
    document->catalog_load_start(other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(former.isNull());
    ASSERT_EQ(view.cat_model()->rowCount(), 1);
    EXPECT_EQ(row(nullptr, 0)->text(), "Toits");
    EXPECT_EQ(material_list, QStringList{"Tuile"});
    EXPECT_EQ(material_upper_list, QStringList{"TUILE"});
    EXPECT_FALSE(document->change_made);
    EXPECT_EQ(settings_list(cat_list_file).size(), 2);
}

TEST_F(DocumentTest, DatabaseLoadersBuildANewCatalog)
{
    const QString database = environment.write_file("bases/prix.db", "data");
    QStringList made;
    QString busy;
    for (const char *code : {"ZORV", "VELKOR", "PENDRIX"})
        document->database_reader_set(code, [this, &made, &busy, code](TarveloDatas *tarvelo,
                                                                       const QString &path,
                                                                       const QString &title) {
            made.append(QString(code) + " " + path + " " + title);
            busy = document->loading->title();
            return std::make_unique<FakeDatabaseReader>(tarvelo, path, title, false);
        });
    const struct
    {
        QString code;
        QString busy;
    } cases[] = {{"ZORV", "Conversion de la base de données : ZORV ..."},
                 {"VELKOR", "Conversion de la base de données : VELKOR ..."},
                 {"PENDRIX", "Chargement en cours ..."}};
    for (const auto &c : cases) {
        made.clear();
        const QString path = environment.root() + "/New/" + c.code + ".xml";
        document->catalog_load_start(path, c.code, database);
        EXPECT_EQ(made, QStringList{c.code + " " + database + " " + c.code});
        EXPECT_EQ(document->files().catalog_path, path);
        EXPECT_EQ(busy, c.busy);
        ASSERT_NE(document->catalog_model(), nullptr);
        EXPECT_EQ(document->catalog_model()->rowCount(), 1);
        // The conversion writes the new catalog before it opens it.
        EXPECT_TRUE(read(path).contains("<Node name=\"Importé\""));
        EXPECT_TRUE(document->catalog_shown());
        EXPECT_FALSE(document->change_made);
        EXPECT_TRUE(
            QFileInfo::exists(QFileInfo(path).absolutePath() + "/QLY_settings/" + c.code + ".lck"))
            << "the new catalog is locked";
    }
    EXPECT_TRUE(questions.isEmpty());
}

// A database from which nothing could be read becomes no catalog: the open one stays, and the
// user is told why with the reader's lines.
TEST_F(DocumentTest, ADatabaseThatGaveNothingBecomesNoCatalog)
{
    const QString open = write_catalog("Cat/Walls.xml");
    document->catalog_load_start(open);
    ASSERT_EQ(document->files().catalog_path, open);
    const CatalogModel *tree = document->catalog_model();
    const QString database = environment.write_file("bases/prix.db", "data");
    document->database_reader_set(
        "PENDRIX", [](TarveloDatas *tarvelo, const QString &path, const QString &title) {
            return std::make_unique<FakeDatabaseReader>(tarvelo, path, title, true);
        });
    const QString path = environment.root() + "/New/Prix.xml";
    questions.clear();
    EXPECT_FALSE(document->catalog_convert(path, "PENDRIX", database));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Aucun élément n'a pu être lu dans la base de données.");
    EXPECT_TRUE(questions.at(0).details.contains("run -- unreadable"));
    EXPECT_EQ(document->files().catalog_path, open);
    EXPECT_EQ(document->catalog_model(), tree);
    EXPECT_TRUE(document->catalog_shown());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(document->loading->isVisible());

    // A database kind without a reader is refused before anything changes.
    questions.clear();
    document->catalog_load_start(environment.root() + "/New/Other.xml", "VELKOR", database);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Le catalogue ne peut pas être ouvert.");
    EXPECT_EQ(document->files().catalog_path, open);
}

TEST_F(ReaderOpeningTest, ReopenedFromTheUnknownNumberQuestion)
{
    // "Modifier le chemin de données" leads to a reopen while the first reading still reports.
    const QString path = write_catalog(
        "Cat/Murs.xml",
        catalog_of("<Node name=\"Murs\">" +
                   material("Mur", "<Attribute id=\"9999\" value=\"y\"/>") + "</Node>\n"));
    int reopened = 0;
    QObject::connect(document.get(), &CatalogDatas::catalog_modify_signal,
                     [this, &reopened, &path] {
                         if (reopened++ == 0)
                             document->catalog_load_start(path);
                     });
    for (Hierarchy *shown : {&view, static_cast<Hierarchy *>(nullptr)}) {
        document->hierarchy = shown;
        reopened = 0;
        questions.clear();
        answers = {QMessageBox::No, QMessageBox::Cancel};
        document->catalog_load_start(path);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(reopened, 1);
        EXPECT_EQ(questions.size(), 2);
        ASSERT_NE(document->catalog_model(), nullptr);
        EXPECT_EQ(document->catalog_model()->rowCount(), 1);
        EXPECT_EQ(material_list, QStringList{"Mur"});
        EXPECT_FALSE(document->loading->isVisible());
    }
}
