/*
 * Types each shortcut of a table into the form it belongs to and checks that it acts after the
 * language went from French to English and back. A row's open function brings the form up through
 * the main window and returns an Opened: the window, a check that the key did its work and an
 * optional last preparation. The test changes the language, opens the form again if that lost it,
 * prepares, makes sure the check is still false, sends the key and waits for the check. The signal
 * spy, menu title and key text sit in the fixture, where the openings and their checks share them.
 */
#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"
#include "support/whenshown.h"

#include "attributes/linkadd.h"
#include "attributes/widgetcalendar.h"
#include "catalogs/backuprestore.h"
#include "catalogs/catalogupdaterwidget.h"
#include "catalogs/widgetcatalognew.h"
#include "document/ui/catalogdatas.h"
#include "formulas/finishing.h"
#include "formulas/formula.h"
#include "formulas/formulafavorite.h"
#include "formulas/formulafavoritemodify.h"
#include "formulas/formulafavoritetab.h"
#include "formulas/formulatool.h"
#include "foundation/databasekinds.h"
#include "foundation/ui/choiceswidget.h"
#include "graphic/attributelayer.h"
#include "graphic/widgetstructure.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "hostfiles/ktlgwidget.h"
#include "hostfiles/vobwidget.h"
#include "library/library.h"
#include "library/librarymodify.h"
#include "library/librarysynchro.h"
#include "library/librarytab.h"
#include "library/librarytabmanage.h"
#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/number.h"
#include "mainwindow/searchbar.h"
#include "mainwindow/widgetpaste.h"
#include "models/attributeswidget.h"
#include "models/models.h"
#include "models/modelstab.h"
#include "models/modelstabdel.h"
#include "models/modelstabmodify.h"
#include "models/orderwidget.h"
#include "platform/hostpath.h"
#include "rooms/attributeroom.h"
#include "rooms/roomfavorites.h"
#include "rooms/roompicker.h"
#include "rooms/widgetroom.h"
#include "rooms/widgetroomfavoritemodify.h"
#include "search/replace.h"
#include "search/searchfilterwidget.h"
#include "support/errorreport.h"
#include "support/helpwidget.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

class KeysWindow;

// A window shown as the program shows it, and how to tell that the key did its work.
struct Opened
{
    // Needed by the openings that start from an empty value or hand their result on; an Opened
    // without a window counts as lost.
    Opened() = default;
    // An empty acted means that the key is expected to close the window. The test then supplies
    // that check itself, after the language change.
    Opened(QWidget *window, std::function<bool()> acted = {}, std::function<void()> armed = {})
        : window(window), acted(std::move(acted)), armed(std::move(armed))
    {
    }

    // Turns null by itself when the window is deleted, so the checks can ask about a window that a
    // key or a language change has destroyed.
    QPointer<QWidget> window;
    // Asked again and again until it is true or the time is up. When the window is still shown it
    // is also asked once before the key, and must be false then.
    std::function<bool()> acted;
    // Runs after the language change, just before the key is typed: the state the key needs
    // (a row chosen in a list the change read again, a menu to watch for).
    std::function<void()> armed;
    // The part of the window the key works on, when it is not the window itself (a library
    // tab): a language change that shows the window again without it calls for a new opening.
    QPointer<QWidget> part;
    // Tells a part that was deleted from a form that never named one, since the pointer is null in
    // both cases.
    bool with_part = false;

    // Returns the object itself so that it can be chained to a constructor in a return statement;
    // the result is copied out before the temporary ends.
    Opened &on_part(QWidget *widget)
    {
        part = widget;
        with_part = true;
        return *this;
    }
    // The window is gone, or shown again without the part the key works on.
    bool lost() const { return !window || !window->isVisible() || (with_part && !part); }
};

// One key of one form: the window, or the dialog that the program shows, and its key.
struct KeyCase
{
    // Also becomes the end of the test's name through case_name, so it has to be unique in the
    // table and made of letters, digits and underscores.
    const char *name;
    // Text that QKeySequence reads, such as Ctrl+Shift+S. Just one key combination is pressed, so
    // a sequence of several would lose the rest.
    const char *key;
    // Can run twice in one test, the second time when the language change lost the window. It must
    // therefore cope with what its first run left in the main window.
    std::function<Opened(KeysWindow &)> open;
};

// GoogleTest finds this through the argument's namespace and prints a row as, for instance,
// "Help_Close Esc" instead of the bytes of the struct.
void PrintTo(const KeyCase &row, std::ostream *out)
{
    *out << row.name << " " << row.key;
}

// A material with a layer, the six room attributes, a date and a quantity formula: the panel
// shows the editors whose pickers have keys of their own.
const QByteArray keys_catalog = R"(<?xml version='1.0' encoding='UTF-8' standalone='no'?>
<TarveloCatalog Region="FR" version="1.0">
  <Links>
    <LinkDef name="Mortier de pose">
      <Position name="Mortier">
        <PositionDef>
          <Attribute id="83" value="Mortier"/>
          <Attribute id="202" value="m³"/>
        </PositionDef>
      </Position>
    </LinkDef>
  </Links>
  <Node name="Gros œuvre">
    <Node name="Murs">
      <Group name="Mur béton">
        <GroupDef>
          <Attribute id="83" value="Mur béton"/>
          <Attribute id="207" value="Voile en béton armé"/>
          <Attribute id="202" value="m²"/>
          <Attribute id="141" value="1"/>
          <Attribute id="231" value="R"/>
          <Attribute id="235" value="SU"/>
          <Attribute id="232" value="N"/>
          <Attribute id="266" value="1.0"/>
          <Attribute id="233" value="SH"/>
          <Attribute id="264" value="1.0"/>
          <Attribute id="303" value=""/>
          <Attribute id="96" value="1+2"/>
        </GroupDef>
        <Position name="Béton">
          <PositionDef>
            <Attribute id="83" value="Béton"/>
            <Attribute id="202" value="m³"/>
          </PositionDef>
        </Position>
        <Link name="Mortier de pose"/>
      </Group>
      <Group name="Mur brique">
        <GroupDef>
          <Attribute id="83" value="Mur brique"/>
          <Attribute id="202" value="m²"/>
        </GroupDef>
      </Group>
    </Node>
  </Node>
</TarveloCatalog>
)";

// The main window on the sample host with the catalog above open, as the program starts.
class KeysWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A language whose host definitions lack the catalog's attributes asks whether to
        // delete them: "Annuler" keeps them, so the keys are tried on the catalog as it stands.
        answers.rule = [](const QString &message) -> std::optional<QMessageBox::StandardButton> {
            // Both languages are matched because the question can come up on the way to English as
            // well as on the way back to French.
            if (message.contains(QStringLiteral("Des attributs n'existent pas")) ||
                message.contains(QStringLiteral("Some attributes do not exist")))
                return QMessageBox::Cancel;
            return std::nullopt;
        };
        // Installed and loaded before the window is built, which reads the host's data as it
        // starts.
        environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        catalog_path = environment.write_file("Catalogues/Clavier.xml", keys_catalog);
        main->catalog->catalog_load_start(catalog_path);
        // The openings look elements up by the names of this catalog, so a failed opening stops
        // the test here and not at some later selection.
        ASSERT_EQ(main->catalog->files().catalog_path, catalog_path);
        // Some checks search the recorded messages, so those of the start and of the opening are
        // dropped.
        answers.messages.clear();
    }
    void TearDown() override
    {
        // Nothing left open asks anything when the main window goes.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != main.get() && window->isVisible())
                window->hide();
        // Done here and not left to the fixture's destructor, so that the window goes while the
        // members declared after it, such as the formula editor's client, still exist.
        main.reset();
    }

public:
    // Reads the host's lists and the catalog again, twice, so item pointers, model indexes and
    // panel editors taken before the call may be stale after it. The assertions leave just this
    // function: a caller goes on after a failure.
    void switch_language_and_back()
    {
        ASSERT_TRUE(main->language_save_and_changed(QStringLiteral("EN")));
        ASSERT_TRUE(main->language_save_and_changed(QStringLiteral("FR")));
        // As the event loop does: the panel rows of the catalog read again are gone.
        QCoreApplication::processEvents();
        // Processing events can leave deferred deletions pending, so they are sent explicitly.
        // Otherwise a search among the panel's children could still find the dropped rows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The key typed into the active window, as the keyboard types it: the shortcuts first,
    // then the window's focused widget.
    static void press(QWidget *window, const QKeySequence &key)
    {
        // The window the user works in (the busy window of a reading may have had the focus).
        if (window->windowType() != Qt::Popup) {
            // Popups skip this block. Other windows are activated both in Qt's own record and
            // through the platform, because shortcuts are matched against the active window and a
            // key sent too early would be lost.
            QApplication::setActiveWindow(window);
            window->windowHandle()->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            // Qt counts a window active while a busy window shown for it has the focus: the
            // activation asked for above comes with the next events.
            QTest::qWaitFor(
                [window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
            // The result of the wait above is not used; this check is what fails the case when the
            // focus never arrived.
            ASSERT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
        }
        // Pressed and released apart: a window that the key closes may be gone before the
        // release.
        const Qt::Key code = Qt::Key(key[0] & ~Qt::KeyboardModifierMask);
        // A key combination is one number, with the modifiers in the high bits. Ctrl+S is
        // 0x04000053: the mask leaves 0x04000000, Control, here, and its complement leaves 0x53,
        // the S key, in the line above.
        const Qt::KeyboardModifiers modifiers(key[0] & Qt::KeyboardModifierMask);
        // Guarded because the press may delete the window and its handle, in which case the
        // release must be skipped.
        const QPointer<QWindow> handle = window->windowHandle();
        QTest::keyPress(handle, code, modifiers);
        if (handle)
            QTest::keyRelease(handle, code, modifiers);
        // QTest releases a modifier with the modifier still down, and the application keeps it
        // as held: the next case would click and select with Ctrl down. The modifiers go up.
        if (modifiers != Qt::NoModifier) {
            // When the key closed its window, the release goes to whichever window has the focus
            // now. It carries no modifier at all, so that it clears Shift too after Ctrl+Shift+S;
            // the assertion below confirms it.
            QWindow *target = handle ? handle.data() : QGuiApplication::focusWindow();
            if (target)
                QTest::keyRelease(target, Qt::Key_Control, Qt::NoModifier);
        }
        // The held modifiers belong to the application, not to a window, so a leftover would pass
        // into the next test of the same run.
        ASSERT_EQ(QGuiApplication::keyboardModifiers(), Qt::NoModifier);
    }

    // Searches the tree at every depth and returns null when nothing fits. Links are passed over
    // because a link can carry the name of what it points to, as the one to "Mortier de pose"
    // does. The model is asked for on each call, so the function still works after the catalog was
    // read again.
    QStandardItem *element(const QString &name) const
    {
        for (QStandardItem *found : main->ui->hierarchy->cat_model()->findItems(
                 name, Qt::MatchExactly | Qt::MatchRecursive))
            if (!CatalogItem::is_kind(found, ItemKind::link))
                return found;
        // Several checks rely on this null: it is how they see that an element was deleted, or has
        // not been added yet.
        return nullptr;
    }
    // False when the name is unknown or the tree does not take the selection. The element goes to
    // the tree by its guid, looked up afresh on each call, so nothing is kept across a reload.
    bool select(const QString &name) const
    {
        QStandardItem *found = element(name);
        return found && main->ui->hierarchy->tree_select_list({CatalogItem::from(found)->guid()});
    }
    // Returns the first editor of that type in row order, or null. The result belongs to its panel
    // row and goes with it when the panel is filled again, so it must not be kept across a
    // language change.
    template <typename Editor> Editor *panel_editor() const
    {
        QListWidget *panel = main->ui->attributes_detail;
        for (int row = 0; row < panel->count(); ++row) {
            // The row's widget may itself be the editor or may merely contain it, so it is tried
            // first and its descendants after it.
            if (auto *editor = qobject_cast<Editor *>(panel->itemWidget(panel->item(row))))
                return editor;
            if (auto *editor = panel->itemWidget(panel->item(row))->findChild<Editor *>())
                return editor;
        }
        return nullptr;
    }
    // Records the popup menu that the key opens, and closes it.
    void expect_menu()
    {
        // Emptied before the key, because a title left from an earlier menu would look as if the
        // key had already acted.
        menu_title.clear();
        // Owned by the main window, so a timer that never sees a menu ends with it.
        auto *watch = new QTimer(main.get());
        // A menu that runs its own event loop would hold the key press until it closes. A timer
        // still fires inside that loop, which lets the menu be seen and closed from there.
        QObject::connect(watch, &QTimer::timeout, watch, [this, watch] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            menu_title = menu->title().isEmpty() ? QStringLiteral("menu") : menu->title();
            menu->close();
            // The timer is the sender of the call being run, so its deletion is left to the event
            // loop.
            watch->deleteLater();
        });
        watch->start(10);
    }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    QString file_text(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    TarveloPaths *host_paths() const { return main->tarvelo_datas->tarvelo_paths; }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    std::unique_ptr<Mainwindow> main;
    QString catalog_path;
    // The text field that the formula editor is opened on. It lives in the fixture because the
    // editor still refers to it after the opening function has returned.
    QPlainTextEdit client;
    // Kept here because the checks run after the opening function has ended. Each opening that
    // needs a spy makes a new one, so a form opened twice counts its signals from zero again.
    std::unique_ptr<QSignalSpy> spy;
    QString menu_title;
    // Set by the test before the form is opened, since the modal dialog's opening has to type the
    // key itself.
    QString key;
};

// Does not accept null: where the window may be deleted, the pointer is tested first.
bool hidden(const QWidget *window)
{
    return !window->isVisible();
}

// The key closes the window: every cancel key.
template <Opened (*open)(KeysWindow &)> Opened closing(KeysWindow &t)
{
    // The inner opening runs in full, but just its window and part are kept. Its own check and
    // last preparation are dropped, as closing needs neither a chosen row nor a signal.
    const Opened opened = open(t);
    const QPointer<QWidget> window = opened.window;
    // Deleted and hidden both count as closed, because a window may be destroyed when it closes or
    // kept for the next time.
    Opened closed{window, [window] { return !window || hidden(window); }};
    // Without the part, a library window shown again without its tab would not count as lost, and
    // the key would go to a window that no longer has what handles it.
    if (opened.with_part)
        closed.on_part(opened.part);
    return closed;
}

// The key opens a popup menu.
template <Opened (*open)(KeysWindow &)> Opened menu(KeysWindow &t)
{
    const Opened opened = open(t);
    // The watch starts as the last preparation, after the language change, so a popup seen earlier
    // cannot be taken for the one the key opens.
    Opened shown{opened.window, [&t] { return !t.menu_title.isEmpty(); },
                 [&t] { t.expect_menu(); }};
    if (opened.with_part)
        shown.on_part(opened.part);
    return shown;
}

// The key makes the window's first tab current; the second one is current before it.
Opened first_tab(QWidget *window, QTabWidget *tabs)
{
    // Needs at least two tabs. With a single one, setCurrentIndex(1) changes nothing, the first
    // tab stays current and the test stops because the check is true before the key.
    return {window, [tabs] { return tabs->currentIndex() == 0; },
            [tabs] { tabs->setCurrentIndex(1); }};
}

// --- Main window

Opened main_window(KeysWindow &t)
{
    // A save is recognised by the modified mark going away. The mark is set as the last step
    // because the language change reads the catalog again, and an earlier one need not survive
    // that.
    return {t.main.get(), [&t] { return !t.main->catalog->modified(); },
            [&t] { t.main->catalog->mark_modified(); }};
}

Opened main_window_new(KeysWindow &t)
{
    // The dialog exists before the key, which merely shows it, so a plain pointer taken here
    // serves the later check.
    WidgetCatalogNew *dialog = t.main->new_catalog_widget;
    return {t.main.get(), [dialog] { return dialog->isVisible(); }};
}

// The tree's edit keys act on "Mur brique", chosen again after the language change (which
// reads the catalog again); `before` prepares what the key needs.
Opened tree_key(KeysWindow &t, std::function<bool()> acted, std::function<void()> before = {})
{
    // The lambda keeps its own copy of the preparation, because it runs long after this function
    // has returned.
    return {t.main.get(), std::move(acted), [&t, before] {
                EXPECT_TRUE(t.select("Mur brique"));
                if (before)
                    before();
                // The focus comes last, since a button clicked during the preparation could
                // otherwise keep it and receive the edit key in place of the tree.
                t.main->ui->hierarchy->setFocus();
            }};
}

Opened main_window_delete(KeysWindow &t)
{
    // The name is searched in the tree again at each check, so no pointer to the deleted item is
    // used.
    return tree_key(t, [&t] { return t.element("Mur brique") == nullptr; });
}

// Copy and cut fill the clipboard that the paste button offers.
Opened main_window_copy(KeysWindow &t)
{
    // The paste button must be disabled before the key, so this needs a clipboard that starts
    // empty. The same check serves Ctrl+C and Ctrl+X, as both fill it.
    return tree_key(t, [&t] { return t.main->ui->paste_bt->isEnabled(); });
}

Opened main_window_undo(KeysWindow &t)
{
    // The deletion happens in the last preparation: the element is missing when the key is typed,
    // and its return is the work of Ctrl+Z.
    return tree_key(
        t, [&t] { return t.element("Mur brique") != nullptr; },
        [&t] { t.main->ui->del_bt->click(); });
}

Opened main_window_redo(KeysWindow &t)
{
    // Deleting and undoing leaves one step to redo with "Mur brique" in the tree, so Ctrl+Y has to
    // make it disappear again.
    return tree_key(
        t, [&t] { return t.element("Mur brique") == nullptr; },
        [&t] {
            t.main->ui->del_bt->click();
            t.main->ui->undo_bt->click();
            // Selected again because the item was removed and put back in between.
            EXPECT_TRUE(t.select("Mur brique"));
        });
}

// The rename command selects the whole name in the panel's first row.
Opened main_window_rename(KeysWindow &t)
{
    // Asks the application for its focused widget rather than a known field, so that both the
    // focus and the selection are checked.
    return tree_key(t, [] {
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return field && field->selectedText() == QLatin1String("Mur brique");
    });
}

Opened main_window_replace(KeysWindow &t)
{
    return tree_key(t, [&t] { return t.main->replace_widget->isVisible(); });
}

// --- Pick-one dialog (modal: the key is typed while its own loop runs)

Opened choices(KeysWindow &t)
{
    // The call that shows this dialog does not return until it is closed. The language change and
    // the key are therefore handled in here, and the test receives a window that is already
    // hidden, skips its own steps and reads the result.
    ChoicesWidget *dialog = t.main->action_bar->choices_widget;
    QSignalSpy sent(dialog, &ChoicesWidget::save_modif_choice);
    bool pressed = false;
    // Registered before the dialog is shown: nothing after choice_show could run while the dialog
    // is open.
    when_shown([&t, &pressed](QWidget *shown) {
        t.switch_language_and_back();
        KeysWindow::press(shown, QKeySequence(t.key));
        // Tells a dialog that was closed by the key from one that never got as far as the key.
        pressed = true;
    });
    dialog->choice_show({{"Mur", {"1"}}, {"Dalle", {"2"}}}, QStringLiteral("Modèle"));
    // Either key must send exactly one signal: Ctrl+S with "Mur", the first entry, and Escape with
    // an empty text. The caller of the dialog gets an answer in both cases.
    const bool confirm = t.key == QLatin1String("Ctrl+S");
    const bool answered =
        pressed && sent.size() == 1 && sent.at(0).at(0).toString() == (confirm ? "Mur" : "");
    // The outcome is worked out now and copied into the check, because the spy and the flag are
    // locals that end with this function.
    return {dialog, [answered, dialog] { return answered && hidden(dialog); }};
}

// --- Attribute panel: links, date, layer, rooms

Opened link_add(KeysWindow &t)
{
    LinkAdd *dialog = t.main->action_bar->link_add_widget;
    EXPECT_TRUE(t.select("Mur brique"));
    t.main->action_bar->link_add();
    // One target is chosen.
    auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("links_list"));
    // The key adds what is chosen in the list, so one row is made current first.
    list->setCurrentIndex(list->model()->index(0, 0));
    t.spy = std::make_unique<QSignalSpy>(dialog, &LinkAdd::link_add_signal);
    // The signal is counted, not just noticed: a shortcut handled twice would hide the dialog as
    // well but give 2. Many checks below use the same pair.
    return {dialog, [&t, dialog] { return hidden(dialog) && t.spy->size() == 1; }};
}

Opened calendar(KeysWindow &t)
{
    EXPECT_TRUE(t.select("Mur béton"));
    // Found inside the panel, so it is lost with its row when the language change reads the
    // catalog again. The test then runs this function a second time, which also gives a fresh spy.
    auto *calendar = t.main->ui->attributes_detail->findChild<WidgetCalendar *>();
    EXPECT_NE(calendar, nullptr);
    t.spy = std::make_unique<QSignalSpy>(calendar, &WidgetCalendar::date_changed);
    calendar->calendar_loading(QString());
    calendar->show();
    // Only a pick commits a date: Escape closes the popup and reports nothing.
    return {calendar, [&t, calendar] { return hidden(calendar) && t.spy->isEmpty(); }};
}

// A layer row of the picker (not a group) other than the current one.
QModelIndex other_layer(const QTreeView *tree)
{
    const QAbstractItemModel *model = tree->model();
    // Starts from the invalid index, which stands for the root, and goes level by level. With a
    // group at row 0 and a layer at row 1, the group waits in the list and the layer is returned
    // before the group's own rows are looked at.
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (model->hasChildren(index))
                pending.append(index);
            else if (index != tree->currentIndex())
                return index;
        }
    }
    // Reached when there is no layer besides the current one; the caller checks for the invalid
    // index.
    return QModelIndex();
}

Opened layer_picker(KeysWindow &t)
{
    // "Mur béton" is the element with attribute 141, and the panel shows its layer editor; "Mur
    // brique" has no such attribute.
    EXPECT_TRUE(t.select("Mur béton"));
    auto *layer = t.panel_editor<AttributeLayer>();
    EXPECT_NE(layer, nullptr);
    layer->afficher_choix_layer();
    auto *picker = layer->findChild<WidgetStructure *>();
    auto *tree = picker->findChild<QTreeView *>();
    t.spy = std::make_unique<QSignalSpy>(picker, &WidgetStructure::layer_modif);
    // Another layer than the one shown: a change to report.
    return {picker, [&t, picker] { return hidden(picker) && t.spy->size() == 1; },
            [tree] {
                // Looked up just before the key, because an index taken before the language change
                // could point into a list that was refilled since.
                const QModelIndex other = other_layer(tree);
                EXPECT_TRUE(other.isValid());
                tree->setCurrentIndex(other);
            }};
}

// The first row of the picker's tree that holds others.
QModelIndex first_parent(const QTreeView *tree)
{
    const QAbstractItemModel *model = tree->model();
    // Looks at the top rows alone, which stay in view when the whole tree is collapsed.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->hasChildren(model->index(row, 0)))
            return model->index(row, 0);
    return QModelIndex();
}

Opened layer_picker_expand(KeysWindow &t)
{
    // Used for opening the picker; the check and the layer choice that come with it are replaced.
    Opened opened = layer_picker(t);
    auto *tree = opened.window->findChild<QTreeView *>();
    tree->collapseAll();
    // A persistent index follows its row when others are inserted or removed, where a plain one
    // could point elsewhere by the time the check runs.
    const QPersistentModelIndex parent = first_parent(tree);
    EXPECT_TRUE(parent.isValid());
    return {opened.window, [tree, parent] { return tree->isExpanded(parent); }};
}

Opened layer_picker_collapse(KeysWindow &t)
{
    Opened opened = layer_picker(t);
    auto *tree = opened.window->findChild<QTreeView *>();
    // Opened up first so that there is something to collapse: the check has to be false before the
    // key.
    tree->expandAll();
    const QPersistentModelIndex parent = first_parent(tree);
    EXPECT_TRUE(parent.isValid());
    return {opened.window, [tree, parent] { return !tree->isExpanded(parent); }};
}

AttributeRoom *room_block(KeysWindow &t)
{
    // "Mur béton" carries the room attributes, "Mur brique" has none, so the block appears in the
    // panel for the first alone.
    EXPECT_TRUE(t.select("Mur béton"));
    auto *block = t.panel_editor<AttributeRoom>();
    EXPECT_NE(block, nullptr);
    return block;
}

Opened room_dialog(KeysWindow &t)
{
    AttributeRoom *block = room_block(t);
    block->favoris_ouvrir_aide();
    WidgetRoom *dialog = block->widget_room;
    // Created after the dialog was opened, so signals sent while it was being filled are not
    // counted.
    t.spy = std::make_unique<QSignalSpy>(dialog, &WidgetRoom::modif_termine);
    return {dialog, [&t, dialog] { return hidden(dialog) && t.spy->size() == 1; }};
}

Opened room_favorite_name(KeysWindow &t)
{
    Opened room = room_dialog(t);
    // The cast holds because room_dialog returns its WidgetRoom as the window.
    auto *dialog = static_cast<WidgetRoom *>(room.window.data());
    dialog->ajouter_favoris();
    // Read after ajouter_favoris, the call that brings the popup up.
    WidgetRoomFavoriteModify *popup = dialog->widget_room_favoris.get();
    EXPECT_NE(popup, nullptr);
    // Replaces the spy that room_dialog made: from here on the popup's signal is counted, not that
    // of the dialog under it.
    t.spy = std::make_unique<QSignalSpy>(popup, &WidgetRoomFavoriteModify::creation_termine);
    return {popup, [&t, popup] { return hidden(popup) && t.spy->size() == 1; }};
}

template <int position> Opened room_picker(KeysWindow &t)
{
    AttributeRoom *block = room_block(t);
    const QList<RoomPicker *> before = block->findChildren<RoomPicker *>();
    block->picker_show(position);
    RoomPicker *picker = nullptr;
    // The block can hold several pickers, so the one just shown is recognised by being visible.
    for (RoomPicker *candidate : block->findChildren<RoomPicker *>())
        if (candidate->isVisible())
            picker = candidate;
    EXPECT_NE(picker, nullptr);
    t.spy = std::make_unique<QSignalSpy>(picker, &RoomPicker::modif_termine);
    return {picker, [&t, picker] { return hidden(picker) && t.spy->size() == 1; }};
}

template <int position> Opened room_picker_cancel(KeysWindow &t)
{
    // The opening and its spy are shared with the confirming key; the expected count is the
    // opposite, since cancelling must report nothing. The spy is read through the fixture, so it
    // is the one made by this call.
    const Opened opened = room_picker<position>(t);
    QWidget *picker = opened.window;
    return {picker, [&t, picker] { return hidden(picker) && t.spy->isEmpty(); }};
}

// --- Catalog dialogs

Opened catalog_dialog(KeysWindow &t)
{
    WidgetCatalogNew *dialog = t.main->new_catalog_widget;
    dialog->personnalisation(true, false, false);
    // The new catalog becomes the open one, so a changed path shows that it was created, which a
    // hidden dialog alone would not.
    const QString before = t.main->catalog->files().catalog_path;
    return {dialog, [&t, dialog, before] {
                return hidden(dialog) && t.main->catalog->files().catalog_path != before;
            }};
}

Opened backup_restore(KeysWindow &t)
{
    // A save leaves a backup, without which the window would have no row to restore and would not
    // be shown at all.
    EXPECT_TRUE(t.main->catalog->files().catalog_save_action());
    t.main->backup_restore_show();
    BackupRestore *window = nullptr;
    // Chosen by visibility, because a window closed earlier may still be among the children until
    // its deletion is carried out.
    for (BackupRestore *shown : t.main->findChildren<BackupRestore *>())
        if (shown->isVisible())
            window = shown;
    EXPECT_NE(window, nullptr);
    auto *table = window->findChild<QTableView *>();
    table->selectRow(0);
    // Cleared last, so that the success message can come from nothing but the restore started by
    // the key.
    t.answers.messages.clear();
    // The message is the evidence here, not the window. It is compared in French, which works
    // because the language has been changed back by then.
    return {window, [&t] {
                return !t.answers.messages.filter(QStringLiteral("Le catalogue a été restauré."))
                            .isEmpty();
            }};
}

Opened project_copy(KeysWindow &t)
{
    TarveloPaths *paths = t.host_paths();
    const QString prj = paths->prj_path;
    // write_file takes paths below the environment's root. With the root /tmp/env and the path
    // /tmp/env/Prj/, dropping 8 characters and the slash leaves Prj/, and its final slash lets
    // file names be appended directly.
    const QString relative = prj.mid(t.environment.root().size() + 1);
    t.environment.write_file(relative + "Project.Dat.xml",
                             "<?xml version=\"1.0\"?>\n<Projects>\n"
                             "<Project><Number>0000001</Number><Name>Alpha</Name></Project>\n"
                             "</Projects>\n");
    // The project's copy has the same file name as the open catalog but other content, so the
    // dialog has a project to offer and the update shows as changed text.
    const QString copy =
        t.environment.write_file(relative + "Alpha.prj/Xml/Quillory/Clavier.xml", "ancien");
    CatalogUpdaterWidget *dialog = t.main->catalog_updater_widget;
    t.main->catalogue_update();
    // The key updates the chosen projects, so all are chosen first.
    dialog->select_all();
    return {dialog, [&t, dialog, copy] {
                return hidden(dialog) && t.file_text(copy) != QLatin1String("ancien");
            }};
}

// --- Library

Library *library_shown(KeysWindow &t)
{
    Library *library = t.main->library_widget;
    // The library is opened for the tree's current row, so a folder is made current before it is
    // shown.
    EXPECT_TRUE(t.select("Murs"));
    t.main->action_bar->hierarchie_bible_afficher();
    return library;
}

Opened library_window(KeysWindow &t)
{
    // The empty braces leave the check unset. The closing template adds its own, and a form used
    // directly this way would get the same one from the test.
    return {library_shown(t), {}};
}

Opened library_new(KeysWindow &t)
{
    Library *library = library_shown(t);
    auto *dialog = library->widget_manage_tab->findChild<LibraryModify *>();
    return {library, [dialog] { return dialog->isVisible(); }};
}

// The manuals lie beside the test program: the help key shows their menu.
Opened library_manage_help(KeysWindow &t)
{
    Library *library = library_shown(t);
    return {library, [&t] { return !t.menu_title.isEmpty(); }, [&t] { t.expect_menu(); }};
}

LibraryTab *library_tab(KeysWindow &t)
{
    Library *library = library_shown(t);
    // A library whose "Mur pierre" the catalog lacks: it is added without a question.
    const QString base = t.environment.write_file(
        "Bases/Bib.xml", QByteArray(keys_catalog).replace("Mur brique", "Mur pierre"));
    // The library's file is a copy of the catalog above in which both places of "Mur brique" are
    // renamed, the group's name and its attribute 83. The constant itself stays unchanged.
    library->tab_add(QStringLiteral("Bib"), base, bdd_type_xml);
    QTabWidget *tabs = library->tabs();
    // The tab just added is the last one; it must be current for the cast below to find it.
    tabs->setCurrentIndex(tabs->count() - 1);
    auto *tab = qobject_cast<LibraryTab *>(tabs->currentWidget());
    EXPECT_NE(tab, nullptr);
    EXPECT_TRUE(tab->tree_has_rows());
    return tab;
}

Opened library_tab_window(KeysWindow &t)
{
    LibraryTab *tab = library_tab(t);
    // The key goes to the library's window, which holds the tab. The tab is named as the part, so
    // that losing it alone is enough to open the form again.
    return Opened(tab->window(), {}).on_part(tab);
}

Opened library_add(KeysWindow &t)
{
    LibraryTab *tab = library_tab(t);
    CatalogModel *model = tab->hierarchy->cat_model();
    QStandardItem *material =
        model->findItems(QStringLiteral("Mur pierre"), Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    EXPECT_NE(material, nullptr);
    // The row is selected in the library's tree, whereas the check below searches the main
    // window's tree, where the name is missing until the key adds it.
    tab->hierarchy->tree_select_list({CatalogItem::from(material)->guid()}, false, false);
    return Opened(tab->window(),
                  [&t] { return t.element(QStringLiteral("Mur pierre")) != nullptr; })
        .on_part(tab);
}

Opened library_refresh(KeysWindow &t)
{
    LibraryTab *tab = library_tab(t);
    // A refresh is recognised by a new model. The old address is just compared, never followed, as
    // that model may be gone by then; the rows are asked for too, so that an empty new tree does
    // not pass.
    const CatalogModel *before = tab->hierarchy->cat_model();
    return Opened(tab->window(),
                  [tab, before] {
                      return tab->hierarchy->cat_model() != before && tab->tree_has_rows();
                  })
        .on_part(tab);
}

Opened library_synchro(KeysWindow &t)
{
    LibraryTab *tab = library_tab(t);
    tab->library_synchro_clicked();
    LibrarySynchro *dialog = tab->widget_synchro;
    // Everything is selected so that the command has something to synchronise.
    dialog->findChild<QTreeView *>()->selectAll();
    t.spy = std::make_unique<QSignalSpy>(dialog, &LibrarySynchro::library_synchro_siganl);
    return {dialog, [&t, dialog] { return hidden(dialog) && t.spy->size() == 1; }};
}

Opened library_entry(KeysWindow &t)
{
    Library *library = library_shown(t);
    library->widget_manage_tab->library_add_clicked();
    auto *dialog = library->widget_manage_tab->findChild<LibraryModify *>();
    return {dialog, {}};
}

Opened library_first_tab(KeysWindow &t)
{
    LibraryTab *tab = library_tab(t);
    // The added tab is named as the part: if the language change takes it away, the library may be
    // left without a second tab to start from.
    return first_tab(t.main->library_widget, t.main->library_widget->tabs()).on_part(tab);
}

// --- Formulas

Formula *formula_shown(KeysWindow &t)
{
    Formula *editor = t.main->formula_editor_widget;
    t.client.setPlainText(QStringLiteral("1+2"));
    // The editor gets the address of the fixture's text field, so a local field would be gone when
    // the key is typed.
    editor->show_formula(&t.client, t.main.get(), QStringLiteral("-1"), false);
    return editor;
}

Opened formula_editor(KeysWindow &t)
{
    Formula *editor = formula_shown(t);
    t.spy = std::make_unique<QSignalSpy>(editor, &Formula::modif_formule);
    return {editor, [&t, editor] { return hidden(editor) && t.spy->size() == 1; }};
}

Opened formula_editor_window(KeysWindow &t)
{
    return {formula_shown(t), {}};
}

template <FormulaTool *Formula::*tool> Opened formula_tool(KeysWindow &t)
{
    Formula *editor = formula_shown(t);
    // The member pointer picks one of the editor's tool windows, so a single opening serves them
    // all. Being a template argument, it gives each window a function of its own, which closing
    // can take in turn.
    FormulaTool *window = editor->*tool;
    window->tool_show();
    auto *table = window->findChild<QTableView *>();
    t.spy = std::make_unique<QSignalSpy>(window, &FormulaTool::add_formula);
    // The language change lists the entries again: one is chosen afterwards.
    return {window, [&t, window] { return hidden(window) && t.spy->size() == 1; },
            [table] { table->selectRow(0); }};
}

Opened finishing(KeysWindow &t)
{
    Formula *editor = formula_shown(t);
    Finishing *window = editor->widget_second_oeuvre;
    window->show_finish();
    auto *attribute = window->findChild<QComboBox *>(QStringLiteral("attribute"));
    t.spy = std::make_unique<QSignalSpy>(window, &Finishing::finishing_formula_add);
    // The entry is chosen as the last step, after the language change, so that a list filled again
    // does not lose it.
    return {window, [&t, window] { return hidden(window) && t.spy->size() == 1; },
            [attribute] { attribute->setCurrentIndex(0); }};
}

FormulaFavorite *favorites_shown(KeysWindow &t)
{
    FormulaFavorite *window = t.main->formula_fav_widget;
    window->formula_fav_personnaliser(t.main.get(), QString(), QString());
    return window;
}

Opened favorites_save(KeysWindow &t)
{
    FormulaFavorite *window = favorites_shown(t);
    // Set by hand in place of a real edit. The check wants it cleared as well, because Escape
    // hides this window too and the window alone would not show a save.
    window->change_made = true;
    return {window, [window] { return hidden(window) && !window->change_made; }};
}

Opened favorites_window(KeysWindow &t)
{
    return {favorites_shown(t), {}};
}

Opened favorites_new(KeysWindow &t)
{
    FormulaFavorite *window = favorites_shown(t);
    // Counted before the language change, so the check also needs the number of families to come
    // through that change as it was.
    const int families = window->family_count();
    return {window, [window, families] { return window->family_count() == families + 1; }};
}

Opened favorites_delete(KeysWindow &t)
{
    FormulaFavorite *window = favorites_shown(t);
    FormulaFavoriteTab *tab = window->family_tab(0);
    auto *list = tab->findChild<QTableView *>(QStringLiteral("liste_formule"));
    // The first family must hold at least one formula, since the check waits for one row less.
    const int rows = list->model()->rowCount();
    list->selectRow(0);
    // The key acts from the list, not from the title being typed.
    list->setFocus();
    return {window, [list, rows] { return list->model()->rowCount() == rows - 1; }};
}

Opened favorites_family(KeysWindow &t)
{
    FormulaFavorite *window = favorites_shown(t);
    // Opens the popup on the first family by a direct call, which does not depend on the tab that
    // F2 requires.
    window->onglet_editer(0);
    FormulaFavoriteModify *popup = window->widget_modify;
    t.spy = std::make_unique<QSignalSpy>(popup, &FormulaFavoriteModify::appliquer_modifications);
    return {popup, [&t, popup] { return hidden(popup) && t.spy->size() == 1; }};
}

Opened favorites_first_tab(KeysWindow &t)
{
    FormulaFavorite *window = favorites_shown(t);
    return first_tab(window, window->findChild<QTabWidget *>(QStringLiteral("onglet")));
}

// F2 edits the families from the third tab on.
Opened favorites_edit(KeysWindow &t)
{
    FormulaFavorite *window = favorites_shown(t);
    FormulaFavoriteModify *popup = window->widget_modify;
    return {window, [popup] { return popup->isVisible(); },
            [window, popup] {
                // Index 2 needs three families: with one to begin with, the loop adds two. The
                // popup is hidden after each addition because it must not be visible before F2
                // opens it.
                while (window->family_count() < 3) {
                    window->onglet_ajouter();
                    popup->hide();
                }
                window->findChild<QTabWidget *>(QStringLiteral("onglet"))->setCurrentIndex(2);
            }};
}

// --- Attribute chooser, models and display order

Opened attribute_chooser(KeysWindow &t)
{
    AttributesWidget *chooser = t.main->attributes_widget;
    chooser->attribute_show(QStringLiteral("Search"), t.main.get());
    auto *table = chooser->findChild<QTableView *>(QStringLiteral("attributes_list"));
    // Follows the signal for a choice made for the search, the purpose the chooser was opened
    // with.
    t.spy = std::make_unique<QSignalSpy>(chooser, &AttributesWidget::search_signal);
    // The language change reads the attributes again: one is chosen afterwards.
    return {chooser, [&t, chooser] { return hidden(chooser) && t.spy->size() == 1; },
            [table] { table->setCurrentIndex(table->model()->index(0, 0)); }};
}

Models *models_shown(KeysWindow &t)
{
    Models *window = t.main->models_widget;
    window->model_personnaliser();
    return window;
}

Opened models_save(KeysWindow &t)
{
    Models *window = models_shown(t);
    // As with the favourites, a cleared mark tells saving from closing.
    window->change_made = true;
    return {window, [window] { return hidden(window) && !window->change_made; }};
}

Opened models_window(KeysWindow &t)
{
    return {models_shown(t), {}};
}

Opened models_new(KeysWindow &t)
{
    Models *window = models_shown(t);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("onglet"));
    const int count = tabs->count();
    return {window, [tabs, count] { return tabs->count() == count + 1; }};
}

ModelsTab *models_tab(KeysWindow &t)
{
    Models *window = models_shown(t);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("onglet"));
    tabs->setCurrentIndex(0);
    auto *tab = qobject_cast<ModelsTab *>(tabs->currentWidget());
    EXPECT_NE(tab, nullptr);
    // An empty first model gets two attributes, so that the delete, copy and paste keys have a row
    // to work on.
    if (tab->tab_attributes_model->rowCount() == 0)
        tab->model_ajouter_attribut({QStringLiteral("202"), QStringLiteral("207")});
    auto *list = tab->findChild<QTableView *>(QStringLiteral("liste_items"));
    list->selectRow(0);
    // The edit keys act from the list, so it takes the focus after its row was selected.
    list->setFocus();
    return tab;
}

Opened models_delete(KeysWindow &t)
{
    ModelsTab *tab = models_tab(t);
    const int rows = tab->tab_attributes_model->rowCount();
    // A smaller count is enough; the check does not depend on how many rows the selection covers.
    return {tab->window(), [tab, rows] { return tab->tab_attributes_model->rowCount() < rows; }};
}

Opened models_copy(KeysWindow &t)
{
    ModelsTab *tab = models_tab(t);
    auto *paste = tab->findChild<QPushButton *>(QStringLiteral("paste_bt"));
    // The list itself looks the same after a copy, so the paste button is what shows that the key
    // worked.
    return {tab->window(), [paste] { return paste->isEnabled(); }};
}

Opened models_paste(KeysWindow &t)
{
    ModelsTab *tab = models_tab(t);
    // The order matters: the row is copied while selected, then removed, and the rest is counted
    // last. Starting from two rows, one is left and the paste must bring the count above 1.
    tab->model_copy_attribute();
    tab->supprimer();
    const int rows = tab->tab_attributes_model->rowCount();
    return {tab->window(), [tab, rows] { return tab->tab_attributes_model->rowCount() > rows; }};
}

Opened models_tab_edit(KeysWindow &t)
{
    Models *window = models_shown(t);
    // Adding a model opens its edit popup at once. If the test has to open the form again, one
    // more model is added, which does not disturb the check.
    window->onglet_ajouter();
    ModelsTabModify *popup = window->findChild<ModelsTabModify *>();
    EXPECT_TRUE(popup->isVisible());
    t.spy = std::make_unique<QSignalSpy>(popup, &ModelsTabModify::appliquer_modifications);
    return {popup, [&t, popup] { return hidden(popup) && t.spy->size() == 1; }};
}

Opened models_tab_delete(KeysWindow &t)
{
    Models *window = models_shown(t);
    ModelsTabDel *popup = window->findChild<ModelsTabDel *>();
    popup->del_ask_show(2);
    t.spy = std::make_unique<QSignalSpy>(popup, &ModelsTabDel::validation_supprimer);
    // Serves two rows of the table: Del and Escape both dismiss the question, and neither may send
    // the signal that confirms the deletion.
    return {popup, [&t, popup] { return hidden(popup) && t.spy->isEmpty(); }};
}

Opened models_tab_delete_confirm(KeysWindow &t)
{
    // Same opening and same spy as for the dismissal, with the opposite expectation: Return must
    // send the signal once.
    const Opened opened = models_tab_delete(t);
    QWidget *popup = opened.window;
    return {popup, [&t, popup] { return hidden(popup) && t.spy->size() == 1; }};
}

Opened models_first_tab(KeysWindow &t)
{
    Models *window = models_shown(t);
    return first_tab(window, window->findChild<QTabWidget *>(QStringLiteral("onglet")));
}

// F2 edits the models from the third tab on: a new one is current.
Opened models_edit(KeysWindow &t)
{
    Models *window = models_shown(t);
    auto *popup = window->findChild<ModelsTabModify *>();
    return {window, [popup] { return popup->isVisible(); },
            [window, popup] {
                // The popup that comes with the new model is hidden again, so that seeing it
                // afterwards is the work of F2.
                window->onglet_ajouter();
                popup->hide();
            }};
}

OrderWidget *order_shown(KeysWindow &t)
{
    EXPECT_TRUE(t.select("Mur béton"));
    t.main->action_bar->attributes_order_custom_clicked();
    OrderWidget *dialog = t.main->action_bar->order_widget;
    auto *table = dialog->findChild<QTableView *>();
    // The second row that moves: one above it and below it to move past.
    table->selectRow(3);
    table->setFocus();
    return dialog;
}

QStringList order_rows(OrderWidget *dialog)
{
    // Holds the texts of the first column from top to bottom, so a text's position in the list is
    // its row number in the table.
    QStringList rows;
    const QAbstractItemModel *model = dialog->findChild<QTableView *>()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 0).data().toString());
    return rows;
}

Opened order_save(KeysWindow &t)
{
    OrderWidget *dialog = order_shown(t);
    t.spy = std::make_unique<QSignalSpy>(dialog, &OrderWidget::order_edit_signal);
    return {dialog, [&t, dialog] { return hidden(dialog) && t.spy->size() == 1; }};
}

Opened order_window(KeysWindow &t)
{
    return {order_shown(t), {}};
}

Opened order_up(KeysWindow &t)
{
    OrderWidget *dialog = order_shown(t);
    // The row is followed by its text, not by its index: it stands at 3 when the key is typed and
    // at 2 after one step up.
    const QString moved = order_rows(dialog).value(3);
    return {dialog, [dialog, moved] { return order_rows(dialog).indexOf(moved) < 3; }};
}

Opened order_down(KeysWindow &t)
{
    OrderWidget *dialog = order_shown(t);
    // The same way in the other direction: from 3 the row goes to 4 after one step down.
    const QString moved = order_rows(dialog).value(3);
    return {dialog, [dialog, moved] { return order_rows(dialog).indexOf(moved) > 3; }};
}

Opened order_delete(KeysWindow &t)
{
    OrderWidget *dialog = order_shown(t);
    // Works because the texts of the column differ from each other; a second row with the same
    // text would hide the removal.
    const QString removed = order_rows(dialog).value(3);
    return {dialog, [dialog, removed] { return !order_rows(dialog).contains(removed); }};
}

Opened order_cut(KeysWindow &t)
{
    OrderWidget *dialog = order_shown(t);
    auto *paste = dialog->findChild<QPushButton *>(QStringLiteral("order_paste"));
    return {dialog, [paste] { return paste->isEnabled(); }};
}

Opened order_paste(KeysWindow &t)
{
    OrderWidget *dialog = order_shown(t);
    const QString moved = order_rows(dialog).value(3);
    // The cut takes the selected row, so it comes before the selection moves to the last one.
    dialog->findChild<QPushButton *>(QStringLiteral("order_cut"))->click();
    // Pasted below the last row.
    auto *table = dialog->findChild<QTableView *>();
    const int last = table->model()->rowCount() - 1;
    table->selectRow(last);
    // The last index is counted between the cut and the paste. With 6 rows at that moment it is 5,
    // and the moved row has to end up at 5.
    return {dialog, [dialog, moved, last] { return order_rows(dialog).indexOf(moved) == last; }};
}

// --- Search and replace

Opened search_filter(KeysWindow &t)
{
    SearchFilterWidget *popup = t.main->search_bar->search_filter_widget;
    // The search line and the popup are given the same text, as when the filter is opened from a
    // search under way.
    t.main->ui->search_line->setText(QStringLiteral("Mur"));
    popup->search_show(QStringLiteral("Mur"));
    t.spy = std::make_unique<QSignalSpy>(popup, &SearchFilterWidget::modify_search_filter);
    return {popup, [&t, popup] { return hidden(popup) && t.spy->size() == 1; }};
}

Opened replace_window(KeysWindow &t)
{
    t.main->replace_widget->replace_show();
    return {t.main->replace_widget, {}};
}

// --- Host files

Opened vob_window(KeysWindow &t)
{
    TarveloPaths *paths = t.host_paths();
    // The name is built from the host's own country and language, so that it is the file the
    // editor looks for. It must be written before the editor is shown.
    const QString name =
        QStringLiteral("vob_") + paths->tarvelo_country + '.' + paths->tarvelo_language;
    QFile file(QDir(paths->etc_path).filePath(name));
    // Opening for writing empties an existing file, so a second opening of the form starts from
    // the same content.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("//COMPANY=VELDRAMONT\r\n#5#12#0#1#@209@=5 ; murs\r\n#2#3#1#2#2//dalles\r\n");
    file.close();
    t.main->vob_editor_show();
    VobWidget *window = t.main->vob_widget;
    EXPECT_TRUE(window->isVisible());
    // The index belongs to the filter model, not to vob_model behind it, whose row numbers can
    // differ.
    window->vob_table_select(window->vob_filter->index(0, 0));
    // Del, Ctrl+C and Ctrl+V act on the table's selected row, so the table has to hold the focus.
    window->findChild<QTableView *>(QStringLiteral("vob_table"))->setFocus();
    return {window, {}};
}

Opened vob_save(KeysWindow &t)
{
    Opened opened = vob_window(t);
    auto *window = static_cast<VobWidget *>(opened.window.data());
    window->change_made = true;
    // A disabled button ignores its shortcut, so the state that an edit would leave is set by
    // hand, both the mark and the button.
    window->findChild<QPushButton *>(QStringLiteral("save_file_bt"))->setEnabled(true);
    // Unlike the favourites and the models, this editor stays open after a save, and the check
    // asks for that too.
    return {window, [window] { return !window->change_made && window->isVisible(); }};
}

Opened vob_delete(KeysWindow &t)
{
    Opened opened = vob_window(t);
    auto *window = static_cast<VobWidget *>(opened.window.data());
    // Counted in the model itself, so a filter on the view cannot pass for a deletion.
    const int rows = window->vob_model->rowCount();
    return {window, [window, rows] { return window->vob_model->rowCount() == rows - 1; }};
}

Opened vob_copy_paste(KeysWindow &t)
{
    Opened opened = vob_window(t);
    auto *window = static_cast<VobWidget *>(opened.window.data());
    auto *paste = window->findChild<QPushButton *>(QStringLiteral("paste_bt"));
    const int rows = window->vob_model->rowCount();
    return {window, [window, paste, rows] {
                return paste->isEnabled() || window->vob_model->rowCount() == rows + 1;
            }};
}

Opened vob_paste(KeysWindow &t)
{
    Opened opened = vob_window(t);
    auto *window = static_cast<VobWidget *>(opened.window.data());
    // Fills the clipboard first; the rows are counted afterwards, and the key must add exactly
    // one.
    window->findChild<QPushButton *>(QStringLiteral("copy_bt"))->click();
    const int rows = window->vob_model->rowCount();
    return {window, [window, rows] { return window->vob_model->rowCount() == rows + 1; }};
}

// Save as asks for the file: the key has acted when the file dialog shows.
Opened vob_save_as(KeysWindow &t)
{
    Opened opened = vob_window(t);
    // Shared by the two lambdas below, both of which outlive this function, so a local variable
    // would not do.
    auto asked = std::make_shared<bool>(false);
    return {opened.window, [asked] { return *asked; },
            [&t, asked] {
                // The file dialog may run its own event loop inside the key press, so a timer
                // looks for it from within that loop.
                auto *watch = new QTimer(t.main.get());
                QObject::connect(watch, &QTimer::timeout, watch, [watch, asked] {
                    for (QWidget *window : QApplication::topLevelWidgets()) {
                        auto *dialog = qobject_cast<QFileDialog *>(window);
                        if (dialog && dialog->isVisible()) {
                            *asked = true;
                            // Rejected so that no file is chosen or written and the key press can
                            // return.
                            dialog->reject();
                            watch->deleteLater();
                            // Leaves the search at once, because the dialog has been dealt with
                            // and the timer is about to be deleted.
                            return;
                        }
                    }
                });
                watch->start(10);
            }};
}

// The host's assigned-library file, as the light editor opens it.
Opened ktlg_light(KeysWindow &t)
{
    // Written before the editor is shown, at a path made relative to the environment's root
    // because write_file expects one.
    t.environment.write_file(
        QDir(t.environment.root()).relativeFilePath(t.host_paths()->usr_path) + "/Local/ktlg.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<CatalogData Region=\"FR\"><MakroDef>\n"
        "<MakroTyp id=\"1\"><MaterialTyp id=\"1\" catalog_id=\"1006\" catalog_name=\"k1\"/>"
        "</MakroTyp>\n</MakroDef></CatalogData>\n");
    EXPECT_TRUE(t.main->ktlg_editor_show());
    return {t.main->ktlg_widget->light_widget, {}};
}

KtlgWidget *ktlg_shown(KeysWindow &t)
{
    // Called for what it does, not for its result: it writes the file and opens the light editor,
    // from which the full one is reached.
    ktlg_light(t);
    KtlgWidget *window = t.main->ktlg_widget;
    // Sends the light editor's own signal in place of a click on its button, so the full editor
    // opens through the usual connection.
    emit window->light_widget->more_options();
    EXPECT_TRUE(window->isVisible());
    return window;
}

Opened ktlg_window(KeysWindow &t)
{
    return {ktlg_shown(t), {}};
}

Opened ktlg_save(KeysWindow &t)
{
    KtlgWidget *window = ktlg_shown(t);
    auto *view = window->findChild<QTreeView *>(QStringLiteral("ktlg_view"));
    // A tree view's selectAll does not reach rows under a closed parent, so everything is opened
    // first.
    view->expandAll();
    view->selectAll();
    window->ktlg_default_clicked();
    auto *save = window->findChild<QPushButton *>(QStringLiteral("save_bt"));
    // The default command must have changed something: with the button disabled, Ctrl+S would do
    // nothing.
    EXPECT_TRUE(save->isEnabled());
    t.answers.messages.clear();
    // Both signs are needed: the button goes back to disabled and the program reports success, in
    // French again.
    return {window, [&t, save] {
                return !save->isEnabled() &&
                       t.answers.messages.contains(QStringLiteral("Modification effectuée"));
            }};
}

// --- Support windows

Opened error_report(KeysWindow &t)
{
    const QString log = HostPath::child(t.host_paths()->tmp_path, ErrorReport::log_file_name);
    QFile file(log);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The window reads this text when it opens. The file is then overwritten, so the new text can
    // appear only if the report is read again, and the check before the key shows that the
    // language change did not already do so.
    file.write("premier rapport");
    file.close();
    t.main->report_error();
    ErrorReport *window = t.main->report_error_widget;
    // Opening for writing drops the first text, so the report afterwards is exactly the second
    // one.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("second rapport");
    file.close();
    auto *report = window->findChild<QPlainTextEdit *>(QStringLiteral("report"));
    return {window, [report] { return report->toPlainText() == QLatin1String("second rapport"); }};
}

Opened help_window(KeysWindow &t)
{
    t.main->help_widget->help_show();
    return {t.main->help_widget, {}};
}

// --- Main window popups

Opened number_dialog(KeysWindow &t)
{
    Number *dialog = t.main->action_bar->number_widget;
    dialog->number_show(QStringLiteral("Material"));
    return {dialog, {}};
}

Opened paste_chooser(KeysWindow &t)
{
    EXPECT_TRUE(t.select("Mur brique"));
    // Something has to be in the clipboard before the paste chooser is asked for.
    t.main->ui->copy_bt->click();
    t.main->action_bar->hierarchie_coller_menu_afficher();
    return {t.main->action_bar->paste_widget, {}};
}

// Cancel keys mostly reuse the opening of the confirming key through closing, which replaces the
// check. One function can also stand in two rows when the keys have the same visible effect, as
// copy and cut do. A new row needs an opening whose check is false until its key is typed.
const KeyCase key_cases[] = {
    // The main window.
    {"MainWindow_Save", "Ctrl+S", main_window},
    {"MainWindow_New", "Ctrl+N", main_window_new},
    {"MainWindow_Supprimer", "Del", main_window_delete},
    {"MainWindow_Copier", "Ctrl+C", main_window_copy},
    {"MainWindow_Couper", "Ctrl+X", main_window_copy},
    {"MainWindow_Annuler", "Ctrl+Z", main_window_undo},
    {"MainWindow_Retablir", "Ctrl+Y", main_window_redo},
    {"MainWindow_Renommer", "F2", main_window_rename},
    {"MainWindow_Remplacer", "Ctrl+H", main_window_replace},
    // The pick-one dialog.
    {"Choices_Valider", "Ctrl+S", choices},
    {"Choices_Annuler", "Esc", choices},
    // Attribute panel.
    {"LinkAdd_Ajouter", "Ctrl+S", link_add},
    {"LinkAdd_Quitter", "Esc", closing<link_add>},
    {"Calendar_Close", "Esc", calendar},
    {"LayerPicker_Valider", "Ctrl+S", layer_picker},
    {"LayerPicker_Annuler", "Esc", closing<layer_picker>},
    {"LayerPicker_Expand", "F3", layer_picker_expand},
    {"LayerPicker_Collapse", "F4", layer_picker_collapse},
    {"Room_Enregistrer", "Ctrl+S", room_dialog},
    {"Room_Annuler", "Esc", closing<room_dialog>},
    {"RoomFavoriteName_Valider", "Ctrl+S", room_favorite_name},
    {"RoomFavoriteName_Annuler", "Esc", closing<room_favorite_name>},
    {"Room231_Valider", "Ctrl+S", room_picker<room_pos_231>},
    {"Room231_Annuler", "Esc", room_picker_cancel<room_pos_231>},
    {"Room232_Valider", "Ctrl+S", room_picker<room_pos_232>},
    {"Room232_Annuler", "Esc", room_picker_cancel<room_pos_232>},
    {"Room233_Valider", "Ctrl+S", room_picker<room_pos_233>},
    {"Room233_Annuler", "Esc", room_picker_cancel<room_pos_233>},
    {"Room235_Valider", "Ctrl+S", room_picker<room_pos_235>},
    {"Room235_Annuler", "Esc", room_picker_cancel<room_pos_235>},
    // Catalog dialogs.
    {"CatalogDialog_Creation", "Ctrl+S", catalog_dialog},
    {"CatalogDialog_Annuler", "Esc", closing<catalog_dialog>},
    {"BackupRestore_Restaurer", "Ctrl+S", backup_restore},
    {"BackupRestore_Quitter", "Esc", closing<backup_restore>},
    {"ProjectCopy_MettreAJour", "Ctrl+S", project_copy},
    {"ProjectCopy_Annuler", "Esc", closing<project_copy>},
    // Library.
    {"Library_Close", "Esc", closing<library_window>},
    {"Library_NewLibrary", "Ctrl+N", library_new},
    {"LibraryManage_Help", "F1", library_manage_help},
    {"LibraryTab_Ajouter", "Ctrl+S", library_add},
    {"LibraryTab_Quitter", "Esc", closing<library_tab_window>},
    {"LibraryTab_Refresh", "F5", library_refresh},
    {"LibraryTab_ExpandMenu", "F3", menu<library_tab_window>},
    {"LibraryTab_CollapseMenu", "F4", menu<library_tab_window>},
    {"LibraryEntry_Close", "Esc", closing<library_entry>},
    {"Library_FirstTab", "F6", library_first_tab},
    {"LibrarySynchro_Synchroniser", "Ctrl+S", library_synchro},
    {"LibrarySynchro_Quitter", "Esc", closing<library_synchro>},
    // Formulas.
    {"FormulaEditor_Valider", "Ctrl+S", formula_editor},
    {"FormulaEditor_Quitter", "Esc", closing<formula_editor_window>},
    {"FormulaEditor_Help", "F1", menu<formula_editor_window>},
    {"FormulaFunctions_Ajouter", "Ctrl+S", formula_tool<&Formula::widget_function>},
    {"FormulaFunctions_Quitter", "Esc", closing<formula_tool<&Formula::widget_function>>},
    {"FormulaObjects_Ajouter", "Ctrl+S", formula_tool<&Formula::widget_objet>},
    {"FormulaObjects_Quitter", "Esc", closing<formula_tool<&Formula::widget_objet>>},
    {"FormulaTrades_Ajouter", "Ctrl+S", formula_tool<&Formula::widget_metier>},
    {"FormulaTrades_Quitter", "Esc", closing<formula_tool<&Formula::widget_metier>>},
    {"Finishing_Ajouter", "Ctrl+S", finishing},
    {"Finishing_Quitter", "Esc", closing<finishing>},
    {"FormulaFavorites_Enregistrer", "Ctrl+S", favorites_save},
    {"FormulaFavorites_Annuler", "Esc", closing<favorites_window>},
    {"FormulaFavorites_NewFamily", "Ctrl+N", favorites_new},
    {"FormulaFavoritesTab_Supprimer", "Del", favorites_delete},
    {"FormulaFamily_Enregistrer", "Return", favorites_family},
    {"FormulaFamily_Annuler", "Esc", closing<favorites_family>},
    {"FormulaFavorites_FirstTab", "F6", favorites_first_tab},
    {"FormulaFavorites_EditFamily", "F2", favorites_edit},
    // Attribute chooser, models and display order.
    {"AttributeChooser_Ajouter", "Ctrl+S", attribute_chooser},
    {"AttributeChooser_Quitter", "Esc", closing<attribute_chooser>},
    {"Models_Enregistrer", "Ctrl+S", models_save},
    {"Models_Annuler", "Esc", closing<models_window>},
    {"Models_NewModel", "Ctrl+N", models_new},
    {"ModelsTab_Supprimer", "Del", models_delete},
    {"ModelsTab_Copier", "Ctrl+C", models_copy},
    {"ModelsTab_Coller", "Ctrl+V", models_paste},
    {"ModelsTabEdit_Enregistrer", "Return", models_tab_edit},
    {"ModelsTabEdit_Annuler", "Esc", closing<models_tab_edit>},
    {"ModelsTabDelete_Annuler", "Del", models_tab_delete},
    {"ModelsTabDelete_Escape", "Esc", models_tab_delete},
    {"ModelsTabDelete_Supprimer", "Return", models_tab_delete_confirm},
    {"Models_FirstTab", "F6", models_first_tab},
    {"Models_EditModel", "F2", models_edit},
    {"Order_Enregistrer", "Ctrl+S", order_save},
    {"Order_Quitter", "Esc", closing<order_window>},
    {"Order_Up", "Ctrl+Up", order_up},
    {"Order_Down", "Ctrl+Down", order_down},
    {"Order_Delete", "Del", order_delete},
    {"Order_Cut", "Ctrl+X", order_cut},
    {"Order_Paste", "Ctrl+V", order_paste},
    // Search and replace.
    {"SearchFilter_Rechercher", "Ctrl+S", search_filter},
    {"SearchFilter_Annuler", "Esc", closing<search_filter>},
    {"Replace_Annuler", "Esc", closing<replace_window>},
    // Host files.
    {"Vob_Enregistrer", "Ctrl+S", vob_save},
    {"Vob_Quitter", "Ctrl+F4", closing<vob_window>},
    {"Vob_Supprimer", "Del", vob_delete},
    {"Vob_Copier", "Ctrl+C", vob_copy_paste},
    {"Vob_Coller", "Ctrl+V", vob_paste},
    {"Vob_Ouvrir", "Ctrl+O", menu<vob_window>},
    {"Vob_EnregistrerSous", "Ctrl+Shift+S", vob_save_as},
    {"KtlgLight_Quitter", "Ctrl+F4", closing<ktlg_light>},
    {"Ktlg_Enregistrer", "Ctrl+S", ktlg_save},
    {"Ktlg_Quitter", "Ctrl+F4", closing<ktlg_window>},
    // Support windows.
    {"ErrorReport_Refresh", "F5", error_report},
    {"ErrorReport_Annuler", "Esc", closing<error_report>},
    {"Help_Close", "Esc", closing<help_window>},
    // Main window popups.
    {"Number_Close", "Esc", closing<number_dialog>},
    {"PasteChooser_Close", "Esc", closing<paste_chooser>},
};

// Each key of the table, typed into its window.
class FormKeysTest : public KeysWindow, public ::testing::WithParamInterface<KeyCase>
{
};

std::string case_name(const ::testing::TestParamInfo<KeyCase> &info)
{
    // Returned unchanged, which is why the names in the table must follow GoogleTest's rules for
    // test names.
    return info.param.name;
}

} // namespace

// Each key of each form acts in the running program after the language was changed and
// changed back, as a new user would meet it.
TEST_P(FormKeysTest, KeyActsAfterALanguageChange)
{
    const KeyCase &row = GetParam();
    // Stored before the opening, because the pick-one dialog types the key while it is being
    // opened.
    key = QString::fromLatin1(row.key);
    Opened opened = row.open(*this);
    ASSERT_TRUE(opened.window);
    // A hidden window that has a check is the modal dialog, already answered during its opening;
    // just the final check is left for it.
    if (!opened.acted || opened.window->isVisible()) {
        ASSERT_TRUE(opened.window->isVisible()) << row.name << " was not shown";
        switch_language_and_back();
        // A window that the language change closes (or takes away with its panel row, or
        // shows again without the tab the key works in) is opened again.
        if (opened.lost())
            opened = row.open(*this);
        // After a second opening the window has to be on screen, otherwise the key would have
        // nowhere to go.
        ASSERT_TRUE(opened.window && opened.window->isVisible());
        if (!opened.acted) {
            // Filled in after the possible second opening, so that the check watches the window
            // the key is typed into and not the lost one.
            const QPointer<QWidget> window = opened.window;
            opened.acted = [window] { return !window || hidden(window); };
        }
        if (opened.armed)
            opened.armed();
        // Without this, a state left over from the opening or from the language change would pass
        // for the work of the key.
        ASSERT_FALSE(opened.acted()) << "acted before the key";
        // An assertion that fails inside press leaves press alone, so the wait below still runs.
        // That wait also keeps events moving, which delayed clicks and deferred deletions need.
        press(opened.window, QKeySequence(key));
    }
    // A button's own shortcut clicks it after a short animation.
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened.acted(); }, 1000))
        << row.key << " did nothing in " << row.name;
}

// Gives one test per row, with names such as
// Forms/FormKeysTest.KeyActsAfterALanguageChange/Help_Close, so that a single key can be run by
// its name.
INSTANTIATE_TEST_SUITE_P(Forms, FormKeysTest, ::testing::ValuesIn(key_cases), case_name);

// The language change reads the host's lists and the catalog again while the panel shows the
// layer and room rows: the rows it drops must not react to the lists refilled under them (the
// layer row wrote into the cells of the catalog just closed).
TEST_F(KeysWindow, ALanguageChangeWithTheRoomAndLayerRowsShown)
{
    ASSERT_TRUE(select("Mur béton"));
    // Both editors must really be in the panel, or the language change would not meet the rows
    // this test is about.
    ASSERT_NE(panel_editor<AttributeLayer>(), nullptr);
    ASSERT_NE(panel_editor<AttributeRoom>(), nullptr);
    switch_language_and_back();
    // Moving to an element without these attributes and back makes the panel drop its rows and
    // build them again from the catalog just read.
    ASSERT_TRUE(select("Mur brique"));
    ASSERT_TRUE(select("Mur béton"));
    EXPECT_NE(panel_editor<AttributeLayer>(), nullptr);
}
