#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfiterwidget.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/splash.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A catalog with a big folder of `materials` materials of two components each, and a small
// folder holding one material.
QByteArray big_catalog(int materials)
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                       "  <Node name=\"Petit lot\"><Group name=\"Seul\"><GroupDef><Attribute "
                       "id=\"83\" value=\"Seul\"/></GroupDef></Group></Node>\n"
                       "  <Node name=\"Gros lot\">\n";
    for (int material = 0; material < materials; ++material) {
        const QByteArray number = QByteArray::number(material);
        bytes += "    <Group name=\"Ouvrage " + number +
                 "\"><GroupDef><Attribute id=\"83\" value=\"Ouvrage " + number +
                 "\"/><Attribute id=\"202\" value=\"m²\"/></GroupDef>"
                 "<Position name=\"Bloc\"><PositionDef><Attribute id=\"202\" value=\"u\"/>"
                 "</PositionDef></Position><Position name=\"Mortier\"><PositionDef>"
                 "<Attribute id=\"202\" value=\"kg\"/></PositionDef></Position></Group>\n";
    }
    return bytes + "  </Node>\n</TarveloCatalog>\n";
}

// The titles the busy window showed, and whether it was still shown when asked.
class SplashWatch : public QObject
{
public:
    explicit SplashWatch(Splash *splash) : m_splash(splash) { splash->installEventFilter(this); }
    bool shown() const { return m_splash->isVisible(); }
    QStringList titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_splash && event->type() == QEvent::Show)
            titles.append(m_splash->title());
        return false;
    }

private:
    Splash *m_splash;
};

// The main window on a catalog big enough for the busy window.
class BusyWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        const QString catalog = environment.write_file("Catalogues/Grand.xml", big_catalog(2000));
        main = std::make_unique<Mainwindow>(false, true, catalog);
        ASSERT_FALSE(main->start_failed());
        ASSERT_EQ(main->catalog->catalog_path, catalog);
        ui = main->ui.get();
        watch = std::make_unique<SplashWatch>(main->catalog->loading.get());
    }

    void select(const QString &name)
    {
        const QList<QStandardItem *> found = ui->hierarchy->cat_model()->elements_named(name);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        ASSERT_TRUE(ui->hierarchy->tree_select_list({CatalogItem::from(found.first())->guid()}));
    }

    // Runs the command; the busy window showed `titles` during it and is closed after.
    void expect_busy(const char *command, const std::function<void()> &run,
                     const QStringList &titles)
    {
        SCOPED_TRACE(command);
        watch->titles.clear();
        run();
        EXPECT_EQ(watch->titles.join(" | ").toStdString(), titles.join(" | ").toStdString());
        EXPECT_FALSE(watch->shown());
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    std::unique_ptr<Mainwindow> main;
    Ui_MainWindow *ui = nullptr;
    std::unique_ptr<SplashWatch> watch;
};

const QString busy = QStringLiteral("Traitement en cours ...");

} // namespace

// Deleting a big folder, its undo and redo, a search with the tree's restore and the paste of a
// big folder show the busy window and close it after; a command on one element shows none.
TEST_F(BusyWindowTest, CommandsOnManyElementsShowTheBusyWindow)
{
    const auto model = [this] { return ui->hierarchy->cat_model(); };
    select("Seul");
    expect_busy("delete one material", [this] { ui->del_bt->click(); }, {});
    EXPECT_TRUE(model()->elements_named("Seul").isEmpty());
    expect_busy("its undo", [this] { ui->undo_bt->click(); }, {});
    EXPECT_EQ(model()->elements_named("Seul").size(), 1);

    select("Gros lot");
    expect_busy("delete a big folder", [this] { ui->del_bt->click(); }, {busy});
    EXPECT_TRUE(model()->elements_named("Gros lot").isEmpty());
    expect_busy("its undo", [this] { ui->undo_bt->click(); }, {busy});
    EXPECT_EQ(model()->elements_named("Gros lot").size(), 1);
    expect_busy("its redo", [this] { ui->redo_bt->click(); }, {busy});
    EXPECT_TRUE(model()->elements_named("Gros lot").isEmpty());
    expect_busy("undone again", [this] { ui->undo_bt->click(); }, {busy});

    expect_busy("search",
                [this] {
                    ui->search_line->setText("Ouvrage 17");
                    main->search_bar->search_filter_enter_pressed();
                    main->search_bar->search_filter_widget->search_ok_clicked();
                },
                {busy});
    EXPECT_TRUE(ui->search_bt->isChecked());
    expect_busy("tree restored", [this] { ui->search_line->setText(QString()); }, {busy});
    EXPECT_FALSE(ui->search_bt->isChecked());

    // Pasted with its children: the whole branch is copied again.
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::YesToAll; });
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::No; });
    select("Seul");
    ui->copy_bt->click();
    expect_busy("paste one material", [this] { ui->paste_bt->click(); }, {});
    select("Gros lot");
    ui->copy_bt->click();
    select("Petit lot");
    expect_busy("paste a big folder", [this] { ui->paste_bt->click(); }, {busy});
    EXPECT_EQ(model()->elements_named("Gros lot").size(), 2);
    MessageChildren::set_responder(nullptr);
    MessageExisting::set_responder(nullptr);
    EXPECT_TRUE(answers.messages.filter("trouvé").isEmpty())
        << answers.messages.join("|").toStdString();
}
