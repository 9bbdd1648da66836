#pragma once

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AttributeRowCommands;
class CatalogModel;
class MyContextMenu;
class QModelIndex;
class QStandardItem;
class QTreeView;

// What a library tab asks of the list it shows, whichever form its reader gave the rows: the
// reader's catalog tree (LibraryCatalogTree) or its compact rows (LibraryCompactTree). The
// catalog rows of a compact element are made only when the tab asks for that element: the one
// selected material or component whose details it shows, the elements an add copies, the
// namesakes a synchronisation takes values from.
class LibraryTree
{
public:
    // Attribute numbers per element kind code ("Folder", "Material", "Component").
    using KindNumbers = QMap<QString, QStringList>;

    // A search of the tab's popup: the text, the column it is looked for in (col_cat_value or
    // col_cat_number), the number the rows must have, the pattern of the kinds searched, the
    // mode (0 contains, 1 whole text, 2 starts with, 3 ends with, 4 regular expression) and
    // the case.
    struct Search
    {
        QString text;
        int column = 0;
        QString number;
        QString kinds;
        int mode = 0;
        QRegularExpression::PatternOptions case_option = QRegularExpression::CaseInsensitiveOption;
    };

    virtual ~LibraryTree() = default;

    virtual QTreeView *view() const = 0;
    virtual bool has_rows() const = 0;

    // --- Selection

    // After a change of the selection: only the rows of the kind selected last stay selected,
    // and the value column fits its rows.
    virtual void selection_changed() = 0;
    virtual int selection_count() const = 0;
    // Whether the selection may be added under the catalog's element `target`.
    virtual bool possible_to_add(QStandardItem *target) const = 0;
    // The text of the one row selected; empty for another count of rows.
    virtual QString selected_text() const = 0;
    // The names of the selected folders that hold components. A catalog's folder takes no
    // components: such a folder is not added, its components go into a material.
    virtual QStringList folders_of_components() const = 0;
    // The value cell of the one selected material or component, with its attribute rows; null
    // for a folder, a link, or another count of rows.
    virtual QStandardItem *selected_element() = 0;
    // The question of an add, asked before its elements are made: whether each selected
    // element holding elements takes them along. False when the user cancelled. A tree whose
    // elements exist leaves the question to the paste, which asks it of the copies.
    virtual bool children_ask() { return true; }
    // Whether children_ask() settled the question for the next selected_elements(): each
    // element then holds just the branch that goes along.
    virtual bool children_answered() const { return false; }
    // The element rows selected_elements() makes, counted as far as `limit`: what the busy
    // window is shown for.
    virtual int rows_to_make(int limit) const
    {
        Q_UNUSED(limit)
        return 0;
    }
    // The value cells of the selected elements in the order of their rows, each with its
    // branch: what an add copies. `building` is called now and then while they are made.
    virtual QList<QStandardItem *> selected_elements(const std::function<void()> &building) = 0;
    // Whether the elements of selected_elements() are made for the add alone: nobody else holds
    // them, and the paste places them themselves instead of copies.
    virtual bool elements_given() const { return false; }
    // The elements an add copied are not needed any more. `building` is called now and then
    // while they are freed.
    virtual void added(const std::function<void()> &building) { Q_UNUSED(building) }
    // Whether a double click on the row opens or closes it: a folder, or an element holding
    // elements.
    virtual bool opens(const QModelIndex &index) const = 0;
    // Closes the row when it is open, else opens it and scrolls it to the middle.
    virtual void open_or_close(const QModelIndex &index) = 0;

    // --- Search

    // Keeps the rows open now, to open them again when a search ends.
    virtual void save_expansion() = 0;
    virtual bool searching() const = 0;
    // Filters the rows, opens those found and selects the first element found; false, after
    // telling the user, when nothing is found.
    virtual bool search(const Search &search) = 0;
    // Shows every row again, open as before the search.
    virtual void search_clear() = 0;

    // --- Menus of the expand and collapse buttons

    virtual std::unique_ptr<MyContextMenu> expand_menu() = 0;
    virtual std::unique_ptr<MyContextMenu> collapse_menu() = 0;

    // --- Synchronisation

    // What the synchronisation needs of the open catalog: its tree, to find elements by name,
    // and the command that writes a list's values into them.
    struct SynchroTarget
    {
        const CatalogModel *model;
        AttributeRowCommands &rows;
    };

    // The attribute numbers per kind of every folder, material and component, or of the
    // selected ones and every one below them; the elements are kept for synchronise().
    virtual KindNumbers gather_all() = 0;
    virtual KindNumbers gather_selection() = 0;
    // Copies the values of `numbers` from the elements of `kind` gathered last (over the whole
    // list, or the selection) onto the catalog's elements of the same name and kind; among
    // namesakes of the list only the first counts. The values copied.
    virtual int synchronise(const SynchroTarget &target, bool selection, const QString &kind,
                            const QStringList &numbers, bool creation) = 0;

protected:
    // Copies the values of `numbers` from one element of the list (its value cell).
    static int synchronise_element(AttributeRowCommands &rows, const QStandardItem *element,
                                   const QStringList &numbers, const QString &kind, bool creation);
    // Appends the numbers `into` lacks, the catalog's code attribute left out.
    static void add_numbers(const QStringList &numbers, QStringList &into);
    // Sorted by their whole values.
    static void sort_numbers(QStringList &numbers);
    // The numbers gathered of a selection per kind, those of the materials and components
    // sorted; a kind without numbers is left out.
    static KindNumbers selection_numbers(const QStringList &folders, QStringList materials,
                                         QStringList components);
};
