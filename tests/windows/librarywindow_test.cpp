#include "windowstack.h"

#include "mainwindow/dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "library/library.h"
#include "library/librarytab.h"
#include "library/librarytabbase.h"
#include "library/librarytabmanage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "foundation/ui/messagedialog.h"
#include "foundation/ui/splash.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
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
