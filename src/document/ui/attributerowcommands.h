#pragma once

#include "tree/catalogrows.h"
#include "tree/history/attributecutdata.h"
#include "tree/history/librarydata.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class CatalogClipboards;
class CatalogHistory;
class CatalogModel;
class ClipboardDatas;
class Hierarchy;
class MaterialRegistry;
class QListWidget;
class QListWidgetItem;
class QStandardItem;
class TarveloDatas;

// The commands of the open catalog on attribute rows: adding rows to the selected elements,
// deleting, copying, cutting and pasting the rows selected in the attribute panel, deleting the
// rows of attributes the host does not define, and writing a library's values into the
// elements of the same code. Each records itself as one undo step.
class AttributeRowCommands
{
    Q_DECLARE_TR_FUNCTIONS(AttributeRowCommands)

public:
    // What the commands need of the open catalog, the pointers asked when needed (the model
    // changes with each open; the view, the panel and the host's definitions may be none): the
    // tree they change, its view and selection, the attribute panel whose rows they take, the
    // host's attribute definitions, the history they record in, the clipboards, the mark of a
    // change and the paste buttons of a kind whose clipboards changed.
    struct Catalog
    {
        std::function<CatalogModel *()> model;
        std::function<Hierarchy *()> view;
        std::function<QList<QStandardItem *>()> selected_elements;
        std::function<void(const QStringList &guids, bool scroll_to, bool expand)> select;
        std::function<QListWidget *()> attribute_panel;
        std::function<TarveloDatas *()> host;
        CatalogHistory &history;
        CatalogClipboards &clipboards;
        std::function<void()> mark_modified;
        std::function<void(const QString &kind)> paste_buttons_changed;
    };
    explicit AttributeRowCommands(Catalog catalog);

    // Adds the rows of those numbers to every selected material and component; groups make one
    // record each. False when the first selected item is no material or component.
    bool attribute_add_list(const QStringList &numbers);

    // --- Deleting, copying, cutting (the panel's selected rows)

    bool attribute_delete();
    // Removes the row of that number, or the whole group when it is a group's first member,
    // with one deletion record; false when no row was removed.
    bool attribute_delete_action(QStandardItem *element, const QString &number);
    void attribute_delete_unknown();
    void attribute_copy();
    void attribute_cut();
    void attribute_copy_search(bool cut = false);
    // Copies of the three cells of the element's row of that number, identifiers kept.
    CatalogRow attribute_copy_action(const QStandardItem *element, const QString &number) const;
    // The live value cells of those numbers; empty unless a material or component holds all.
    QList<QStandardItem *> attribute_get_original(const QStandardItem *element,
                                                  const QStringList &numbers) const;
    QList<QListWidgetItem *> get_attribute_selection_list() const;
    QStringList get_attribute_number_selection_list() const;

    // --- Pasting

    bool attribute_paste(const QString &title = QString(), const QString &id = QStringLiteral("0"));
    // Pastes the entry of `title` and `id` of the clipboard, or every entry, into the selected
    // elements: a plan of the rows (AttributePastePlan), the questions (AttributePasteQuestions),
    // the placement (AttributePastePlacement) as one undo step, then the values the host cannot
    // hold told. `clipboard` may be another window's (the library's): the document's pending
    // cut is then left aside.
    bool attribute_paste_action(const ClipboardDatas *clipboard, const QString &title = QString(),
                                const QString &id = QStringLiteral("0"));

    // --- Library synchronisation

    // Writes a library value, as the catalog may hold it (XmlCharacters), into every element
    // of that code and kind; the number of elements changed.
    int library_synchro(const QString &code, const QString &number, const QString &value,
                        const QString &index, const QString &kind, bool creation);
    void library_synchro_end();
    // The values written by the synchronisation under way, recorded once it ends.
    QList<LibraryData> library_synchro_list;

private:
    CatalogModel *model() const;
    // The material names and links of the open catalog.
    MaterialRegistry material_registry() const;

    Catalog m_catalog;
};
