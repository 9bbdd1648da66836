#include "windowstack.h"

#include "mainwindow/dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "library/library.h"
#include "library/libraryrowsmodel.h"
#include "library/libraryrowsview.h"
#include "library/librarytab.h"
#include "library/librarytabbase.h"
#include "library/librarytabmanage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "tree/view/hierarchy.h"

#include "document/ui/catalogdatas.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/splash.h"
#include "tree/catalogmodel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString libraries = QStringLiteral("/C/Users/demo/Documents/Catalogues/Bibliothèques/");

// Bounds of the waits below, for a machine under heavy load: each wait ends as soon as what it
// waits for is there.
constexpr int shown_within = 30000;
constexpr int answered_within = 45000;

// Runs `action` on the first message box shown within `shown_within`, inside the box's own
// loop; whatever happens the box is closed `answered_within` after it was found.
void when_message_box(const std::function<void(MessageDialog *box)> &action)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(50);
    QTimer::singleShot(shown_within, poll, &QObject::deleteLater);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<MessageDialog *>(widget);
            if (!box || !box->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            QTimer::singleShot(answered_within, box, &QWidget::close);
            action(box);
            box->close();
            return;
        }
    });
    poll->start();
}

// Counts the times each watched window is shown.
class ShowCount : public QObject
{
public:
    explicit ShowCount(const QList<QObject *> &watched)
    {
        for (QObject *window : watched) {
            m_shown.insert(window, 0);
            window->installEventFilter(this);
        }
    }
    int shown(QObject *window) const { return m_shown.value(window); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_shown.contains(watched))
            ++m_shown[watched];
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<QObject *, int> m_shown;
};

// Runs `action` when `watched` is asked to close, before it goes.
class CloseWatch : public QObject
{
public:
    CloseWatch(QObject *watched, std::function<void()> action) : m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && m_action)
            std::exchange(m_action, nullptr)();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// The share of the pixels of `rect` (global coordinates, those of `left_out` aside) that the
// screen shows otherwise than `widget` paints them itself.
double share_painted_otherwise(QWidget *widget, const QRect &rect, const QRect &left_out = QRect())
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QImage own = widget->grab().toImage();
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    int differing = 0;
    int pixels = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QPoint local = QPoint(x, y) - origin;
            if (!screen.rect().contains(x, y) || !own.rect().contains(local) ||
                left_out.contains(x, y))
                continue;
            ++pixels;
            const QRgb seen = screen.pixel(x, y);
            const QRgb meant = own.pixel(local);
            if (qAbs(qRed(seen) - qRed(meant)) + qAbs(qGreen(seen) - qGreen(meant)) +
                    qAbs(qBlue(seen) - qBlue(meant)) >
                24)
                ++differing;
        }
    }
    return pixels == 0 ? 1.0 : double(differing) / pixels;
}

// The main window of the sample user, shown, with the library window opened by its button.
class LibraryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The showcase's unknown attribute is kept; the CSV's rows are materials ("Ok").
        answers.rule = [](const QString &message) -> std::optional<QMessageBox::StandardButton> {
            if (message.contains(QStringLiteral("Des attributs n'existent pas")))
                return QMessageBox::Cancel;
            return std::nullopt;
        };
        sample = environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), shown_within));
        library = main->library_widget;
        QTest::mouseClick(main->ui->library_bt, Qt::LeftButton);
        ASSERT_TRUE(library->isVisible());
        ASSERT_TRUE(WindowStack::settles_in_front(library, {main.get()})) << stack();
    }
    void TearDown() override
    {
        if (library)
            library->close();
        main.reset();
    }

    // Puts the library file in use, as added to the list and switched on: its tab is added, not
    // read yet.
    void use(const QString &file, const QString &kind)
    {
        use_path(file, sample + libraries + file, kind);
    }
    void use_path(const QString &file, const QString &path, const QString &kind)
    {
        LibraryTabManage *manage = library->widget_manage_tab;
        const int tabs = library->tabs()->count();
        manage->library_add_action(file, path, kind);
        ASSERT_TRUE(manage->library_select_row(file)) << file.toStdString();
        manage->library_used_clicked();
        ASSERT_EQ(library->tabs()->count(), tabs + 1);
    }

    // A click on the tab, as the user does it.
    void click_tab(int index)
    {
        QTabBar *bar = library->tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }

    std::string stack() const
    {
        return WindowStack::describe({{QStringLiteral("main window"), main.get()},
                                      {QStringLiteral("library window"), library}})
            .toStdString();
    }

    QString sample;
    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    std::unique_ptr<Mainwindow> main;
    Library *library = nullptr;
};

} // namespace

// The first read of a tab shows the busy window; when it goes, the library window the user
// clicked in is still in front of the main window, whatever kind of file the tab reads.
TEST_F(LibraryWindowTest, StaysInFrontAfterTheFirstReadOfEachTab)
{
    const QList<QPair<QString, QString>> files = {
        {QStringLiteral("Bibliothèque fournitures.xml"), QStringLiteral("Extern")},
        {QStringLiteral("Prix fournisseur.csv"), QStringLiteral("Excel")},
        {QStringLiteral("Menuiseries.xlsx"), QStringLiteral("Excel")},
        {QStringLiteral("VWTARIF.DBF"), QStringLiteral("Tarvelo - Zorv")},
    };
    for (const auto &file : files)
        ASSERT_NO_FATAL_FAILURE(use(file.first, file.second));
    for (int index = 1; index <= files.size(); ++index) {
        SCOPED_TRACE(files.at(index - 1).first.toStdString());
        click_tab(index);
        ASSERT_EQ(library->tabs()->currentIndex(), index);
        EXPECT_TRUE(library->library_tab(index)->tree_has_rows());
        EXPECT_TRUE(WindowStack::settles_in_front(library, {main.get()})) << stack();
    }
}

// A message box that follows the busy window (the errors of a tab's read) comes in front of
// the library window and is the active one, so that the user can answer it at once.
TEST_F(LibraryWindowTest, AMessageBoxAfterTheBusyWindowIsInFront)
{
    const QString broken = environment.write_file("Bases/Cassée.xml", "<TarveloCatalog><Node");
    ASSERT_NO_FATAL_FAILURE(use_path(QStringLiteral("Cassée"), broken, QStringLiteral("Extern")));
    MessageDialog::set_responder(nullptr);
    bool shown = false;
    bool in_front = false;
    std::string order;
    when_message_box([&](MessageDialog *box) {
        shown = true;
        in_front = WindowStack::settles_in_front(box, {library, main.get()});
        order = WindowStack::describe({{QStringLiteral("main window"), main.get()},
                                       {QStringLiteral("library window"), library},
                                       {QStringLiteral("message box"), box}})
                    .toStdString();
    });
    click_tab(1);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(in_front) << order;
    EXPECT_TRUE(WindowStack::settles_in_front(library, {main.get()})) << stack();
}

// The question asked before a CSV file is read ("Définir le type de base de données") is gone
// once answered, and the busy window is painted in its place: the read that follows runs no event
// loop, so what the screen shows when the busy window is about to go is what it showed during
// the whole read.
TEST_F(LibraryWindowTest, TheCsvQuestionIsGoneAndTheBusyWindowPaintedDuringTheRead)
{
    ASSERT_NO_FATAL_FAILURE(use(QStringLiteral("Prix fournisseur.csv"), QStringLiteral("Excel")));
    auto *tab = qobject_cast<LibraryTab *>(library->library_tab(1));
    ASSERT_NE(tab, nullptr);
    Splash *busy = tab->loading.get();
    ASSERT_NE(busy, nullptr);
    MessageDialog::set_responder(nullptr);

    QString asked;
    WId question = 0;
    QRect question_place;
    bool question_in_front = false;
    when_message_box([&](MessageDialog *box) {
        asked = box->message_text();
        question = box->winId();
        question_place = box->frameGeometry();
        // On screen, in front, before it is answered.
        question_in_front = WindowStack::settles_in_front(box, {library, main.get()});
        box->yes_bt_clicked();
    });
    bool watched = false;
    bool busy_shown = false;
    bool question_managed = true;
    bool busy_above_library = false;
    double title_otherwise = 1.0;
    double library_otherwise = 1.0;
    std::string order;
    CloseWatch watch(busy, [&] {
        watched = true;
        busy_shown = busy->isVisible();
        const QList<WId> stacking = WindowStack::stacking();
        question_managed = stacking.contains(question);
        busy_above_library = stacking.indexOf(busy->winId()) > stacking.indexOf(library->winId());
        auto *title = busy->findChild<QLabel *>(QStringLiteral("title"));
        if (title)
            title_otherwise = share_painted_otherwise(
                busy, QRect(title->mapToGlobal(QPoint(0, 0)), title->size()));
        // Where the question stood over the library window, the library window again.
        library_otherwise = share_painted_otherwise(
            library, question_place & QRect(library->mapToGlobal(QPoint(0, 0)), library->size()),
            busy->frameGeometry());
        order = WindowStack::describe({{QStringLiteral("main window"), main.get()},
                                       {QStringLiteral("library window"), library},
                                       {QStringLiteral("busy window"), busy}})
                    .toStdString();
    });
    click_tab(1);
    ASSERT_EQ(asked.toStdString(), "Définir le type de base de données");
    EXPECT_TRUE(question_in_front);
    ASSERT_TRUE(watched);
    EXPECT_TRUE(busy_shown);
    EXPECT_FALSE(question_managed) << order;
    EXPECT_TRUE(busy_above_library) << order;
    EXPECT_LT(title_otherwise, 0.02) << "the busy window's title is covered";
    EXPECT_LT(library_otherwise, 0.02) << "the question stays painted over the library window";
    EXPECT_TRUE(library->library_tab(1)->tree_has_rows());
    EXPECT_TRUE(WindowStack::settles_in_front(library, {main.get()})) << stack();
}

// The folder of a long list dragged from its tab onto a folder of the catalog: the drag starts
// at once, carrying no rows; the drop asks whether the children come along, as an add asks,
// then the list's rows are made and copied behind the busy window, and the folder arrives in
// the catalog with every material.
TEST_F(LibraryWindowTest, AListFolderDraggedOntoTheCatalogAsksThenComesBehindTheBusyWindow)
{
    constexpr int materials = 6000;
    QByteArray content = "83;207;202\n";
    for (int row = 0; row < materials; ++row)
        content +=
            "ART-" + QByteArray::number(row) + ";Bloc " + QByteArray::number(row % 40) + ";u\n";
    const QString path = environment.write_file("Bases/Tarif long.csv", content);
    ASSERT_NO_FATAL_FAILURE(use_path(QStringLiteral("Tarif long"), path, QStringLiteral("Excel")));
    click_tab(1);
    auto *tab = qobject_cast<LibraryTab *>(library->library_tab(1));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->tree_has_rows());
    LibraryRowsView *rows = tab->rows_view;
    ASSERT_EQ(tab->focus_widget(), rows);
    ASSERT_TRUE(rows->dragEnabled());
    const QModelIndex folder = rows->model()->index(0, 0);
    ASSERT_EQ(rows->model()->rowCount(folder), materials);
    const QString folder_name = folder.data().toString();

    Hierarchy *tree = main->ui->hierarchy;
    const QList<QStandardItem *> named =
        main->catalog->catalog_model()->elements_named(QStringLiteral("Murs"));
    ASSERT_EQ(named.size(), 1);
    QStandardItem *murs_item = named.first();
    const QModelIndex murs = tree->get_qm_filter_by_qs(murs_item);
    ASSERT_TRUE(murs.isValid());
    for (QModelIndex parent = murs.parent(); parent.isValid(); parent = parent.parent())
        tree->expand(parent);
    tree->scrollTo(murs);
    QCoreApplication::processEvents();
    const QPoint on_murs = tree->visualRect(murs).center();

    Splash *list_busy = tab->loading.get();
    Splash *catalog_busy = main->catalog->loading();
    ShowCount busy({list_busy, catalog_busy});
    int asked = 0;
    int busy_during_question = 0;
    int busy_at_drag_start = -1;
    MessageChildren::set_responder([&](MessageChildren &) {
        ++asked;
        busy_during_question += busy.shown(list_busy) + busy.shown(catalog_busy);
        return QMessageBox::Yes;
    });
    struct Reset
    {
        ~Reset() { MessageChildren::set_responder(nullptr); }
    } reset;

    // Once the drag runs, the pointer brings it over "Murs" and lets go there, then the drag
    // ends.
    bool dragging = false;
    bool dropped = false;
    QTimer poll;
    poll.setInterval(20);
    QElapsedTimer polled;
    polled.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        dragging = rows->findChild<QDrag *>() != nullptr;
        if (!dragging) {
            if (polled.elapsed() > shown_within)
                poll.stop();
            return;
        }
        poll.stop();
        busy_at_drag_start = busy.shown(list_busy) + busy.shown(catalog_busy);
        QMimeData data;
        data.setData(Hierarchy::drag_format, QByteArrayLiteral("1"));
        QDragEnterEvent enter(on_murs, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(on_murs, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        QDropEvent drop(QPointF(on_murs), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        dropped = drop.isAccepted();
        // Escape ends the drag.
        QTest::keyClick(library->windowHandle(), Qt::Key_Escape);
    });
    poll.start();
    // A press on the folder's row, then the pointer moved away with the button held.
    QWindow *window = library->windowHandle();
    const auto at = [rows, window](const QPoint &point) {
        return window->mapFromGlobal(rows->viewport()->mapToGlobal(point));
    };
    const QPoint start = rows->visualRect(folder).center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(start));
    QTest::mouseMove(window, at(start + QPoint(5, 5)));
    QTest::mouseMove(window, at(start + QPoint(40, 40)));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(start + QPoint(40, 40)));

    ASSERT_TRUE(dragging) << "the drag did not start";
    EXPECT_EQ(busy_at_drag_start, 0) << "the drag's start shows no busy window";
    EXPECT_TRUE(dropped);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(busy_during_question, 0) << "the question waits under no busy window";
    EXPECT_GE(busy.shown(list_busy) + busy.shown(catalog_busy), 1)
        << "the rows are made and copied behind the busy window";
    // The folder goes into "Murs", or beside it when "Murs" takes no folder.
    const QList<QStandardItem *> arrived =
        main->catalog->catalog_model()->elements_named(folder_name);
    ASSERT_EQ(arrived.size(), 1);
    QStandardItem *added = arrived.first();
    EXPECT_TRUE(added->parent() == murs_item || added->parent() == murs_item->parent())
        << (added->parent() ? added->parent()->text().toStdString() : "top level");
    int added_materials = 0;
    for (int row = 0; row < added->rowCount(); ++row) {
        if (added->child(row)->data(type_role).toString() == QLatin1String("Material"))
            ++added_materials;
    }
    EXPECT_EQ(added_materials, materials);
    // The rows made for the drop are gone with the drag.
    EXPECT_EQ(tab->rows_model->made_count(), 0);
}
