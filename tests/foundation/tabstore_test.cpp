/*
 * Drives named tabs the way a window does: tabs are added, renamed, dragged, deleted, stored and
 * read back, with the "+" tab always last while present. The bar reports user actions by signals,
 * the store keeps the titles and the delete question, and removal happens only when a window
 * connects the confirmation to it. Tests that need this chain connect the signals themselves;
 * otherwise they call follow_move by hand after moving a tab. The popup for titles is tested
 * apart, through a small subclass that records what is handed back.
 */
#include "foundation/jsontools.h"
#include "foundation/maindatas.h"
#include "foundation/settingsstore.h"
#include "foundation/tabstorefile.h"
#include "foundation/ui/tabdeletequestion.h"
#include "foundation/ui/tabeditpopup.h"
#include "foundation/ui/tabstore.h"
#include "foundation/ui/tabstorewidget.h"
#include "support/testenvironment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

using json = nlohmann::ordered_json;

namespace {

const QString fixtures = QStringLiteral(QUILLORY_FIXTURES "/foundation/tabstore/");
// The settings group under which these tests store their tabs.
const QString group = QStringLiteral("tabstore_test");

QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Delivers the event directly and at once, so the point may lie outside the widget. The changed
// button is given as the left one throughout; `buttons` tells which are held, so a release passes
// none.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The smallest window popup: the shared fields and one title the window refuses.
class TitlePopup : public TabEditPopup
{
public:
    // The fields are members of this class, so their addresses can be handed over only here, after
    // the base part and the members are built.
    TitlePopup() : TabEditPopup(nullptr)
    {
        fields_set({&title,
                    &icon,
                    &icon_clear,
                    &save,
                    &cancel,
                    QStringLiteral("QLineEdit { background-color: %1; }"),
                    {}});
    }

    void open(const QString &old_title, const QStringList &titles)
    {
        open_on(old_title, QStringLiteral(":/Images/none.svg"), titles);
    }

    // The popup is the parent of these members, yet they are not deleted twice: members are
    // destroyed before the base, and each leaves its parent as it goes.
    QLineEdit title{this};
    QPushButton icon{this};
    QPushButton icon_clear{this};
    QPushButton save{this};
    QPushButton cancel{this};
    QStringList applied;

protected:
    // An empty text accepts the title. Anything else is the reason, which the popup shows as the
    // tooltip of its save button.
    QString title_refusal(const QString &text) const override
    {
        return text == QLatin1String("Gestion") ? QStringLiteral("protected") : QString();
    }
    // Within this method `icon` is the icon's path and hides the button of the same name.
    void apply(const QString &old_title, const QString &new_title, const QString &icon) override
    {
        applied = QStringList{old_title, new_title, icon};
    }
};

// A window with named tabs as the favourites and models windows keep them: `fixed` tabs
// first, then stored ones, then the "+" tab. Each page is a label holding its title.
class TabStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.make_host_documents();
        environment.load_main_datas();
        ASSERT_FALSE(app_settings_path.isEmpty());
    }

    // A second call destroys the former window with its tabs, then the former store. The `tabs`
    // pointer owns nothing and changes with the window. The "+" tab is added after attaching,
    // because the store needs a bar to put it in.
    void make_window(int fixed)
    {
        window = std::make_unique<QWidget>();
        window->resize(900, 400);
        // The last flag locks the close button of the only tab left, which is off here and has a
        // test of its own.
        tabs = new TabStoreWidget({fixed, true, false}, window.get());
        tabs->resize(900, 400);
        store = std::make_unique<TabStore>();
        store->attach(tabs, tabs->store_bar());
        store->add_plus_tab();
        window->show();
    }

    int add(const QString &title, int position = -1)
    {
        // Position -1 means the end of the stored tabs. The title is captured by value, so the
        // page can be built at any moment.
        return store->insert(position, title, QString(), [title] { return new QLabel(title); });
    }

    // Includes the "+" tab, whose text is empty, so expected lists end in an empty string.
    QStringList shown() const
    {
        QStringList texts;
        for (int index = 0; index < tabs->count(); ++index)
            texts << tabs->tabText(index);
        return texts;
    }

    QStringList tooltips() const
    {
        QStringList texts;
        for (int index = 0; index < tabs->count(); ++index)
            texts << tabs->tabToolTip(index);
        return texts;
    }

    // What the window would store: title -> the page's text, in the bar's order.
    json content() const
    {
        json tabs_content = json::object();
        // stored_end leaves out the "+" tab. Title and page text are read separately, so a renamed
        // tab shows its new title next to its old page text.
        for (int index = 0; index < store->bar()->stored_end(); ++index) {
            const auto *page = qobject_cast<QLabel *>(tabs->widget(index));
            tabs_content[tabs->tabText(index).toStdString()] = page->text().toStdString();
        }
        return tabs_content;
    }

    TestEnvironment environment;
    std::unique_ptr<QWidget> window;
    TabStoreWidget *tabs = nullptr;
    // Declared last and so destroyed first, while the window and its tabs still exist.
    std::unique_ptr<TabStore> store;
};

TEST_F(TabStoreTest, AddedTabsStandBeforeThePlusTabWithTheirKeys)
{
    make_window(0);
    EXPECT_EQ(add("A"), 0);
    EXPECT_EQ(add("B"), 1);
    // C takes position 1 and moves B to 2, so D, asked for at 9, ends at 3, just before the "+"
    // tab.
    EXPECT_EQ(add("C", 1), 1);
    // Out of range: at the end of the stored tabs, never after the "+" tab.
    EXPECT_EQ(add("D", 9), 3);
    EXPECT_EQ(shown(), QStringList({"A", "C", "B", "D", ""}));
    EXPECT_EQ(store->titles(), QStringList({"A", "C", "B", "D"}));
    EXPECT_EQ(tabs->currentIndex(), 3);
    // The key is F6 plus the tab's index, counted in the bar's order and not in the order of
    // adding.
    EXPECT_EQ(tooltips(), QStringList({"A (F6)", "C (F7)", "B (F8)", "D (F9)", ""}));

    TabStoreBar *bar = tabs->store_bar();
    EXPECT_TRUE(bar->is_add_tab(4));
    EXPECT_EQ(bar->tabRect(4).width(), 40);
    EXPECT_GE(bar->tabRect(0).width(), 110);
    EXPECT_EQ(bar->tabButton(4, QTabBar::RightSide), nullptr);
    EXPECT_TRUE(bar->tabButton(0, QTabBar::RightSide)->isEnabled());

    // F6 to F12 choose the tabs that exist; the "+" tab is none of them.
    EXPECT_TRUE(store->select_by_key(Qt::Key_F7));
    EXPECT_EQ(tabs->currentIndex(), 1);
    // F10 would be index 4, the "+" tab: the key counts as handled but the current tab stays. F5
    // is outside the range and is left to others.
    EXPECT_TRUE(store->select_by_key(Qt::Key_F10));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(store->select_by_key(Qt::Key_F5));
}

TEST_F(TabStoreTest, RenamedTabKeepsItsPlaceAndMarkupIsShownAsTyped)
{
    make_window(0);
    add("A");
    add("B");
    // The same title again is no change, so the result is false and a window has nothing to store.
    EXPECT_FALSE(store->rename(1, "B", "B"));
    EXPECT_TRUE(store->rename(1, "B", "<b>Bold</b>"));
    EXPECT_EQ(store->titles(), QStringList({"A", "<b>Bold</b>"}));
    EXPECT_EQ(tabs->tabText(1), "<b>Bold</b>");
    // Qt would render tags in a tooltip as formatting, so a title with markup is escaped and
    // wrapped. Plain titles keep their plain tooltip.
    EXPECT_EQ(tabs->tabToolTip(1), "<p style='white-space:pre'>&lt;b&gt;Bold&lt;/b&gt; (F7)</p>");
    store->set_icon(1, QStringLiteral(":/Images/none.svg"));
    EXPECT_FALSE(tabs->tabIcon(1).isNull());
    store->set_icon(1, QString());
    EXPECT_TRUE(tabs->tabIcon(1).isNull());
}

TEST_F(TabStoreTest, DraggedTabStaysBetweenTheFixedTabsAndThePlusTab)
{
    // With one fixed place, the first tab added takes it.
    make_window(1);
    add("Fixed");
    add("A");
    add("B");
    add("C");
    TabStoreBar *bar = tabs->store_bar();
    EXPECT_FALSE(bar->tabButton(0, QTabBar::RightSide)->isEnabled());
    QSignalSpy moved(bar, &TabStoreBar::move_signal);
    // The bar moves its own tabs, but the store's titles and key tooltips follow only through this
    // signal.
    QObject::connect(bar, &TabStoreBar::move_signal, store.get(), &TabStore::follow_move);

    // The fixed tab does not move.
    const QPoint fixed = bar->tabRect(0).center();
    mouse(bar, QEvent::MouseButtonPress, fixed, Qt::LeftButton);
    mouse(bar, QEvent::MouseMove, fixed + QPoint(300, 0), Qt::LeftButton);
    mouse(bar, QEvent::MouseButtonRelease, fixed + QPoint(300, 0), Qt::NoButton);
    EXPECT_TRUE(moved.isEmpty());

    // A dragged to the far left stops short of the fixed tab, then goes right past B.
    const QPoint start = bar->tabRect(1).center();
    mouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
    mouse(bar, QEvent::MouseMove, QPoint(2, start.y()), Qt::LeftButton);
    // During a drag the "+" tab is hidden and the fixed tab disabled. Both have to return on
    // release, wherever the pointer is by then.
    EXPECT_FALSE(bar->isTabVisible(4));
    EXPECT_FALSE(bar->isTabEnabled(0));
    // The right edge of B: dragging A there from its own centre carries it past B. The pointer
    // goes in steps of 5 pixels, as a hand would move it, rather than in one jump.
    const QPoint target = bar->tabRect(2).center() + QPoint(bar->tabRect(2).width() / 2, 0);
    for (int x = start.x(); x <= target.x(); x += 5)
        mouse(bar, QEvent::MouseMove, QPoint(x, start.y()), Qt::LeftButton);
    // Let go above the bar: the bar still tells where the tab now stands.
    mouse(bar, QEvent::MouseButtonRelease, QPoint(target.x(), -40), Qt::NoButton);
    EXPECT_TRUE(bar->isTabVisible(4));
    EXPECT_TRUE(bar->isTabEnabled(0));
    // The whole drag, to the left and back to the right, is told once on release. The indices
    // count the fixed tab, so A goes from 1 to 2.
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0][0].toInt(), 1);
    EXPECT_EQ(moved[0][1].toInt(), 2);
    EXPECT_EQ(shown(), QStringList({"Fixed", "B", "A", "C", ""}));
    EXPECT_EQ(store->titles(), QStringList({"Fixed", "B", "A", "C"}));
    EXPECT_EQ(tooltips(), QStringList({"Fixed (F6)", "B (F7)", "A (F8)", "C (F9)", ""}));
}

TEST_F(TabStoreTest, DeleteAsksUnderTheTabThenRemovesIt)
{
    make_window(1);
    add("Fixed");
    add("A");
    add("B");
    TabStoreBar *bar = tabs->store_bar();
    QSignalSpy asked(bar, &TabStoreBar::del_signal);
    QObject::connect(bar, &TabStoreBar::del_signal, store.get(), &TabStore::ask_delete);
    QSignalSpy confirmed(store.get(), &TabStore::delete_confirmed);
    // The store only announces a confirmed delete. Here it is connected straight to the removal,
    // where a window could first do work of its own.
    QObject::connect(store.get(), &TabStore::delete_confirmed, store.get(), &TabStore::remove);

    // The fixed tab has no working close button and cannot be asked for.
    EXPECT_FALSE(store->ask_delete(0));
    EXPECT_FALSE(store->delete_question()->isVisible());

    // The click runs the full path: close button, del_signal with 2, the question, then after
    // validation delete_confirmed with 2 and the removal.
    qobject_cast<QAbstractButton *>(bar->tabButton(2, QTabBar::RightSide))->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toInt(), 2);
    TabDeleteQuestion *question = store->delete_question();
    EXPECT_TRUE(question->isVisible());
    // Under the tab, left edges aligned.
    const QPoint corner = bar->mapToGlobal(bar->tabRect(2).bottomLeft());
    EXPECT_NEAR(question->x(), corner.x(), 2);
    EXPECT_NEAR(question->y(), corner.y(), 2);
    question->validation();
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed[0][0].toInt(), 2);
    EXPECT_EQ(shown(), QStringList({"Fixed", "A", ""}));
    EXPECT_EQ(store->titles(), QStringList({"Fixed", "A"}));
    // B was current: the "+" tab never becomes current.
    EXPECT_EQ(tabs->currentIndex(), 1);

    // Index 2 is the "+" tab by now, so the call changes nothing.
    store->remove(2);
    EXPECT_EQ(store->titles(), QStringList({"Fixed", "A"}));
    store->clear();
    // Clearing also takes the "+" tab away; it has to be added again before the bar is reused.
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_TRUE(store->titles().isEmpty());
}

TEST_F(TabStoreTest, OnlyTabLeftIsLockedWhenTheShapeAsks)
{
    window = std::make_unique<QWidget>();
    // Built here rather than by make_window, because the last flag has to be on.
    tabs = new TabStoreWidget({0, true, true}, window.get());
    store = std::make_unique<TabStore>();
    store->attach(tabs, tabs->store_bar());
    store->add_plus_tab();
    add("A");
    add("B");
    TabStoreBar *bar = tabs->store_bar();
    EXPECT_TRUE(bar->tabButton(0, QTabBar::RightSide)->isEnabled());
    store->remove(1);
    // The lock follows the number of tabs: it closes when B goes and opens again when C arrives.
    EXPECT_FALSE(bar->tabButton(0, QTabBar::RightSide)->isEnabled());
    add("C");
    EXPECT_TRUE(bar->tabButton(0, QTabBar::RightSide)->isEnabled());
}

TEST_F(TabStoreTest, StoredTabsComeBackInTheirOrder)
{
    // No file yet counts as empty, not as an error.
    EXPECT_EQ(tab_store_read(group).state, TabStoreRead::State::empty);

    make_window(0);
    add("Zeta");
    add("Alpha");
    add("Mid", 1);
    // The bar goes from Zeta, Mid, Alpha to Mid, Alpha, Zeta. Nothing is connected to the bar in
    // this test, so follow_move is called by hand to bring the store's titles in line.
    tabs->store_bar()->moveTab(0, 2);
    store->follow_move();
    store->rename(0, "Mid", "Middle");
    ASSERT_TRUE(tab_store_write(group, content()));

    const TabStoreRead read = tab_store_read(group);
    ASSERT_EQ(read.state, TabStoreRead::State::loaded);
    EXPECT_TRUE(read.error.isEmpty());
    // A new window holds no tabs, so the order checked below can come only from the file.
    make_window(0);
    for (auto it = read.content.begin(); it != read.content.end(); ++it)
        add(QString::fromStdString(it.key()));
    EXPECT_EQ(store->titles(), QStringList({"Middle", "Alpha", "Zeta"}));
    // The rename changed the title alone: the page still holds the text it was made with.
    EXPECT_EQ(read.content["Middle"], "Mid");

    // Writing again keeps the former file as a backup.
    ASSERT_TRUE(tab_store_write(group, json::object()));
    EXPECT_EQ(tab_store_read(group).state, TabStoreRead::State::empty);
}

TEST_F(TabStoreTest, DamagedStoreIsToldAndLeftAsItIs)
{
    const struct
    {
        const char *fixture;
        const char *error;
    } cases[] = {
        {"cut.ini", "JSON non valide"},
        {"list.ini", "le contenu n'est pas un objet JSON"},
    };
    const QString path = settings_file_path(group);
    for (const auto &example : cases) {
        const QByteArray bytes = file_bytes(fixtures + QString::fromUtf8(example.fixture));
        // Without this check a fixture that cannot be read would give empty bytes and weaken the
        // comparison at the end of the loop.
        ASSERT_FALSE(bytes.isEmpty()) << example.fixture;
        // QFile::copy does not overwrite, so the file of the previous case has to go first.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(fixtures + QString::fromUtf8(example.fixture), path));
        const TabStoreRead read = tab_store_read(group);
        EXPECT_EQ(read.state, TabStoreRead::State::unreadable) << example.fixture;
        EXPECT_EQ(read.error, QString::fromUtf8(example.error)) << example.fixture;
        EXPECT_TRUE(read.content.empty()) << example.fixture;
        // Reading must not touch a damaged file, since its content may still be recovered by hand.
        EXPECT_EQ(file_bytes(path), bytes) << example.fixture;
    }

    // Blank is no damage: the window may seed it.
    QFile::remove(path);
    QFile blank(path);
    ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    blank.write(" \n");
    // Closed before the read, so the blank text is really on disk.
    blank.close();
    EXPECT_EQ(tab_store_read(group).state, TabStoreRead::State::empty);
}

TEST(TabEditPopupTest, TitleIsCheckedAsTypedAndHandedBackOnEnter)
{
    TitlePopup popup;
    popup.open(QStringLiteral("Murs"), {QStringLiteral("Murs"), QStringLiteral("Dalles")});
    EXPECT_TRUE(popup.isVisible());
    // The old title is selected whole, so typing replaces it.
    EXPECT_EQ(popup.title.selectedText(), QStringLiteral("Murs"));
    const struct
    {
        const char *title;
        const char *reason;
    } cases[] = {
        {"Murs", ""},
        {"", "Vous ne pouvez pas laisser le titre vide."},
        {"  ", "Vous ne pouvez pas laisser le titre vide."},
        {"Dalles", "Ce titre est déjà utilisé."},
        {"Gestion", "protected"},
        {"dalles", ""},
    };
    for (const auto &example : cases) {
        popup.title.setText(QString::fromUtf8(example.title));
        // One call gives the result, the tooltip and the state of the save button, and the three
        // must agree: an empty reason means accepted.
        EXPECT_EQ(popup.verification(), *example.reason == '\0') << example.title;
        EXPECT_EQ(popup.save.toolTip(), QString::fromUtf8(example.reason)) << example.title;
        EXPECT_EQ(popup.save.isEnabled(), *example.reason == '\0') << example.title;
    }

    // A refused title is not handed back.
    popup.title.setText(QStringLiteral("Dalles"));
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_TRUE(popup.applied.isEmpty());
    EXPECT_TRUE(popup.isVisible());

    popup.title.setText(QStringLiteral("Murs porteurs"));
    // Clearing the icon makes the third value handed back empty.
    popup.icon_clear.click();
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_EQ(popup.applied, QStringList({"Murs", "Murs porteurs", ""}));
    EXPECT_FALSE(popup.isVisible());
    // The old title is dropped on closing, so it cannot leak into the next opening.
    EXPECT_TRUE(popup.ancien_titre.isEmpty());

    // Escape closes without handing anything back.
    popup.applied.clear();
    popup.open(QStringLiteral("Dalles"), {QStringLiteral("Dalles")});
    // The icon comes from the new opening and not from the one cleared before.
    EXPECT_EQ(popup.icone_actuel, QStringLiteral(":/Images/none.svg"));
    QTest::keyClick(&popup, Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(popup.applied.isEmpty());
}

} // namespace

// A "&" in a title is shown as typed, not taken for a keyboard shortcut, wherever the title
// goes (the bar, the tooltips, the titles after a drag); a title too long for the bar is
// elided there and kept whole everywhere else.
TEST_F(TabStoreTest, TitlesShowAsTypedAndLongOnesAreElided)
{
    make_window(0);
    add("Sols &Murs");
    add("Plâtre && enduits");
    TabStoreBar *bar = tabs->store_bar();
    // Reads the name given to screen readers, in which Qt has already resolved shortcut marks. An
    // unescaped "Sols &Murs" would read "Sols Murs" here.
    const auto shown_name = [bar](int index) {
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(bar)->child(index);
        return tab != nullptr ? tab->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(shown_name(0), "Sols &Murs");
    EXPECT_EQ(shown_name(1), "Plâtre && enduits");
    EXPECT_EQ(store->titles(), QStringList({"Sols &Murs", "Plâtre && enduits"}));
    EXPECT_EQ(tooltips().mid(0, 2), QStringList({"Sols &Murs (F6)", "Plâtre && enduits (F7)"}));
    // No Alt+M takes the first tab.
    QApplication::setActiveWindow(window.get());
    // The second tab is current, so a shortcut that reached the first one would show as a change.
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);

    EXPECT_TRUE(store->rename(0, "Sols &Murs", "A & B"));
    EXPECT_EQ(shown_name(0), "A & B");
    // follow_move takes the titles back from the bar, so any "&" doubled for display has to become
    // single again.
    store->follow_move();
    EXPECT_EQ(store->titles(), QStringList({"A & B", "Plâtre && enduits"}));
    EXPECT_TRUE(store->ask_delete(0));
    // Hiding the question without validating it deletes nothing.
    store->delete_question()->hide();

    // Twenty times 18 characters less the final space makes 359, more than the bar can show.
    const QString long_title = QString("Enduits de façade ").repeated(20).trimmed();
    const int index = add(long_title);
    EXPECT_EQ(store->titles().value(index), long_title);
    EXPECT_EQ(bar->elideMode(), Qt::ElideRight);
    // The tab is narrower than its text, and its right edge still lies within the bar.
    EXPECT_LT(bar->tabRect(index).width(), bar->fontMetrics().horizontalAdvance(long_title));
    EXPECT_LE(bar->tabRect(index).right(), bar->width());
}

// Tabs that do not fit are narrowed evenly: the long titles all to one width, the short ones
// keeping theirs, so that "Prix fournisseur" is not crushed to "Pri…eur" while a long title
// stays long. The tabs widen again with the window.
TEST_F(TabStoreTest, TabsThatDoNotFitAreNarrowedEvenly)
{
    make_window(0);
    TabStoreBar *bar = tabs->store_bar();
    bar->setElideMode(Qt::ElideMiddle);
    for (const char *title :
         {"Prix fournisseur", "Bibliothèque des ouvrages de maçonnerie 2026", "Enduits",
          "Quincaillerie générale du dépôt de Lyon", "Menuiseries intérieures et extérieures"})
        add(QString::fromUtf8(title));
    // No layout ties the tabs to the window, so both are resized. Pending events are handled
    // before measuring, because the bar lays itself out again through them.
    const auto widths = [this, bar](int width) {
        window->resize(width, 400);
        tabs->resize(width, 400);
        QApplication::processEvents();
        QVector<int> found;
        for (int index = 0; index < bar->stored_end(); ++index)
            found.append(bar->tabRect(index).width());
        return found;
    };
    // Wide enough for all titles, so these are the widths the tabs want.
    const QVector<int> natural = widths(2400);
    const QVector<int> narrow = widths(900);
    const int widest = *std::max_element(narrow.cbegin(), narrow.cend());
    int narrowed = 0;
    for (int index = 0; index < narrow.size(); ++index) {
        SCOPED_TRACE(tabs->tabText(index).toStdString());
        if (narrow.at(index) < natural.at(index)) {
            ++narrowed;
            // One pixel is allowed for rounding: 500 pixels shared by three tabs give 167, 167 and
            // 166.
            EXPECT_GE(narrow.at(index), widest - 1) << "narrowed more than a wider tab";
        }
    }
    // The three long titles, at 1, 3 and 4, share the loss, while the short ones at 0 and 2 keep
    // their full width.
    EXPECT_EQ(narrowed, 3);
    EXPECT_EQ(narrow.at(0), natural.at(0));
    EXPECT_EQ(narrow.at(2), natural.at(2));
    // The last tab is the "+" one, so it too stays in view.
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), tabs->width());
    // The same widths again: narrowing leaves no trace once there is room.
    EXPECT_EQ(widths(2400), natural);
}
