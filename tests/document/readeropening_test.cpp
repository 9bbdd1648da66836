/*
 * Opens catalogs through CatalogDatas and checks the result as the user meets it: tree, expansion,
 * selection, name registries, questions, lock and settings. ReaderOpeningTest attaches a Hierarchy
 * view to the document, while the tests on plain DocumentTest run without setting one and cover
 * conversion from a database through FakeDatabaseReader. Questions are recorded in questions and
 * answered from answers, in order, so a test fills answers before the load that asks. Signals are
 * emitted during the load itself, so spies and connections must be in place before
 * catalog_load_start.
 */
#include "documenttest.h"

#include "../tree/treerows.h"
#include "document/converttemplate.h"
#include "foundation/attributedefault.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/translationfiles.h"
#include "foundation/ui/splash.h"
#include "support/languageguard.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Comes first in the catalogs and in the display file below, yet takes no row: house has two
// folders and the model is expected to show two rows. It must stay defined above house and
// house_display, which read it while the globals of this file are initialised in order.
const QByteArray marker = "<Node name=\"------------------- marker -------------------\"/>\n";

// The folders go in as raw XML, so malformed or incomplete elements can be passed on purpose;
// nothing is escaped.
QByteArray catalog_of(const QByteArray &folders)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n"
           "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n" +
           marker + folders + "</TarveloCatalog>\n";
}

// The name is written twice, as the name of the group and as the value of attribute 83, which
// SetUp makes the code attribute. Extra attributes follow 83 in the same GroupDef. Names are not
// escaped, so they must not hold characters such as & or a double quote.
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

// Finitions is stored as collapsed and nothing in it is selected. The open test still expects it
// expanded, because the duplicate renamed during the read is shown to the user on top of this
// saved state.
const QByteArray house_display =
    "<?xml version='1.0' encoding='UTF-8'?>\n<Quillorie>\n" + marker +
    "<Node name=\"Gros œuvre\" expanded=\"True\"><Node name=\"Murs\" expanded=\"True\">"
    "<Group name=\"Mur A\" selected=\"True\"/></Node></Node>\n"
    "<Node name=\"Finitions\" expanded=\"False\"/>\n</Quillorie>\n";

// The catalog document over the sample host, with the main tree view.
class ReaderOpeningTest : public DocumentTest
{
protected:
    // Replaces the base SetUp instead of extending it, so datas and document are created here. The
    // sample has to be installed and the main data loaded before TarveloDatas is built, and the
    // view has to be attached before a catalog is opened.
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
        document->set_hierarchy(&view);
        answer_questions();
    }

    // The display file must be on disk before the load starts, since the load restores expansion
    // and selection from it.
    QString open_house()
    {
        const QString path = write_catalog("Cat/Maison.xml", house);
        environment.write_file("Cat/QLY_settings/Maison_display.ini", house_display);
        document->catalog_load_start(path);
        return path;
    }
    // A null parent stands for the top level of the model. Below an element the number also counts
    // its attribute rows, so child_named is the surer way to reach a child there.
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
        // Null means that no direct child has this text; callers check it before going on.
        return nullptr;
    }
    bool expanded(const QStandardItem *item) const
    {
        // The view answers for indexes of the model it displays, so the catalog item is first
        // turned into such an index.
        return view.isExpanded(view.get_qm_filter_by_qs(item));
    }

    // The expected messages are French literals. As a member, the guard is in place before SetUp
    // runs and lasts until the fixture is destroyed.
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
    // start_loading and end_loading enclose both outcomes. A failure adds no row, leaves one line
    // in errors_list and returns false; that line is later looked for in the details shown to the
    // user.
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
    // Starts at -1 so that a title signal that was not emitted differs from one emitted before any
    // question, which gives 0.
    int questions_at_title = -1;
    QObject::connect(document.get(), &CatalogDatas::title_signal,
                     [this, &questions_at_title] { questions_at_title = questions.size(); });
    // No answer is prepared in this test, and the question about unknown attributes then ends as a
    // deletion: one delete signal, no modify signal.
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
    // "Mur A" comes from the display file, "ENDUIT - 1" from the renaming. Names are compared
    // without regard to case, so "ENDUIT" collides with "Enduit", read just before it, and the
    // later one gets the suffix.
    EXPECT_EQ(selected, (QStringList{"Mur A", "ENDUIT - 1"}));
    EXPECT_EQ(catalog_names().material_list, (QStringList{"Mur A", "Enduit", "ENDUIT - 1"}));

    // The duplicate name, then the unknown numbers in numeric order, after the title.
    EXPECT_EQ(questions_at_title, 0);
    // Stops the test here if a question is missing, because at(0) and at(1) below need both
    // entries.
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.at(0).message,
              "Des erreurs ont été détectées lors de la lecture du catalogue");
    EXPECT_TRUE(questions.at(0).details.contains("il est renommé « ENDUIT - 1 »"))
        << questions.at(0).details.toStdString();
    EXPECT_EQ(questions.at(1).message,
              "Des attributs n'existent pas dans le chemin de données "
              "choisi,\nVoulez-vous supprimer ces attributs du catalogue ?");
    // Shows that the sort is numeric: the catalog holds 10001 before 9999, and a text sort would
    // also put "10001" first. The numbering in front starts at 0.
    EXPECT_EQ(questions.at(1).details, "0 ==> 9999\n1 ==> 10001");
    EXPECT_TRUE(questions.at(1).buttons.contains("Tous supprimer"));
    EXPECT_TRUE(questions.at(1).buttons.contains("Modifier le chemin de données"));
    EXPECT_EQ(deletes.size(), 1);
    EXPECT_TRUE(modify.isEmpty());

    EXPECT_EQ(json_text(*settings_get(app_setting_file, "path_catalog")), path);
    EXPECT_EQ(settings_list(cat_list_file), QStringList{path});
    // "Tous supprimer" deleted the unknown rows: an edit to be saved or given up.
    EXPECT_TRUE(document->modified());
    EXPECT_FALSE(document->loading()->isVisible());
    // The lock file is named after the catalog and stands in its settings folder while the catalog
    // is open.
    EXPECT_TRUE(QFileInfo::exists(environment.root() + "/Cat/QLY_settings/Maison.lck"));
}

TEST_F(ReaderOpeningTest, UnknownNumberAnswers)
{
    const struct
    {
        // Ok deletes the unknown attributes, No asks for the data path to be changed, and Cancel
        // does neither. The two counts are the signals expected for each answer.
        QMessageBox::StandardButton answer;
        int deletes;
        int modify;
    } cases[] = {{QMessageBox::Ok, 1, 0}, {QMessageBox::No, 0, 1}, {QMessageBox::Cancel, 0, 0}};
    const QString path = write_catalog(
        "Cat/Murs.xml",
        catalog_of("<Node name=\"Murs\">" +
                   material("Mur", "<Attribute id=\"9999\" value=\"y\"/>") + "</Node>\n"));
    for (const auto &c : cases) {
        // New spies for each round, so the counts do not add up over the three answers.
        QSignalSpy deletes(document.get(), &CatalogDatas::attribute_delete_unknown_signal);
        QSignalSpy modify(document.get(), &CatalogDatas::catalog_modify_signal);
        questions.clear();
        // Refilled for each open. The file keeps attribute 9999 whatever was answered before,
        // since nothing is saved here, so each round meets the question again.
        answers = {c.answer};
        document->catalog_load_start(path);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(deletes.size(), c.deletes) << c.answer;
        EXPECT_EQ(modify.size(), c.modify) << c.answer;
        // Each open starts the registries afresh.
        EXPECT_EQ(catalog_names().material_list, QStringList{"Mur"});
    }
}

TEST_F(ReaderOpeningTest, AnotherCatalogReplacesTheTreeAndTheRegistries)
{
    open_house();
    // A QPointer turns null when its object is destroyed, which lets the test see the end of the
    // former model without owning it.
    QPointer<CatalogModel> former = view.cat_model();
    const QString other = write_catalog(
        "Other/Toits.xml", catalog_of("<Node name=\"Toits\">" + material("Tuile") + "</Node>\n"));
    // Marked on purpose: the check further down then shows that opening another catalog clears the
    // flag, and not merely that it was never set.
    document->mark_modified();
    document->catalog_load_start(other);
    // The former tree goes a moment later, a block of rows at a time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return former.isNull(); }));
    ASSERT_EQ(view.cat_model()->rowCount(), 1);
    EXPECT_EQ(row(nullptr, 0)->text(), "Toits");
    EXPECT_EQ(catalog_names().material_list, QStringList{"Tuile"});
    // The upper-case list has to be restarted together with the plain one. A name left over from
    // the former catalog would make a new material look like a duplicate.
    EXPECT_EQ(catalog_names().material_upper_list, QStringList{"TUILE"});
    EXPECT_FALSE(document->modified());
    EXPECT_EQ(settings_list(cat_list_file).size(), 2);
}

TEST_F(DocumentTest, DatabaseLoadersBuildANewCatalog)
{
    const QString database = environment.write_file("bases/prix.db", "data");
    QStringList made;
    QString busy;
    // The code is captured by value because the loop variable changes, while made and busy are
    // references that outlive the loads below. The busy title is read inside the factory, the
    // moment at which the conversion is under way.
    for (const char *code : {"ZORV", "VELKOR", "PENDRIX"})
        document->database_reader_set(code, [this, &made, &busy, code](TarveloDatas *tarvelo,
                                                                       const QString &path,
                                                                       const QString &title) {
            made.append(QString(code) + " " + path + " " + title);
            busy = document->loading()->title();
            return std::make_unique<FakeDatabaseReader>(tarvelo, path, title, false);
        });
    const struct
    {
        QString code;
        // ZORV and VELKOR are named in the busy title; PENDRIX gets the general loading text.
        QString busy;
    } cases[] = {{"ZORV", "Conversion de la base de données : ZORV ..."},
                 {"VELKOR", "Conversion de la base de données : VELKOR ..."},
                 {"PENDRIX", "Chargement en cours ..."}};
    for (const auto &c : cases) {
        made.clear();
        const QString path = environment.root() + "/New/" + c.code + ".xml";
        document->catalog_load_start(path, c.code, database);
        // The factory receives the database as its path and the new catalog's base name as its
        // title. For ZORV the entry is "ZORV", the path of prix.db, then "ZORV" again from
        // ZORV.xml. A single entry also shows that one reader was made.
        EXPECT_EQ(made, QStringList{c.code + " " + database + " " + c.code});
        EXPECT_EQ(document->files().catalog_path, path);
        EXPECT_EQ(busy, c.busy);
        ASSERT_NE(document->catalog_model(), nullptr);
        EXPECT_EQ(document->catalog_model()->rowCount(), 1);
        // The conversion writes the new catalog before it opens it.
        EXPECT_TRUE(read(path).contains("<Node name=\"Importé\""));
        EXPECT_TRUE(document->catalog_shown());
        // The imported folder has already been written to the file, so the new catalog starts
        // without an edit to save.
        EXPECT_FALSE(document->modified());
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
    // Kept to compare addresses later: the open tree must be the same object, not a copy read
    // again from the file.
    const CatalogModel *tree = document->catalog_model();
    const QString database = environment.write_file("bases/prix.db", "data");
    document->database_reader_set(
        "PENDRIX", [](TarveloDatas *tarvelo, const QString &path, const QString &title) {
            return std::make_unique<FakeDatabaseReader>(tarvelo, path, title, true);
        });
    const QString path = environment.root() + "/New/Prix.xml";
    questions.clear();
    // Called directly rather than through catalog_load_start, because the return value is part of
    // what is checked.
    EXPECT_FALSE(document->catalog_convert(path, "PENDRIX", database));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Aucun élément n'a pu être lu dans la base de données.");
    EXPECT_TRUE(questions.at(0).details.contains("run -- unreadable"));
    EXPECT_EQ(document->files().catalog_path, open);
    EXPECT_EQ(document->catalog_model(), tree);
    EXPECT_TRUE(document->catalog_shown());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(document->loading()->isVisible());

    // A database kind without a reader is refused before anything changes.
    questions.clear();
    // Only PENDRIX was given a reader in this test, so VELKOR has none. The refusal is told in one
    // question and the open catalog stays the current one.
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
                         // Reopens on the first signal only; a later one would just raise the
                         // count. The path is read by reference and must outlive the connection's
                         // use.
                         if (reopened++ == 0)
                             document->catalog_load_start(path);
                     });
    // Runs once with the view and once without one. The cast gives both entries the type Hierarchy
    // *, which the braced list needs.
    for (Hierarchy *shown : {&view, static_cast<Hierarchy *>(nullptr)}) {
        document->set_hierarchy(shown);
        reopened = 0;
        questions.clear();
        // The outer load asks first and gets No, which emits the modify signal. The handler starts
        // the inner load, which asks again and gets Cancel. Control then returns to the outer
        // load, which must not disturb the new tree: one reopening, two questions.
        answers = {QMessageBox::No, QMessageBox::Cancel};
        document->catalog_load_start(path);
        // Carries out pending deleteLater requests now, so the checks below run after objects
        // given up by the two loads are gone, not while they still linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(reopened, 1);
        EXPECT_EQ(questions.size(), 2);
        ASSERT_NE(document->catalog_model(), nullptr);
        EXPECT_EQ(document->catalog_model()->rowCount(), 1);
        EXPECT_EQ(catalog_names().material_list, QStringList{"Mur"});
        EXPECT_FALSE(document->loading()->isVisible());
    }
}

// What the reader finds wrong with a catalog reaches the user as sentences of the interface
// language naming the element, what is wrong and what to do; the reader's step names and the
// system's own texts stay in the log.
TEST_F(ReaderOpeningTest, ReadingProblemsAreToldAsSentencesOfTheInterfaceLanguage)
{
    const QString path = environment.root() + "/Cat/Problèmes.xml";
    // The message shows the path with the separators of the platform, so the expected sentences
    // are built from the same form.
    const QString shown = QDir::toNativeSeparators(path);
    // The cases differ in how much is dropped. With the number "12a" just the attribute goes and
    // "Mur" stays; an unnamed link goes without its material "Poteau"; "Cloison", "Vide" and the
    // unnamed element go with their whole content. The expected lines follow the order of the
    // elements in the file.
    const struct
    {
        const char *title;
        QByteArray folders;
        bool vanishes; // removed between the check before the open and the read
        QStringList french;
        QStringList english;
    } cases[] = {
        {"folders without name",
         "<Node><Node name=\"Murs\"/></Node>\n<Node name=\"Sols\"><Node comment=\"x\"/></Node>\n",
         false,
         {"Un dossier sans nom au premier niveau du catalogue est ignoré avec tout ce qu'il "
          "contient : donnez-lui un nom dans le fichier pour qu'il soit lu.",
          "Un dossier sans nom dans le dossier « Sols » est ignoré avec tout ce qu'il contient : "
          "donnez-lui un nom dans le fichier pour qu'il soit lu."},
         {"An unnamed folder at the top level of the catalog is ignored with everything it "
          "holds: give it a name in the file so that it is read.",
          "An unnamed folder in the folder \"Sols\" is ignored with everything it holds: give it "
          "a name in the file so that it is read."}},
        {"duplicate material names",
         "<Node name=\"Finitions\">" + material("Enduit") + material("ENDUIT") + "</Node>\n",
         false,
         {"L'ouvrage « ENDUIT » dans le dossier « Finitions » porte le nom d'un autre ouvrage du "
          "catalogue (aux majuscules près) : il est renommé « ENDUIT - 1 ». Donnez-lui un autre "
          "nom si celui-ci ne convient pas."},
         {"The material \"ENDUIT\" in the folder \"Finitions\" has the name of another material "
          "of the catalog (letter case aside): it is renamed \"ENDUIT - 1\". Give it another "
          "name if this one does not suit."}},
        {"elements and attributes the reader leaves out",
         "<Node name=\"Murs\">" + material("Mur", "<Attribute id=\"12a\" value=\"x\"/>") +
             "<Group name=\"Cloison\"><GroupDef><Attribute value=\"1\"/></GroupDef></Group>"
             "<Group name=\"Vide\"><GroupDef/></Group>"
             "<Group name=\"\"><GroupDef><Attribute id=\"83\" value=\"\"/></GroupDef>"
             "<Link/></Group>" +
             "<Group name=\"Poteau\"><GroupDef><Attribute id=\"83\" value=\"Poteau\"/>"
             "</GroupDef><Link/></Group></Node>\n",
         false,
         {"L'attribut « 12a » de l'élément « Mur » est ignoré : son numéro n'est pas un nombre "
          "entier. Corrigez-le dans le fichier pour qu'il soit lu.",
          "L'élément « Cloison » dans le dossier « Murs » est ignoré avec tout ce qu'il "
          "contient : l'un de ses attributs n'a pas de numéro. Donnez-lui son numéro (id) dans "
          "le fichier pour que l'élément soit lu.",
          "L'élément « Vide » dans le dossier « Murs » est ignoré avec tout ce qu'il contient : "
          "il n'a aucun attribut. Donnez-lui au moins son code (l'attribut 83) dans le fichier "
          "pour qu'il soit lu.",
          "Un élément sans nom dans le dossier « Murs » est ignoré avec tout ce qu'il contient : "
          "son code (l'attribut 83) est vide ou absent. Donnez-lui un code dans le fichier pour "
          "qu'il soit lu.",
          "Un lien sans nom dans l'ouvrage « Poteau » est ignoré : donnez-lui dans le fichier le "
          "nom de l'ouvrage qu'il désigne."},
         {"The attribute \"12a\" of the element \"Mur\" is ignored: its number is not a whole "
          "number. Correct it in the file so that it is read.",
          "The element \"Cloison\" in the folder \"Murs\" is ignored with everything it holds: "
          "one of its attributes has no number. Give that attribute its number (id) in the file "
          "so that the element is read.",
          "The element \"Vide\" in the folder \"Murs\" is ignored with everything it holds: it "
          "has no attribute. Give it at least its code (attribute 83) in the file so that it is "
          "read.",
          "An unnamed element in the folder \"Murs\" is ignored with everything it holds: its "
          "code (attribute 83) is empty or missing. Give it a code in the file so that it is "
          "read.",
          "An unnamed link in the material \"Poteau\" is ignored: give it, in the file, the name "
          "of the material it points to."}},
        {"a file gone between its check and its read",
         "<Node name=\"Murs\"/>\n",
         true,
         {"Le catalogue " + shown +
          " ne peut pas être ouvert. Le fichier ou le dossier n'existe pas. Vérifiez qu'il existe "
          "toujours et que vous avez le droit de le lire."},
         {"The catalog " + shown +
          " cannot be opened. The file or folder does not exist. Check that it still exists and "
          "that you are allowed to read it."}},
    };
    for (const char *language : {"FR", "EN"}) {
        LanguageGuard interface {
            language
        };
        QTranslator translator;
        // The texts in the code are French, so a translation is loaded just for the other
        // language. The translator is declared inside the loop and taken out again before it goes
        // out of scope.
        if (QString(language) != "FR") {
            ASSERT_TRUE(load_translation(translator, language));
            QCoreApplication::installTranslator(&translator);
        }
        for (const auto &test : cases) {
            SCOPED_TRACE(std::string(language) + " " + test.title);
            // Written again for each case, which also brings back the file removed by the last
            // case of the previous language.
            write_catalog("Cat/Problèmes.xml", catalog_of(test.folders));
            QMetaObject::Connection removal;
            // The switch signal is emitted after the file was found and before it is read, so
            // removing the file here reaches the failure of the read itself.
            if (test.vanishes)
                removal = QObject::connect(document.get(), &CatalogDatas::catalog_switch_signal,
                                           [&path] { QFile::remove(path); });
            questions.clear();
            document->catalog_load_start(path);
            // The document serves the whole table in both languages. A connection left in place
            // after the French round would delete the files of the English cases. For the other
            // cases the connection is empty and this does nothing.
            QObject::disconnect(removal);
            // The findings of one read arrive together in a single question, even the five of the
            // third case.
            ASSERT_EQ(questions.size(), 1);
            const QString details = questions.first().details;
            // The dialog numbers the lines of its list.
            QStringList expected;
            // The size is taken before the line is appended, so numbering starts at 0. The
            // sentence is inserted last, so a percent sign in it could not be taken for a
            // placeholder.
            for (const QString &line : QString(language) == "FR" ? test.french : test.english)
                expected.append(QString("%1 ==> %2").arg(expected.size()).arg(line));
            EXPECT_EQ(details.toStdString(), expected.join('\n').toStdString());
            // Matches a reader's step name after the number, as "0 ==> run -- unreadable" would
            // have. Such prefixes belong to the log.
            static const QRegularExpression step("==> [a-z_]+ -- ");
            EXPECT_FALSE(details.contains(step)) << details.toStdString();
            EXPECT_FALSE(details.contains("No such file")) << details.toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
