#include "catalogstest.h"

#include "catalogs/widgetcatalognew.h"

#include "document/converttemplate.h"
#include "foundation/attributedefault.h"
#include "foundation/databasekinds.h"
#include "foundation/jsontools.h"
#include "host/creation.h"
#include "host/tarvelopaths.h"
#include "tree/catalogmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStandardItemModel>
#include <QUrl>

namespace {

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A database reader that builds one folder, or fails.
class FakeReader : public ConvertTemplate
{
public:
    FakeReader(TarveloDatas *datas, const QString &path, const QString &title, bool fails)
        : ConvertTemplate(datas, path, title, true), m_fails(fails)
    {
    }
    bool run() override
    {
        start_loading();
        if (m_fails) {
            errors_list.append("run -- unreadable");
        } else {
            QList<QStandardItem *> row = creation->folder_line("Importé", "Prix");
            cat_model->appendRow(row);
        }
        end_loading();
        return !m_fails;
    }

private:
    bool m_fails;
};

class CatalogDialogTest : public CatalogsTest
{
protected:
    void SetUp() override
    {
        CatalogsTest::SetUp();
        dialog = std::make_unique<WidgetCatalogNew>(document.get(), datas.get());
        dialog->set_modifiers_reader([this] { return modifiers; });
        dialog->set_database_detector([this](const QString &path) {
            DatabaseDetection found;
            if (!kinds.contains(QFileInfo(path).fileName()))
                return found;
            found.recognised = true;
            found.kind = kinds.value(QFileInfo(path).fileName());
            found.title = "Prix 2024";
            found.file_path = path;
            return found;
        });
    }
    void TearDown() override
    {
        dialog.reset();
        CatalogsTest::TearDown();
    }

    template <typename T> T *field(const char *name) const
    {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *name() const { return field<QLineEdit>("cat_name"); }
    QPushButton *confirm() const { return field<QPushButton>("bt_creation"); }
    bool shown(const char *widget) const
    {
        return field<QWidget>(widget)->isVisibleTo(dialog.get());
    }
    // A database file the fake detection knows as `kind`.
    QString database(const QString &file, const QString &kind)
    {
        kinds.insert(file, kind);
        return environment.write_file("Bases/" + file, "base");
    }
    void use_fake_reader(bool fails = false)
    {
        for (const char *code : {"ZORV", "VELKOR", "PENDRIX"})
            document->database_reader_set(
                code, [fails](TarveloDatas *tarvelo, const QString &path, const QString &title) {
                    return std::make_unique<FakeReader>(tarvelo, path, title, fails);
                });
    }

    std::unique_ptr<WidgetCatalogNew> dialog;
    QHash<QString, QString> kinds;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

} // namespace

TEST_F(CatalogDialogTest, EachModeShowsItsTitleButtonAndFields)
{
    const QString base = database("Base.dbf", bdd_type_zorv);
    const struct
    {
        bool new_mode, modify, convert;
        QString title, button;
        bool save, bdd, attribute, read_only;
    } cases[] = {
        {true, false, false, "Nouveau catalogue", "Création", true, false, true, false},
        {false, true, false, "Modifier les paramètres", "Modifier", false, false, true, true},
        {false, false, true, "Convertir", "Importer", true, true, false, false},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(dialog->personnalisation(c.new_mode, c.modify, c.convert,
                                             c.convert ? base : QString()));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), c.title);
        EXPECT_EQ(confirm()->text(), c.button);
        EXPECT_EQ(shown("save_widget"), c.save) << c.title.toStdString();
        EXPECT_EQ(shown("bdd_widget"), c.bdd) << c.title.toStdString();
        EXPECT_EQ(shown("attribute_global_widget"), c.attribute) << c.title.toStdString();
        EXPECT_EQ(name()->isReadOnly(), c.read_only) << c.title.toStdString();
        EXPECT_EQ(dialog->acceptDrops(), c.convert);
        dialog->close();
    }
    EXPECT_EQ(name()->text(), "Tarvelo") << "a database given with the showing keeps the name";
    // Not exactly one mode: nothing shown.
    EXPECT_FALSE(dialog->personnalisation(true, true, false));
    EXPECT_FALSE(dialog->personnalisation());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CatalogDialogTest, NewModeOffersTheFirstFreeNameAndChecksTypedNames)
{
    environment.write_file(
        QFileInfo(default_catalog).absolutePath().mid(environment.root().size() + 1) +
            "/Nouveau catalogue.xml",
        "x");
    environment.write_file(
        QFileInfo(default_catalog).absolutePath().mid(environment.root().size() + 1) +
            "/nouveau catalogue - 1.XML",
        "x");
    ASSERT_TRUE(dialog->personnalisation(true));
    EXPECT_EQ(name()->text(), "Nouveau catalogue - 2");
    EXPECT_TRUE(confirm()->isEnabled());
    EXPECT_EQ(field<QPushButton>("verification")->toolTip(), "C'est tout bon!");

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
                  c.verdict == "Ok" ? "C'est tout bon!" : c.verdict);
    }
    dialog->catalog_verification_show();
    EXPECT_EQ(messages(), QStringList({"C'est tout bon!"}));
}

TEST_F(CatalogDialogTest, CodeAttributeListFollowsTheHostDefinitions)
{
    ASSERT_TRUE(dialog->personnalisation(true));
    auto *list = field<QComboBox>("attribute_list");
    QStringList numbers;
    for (int row = 0; row < list->count(); ++row)
        numbers.append(list->itemData(row).toString());
    EXPECT_EQ(numbers.first(), "83");
    EXPECT_EQ(numbers.last(), "");
    EXPECT_EQ(list->itemText(list->count() - 1), "Aucun");
    EXPECT_EQ(list->currentData().toString(), "83");
    EXPECT_TRUE(list->itemText(0).startsWith("83 -- "));

    // Without a definition of 508 the entry is left out; the current one stays chosen.
    const QList<QStandardItem *> found = datas->attribute_model->findItems("508");
    for (QStandardItem *item : found)
        datas->attribute_model->removeRow(item->row());
    attribut_default_obj.set_current("508");
    dialog->catalog_attribute_load();
    EXPECT_EQ(list->findData("508"), -1);
    EXPECT_EQ(list->currentData().toString(), numbers.at(numbers.indexOf("508") + 1))
        << "the entry that follows its place";
}

TEST_F(CatalogDialogTest, NewModeWritesAndOpensAnEmptyCatalog)
{
    const QString folder = environment.make_folder("Cat") + "/";
    ASSERT_TRUE(dialog->personnalisation(true));
    field<QLineEdit>("save_path")->setText(folder);
    name()->setText("Bureau ");
    ASSERT_TRUE(confirm()->isEnabled());
    confirm()->click();

    const QString path = folder + "Bureau.xml";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(document->catalog_path, path);
    EXPECT_TRUE(document->catalog_shown());
    EXPECT_EQ(view->cat_model()->item(view->cat_model()->rowCount() - 1)->text(),
              "Nouveau dossier");
    const auto paths = json_parse(read(folder + "QLY_settings/Bureau_path.ini"));
    EXPECT_EQ(json_text(paths.at("tarvelo_version")), "2025");
    EXPECT_EQ(json_text(paths.at("attribute_default")), "83");
}

TEST_F(CatalogDialogTest, ModifyWithNothingChangedOnlyCloses)
{
    const QByteArray before = read(default_catalog);
    int opens = 0;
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
    ASSERT_GE(entry, 0);
    list->setCurrentIndex(entry);
    confirm()->click();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(attribut_default_obj.current, "507");
    const auto paths = json_parse(read(document->catalog_setting_path_file));
    EXPECT_EQ(json_text(paths.at("attribute_default")), "507");
    const QByteArray saved = read(default_catalog);
    EXPECT_FALSE(saved.contains("id=\"83\"")) << "the former code attribute's rows are left out";
    EXPECT_TRUE(
        QFileInfo(QFileInfo(default_catalog).absolutePath() + "/Backup/Tarvelo.xml").isFile());
    EXPECT_TRUE(document->catalog_shown()) << "reloaded";
    EXPECT_FALSE(document->change_made);
}

TEST_F(CatalogDialogTest, ComponentAndOwnCatalogsAreRefusedWithTheirMessages)
{
    const QString component = database("Composants.dbf", bdd_type_zorv_c);
    const QString own = database("Maison.xml", bdd_type_xml);
    const QString excel = database("Prix.xlsx", bdd_type_excel);
    ASSERT_TRUE(dialog->personnalisation(false, false, true));

    EXPECT_FALSE(dialog->recherche_valide(component, true, true));
    EXPECT_FALSE(dialog->recherche_valide(own, true, true));
    EXPECT_FALSE(dialog->recherche_valide(excel, true, true));
    EXPECT_FALSE(dialog->recherche_valide(environment.root() + "/Bases/inconnu.dbf", true, true));
    EXPECT_EQ(messages(), QStringList({"Cette base de données est une base composant.",
                                       "Cette base de données est déjà un Quillory."}));
    EXPECT_TRUE(dialog->bdd_type().isEmpty());
    EXPECT_FALSE(confirm()->isEnabled()) << "no database taken yet";

    // Ctrl alone takes a component database.
    modifiers = Qt::ControlModifier;
    EXPECT_TRUE(dialog->recherche_valide(component, true, true));
    EXPECT_EQ(dialog->bdd_type(), bdd_type_zorv_c);
    EXPECT_EQ(field<QLineEdit>("bdd_path")->text(), component);
    EXPECT_TRUE(confirm()->isEnabled());
    // A database given with the showing is refused without a word.
    modifiers = Qt::NoModifier;
    questions.clear();
    dialog->close();
    EXPECT_FALSE(dialog->personnalisation(false, false, true, own));
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CatalogDialogTest, DropsInConvertModeOnlyOneFile)
{
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString other = database("Autre.dbf", bdd_type_zorv);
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
    EXPECT_FALSE(drag({base, other}));
    EXPECT_TRUE(dialog->bdd_type().isEmpty()) << "a drag takes nothing";

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(base)});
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
    dialog->catalog_title_change();
    ASSERT_TRUE(confirm()->isEnabled());
    confirm()->click();

    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.at(0).message.startsWith(
        "Attention, une mauvaise configuration de la version d'Tarvelo"));
    const QString path = folder + "Prix 2024.xml";
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(read(path).contains("Importé"));
    EXPECT_TRUE(QFileInfo(folder + "QLY_settings/Prix 2024_display.ini").isFile());
    EXPECT_TRUE(QFileInfo(folder + "QLY_settings/Prix 2024_path.ini").isFile());
    EXPECT_EQ(document->catalog_path, path);
    EXPECT_FALSE(document->change_made);
    EXPECT_EQ(dialog->bdd_type(), bdd_type_zorv) << "kept for the next conversion";
}

TEST_F(CatalogDialogTest, ConversionCancelledAtTheWarningWritesNothing)
{
    use_fake_reader();
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString folder = environment.make_folder("Cat") + "/";
    ASSERT_TRUE(dialog->personnalisation(false, false, true, base));
    field<QLineEdit>("save_path")->setText(folder);
    dialog->catalog_title_change();
    answers = {QMessageBox::Cancel};
    confirm()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(QFileInfo::exists(folder + "Prix 2024.xml"));
    EXPECT_FALSE(QFileInfo::exists(folder + "QLY_settings/Prix 2024_path.ini"));
    EXPECT_EQ(document->catalog_path, default_catalog);
}

TEST_F(CatalogDialogTest, ConversionThatCannotOpenTheNewCatalogWritesNoCatalog)
{
    const QString base = database("Base.dbf", bdd_type_zorv);
    const QString folder = environment.make_folder("Cat") + "/";
    const QByteArray before = read(default_catalog);
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        bool opened;
    } cases[] = {
        // The new catalog's path file cannot be read: the host folders it needs are gone.
        {"path file", [this] { datas->version_datas.value("2025")->prj_path.clear(); }, false},
        // The reader fails: the tree shown is not the database's.
        {"reader", [this] { use_fake_reader(true); }, true},
    };
    for (const auto &c : cases) {
        use_fake_reader();
        c.arrange();
        ASSERT_TRUE(dialog->personnalisation(false, false, true, base)) << c.name;
        field<QLineEdit>("save_path")->setText(folder);
        dialog->catalog_title_change();
        questions.clear();
        confirm()->click();
        EXPECT_FALSE(QFileInfo::exists(folder + "Prix 2024.xml")) << c.name;
        EXPECT_EQ(read(default_catalog), before) << c.name;
        ASSERT_GE(questions.size(), 2) << c.name << " the warning, then what went wrong";
        EXPECT_EQ(document->catalog_path == default_catalog, !c.opened) << c.name;
        QFile::remove(folder + "QLY_settings/Prix 2024_path.ini");
        datas->version_datas.value("2025")->load_paths();
    }
}

TEST_F(CatalogDialogTest, ProjectFolderMustBeAProjectWithItsOwnSettings)
{
    const QString plain = environment.make_folder("Projets/Maison") + "/";
    const QString standard = environment.make_folder("Projets/Standard.prj") + "/";
    environment.write_file("Projets/Standard.prj/project.cfg",
                           "STIFT=STD\nMUSTER=STD\nLAYER=STD\nASW=STD\nATTR=STD\n");
    const QString own = environment.make_folder("Projets/Bureau.prj") + "/";
    ASSERT_TRUE(dialog->personnalisation(true));
    auto *data_path = field<QLineEdit>("datas_path");
    const QString before = data_path->text();

    pick({plain, standard, own});
    dialog->datas_browser();
    dialog->datas_browser();
    EXPECT_EQ(data_path->text(), before);
    EXPECT_EQ(messages(), QStringList({"Le Nom du dossier choisi doit finir par '.prj', désolé",
                                       "L'ensemble des paramètres de ce projet est en STD."}));
    dialog->datas_browser();
    EXPECT_EQ(data_path->text(), own);
    EXPECT_TRUE(field<QCheckBox>("datas_prj")->isChecked());
}

TEST_F(CatalogDialogTest, NewCatalogNeedsAnExistingFolder)
{
    ASSERT_TRUE(dialog->personnalisation(true));
    field<QLineEdit>("save_path")->setText(QString());
    name()->setText("Bureau");
    dialog->catalog_new_creation_start();
    EXPECT_EQ(messages(), QStringList({"Le dossier n'existe pas"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(document->catalog_path, default_catalog);
    EXPECT_FALSE(QFileInfo::exists("Bureau.xml"));
}

TEST_F(CatalogDialogTest, ModifyingOnlyTheDataFolderAsksToSaveThenReloads)
{
    const QString project = environment.make_folder("Projets/Bureau.prj") + "/";
    int opens = 0;
    QObject::connect(document.get(), &CatalogDatas::title_signal, [&opens] { ++opens; });
    document->change_made = true;
    ASSERT_TRUE(dialog->personnalisation(false, true));
    field<QLineEdit>("datas_path")->setText(project);

    // Cancel at the save question: the path file is written, the dialog stays.
    answers = {QMessageBox::Cancel};
    confirm()->click();
    EXPECT_EQ(messages(), QStringList({"Voulez-vous sauvegarder votre travail?"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(json_text(json_parse(read(document->catalog_setting_path_file)).at("user_data_path")),
              project.chopped(1));

    answers = {QMessageBox::No};
    confirm()->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(opens, 1) << "reloaded";
    EXPECT_FALSE(document->change_made);
}
