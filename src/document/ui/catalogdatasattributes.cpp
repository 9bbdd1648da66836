// The attribute row operations of the catalog document: deleting, copying, cutting and pasting
// attribute rows, and the library synchronisation.

#include "catalogdatas.h"

#include "document/outofboundsvalues.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/xmlcharacters.h"
#include "host/creation.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/view/hierarchy.h"

#include <QListWidget>

#include <algorithm>
#include <optional>

namespace {

// Sends one line to the shared logger under the document and CatalogDatas headings; the caller
// supplies the function name and the detail.
void log_attribute(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("CatalogDatas"), function, detail});
}

// A group of attributes handled as one block.
struct RowGroup
{
    // The order of the members matters: copying joins their rows in this order, pasting cuts them
    // apart in the same order, and the last member closes the group's history record.
    QStringList members;
    // Serves both as the clipboard key of a copied group and as the label of its history records,
    // so copy and paste must see the same text.
    QString label;
    // The kind a panel item carries under type_role when it stands for the whole group;
    // attribute_copy_search compares it as plain text, so the spelling must match the panel's.
    QString panel_kind;
};

// Builds the three groups anew at each call. Callers keep the returned list in a local variable,
// because group_of and group_labelled hand out pointers into it.
QList<RowGroup> row_groups()
{
    return {{attribute_numbers(attribute_val_layer), app_text.layer_group_text(),
             QStringLiteral("Layer")},
            {attribute_numbers(attribute_val_fill), app_text.fill_group_text(),
             QStringLiteral("Remplissage")},
            {attribute_numbers(attribute_val_room), app_text.room_group_text(),
             QStringLiteral("Piece")}};
}

// The group of which the number is a member, or null.
const RowGroup *group_of(const QList<RowGroup> &groups, const QString &number)
{
    // The result points into the list passed in, so it stays valid only as long as that list lives
    // and is not changed.
    for (const RowGroup &group : groups) {
        if (group.members.contains(number))
            return &group;
    }
    return nullptr;
}

// Recognises a group's clipboard entry by its key. Null means that the key belongs to a single
// attribute, whose key starts with its number instead.
const RowGroup *group_labelled(const QList<RowGroup> &groups, const QString &label)
{
    for (const RowGroup &group : groups) {
        if (group.label == label)
            return &group;
    }
    return nullptr;
}

bool is_material_or_component(const QStandardItem *item)
{
    return CatalogItem::is_kind(item, ItemKind::material) ||
           CatalogItem::is_kind(item, ItemKind::component);
}

// Folders are included here, unlike in is_material_or_component: a folder can receive a pasted
// description, while deletion and cutting work on materials and components.
bool is_attribute_owner(const QStandardItem *item)
{
    return is_material_or_component(item) || CatalogItem::is_kind(item, ItemKind::folder);
}

// A null item gives an empty string, so callers can pass the result of a failed lookup without
// testing it first.
QString guid_of(const QStandardItem *item)
{
    return item ? item->data(guid_role).toString() : QString();
}

// Copies of a row's cells; the value cell's own child rows come along.
CatalogRow copy_row(const CatalogRow &cells, bool new_guid)
{
    // The caller owns the copies until a model row takes them. The result is either the full row
    // or empty: one cell that is not a CatalogItem discards the copies made so far. With new_guid
    // false the copies, children included, are made without asking for new identifiers.
    CatalogRow copies;
    for (const QStandardItem *cell : cells) {
        const CatalogItem *item = CatalogItem::from(cell);
        if (item == nullptr) {
            qDeleteAll(copies);
            return CatalogRow();
        }
        copies.append(item->clone_creation(new_guid));
    }
    // The test for an empty list comes first because first() on an empty row is not allowed. Child
    // rows are taken from the first cell alone.
    if (!copies.isEmpty() && cells.first()->hasChildren())
        CatalogItem::clone_children(cells.first(), copies.first(), new_guid);
    return copies;
}

// Walks the tree depth first and notes owner and number instead of a row position. Nothing is
// removed during the walk, as taking rows out would shift the positions it is counting through.
void collect_unknown(QStandardItem *parent, QList<QPair<QStandardItem *, QString>> *found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *cell = parent->child(row, col_cat_value);
        if (cell == nullptr)
            continue;
        if (cell->data(attribute_unknown_role).toString() == QLatin1String("Unknown")) {
            const QStandardItem *number = parent->child(row, col_cat_number);
            // A marked cell counts only if its row hangs from a material or component and has a
            // real number cell; the walk still goes into its children either way.
            if (is_material_or_component(parent) && CatalogItem::is_kind(number, ItemKind::info))
                found->append({parent, number->text()});
        }
        if (cell->hasChildren())
            collect_unknown(cell, found);
    }
}

// What one element's paste collects for a group until the group's last member.
struct GroupPending
{
    // Existing rows whose value was overwritten, recorded together with the old and new texts in
    // changes.
    QList<AttributeModifyData> modified;
    AttributeChanges changes;
    // Rows inserted because the element had none with that number.
    QList<AttributeData> added;
    // Rows taken from the element of the cut; these are recorded against both the source and the
    // target.
    QList<AttributeCutData> moved;
};

} // namespace

// -------------------------------------------------------------------------------------------
// Deleting, copying and cutting

QList<QListWidgetItem *> CatalogDatas::get_attribute_selection_list() const
{
    // Returns panel items in display order, since selectedItems promises no order. The current
    // default attribute, title rows and link rows are left out, so a selection of nothing else
    // gives an empty list.
    QList<QListWidgetItem *> items;
    if (attributes_detail == nullptr)
        return items;
    for (QListWidgetItem *item : attributes_detail->selectedItems()) {
        const QString number = item->data(user_data_number).toString();
        if (number == attribut_default_obj.current || number == QLatin1String("title") ||
            number == QLatin1String("Lien"))
            continue;
        if (!items.contains(item))
            items.append(item);
    }
    std::stable_sort(items.begin(), items.end(), [this](QListWidgetItem *a, QListWidgetItem *b) {
        return attributes_detail->row(a) < attributes_detail->row(b);
    });
    return items;
}

QStringList CatalogDatas::get_attribute_number_selection_list() const
{
    // Returns numbers instead of items, with the layer and fill groups expanded to all their
    // members. The room group is not expanded here; attribute_delete_action widens it by itself
    // when it gets the group's first number.
    QStringList numbers;
    if (attributes_detail == nullptr)
        return numbers;
    for (const QListWidgetItem *item : attributes_detail->selectedItems()) {
        const QString number = item->data(user_data_number).toString();
        if (number == attribut_default_obj.current || number == QLatin1String("title") ||
            number == QLatin1String("Lien") || numbers.contains(number))
            continue;
        if (number == attribute_val_layer_first)
            numbers += attribute_numbers(attribute_val_layer);
        else if (number == attribute_val_fill_first)
            numbers += attribute_numbers(attribute_val_fill);
        else
            numbers.append(number);
    }
    // An expanded group can bring in a number that was already added on its own, so duplicates are
    // removed once more after the loop.
    numbers.removeDuplicates();
    return numbers;
}

void CatalogDatas::attributes_clean_up()
{
    if (attributes_detail != nullptr)
        attributes_detail->clear();
}

// Takes out one attribute, or a whole group when given the group's first number, and writes one
// history record for it. Any other member of a group is deleted alone. False means that no row was
// found and nothing changed. Callers open the Command and set change_made.
bool CatalogDatas::attribute_delete_action(QStandardItem *element, const QString &number)
{
    CatalogItem *owner = CatalogItem::from(element);
    if (owner == nullptr)
        return false;
    const QList<RowGroup> groups = row_groups();
    const RowGroup *group = group_of(groups, number);
    const bool whole_group = group != nullptr && group->members.first() == number;
    const QStringList numbers = whole_group ? group->members : QStringList{number};
    const QString label = whole_group ? group->label : HistoryRecorder::number_label(number);

    // Rows as they stand before anything is taken out, up to the first missing number.
    QList<QPair<QString, int>> rows;
    // The group is cut short at the first gap: if its second member is missing, just the first row
    // is deleted, even if a third exists.
    for (const QString &each : numbers) {
        if (owner->get_attribute_line_by_number(each).isEmpty())
            break;
        rows.append({each, owner->get_row_attribute_by_number(each)});
    }
    if (rows.isEmpty())
        return false;
    QList<int> order;
    for (const auto &row : qAsConst(rows))
        order.append(row.second);
    // Rows go from the bottom up so the positions noted earlier stay true. With rows 3, 4 and 5,
    // taking 3 first would move the others to 3 and 4, and the next takeRow(4) would remove the
    // wrong one.
    std::sort(order.begin(), order.end(), std::greater<int>());
    QHash<int, CatalogRow> taken;
    // takeRow detaches the cells without deleting them, which lets the history record keep them.
    // They are filed under their original row to be found again in member order.
    for (int row : qAsConst(order))
        taken.insert(row, element->takeRow(row));
    QList<AttributeData> removed;
    // The record follows the order of the numbers, not that of the removal, and gives each row the
    // position it had before any was taken out.
    for (const auto &row : qAsConst(rows)) {
        const CatalogRow cells = taken.value(row.second);
        removed.append({guid_of(cells.value(0)), row.second, HeldCells(cells)});
    }
    history_del_attribute(guid_of(element), removed, element->text(), label);
    return true;
}

bool CatalogDatas::attribute_delete()
{
    // Deleting works on exactly one material or component; with several elements selected, or with
    // a folder, nothing is done.
    const QList<QStandardItem *> elements = selected_elements();
    if (elements.size() != 1 || !is_material_or_component(elements.first()))
        return false;
    const QStringList numbers = get_attribute_number_selection_list();
    if (numbers.isEmpty())
        return false;
    QStandardItem *element = elements.first();
    // Opened before the first deletion so the records of all the numbers fall under one command.
    // Its name is set after the loop because it includes the count.
    Command command(*this);
    int deleted = 0;
    for (const QString &number : numbers) {
        if (number == attribut_default_obj.current || number == QLatin1String("207"))
            continue;
        // A group counts once: its first number takes out all the rows, and the other members from
        // the expanded list then find nothing and return false.
        if (attribute_delete_action(element, number))
            ++deleted;
        change_made = true;
    }
    command.set_name(HistoryRecorder::command_name(
        QStringLiteral("[") + element->text() + QStringLiteral("] ") + tr("Supprimer attribut"),
        deleted));
    tree_select({guid_of(element)}, false, false);
    if (attributes_detail != nullptr)
        attributes_detail->setFocus();
    return true;
}

void CatalogDatas::attribute_delete_unknown()
{
    if (!m_model)
        return;
    // Collecting comes first and deleting second, so the walk never meets a tree that is changing
    // under it. Each deletion looks its row up again by number, which keeps the pairs usable after
    // earlier rows have gone.
    QList<QPair<QStandardItem *, QString>> found;
    collect_unknown(m_model->root(), &found);
    Command command(*this);
    int deleted = 0;
    for (const auto &pair : qAsConst(found)) {
        // If an earlier pair already removed this number as part of its group, the call returns
        // false and the count stays right.
        if (attribute_delete_action(pair.first, pair.second)) {
            change_made = true;
            ++deleted;
        }
    }
    command.set_name(HistoryRecorder::command_name(tr("Supprimer attribut"), deleted));
}

// Copies one attribute row of the element without new identifiers. An empty or short result means
// failure, so callers compare the size with col_cat_count. The caller owns what is returned,
// including a short row.
CatalogRow CatalogDatas::attribute_copy_action(const QStandardItem *element,
                                               const QString &number) const
{
    if (element == nullptr)
        return CatalogRow();
    for (int row = 0; row < element->rowCount(); ++row) {
        const QStandardItem *value = element->child(row, col_cat_value);
        const QStandardItem *number_cell = element->child(row, col_cat_number);
        // The search relies on attribute rows standing before the child elements: the first row of
        // another kind ends it, and a number further down would not be found.
        if (!CatalogItem::is_kind(value, ItemKind::attribute) ||
            !CatalogItem::is_kind(number_cell, ItemKind::info))
            return CatalogRow();
        if (number_cell->text() != number)
            continue;
        CatalogRow copies;
        for (int column = 0; column < col_cat_count; ++column) {
            const CatalogItem *cell = CatalogItem::from(element->child(row, column));
            if (cell == nullptr)
                break;
            copies.append(cell->clone_creation(false));
        }
        return copies;
    }
    return CatalogRow();
}

// Returns the first cell of each numbered row, the live cells and not copies. One missing number
// empties the whole result, while a row of the wrong kind is merely skipped; callers therefore
// compare the size with the count they asked for.
QList<QStandardItem *> CatalogDatas::attribute_get_original(const QStandardItem *element,
                                                            const QStringList &numbers) const
{
    QList<QStandardItem *> cells;
    const CatalogItem *owner = CatalogItem::from(element);
    if (!is_material_or_component(element))
        return cells;
    for (const QString &number : numbers) {
        const CatalogRow row = owner->get_attribute_line_by_number(number);
        if (row.isEmpty())
            return QList<QStandardItem *>();
        if (CatalogItem::is_kind(row.first(), ItemKind::attribute))
            cells.append(row.first());
    }
    return cells;
}

void CatalogDatas::attribute_copy()
{
    attribute_copy_search(false);
}

void CatalogDatas::attribute_cut()
{
    attribute_copy_search(true);
}

// Copies the selected rows of the first selected element to the clipboard. A cut takes nothing out
// of the element here: it additionally stores references to the original cells, and the rows move
// when they are pasted.
void CatalogDatas::attribute_copy_search(bool cut)
{
    const QList<QListWidgetItem *> items = get_attribute_selection_list();
    const QList<QStandardItem *> elements = selected_elements();
    if (items.isEmpty() || elements.isEmpty())
        return;
    QStandardItem *source = elements.first();
    if (CatalogItem::is_kind(source, ItemKind::link))
        return;
    // The early returns above leave the clipboard as it was; from here on this copy becomes the
    // current attribute clipboard.
    get_clipboard(attribute_code, true);
    clipboard_current = attribute_code;
    const QList<RowGroup> groups = row_groups();
    for (const QListWidgetItem *item : items) {
        const QString kind = item->data(type_role).toString();
        if (kind == QLatin1String("Nom") || kind == QLatin1String("Code") ||
            kind == QLatin1String("Lien"))
            continue;
        const RowGroup *group = nullptr;
        for (const RowGroup &each : groups) {
            if (each.panel_kind == kind)
                group = &each;
        }
        // A group is copied whole or not at all. The rows are joined end to end, so the third
        // member starts at cell 2 * col_cat_count, and attributs_coller_datas depends on that
        // layout to separate them.
        if (group != nullptr) {
            CatalogRow cells;
            bool complete = true;
            for (const QString &member : group->members) {
                const CatalogRow copies = attribute_copy_action(source, member);
                if (copies.size() != col_cat_count) {
                    qDeleteAll(copies);
                    complete = false;
                    break;
                }
                cells += copies;
            }
            if (!complete) {
                // Members copied before the failing one belong to nobody yet and must be freed
                // here.
                qDeleteAll(cells);
                continue;
            }
            clipboard_attribute.append(group->label, ClipboardValue::copies(cells));
            if (cut) {
                const QList<QStandardItem *> originals =
                    attribute_get_original(source, group->members);
                // The references begin with the element itself, followed by one cell per member,
                // so a group of three gives four entries. If an original is missing, the group
                // stays a copy and will not move.
                if (originals.size() == group->members.size())
                    clipboard_attribute_cut.append(
                        group->label, ClipboardValue::references(CatalogRow{source} + originals));
            }
            continue;
        }
        const QString number = item->data(user_data_number).toString();
        const CatalogRow copies = attribute_copy_action(source, number);
        // The definition provides the name used in the key, so a number absent from the dictionary
        // cannot be copied.
        const AttributeDatasPtr definition =
            tarvelo_datas ? tarvelo_datas->attributes_dict.value(number) : nullptr;
        if (copies.size() != col_cat_count || !definition) {
            qDeleteAll(copies);
            continue;
        }
        // The number has to come first: pasting reads everything before the first separator, so
        // "207 -- name -- text" yields 207. The cut entry uses the same key as the copy.
        const QString key = number + QStringLiteral(" -- ") + definition->name +
                            QStringLiteral(" -- ") + copies.first()->text();
        clipboard_attribute.append(key, ClipboardValue::copies(copies));
        // The description is a row of every element, which no deletion takes out either: its
        // cut acts as a copy.
        if (cut && number != QLatin1String("207")) {
            const QList<QStandardItem *> originals = attribute_get_original(source, {number});
            if (originals.size() == 1)
                clipboard_attribute_cut.append(
                    key, ClipboardValue::references(CatalogRow{source, originals.first()}));
        }
    }
    emit paste_buttons_signal(attribute_code);
}

// -------------------------------------------------------------------------------------------
// Pasting

bool CatalogDatas::attribute_paste_is_valid(const QList<QStandardItem *> &selection) const
{
    // Decides whether the clipboard can go into the selection, judging its kind by the first
    // element alone.
    if (selection.isEmpty() || clipboard_attribute.len_datas() == 0)
        return false;
    const QStandardItem *first = selection.first();
    if (CatalogItem::is_kind(first, ItemKind::link))
        return false;
    if (CatalogItem::is_kind(first, ItemKind::folder)) {
        // A folder accepts a single copied entry and no pending cut, and the entry's key has to
        // contain 207, the description's number.
        if (clipboard_attribute.len_datas() != 1 || clipboard_attribute_cut.len_datas() != 0)
            return false;
        for (const QString &key : clipboard_attribute.keys()) {
            if (key.contains(QLatin1String("207")))
                return true;
        }
        return false;
    }
    // A cut row can move to one place only, so a pending cut rules out a selection of several
    // elements.
    return !(selection.size() > 1 && clipboard_attribute_cut.len_datas() > 0);
}

// Turns one clipboard entry into number and row pairs. The map is a list because its order counts:
// the members of a group must arrive in sequence, with the last one closing the history record.
void CatalogDatas::attributs_coller_datas(const ClipboardDatas *clipboard, const QString &key,
                                          QList<QPair<QString, CatalogRow>> &paste_map,
                                          const QString &id) const
{
    const ClipboardValue *value = clipboard ? clipboard->get_datas_title(key, id) : nullptr;
    if (value == nullptr)
        return;
    const CatalogRow cells = value->cells();
    auto put = [&paste_map](const QString &number, const CatalogRow &row) {
        // A number that is already there gets the newer row but keeps its place, so each number is
        // pasted once.
        for (auto &entry : paste_map) {
            if (entry.first == number) {
                entry.second = row;
                return;
            }
        }
        paste_map.append({number, row});
    };
    const QList<RowGroup> groups = row_groups();
    if (const RowGroup *group = group_labelled(groups, key)) {
        // A group entry of the wrong length cannot be divided among the members and is ignored as
        // a whole.
        if (cells.size() != group->members.size() * col_cat_count)
            return;
        for (int i = 0; i < group->members.size(); ++i)
            put(group->members.at(i), cells.mid(i * col_cat_count, col_cat_count));
        return;
    }
    const int separator = key.indexOf(QLatin1String(" -- "));
    if (separator < 0)
        return;
    // The length of a single row is not tested here; attribute_paste_action does that before it
    // uses the cells.
    put(key.left(separator), cells);
}

// Keeps the visible description in step with attribute 207. That text stands in the element's own
// row, in the description column beside it, so it is reached through the parent. A material's
// change is also announced through material_desc_changed.
bool CatalogDatas::attributs_update_description(QStandardItem *element,
                                                const QString &description) const
{
    if (!is_attribute_owner(element))
        return false;
    QStandardItem *parent = catalog_parent(element);
    QStandardItem *cell = parent ? parent->child(element->row(), col_cat_desc) : nullptr;
    if (cell == nullptr)
        return false;
    cell->setText(description);
    if (CatalogItem::is_kind(element, ItemKind::material))
        material_desc_changed(element->text(), description);
    return true;
}

// Notes a cut row's number, identifier, position, cells and texts before anything moves. It fails
// if the cell is no longer an attribute directly under the source, which leaves data untouched.
bool CatalogDatas::attribute_get_cut_infos(const QStandardItem *source, QStandardItem *cell,
                                           AttributeCutData *data) const
{
    if (!CatalogItem::is_kind(cell, ItemKind::attribute) || cell->parent() != source)
        return false;
    const int row = cell->row();
    const QStandardItem *index = source->child(row, col_cat_index);
    const QStandardItem *number = source->child(row, col_cat_number);
    if (row < 0 || index == nullptr || number == nullptr)
        return false;
    data->number_current = number->text();
    data->guid_original = guid_of(cell);
    data->row_original = row;
    data->qs_list_original = HeldCells(catalog_row_at(source, row));
    data->value_original = cell->text();
    data->value_index_original = index->text();
    return true;
}

// Gathers the pending cut as one source element and its rows filed by number. After a false result
// moves may be partly filled, so the caller has to clear it.
bool CatalogDatas::attribute_get_cut_datas(QStandardItem **source,
                                           QHash<QString, AttributeCutData> *moves)
{
    *source = nullptr;
    moves->clear();
    for (const ClipboardDatas::Entry &entry : clipboard_attribute_cut.datas()) {
        const CatalogRow cells = entry.value.cells();
        QStandardItem *element = cells.value(0);
        // References find their cells again by identifier; a gone cell ends the gathering.
        if (!is_attribute_owner(element) || cells.size() < 2)
            return false;
        // Cell 0 is the source element, so more than two entries mean at least two rows, that is,
        // a group.
        const bool group = cells.size() > 2;
        for (int i = 1; i < cells.size(); ++i) {
            AttributeCutData data;
            if (!attribute_get_cut_infos(element, cells.at(i), &data)) {
                // A group moves completely or the gathering fails. A single row that has gone is
                // skipped instead, and its copy is pasted in its place.
                if (group)
                    return false;
                continue;
            }
            moves->insert(data.number_current, data);
        }
        *source = element;
    }
    return *source != nullptr && !moves->isEmpty();
}

bool CatalogDatas::attribute_paste(const QString &title, const QString &id)
{
    // An empty title pastes the whole clipboard; otherwise just the entry under that title,
    // narrowed by id.
    return attribute_paste_action(&clipboard_attribute, title, id);
}

// Works in stages: build the map of rows, ask the questions, then write under one command. The
// questions come before the first change, so declining or cancelling leaves the elements as they
// were. With an empty title, every key of the clipboard is pasted.
bool CatalogDatas::attribute_paste_action(const ClipboardDatas *clipboard, const QString &title,
                                          const QString &id)
{
    const QList<QStandardItem *> elements = selected_elements();
    if (elements.isEmpty() || clipboard == nullptr)
        return false;
    QList<QPair<QString, CatalogRow>> paste_map;
    if (title.isEmpty()) {
        QStringList keys = clipboard->keys();
        keys.removeDuplicates();
        for (const QString &key : qAsConst(keys))
            attributs_coller_datas(clipboard, key, paste_map);
    } else if (clipboard->check_title_exist(title)) {
        attributs_coller_datas(clipboard, title, paste_map, id);
    }
    if (paste_map.isEmpty())
        return false;
    // Only the document's own clipboard moves its pending cut.
    const bool own = clipboard == &clipboard_attribute;

    if (elements.size() > 1) {
        // Several targets cannot share one moved row, so the cut is dropped and the paste goes on
        // with copies. This must happen before move is worked out below.
        if (own)
            clipboard_attribute_cut.clear();
        if (paste_map.size() == 1 && paste_map.first().second.size() != col_cat_count)
            return false;
        const MessageDialog question(
            paste_map.size() == 1
                ? tr("Voulez-vous vraiment coller l'attribut dans les éléments selectionnés ?")
                : tr("Voulez-vous vraiment coller les attributs dans les éléments selectionnés ?"),
            QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok, QStringLiteral("Ok"),
            tr("Non"), QString(), QString(), warning_icon);
        if (question.response() != QMessageBox::Ok)
            return false;
    }
    const bool move = own && clipboard_attribute_cut.len_datas() > 0;
    QStringList map_numbers;
    for (const auto &entry : qAsConst(paste_map))
        map_numbers.append(entry.first);

    // Once an answer is to ignore, this stays false for all the elements: existing rows are kept
    // and missing ones are still added.
    bool update = true;
    QStringList present;
    const bool first_is_folder = CatalogItem::is_kind(elements.first(), ItemKind::folder);
    const QList<RowGroup> groups = row_groups();
    for (const QStandardItem *element : elements) {
        if (!is_attribute_owner(element))
            return false;
        // The number is taken by value because a group member is replaced by its group's first
        // number, which makes a group count as one in the question. 83 never counts as present.
        for (QString number : CatalogItem::from(element)->get_attribute_numbers_list()) {
            if (number == QLatin1String("83"))
                continue;
            if (const RowGroup *group = group_of(groups, number))
                number = group->members.first();
            if (map_numbers.contains(number) && !present.contains(number))
                present.append(number);
        }
        // When the selection starts with a folder no question is asked, and an existing row is
        // updated.
        if (first_is_folder || present.isEmpty())
            continue;
        const MessageDialog question(
            present.first() + QStringLiteral(" ") +
                tr("existe déjà, voulez-vous le mettre à jour ?"),
            QString(), QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Ok,
            tr("Mettre à jour"), tr("Ignorer"), QString(), tr("Annuler"), help_icon);
        if (question.response() == QMessageBox::No)
            update = false;
        else if (question.response() != QMessageBox::Ok)
            return false;
    }

    // The rows with a cut entry move; the others (the description, a row gone from its
    // element since the cut) are pasted as the copies taken at the cut.
    QStandardItem *source = nullptr;
    QHash<QString, AttributeCutData> moves;
    if (move && !attribute_get_cut_datas(&source, &moves)) {
        // A failed gathering may leave some moves behind; clearing them turns the whole paste into
        // a paste of copies.
        source = nullptr;
        moves.clear();
    }
    std::optional<Command> command;
    // Held in an optional so the command can be ended before the function returns, ahead of the
    // closing message.
    command.emplace(*this);
    command->set_name(HistoryRecorder::command_name(
        moves.isEmpty() ? tr("Coller") : tr("Couper/Coller"), int(elements.size())));
    // The copies pasted that the host cannot hold, said once at the end.
    OutOfBoundsValues brought(tarvelo_datas != nullptr ? &tarvelo_datas->attributes_dict
                                                       : nullptr);

    for (QStandardItem *element : elements) {
        CatalogItem *owner = CatalogItem::from(element);
        // Read once before writing. The map holds each number once, so a row inserted during the
        // loop cannot make a later test of this list wrong.
        const QStringList numbers = owner->get_attribute_numbers_list();
        QHash<QString, GroupPending> pending;
        const QString owner_guid = guid_of(element);
        // Writes what was collected under a label as up to three records, one for each sort of
        // change, then forgets it. The reference into pending is no longer valid after the
        // removal, so that comes last.
        auto flush = [&](const QString &label) {
            GroupPending &group = pending[label];
            if (!group.modified.isEmpty())
                history_modify_attribute(owner_guid, group.modified, element->text(), group.changes,
                                         label);
            if (!group.added.isEmpty())
                history_add_attribute(owner_guid, group.added, element->text(), label);
            if (!group.moved.isEmpty() && source != nullptr)
                history_cut_attribute(guid_of(source), owner_guid, group.moved, source->text(),
                                      label);
            pending.remove(label);
        };
        for (const auto &entry : qAsConst(paste_map)) {
            const QString &number = entry.first;
            const CatalogRow &cells = entry.second;
            const RowGroup *group = group_of(groups, number);
            const QString label = group ? group->label : HistoryRecorder::number_label(number);
            // A single attribute closes its own record at once; a group waits for its last member
            // so that its rows share a record.
            const bool closes = group == nullptr || group->members.last() == number;
            const bool has = numbers.contains(number);
            if (!moves.contains(number)) {
                // Pasted back into the element of the cut, the row stays as it is.
                if (source == element)
                    continue;
                if (cells.size() != col_cat_count)
                    return false;
                // The text as the catalog may hold it: the clipboard's row (a library's)
                // stays as it is.
                const auto storable = [&] {
                    return brought.storable(element->text(), number,
                                            cells.at(col_cat_value)->text());
                };
                if (has && update) {
                    const CatalogRow row = owner->get_attribute_line_by_number(number);
                    if (row.size() != col_cat_count)
                        return false;
                    // The old texts are read before the cells are overwritten, as the history
                    // record needs them.
                    const QString old_value = row.at(col_cat_value)->text();
                    const QString old_index = row.at(col_cat_index)->text();
                    const QString pasted = storable();
                    row.at(col_cat_value)->setText(pasted);
                    row.at(col_cat_index)->setText(cells.at(col_cat_index)->text());
                    brought.check(element->text(), number, pasted);
                    change_made = true;
                    // Stays empty except for 207, where the description cell changes too and the
                    // record has to name it.
                    QString guid_desc;
                    if (number == QLatin1String("207")) {
                        attributs_update_description(element, pasted);
                        const QStandardItem *parent = catalog_parent(element);
                        guid_desc =
                            guid_of(parent ? parent->child(element->row(), col_cat_desc) : nullptr);
                    }
                    GroupPending &collected = pending[label];
                    collected.modified.append({number, old_value, old_index, guid_desc});
                    collected.changes.append({number, {old_value, pasted}});
                } else if (!has) {
                    const int at = owner->get_attribute_insertion_index(number);
                    // The clipboard row may be pasted again, here or into another element, so each
                    // inserted copy asks for its own identifiers.
                    const CatalogRow copies = copy_row(cells, true);
                    const QString pasted = storable();
                    if (copies.size() == col_cat_count)
                        copies.at(col_cat_value)->setText(pasted);
                    // The index is limited to the present number of rows: an index of 7 in an
                    // element with 5 rows inserts at 5, the end. If the row is refused, the copies
                    // still belong to this function and are freed.
                    if (copies.size() != col_cat_count ||
                        !owner->insertRow(std::min(at, element->rowCount()), copies)) {
                        qDeleteAll(copies);
                        return false;
                    }
                    change_made = true;
                    brought.check(element->text(), number, pasted);
                    pending[label].added.append(
                        {guid_of(copies.first()), copies.first()->row(), HeldCells(copies)});
                }
            } else {
                // From here a cut row moves. The description needs no treatment in this branch,
                // since a cut never records 207.
                AttributeCutData data = moves.value(number);
                // Pasted back into its own element: the row stays where it is.
                if (source == element || (has && !update))
                    continue;
                // The row is looked up again instead of using the stored position, because earlier
                // moves shift it: with cut rows 4 and 5, taking 4 leaves the other at 4.
                const CatalogRow source_row =
                    CatalogItem::from(source)->get_attribute_line_by_number(number);
                if (source_row.size() != col_cat_count)
                    return false;
                const int source_index = source_row.first()->row();
                if (has) {
                    const CatalogRow target = owner->get_attribute_line_by_number(number);
                    if (target.size() != col_cat_count)
                        return false;
                    // False marks a move onto an existing row, whose identifier and texts are kept
                    // in the record; true marks a move that inserted a new row.
                    data.attribute_delete = false;
                    data.row_select = target.first()->row();
                    data.guid_select = guid_of(target.first());
                    data.value_select = target.at(col_cat_value)->text();
                    data.value_index_select = target.at(col_cat_index)->text();
                    target.at(col_cat_value)->setText(source_row.at(col_cat_value)->text());
                    // The target row takes over the identifier of the cut row along with its
                    // texts, so the moved attribute keeps its identity. The target's former
                    // identifier was saved just above.
                    CatalogItem::from(target.first())
                        ->set_guid(guid_of(source_row.at(col_cat_value)));
                    target.at(col_cat_index)->setText(source_row.at(col_cat_index)->text());
                    data.row_original = source_index;
                    data.qs_list_original = HeldCells(source->takeRow(source_index));
                } else {
                    data.attribute_delete = true;
                    // No new identifiers here, unlike a plain paste: the original leaves its
                    // element, and the copy continues it under the same identifier.
                    const CatalogRow copies = copy_row(source_row, false);
                    const int at = owner->get_attribute_insertion_index(number);
                    if (copies.size() != col_cat_count ||
                        !owner->insertRow(std::min(at, element->rowCount()), copies)) {
                        qDeleteAll(copies);
                        return false;
                    }
                    data.row_select = copies.first()->row();
                    data.qs_list_select = HeldCells(copies);
                    data.row_original = source_index;
                    // The position is still right after the insertion because source and target
                    // are different elements, so the new row shifts nothing in the source.
                    data.qs_list_original = HeldCells(source->takeRow(source_index));
                }
                change_made = true;
                pending[label].moved.append(data);
            }
            if (closes)
                flush(label);
        }
        // A group whose last member was passed over (present and not updated) or missing from
        // the paste still gets its record.
        for (const QString &label : pending.keys())
            flush(label);
    }
    // The cut is used up, so a second paste inserts copies; the copied entries themselves stay in
    // the clipboard.
    if (own)
        clipboard_attribute_cut.clear();
    QStandardItem *last = elements.last();
    if (is_attribute_owner(last))
        tree_select({guid_of(last)}, true, true);
    // Ends the command before the message is shown, so the message does not appear while the
    // command is still open.
    command.reset();
    out_of_bounds_tell(brought);
    return true;
}

// -------------------------------------------------------------------------------------------
// Library synchronisation

int CatalogDatas::library_synchro(const QString &code, const QString &number,
                                  const QString &library_value, const QString &index,
                                  const QString &kind, bool creation)
{
    if (!m_model || code.isEmpty() || number.isEmpty())
        return 0;
    // The library's text as the catalog may hold it.
    const QString value = XmlCharacters::storable_form(library_value);
    int changed = 0;
    for (QStandardItem *element : registry().cells_named(code)) {
        CatalogItem *owner = CatalogItem::from(element);
        if (owner == nullptr || owner->kind_code() != kind || !is_attribute_owner(element))
            continue;
        const CatalogRow row = owner->get_attribute_line_by_number(number);
        if (row.isEmpty()) {
            if (!creation || tarvelo_datas == nullptr || tarvelo_datas->creation_line == nullptr)
                continue;
            // An index other than "-1" is what the new row is made from; with "-1" the text is
            // used. So index "3" passes "3", whatever the library's text is.
            const int at = owner->get_attribute_insertion_index(number);
            const CatalogRow created = tarvelo_datas->creation_line->attribute_line(
                index != QLatin1String("-1") ? index : value, number);
            if (created.size() != col_cat_count ||
                !owner->insertRow(std::min(at, element->rowCount()), created)) {
                // A row that is incomplete or refused is freed and logged, and the remaining
                // elements are still processed.
                qDeleteAll(created);
                log_attribute(QStringLiteral("library_synchro"), QStringLiteral("no row made"));
                continue;
            }
            // A created row is noted by the identifiers of its element and first cell; there is no
            // earlier value to keep.
            library_synchro_list.append(
                LibraryData(true, guid_of(element), guid_of(created.first())));
            ++changed;
            continue;
        }
        QStandardItem *value_cell = row.at(col_cat_value);
        QStandardItem *index_cell = row.value(col_cat_index);
        if (!CatalogItem::is_kind(value_cell, ItemKind::attribute) ||
            !CatalogItem::is_kind(index_cell, ItemKind::info))
            continue;
        // The comparison uses the storable form, so a text already held in that form counts as
        // unchanged and adds no entry.
        if (value_cell->text() == value)
            continue;
        QString index_before = index_cell->text();
        QString guid_desc;
        if (number == QLatin1String("207")) {
            // A top-level element's row hangs from the model's root.
            QStandardItem *parent = element->parent() ? element->parent() : m_model->root();
            QStandardItem *description = parent->child(element->row(), col_cat_desc);
            // Tested before the first write, so an element without a description cell is passed
            // over whole instead of being half updated.
            if (description == nullptr)
                continue;
            description->setText(value);
            // The description cell changes together with the attribute, so its identifier goes
            // into the entry. The earlier index is noted as "-1" for this number, whatever the
            // cell held.
            guid_desc = guid_of(description);
            index_before = QStringLiteral("-1");
        }
        if (index_before != index)
            index_cell->setText(index);
        // Read before the cell is overwritten, since the entry keeps the earlier text.
        const QString value_before = value_cell->text();
        value_cell->setText(value);
        library_synchro_list.append(LibraryData(false, guid_of(element), guid_of(value_cell),
                                                value_before, index_before, guid_desc));
        ++changed;
    }
    return changed;
}

// Closes a run of library_synchro calls: the pending modifications are handled first, then the
// current selection is applied again. Without a hierarchy view, or with nothing selected, the
// second step is left out.
void CatalogDatas::library_synchro_end()
{
    catalog_modif_manage();
    if (hierarchy == nullptr)
        return;
    const QStringList guids = hierarchy->get_guid_selection_list();
    if (!guids.isEmpty())
        hierarchy->tree_select_list(guids, false, false);
}
