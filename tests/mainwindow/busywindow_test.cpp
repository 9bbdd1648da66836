#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterwidget.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/paintcall.h"
#include "support/testenvironment.h"

#include "document/catalogclipboards.h"
#include "document/ui/catalogdatas.h"
#include "document/ui/cataloghistory.h"
#include "foundation/elementkinds.h"
#include "foundation/ui/browser.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/splash.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/clipboarddatas.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// A catalog with a big folder of `materials` materials of two components each, and a small
// folder holding one material of 31 attributes, as users' materials have tens.
QByteArray big_catalog(int materials)
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                       "  <Node name=\"Petit lot\"><Group name=\"Seul\"><GroupDef><Attribute "
                       "id=\"83\" value=\"Seul\"/>";
    for (const int number :
         {506, 209, 349, 345, 620, 347, 346, 335,  111, 336, 305, 303, 300, 266, 264,
          252, 235, 233, 232, 229, 222, 220, 2000, 600, 507, 304, 302, 301, 221, 2001})
        bytes += "<Attribute id=\"" + QByteArray::number(number) + "\" value=\"1\"/>";
    bytes += "</GroupDef></Group></Node>\n"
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

QList<QStandardItem *> materials_of(const QStandardItem *folder)
{
    QList<QStandardItem *> materials;
    for (int row = 0; row < folder->rowCount(); ++row) {
        if (CatalogItem::is_kind(folder->child(row), ItemKind::material))
            materials.append(folder->child(row));
    }
    return materials;
}

QStringList guids_of(const QList<QStandardItem *> &elements)
{
    QStringList guids;
    for (const QStandardItem *element : elements)
        guids.append(CatalogItem::from(element)->guid());
    return guids;
}

// The titles the busy window showed, whether it was still shown when asked, and whether it was
// painted since it was last shown.
class SplashWatch : public QObject
{
public:
    explicit SplashWatch(Splash *splash) : m_splash(splash) { splash->installEventFilter(this); }
    bool shown() const { return m_splash->isVisible(); }
    // On screen and painted: what the user sees.
    bool seen() const
    {
        return painted && m_splash->isVisible() && m_splash->windowHandle() != nullptr &&
               m_splash->windowHandle()->isExposed();
    }
    QStringList titles;
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_splash && event->type() == QEvent::Show) {
            titles.append(m_splash->title());
            painted = false;
        }
        if (watched == m_splash && event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    Splash *m_splash;
};

// A window manager that maps new windows late: the first exposure of the busy window after each
// showing reaches it only some time later, as a window manager's does after its own work.
class LateExposure : public QObject
{
public:
    explicit LateExposure(QWidget *widget) : m_window((widget->winId(), widget->windowHandle()))
    {
        m_window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::Expose)
            return false;
        const QRegion region = static_cast<QExposeEvent *>(event)->region();
        if (region.isEmpty()) {
            m_delayed = false;
            return false;
        }
        if (m_delayed)
            return false;
        m_delayed = true;
        QTimer::singleShot(60, m_window, [window = m_window, region] {
            QExposeEvent again(region);
            QCoreApplication::sendEvent(window, &again);
        });
        return true;
    }

private:
    QWindow *m_window;
    bool m_delayed = false;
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
        ASSERT_EQ(main->catalog->files().catalog_path, catalog);
        ui = main->ui.get();
        watch = std::make_unique<SplashWatch>(main->catalog->loading());
    }

    void select(const QString &name)
    {
        const QList<QStandardItem *> found = ui->hierarchy->cat_model()->elements_named(name);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        ASSERT_TRUE(ui->hierarchy->tree_select_list({CatalogItem::from(found.first())->guid()}));
    }

    // Opens a catalog of `materials` materials in its folder "Gros lot" and selects them all;
    // `lot` is that folder.
    void open_with_big_folder_selected(int materials, QStandardItem *&lot)
    {
        const QString path =
            environment.write_file("Catalogues/Tres grand.xml", big_catalog(materials));
        main->catalog->catalog_load_start(path);
        ASSERT_EQ(main->catalog->files().catalog_path, path);
        const QList<QStandardItem *> found = ui->hierarchy->cat_model()->elements_named("Gros lot");
        ASSERT_EQ(found.size(), 1);
        lot = found.first();
        const QStringList guids = guids_of(materials_of(lot));
        ASSERT_EQ(guids.size(), materials);
        ASSERT_TRUE(ui->hierarchy->tree_select_list(guids));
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

// The busy window is on screen and painted before a command on many elements changes the tree,
// not only once the work is nearly over; a delete refused for its links shows it too, before
// the links are checked.
TEST_F(BusyWindowTest, TheBusyWindowIsOnScreenBeforeTheWorkStarts)
{
    const LateExposure window_manager(main->catalog->loading());
    CatalogModel *model = ui->hierarchy->cat_model();
    // Whether the busy window was seen when the command first changed the tree.
    std::optional<bool> seen_at_work;
    const auto work_starts = [&] {
        if (!seen_at_work)
            seen_at_work = watch->seen();
    };
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, work_starts);
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, work_starts);
    const auto run = [&](const char *command, QPushButton *button) {
        SCOPED_TRACE(command);
        seen_at_work.reset();
        watch->titles.clear();
        button->click();
        EXPECT_EQ(watch->titles, QStringList{busy});
        ASSERT_TRUE(seen_at_work.has_value());
        EXPECT_TRUE(*seen_at_work);
    };
    select("Gros lot");
    run("delete a big folder", ui->del_bt);
    run("its undo", ui->undo_bt);
    run("its redo", ui->redo_bt);
    run("undone again", ui->undo_bt);
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::YesToAll; });
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::No; });
    select("Gros lot");
    ui->copy_bt->click();
    select("Petit lot");
    run("paste a big folder", ui->paste_bt);
    MessageChildren::set_responder(nullptr);
    MessageExisting::set_responder(nullptr);

    // A link of the small folder names a material of the big one: the delete is refused.
    select("Seul");
    ASSERT_TRUE(main->catalog->elements().links_add({{"Ouvrage 5", QString()}}));
    std::optional<bool> seen_at_refusal;
    answers.rule = [&](const QString &message) -> std::optional<QMessageBox::StandardButton> {
        if (message.contains("lien"))
            seen_at_refusal = watch->painted;
        return std::nullopt;
    };
    const QStandardItem *linked = nullptr;
    for (const QStandardItem *cell : model->elements_named("Ouvrage 5")) {
        if (CatalogItem::is_kind(cell, ItemKind::material))
            linked = cell->parent();
    }
    ASSERT_NE(linked, nullptr);
    ASSERT_TRUE(ui->hierarchy->tree_select_list({CatalogItem::from(linked)->guid()}));
    watch->titles.clear();
    const int records = main->catalog->history().undo_count();
    ui->del_bt->click();
    answers.rule = nullptr;
    EXPECT_EQ(model->elements_named("Gros lot").size(), 2) << "nothing deleted";
    EXPECT_EQ(main->catalog->history().undo_count(), records);
    EXPECT_EQ(watch->titles, QStringList{busy});
    ASSERT_TRUE(seen_at_refusal.has_value());
    EXPECT_TRUE(*seen_at_refusal) << "painted before the refusal";
}

// One material of tens of attributes pasted onto every material of a big folder: two thousand
// copies of 31 attribute rows each, which take over half a second, are built under the busy window,
// painted before the first copy goes in.
TEST_F(BusyWindowTest, CopiesOfAttributeRowsOntoManyTargetsShowTheBusyWindow)
{
    const LateExposure window_manager(main->catalog->loading());
    CatalogModel *model = ui->hierarchy->cat_model();
    std::optional<bool> seen_at_work;
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, [&] {
        if (!seen_at_work)
            seen_at_work = watch->seen();
    });
    select("Seul");
    ui->copy_bt->click();
    const QList<QStandardItem *> lot = model->elements_named("Gros lot");
    ASSERT_EQ(lot.size(), 1);
    QStringList targets;
    for (int row = 0; row < lot.first()->rowCount(); ++row) {
        if (CatalogItem::is_kind(lot.first()->child(row), ItemKind::material))
            targets.append(CatalogItem::from(lot.first()->child(row))->guid());
    }
    ASSERT_TRUE(ui->hierarchy->tree_select_list(targets));
    ASSERT_EQ(main->catalog->selected_elements().size(), 2000);

    watch->titles.clear();
    ui->paste_bt->click();
    int materials = 0;
    for (int row = 0; row < lot.first()->rowCount(); ++row)
        materials += CatalogItem::is_kind(lot.first()->child(row), ItemKind::material) ? 1 : 0;
    EXPECT_EQ(materials, 2 * 2000);
    EXPECT_EQ(watch->titles, QStringList{busy});
    ASSERT_TRUE(seen_at_work.has_value());
    EXPECT_TRUE(*seen_at_work) << "painted before the copies go in";
    EXPECT_FALSE(watch->shown());
}

// The pasted folder becomes the selection, opened: the tree lays its rows out while the busy
// window is on screen, not once it has gone (a folder of millions of rows takes a second). When
// the busy window goes, the tree's rows are those of its last layout.
TEST_F(BusyWindowTest, APastedBigFolderIsLaidOutBeforeTheBusyWindowGoes)
{
    ASSERT_TRUE(ui->hierarchy->isVisible());
    const QScrollBar *rows = ui->hierarchy->verticalScrollBar();
    std::optional<int> rows_at_close;
    // The height of the tree's rows when the busy window goes.
    class CloseWatch : public QObject
    {
    public:
        explicit CloseWatch(const std::function<void()> &closed) : m_closed(closed) {}

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                m_closed();
            return false;
        }

    private:
        std::function<void()> m_closed;
    } close_watch([&] { rows_at_close = rows->maximum(); });
    main->catalog->loading()->installEventFilter(&close_watch);

    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::YesToAll; });
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::No; });
    select("Gros lot");
    ui->copy_bt->click();
    select("Petit lot");
    const int before = rows->maximum();
    watch->titles.clear();
    ui->paste_bt->click();
    MessageChildren::set_responder(nullptr);
    MessageExisting::set_responder(nullptr);
    ASSERT_EQ(watch->titles, QStringList{busy});
    ASSERT_TRUE(rows_at_close.has_value());
    const QList<QStandardItem *> pasted = ui->hierarchy->get_qs_selection_list();
    ASSERT_EQ(pasted.size(), 1);
    EXPECT_EQ(CatalogItem::from(pasted.first())->cell_text(), QStringLiteral("Gros lot"));
    // Whatever layout was left is done now.
    const QModelIndex folder = ui->hierarchy->selectionModel()->selectedRows().value(0);
    ASSERT_TRUE(ui->hierarchy->isExpanded(folder));
    ui->hierarchy->visualRect(folder);
    EXPECT_GT(rows->maximum(), before + 1000) << "the pasted folder's rows are laid out";
    EXPECT_EQ(*rows_at_close, rows->maximum());
}

// Ctrl+A in a tree whose folders are open selects every row shown, then keeps the rows of the
// kind of the last one: the top-level folders, in one range of neighbouring rows, not a range
// per material dropped. Ctrl+C then copies the two folders.
TEST_F(BusyWindowTest, CtrlAKeepsTheFoldersInOneRange)
{
    CatalogModel *model = ui->hierarchy->cat_model();
    for (const QString &name : {QStringLiteral("Petit lot"), QStringLiteral("Gros lot")}) {
        const QList<QStandardItem *> found = model->elements_named(name);
        ASSERT_EQ(found.size(), 1);
        ui->hierarchy->expand(ui->hierarchy->get_qm_filter_by_qs(found.first()));
    }
    select("Ouvrage 3");
    QItemSelection deselected_at_most;
    QObject::connect(ui->hierarchy->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [&](const QItemSelection &, const QItemSelection &deselected) {
                         if (deselected.size() > deselected_at_most.size())
                             deselected_at_most = deselected;
                     });
    QTest::keyClick(ui->hierarchy, Qt::Key_A, Qt::ControlModifier);
    const QList<QStandardItem *> selected = ui->hierarchy->get_qs_selection_list();
    ASSERT_EQ(selected.size(), 2);
    EXPECT_EQ(CatalogItem::from(selected.at(0))->cell_text(), QStringLiteral("Petit lot"));
    EXPECT_EQ(CatalogItem::from(selected.at(1))->cell_text(), QStringLiteral("Gros lot"));
    EXPECT_EQ(ui->hierarchy->selectionModel()->selection().size(), 1);
    EXPECT_LE(deselected_at_most.size(), 3) << "the materials leave the selection in ranges";

    ui->copy_bt->click();
    const ClipboardDatas *copied =
        main->catalog->clipboards().get_clipboard(folder_code, false).first;
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->keys().size(), 2);
}

// Opening a big catalog: the busy window is on screen before the file is checked (the open
// gives up the former catalog only after the check), and it is painted again while the new
// catalog is read, before the tree shows it; and again while the catalog is saved.
TEST_F(BusyWindowTest, TheBusyWindowIsPaintedThroughAnOpenAndASave)
{
    const QString path = environment.write_file("Catalogues/Tres grand.xml", big_catalog(80000));
    const LateExposure window_manager(main->catalog->loading());
    const CatalogModel *former = ui->hierarchy->cat_model();
    std::optional<bool> seen_at_switch;
    QObject::connect(main->catalog, &CatalogDatas::catalog_switch_signal, [&] {
        if (!seen_at_switch)
            seen_at_switch = watch->seen();
    });
    // The paints of the busy window once the former catalog is given up, while the tree still
    // shows it: the new one is being read.
    int paints_in_read = 0;
    std::optional<PaintCall> paint_count;
    paint_count.emplace(main->catalog->loading(), [&] {
        if (seen_at_switch.has_value() && ui->hierarchy->cat_model() == former)
            ++paints_in_read;
    });

    watch->titles.clear();
    main->catalog->catalog_load_start(path);
    ASSERT_EQ(main->catalog->files().catalog_path, path);
    EXPECT_EQ(ui->hierarchy->cat_model()->elements_named("Ouvrage 79999").size(), 1);
    ASSERT_TRUE(seen_at_switch.has_value());
    EXPECT_TRUE(*seen_at_switch) << "on screen before the check";
    // Besides the paints of its showing: painted again and again.
    EXPECT_GE(paints_in_read, 4) << "painted while the catalog is read";
    EXPECT_FALSE(watch->shown());

    // Its save (Ctrl+S): painted again and again while the files are written.
    paint_count.reset();
    const QString saving = QStringLiteral("Enregistrement du catalogue ...");
    // Repaints only: the first paint after the window shows is its showing's. (This filter,
    // installed after the watch's, sees each paint before it.)
    int paints_in_save = 0;
    const PaintCall save_paints(main->catalog->loading(), [&] {
        if (watch->shown() && watch->painted && main->catalog->loading()->title() == saving)
            ++paints_in_save;
    });
    watch->titles.clear();
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(watch->titles, QStringList{saving});
    EXPECT_GE(paints_in_save, 2) << "painted again while the catalog is written";
    EXPECT_FALSE(watch->shown());
}

// The tree of a big catalog goes a block of rows at a time once another catalog is open: the
// window answers between the blocks instead of being held until the whole tree is freed.
TEST_F(BusyWindowTest, TheFormerCatalogsTreeGoesWithTheWindowAnswering)
{
    main->catalog->catalog_load_start(
        environment.write_file("Catalogues/Tres grand.xml", big_catalog(40000)));
    const QPointer<CatalogModel> former = ui->hierarchy->cat_model();
    ASSERT_EQ(former->elements_named("Ouvrage 39999").size(), 1);

    const QString small = environment.write_file("Catalogues/Petit.xml", big_catalog(10));
    main->catalog->catalog_load_start(small);
    ASSERT_EQ(main->catalog->files().catalog_path, small);
    ASSERT_NE(ui->hierarchy->cat_model(), former.data());
    int turns = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] { turns += former.isNull() ? 0 : 1; });
    turn.start(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return former.isNull(); }, 60000));
    EXPECT_GE(turns, 3) << "turns of the event loop while the former tree went";
    EXPECT_EQ(ui->hierarchy->cat_model()->elements_named("Ouvrage 9").size(), 1);
}

// The undo of a delete of tens of thousands of materials puts them back, and its redo takes
// them out again, each under the busy window, painted while the rows go in or out with a bar
// that has a total, and whose value rises as the rows go.
TEST_F(BusyWindowTest, ABigUndoAndRedoFillTheBusyWindowsBar)
{
    constexpr int materials = 60000;
    QStandardItem *lot = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_with_big_folder_selected(materials, lot));
    CatalogModel *model = ui->hierarchy->cat_model();
    ui->del_bt->click();
    ASSERT_TRUE(model->elements_named("Ouvrage 5").isEmpty());

    // The paints of the busy window with a total on its bar, and the values the bar took while
    // it had one. Its first paints with a total are made slow, as on a loaded machine: the
    // window is paced to ten paints a second, so a fast machine could otherwise end the step
    // within one or two paints and leave the bar no time to be seen rising.
    const QProgressBar *bar = main->catalog->loading()->findChild<QProgressBar *>();
    ASSERT_NE(bar, nullptr);
    int paints_with_total = 0;
    QVector<int> values;
    const PaintCall paint_watch(main->catalog->loading(), [&] {
        if (bar->maximum() <= 0)
            return;
        if (++paints_with_total <= 3)
            QThread::msleep(100);
    });
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        if (bar->maximum() > 0 && value > 0)
            values.append(value);
    });

    const struct
    {
        const char *step;
        QPushButton *button;
        int materials_after;
    } steps[] = {{"undo", ui->undo_bt, materials}, {"redo", ui->redo_bt, 0}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        paints_with_total = 0;
        values.clear();
        watch->titles.clear();
        step.button->click();
        EXPECT_EQ(watch->titles, QStringList{busy});
        EXPECT_FALSE(watch->shown());
        EXPECT_EQ(materials_of(lot).size(), step.materials_after);
        EXPECT_GE(paints_with_total, 1) << "painted with its bar's total";
        // Part of the rows, then more of them.
        const auto rising = std::adjacent_find(values.cbegin(), values.cend(),
                                               [](int former, int next) { return next > former; });
        EXPECT_NE(rising, values.cend()) << "the bar's value rises";
    }
}

namespace {

// A catalog of a folder "Modèles" of 60 materials of one component each, and a folder "Cibles"
// of `targets` materials.
QByteArray models_and_targets(int targets)
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                       "  <Node name=\"Modèles\">\n";
    for (int model = 1; model <= 60; ++model) {
        const QByteArray number = QByteArray::number(model);
        bytes += "    <Group name=\"Modèle " + number +
                 "\"><GroupDef><Attribute id=\"202\" value=\"m²\"/></GroupDef>"
                 "<Position name=\"Fourniture\"><PositionDef><Attribute id=\"202\" value=\"u\"/>"
                 "</PositionDef></Position></Group>\n";
    }
    bytes += "  </Node>\n  <Node name=\"Cibles\">\n";
    for (int target = 1; target <= targets; ++target)
        bytes += "    <Group name=\"Cible " + QByteArray::number(target) +
                 "\"><GroupDef><Attribute id=\"202\" value=\"u\"/></GroupDef></Group>\n";
    return bytes + "  </Node>\n</TarveloCatalog>\n";
}

// The materials of a folder, in their order.
} // namespace

// Every material of a big folder deleted by a click on the delete button: once the rows have
// left the tree, their records for the undo and the catalog's name lists forgetting them take a
// while of their own, during which the busy window is painted again and again with its bar
// going on. Same question, same rows gone, one step to undo.
TEST_F(BusyWindowTest, TheBusyWindowIsPaintedWhileADeletedListIsRecorded)
{
    constexpr int materials = 90000;
    QStandardItem *lot = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_with_big_folder_selected(materials, lot));
    CatalogModel *model = ui->hierarchy->cat_model();
    ASSERT_EQ(main->catalog->selected_elements().size(), materials);

    // The paints of the busy window with its bar short of its end (a stretch of work going
    // on), counted from when the last rows have left the folder: the rows' own stretch has
    // ended then.
    const QProgressBar *bar = main->catalog->loading()->findChild<QProgressBar *>();
    ASSERT_NE(bar, nullptr);
    int paints = 0;
    std::optional<int> paints_at_last_rows;
    std::optional<PaintCall> paint_count;
    paint_count.emplace(main->catalog->loading(), [&] {
        if (bar->maximum() > 0 && qint64(bar->value()) * 10 < qint64(bar->maximum()) * 9)
            ++paints;
    });
    const QModelIndex folder = lot->index();
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &parent) {
        if (parent == folder)
            paints_at_last_rows = paints;
    });
    const int records = main->catalog->history().undo_count();
    watch->titles.clear();
    answers.messages.clear();
    answers.details.clear();
    QTest::mouseClick(ui->del_bt, Qt::LeftButton);
    paint_count.reset();

    EXPECT_EQ(answers.messages,
              QStringList{QStringLiteral("Voulez-vous vraiment supprimer ces éléments\u00a0?")});
    ASSERT_EQ(answers.details.size(), 1);
    const QStringList named = answers.details.first().split(QLatin1Char('\n'));
    ASSERT_EQ(named.size(), materials);
    EXPECT_EQ(named.first(), QStringLiteral("00000 ==> Ouvrage 0"));
    EXPECT_EQ(named.last(), QStringLiteral("89999 ==> Ouvrage 89999"));
    EXPECT_EQ(watch->titles, QStringList{busy});
    EXPECT_FALSE(watch->shown());
    ASSERT_TRUE(paints_at_last_rows.has_value());
    EXPECT_GE(paints - *paints_at_last_rows, 2) << "painted while the delete is recorded";
    EXPECT_TRUE(materials_of(lot).isEmpty());
    EXPECT_TRUE(model->elements_named("Ouvrage 5").isEmpty());
    EXPECT_EQ(model->elements_named("Seul").size(), 1);
    EXPECT_EQ(main->catalog->history().undo_count(), records + 1);

    ui->undo_bt->click();
    EXPECT_EQ(materials_of(lot).size(), materials);
    EXPECT_EQ(model->elements_named("Ouvrage 5").size(), 1);
}

// Sixty materials pasted onto 3,600 selected materials: 216,000 copies with their components, in
// one step of the history. The busy window is painted again and again while the
// copies go into the tree, not once before and once after.
TEST_F(BusyWindowTest, TheBusyWindowIsPaintedWhileThousandsOfCopiesGoIntoTheTree)
{
    constexpr int targets = 3600;
    const QString path =
        environment.write_file("Catalogues/Cibles.xml", models_and_targets(targets));
    main->catalog->catalog_load_start(path);
    ASSERT_EQ(main->catalog->files().catalog_path, path);
    CatalogModel *model = ui->hierarchy->cat_model();
    const QList<QStandardItem *> models = model->elements_named("Modèles");
    const QList<QStandardItem *> folder = model->elements_named("Cibles");
    ASSERT_EQ(models.size(), 1);
    ASSERT_EQ(folder.size(), 1);
    ASSERT_TRUE(ui->hierarchy->tree_select_list(guids_of(materials_of(models.first()))));
    ui->copy_bt->click();
    ASSERT_TRUE(ui->hierarchy->tree_select_list(guids_of(materials_of(folder.first()))));
    ASSERT_EQ(main->catalog->selected_elements().size(), targets);

    // The paints of the busy window at the first and at the last rows put into the folder.
    int paints = 0;
    std::optional<PaintCall> paint_count;
    paint_count.emplace(main->catalog->loading(), [&] { ++paints; });
    std::optional<int> paints_at_first_rows;
    int paints_at_last_rows = 0;
    // Work left to the event loop once the copies go in (the attribute panel's rebuild is such
    // work) waits for the paste's end: painting the busy window handles nothing else.
    QTimer left_to_the_loop;
    left_to_the_loop.setSingleShot(true);
    left_to_the_loop.setInterval(0);
    bool loop_ran = false;
    std::optional<bool> loop_ran_before_the_end;
    QObject::connect(&left_to_the_loop, &QTimer::timeout, [&] { loop_ran = true; });
    const QModelIndex destination = folder.first()->index();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &parent) {
        if (parent != destination)
            return;
        if (!paints_at_first_rows) {
            paints_at_first_rows = paints;
            left_to_the_loop.start();
        }
        paints_at_last_rows = paints;
    });
    QObject::connect(&main->catalog->history(), &CatalogHistory::command_ended_signal, [&] {
        if (!loop_ran_before_the_end)
            loop_ran_before_the_end = loop_ran;
    });
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::YesToAll; });
    const int records = main->catalog->history().undo_count();
    watch->titles.clear();
    ui->paste_bt->click();
    MessageChildren::set_responder(nullptr);
    paint_count.reset();
    EXPECT_EQ(watch->titles, QStringList{busy});
    EXPECT_FALSE(watch->shown());
    ASSERT_TRUE(paints_at_first_rows.has_value());
    EXPECT_GE(paints_at_last_rows - *paints_at_first_rows, 2)
        << "painted while the copies go into the tree";
    ASSERT_TRUE(loop_ran_before_the_end.has_value());
    EXPECT_FALSE(*loop_ran_before_the_end) << "the event loop ran in the middle of the paste";
    EXPECT_TRUE(QTest::qWaitFor([&loop_ran] { return loop_ran; }));

    // The targets and the 216,000 copies, each with its component; one step to undo.
    const QList<QStandardItem *> placed = materials_of(folder.first());
    ASSERT_EQ(placed.size(), targets * 61);
    int copies = 0;
    int with_component = 0;
    for (const QStandardItem *material : placed) {
        if (!material->text().startsWith(QStringLiteral("Modèle ")))
            continue;
        ++copies;
        const QStandardItem *last = material->child(material->rowCount() - 1);
        with_component += CatalogItem::is_kind(last, ItemKind::component) &&
                                  last->text() == QStringLiteral("Fourniture")
                              ? 1
                              : 0;
    }
    EXPECT_EQ(copies, targets * 60);
    EXPECT_EQ(with_component, copies);
    EXPECT_EQ(main->catalog->history().undo_count(), records + 1);
    ui->undo_bt->click();
    EXPECT_EQ(materials_of(folder.first()).size(), targets);
    EXPECT_EQ(materials_of(models.first()).size(), 60);
}

namespace {

// A catalog of `folders` folders "Lot n" of `materials` materials "Ouvrage n.m" of two
// components each, and its display file: every folder open, the last material selected.
struct OpenFolders
{
    QByteArray catalog;
    QByteArray display;
    QString selected;
};

OpenFolders catalog_with_open_folders(int folders, int materials)
{
    OpenFolders files;
    files.catalog = "<?xml version='1.0' encoding='UTF-8'?>\n"
                    "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n";
    files.display = "<?xml version='1.0'?>\n<Quillorie>\n";
    for (int folder = 0; folder < folders; ++folder) {
        const QByteArray lot = "Lot " + QByteArray::number(folder);
        files.catalog += "  <Node name=\"" + lot + "\">\n";
        for (int material = 0; material < materials; ++material) {
            const QByteArray name =
                "Ouvrage " + QByteArray::number(folder) + "." + QByteArray::number(material);
            files.catalog += "    <Group name=\"" + name +
                             "\"><GroupDef><Attribute id=\"83\" value=\"" + name +
                             "\"/></GroupDef><Position name=\"Bloc\"><PositionDef><Attribute "
                             "id=\"202\" value=\"u\"/></PositionDef></Position><Position "
                             "name=\"Mortier\"><PositionDef><Attribute id=\"202\" "
                             "value=\"kg\"/></PositionDef></Position></Group>\n";
            if (folder == folders - 1 && material == materials - 1)
                files.selected = QString::fromUtf8(name);
        }
        files.catalog += "  </Node>\n";
        files.display += "<Node name=\"" + lot + "\" expanded=\"True\"";
        files.display += folder == folders - 1 ? "><Group name=\"" + files.selected.toUtf8() +
                                                     "\" selected=\"True\"/></Node>\n"
                                               : "/>\n";
    }
    files.catalog += "</TarveloCatalog>\n";
    files.display += "</Quillorie>\n";
    return files;
}

} // namespace

// Ctrl+O of a big catalog whose folders were all left open: the busy window fills its bar while
// the file is checked, and is painted again while the new tree finds the rows to open again,
// before it opens the first of them. The catalog then shows every folder open and its material
// selected.
TEST_F(BusyWindowTest, CtrlOOfACatalogWithItsFoldersOpenKeepsTheBusyWindowPainted)
{
    constexpr int folders = 4000;
    constexpr int materials = 20;
    const OpenFolders files = catalog_with_open_folders(folders, materials);
    const QString path = environment.write_file("Catalogues/Ouvert.xml", files.catalog);
    environment.write_file("Catalogues/QLY_settings/Ouvert_display.ini", files.display);

    const CatalogModel *former = ui->hierarchy->cat_model();
    const QProgressBar *bar = main->catalog->loading()->findChild<QProgressBar *>();
    ASSERT_NE(bar, nullptr);
    bool switched = false;
    QObject::connect(main->catalog, &CatalogDatas::catalog_switch_signal,
                     [&switched] { switched = true; });
    // Paints while the file is checked with a total on the bar, and paints once the new tree is
    // in the view but none of its saved rows is open yet.
    int checking_with_total = 0;
    int before_rows_open = 0;
    const PaintCall paints(main->catalog->loading(), [&] {
        if (!switched) {
            checking_with_total += bar->maximum() > 0 ? 1 : 0;
            return;
        }
        const Hierarchy *tree = ui->hierarchy;
        if (tree->cat_model() == former)
            return;
        const QModelIndex first = tree->model()->index(0, 0);
        if (!first.isValid() || !tree->isExpanded(first))
            ++before_rows_open;
    });

    Browser::set_responder([&path](QFileDialog &dialog) {
        dialog.selectFile(path);
        return true;
    });
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
    // A button's shortcut clicks it a moment later.
    const bool opened = QTest::qWaitFor(
        [&] { return main->catalog->files().catalog_path == path && !watch->shown(); }, 300000);
    Browser::set_responder(nullptr);
    ASSERT_TRUE(opened);
    EXPECT_GE(checking_with_total, 1) << "a bar that fills while the file is checked";
    EXPECT_GE(before_rows_open, 1) << "painted while the rows to open are found";

    // Every folder open, the material selected.
    const QAbstractItemModel *shown = ui->hierarchy->model();
    ASSERT_EQ(shown->rowCount(), folders);
    int open = 0;
    for (int row = 0; row < folders; ++row)
        open += ui->hierarchy->isExpanded(shown->index(row, 0)) ? 1 : 0;
    EXPECT_EQ(open, folders);
    QStringList selected;
    for (const QStandardItem *cell : ui->hierarchy->get_qs_selection_list())
        selected.append(cell->text());
    EXPECT_EQ(selected, QStringList{files.selected});
}

// The undo and the redo of a delete of thousands of materials: once the replay has put its rows
// back (or taken them out) and selected them, the selection's follow-up and the panel's rebuild
// still take a while over so many rows; the busy window is painted again meanwhile, not left as
// it was until the step ends. Same rows, same selection, one step each way.
TEST_F(BusyWindowTest, TheBusyWindowIsPaintedAfterABigUndoHasSelectedItsRows)
{
    // The catalog's big folder, just big enough for the busy window.
    const QList<QStandardItem *> lot = ui->hierarchy->cat_model()->elements_named("Gros lot");
    ASSERT_EQ(lot.size(), 1);
    const int materials = int(materials_of(lot.first()).size());
    ASSERT_TRUE(ui->hierarchy->tree_select_list(guids_of(materials_of(lot.first()))));
    QTest::mouseClick(ui->del_bt, Qt::LeftButton);
    ASSERT_TRUE(materials_of(lot.first()).isEmpty());

    // The busy window's paints, and their number when the tree's selection last changed.
    int paints = 0;
    const PaintCall paint_count(main->catalog->loading(), [&] { ++paints; });
    std::optional<int> paints_at_selection;
    QObject::connect(ui->hierarchy->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [&] { paints_at_selection = paints; });

    const struct
    {
        const char *step;
        QPushButton *button;
        int materials_after;
        int selected_after;
    } steps[] = {{"undo", ui->undo_bt, materials, materials}, {"redo", ui->redo_bt, 0, 1}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        const int undo_records = main->catalog->history().undo_count();
        paints = 0;
        paints_at_selection.reset();
        watch->titles.clear();
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(watch->titles, QStringList{busy});
        EXPECT_FALSE(watch->shown());
        ASSERT_TRUE(paints_at_selection.has_value());
        EXPECT_GE(paints - *paints_at_selection, 1) << "painted after the rows were selected";
        EXPECT_EQ(materials_of(lot.first()).size(), step.materials_after);
        EXPECT_EQ(main->catalog->selected_elements().size(), step.selected_after);
        EXPECT_EQ(std::abs(main->catalog->history().undo_count() - undo_records), 1);
    }
}
