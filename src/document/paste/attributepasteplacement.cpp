/*
 * Carries out a planned paste of attribute rows on a list of elements and gives the history what
 * it needs to undo it. For each element the plan's rows are walked in order,
 * AttributePastePlan::step chooses what happens to a row, and the old and new data gather by label
 * in an ElementPaste. The row that closes a group triggers its record, and a guard writes those
 * still open on leaving. Updated and added texts pass through OutOfBoundsValues first; moved ones
 * are taken over as they are.
 */
#include "attributepasteplacement.h"

#include "attributepasteplan.h"

#include "document/elementrows.h"
#include "document/guidlookup.h"
#include "document/historyrecorder.h"
#include "document/materialregistry.h"
#include "document/outofboundsvalues.h"
#include "foundation/itemroles.h"
#include "tree/catalogitem.h"
#include "tree/heldcells.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

// Copies of a row's cells; the value cell's own child rows come along.
CatalogRow copy_row(const CatalogRow &cells, bool new_guid)
{
    // All or nothing: one cell that is no CatalogItem frees the copies made so far and yields an
    // empty row, which callers detect by its size. The cells returned belong to the caller until a
    // row takes them in.
    CatalogRow copies;
    for (const QStandardItem *cell : cells) {
        const CatalogItem *item = CatalogItem::from(cell);
        if (item == nullptr) {
            qDeleteAll(copies);
            return CatalogRow();
        }
        copies.append(item->clone_creation(new_guid));
    }
    if (!copies.isEmpty() && cells.first()->hasChildren())
        CatalogItem::clone_children(cells.first(), copies.first(), new_guid);
    return copies;
}

// What one element's paste collects for a group until the group's last member.
struct GroupPending
{
    // modified and changes grow together, one entry each for an updated row: the first holds what
    // to put back, the second the old and new text.
    QList<AttributeModifyData> modified;
    AttributeChanges changes;
    QList<AttributeData> added;
    QList<AttributeCutData> moved;
};

} // namespace

AttributePastePlacement::AttributePastePlacement(const AttributePastePlan &plan,
                                                 QStandardItem *source,
                                                 const QHash<QString, AttributeCutData> &moves,
                                                 const MaterialRegistry &registry,
                                                 HistoryRecorder &recorder,
                                                 OutOfBoundsValues &brought)
    : m_plan(plan), m_source(source), m_moves(moves), m_registry(registry), m_recorder(recorder),
      m_brought(brought)
{
    // Labels and closing numbers depend on the plan alone, so they are worked out once for all
    // elements.
    for (const auto &entry : plan.rows()) {
        m_labels.insert(entry.first, AttributePastePlan::label(entry.first));
        if (AttributePastePlan::closes(entry.first))
            m_closing.insert(entry.first);
    }
}

bool AttributePastePlacement::place(const QList<QStandardItem *> &elements, bool update)
{
    for (QStandardItem *element : elements) {
        // The first refusal ends the paste, but elements placed before it stay changed and
        // recorded, so false does not mean that nothing happened.
        if (!place_in(element, update))
            return false;
    }
    return true;
}

// One element's paste: the element and what it collects for each group, by record label,
// until the group's last member.
struct AttributePastePlacement::ElementPaste
{
    QStandardItem *element;
    CatalogItem *owner;
    QString guid;
    QHash<QString, GroupPending> pending;
};

bool AttributePastePlacement::place_in(QStandardItem *element, bool update)
{
    ElementPaste paste{element, CatalogItem::from(element), guid_of(element), {}};
    const QStringList numbers = paste.owner->get_attribute_numbers_list();
    // Whatever ends the element's paste, a group whose last member was passed over (present
    // and not updated), missing from the paste or not reached gets its record: a paste that
    // stops here leaves the rows it changed undoable.
    const auto record_pending = qScopeGuard([&] {
        // keys() gives a copy, which the loop needs because record removes each label from
        // pending.
        for (const QString &label : paste.pending.keys())
            record(paste, label);
    });
    for (const auto &entry : m_plan.rows()) {
        const QString &number = entry.first;
        const CatalogRow &cells = entry.second;
        const bool has = numbers.contains(number);
        bool placed = true;
        switch (AttributePastePlan::step(m_moves.contains(number), m_source == element, has, update,
                                         cells.size() == col_cat_count)) {
        // skip goes straight to the next row, whereas leave still reaches the test below and so
        // writes the group's record when this number closes it.
        case AttributePastePlan::Step::skip:
            continue;
        case AttributePastePlan::Step::leave:
            break;
        case AttributePastePlan::Step::refuse:
            return false;
        case AttributePastePlan::Step::update:
            placed = update_row(paste, number, cells);
            break;
        case AttributePastePlan::Step::add:
            placed = add_row(paste, number, cells);
            break;
        case AttributePastePlan::Step::move_over:
        case AttributePastePlan::Step::move_add:
            placed = move_row(paste, number, has);
            break;
        }
        if (!placed)
            return false;
        if (m_closing.contains(number))
            record(paste, m_labels.value(number));
    }
    return true;
}

void AttributePastePlacement::record(ElementPaste &paste, const QString &label)
{
    // Indexing creates an empty group when nothing was collected, and then no record is written.
    // Removing the label keeps the guard in place_in from recording the same rows twice; group is
    // a reference into the hash, so the removal has to come last.
    GroupPending &group = paste.pending[label];
    const QString name = paste.element->text();
    if (!group.modified.isEmpty())
        m_recorder.history_modify_attribute(paste.guid, group.modified, name, group.changes, label);
    if (!group.added.isEmpty())
        m_recorder.history_add_attribute(paste.guid, group.added, name, label);
    if (!group.moved.isEmpty() && m_source != nullptr)
        m_recorder.history_cut_attribute(guid_of(m_source), paste.guid, group.moved,
                                         m_source->text(), label);
    paste.pending.remove(label);
}

void AttributePastePlacement::storable_pair(const QStandardItem *element, const QString &number,
                                            const CatalogRow &cells, QString *value,
                                            QString *index) const
{
    // The text as the catalog may hold it: the clipboard's row (a library's) stays as it is.
    *value = m_brought.storable(element->text(), number, cells.at(col_cat_value)->text());
    // A fixed list's file value is its hidden index, made storable as the value is.
    *index = cells.size() > col_cat_index ? cells.at(col_cat_index)->text() : QString();
    // Runs after the value, because it may replace that text with the one of the list entry
    // matching the new index.
    m_brought.storable_index(element->text(), number, value, index);
}

bool AttributePastePlacement::update_row(ElementPaste &paste, const QString &number,
                                         const CatalogRow &cells)
{
    QStandardItem *element = paste.element;
    const CatalogRow row = paste.owner->get_attribute_line_by_number(number);
    if (row.size() != col_cat_count)
        return false;
    const QString old_value = row.at(col_cat_value)->text();
    const QString old_index = row.at(col_cat_index)->text();
    QString pasted;
    QString pasted_index;
    storable_pair(element, number, cells, &pasted, &pasted_index);
    // A date that is no day of the calendar leaves the value held, as the field does.
    if (pasted.isEmpty() && m_brought.date_attribute(number) &&
        !cells.at(col_cat_value)->text().isEmpty())
        return true;
    row.at(col_cat_value)->setText(pasted);
    row.at(col_cat_index)->setText(pasted_index);
    m_brought.check(element->text(), number, pasted);
    m_changed = true;
    QString guid_desc;
    // Attribute 207 is shown a second time in the description cell of the element's own row, so
    // that cell changes too and its guid goes into the record.
    if (number == QLatin1String("207")) {
        description_write(element, pasted);
        const QStandardItem *parent = catalog_parent(element);
        guid_desc = guid_of(parent ? parent->child(element->row(), col_cat_desc) : nullptr);
    }
    GroupPending &collected = paste.pending[m_labels.value(number)];
    collected.modified.append({number, old_value, old_index, guid_desc});
    collected.changes.append({number, {old_value, pasted}});
    return true;
}

bool AttributePastePlacement::add_row(ElementPaste &paste, const QString &number,
                                      const CatalogRow &cells)
{
    QStandardItem *element = paste.element;
    const int at = paste.owner->get_attribute_insertion_index(number);
    // The storable texts go onto copies, so the plan's row can serve the next element unchanged.
    const CatalogRow copies = copy_row(cells, true);
    QString pasted;
    QString pasted_index;
    storable_pair(element, number, cells, &pasted, &pasted_index);
    if (copies.size() == col_cat_count) {
        copies.at(col_cat_value)->setText(pasted);
        copies.at(col_cat_index)->setText(pasted_index);
    }
    // The position is capped at the row count: a wanted index of 12 among 9 rows inserts at 9, the
    // end. When the insertion is refused the copies still belong here and are freed.
    if (copies.size() != col_cat_count ||
        !paste.owner->insertRow(std::min(at, element->rowCount()), copies)) {
        qDeleteAll(copies);
        return false;
    }
    m_changed = true;
    m_brought.check(element->text(), number, pasted);
    // The row is read after the insertion, since the cells have no position before it.
    paste.pending[m_labels.value(number)].added.append(
        {guid_of(copies.first()), copies.first()->row(), HeldCells(copies)});
    return true;
}

bool AttributePastePlacement::move_row(ElementPaste &paste, const QString &number, bool has)
{
    QStandardItem *element = paste.element;
    AttributeCutData data = m_moves.value(number);
    const CatalogRow source_row = CatalogItem::from(m_source)->get_attribute_line_by_number(number);
    if (source_row.size() != col_cat_count)
        return false;
    const int source_index = source_row.first()->row();
    if (has) {
        const CatalogRow target = paste.owner->get_attribute_line_by_number(number);
        if (target.size() != col_cat_count)
            return false;
        // The target keeps its row and takes over the source's texts and guid, so its own are
        // saved first for the record; attribute_delete false marks this case.
        data.attribute_delete = false;
        data.row_select = target.first()->row();
        data.guid_select = guid_of(target.first());
        data.value_select = target.at(col_cat_value)->text();
        data.value_index_select = target.at(col_cat_index)->text();
        target.at(col_cat_value)->setText(source_row.at(col_cat_value)->text());
        CatalogItem::from(target.first())->set_guid(guid_of(source_row.at(col_cat_value)));
        target.at(col_cat_index)->setText(source_row.at(col_cat_index)->text());
    } else {
        data.attribute_delete = true;
        // The row changes owner rather than being duplicated, so the copies are made without
        // asking for new guids.
        const CatalogRow copies = copy_row(source_row, false);
        const int at = paste.owner->get_attribute_insertion_index(number);
        if (copies.size() != col_cat_count ||
            !paste.owner->insertRow(std::min(at, element->rowCount()), copies)) {
            qDeleteAll(copies);
            return false;
        }
        data.row_select = copies.first()->row();
        data.qs_list_select = HeldCells(copies);
    }
    data.row_original = source_index;
    // Taken out last, after every step that can refuse: a failed move leaves the source whole.
    // takeRow detaches the cells without deleting them, so they can be kept for the record.
    data.qs_list_original = HeldCells(m_source->takeRow(source_index));
    m_changed = true;
    paste.pending[m_labels.value(number)].moved.append(data);
    return true;
}

bool AttributePastePlacement::description_write(QStandardItem *element,
                                                const QString &description) const
{
    if (!is_attribute_owner(element))
        return false;
    // The description cell is a sibling of the element in its parent's row; without a parent there
    // is none to write and nothing changes.
    QStandardItem *parent = catalog_parent(element);
    QStandardItem *cell = parent ? parent->child(element->row(), col_cat_desc) : nullptr;
    if (cell == nullptr)
        return false;
    cell->setText(description);
    if (CatalogItem::is_kind(element, ItemKind::material))
        m_registry.material_desc_changed(element->text(), description);
    return true;
}
