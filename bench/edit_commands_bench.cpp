// Commands on a big open catalog as the user meets them: from the click on the button (or on
// the tree's row) to the tree and the attribute panel painted, against the bare parse of the
// same file in the same run.
//
// The catalogs are the realistic ones of the benchmarks (benchcatalog.h) of 10,000 and
// 100,000 materials (BENCH_SIZES=10000,100000 picks others), reshaped so that their first 20
// folders (1,000 materials, 100 links) lie in one folder "Lot supprimé" whose links name
// materials outside it, so that the folder may be deleted; the next 120 folders (6,000
// materials) are regrouped into 30 folders "Dossier 1" to "Dossier 30" of 200 materials, whose
// links name materials outside them too. Opened in the main window on the sample host,
// offscreen.
//
// Figures, for each size:
// - parse: xmlReadFile and xmlFreeDoc of the file, as `xmllint --noout` parses it;
// - delete: the folder selected, a click on the delete button (the question answered Ok), up
//   to the tree and the panel painted; then undo and redo: a click on their buttons, alike;
// - delete of 30 folders: the 30 folders open and selected together, a click on the delete
//   button (the question answered Ok), up to the tree and the panel painted; then its undo and
//   its redo as the undo (redo) popup's run of every record the delete made, one entry when
//   the command is one step;
// - copy of 30 folders: the 30 folders selected, a click on the copy button; then the paste:
//   the last folder of the catalog selected, a click on the paste button, the questions
//   answered "with the children", "after the folder" and "Dupliquer et ses enfants", up to the
//   tree and the panel painted, with the peak of resident memory during the paste; then the
//   paste's undo as the popup's run; and, for the cost of a row, the same paste of the folder of
//   1,000 materials; each paste with its processor time and its longest hold without a paint of
//   the busy window;
// - select: a click on the row of a material in the tree, up to the panel painted;
// - select all: Ctrl+A in the tree as the open left it, then Ctrl+C of that selection, each up
//   to the tree and the panel painted (BENCH_SELECT_ALL_RUNS); save: Ctrl+S of the catalog
//   (BENCH_SAVE_RUNS); each with its longest hold without a paint of the busy window, as the
//   delete, its undo and its redo;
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
// Each step runs five times (BENCH_RUNS; BENCH_DELETE_RUNS, BENCH_FOLDERS_RUNS,
// BENCH_SELECT_RUNS and BENCH_SEARCH_RUNS for one step); its first run in the process, which is
// what a user meets, is given beside the fastest one. With BENCH_PERF_CTL, perf samples only the
// measured steps (benchprofile.h); BENCH_PERF_STEP names a click by its button's name in the
// window's form (del_bt, undo_bt, copy_bt...), the two pastes of folders as folders_paste and
// one_folder_paste.
//
// Then the case of one folder of N materials (BENCH_ONE_FOLDER=1000,3000,10000 by default;
// none when BENCH_SIZES is set and it is not): a folder "Gros" of N materials, each with one
// component, each element with four attribute rows, after a folder "Autre" of ten such
// materials, at the end of the realistic catalog of 10,000 materials (BENCH_ONE_FOLDER_BASE).
// Each step from the click to the tree and the panel painted, with the processor time of the
// process and when the busy window was painted in the first run:
// - delete: the tree closed but for the two folders, a click on the first material of "Gros"
//   and Shift+End, then the click on the delete button (the question answered Ok); its undo
//   and redo by their buttons;
// - cut of the N materials so selected, then the paste: a click on "Autre" and on the paste
//   button; its undo and redo;
// - a move within the folder: its first N - 10 materials selected alike (a click on the first,
//   a shift-click on the last of them) and cut, then a click on the last material of "Gros"
//   and on the paste button, which moves them after it; its undo and redo;
// - the ten materials of "Autre" copied (a click on the first, a shift-click on the last),
//   the first 1,000 materials of "Gros" selected alike, and the paste: ten copies after each
//   target, 10,000 copies with their components; its undo and redo;
// - with N of 3,600 or more, a folder "Soixante" of 60 such materials before "Autre": its 60
//   materials copied, the first 3,600 of "Gros" selected, and the paste: 216,000 copies in one
//   command; its undo and redo.
// Each step with its longest hold without a paint of the busy window (HoldWatch).
// Each run puts the catalog back with an unmeasured undo; BENCH_ONE_FOLDER_RUNS sets the runs.
// Their steps are sampled by name (BENCH_PERF_STEP=folder_delete, folder_delete_undo, ...,
// folder_copies_redo; see the table of steps).
//
// Then a whole price list (BENCH_WHOLE_LIST=300000 by default; none when BENCH_SIZES is set and
// it is not): a folder "Liste" of N materials with four attribute rows each, after a folder
// "Cible" of one, at the end of the realistic catalog of 1,000 materials (BENCH_WHOLE_LIST_BASE):
// the N copied and pasted into "Cible", the paste's undo, its redo and Ctrl+S; then the N
// deleted, the delete's undo, its redo and Ctrl+S; each with its processor time and its longest
// hold without a paint of the busy window (BENCH_WHOLE_LIST_RUNS runs, one by default).
//
// Then the showcase catalog of the sample: the click on its richest material, "Mur béton banché
// 20 cm" (every editor kind), coming from "Mur parpaings 20 cm" (BENCH_SHOWCASE_RUNS times,
// ten by default). A BENCH_SIZES that is set runs it only when it holds the word "showcase"
// (BENCH_SIZES=showcase runs it alone).

#include "document/catalogclipboards.h"
#include "document/ui/catalogdatas.h"
#include "foundation/attributedefault.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "foundation/ui/splash.h"
#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterform.h"
#include "search/searchfilterwidget.h"
#include "support/modifiedmark.h"
#include "tree/attribute.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/component.h"
#include "tree/folder.h"
#include "tree/history/actioninfo.h"
#include "tree/info.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"
#include "tree/view/widgethistory.h"

#include "benchholds.h"
#include "benchmemory.h"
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
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString deleted_folder = QStringLiteral("Lot supprimé");
constexpr int moved_folders = 20;
// The folders of 200 materials that the commands on many folders take.
constexpr int big_folders = 30;
constexpr int big_folder_parts = 4;
// Runs of each step; BENCH_RUNS sets another number.
int runs = 5;

QString big_folder_name(int number)
{
    return QStringLiteral("Dossier %1").arg(number);
}

// The first 20 folders moved into one folder, the next 120 regrouped into 30 folders of 200
// materials; the links inside all of them name materials of the rest.
void shape(CatalogModel &model)
{
    const int count = model.rowCount() * bench_materials_per_folder;
    auto *holder = new Folder(deleted_folder);
    for (int i = 0; i < moved_folders && model.rowCount() > 0; ++i)
        holder->appendRow(model.root()->takeRow(0));
    QList<Folder *> big;
    for (int number = 1; number <= big_folders; ++number) {
        if (model.rowCount() < big_folder_parts)
            break;
        auto *folder = new Folder(big_folder_name(number));
        for (int part = 0; part < big_folder_parts; ++part) {
            const CatalogRow lot = model.root()->takeRow(0);
            QStandardItem *lot_folder = lot.first();
            while (lot_folder->rowCount() > 0) {
                const CatalogRow row = lot_folder->takeRow(0);
                // The folders' own attribute rows stay with the first lot.
                if (part > 0 && CatalogItem::is_kind(row.first(), ItemKind::attribute))
                    qDeleteAll(row);
                else
                    folder->appendRow(row);
            }
            qDeleteAll(lot);
        }
        big.append(folder);
    }
    int outside = (moved_folders + big_folders * big_folder_parts) * bench_materials_per_folder;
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
    for (Folder *folder : qAsConst(big))
        retarget(folder);
    for (int i = big.size() - 1; i >= 0; --i)
        model.insertRow(0, {big.at(i),
                            new Info(QStringLiteral("Deux cents ouvrages"), big.at(i)->kind_code()),
                            new Info(QStringLiteral("83"), big.at(i)->kind_code())});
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
        // A run the bench could not do (negative) is no figure.
        if (seconds < 0)
            return;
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

// Whether the busy window showed since the last reset, and when it was first painted, counted
// from the clock given at the reset (the click that started the command).
class SplashWatch : public QObject
{
public:
    explicit SplashWatch(QWidget *splash) : m_splash(splash) { splash->installEventFilter(this); }
    bool shown = false;
    // Seconds from the click to the first paint; negative when it was not painted.
    double painted_at = -1;
    void reset(const QElapsedTimer *clock = nullptr)
    {
        shown = false;
        painted_at = -1;
        m_clock = clock;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_splash)
            return false;
        if (event->type() == QEvent::Show)
            shown = true;
        if (event->type() == QEvent::Paint && painted_at < 0 && m_clock != nullptr)
            painted_at = double(m_clock->nsecsElapsed()) / 1e9;
        return false;
    }

private:
    QWidget *m_splash;
    const QElapsedTimer *m_clock = nullptr;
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
        m_busy = std::make_unique<SplashWatch>(busy_window());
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
    // The elements' rows opened, as a user who looked into them leaves them.
    void expand_all(const QList<QStandardItem *> &items)
    {
        for (const QStandardItem *item : items)
            view()->expand(view()->get_qm_filter_by_qs(item));
        settle();
    }
    // Several elements selected together, as ctrl-clicks leave them.
    void select_all(const QList<QStandardItem *> &items)
    {
        QStringList guids;
        for (const QStandardItem *item : items)
            guids.append(CatalogItem::from(item)->guid());
        view()->tree_select_list(guids, false, false);
        paint();
        QTest::qWait(300);
        settle();
    }

    // The ids of the undo (redo) list's records newer than the `known` ones, newest first: the
    // run the history popup replays when its entry for the oldest of them is pressed.
    QList<int> newer_records(bool undo, const QList<int> &known) const
    {
        const ActionsData &list =
            undo ? document()->history().undo_records() : document()->history().redo_records();
        QList<int> ids;
        const QList<int> all = list.action_get_list();
        for (int i = all.size() - 1; i >= 0 && !known.contains(all.at(i)); --i)
            ids.append(all.at(i));
        return ids;
    }
    QList<int> records(bool undo) const
    {
        return (undo ? document()->history().undo_records() : document()->history().redo_records())
            .action_get_list();
    }
    // The popup's run as the user asks for it: a click on the undo (redo) list button, the
    // popup shown with its list, a press on the entry of the oldest of `ids` (newest first, as
    // the popup lists them), up to the tree and panel painted; seconds. Negative when the
    // popup does not offer that run.
    double replay(const QList<int> &ids, bool undo)
    {
        QTest::qWait(300);
        settle();
        QPushButton *list_button = undo ? ui()->undo_list_bt : ui()->redo_list_bt;
        WidgetHistory *popup =
            undo ? m_window->action_bar->undo_widget : m_window->action_bar->redo_widget;
        const int position = int(ids.size()) - 1;
        ProfiledSpan profiled(undo ? "undo_run" : "redo_run");
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(list_button, Qt::LeftButton);
        if (popup == nullptr || !popup->isVisible() || position < 0 || position >= popup->count()) {
            if (popup != nullptr)
                popup->close();
            std::fprintf(stderr, "the %s popup does not offer the run of %d records\n",
                         undo ? "undo" : "redo", int(ids.size()));
            return -1;
        }
        // The user sees the list before pressing in it.
        popup->repaint();
        QListWidgetItem *entry = popup->item(position);
        popup->scrollToItem(entry);
        const QRect rect = popup->visualItemRect(entry);
        QTest::mousePress(popup->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        if (popup->isVisible())
            QTest::mouseRelease(popup->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        popup->close();
        paint();
        const double seconds = seconds_since(timer);
        if (popup->selected_events() != ids) {
            std::fprintf(stderr, "the %s popup replayed another run than the one wanted\n",
                         undo ? "undo" : "redo");
            return -1;
        }
        return seconds;
    }

    // A click on the button, up to the tree and panel painted; seconds. Sampled as the step
    // `span` when one is given, else under the button's name in the form.
    double click(QPushButton *button, const char *span = nullptr)
    {
        const QByteArray name = span != nullptr ? QByteArray(span) : form_name(button);
        ProfiledSpan profiled(name.constData());
        HoldWatch holds(busy_window());
        QElapsedTimer timer;
        timer.start();
        m_busy->reset(&timer);
        holds.start();
        QTest::mouseClick(button, Qt::LeftButton);
        paint();
        m_last_hold = holds.stop();
        return seconds_since(timer);
    }
    // The button's name in the window's form: the window renames its edit buttons after the
    // kind of the selection ("paste_folder"), which would hide them from BENCH_PERF_STEP.
    QByteArray form_name(const QPushButton *button) const
    {
        const std::pair<const QPushButton *, const char *> renamed[] = {
            {ui()->del_bt, "del_bt"},
            {ui()->cut_bt, "cut_bt"},
            {ui()->copy_bt, "copy_bt"},
            {ui()->paste_bt, "paste_bt"}};
        for (const auto &[known, name] : renamed) {
            if (known == button)
                return name;
        }
        return button->objectName().toLatin1();
    }
    // The longest hold without a paint of the busy window during the last click.
    double last_hold() const { return m_last_hold; }
    // When the busy window of the last click was first painted, from the click; negative when
    // it was not shown.
    double busy_painted_at() const { return m_busy->painted_at; }
    // Whether the last click showed the busy window.
    bool busy_shown() const { return m_busy->shown; }

    // A click on the element's row, up to the panel painted; seconds. Negative when the row
    // is not shown.
    double click_row(const QStandardItem *element, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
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
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, rect.center());
        paint();
        return seconds_since(timer);
    }
    // A key pressed in the tree, up to the tree and panel painted; seconds, with the longest
    // hold without a paint of the busy window in `hold`.
    double key_step(int key, Qt::KeyboardModifiers modifiers, const char *span, double &hold)
    {
        QTest::qWait(300);
        settle();
        HoldWatch holds(busy_window());
        ProfiledSpan profiled(span);
        QElapsedTimer timer;
        timer.start();
        holds.start();
        QTest::keyClick(view(), Qt::Key(key), modifiers);
        paint();
        hold = holds.stop();
        return seconds_since(timer);
    }
    // Ctrl+S in the window, up to the tree and panel painted; seconds, with the longest hold
    // without a paint of the busy window in `hold`.
    double save(double &hold)
    {
        QTest::qWait(300);
        settle();
        HoldWatch holds(busy_window());
        ProfiledSpan profiled("save");
        QElapsedTimer timer;
        timer.start();
        holds.start();
        QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
        paint();
        hold = holds.stop();
        return seconds_since(timer);
    }
    // A key pressed in the tree, unmeasured.
    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(view(), Qt::Key(key), modifiers);
        paint();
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
    QWidget *busy_window() const { return document()->loading(); }

    // The window closed (the catalog saved first, as a user saves before leaving: no question),
    // then what the program does on its way out: `exit` the end of the window with its trees
    // left to the end of the process, `freed` the freeing of the catalog's tree that the
    // program did before.
    void close(double &exit, double &freed)
    {
        if (!catalog_saved(*document()))
            std::fprintf(stderr, "the catalog could not be saved before the close\n");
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
    std::unique_ptr<SplashWatch> m_busy;
    double m_last_hold = -1;
};

// The processor time of the process, in seconds.
double processor_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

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

    // Ctrl+A in the tree as the open left it, then Ctrl+C of that whole selection.
    Step select_all;
    Step copy_all;
    Step select_all_hold;
    Step copy_all_hold;
    int rows_selected = -1;
    int rows_copied = -1;
    bool given = false;
    const int select_all_runs = qEnvironmentVariableIntValue("BENCH_SELECT_ALL_RUNS", &given);
    for (int run = 0; run < (given ? select_all_runs : runs); ++run) {
        session.click_row(session.view()->cat_model()->item(0));
        double hold = -1;
        select_all.keep(session.key_step(Qt::Key_A, Qt::ControlModifier, "select_all", hold));
        select_all_hold.keep(hold);
        rows_selected = session.view()->selectionModel()->selectedRows().size();
        copy_all.keep(session.key_step(Qt::Key_C, Qt::ControlModifier, "copy_all", hold));
        copy_all_hold.keep(hold);
        const ClipboardDatas *copied =
            session.document()->clipboards().get_clipboard(folder_code, false).first;
        rows_copied = copied != nullptr ? copied->len_datas() : -1;
    }

    // Ctrl+S of the catalog as it is.
    Step saving;
    Step saving_hold;
    const int save_runs = qEnvironmentVariableIntValue("BENCH_SAVE_RUNS", &given);
    for (int run = 0; run < (given ? save_runs : runs); ++run) {
        double hold = -1;
        saving.keep(session.save(hold));
        saving_hold.keep(hold);
    }

    Step deletion;
    Step undo;
    Step redo;
    Step deletion_hold;
    Step undo_hold;
    Step redo_hold;
    Step selection;
    int rows_after_delete = -1;
    int rows_after_undo = -1;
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
        deletion_hold.keep(session.last_hold());
        rows_after_delete = rows - session.view()->cat_model()->rowCount();
        undo.keep(session.click(session.ui()->undo_bt));
        undo_hold.keep(session.last_hold());
        rows_after_undo = rows - session.view()->cat_model()->rowCount();
        redo.keep(session.click(session.ui()->redo_bt));
        redo_hold.keep(session.last_hold());
        // Back to the catalog as it was, outside the figures.
        session.click(session.ui()->undo_bt);
    }
    // The 30 folders of 200 materials: deleted together, the delete undone and redone as one
    // popup run; then copied and pasted beside the last folder, the paste undone.
    Step folders_delete;
    Step folders_undo;
    Step folders_redo;
    Step folders_copy;
    Step folders_paste;
    Step folders_paste_undo;
    int folders_rows_deleted = -1;
    int folders_delete_records = -1;
    int folders_rows_pasted = -1;
    int folders_paste_records = -1;
    double paste_peak = -1;
    Step one_folder_paste;
    Step folders_paste_processor;
    Step folders_paste_hold;
    Step one_folder_paste_processor;
    Step one_folder_paste_hold;
    const int folders_runs = qEnvironmentVariableIntValue("BENCH_FOLDERS_RUNS", &given);
    for (int run = 0; run < (given ? folders_runs : runs); ++run) {
        QList<QStandardItem *> folders;
        for (int number = 1; number <= big_folders; ++number) {
            if (QStandardItem *folder = session.top_level(big_folder_name(number)))
                folders.append(folder);
        }
        if (folders.size() != big_folders) {
            std::fprintf(stderr, "%d folders of 200 materials only\n", int(folders.size()));
            break;
        }
        const int rows = session.view()->cat_model()->rowCount();
        session.expand_all(folders);
        session.select_all(folders);
        const QList<int> undo_before = session.records(true);
        folders_delete.keep(session.click(session.ui()->del_bt));
        folders_rows_deleted = rows - session.view()->cat_model()->rowCount();
        const QList<int> deleted = session.newer_records(true, undo_before);
        folders_delete_records = deleted.size();
        folders_undo.keep(session.replay(deleted, true));
        const QList<int> undone = session.newer_records(false, {});
        folders_redo.keep(session.replay(undone, false));
        session.replay(session.newer_records(true, undo_before), true);
        if (session.view()->cat_model()->rowCount() != rows) {
            std::fprintf(stderr, "the 30 folders are not all back\n");
            break;
        }

        session.select_all(folders);
        QTest::qWait(300);
        Session::settle();
        folders_copy.keep(session.click(session.ui()->copy_bt));
        const CatalogModel *model = session.view()->cat_model();
        session.select_all({model->item(model->rowCount() - 1)});
        const QList<int> undo_before_paste = session.records(true);
        QTest::qWait(300);
        Session::settle();
        trim_heap();
        reset_peak();
        const double resident = resident_mib();
        const double paste_processor = processor_seconds();
        folders_paste.keep(session.click(session.ui()->paste_bt, "folders_paste"));
        folders_paste_processor.keep(processor_seconds() - paste_processor);
        folders_paste_hold.keep(session.last_hold());
        paste_peak = std::max(paste_peak, peak_resident_mib() - resident);
        folders_rows_pasted = session.view()->cat_model()->rowCount() - rows;
        const QList<int> pasted = session.newer_records(true, undo_before_paste);
        folders_paste_records = pasted.size();
        folders_paste_undo.keep(session.replay(pasted, true));
        if (session.view()->cat_model()->rowCount() != rows) {
            std::fprintf(stderr, "the paste is not all undone\n");
            break;
        }

        // The same paste of the one folder of 1,000 materials, for the cost of a row.
        session.select_all({session.top_level(deleted_folder)});
        session.click(session.ui()->copy_bt);
        session.select_all({model->item(model->rowCount() - 1)});
        const QList<int> undo_before_one = session.records(true);
        QTest::qWait(300);
        Session::settle();
        const double one_processor = processor_seconds();
        one_folder_paste.keep(session.click(session.ui()->paste_bt, "one_folder_paste"));
        one_folder_paste_processor.keep(processor_seconds() - one_processor);
        one_folder_paste_hold.keep(session.last_hold());
        session.replay(session.newer_records(true, undo_before_one), true);
    }

    const QStandardItem *lot =
        session.top_level(QStringLiteral("Lot %1").arg(count / bench_materials_per_folder - 1));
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
    std::printf("  Ctrl+A selected %d rows, Ctrl+C copied %d folders\n", rows_selected,
                rows_copied);
    print("Ctrl+A in the tree:", select_all, parse.best);
    print("  its longest hold unpainted:", select_all_hold, parse.best);
    print("Ctrl+C of that selection:", copy_all, parse.best);
    print("  its longest hold unpainted:", copy_all_hold, parse.best);
    print("save (Ctrl+S):", saving, parse.best);
    print("  its longest hold unpainted:", saving_hold, parse.best);
    print("delete of 1,000 materials:", deletion, parse.best);
    print("its undo:", undo, parse.best);
    print("its redo:", redo, parse.best);
    print("  delete, longest hold unpainted:", deletion_hold, parse.best);
    print("  undo, longest hold unpainted:", undo_hold, parse.best);
    print("  redo, longest hold unpainted:", redo_hold, parse.best);
    std::printf("  30 folders of 200 materials: top-level rows deleted %d in %d undo records; "
                "pasted %d in %d records; peak resident memory of the paste +%.0f MiB\n",
                folders_rows_deleted, folders_delete_records, folders_rows_pasted,
                folders_paste_records, paste_peak);
    print("delete of 30 folders:", folders_delete, parse.best);
    print("its undo (popup run):", folders_undo, parse.best);
    print("its redo (popup run):", folders_redo, parse.best);
    print("copy of 30 folders:", folders_copy, parse.best);
    print("paste of 30 folders (duplicates):", folders_paste, parse.best);
    print("  its processor time:", folders_paste_processor, parse.best);
    print("  its longest hold unpainted:", folders_paste_hold, parse.best);
    print("its undo (popup run):", folders_paste_undo, parse.best);
    print("paste of the 1,000 materials folder:", one_folder_paste, parse.best);
    print("  its processor time:", one_folder_paste_processor, parse.best);
    print("  its longest hold unpainted:", one_folder_paste_hold, parse.best);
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

// --- Thousands of materials in one folder, as an imported price list leaves them

const QString other_folder = QStringLiteral("Autre");
const QString big_one_folder = QStringLiteral("Gros");
const QString sixty_folder = QStringLiteral("Soixante");
constexpr int other_materials = 10;
constexpr int copies_targets = 1000;
// The big paste of copies: the 60 materials of "Soixante" onto 3,600 of "Gros".
constexpr int sixty_materials = 60;
constexpr int sixty_targets = 3600;

CatalogRow small_element_row(CatalogItem *element, const QString &description)
{
    return {element, new Info(description, element->kind_code()),
            new Info(attribut_default_obj.current, element->kind_code())};
}

// Four attribute rows: description, unit, a number and a supplier.
void add_small_attributes(CatalogItem *element, const QString &description, int number)
{
    const auto add = [element](const QString &attribute, const QString &value) {
        element->appendRow(
            {new Attribute(value), new Info(QStringLiteral("-1")), new Info(attribute)});
    };
    add(QStringLiteral("207"), description);
    add(QStringLiteral("202"), number % 3 == 0 ? QStringLiteral("m²") : QStringLiteral("u"));
    add(QStringLiteral("110"), QString::number(50 + number % 50));
    add(QStringLiteral("2002"), QStringLiteral("Fournisseur %1").arg(number % 300));
}

// A folder of `count` materials named `prefix` and a number, each with one component, each
// element with four attribute rows.
CatalogRow small_materials_folder(const QString &name, const QString &prefix, int count)
{
    auto *folder = new Folder(name);
    for (int number = 1; number <= count; ++number) {
        const QString description = QStringLiteral("Article %1 du tarif, %2").arg(number).arg(name);
        auto *material = new Material(prefix + QString::number(number));
        add_small_attributes(material, description, number);
        auto *component = new Component(QStringLiteral("Fourniture"));
        add_small_attributes(component, QStringLiteral("Fourniture de l'article %1").arg(number),
                             number + 1);
        material->appendRow(small_element_row(component, QString()));
        folder->appendRow(small_element_row(material, description));
    }
    return small_element_row(folder, QStringLiteral("%1 ouvrages").arg(count));
}

// The element rows under a folder.
QList<QStandardItem *> elements_of(const QStandardItem *folder)
{
    QList<QStandardItem *> elements;
    for (int row = 0; folder != nullptr && row < folder->rowCount(); ++row) {
        QStandardItem *cell = folder->child(row, col_cat_value);
        if (CatalogItem::is_element(cell))
            elements.append(cell);
    }
    return elements;
}

struct FolderStep
{
    FolderStep(const char *name, const char *span) : label(name), span(span) {}
    const char *label;
    // The step's name for BENCH_PERF_STEP.
    const char *span;
    Step wall;
    Step processor;
    // The longest hold without a paint of the busy window.
    Step hold;
    // The busy window of the first run: when it was painted (negative when it was not shown).
    double busy_painted = -1;
    bool busy_seen = false;
    int runs = 0;
};

// What a run found other than it should be: the first few problems, printed with the figures.
class WrongFindings
{
public:
    // Whether `right`; the problem noted when not.
    bool check(bool right, const QString &problem)
    {
        if (!right && m_problems.size() < 8)
            m_problems.append(problem);
        return right;
    }
    // Whether the top-level folder `name` holds `expected` elements.
    bool holds(const Session &session, const char *when, const QString &name, int expected)
    {
        const int found = int(elements_of(session.top_level(name)).size());
        return check(found == expected, QStringLiteral("%1: \"%2\" holds %3 elements, not %4")
                                            .arg(QLatin1String(when), name)
                                            .arg(found)
                                            .arg(expected));
    }
    // Whether `selected` elements of the folder `name` are selected, as `expected`.
    bool selected(int selected, const QString &name, int expected)
    {
        return check(
            selected == expected,
            QStringLiteral("%1 selected in \"%2\", not %3").arg(selected).arg(name).arg(expected));
    }
    bool none() const { return m_problems.isEmpty(); }
    void print() const
    {
        for (const QString &problem : m_problems)
            std::printf("  WRONG: %s\n", qPrintable(problem));
    }

private:
    QStringList m_problems;
};

// Commands on N materials of one folder "Gros" (N = `count`) beside a folder "Autre" of ten
// materials, at the end of the realistic catalog of `base` materials; see the header.
void run_one_folder(BenchSample &sample, int base, int count)
{
    const QString path = sample.write_catalog(
        base,
        [count](CatalogModel &model) {
            if (count >= sixty_targets)
                model.appendRow(small_materials_folder(sixty_folder, QStringLiteral("Soixante "),
                                                       sixty_materials));
            model.appendRow(
                small_materials_folder(other_folder, QStringLiteral("Autre "), other_materials));
            model.appendRow(
                small_materials_folder(big_one_folder, QStringLiteral("Article "), count));
        },
        QStringLiteral("Ouvrages%1_dossier%2").arg(base).arg(count));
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

    std::vector<FolderStep> steps = {{"delete of the N materials", "folder_delete"},
                                     {"its undo", "folder_delete_undo"},
                                     {"its redo", "folder_delete_redo"},
                                     {"cut of the N materials", "folder_cut"},
                                     {"paste of the cut into \"Autre\"", "folder_cut_paste"},
                                     {"its undo", "folder_cut_paste_undo"},
                                     {"its redo", "folder_cut_paste_redo"},
                                     {"move of N-10 within the folder", "folder_move"},
                                     {"its undo", "folder_move_undo"},
                                     {"its redo", "folder_move_redo"},
                                     {"paste of 10 onto 1,000 (10,000)", "folder_copies"},
                                     {"its undo", "folder_copies_undo"},
                                     {"its redo", "folder_copies_redo"},
                                     {"paste of 60 onto 3,600 (216,000)", "folder_sixty"},
                                     {"its undo", "folder_sixty_undo"},
                                     {"its redo", "folder_sixty_redo"}};
    enum
    {
        deletion,
        deletion_undo,
        deletion_redo,
        cut,
        cut_paste,
        cut_paste_undo,
        cut_paste_redo,
        move,
        move_undo,
        move_redo,
        copies,
        copies_undo,
        copies_redo,
        sixty,
        sixty_undo,
        sixty_redo
    };
    WrongFindings wrong;
    const auto folder = [&session](const QString &name) { return session.top_level(name); };
    const auto expect = [&](const char *when, const QString &name, int expected) {
        return wrong.holds(session, when, name, expected);
    };
    // Whether the big folder begins with the material of that number.
    const auto expect_first = [&](const char *when, int number) {
        const QList<QStandardItem *> elements = elements_of(folder(big_one_folder));
        const QString wanted = QStringLiteral("Article %1").arg(number);
        const QString found = elements.isEmpty() ? QString() : elements.first()->text();
        return wrong.check(found == wanted,
                           QStringLiteral("%1: \"%2\" begins with \"%3\", not \"%4\"")
                               .arg(QLatin1String(when), big_one_folder, found, wanted));
    };
    // A click on the button, measured as the step `index`.
    const auto measured = [&](int index, QPushButton *button) {
        QTest::qWait(300);
        Session::settle();
        FolderStep &step = steps[size_t(index)];
        const double processor = processor_seconds();
        const double seconds = session.click(button, step.span);
        step.wall.keep(seconds);
        step.processor.keep(processor_seconds() - processor);
        step.hold.keep(session.last_hold());
        if (step.runs++ == 0) {
            step.busy_seen = session.busy_shown();
            step.busy_painted = session.busy_painted_at();
        }
    };
    // Every row closed but the two folders, as a user leaves the tree to select in one of them.
    const auto open_folders = [&] {
        session.view()->collapseAll();
        for (const QString &name : {sixty_folder, other_folder, big_one_folder}) {
            if (folder(name) != nullptr)
                session.view()->expand(session.view()->get_qm_filter_by_qs(folder(name)));
        }
        Session::settle();
    };
    // A click on the first element of the folder, then Shift+End (every element of the big
    // folder) or a shift-click on the last one of `wanted`.
    const auto select_in = [&](const QString &name, int wanted) {
        open_folders();
        const QList<QStandardItem *> elements = elements_of(folder(name));
        if (elements.isEmpty())
            return false;
        session.click_row(elements.first());
        // The big folder is the last row of the tree: Shift+End takes it to its end.
        if (name == big_one_folder && wanted >= elements.size())
            session.press(Qt::Key_End, Qt::ShiftModifier);
        else
            session.click_row(elements.at(std::min(wanted, int(elements.size())) - 1),
                              Qt::ShiftModifier);
        QTest::qWait(300);
        Session::settle();
        const int selected = int(session.document()->selected_elements().size());
        return wrong.selected(selected, name, std::min(wanted, int(elements.size())));
    };

    bool given = false;
    const int wanted_runs = qEnvironmentVariableIntValue("BENCH_ONE_FOLDER_RUNS", &given);
    const int targets = std::min(copies_targets, count);
    for (int run = 0; run < (given ? wanted_runs : runs) && wrong.none(); ++run) {
        Ui_MainWindow *ui = session.ui();
        // Delete, undo, redo; the undo again, unmeasured.
        if (!select_in(big_one_folder, count))
            break;
        measured(deletion, ui->del_bt);
        expect("after the delete", big_one_folder, 0);
        measured(deletion_undo, ui->undo_bt);
        expect("after its undo", big_one_folder, count);
        measured(deletion_redo, ui->redo_bt);
        expect("after its redo", big_one_folder, 0);
        session.click(ui->undo_bt);
        if (!expect("back", big_one_folder, count))
            break;

        // Cut, paste into the other folder, undo, redo; the undo again, unmeasured.
        if (!select_in(big_one_folder, count))
            break;
        measured(cut, ui->cut_bt);
        session.click_row(folder(other_folder));
        measured(cut_paste, ui->paste_bt);
        expect("after the paste of the cut", other_folder, other_materials + count);
        expect("after the paste of the cut", big_one_folder, 0);
        measured(cut_paste_undo, ui->undo_bt);
        expect("after its undo", other_folder, other_materials);
        expect("after its undo", big_one_folder, count);
        measured(cut_paste_redo, ui->redo_bt);
        expect("after its redo", other_folder, other_materials + count);
        session.click(ui->undo_bt);
        if (!expect("back", big_one_folder, count))
            break;

        // All but the last ten cut and pasted after the last one: a move within the folder;
        // undo, redo; the undo again, unmeasured.
        const int moved = count - other_materials;
        if (!select_in(big_one_folder, moved))
            break;
        session.click(ui->cut_bt);
        session.click_row(elements_of(folder(big_one_folder)).last());
        measured(move, ui->paste_bt);
        expect_first("after the move within the folder", moved + 1);
        measured(move_undo, ui->undo_bt);
        expect_first("after its undo", 1);
        measured(move_redo, ui->redo_bt);
        expect_first("after its redo", moved + 1);
        session.click(ui->undo_bt);
        if (!expect_first("back", 1) || !expect("back", big_one_folder, count))
            break;

        // The ten materials of the other folder copied, pasted onto the first thousand: each
        // target takes the ten after it.
        if (!select_in(other_folder, other_materials))
            break;
        session.click(ui->copy_bt);
        if (!select_in(big_one_folder, targets))
            break;
        measured(copies, ui->paste_bt);
        expect("after the paste of the copies", big_one_folder, count + other_materials * targets);
        measured(copies_undo, ui->undo_bt);
        expect("after its undo", big_one_folder, count);
        measured(copies_redo, ui->redo_bt);
        expect("after its redo", big_one_folder, count + other_materials * targets);
        session.click(ui->undo_bt);
        if (!expect("back", big_one_folder, count))
            break;

        // The sixty materials copied, pasted onto the first 3,600 of the big folder: 216,000
        // copies in one command.
        if (count < sixty_targets)
            continue;
        if (!select_in(sixty_folder, sixty_materials))
            break;
        session.click(ui->copy_bt);
        if (!select_in(big_one_folder, sixty_targets))
            break;
        measured(sixty, ui->paste_bt);
        expect("after the paste of the sixty", big_one_folder,
               count + sixty_materials * sixty_targets);
        measured(sixty_undo, ui->undo_bt);
        expect("after its undo", big_one_folder, count);
        measured(sixty_redo, ui->redo_bt);
        expect("after its redo", big_one_folder, count + sixty_materials * sixty_targets);
        session.click(ui->undo_bt);
        if (!expect("back", big_one_folder, count))
            break;
    }
    double exit = -1;
    double freed = -1;
    session.close(exit, freed);

    std::printf(
        "\n%d materials in one folder (%d element rows), %d onto %d targets, in the catalog "
        "of %d materials: %.1f MiB, opened in %.2f s\n",
        count, 2 * count, other_materials, targets, base, mib, open_seconds);
    std::printf("  %-34s first %8.3f s, fastest %8.3f s\n", "parse (xmlReadFile):", parse.first,
                parse.best);
    for (const FolderStep &step : steps) {
        if (step.runs == 0)
            continue;
        const QString busy =
            !step.busy_seen ? QStringLiteral("no busy window")
            : step.busy_painted < 0.0
                ? QStringLiteral("busy window NOT PAINTED")
                : QStringLiteral("busy window painted at %1 s").arg(step.busy_painted, 0, 'f', 3);
        std::printf("  %-34s first %8.3f s, fastest %8.3f s = %6.3f x parse, median %8.3f s; "
                    "processor fastest %8.3f s; longest hold first %7.3f s, fastest %7.3f s; "
                    "%s\n",
                    step.label, step.wall.first, step.wall.best, step.wall.best / parse.best,
                    step.wall.median(), step.processor.best, step.hold.first, step.hold.best,
                    qPrintable(busy));
    }
    wrong.print();
    std::fflush(stdout);
}

// --- A whole price list added to the catalog, and deleted

const QString list_folder = QStringLiteral("Liste");
const QString target_folder = QStringLiteral("Cible");

// A folder of `count` materials named `prefix` and a number, each with four attribute rows,
// as the rows of a price list come into the catalog.
CatalogRow list_folder_row(const QString &name, const QString &prefix, int count)
{
    auto *folder = new Folder(name);
    for (int number = 1; number <= count; ++number) {
        const QString description = QStringLiteral("Article %1 du tarif").arg(number);
        auto *material = new Material(prefix + QString::number(number));
        add_small_attributes(material, description, number);
        folder->appendRow(small_element_row(material, description));
    }
    return small_element_row(folder, QStringLiteral("%1 ouvrages").arg(count));
}

struct ListStep
{
    ListStep(const char *name, const char *span) : label(name), span(span) {}
    const char *label;
    const char *span;
    Step wall;
    Step processor;
    Step hold;
    int paints = 0;
};

// The N materials of the folder "Liste" copied and pasted into the folder "Cible" (the add of a
// whole list), its undo, its redo and the save after it; then the N materials deleted, the
// delete's undo, its redo and the save; each from the click (Ctrl+S) to the tree and the panel
// painted, with the processor time and the longest hold without a paint of the busy window.
void run_whole_list(BenchSample &sample, int base, int count)
{
    const QString path = sample.write_catalog(
        base,
        [count](CatalogModel &model) {
            model.appendRow(list_folder_row(target_folder, QStringLiteral("Cible "), 1));
            model.appendRow(list_folder_row(list_folder, QStringLiteral("Tarif "), count));
        },
        QStringLiteral("Ouvrages%1_liste%2").arg(base).arg(count));
    QElapsedTimer opened;
    opened.start();
    Session session(path);
    const double open_seconds = seconds_since(opened);

    std::vector<ListStep> steps = {{"paste of the N into \"Cible\"", "list_paste"},
                                   {"its undo", "list_paste_undo"},
                                   {"its redo", "list_paste_redo"},
                                   {"save (Ctrl+S)", "list_paste_save"},
                                   {"delete of the N", "list_delete"},
                                   {"its undo", "list_delete_undo"},
                                   {"its redo", "list_delete_redo"},
                                   {"save (Ctrl+S)", "list_delete_save"}};
    enum
    {
        paste,
        paste_undo,
        paste_redo,
        paste_save,
        deletion,
        deletion_undo,
        deletion_redo,
        deletion_save
    };
    WrongFindings wrong;
    const auto expect = [&](const char *when, const QString &name, int expected) {
        return wrong.holds(session, when, name, expected);
    };
    const auto measured = [&](int index, QPushButton *button) {
        QTest::qWait(300);
        Session::settle();
        ListStep &step = steps[size_t(index)];
        const double processor = processor_seconds();
        double hold = -1;
        double seconds = -1;
        HoldWatch paints(session.busy_window());
        paints.start();
        if (button != nullptr) {
            seconds = session.click(button, step.span);
            hold = session.last_hold();
        } else {
            seconds = session.save(hold);
        }
        paints.stop();
        step.wall.keep(seconds);
        step.processor.keep(processor_seconds() - processor);
        step.hold.keep(hold);
        step.paints = paints.paints();
    };
    // A click on the first material of "Liste" (the last row of the tree), then Shift+End.
    const auto select_list = [&] {
        session.view()->collapseAll();
        session.view()->expand(session.view()->get_qm_filter_by_qs(session.top_level(list_folder)));
        Session::settle();
        const QList<QStandardItem *> elements = elements_of(session.top_level(list_folder));
        if (elements.isEmpty())
            return false;
        session.click_row(elements.first());
        session.press(Qt::Key_End, Qt::ShiftModifier);
        QTest::qWait(300);
        Session::settle();
        return wrong.selected(int(session.document()->selected_elements().size()), list_folder,
                              count);
    };

    bool given = false;
    const int wanted_runs = qEnvironmentVariableIntValue("BENCH_WHOLE_LIST_RUNS", &given);
    for (int run = 0; run < (given ? wanted_runs : 1) && wrong.none(); ++run) {
        Ui_MainWindow *ui = session.ui();
        if (!select_list())
            break;
        session.click(ui->copy_bt);
        session.click_row(session.top_level(target_folder));
        measured(paste, ui->paste_bt);
        expect("after the paste", target_folder, count + 1);
        measured(paste_undo, ui->undo_bt);
        expect("after its undo", target_folder, 1);
        measured(paste_redo, ui->redo_bt);
        expect("after its redo", target_folder, count + 1);
        measured(paste_save, nullptr);
        session.click(ui->undo_bt);
        if (!expect("back", target_folder, 1))
            break;

        if (!select_list())
            break;
        measured(deletion, ui->del_bt);
        expect("after the delete", list_folder, 0);
        measured(deletion_undo, ui->undo_bt);
        expect("after its undo", list_folder, count);
        measured(deletion_redo, ui->redo_bt);
        expect("after its redo", list_folder, 0);
        measured(deletion_save, nullptr);
        session.click(ui->undo_bt);
        if (!expect("back", list_folder, count))
            break;
    }
    double exit = -1;
    double freed = -1;
    session.close(exit, freed);

    std::printf("\nA list of %d materials (4 attribute rows each) in the catalog of %d materials, "
                "opened in %.2f s\n",
                count, base, open_seconds);
    for (const ListStep &step : steps)
        std::printf("  %-30s first %8.3f s, processor %8.3f s; longest hold without a paint "
                    "of the busy window %6.3f s, %d paints\n",
                    step.label, step.wall.first, step.processor.first, step.hold.first,
                    step.paints);
    wrong.print();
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
    // A paste takes the children, goes beside the selected folder and duplicates namesakes.
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::YesToAll; });
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::No; });
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::NoToAll; });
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
    // The case of one folder: BENCH_ONE_FOLDER sizes, all three by default when no sizes are
    // given, in the catalog of BENCH_ONE_FOLDER_BASE materials (10,000 by default).
    QString folder_sizes = qEnvironmentVariable("BENCH_ONE_FOLDER");
    if (folder_sizes.isEmpty() && !sizes_given)
        folder_sizes = QStringLiteral("1000,3000,10000");
    const int base = qEnvironmentVariableIntValue("BENCH_ONE_FOLDER_BASE", &given);
    for (const QString &size : folder_sizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (size.toInt() > 0)
            run_one_folder(sample, given && base > 0 ? base : 10000, size.toInt());
    }
    // A whole list added and deleted: BENCH_WHOLE_LIST sizes, 300,000 by default when no sizes
    // are given, in the catalog of BENCH_WHOLE_LIST_BASE materials (1,000 by default).
    QString list_sizes = qEnvironmentVariable("BENCH_WHOLE_LIST");
    if (list_sizes.isEmpty() && !sizes_given)
        list_sizes = QStringLiteral("300000");
    const int list_base = qEnvironmentVariableIntValue("BENCH_WHOLE_LIST_BASE", &given);
    for (const QString &size : list_sizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (size.toInt() > 0)
            run_whole_list(sample, given && list_base > 0 ? list_base : 1000, size.toInt());
    }
    if (!sizes_given || sizes.contains(QLatin1String("showcase")))
        run_showcase(sample);
    return 0;
}
