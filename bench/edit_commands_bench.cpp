// Commands on a big open catalog as the user meets them: from the click on the button (or on
// the tree's row) to the tree and the attribute panel painted, against the bare parse of the
// same file in the same run.
//
// The catalogs are the realistic ones of the benchmarks (benchcatalog.h) of 10,000 and
// 100,000 materials (BENCH_SIZES=10000,100000 picks others), reshaped so that their first 20
// folders (1,000 materials, 100 links) lie in one folder "Lot supprimé" whose links name
// materials outside it, so that the folder may be deleted. Opened in the main window on the
// sample host, offscreen.
//
// Figures, for each size:
// - parse: xmlReadFile and xmlFreeDoc of the file, as `xmllint --noout` parses it;
// - delete: the folder selected, a click on the delete button (the question answered Ok), up
//   to the tree and the panel painted; then undo and redo: a click on their buttons, alike;
// - select: a click on the row of a material in the tree, up to the panel painted;
// - search: "25" typed in the search line and Enter pressed (not measured), then the click on
//   "Rechercher" up to the tree painted with the rows found (about 1 % of the elements: the
//   materials and links whose name holds "25"); then the restore: the click on the search
//   button ("Supprimer la recherche") up to the whole tree painted again; with whether the busy
//   window was shown;
// - close: the window closed, then the program's way out up to the process's end (the window
//   destroyed, its trees left to the end of the process), against the freeing of the tree
//   that the program did before.
//   The process's end after the close, and a new start right after, are measured in separate
//   processes of the real program by close_restart_bench.
// Each step runs five times (BENCH_RUNS; BENCH_DELETE_RUNS, BENCH_SELECT_RUNS and
// BENCH_SEARCH_RUNS for one step); its first run in the process, which is what a user meets, is
// given beside the fastest one. With BENCH_PERF_CTL, perf samples only the measured steps
// (benchprofile.h).
//
// Then the showcase catalog of the sample: the click on its richest material, "Mur béton banché
// 20 cm" (every editor kind), coming from "Mur parpaings 20 cm" (BENCH_SHOWCASE_RUNS times,
// ten by default). A BENCH_SIZES that is set runs it only when it holds the word "showcase"
// (BENCH_SIZES=showcase runs it alone).

#include "document/ui/catalogdatas.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/splash.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterform.h"
#include "search/searchfiterwidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/folder.h"
#include "tree/info.h"
#include "tree/view/hierarchy.h"

#include "benchprofile.h"
#include "benchsample.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString deleted_folder = QStringLiteral("Lot supprimé");
constexpr int moved_folders = 20;
// Runs of each step; BENCH_RUNS sets another number.
int runs = 5;

// The first 20 folders moved into one folder; the links inside name materials of the rest.
void shape(CatalogModel &model)
{
    const int count = model.rowCount() * bench_materials_per_folder;
    auto *holder = new Folder(deleted_folder);
    for (int i = 0; i < moved_folders && model.rowCount() > 0; ++i)
        holder->appendRow(model.root()->takeRow(0));
    int outside = moved_folders * bench_materials_per_folder;
    std::function<void(QStandardItem *)> retarget = [&](QStandardItem *parent) {
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *cell = parent->child(row, 0);
            if (CatalogItem::is_kind(cell, ItemKind::link)) {
                cell->setText(QStringLiteral("Ouvrage %1").arg(outside));
                outside = std::min(outside + 7, count - 1);
            } else if (CatalogItem::is_kind(cell, ItemKind::folder) ||
                       CatalogItem::is_kind(cell, ItemKind::material)) {
                retarget(cell);
            }
        }
    };
    retarget(holder);
    model.insertRow(0, {holder, new Info(QStringLiteral("Mille ouvrages"), holder->kind_code()),
                        new Info(QStringLiteral("83"), holder->kind_code())});
}

double seconds_since(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

struct Step
{
    double first = -1;
    double best = -1;
    std::vector<double> all;
    void keep(double seconds)
    {
        if (first < 0)
            first = seconds;
        if (best < 0 || seconds < best)
            best = seconds;
        all.push_back(seconds);
    }
    double median() const
    {
        if (all.empty())
            return -1;
        std::vector<double> sorted = all;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

// Whether the busy window showed since the last reset.
class SplashWatch : public QObject
{
public:
    explicit SplashWatch(QWidget *splash) : m_splash(splash) { splash->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_splash && event->type() == QEvent::Show)
            shown = true;
        return false;
    }

private:
    QWidget *m_splash;
};

// The rows a view shows: top-level rows and the rows under every open row.
int shown_rows(const QTreeView *view, const QModelIndex &parent = QModelIndex())
{
    const QAbstractItemModel *model = view->model();
    int rows = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        ++rows;
        const QModelIndex index = model->index(row, 0, parent);
        if (view->isExpanded(index))
            rows += shown_rows(view, index);
    }
    return rows;
}

class Session
{
public:
    explicit Session(const QString &path) : m_path(path)
    {
        m_window = std::make_unique<Mainwindow>(false, true, path);
        m_window->resize(1600, 1000);
        m_window->show();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 600000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const CatalogModel *model = view()->cat_model();
            if (model != nullptr && model->rowCount() > 0 && m_window->windowTitle().contains(path))
                break;
        }
        settle();
    }
    ~Session()
    {
        m_window.reset();
        settle();
    }

    Hierarchy *view() const { return m_window->ui->hierarchy; }
    CatalogDatas *document() const { return m_window->catalog; }

    // What the event loop runs after a command, then the tree and the panel painted.
    void paint()
    {
        settle();
        view()->viewport()->repaint();
        m_window->ui->attributes_detail->repaint();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QStandardItem *top_level(const QString &name) const
    {
        const CatalogModel *model = view()->cat_model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->item(row)->text() == name)
                return model->item(row);
        }
        return nullptr;
    }

    void select(const QStandardItem *item) { click_row(item); }

    // A click on the button, up to the tree and panel painted; seconds.
    double click(QPushButton *button)
    {
        ProfiledSpan profiled(qPrintable(button->objectName()));
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        paint();
        return seconds_since(timer);
    }

    // A click on the element's row, up to the panel painted; seconds. Negative when the row
    // is not shown.
    double click_row(const QStandardItem *element)
    {
        const QModelIndex index = view()->get_qm_filter_by_qs(element);
        if (!index.isValid())
            return -1;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            view()->expand(parent);
        settle();
        view()->scrollTo(index);
        // What the window still does after the former command (timers of the layout, the
        // header) is no part of this one.
        QTest::qWait(300);
        settle();
        const QRect rect = view()->visualRect(index);
        if (!rect.isValid())
            return -1;
        ProfiledSpan profiled("select");
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        paint();
        return seconds_since(timer);
    }

    Ui_MainWindow *ui() const { return m_window->ui.get(); }

    // The word typed and Enter pressed, then the click on "Rechercher" up to the tree painted;
    // seconds.
    double search(const QString &word)
    {
        ui()->search_line->clear();
        QTest::keyClicks(ui()->search_line, word);
        QTest::keyClick(ui()->search_line, Qt::Key_Return);
        settle();
        QTest::qWait(300);
        settle();
        return click(m_window->search_bar->search_filter_widget->form()->ok);
    }
    // The click on the search button, which takes the search away; seconds.
    double restore()
    {
        QTest::qWait(300);
        settle();
        return click(ui()->search_bt);
    }
    QWidget *busy_window() const { return document()->loading.get(); }

    // The window closed (the catalog unchanged since its last save: no question), then what
    // the program does on its way out: `exit` the end of the window with its trees left to
    // the end of the process, `freed` the freeing of the catalog's tree that the program did
    // before.
    void close(double &exit, double &freed)
    {
        document()->change_made = false;
        QPointer<CatalogModel> model = view()->cat_model();
        m_window->close();
        settle();
        QElapsedTimer timer;
        timer.start();
        m_window->leave_trees_to_exit();
        m_window.reset();
        exit = seconds_since(timer);
        timer.restart();
        delete model.data();
        freed = seconds_since(timer);
    }

private:
    QString m_path;
    std::unique_ptr<Mainwindow> m_window;
};

void print(const char *label, const Step &step, double parse)
{
    std::printf("  %-34s first %8.3f s, fastest %8.3f s = %6.3f x parse, median %8.3f s\n", label,
                step.first, step.best, step.best / parse, step.median());
}

void run_size(BenchSample &sample, int count)
{
    const QString path = sample.write_catalog(count, shape);
    const double mib = double(QFile(path).size()) / (1024.0 * 1024.0);
    Step parse;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        bare_parse(path);
        parse.keep(seconds_since(timer));
    }
    QElapsedTimer opened;
    opened.start();
    Session session(path);
    const double open_seconds = seconds_since(opened);

    Step deletion;
    Step undo;
    Step redo;
    Step selection;
    int rows_after_delete = -1;
    int rows_after_undo = -1;
    bool given = false;
    const int delete_runs = qEnvironmentVariableIntValue("BENCH_DELETE_RUNS", &given);
    for (int run = 0; run < (given ? delete_runs : runs); ++run) {
        QStandardItem *folder = session.top_level(deleted_folder);
        if (folder == nullptr) {
            std::fprintf(stderr, "no folder \"%s\"\n", qPrintable(deleted_folder));
            return;
        }
        const int rows = session.view()->cat_model()->rowCount();
        session.select(folder);
        deletion.keep(session.click(session.ui()->del_bt));
        rows_after_delete = rows - session.view()->cat_model()->rowCount();
        undo.keep(session.click(session.ui()->undo_bt));
        rows_after_undo = rows - session.view()->cat_model()->rowCount();
        redo.keep(session.click(session.ui()->redo_bt));
        // Back to the catalog as it was, outside the figures.
        session.click(session.ui()->undo_bt);
    }
    const QStandardItem *lot = session.top_level(QStringLiteral("Lot %1").arg(count / 100));
    // From one material to the next, as a user goes down a folder: the panel the former
    // material filled is taken down too. The folder is selected first, unmeasured.
    if (lot != nullptr)
        session.click_row(lot);
    const int select_runs = qEnvironmentVariableIntValue("BENCH_SELECT_RUNS", &given);
    for (int run = 0; run < (given ? select_runs : runs) && lot != nullptr; ++run) {
        const QStandardItem *material = lot->child(1 + run % 40, 0);
        const double seconds = session.click_row(material);
        if (seconds >= 0)
            selection.keep(seconds);
    }
    Step search;
    Step restore;
    SplashWatch busy(session.busy_window());
    bool busy_on_search = true;
    bool busy_on_restore = true;
    int rows_shown = -1;
    int rows_found = -1;
    int rows_restored = -1;
    const int search_runs = qEnvironmentVariableIntValue("BENCH_SEARCH_RUNS", &given);
    for (int run = 0; run < (given ? search_runs : runs); ++run) {
        rows_shown = shown_rows(session.view());
        busy.shown = false;
        search.keep(session.search(QStringLiteral("25")));
        busy_on_search = busy_on_search && busy.shown;
        rows_found = shown_rows(session.view());
        busy.shown = false;
        restore.keep(session.restore());
        busy_on_restore = busy_on_restore && busy.shown;
        rows_restored = shown_rows(session.view());
    }
    double exit = -1;
    double freed = -1;
    session.close(exit, freed);
    std::printf("\nCatalog of %d materials, %.1f MiB, opened in %.2f s; rows taken by the delete "
                "%d, left out after its undo %d\n",
                count, mib, open_seconds, rows_after_delete, rows_after_undo);
    std::printf("  %-34s first %8.3f s, fastest %8.3f s\n", "parse (xmlReadFile):", parse.first,
                parse.best);
    print("delete of 1,000 materials:", deletion, parse.best);
    print("its undo:", undo, parse.best);
    print("its redo:", redo, parse.best);
    print("select a material:", selection, parse.best);
    print("search \"25\", click to tree:", search, parse.best);
    print("its restore, click to tree:", restore, parse.best);
    if (search.best >= 0 && restore.best >= 0)
        std::printf("  %-34s %8.3f s = %6.3f x parse; busy window on search %s, on restore %s; "
                    "rows shown %d, found %d, restored %d\n",
                    "search and restore:", search.best + restore.best,
                    (search.best + restore.best) / parse.best, busy_on_search ? "yes" : "no",
                    busy_on_restore ? "yes" : "no", rows_shown, rows_found, rows_restored);
    std::printf("  %-34s %8.3f s; the tree freed as before: %8.3f s\n",
                "close, window gone to exit:", exit, freed);
    std::fflush(stdout);
}

// The selection of the showcase's richest material, coming from another one.
void run_showcase(BenchSample &sample)
{
    const QString path =
        sample.environment.root() + QStringLiteral("/sample/C/Users/demo/Documents/Catalogues/"
                                                   "Vitrine Quillory.xml");
    Session session(path);
    const auto material = [&session](const QString &name) -> QStandardItem * {
        const QList<QStandardItem *> found =
            session.view()->cat_model()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        for (QStandardItem *item : found) {
            if (CatalogItem::is_kind(item, ItemKind::material))
                return item;
        }
        return nullptr;
    };
    const QStandardItem *rich = material(QStringLiteral("Mur béton banché 20 cm"));
    const QStandardItem *other = material(QStringLiteral("Mur parpaings 20 cm"));
    if (rich == nullptr || other == nullptr) {
        std::fprintf(stderr, "showcase materials not found\n");
        return;
    }
    bool given = false;
    const int wanted = qEnvironmentVariableIntValue("BENCH_SHOWCASE_RUNS", &given);
    Step selection;
    for (int run = 0; run < (given ? wanted : 10); ++run) {
        session.click_row(other);
        const double seconds = session.click_row(rich);
        if (seconds >= 0)
            selection.keep(seconds);
    }
    std::printf("\nShowcase, \"Mur béton banché 20 cm\" (%d panel rows)\n",
                session.ui()->attributes_detail->count());
    std::printf("  %-34s first %8.3f s, fastest %8.3f s, median %8.3f s\n",
                "select it from another material:", selection.first, selection.best,
                selection.median());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BenchSample sample;
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });
    bool given = false;
    const int runs_wanted = qEnvironmentVariableIntValue("BENCH_RUNS", &given);
    if (given && runs_wanted > 0)
        runs = runs_wanted;
    QString sizes = qEnvironmentVariable("BENCH_SIZES");
    const bool sizes_given = !sizes.isEmpty();
    if (!sizes_given)
        sizes = QStringLiteral("10000,100000");
    for (const QString &size : sizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (size.toInt() > 0)
            run_size(sample, size.toInt());
    }
    if (!sizes_given || sizes.contains(QLatin1String("showcase")))
        run_showcase(sample);
    return 0;
}
