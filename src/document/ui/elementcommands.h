#pragma once

#include "document/elementplacer.h"

#include "tree/catalogrows.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class AttributeRowCommands;
class CatalogClipboards;
class CatalogHistory;
class Creation;
struct AddPlace;
class CatalogModel;
class ClipboardDatas;
class Hierarchy;
class MaterialRegistry;
class QStandardItem;
class Splash;
class TarveloDatas;

// The commands of the open catalog on its elements: adding folders, materials, components and
// links, moving them, deleting, copying, cutting and pasting them, gathering materials into new
// folders, saving an element's attributes as a model. Each acts on the tree's selection, asks
// its questions through MessageDialog and records itself as one undo step.
class ElementCommands
{
    Q_DECLARE_TR_FUNCTIONS(ElementCommands)

public:
    // What the commands need of the open catalog, the pointers asked when needed (the model
    // changes with each open; the view, the host's data and the busy window may be none): the
    // tree they change, its view and selection, the host's data that builds new rows, the busy
    // window shown over long commands, the history they record in, the clipboards, the
    // attribute row commands that paste copied rows, and the paste buttons of a kind whose
    // clipboards changed.
    struct Catalog
    {
        std::function<CatalogModel *()> model;
        std::function<Hierarchy *()> view;
        std::function<QList<QStandardItem *>()> selected_elements;
        std::function<void(const QStringList &guids, bool scroll_to, bool expand)> select;
        std::function<void(const QVector<QStandardItem *> &cells, bool scroll_to, bool expand)>
            select_cells;
        std::function<TarveloDatas *()> host;
        std::function<Splash *()> busy_window;
        CatalogHistory &history;
        CatalogClipboards &clipboards;
        AttributeRowCommands &attribute_rows;
        std::function<void(const QString &kind)> paste_buttons_changed;
    };
    explicit ElementCommands(Catalog catalog);

    // --- Adding and moving elements

    // One title of an add: the name (empty for the kind's default name) and the description.
    using TitleEntry = QPair<QString, QString>;
    // Adds one element per title at the selection (the end of the root for folders when nothing
    // is selected), with the model's attribute rows for materials and components; one record
    // per element. False when nothing was added or the location question was cancelled.
    bool elements_add(const QList<TitleEntry> &titles, const QString &kind,
                      const QStringList &model_numbers = QStringList());
    // Moves the selected elements by one row, or to the top (bottom) of their parent with
    // `to_end`, one record per moved row; false when nothing could move.
    bool elements_move(bool up, bool to_end);
    // Moves every material of the folders of the selected materials into a new folder named
    // after the first selected material of each folder (in name order), with its description.
    bool material_to_new_folder();
    bool material_to_new_folder_action(const QList<QStandardItem *> &materials);

    // --- Links and attribute models

    // Inserts one link per choice (material name, description) under each selected material (a
    // selected component or link stands for its material), refusing for each destination the
    // materials that would close a loop; one record per link.
    bool links_add(const QList<TitleEntry> &choices);
    // Saves the selected material's or component's attribute numbers as a new attribute model
    // (groups reduced to their first member) named after it; the model's name, or empty.
    QString attribute_model_save();

    // --- Deleting, copying and pasting elements

    void catalog_delete();
    void catalog_copy_action(bool cut = false);
    // The row's three cells when it is an element's row of catalog cells, which the clipboard
    // copies with their identifiers and the whole sub-tree; else empty.
    CatalogRow element_row_copyable(const QStandardItem *parent, int row) const;
    void catalog_paste(const QString &kind);
    // Pastes the entry of `title` and `id` of the clipboard, or the whole clipboard, at the
    // selection: a plan of what goes where (ElementPastePlan), the questions that settle it
    // (ElementPasteQuestions), the placement (ElementPastePlacement) as one undo step, then
    // what the user is to learn (ElementPasteMessages). True when the paste ran to its end,
    // false when it ended before placing anything. With `branches_answered` the caller asked
    // already which rows take their children: each copy goes with the branch it holds. With
    // `rows_given` the clipboard's rows were made for this paste and nobody else holds them:
    // they are placed themselves, not copies of them (see ElementPlacer::set_rows_given).
    bool elements_paste(ClipboardDatas *clipboard, ClipboardDatas *clipboard_cut,
                        const QString &title = QString(), const QString &id = QStringLiteral("0"),
                        bool branches_answered = false, bool rows_given = false);
    // The paste of a choice: one entry of the kind's clipboard (by title and id), or the whole
    // clipboard with `whole`. Whether the whole clipboard is meant is said, never guessed from
    // the title, which may well be the kind's own word ("Ouvrage" is a default name).
    bool hierarchy_paste_action(const QString &title, const QString &kind,
                                const QString &id = QStringLiteral("0"), bool whole = false);
    // Ends a cut once its paste moved the cut elements: empties the cut clipboard.
    void cut_end(ClipboardDatas *clipboard_cut);

private:
    CatalogModel *model() const;
    TarveloDatas *host() const;
    // The name registries of the open catalog's tree.
    MaterialRegistry registry() const;
    // The folders of an add with nothing selected, at the end of the root; the guid of the
    // last one added, empty when none was.
    QString folders_add_at_root(const QList<TitleEntry> &titles, Creation *creation,
                                int *added_count);
    // The elements of an add at one place, one after the other; the guid of the last one
    // added, empty when none was.
    QString elements_add_at(const AddPlace &place, const QList<TitleEntry> &titles,
                            const QString &kind, const QStringList &model_numbers,
                            Creation *creation, int *added_count);
    // The placer's hooks: what it places records itself, the destinations open in the tree.
    ElementPlacer::Hooks placer_hooks();
    // The selected elements a delete takes, those below another selected one left out.
    QList<QStandardItem *> deleted_elements() const;
    // Selects, after a delete, the row now at the first removed one's place under its parent,
    // else the one before, else the parent.
    void select_after_delete(QStandardItem *first_parent, int first_row);

    Catalog m_catalog;
};
