// A library tab over big price lists, as the user meets it in the main window (offscreen) with a
// small catalog open: from the click on the tab to its rows shown, then the click on the list's
// folder row, the drag of that row started (offscreen a drag ends at once, with no drop), the
// folder opened, the click on a row in the middle of the list up to its attributes painted in
// the panel, "Déplier > Tous le catalogue" and "Replier > Tous le catalogue" picked from the
// buttons' menus, searches of the tab (a code, "99", and a text looked for in every attribute,
// chosen in the popup, found and not found) and their clearing, "Ajouter" of 1,000 selected rows
// into the catalog up to the main tree painted, a Shift+click on the last row that selects the
// whole list (and "Ajouter" of that selection), and at last a double click on the folder row in
// add mode, which adds the whole list with its children. Each step also gives the longest time
// with nothing painted: neither the busy window nor, while none shows, the other windows.
//
// The lists, generated once (BENCH_DATA names a folder that keeps them between runs):
// - csv-long and csv-short: price lists of the shapes of csv_reader_bench's, 100 MB each
//   (QUILLORY_CSV_BENCH_MB sets another size), each row with a description of its own, with the
//   bare line read of each beside them;
// - xlsx: a workbook of 300,000 component rows (code, description, unit, price, long text),
//   written as spreadsheets write it: texts in the shared-string table, prices as numbers;
// - dbase: a Zorv component database of 300,000 records (3,000 folders of 99 components with
//   unit, long text, trade, formula block and a price in the price table), with the bare read of
//   its two tables through shapelib beside it;
// - csv-mbcell and csv-wide: 40 rows each, with a cell of a megabyte of text in every row, or
//   10,000 columns (named only);
// - rows-<n>k: a price list of n thousand short rows, all in its one folder (named only: the
//   folder of many rows opened by its arrow, step expand, at rows-300k, rows-2500k, rows-6300k).
// For the dbase list the opening also tells when its first rows were painted, as a share of the
// whole read (the dBase first rows).
// BENCH_FILES picks some of them (csv-long,csv-short,xlsx,dbase by default), BENCH_RUNS the runs
// of each step (3), BENCH_STEPS the steps after the opening
// (folder,drag,expand,select,expandall,search,allsearch,nohit,add,shiftclick by default; dclick,
// the whole list added, only when named, in the last run; addall, the Shift+click's selection
// added, only when named, in the first run). Each step gives its first run in the process, which is
// what a user meets, and the fastest one, with the process's processor time, the peak of resident
// memory the step added, the memory it kept once done, and the longest time the event loop was
// held (nothing is painted meanwhile, the busy window included), whether the busy window
// showed, and the longest time the events were held with no busy window on screen.

#include "document/ui/catalogdatas.h"
#include "foundation/databasekinds.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "foundation/ui/splash.h"
#include "library/library.h"
#include "library/libraryforms.h"
#include "library/librarytab.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "search/searchfilterform.h"
#include "search/searchfilterwidget.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include "benchmemory.h"
#include "benchsample.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <shapefil.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int sheet_rows = 300000;
constexpr int dbase_folders = 3000;
constexpr int dbase_positions = 99;
constexpr int added_rows = 1000;
int runs = 3;

double seconds_since(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

qint64 csv_size()
{
    const int megabytes = qEnvironmentVariableIntValue("QUILLORY_CSV_BENCH_MB");
    return qint64(megabytes > 0 ? megabytes : 100) * 1024 * 1024;
}

const QByteArray long_text =
    QStringLiteral("Maçonnerie en blocs de béton creux, montés au mortier bâtard, joints "
                   "réglés au fer, chaînages verticaux aux angles, compris coupes, arases, "
                   "réservations et nettoyage du chantier ; l'ouvrage est réceptionné après "
                   "contrôle de l'aplomb et de la planéité, \"tolérance\" 5 mm, ")
        .toUtf8();

// A short list whose rows hold cells out of the common: `columns` columns, or one cell of a
// megabyte of text in every row.
void write_odd_csv(const QString &path, bool wide)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const int columns = wide ? 10000 : 4;
    // The megabyte goes into the long text (208), which the details show.
    QByteArray header = wide ? "83;207;202" : "83;207;202;208";
    for (int column = wide ? 3 : 4; column < columns; ++column)
        header += ';' + QByteArray::number(1000 + column);
    file.write(header + "\r\n");
    const QByteArray text = QByteArray(long_text).replace("\"", "");
    const QByteArray megabyte = text.repeated((1 << 20) / text.size() + 1);
    for (int line = 0; line < 40; ++line) {
        QByteArray row = "ART-" + QByteArray::number(line).rightJustified(7, '0') + ";Bloc " +
                         QByteArray::number(line) + ";u";
        if (wide) {
            for (int column = 3; column < columns; ++column)
                row += ';' + QByteArray::number(line * columns + column);
        } else {
            row += ";\"" + megabyte.left(1 << 20) + QByteArray::number(line) + '"';
        }
        file.write(row + "\r\n");
    }
}

// Price lists of the shapes of csv_reader_bench's.
void write_csv(const QString &path, bool long_rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    qint64 written = file.write("83;207;202;203;208\r\n");
    const qint64 size = csv_size();
    for (qint64 line = 0; written < size; ++line) {
        QByteArray row;
        // Descriptions differ from row to row, as a supplier's do.
        if (long_rows)
            row = "ART-" + QByteArray::number(line).rightJustified(7, '0') +
                  ";\"Bloc béton creux " + QByteArray::number(line % 40) + " cm, réf. " +
                  QByteArray::number(line) + "\";m²;" + QByteArray::number(line % 900) + "," +
                  QByteArray::number(line % 100) + ";\"" +
                  QByteArray(long_text).replace("\"", "\"\"") + QByteArray::number(line) + "\"\r\n";
        else
            row = "ART-" + QByteArray::number(line).rightJustified(7, '0') + ";Bloc " +
                  QByteArray::number(line) + ";u;" + QByteArray::number(line % 900) + "," +
                  QByteArray::number(line % 100) + ";Court\r\n";
        written += file.write(row);
    }
}

// A list of `rows` short rows, one folder holding them all.
void write_rows_csv(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("83;207;202;203\r\n");
    QByteArray block;
    for (int line = 0; line < rows; ++line) {
        block += "ART-" + QByteArray::number(line).rightJustified(7, '0') + ";Bloc " +
                 QByteArray::number(line % 5000) + ";u;" + QByteArray::number(line % 900) + "\r\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
}

void write_xlsx(const QString &path)
{
    // Without constant memory the writer keeps its texts in the shared-string table, as Excel
    // and LibreOffice do; with it, every text would be an inline string.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_FALSE;
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(name.constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Tarif");
    const char *titles[] = {"83", "207", "202", "203", "208"};
    for (int column = 0; column < 5; ++column)
        worksheet_write_string(sheet, 0, lxw_col_t(column), titles[column], nullptr);
    const QString text = QString::fromUtf8(long_text).left(120);
    for (int row = 1; row <= sheet_rows; ++row) {
        const QByteArray cells[] = {"ART-" + QByteArray::number(row).rightJustified(7, '0'),
                                    "Bloc béton creux " + QByteArray::number(row % 40) + " cm",
                                    "m²", (text + QString::number(row)).toUtf8()};
        const lxw_col_t text_columns[] = {0, 1, 2, 4};
        for (int cell = 0; cell < 4; ++cell)
            worksheet_write_string(sheet, lxw_row_t(row), text_columns[cell],
                                   cells[cell].constData(), nullptr);
        worksheet_write_number(sheet, lxw_row_t(row), 3, row % 900 + (row % 100) / 100.0, nullptr);
    }
    workbook_close(book);
}

// A Zorv component database: main table VW1.dbf and price table pr1.dbf.
void write_dbase(const QString &folder)
{
    const QByteArray main_path = QFile::encodeName(folder + QStringLiteral("/VW1.dbf"));
    const QByteArray price_path = QFile::encodeName(folder + QStringLiteral("/pr1.dbf"));
    DBFHandle main = DBFCreateEx(main_path.constData(), "LDID/87");
    const struct
    {
        const char *name;
        char type;
        int width;
    } fields[] = {{"VWTYP", 'C', 1},  {"VWCID", 'C', 12}, {"VWPID", 'C', 12},  {"VWSRT", 'N', 8},
                  {"VWPNR", 'C', 20}, {"VWCTX", 'C', 20}, {"VWKTX", 'C', 60},  {"VWLTX", 'C', 120},
                  {"VWGEW", 'C', 20}, {"VWDIM", 'C', 8},  {"VWATR", 'C', 120}, {"VWTPU", 'C', 10}};
    for (const auto &field : fields)
        DBFAddNativeFieldType(main, field.name, field.type, field.width, 0);
    DBFHandle prices = DBFCreateEx(price_path.constData(), "LDID/87");
    DBFAddNativeFieldType(prices, "PRIDPOS", 'C', 12, 0);
    DBFAddNativeFieldType(prices, "PREPB", 'N', 12, 2);
    int record = 0;
    int price = 0;
    const auto text = [&](int field, const QByteArray &value) {
        DBFWriteStringAttribute(main, record, field, value.constData());
    };
    text(0, "X");
    text(1, "ROOT");
    DBFWriteIntegerAttribute(main, record, 3, 0);
    text(6, "Racine");
    ++record;
    for (int folder_index = 0; folder_index < dbase_folders; ++folder_index) {
        const QByteArray folder_id = "F" + QByteArray::number(folder_index);
        text(0, "E");
        text(1, folder_id);
        text(2, "");
        DBFWriteIntegerAttribute(main, record, 3, folder_index);
        text(4, "D" + QByteArray::number(folder_index));
        text(6, "Lot de ma\xE7onnerie " + QByteArray::number(folder_index));
        text(7, "");
        ++record;
        for (int position = 0; position < dbase_positions; ++position) {
            const QByteArray id = folder_id + "P" + QByteArray::number(position);
            text(0, "P");
            text(1, id);
            text(2, folder_id);
            DBFWriteIntegerAttribute(main, record, 3, position);
            text(4, "C" + QByteArray::number(folder_index) + "-" + QByteArray::number(position));
            text(6, "Brique de terre cuite " + QByteArray::number(position % 20));
            text(7, "Ma\xE7onnerie en briques de terre cuite, joints au mortier " +
                        QByteArray::number(position % 7));
            text(8, "Ma\xE7onnerie");
            text(9, position % 2 ? "m\xB2" : "m3");
            text(10, "CAD.@267@:@220@*" + QByteArray::number(position % 5) + " CAD.@215@:1");
            ++record;
            DBFWriteStringAttribute(prices, price, 0, id.constData());
            DBFWriteDoubleAttribute(prices, price, 1, 10.0 + position % 13);
            ++price;
        }
    }
    DBFClose(main);
    DBFClose(prices);
}

// The time of the first paint of the tab's tree while it shows rows.
class FirstRowsPaint : public QObject
{
public:
    FirstRowsPaint(LibraryTab *tab, QElapsedTimer &clock) : m_tab(tab), m_clock(clock) {}

    double seconds = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && seconds < 0 && m_tab->tree_has_rows())
            seconds = double(m_clock.nsecsElapsed()) / 1e9;
        return QObject::eventFilter(watched, event);
    }

private:
    LibraryTab *m_tab;
    QElapsedTimer &m_clock;
};

struct Figures
{
    double first = -1;
    double fastest = -1;
    double cpu = -1;
    double added = 0;
    double kept = 0;
    double frozen = 0;
    double frozen_bare = 0;
    double unpainted = 0;
    bool busy = false;

    void keep(double seconds, double cpu_seconds, double added_mib)
    {
        if (first < 0)
            first = seconds;
        if (fastest < 0 || seconds < fastest) {
            fastest = seconds;
            cpu = cpu_seconds;
        }
        added = std::max(added, added_mib);
    }
};

// The longest time between two passes of the event loop, and whether a busy window showed: the
// busy window and every other window are painted only while events are processed. A hold is
// also cut where a busy window shows or goes, and the longest stretch with none on screen is
// kept apart: that is the freeze the user sees with nothing telling the program is at work.
// The longest time with nothing painted is kept too: a stretch ends at a paint of the busy
// window, or at a pass of the event loop while no busy window is on screen.
class FreezeWatch : public QObject
{
public:
    FreezeWatch()
    {
        m_clock.start();
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
                [this] { pass(); });
        qApp->installEventFilter(this);
    }
    ~FreezeWatch() override { qApp->removeEventFilter(this); }

    double longest()
    {
        pass();
        return double(m_longest) / 1e9;
    }
    double longest_without_busy()
    {
        pass();
        return double(m_longest_bare) / 1e9;
    }
    double longest_unpainted()
    {
        pass();
        painted();
        return double(m_longest_unpainted) / 1e9;
    }
    bool busy_shown() const { return m_busy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<Splash *>(watched) != nullptr)
            painted();
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) &&
            qobject_cast<Splash *>(watched) != nullptr) {
            cut();
            m_busy = m_busy || shown;
            m_busy_on_screen = shown;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void pass()
    {
        cut();
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
        if (!m_busy_on_screen)
            painted();
    }
    void painted()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest_unpainted = std::max(m_longest_unpainted, now - m_last_paint);
        m_last_paint = now;
    }
    void cut()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (!m_busy_on_screen)
            m_longest_bare = std::max(m_longest_bare, now - m_last_cut);
        m_last_cut = now;
    }

    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_last_cut = 0;
    qint64 m_longest = 0;
    qint64 m_longest_bare = 0;
    qint64 m_last_paint = 0;
    qint64 m_longest_unpainted = 0;
    bool m_busy = false;
    bool m_busy_on_screen = false;
};

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A measured step: the heap trimmed and a new peak started, then `step` timed.
template <typename Step> void measure(Figures &figures, const Step &step)
{
    settle();
    trim_heap();
    reset_peak();
    const double before = resident_mib();
    const double cpu_before = process_cpu_seconds();
    QElapsedTimer timer;
    double seconds = 0;
    {
        FreezeWatch watch;
        timer.start();
        step();
        seconds = seconds_since(timer);
        figures.frozen = std::max(figures.frozen, watch.longest());
        figures.frozen_bare = std::max(figures.frozen_bare, watch.longest_without_busy());
        figures.unpainted = std::max(figures.unpainted, watch.longest_unpainted());
        figures.busy = figures.busy || watch.busy_shown();
    }
    figures.keep(seconds, process_cpu_seconds() - cpu_before, peak_resident_mib() - before);
    settle();
    trim_heap();
    figures.kept = std::max(figures.kept, resident_mib() - before);
}

double bare_line_read(const QString &path)
{
    double fastest = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        qint64 bytes = 0;
        while (!file.atEnd())
            bytes += file.readLine().size();
        const double seconds = seconds_since(timer);
        if (bytes > 0 && (fastest < 0 || seconds < fastest))
            fastest = seconds;
    }
    return fastest;
}

double bare_dbase_read(const QString &folder)
{
    double fastest = -1;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        size_t characters = 0;
        for (const char *name : {"/pr1.dbf", "/VW1.dbf"}) {
            const QByteArray path = QFile::encodeName(folder) + name;
            DBFHandle handle = DBFOpen(path.constData(), "rb");
            const int records = DBFGetRecordCount(handle);
            const int fields = DBFGetFieldCount(handle);
            for (int record = 0; record < records; ++record) {
                if (DBFIsRecordDeleted(handle, record))
                    continue;
                for (int field = 0; field < fields; ++field)
                    characters += std::strlen(DBFReadStringAttribute(handle, record, field));
            }
            DBFClose(handle);
        }
        const double seconds = seconds_since(timer);
        if (characters > 0 && (fastest < 0 || seconds < fastest))
            fastest = seconds;
    }
    return fastest;
}

struct Case
{
    QString name;
    QString kind;
    QString path;
    double file_mib = 0;
    double bare = -1;
};

class Session
{
public:
    explicit Session(BenchSample &sample) : m_sample(sample)
    {
        const QString catalog = sample.write_catalog(100);
        m_window = std::make_unique<Mainwindow>(false, true, catalog);
        m_window->resize(1600, 1000);
        m_window->show();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 600000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const CatalogModel *model = main_view()->cat_model();
            if (model != nullptr && model->rowCount() > 0)
                break;
        }
        settle();
        library()->show_library(target(), m_window.get(), QStringLiteral("Ajout"));
        library()->resize(1200, 900);
        settle();
    }
    ~Session()
    {
        if (library())
            library()->close();
        m_window.reset();
        settle();
    }

    Hierarchy *main_view() const { return m_window->ui->hierarchy; }
    Library *library() const { return m_window ? m_window->library_widget : nullptr; }
    // The first folder of the catalog: the target of the library's materials.
    QStandardItem *target() const { return main_view()->cat_model()->item(0); }
    // The element the rows of that kind go under: the first folder for materials, the first
    // material of the catalog for components.
    QStandardItem *target(const QString &kind) const
    {
        QStandardItem *folder = target();
        if (kind != QLatin1String("Component"))
            return folder;
        for (QStandardItem *parent = folder; parent != nullptr;) {
            QStandardItem *next = nullptr;
            for (int row = 0; row < parent->rowCount(); ++row) {
                QStandardItem *child = parent->child(row, 0);
                const QString child_kind = child->data(type_role).toString();
                if (child_kind == QLatin1String("Material"))
                    return child;
                if (next == nullptr && child_kind == QLatin1String("Folder"))
                    next = child;
            }
            parent = next;
        }
        return folder;
    }

    // A tab of the list, made current by a click on it, up to its rows shown; the tab. The
    // first paint of rows goes to `first_rows`.
    LibraryTab *open(const Case &list, Figures &figures, Figures &first_rows)
    {
        QTabWidget *tabs = library()->tabs();
        tabs->setCurrentIndex(0);
        settle();
        for (int index = tabs->count() - 1; index > 0; --index) {
            QWidget *page = tabs->widget(index);
            tabs->removeTab(index);
            delete page;
        }
        settle();
        library()->tab_add(list.name, list.path, list.kind);
        const int index = tabs->count() - 1;
        auto *tab = qobject_cast<LibraryTab *>(tabs->widget(index));
        if (tab == nullptr)
            return nullptr;
        const QRect rect = tabs->tabBar()->tabRect(index);
        QElapsedTimer clock;
        FirstRowsPaint painted(tab, clock);
        // Whichever tree the tab shows: its viewport is painted.
        for (QAbstractScrollArea *tree : tab->findChildren<QTreeView *>())
            tree->viewport()->installEventFilter(&painted);
        measure(figures, [&] {
            clock.start();
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, rect.center());
            QElapsedTimer waited;
            waited.start();
            while (!tab->tree_has_rows() && waited.elapsed() < 600000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::processEvents();
            view(tab)->viewport()->repaint();
        });
        for (QAbstractScrollArea *tree : tab->findChildren<QTreeView *>())
            tree->viewport()->removeEventFilter(&painted);
        if (painted.seconds >= 0)
            first_rows.keep(painted.seconds, -1, 0);
        return tab;
    }

    static QTreeView *view(LibraryTab *tab)
    {
        return qobject_cast<QTreeView *>(tab->focus_widget());
    }

    // The first top-level row (the folder named after the file) opened by a click on its arrow,
    // up to the tree painted.
    static void expand(LibraryTab *tab, Figures &figures)
    {
        QTreeView *tree = view(tab);
        const QModelIndex folder = tree->model()->index(0, 0);
        const QRect row = tree->visualRect(folder);
        const QPoint arrow(row.left() - tree->indentation() / 2, row.center().y());
        measure(figures, [&] {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, arrow);
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
        });
        if (!tree->isExpanded(folder)) {
            std::printf("  (the click on the arrow opened nothing: opened by the program)\n");
            tree->expand(folder);
        }
    }

    // A click on the list's folder row, the first top-level row, up to the tree and the panel
    // painted; then a click on the row in the middle of the list, as select() clicks it.
    static void folder_click(LibraryTab *tab, Figures &figures)
    {
        QTreeView *tree = view(tab);
        const QModelIndex folder = tree->model()->index(0, 0);
        tree->selectionModel()->clear();
        settle();
        measure(figures, [&] {
            tree->setCurrentIndex(folder);
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
            tab->ui->library_details->repaint();
        });
    }

    // The list's folder row pressed and the pointer moved away with the button held, as a drag
    // of the whole list onto the catalog starts, up to the drag's start and end. Offscreen a
    // drag ends as soon as it starts, without a drop: what is measured is what the drag holds
    // before the user sees it move. Whether the drag started.
    static void folder_drag(LibraryTab *tab, Figures &figures, bool *started)
    {
        QTreeView *tree = view(tab);
        const QModelIndex folder = tree->model()->index(0, 0);
        tree->scrollTo(folder);
        settle();
        const QPoint start = tree->visualRect(folder).center();
        const auto send = [tree](QEvent::Type type, const QPoint &at, Qt::MouseButtons held) {
            QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(tree->viewport(), &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        settle();
        measure(figures, [&] {
            send(QEvent::MouseMove, start + QPoint(5, 5), Qt::LeftButton);
            send(QEvent::MouseMove, start + QPoint(40, 40), Qt::LeftButton);
            // The drag's object goes once the event loop runs again.
            *started = *started || tree->findChild<QDrag *>() != nullptr;
        });
        send(QEvent::MouseButtonRelease, start + QPoint(40, 40), Qt::NoButton);
        settle();
    }

    // The button's menu popped by a click and its entry of that text picked, up to the tree
    // painted.
    static void menu_entry(LibraryTab *tab, QPushButton *button, const char *entry,
                           Figures &figures)
    {
        QTreeView *tree = view(tab);
        const QString text = QCoreApplication::translate("Hierarchy", entry);
        bool picked = false;
        settle();
        measure(figures, [&] {
            QTimer::singleShot(0, [&] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (menu == nullptr)
                    return;
                for (QAction *action : menu->actions()) {
                    if (action->text() == text && !picked) {
                        picked = true;
                        menu->close();
                        action->trigger();
                    }
                }
                menu->close();
            });
            button->click();
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
        });
        if (!picked)
            std::printf("  (no entry \"%s\" in the menu)\n", entry);
    }

    // "Dans tous les attributs" chosen in the popup the text opened, then its OK, up to the tree
    // painted; then the search button, which takes the search away. The popup is set back on
    // the code afterwards.
    static void all_search(LibraryTab *tab, const QString &text, Figures &found, Figures &cleared,
                           int *shown)
    {
        QTreeView *tree = view(tab);
        tab->search_text(text);
        settle();
        Ui::SearchFilter *form = tab->search_filter()->form();
        form->search_in_attribute_all->click();
        settle();
        measure(found, [&] {
            form->ok->click();
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
        });
        *shown = tree->model()->rowCount(element_parent(tree));
        QTest::qWait(200);
        measure(cleared, [&] {
            QTest::mouseClick(tab->ui->search_bt, Qt::LeftButton);
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
        });
        tab->search_text(text);
        settle();
        form->search_in_code->click();
        tab->search_filter()->search_quit_clicked();
        tab->search_clear();
        settle();
    }

    // A double click on the list's folder row in add mode, the catalog's first folder the
    // target: the whole list is added with its children, up to the main tree painted. The
    // rows the added folder holds (its attribute rows and child elements).
    void folder_double_click(LibraryTab *tab, Figures &figures, int *added)
    {
        QTreeView *tree = view(tab);
        QStandardItem *under = target();
        main_view()->tree_select_list({under->data(guid_role).toString()}, false, false);
        library()->hierarchy_selection_changed(under);
        const QModelIndex folder = tree->model()->index(0, 0);
        tree->setCurrentIndex(folder);
        settle();
        measure(figures, [&] {
            // As a double click on the row does (see select()).
            emit tree->doubleClicked(folder);
            QCoreApplication::processEvents();
            main_view()->viewport()->repaint();
            // The paste lets go of its tables a moment after it is shown: the window must keep
            // answering then too, so the watch goes on a second (counted in the step's time).
            QTest::qWait(1000);
        });
        // The paste selects what it placed: the folder goes beside the target or into it, as
        // the place question is answered.
        const QList<QStandardItem *> placed = main_view()->get_qs_selection_list();
        *added = placed.size() == 1 ? placed.first()->rowCount() : 0;
    }

    // The parent whose rows are the list's elements: the folder, or its first sub-folder.
    static QModelIndex element_parent(QTreeView *tree)
    {
        QModelIndex parent = tree->model()->index(0, 0);
        while (tree->model()->rowCount(parent) > 0 && tree->model()->rowCount(parent) < 1000 &&
               tree->model()->hasChildren(tree->model()->index(0, 0, parent))) {
            tree->expand(parent);
            parent = tree->model()->index(0, 0, parent);
        }
        tree->expand(parent);
        return parent;
    }

    // A click on the row in the middle of the list, up to the panel painted.
    static void select(LibraryTab *tab, int run, Figures &figures, bool *shown)
    {
        QTreeView *tree = view(tab);
        const QModelIndex parent = element_parent(tree);
        const int rows = tree->model()->rowCount(parent);
        const QModelIndex index = tree->model()->index(rows / 2 + run, 0, parent);
        tree->scrollTo(index);
        settle();
        QTest::qWait(200);
        settle();
        // As a click on the row does: the row current and alone selected. (The library window is
        // modal, and the test library's direct clicks do not reach its views offscreen.)
        measure(figures, [&] {
            tree->setCurrentIndex(index);
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
            tab->ui->library_details->repaint();
        });
        *shown = !tab->details_rows().isEmpty();
    }

    // A click on the row, with the modifiers held, as the window system gives it to the view.
    static void click(QTreeView *tree, const QModelIndex &index, Qt::KeyboardModifiers modifiers)
    {
        const QPoint at = tree->visualRect(index).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              modifiers);
            QCoreApplication::sendEvent(tree->viewport(), &event);
        }
    }

    // The rows the view's selection holds, counted from its ranges.
    static int selected_rows(QTreeView *tree)
    {
        int count = 0;
        for (const QItemSelectionRange &range : tree->selectionModel()->selection())
            count += range.height();
        return count;
    }

    // A click on the first element row, then on the last row of the same parent with Shift held,
    // which selects the whole list, up to the tree and the panel painted; the rows selected.
    static void shift_click(LibraryTab *tab, Figures &figures, int *selected)
    {
        QTreeView *tree = view(tab);
        const QModelIndex parent = element_parent(tree);
        const QModelIndex first = tree->model()->index(0, 0, parent);
        tree->selectionModel()->clear();
        // The rows of a long list given to the view up to its last, as the scroll bar brought
        // to its end again and again gives them.
        while (tree->model()->canFetchMore(parent)) {
            tree->model()->fetchMore(parent);
            settle();
        }
        tree->scrollTo(first);
        settle();
        click(tree, first, Qt::NoModifier);
        const int rows = tree->model()->rowCount(parent);
        const QModelIndex last = tree->model()->index(rows - 1, 0, parent);
        tree->scrollTo(last);
        settle();
        QTest::qWait(200);
        settle();
        measure(figures, [&] {
            click(tree, last, Qt::ShiftModifier);
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
            tab->ui->library_details->repaint();
        });
        *selected = selected_rows(tree);
    }

    // "Ajouter" clicked with the rows selected by shift_click(), up to the main tree painted;
    // the rows that came under the target.
    void add_selected(LibraryTab *tab, Figures &figures, int *added)
    {
        QTreeView *tree = view(tab);
        const QModelIndex current = tree->currentIndex();
        if (!current.isValid())
            return;
        QStandardItem *under = target(current.data(type_role).toString());
        main_view()->tree_select_list({under->data(guid_role).toString()}, false, false);
        library()->hierarchy_selection_changed(under);
        settle();
        *added = click_add(tab, under, figures);
    }

    // The text typed and the popup's OK, up to the tree painted; then the search button, which
    // takes the search away, up to the tree painted again.
    static void search(LibraryTab *tab, const QString &text, Figures &found, Figures &cleared,
                       int *shown)
    {
        QTreeView *tree = view(tab);
        tab->search_text(text);
        settle();
        measure(found, [&] {
            tab->search_filter()->search_ok_clicked();
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
        });
        *shown = 0;
        const QModelIndex folder = tree->model()->index(0, 0);
        *shown = tree->model()->rowCount(element_parent(tree));
        Q_UNUSED(folder)
        QTest::qWait(200);
        measure(cleared, [&] {
            QTest::mouseClick(tab->ui->search_bt, Qt::LeftButton);
            QCoreApplication::processEvents();
            tree->viewport()->repaint();
        });
    }

    // 1,000 rows of the list selected together, then a click on "Ajouter", up to the main tree
    // painted; whether they came into the catalog.
    // `count` element rows (no folders) from the `first` one on, depth first, their parents
    // opened.
    static QModelIndexList element_rows(QTreeView *tree, int first, int count)
    {
        QModelIndexList rows;
        int seen = 0;
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            const int children = tree->model()->rowCount(parent);
            for (int row = 0; row < children && rows.size() < count; ++row) {
                const QModelIndex index = tree->model()->index(row, 0, parent);
                if (index.data(type_role).toString() == QLatin1String("Folder")) {
                    walk(index);
                    continue;
                }
                if (seen++ < first)
                    continue;
                if (parent.isValid() && !tree->isExpanded(parent))
                    tree->expand(parent);
                rows.append(index);
            }
        };
        walk(QModelIndex());
        return rows;
    }

    void add(LibraryTab *tab, int run, Figures &figures, int *added)
    {
        QTreeView *tree = view(tab);
        const QModelIndexList rows = element_rows(tree, (run + 1) * 3 * added_rows, added_rows);
        if (rows.isEmpty())
            return;
        QStandardItem *under = target(rows.first().data(type_role).toString());
        main_view()->tree_select_list({under->data(guid_role).toString()}, false, false);
        library()->hierarchy_selection_changed(under);
        settle();
        QItemSelection selection;
        for (const QModelIndex &row : rows)
            selection.select(row, row.siblingAtColumn(2));
        tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
        tree->scrollTo(rows.first());
        settle();
        QTest::qWait(200);
        settle();
        *added = click_add(tab, under, figures);
    }

    // The click on "Ajouter", up to the tree painted; the rows it added under `under`.
    int click_add(LibraryTab *tab, const QStandardItem *under, Figures &figures)
    {
        const int before = under->rowCount();
        measure(figures, [&] {
            QTest::mouseClick(tab->ui->ok, Qt::LeftButton);
            QCoreApplication::processEvents();
            main_view()->viewport()->repaint();
        });
        return under->rowCount() - before;
    }

private:
    BenchSample &m_sample;
    std::unique_ptr<Mainwindow> m_window;
};

// Whether BENCH_STEPS names the step.
bool step_named(const char *step)
{
    return qEnvironmentVariable("BENCH_STEPS")
        .split(QLatin1Char(','))
        .contains(QLatin1String(step));
}

// Whether the step runs: named, or every step but dclick when BENCH_STEPS is not set (the
// opening always runs).
bool step_wanted(const char *step)
{
    return qEnvironmentVariableIsEmpty("BENCH_STEPS") || step_named(step);
}

void print(const char *step, const Figures &figures, double bare = -1)
{
    if (figures.first < 0)
        return;
    std::printf("  %-28s first %8.3f s, fastest %8.3f s (cpu %7.3f s)", step, figures.first,
                figures.fastest, figures.cpu);
    if (bare > 0)
        std::printf(" = %6.2f x bare", figures.fastest / bare);
    std::printf(", added memory %7.0f MiB, kept %6.0f MiB, held the events %7.3f s%s",
                figures.added, figures.kept, figures.frozen,
                figures.busy ? " (busy window shown)" : "");
    std::printf(", %7.3f s without it, longest unpainted %7.3f s\n", figures.frozen_bare,
                figures.unpainted);
}

void run_case(BenchSample &sample, const Case &list)
{
    Figures opening;
    Figures first_rows;
    Figures expanding;
    Figures selecting;
    Figures searching_one;
    Figures clearing_one;
    Figures searching_many;
    Figures clearing_many;
    Figures adding;
    Figures folder_clicking;
    Figures expanding_all;
    Figures collapsing_all;
    Figures searching_all;
    Figures clearing_all;
    Figures double_clicking;
    Figures dragging;
    Figures shift_clicking;
    Figures adding_selected;
    Figures searching_none;
    Figures clearing_none;
    int shift_selected = 0;
    int added_selected = 0;
    int found_none = 0;
    bool drag_started = false;
    bool shown = false;
    int found_all = 0;
    int double_added = 0;
    int found_one = 0;
    int found_many = 0;
    int added = 0;
    {
        Session session(sample);
        for (int run = 0; run < runs; ++run) {
            LibraryTab *tab = session.open(list, opening, first_rows);
            if (tab == nullptr || !tab->tree_has_rows()) {
                std::printf("%s: no rows shown\n", qPrintable(list.name));
                return;
            }
            if (step_wanted("folder"))
                Session::folder_click(tab, folder_clicking);
            if (step_wanted("drag"))
                Session::folder_drag(tab, dragging, &drag_started);
            if (step_wanted("expand"))
                Session::expand(tab, expanding);
            if (step_wanted("select"))
                Session::select(tab, run, selecting, &shown);
            if (step_wanted("expandall")) {
                // From the list closed: every row opens.
                Figures closing;
                Session::menu_entry(tab, tab->ui->library_collapse_all, "Tous le catalogue",
                                    closing);
                Session::menu_entry(tab, tab->ui->library_expand_all, "Tous le catalogue",
                                    expanding_all);
                Session::menu_entry(tab, tab->ui->library_collapse_all, "Tous le catalogue",
                                    collapsing_all);
            }
            if (step_wanted("search")) {
                Session::search(tab, QStringLiteral("ART-0012345"), searching_one, clearing_one,
                                &found_one);
                Session::search(tab, QStringLiteral("99"), searching_many, clearing_many,
                                &found_many);
            }
            if (step_wanted("allsearch"))
                Session::all_search(tab, QStringLiteral("ART-0012345"), searching_all, clearing_all,
                                    &found_all);
            if (step_wanted("nohit"))
                Session::all_search(tab, QStringLiteral("Introuvable 77"), searching_none,
                                    clearing_none, &found_none);
            if (step_wanted("add"))
                session.add(tab, run, adding, &added);
            if (step_wanted("shiftclick")) {
                Session::shift_click(tab, shift_clicking, &shift_selected);
                // The whole selection added: in the first run alone.
                if (run == 0 && step_named("addall"))
                    session.add_selected(tab, adding_selected, &added_selected);
            }
            // The whole list goes into the catalog: the last step of the last run.
            if (run == runs - 1 && step_named("dclick"))
                session.folder_double_click(tab, double_clicking, &double_added);
        }
    }
    std::printf("\n%s: %s, %.1f MiB\n", qPrintable(list.name), qPrintable(list.kind),
                list.file_mib);
    if (list.bare > 0)
        std::printf("  bare read                    %8.3f s\n", list.bare);
    print("tab clicked to rows shown", opening, list.bare);
    std::printf("    added memory / file: %.2f\n", opening.added / list.file_mib);
    if (first_rows.first >= 0)
        std::printf("    first rows painted after     first %8.3f s, fastest %8.3f s (%.0f %% and "
                    "%.0f %% of the read)\n",
                    first_rows.first, first_rows.fastest, 100 * first_rows.first / opening.first,
                    100 * first_rows.fastest / opening.fastest);
    print("folder row clicked", folder_clicking);
    print("folder row dragged (start)", dragging);
    if (dragging.first >= 0)
        std::printf("    drag started: %s\n", drag_started ? "yes" : "no");
    print("folder opened", expanding);
    print("row selected to panel", selecting);
    std::printf("    panel filled: %s\n", shown ? "yes" : "no");
    print("Déplier > Tous le catalogue", expanding_all);
    print("Replier > Tous le catalogue", collapsing_all);
    print("search of one code", searching_one);
    print("  its clearing", clearing_one);
    print("search of \"99\"", searching_many);
    print("  its clearing", clearing_many);
    std::printf("    rows shown by the searches: %d and %d\n", found_one, found_many);
    print("all-attribute search", searching_all);
    print("  its clearing", clearing_all);
    std::printf("    rows shown by it: %d\n", found_all);
    print("no-hit all-attribute search", searching_none);
    std::printf("    rows shown by it: %d\n", found_none);
    print("1,000 rows added", adding);
    std::printf("    rows added to the target: %d\n", added);
    print("last row Shift+clicked", shift_clicking);
    if (shift_clicking.first >= 0)
        std::printf("    rows selected: %d\n", shift_selected);
    print("selection added", adding_selected);
    if (adding_selected.first >= 0)
        std::printf("    rows added to the target: %d\n", added_selected);
    print("folder row double-clicked", double_clicking);
    if (double_clicking.first >= 0)
        std::printf("    rows the added folder holds: %d\n", double_added);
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
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::YesToAll; });
    MessageLocation::set_responder([](MessageLocation &) { return QMessageBox::No; });
    MessageExisting::set_responder([](MessageExisting &) { return QMessageBox::NoToAll; });
    bool given = false;
    const int runs_wanted = qEnvironmentVariableIntValue("BENCH_RUNS", &given);
    if (given && runs_wanted > 0)
        runs = runs_wanted;
    QString folder = qEnvironmentVariable("BENCH_DATA");
    if (folder.isEmpty())
        folder = sample.environment.root() + QStringLiteral("/lists");
    QDir().mkpath(folder + QStringLiteral("/zorv"));
    QString files = qEnvironmentVariable("BENCH_FILES");
    if (files.isEmpty())
        files = QStringLiteral("csv-long,csv-short,xlsx,dbase");

    for (const QString &file : files.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        Case list;
        list.name = file;
        if (file.startsWith(QLatin1String("csv")) && file != QLatin1String("csv-mbcell") &&
            file != QLatin1String("csv-wide")) {
            list.kind = bdd_type_excel;
            list.path = folder + QStringLiteral("/Tarif-%1.csv").arg(file.mid(4));
            if (!QFileInfo::exists(list.path))
                write_csv(list.path, file == QLatin1String("csv-long"));
            list.bare = bare_line_read(list.path);
            list.file_mib = double(QFileInfo(list.path).size()) / (1024.0 * 1024.0);
        } else if (file == QLatin1String("csv-mbcell") || file == QLatin1String("csv-wide")) {
            list.kind = bdd_type_excel;
            list.path = folder + QStringLiteral("/Tarif-%1.csv").arg(file.mid(4));
            if (!QFileInfo::exists(list.path))
                write_odd_csv(list.path, file == QLatin1String("csv-wide"));
            list.file_mib = double(QFileInfo(list.path).size()) / (1024.0 * 1024.0);
        } else if (file == QLatin1String("xlsx")) {
            list.kind = bdd_type_excel;
            // Named apart from the workbook of inline strings that earlier runs kept.
            list.path = folder + QStringLiteral("/Tarif-partage.xlsx");
            if (!QFileInfo::exists(list.path))
                write_xlsx(list.path);
            list.file_mib = double(QFileInfo(list.path).size()) / (1024.0 * 1024.0);
        } else if (file.startsWith(QLatin1String("rows-")) && file.endsWith(QLatin1Char('k'))) {
            list.kind = bdd_type_excel;
            list.path = folder + QStringLiteral("/Tarif-%1.csv").arg(file);
            if (!QFileInfo::exists(list.path))
                write_rows_csv(list.path, file.mid(5, file.size() - 6).toInt() * 1000);
            list.file_mib = double(QFileInfo(list.path).size()) / (1024.0 * 1024.0);
        } else if (file == QLatin1String("dbase")) {
            list.kind = bdd_type_zorv_c;
            list.path = folder + QStringLiteral("/zorv/VW1.dbf");
            if (!QFileInfo::exists(list.path))
                write_dbase(folder + QStringLiteral("/zorv"));
            list.bare = bare_dbase_read(folder + QStringLiteral("/zorv"));
            list.file_mib = double(QFileInfo(list.path).size() +
                                   QFileInfo(folder + QStringLiteral("/zorv/pr1.dbf")).size()) /
                            (1024.0 * 1024.0);
        } else {
            continue;
        }
        run_case(sample, list);
    }
    return 0;
}
