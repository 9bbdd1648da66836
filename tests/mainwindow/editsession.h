#pragma once

#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CatalogDatas;
class CatalogModel;
class LibraryTab;
class Mainwindow;
class QAbstractButton;
class QListWidgetItem;
class QStandardItem;
class QWidget;

// The main window on the sample host with a catalog of its own, driven as a user drives it:
// mouse clicks on the tree rows, the buttons and the panel's fields, typed text and keys. The
// questions of the program are answered by `answer`, which receives the question's kind and
// its possible answers and returns one of them. The checks compare what the window shows with
// the catalog it holds.
class EditSession
{
public:
    // The questions, each with the answers a user can give.
    enum class Question
    {
        message,  // MessageDialog: its shown buttons
        location, // where a paste goes: Yes (child), No (sibling), Cancel
        children, // whether children come: Yes, No, YesAll, NoAll, Cancel
        existing  // a namesake: Yes, Save, No (update, replace, duplicate) and their "all" forms,
                  // Cancel
    };
    // What an answer to the namesake question is for the user: the button clicked, and whether
    // the "for all" box was ticked. The session clicks that very button of the real question, so
    // that checks read the user's choice, not the program's coding of it.
    struct NamesakeChoice
    {
        enum class Act
        {
            update,
            replace,
            duplicate,
            cancel
        } act = Act::cancel;
        bool all = false;
    };
    static NamesakeChoice namesake_choice(QMessageBox::StandardButton answer);

    using Answer = std::function<QMessageBox::StandardButton(
        Question question, const QString &text, const QList<QMessageBox::StandardButton> &answers)>;

    // `catalog_xml`: the catalog file's content, written into the environment and opened.
    explicit EditSession(const QByteArray &catalog_xml);
    // Starts afresh in the same window: the catalog file written again without its side files
    // and backups, the clipboards emptied, the catalog opened (which empties the history).
    void open(const QByteArray &catalog_xml);
    ~EditSession();
    EditSession(const EditSession &) = delete;
    EditSession &operator=(const EditSession &) = delete;

    Mainwindow *window() const { return m_window.get(); }
    // Whether the window became the active one (keys and focus need it).
    bool active() const { return m_active; }
    // Makes the window the active one again, as a user's click on it does.
    bool activate();
    CatalogDatas *document() const;
    CatalogModel *model() const;
    QString catalog_path() const { return m_catalog_path; }

    // Answers every question; Ok, child, with children, duplicate until set.
    void set_answer(Answer answer) { m_answer = std::move(answer); }
    // What the questions said, in order.
    const QStringList &questions() const { return m_questions; }

    // --- The tree

    // Every element of the catalog, in tree order.
    QList<QStandardItem *> elements() const;
    // The first element of that name that is not a link (any kind), or null.
    QStandardItem *element(const QString &name) const;
    QList<QStandardItem *> selection() const;

    // --- What a user does

    // Clicks the row of the element in the tree (opening its parents and scrolling to it
    // first); Control adds it to the selection. False when the tree does not show it.
    bool click_row(const QStandardItem *element, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens the tree's context menu on the current row and chooses its entry of that text, or
    // the entry of that text of one of its submenus; false when the menu has no such entry.
    bool context_menu_choose(const QString &text);
    // Clicks an empty place of the tree: the selection is emptied.
    void click_tree_background();
    // A mouse click on a button, with those keys held; false when it is disabled or hidden.
    bool click(QAbstractButton *button, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key pressed on the widget that has the focus (the window when none has); a key that
    // clicks a button waits for its click.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Scrolls the panel to the row that holds the field.
    void reveal(QWidget *field);
    // Clicks into a field of the panel (scrolled to it first).
    void click_into(QWidget *field);
    // Clicks into a field, selects its whole text and types `text` (nothing is finished).
    void type_into(QWidget *field, const QString &text);
    // Types the text on the widget, key by key.
    static void type_text(QWidget *widget, const QString &text);

    // Lets the window handle what the last command left pending (deferred rebuilds, deletions).
    static void settle();

    // --- The library

    // Opens the library window at the current row with a tab over a catalog file of that
    // content (written beside the catalog), titled `title`; the tab, or null when it shows
    // nothing. With `price_list`, the content is a price list (semicolon-separated values).
    LibraryTab *library_tab_open(const QString &title, const QByteArray &catalog_xml,
                                 bool price_list = false);
    // Drags the tab's rows of those names onto the tree's row of `target`, dropped on it: the
    // rows the tab's view gives its drag reach the tree's drop. False when the tree refused it.
    bool library_drop(LibraryTab *tab, const QStringList &names, const QStandardItem *target);

    // --- The attribute panel

    // The rows of the panel: their editor kind (type_role) and attribute number ("" for the
    // element's own name row).
    struct PanelRow
    {
        QString kind;
        QString number;
        QWidget *editor = nullptr;
        QListWidgetItem *item = nullptr;
    };
    QList<PanelRow> panel_rows() const;
    // The value field of a panel row ("value_attrib"), or null.
    static QWidget *value_field(const PanelRow &row);
    // The value field of the panel row of that attribute number ("" for the name), or null.
    QWidget *panel_field(const QString &number) const;
    // What a panel field shows (a check box: "1" or "0").
    static QString shown_value(const QWidget *field);
    // Selects panel rows as a click on them does (Control adds).
    void select_panel_row(const PanelRow &row, bool add);

    // --- The history popups

    // Opens the undo (or redo) popup and presses its entry at `position` (0 the newest): the
    // run from the newest down to it is replayed. False when the popup cannot open.
    bool history_run(bool undo, int position);
    int undo_count() const;
    int redo_count() const;

    // --- Checks: each returns what is wrong, empty when all is well.

    // The panel shows the catalog's values for the selected element.
    QStringList panel_mismatches() const;
    // The undo and redo buttons are enabled exactly when their list holds a record.
    QString button_mismatches() const;
    // The tree's description column shows each element's description (207), and each link its
    // material's.
    QStringList description_mismatches() const;
    // The tree shows every element of the catalog, under its parent and in its order, and
    // nothing else; the view has a place for every row of an open parent, and its model keeps
    // no position of a row that left the tree.
    QStringList tree_view_mismatches() const;

    // --- The catalog as text and as a file

    // The whole tree: one line per row (depth, kind, the three cells), for comparisons; what
    // the file does not hold (the index of a value in a list chosen by text, a link's
    // description) is left out.
    QString tree_text() const;
    // The catalog file on disk without its last-save marker line.
    QByteArray saved_catalog() const;
    // Saves with Ctrl+S; false when the file did not change its marker (nothing written).
    bool save();
    // Opens the saved file again in the window.
    void reload();
    // The saved file read by the catalog reader apart from the window, as tree_text writes a
    // tree: what the next open shows, the window's catalog and history left as they are.
    QString saved_tree_text() const;

private:
    void install_answers();

    // Keeps the activation where Windows keeps it (see the constructor).
    std::unique_ptr<QObject> m_activation_keeper;
    TestEnvironment m_environment;
    LanguageGuard m_language{QStringLiteral("FR")};
    QString m_catalog_path;
    std::unique_ptr<Mainwindow> m_window;
    bool m_active = false;
    Answer m_answer;
    QStringList m_questions;
};

// The catalog file without the line of its last-save marker.
QByteArray without_marker(const QByteArray &catalog);
