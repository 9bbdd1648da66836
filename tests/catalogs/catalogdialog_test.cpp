#include "catalogstest.h"

#include "support/filesizelimit.h"

#include "catalogs/widgetcatalognew.h"

#include "document/converttemplate.h"
#include "foundation/attributedefault.h"
#include "foundation/databasekinds.h"
#include "foundation/jsontools.h"
#include "foundation/usermessage.h"
#include "host/creation.h"
#include "host/tarvelopaths.h"
#include "tree/catalogmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QUrl>

#include <optional>

#include <unistd.h>

namespace {

// Gives "<missing>" for a file that cannot be opened, which no expected content equals by chance.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A database reader that builds one folder, or fails.
class FakeReader : public ConvertTemplate
{
public:
    // `reading` may be left out; load() tests it before calling it.
    FakeReader(TarveloDatas *datas, const QString &path, const QString &title, bool fails,
               std::function<void()> reading = nullptr)
        : ConvertTemplate(datas, path, title, true), m_fails(fails), m_reading(std::move(reading))
    {
    }

protected:
    // Keeps the order of a real reading: start_loading(), then the rows or an error, then
    // end_loading(), which runs on failure too. The result tells the caller whether there is
    // anything to write.
    bool load() override
    {
        start_loading();
        // Runs before any row exists, so a test can look at the disk in the middle of a reading.
        if (m_reading)
            m_reading();
        if (m_fails) {
            errors_list.append("run -- unreadable");
        } else {
            // The name "Importé" is what a test later looks for in the written catalog.
            QList<QStandardItem *> row = creation->folder_line("Importé", "Prix");
            cat_model->appendRow(row);
        }
        end_loading();
        return !m_fails;
    }

private:
    bool m_fails;
    std::function<void()> m_reading;
};

// The dialog asks the fixture for modifiers and detection at each call, so a test can change
// `modifiers` or `kinds` after the dialog is built. A convert test first names its file with
// database(), and calls use_fake_reader() before confirming if the database is to be read.
class CatalogDialogTest : public CatalogsTest
{
protected:
    void SetUp() override
    {
        // The base class comes first, as the dialog is built on the document and the data.
        CatalogsTest::SetUp();
        dialog = std::make_unique<WidgetCatalogNew>(document.get(), datas.get());
        dialog->set_modifiers_reader([this] { return modifiers; });
        dialog->set_database_detector([this](const QString &path) {
            DatabaseDetection found;
            // A file that was not registered comes back as a default result, which the dialog
            // treats as not recognised.
            if (!kinds.contains(QFileInfo(path).fileName()))
                return found;
            found.recognised = true;
            found.kind = kinds.value(QFileInfo(path).fileName());
            // The title of the database, from which the dialog can make the name of the new
            // catalog: "Prix 2024.xml".
            found.title = "Prix 2024";
            found.file_path = path;
            return found;
        });
    }
    void TearDown() override
    {
        // The dialog goes before the base class tears down, since it was given pointers to the
        // document and the data.
        dialog.reset();
        CatalogsTest::TearDown();
    }

    template <typename T> T *field(const char *name) const
    {
        // Finds a widget by its object name, and gives null if the dialog has none of that name
        // and type.
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *name() const { return field<QLineEdit>("cat_name"); }
    QPushButton *confirm() const { return field<QPushButton>("bt_creation"); }
    bool shown(const char *widget) const
    {
        // isVisibleTo() tells whether the widget would show with the dialog, so a widget hidden by
        // its mode is told apart from one whose dialog is merely closed.
        return field<QWidget>(widget)->isVisibleTo(dialog.get());
    }
    // A database file the fake detection knows as `kind`.
    QString database(const QString &file, const QString &kind)
    {
        // The key is the file name without its folder, as the detector looks it up that way. The
        // file itself is written as well, so the path exists.
        kinds.insert(file, kind);
        return environment.write_file("Bases/" + file, "base");
    }
    // `reading` runs while the reader reads the database.
    void use_fake_reader(bool fails = false, std::function<void()> reading = nullptr)
    {
        // The test's reader is set for each of these codes. A later call takes the place of the
        // earlier one, which lets a test turn a working reader into a failing one.
        for (const char *code : {"ZORV", "VELKOR", "PENDRIX"})
            document->database_reader_set(
                code,
                [fails, reading](TarveloDatas *tarvelo, const QString &path, const QString &title) {
                    return std::make_unique<FakeReader>(tarvelo, path, title, fails, reading);
                });
    }

    std::unique_ptr<WidgetCatalogNew> dialog;
    // File name to database kind, filled by database() and read by the detector.
    QHash<QString, QString> kinds;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

} // namespace

TEST_F(CatalogDialogTest, EachModeShowsItsTitleButtonAndFields)
{
    const QString base = database("Base.dbf", bdd_type_zorv);
    const struct
    {
        // The three arguments of personnalisation(), in its order. One of them is true in each
        // row.
        bool new_mode, modify, convert;
        QString title, button;
        bool save, bdd, attribute, read_only;
    } cases[] = {
        {true, false, false, "Nouveau catalogue", "Création", true, false, true, false},
        {false, true, false, "Modifier les paramètres", "Modifier", false, false, true, true},
        {false, false, true, "Convertir", "Importer", true, true, false, false},
    };
    for (const auto &c : cases) {
        // A database goes along in convert mode alone; the other two modes get an empty path.
        ASSERT_TRUE(dialog->personnalisation(c.new_mode, c.modify, c.convert,
                                             c.convert ? base : QString()));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), c.title);
        EXPECT_EQ(confirm()->text(), c.button);
        EXPECT_EQ(shown("save_widget"), c.save) << c.title.toStdString();
        EXPECT_EQ(shown("bdd_widget"), c.bdd) << c.title.toStdString();
        EXPECT_EQ(shown("attribute_global_widget"), c.attribute) << c.title.toStdString();
        EXPECT_EQ(name()->isReadOnly(), c.read_only) << c.title.toStdString();
        // Files can be dropped on the dialog when it converts, and in no other mode.
        EXPECT_EQ(dialog->acceptDrops(), c.convert);
        dialog->close();
    }
    // The name still comes from the modify mode shown just before. The title of the database,
    // "Prix 2024", has not replaced it.
    EXPECT_EQ(name()->text(), "Tarvelo") << "a database given with the showing keeps the name";
    // Not exactly one mode: nothing shown.
    EXPECT_FALSE(dialog->personnalisation(true, true, false));
    EXPECT_FALSE(dialog->personnalisation());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CatalogDialogTest, NewModeOffersTheFirstFreeNameAndChecksTypedNames)
{
    // write_file() wants a path below the test's root, so the root and the slash after it are cut
    // from the absolute folder: with root "/tmp/a", "/tmp/a/cats" becomes "cats".
    environment.write_file(
        QFileInfo(default_catalog).absolutePath().mid(environment.root().size() + 1) +
            "/Nouveau catalogue.xml",
        "x");
    // Written in another case, name and extension alike, to show that such a file also counts as
    // taken.
    environment.write_file(
        QFileInfo(default_catalog).absolutePath().mid(environment.root().size() + 1) +
            "/nouveau catalogue - 1.XML",
        "x");
    ASSERT_TRUE(dialog->personnalisation(true));
    // The plain name and number 1 are taken, which leaves 2 as the first free one.
    EXPECT_EQ(name()->text(), "Nouveau catalogue - 2");
    EXPECT_TRUE(confirm()->isEnabled());
    EXPECT_EQ(field<QPushButton>("verification")->toolTip(), "C'est tout bon !");

    // "Ok" is a mark of this table for a name that is accepted. The dialog then shows its own text
    // on the check button and no tooltip on the confirm button.
    const struct
    {
        QString typed;
        QString verdict;
    } cases[] = {
        {"", "Vous ne pouvez pas laisser le titre vide."},
        {"Tarvelo", "Ce catalogue existe déjà."},
        {"Bureau", "Ok"},
    };
    for (const auto &c : cases) {
        name()->setText(c.typed);
        EXPECT_EQ(confirm()->isEnabled(), c.verdict == "Ok") << c.typed.toStdString();
        EXPECT_EQ(confirm()->toolTip(), c.verdict == "Ok" ? QString() : c.verdict);
        EXPECT_EQ(field<QPushButton>("verification")->toolTip(),
                  c.verdict == "Ok" ? "C'est tout bon !" : c.verdict);
    }
    // Tells the verdict on the name typed last, "Bureau", in a message.
    dialog->catalog_verification_show();
    EXPECT_EQ(messages(), QStringList({"C'est tout bon !"}));
}

TEST_F(CatalogDialogTest, CodeAttributeListFollowsTheHostDefinitions)
{
    ASSERT_TRUE(dialog->personnalisation(true));
    auto *list = field<QComboBox>("attribute_list");
    QStringList numbers;
    // The number of an entry is kept as its data, the text being for the user. The last entry,
    // "Aucun", carries an empty number.
    for (int row = 0; row < list->count(); ++row)
        numbers.append(list->itemData(row).toString());
    EXPECT_EQ(numbers.first(), "83");
    EXPECT_EQ(numbers.last(), "");
    EXPECT_EQ(list->itemText(list->count() - 1), "Aucun");
    EXPECT_EQ(list->currentData().toString(), "83");
    EXPECT_TRUE(list->itemText(0).startsWith("83 -- "));

    // Without a definition of 508 the entry is left out; the current one stays chosen.
    const QList<QStandardItem *> found = datas->attribute_model->findItems("508");
    // The row is asked for at each turn, because removing one moves up those below it.
    for (QStandardItem *item : found)
        datas->attribute_model->removeRow(item->row());
    // The entry about to disappear is made the current one, so that loading the list has to choose
    // another.
    attribut_default_obj.set_current("508");
    dialog->catalog_attribute_load();
    EXPECT_EQ(list->findData("508"), -1);
    // `numbers` was filled before the removal, so it still holds 508 and what came after it. There
    // is always an entry after it, as the empty one closes the list.
    EXPECT_EQ(list->currentData().toString(), numbers.at(numbers.indexOf("508") + 1))
        << "the entry that follows its place";
}

TEST_F(CatalogDialogTest, NewModeWritesAndOpensAnEmptyCatalog)
{
    const QString folder = environment.make_folder("Cat") + "/";
    ASSERT_TRUE(dialog->personnalisation(true));
    field<QLineEdit>("save_path")->setText(folder);
    // The space at the end must not reach the file name, which is "Bureau.xml" below.
    name()->setText("Bureau ");
    ASSERT_TRUE(confirm()->isEnabled());
    confirm()->click();

    const QString path = folder + "Bureau.xml";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(document->files().catalog_path, path);
    EXPECT_TRUE(document->catalog_shown());
    // The catalog is not quite empty: its last top row is a folder ready to be filled.
    EXPECT_EQ(view->cat_model()->item(view->cat_model()->rowCount() - 1)->text(),
              "Nouveau dossier");
    // The path file holds JSON in spite of its extension.
    const auto paths = json_parse(read(folder + "QLY_settings/Bureau_path.ini"));
    EXPECT_EQ(json_text(paths.at("tarvelo_version")), "2025");
    EXPECT_EQ(json_text(paths.at("attribute_default")), "83");
}

// A new catalog that cannot be written leaves no side file either (room for the path file,
// not for the catalog). The dialog stays open with what the user typed, for another try.
TEST_F(CatalogDialogTest, NewCatalogThatCannotBeWrittenLeavesNoSideFile)
{
    const QString folder = environment.make_folder("Cat") + "/";
    ASSERT_TRUE(dialog->personnalisation(true));
    field<QLineEdit>("save_path")->setText(folder);
    name()->setText("Bureau");
    {
        // The limit ends with this block, before the checks that follow.
        FileSizeLimit limit(200);
        confirm()->click();
    }
    EXPECT_EQ(messages(),
              QStringList{"Le fichier " + folder +
                          "Bureau.xml n'a pas pu être écrit : Le fichier est trop grand."});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(name()->text(), "Bureau");
    EXPECT_EQ(field<QLineEdit>("save_path")->text(), folder);
    // The document must still be on the catalog that was open before the attempt.
    EXPECT_EQ(document->files().catalog_path, default_catalog);
    // Folders count here too, so the settings folder made for the attempt has to be gone as well
    // as its files.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
        << QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();
}

TEST_F(CatalogDialogTest, ModifyWithNothingChangedOnlyCloses)
{
    const QByteArray before = read(default_catalog);
    int opens = 0;
    // The signal serves as a sign that a catalog was opened again; the count has to stay at zero.
    QObject::connect(document.get(), &CatalogDatas::title_signal, [&opens] { ++opens; });
    ASSERT_TRUE(dialog->personnalisation(false, true));
    EXPECT_EQ(name()->text(), "Tarvelo");
    confirm()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(read(default_catalog), before);
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(CatalogDialogTest, ModifyingTheCodeAttributeSavesAndReloads)
{
    ASSERT_TRUE(dialog->personnalisation(false, true));
    auto *list = field<QComboBox>("attribute_list");
    const int entry = list->findData("507");
    // findData() gives -1 for a number that is not listed, and choosing -1 would empty the choice.
    ASSERT_GE(entry, 0);
    list->setCurrentIndex(entry);
    confirm()->click();

    EXPECT_FALSE(dialog->isVisible());
    // The code attribute is shared by the program, so the change has to reach it as well as the
    // path file.
    EXPECT_EQ(attribut_default_obj.current, "507");
    const auto paths = json_parse(read(document->files().catalog_setting_path_file));
    EXPECT_EQ(json_text(paths.at("attribute_default")), "507");
    const QByteArray saved = read(default_catalog);
    EXPECT_FALSE(saved.contains("id=\"83\"")) << "the former code attribute's rows are left out";
    // The catalog is saved in the normal way, which puts the former file among the backups.
    EXPECT_TRUE(
        QFileInfo(QFileInfo(default_catalog).absolutePath() + "/Backup/Tarvelo.xml").isFile());
    EXPECT_TRUE(document->catalog_shown()) << "reloaded";
    EXPECT_FALSE(document->modified());
}

TEST_F(CatalogDialogTest, ComponentAndOwnCatalogsAreRefusedWithTheirMessages)
{
    const QString component = database("Composants.dbf", bdd_type_zorv_c);
    const QString own = database("Maison.xml", bdd_type_xml);
    const QString excel = database("Prix.xlsx", bdd_type_excel);
    ASSERT_TRUE(dialog->personnalisation(false, false, true));

    // Each refusal returns false and tells one message, in the order of the list below.
    EXPECT_FALSE(dialog->recherche_valide(component, true, true));
    EXPECT_FALSE(dialog->recherche_valide(own, true, true));
    EXPECT_FALSE(dialog->recherche_valide(excel, true, true));
    // This name was not given to database(), so the detector does not know it.
    EXPECT_FALSE(dialog->recherche_valide(environment.root() + "/Bases/inconnu.dbf", true, true));
    EXPECT_EQ(messages(), QStringList({"Cette base de données est une base composant.",
                                       "Cette base de données est déjà un Quillory.",
                                       "Cette base de données ne peut pas être convertie en "
                                       "catalogue.",
                                       "Cette base de données n'a pas été reconnue."}));
    // None of the four refusals may leave a database behind in the dialog.
    EXPECT_TRUE(dialog->bdd_type().isEmpty());
    EXPECT_FALSE(confirm()->isEnabled()) << "no database taken yet";

    // Ctrl alone takes a component database.
    modifiers = Qt::ControlModifier;
    EXPECT_TRUE(dialog->recherche_valide(component, true, true));
    EXPECT_EQ(dialog->bdd_type(), bdd_type_zorv_c);
    EXPECT_EQ(field<QLineEdit>("bdd_path")->text(), component);
    EXPECT_TRUE(confirm()->isEnabled());
    // A database given with the showing (dropped on the main window) is refused with its
    // message, once, and the dialog is not shown.
    modifiers = Qt::NoModifier;
    questions.clear();
    dialog->close();
    // The path passes the same check here as when it is picked in the dialog, and a refusal makes
    // the showing itself fail.
    EXPECT_FALSE(dialog->personnalisation(false, false, true, component));
    EXPECT_EQ(messages(), QStringList{"Cette base de données est une base composant."});
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CatalogDialogTest, DropsInConvertModeOnlyOneFile)
{
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString other = database("Autre.dbf", bdd_type_zorv);
    // Sends the event straight to the dialog, without a mouse, and tells whether it was accepted.
    // The event keeps a pointer to `data`, which therefore has to live until sendEvent() returns.
    const auto drag = [this](const QStringList &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls.append(QUrl::fromLocalFile(file));
        data.setUrls(urls);
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.get(), &event);
        return event.isAccepted();
    };
    ASSERT_TRUE(dialog->personnalisation(true));
    EXPECT_FALSE(drag({base})) << "new mode";
    dialog->close();
    ASSERT_TRUE(dialog->personnalisation(false, false, true));
    EXPECT_TRUE(drag({base}));
    // The dialog converts one database at a time, so two files are refused, even though each would
    // do by itself.
    EXPECT_FALSE(drag({base, other}));
    EXPECT_TRUE(dialog->bdd_type().isEmpty()) << "a drag takes nothing";

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(base)});
    // The database is taken at the drop, after the same detection as a picked file.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.get(), &drop);
    EXPECT_EQ(dialog->bdd_type(), bdd_type_zorv);
    EXPECT_EQ(field<QLineEdit>("bdd_path")->text(), base);
}

TEST_F(CatalogDialogTest, ConversionWritesTheNewCatalogAndOpensIt)
{
    use_fake_reader();
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString folder = environment.make_folder("Cat") + "/";
    ASSERT_TRUE(dialog->personnalisation(false, false, true, base));
    field<QLineEdit>("save_path")->setText(folder);
    // Puts the title of the database in the name field. The file is therefore "Prix 2024.xml"
    // below, though the test types no name.
    dialog->catalog_title_change();
    ASSERT_TRUE(confirm()->isEnabled());
    confirm()->click();

    // The warning is the one question asked. No answer was set, so the default one lets the
    // conversion go on.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.at(0).message.startsWith(
        "Attention, une mauvaise configuration de la version d'Tarvelo"));
    const QString path = folder + "Prix 2024.xml";
    EXPECT_TRUE(QFileInfo(path).isFile());
    // The folder made by the reader has gone through the model into the file.
    EXPECT_TRUE(read(path).contains("Importé"));
    EXPECT_TRUE(QFileInfo(folder + "QLY_settings/Prix 2024_display.ini").isFile());
    EXPECT_TRUE(QFileInfo(folder + "QLY_settings/Prix 2024_path.ini").isFile());
    EXPECT_EQ(document->files().catalog_path, path);
    EXPECT_FALSE(document->modified());
    EXPECT_EQ(dialog->bdd_type(), bdd_type_zorv) << "kept for the next conversion";
}

// Reading a database may take long: the program ended meanwhile leaves no side file of a
// catalog that does not exist. The path file takes its place once the database is read.
TEST_F(CatalogDialogTest, NoPathFileIsInPlaceWhileTheDatabaseIsRead)
{
    const QString folder = environment.make_folder("Cat") + "/";
    const QString path_file = folder + "QLY_settings/Prix 2024_path.ini";
    // Starts as true so that the test also fails if the reader is never run.
    bool in_place = true;
    // Called from inside load(), while the click below is being handled.
    use_fake_reader(false, [&] { in_place = QFileInfo::exists(path_file); });
    const QString base = database("Base.dbf", bdd_type_zorv);
    ASSERT_TRUE(dialog->personnalisation(false, false, true, base));
    field<QLineEdit>("save_path")->setText(folder);
    name()->setText("Prix 2024");
    confirm()->click();
    EXPECT_FALSE(in_place);
    EXPECT_EQ(document->files().catalog_path, folder + "Prix 2024.xml");
    // Once the conversion is over the path file is there, with the version in it.
    EXPECT_EQ(json_text(json_parse(read(path_file)).at("tarvelo_version")), "2025");
}

TEST_F(CatalogDialogTest, ConversionCancelledAtTheWarningWritesNothing)
{
    use_fake_reader();
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString folder = environment.make_folder("Cat") + "/";
    ASSERT_TRUE(dialog->personnalisation(false, false, true, base));
    field<QLineEdit>("save_path")->setText(folder);
    dialog->catalog_title_change();
    // The warning comes before anything is written, so a refusal has nothing to take back.
    answers = {QMessageBox::Cancel};
    confirm()->click();
    // A refusal closes the dialog, whereas a conversion that fails leaves it open.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder + "Prix 2024.xml"));
    EXPECT_FALSE(QFileInfo::exists(folder + "QLY_settings/Prix 2024_path.ini"));
    EXPECT_EQ(document->files().catalog_path, default_catalog);
}

// A conversion that writes no catalog changes nothing: the open catalog stays open, with its
// tree, its lock and its host settings, and no side file of the attempt is left.
TEST_F(CatalogDialogTest, ConversionThatWritesNoCatalogKeepsTheOpenOne)
{
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString folder = environment.make_folder("Cat") + "/";
    const QByteArray before = read(default_catalog);
    // The address is kept as well: the same model must still be shown, not an equal one loaded
    // again.
    const CatalogModel *tree = view->cat_model();
    // The writer's own messages reach the message box, as in the program.
    struct ShownMessages
    {
        ShownMessages() { MessageDialog::install_as_message_handler(); }
        // Done in a destructor so that the handler is also taken off when an ASSERT leaves the
        // test early.
        ~ShownMessages() { set_user_message_handler(nullptr); }
    } shown;
    const struct
    {
        const char *name;
        // Runs after the working reader is set, so it can put a failing one in its place.
        std::function<void()> arrange;
        QString told;
        rlim_t size_limit; // 0: none
    } cases[] = {
        // The new catalog's path file cannot be read: the host folders it needs are gone.
        {"path file", [this] { datas->version_datas.value("2025")->prj_path.clear(); },
         "Le catalogue ne peut pas être ouvert.", 0},
        // Nothing could be read from the database.
        {"reader", [this] { use_fake_reader(true); },
         "Aucun élément n'a pu être lu dans la base de données.", 0},
        // Room for the path file, not for the catalog.
        {"writer", [] {}, "Le fichier %1 n'a pas pu être écrit : Le fichier est trop grand.", 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Set again at each turn, or the failing reader of the second case would still serve in
        // the third.
        use_fake_reader();
        c.arrange();
        ASSERT_TRUE(dialog->personnalisation(false, false, true, base));
        field<QLineEdit>("save_path")->setText(folder);
        name()->setText("Prix 2024");
        questions.clear();
        {
            // Being optional, the limit exists just for the case that asks for one, and ends with
            // the block before files are checked.
            std::optional<FileSizeLimit> limit;
            if (c.size_limit)
                limit.emplace(c.size_limit);
            dialog->catalog_new_creation_start();
        }
        EXPECT_FALSE(QFileInfo(folder + "Prix 2024.xml").isFile());
        EXPECT_EQ(read(default_catalog), before);
        EXPECT_TRUE(dialog->isVisible()) << "kept open for another try";
        EXPECT_EQ(name()->text(), "Prix 2024");
        ASSERT_EQ(questions.size(), 2) << "the warning, then what went wrong";
        // A text without %1 comes back from arg() unchanged, so the three cases can share this
        // line.
        EXPECT_EQ(questions.at(1).message, QString(c.told).arg(folder + "Prix 2024.xml"));
        EXPECT_EQ(document->files().catalog_path, default_catalog);
        EXPECT_TRUE(document->catalog_shown());
        // The tree has not been rebuilt, so rows and items held elsewhere are still valid.
        EXPECT_EQ(view->cat_model(), tree);
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(default_catalog).absolutePath() +
                                      "/QLY_settings/Tarvelo.lck"));
        EXPECT_EQ(datas->version_tarvelo_current, "2025");
        EXPECT_FALSE(QFileInfo::exists(folder + "QLY_settings")) << "no side file left";
        // Puts back the folder that the first case cleared; the later cases need it to get past
        // the path file.
        datas->version_datas.value("2025")->load_paths();
        // The next case starts from an empty folder, so a leftover can come from its own attempt
        // alone.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
}

// A path file left by an earlier catalog of that name is put back as it was.
TEST_F(CatalogDialogTest, ConversionThatWritesNoCatalogPutsBackAFormerPathFile)
{
    // The reader fails after the path file may have been prepared, which is when a former one is
    // at risk.
    use_fake_reader(true);
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString folder = environment.make_folder("Cat") + "/";
    // Compared byte for byte at the end, so a file written again with the same values in another
    // layout would not pass.
    const QByteArray former = "{\n  \"tarvelo_version\": \"2025\"\n}\n";
    environment.write_file("Cat/QLY_settings/Prix 2024_path.ini", former);
    ASSERT_TRUE(dialog->personnalisation(false, false, true, base));
    field<QLineEdit>("save_path")->setText(folder);
    name()->setText("Prix 2024");
    dialog->catalog_new_creation_start();
    EXPECT_EQ(document->files().catalog_path, default_catalog);
    EXPECT_EQ(read(folder + "QLY_settings/Prix 2024_path.ini"), former);
}

// A folder the program cannot write into is told, in each mode that creates a catalog. Its side
// folder's name is taken by a file here, which stops root as well.
TEST_F(CatalogDialogTest, AFolderThatCannotBeWrittenIsTold)
{
    use_fake_reader();
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString folder = environment.make_folder("Bloqué") + "/";
    // A plain file with the name of the settings folder keeps that folder from being created,
    // whatever rights the user has.
    environment.write_file("Bloqué/QLY_settings", "fichier");
    for (const bool convert : {false, true}) {
        SCOPED_TRACE(convert ? "convert" : "new");
        ASSERT_TRUE(dialog->personnalisation(!convert, false, convert, convert ? base : QString()));
        field<QLineEdit>("save_path")->setText(folder);
        name()->setText("Bureau");
        questions.clear();
        dialog->catalog_new_creation_start();
        // Stops here if nothing was told, as last() must not be called on an empty list.
        ASSERT_FALSE(questions.isEmpty());
        // The folder and the reason in the message itself.
        EXPECT_EQ(questions.last().message,
                  "Le dossier ne peut pas être écrit.\nLe dossier " + folder +
                      "QLY_settings n'a pas pu être créé : Un élément du chemin n'est pas un "
                      "dossier.");
        EXPECT_EQ(document->files().catalog_path, default_catalog);
        EXPECT_FALSE(QFileInfo::exists(folder + "Bureau.xml"));
        // The file in the way belongs to the user and has to stay a file.
        EXPECT_TRUE(QFileInfo(folder + "QLY_settings").isFile());
    }
}

// A pick the dialog refuses is told once, with its reason, and the database taken before is
// given up: the confirm button never converts another file than the one chosen last.
TEST_F(CatalogDialogTest, ARefusedPickIsToldAndTheFormerDatabaseIsGivenUp)
{
    use_fake_reader();
    const QString base = database("Base.dbf", bdd_type_zorv);
    // Files the program's own detection reads.
    dialog->set_database_detector([this](const QString &path) {
        // Files registered with database() still get a made-up result. The others go through the
        // real detection, which reads their content.
        if (kinds.contains(QFileInfo(path).fileName()))
            return DatabaseDetection{true, kinds.value(QFileInfo(path).fileName()), "Prix 2024",
                                     path, QString()};
        return detect_database(path);
    });
    const QString locked = environment.write_file("Bases/Verrou.dbf", "base");
    // Leaves the owner the right to write but not to read, so opening the file for reading fails.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    const struct
    {
        const char *name;
        QString path;
        QString message;
    } cases[] = {
        {"empty", environment.write_file("Bases/Vide.dbf", ""),
         "Erreur -- Cette base de données n'a pas été reconnue."},
        {"truncated", environment.write_file("Bases/Coupée.dbf", "\x03\x7b\x01\x01"),
         "Erreur -- Cette base de données n'a pas été reconnue."},
        {"renamed", environment.write_file("Bases/Notes.dbf", "quelques notes"),
         "Erreur -- Cette base de données n'a pas été reconnue."},
        // Root reads every file: the case is for other users only.
        {"unreadable", locked, "Erreur -- Le fichier ne peut pas être lu : "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path == locked && ::geteuid() == 0)
            continue;
        // Each case starts with a good database already taken, so that there is one to give up.
        ASSERT_TRUE(dialog->personnalisation(false, false, true, base));
        ASSERT_EQ(field<QLineEdit>("bdd_path")->text(), base);
        questions.clear();
        // Sets what the file chooser returns when bdd_browser() asks for a file.
        pick({c.path});
        dialog->bdd_browser();
        ASSERT_EQ(questions.size(), 1) << "told once";
        // The start is enough: the reason given by the system follows the colon in the unreadable
        // case.
        EXPECT_TRUE(questions.at(0).message.startsWith(c.message))
            << questions.at(0).message.toStdString();
        EXPECT_EQ(questions.at(0).details, c.path);
        EXPECT_TRUE(dialog->bdd_type().isEmpty());
        EXPECT_TRUE(field<QLineEdit>("bdd_path")->text().isEmpty());
        // With no database left there is nothing to convert, although the name and folder are
        // still filled in.
        EXPECT_FALSE(confirm()->isEnabled());
        dialog->close();
    }
}

TEST_F(CatalogDialogTest, ProjectFolderMustBeAProjectWithItsOwnSettings)
{
    // This folder lacks the ".prj" ending, which is the first thing refused.
    const QString plain = environment.make_folder("Projets/Maison") + "/";
    const QString standard = environment.make_folder("Projets/Standard.prj") + "/";
    // Every setting here is STD, so the project has nothing of its own to offer. The folder
    // "Bureau.prj" below has no such file and is accepted.
    environment.write_file("Projets/Standard.prj/project.cfg",
                           "STIFT=STD\nMUSTER=STD\nLAYER=STD\nASW=STD\nATTR=STD\n");
    const QString own = environment.make_folder("Projets/Bureau.prj") + "/";
    ASSERT_TRUE(dialog->personnalisation(true));
    auto *data_path = field<QLineEdit>("datas_path");
    const QString before = data_path->text();

    // One answer for each opening of the folder chooser, used in this order by the three calls.
    pick({plain, standard, own});
    dialog->datas_browser();
    dialog->datas_browser();
    // Two refusals in a row leave the path that was there at the start.
    EXPECT_EQ(data_path->text(), before);
    EXPECT_EQ(messages(), QStringList({"Le Nom du dossier choisi doit finir par '.prj', désolé",
                                       "L'ensemble des paramètres de ce projet est en STD."}));
    dialog->datas_browser();
    EXPECT_EQ(data_path->text(), own);
    // Taking a project folder also ticks the box that says so.
    EXPECT_TRUE(field<QCheckBox>("datas_prj")->isChecked());
}

TEST_F(CatalogDialogTest, NewCatalogNeedsAnExistingFolder)
{
    ASSERT_TRUE(dialog->personnalisation(true));
    // An empty path counts as a folder that does not exist.
    field<QLineEdit>("save_path")->setText(QString());
    name()->setText("Bureau");
    dialog->catalog_new_creation_start();
    EXPECT_EQ(messages(), QStringList({"Le dossier n'existe pas"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(document->files().catalog_path, default_catalog);
    // With an empty folder the path would be the bare file name, which lands in the working
    // directory.
    EXPECT_FALSE(QFileInfo::exists("Bureau.xml"));
}

TEST_F(CatalogDialogTest, ModifyingOnlyTheDataFolderAsksToSaveThenReloads)
{
    const QString project = environment.make_folder("Projets/Bureau.prj") + "/";
    int opens = 0;
    QObject::connect(document.get(), &CatalogDatas::title_signal, [&opens] { ++opens; });
    // Without unsaved work the question about saving would not come up.
    document->mark_modified();
    ASSERT_TRUE(dialog->personnalisation(false, true));
    // The name and the code attribute stay as they are; the data folder alone has to be enough to
    // cause a reload.
    field<QLineEdit>("datas_path")->setText(project);

    // Cancel at the save question: the path file stays as it was, the dialog stays.
    const QByteArray path_file = read(document->files().catalog_setting_path_file);
    answers = {QMessageBox::Cancel};
    confirm()->click();
    EXPECT_EQ(messages(), QStringList({"Voulez-vous sauvegarder votre travail ?"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(opens, 0);
    // The new folder is not written until the question is answered, so Cancel leaves nothing half
    // changed.
    EXPECT_EQ(read(document->files().catalog_setting_path_file), path_file);

    // The unsaved work is given up but the new setting is kept: the document is opened again, no
    // longer modified, with the new folder in its path file.
    answers = {QMessageBox::No};
    confirm()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(opens, 1) << "reloaded";
    EXPECT_FALSE(document->modified());
    // The path is stored without its closing slash, which chopped(1) takes off the expected one.
    EXPECT_EQ(
        json_text(
            json_parse(read(document->files().catalog_setting_path_file)).at("user_data_path")),
        project.chopped(1));
}
