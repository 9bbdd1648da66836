/*
 * Flattens a catalog row and its branch into one list of plain cells and builds items from that
 * list on request. read_row() walks the live items depth first and read_cell() keeps what each
 * kind needs; afterwards the snapshot no longer refers to those items. Each value cell records how
 * many child rows follow it and where its row ends, so the readers can hop from row to row without
 * visiting what lies between. row_at() rebuilds a row recursively through cell_at(), whose
 * `as_copy` flag decides between the recorded identity and that of a fresh copy.
 */
#include "rowsnapshot.h"

#include "attribute.h"
#include "catalogitem.h"
#include "component.h"
#include "folder.h"
#include "info.h"
#include "link.h"
#include "material.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"

#include <iterator>

namespace {

// The cells of the list a snapshot is read into that stay allocated between snapshots.
constexpr size_t kept_reading = 4096;

// The lines clone_line and clone_children write for a row they leave out.
void log_refused(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hierarchy"), QStringLiteral("CatalogModel"), function, detail});
}

} // namespace

RowSnapshot::RowSnapshot(const CatalogRow &row)
{
    if (row.size() != col_cat_count || row.contains(nullptr)) {
        log_refused(QStringLiteral("clone_line"),
                    QStringLiteral("not a catalog row of three cells"));
        return;
    }
    // Read into a list kept from row to row, then kept at its size: the thousands of rows of
    // a big cut each take one allocation, not one per doubling. A big branch's is let go.
    thread_local std::vector<Cell> reading;
    reading.clear();
    // read_row() appends to m_cells, so the swap lends it the kept buffer and the second swap
    // takes the filled buffer back. The snapshot then gets a list of its own, reserved at the
    // exact size.
    m_cells.swap(reading);
    read_row(row.at(col_cat_value), row.at(col_cat_desc), row.at(col_cat_number));
    m_cells.swap(reading);
    if (reading.front().refused) {
        log_refused(QStringLiteral("clone_line"),
                    QStringLiteral("not a catalog row of three cells"));
        reading.clear();
        return;
    }
    m_cells.reserve(reading.size());
    std::move(reading.begin(), reading.end(), std::back_inserter(m_cells));
    reading.clear();
    // clear() keeps the capacity, so swapping with an empty vector is what lets go of a big
    // buffer.
    if (reading.capacity() > kept_reading)
        std::vector<Cell>().swap(reading);
}

QString RowSnapshot::first_text() const
{
    return m_cells.empty() ? QString() : m_cells.front().text;
}

bool RowSnapshot::is_element_row() const
{
    return !m_cells.empty() && is_element_kind(m_cells.front().kind);
}

CatalogRow RowSnapshot::cells() const
{
    return m_cells.empty() ? CatalogRow() : row_at(0, false);
}

CatalogRow RowSnapshot::copy_cells() const
{
    return m_cells.empty() ? CatalogRow() : row_at(0, true);
}

std::unique_ptr<QStandardItem> RowSnapshot::value_cell() const
{
    if (m_cells.empty() || m_cells.front().refused)
        return nullptr;
    return std::unique_ptr<QStandardItem>(cell_at(0, false));
}

int RowSnapshot::child_elements(QStringList *names, int named) const
{
    // Built only to be asked what it accepts, since accepts_child() needs an item and the snapshot
    // holds none; it is deleted on return.
    const std::unique_ptr<QStandardItem> value = value_cell();
    if (!value)
        return 0;
    // The rows row_at copies: element rows the value cell accepts, each of three cells.
    const CatalogItem *holder = CatalogItem::from(value.get());
    int count = 0;
    // Cell 0 is the row's own value cell, so its first child row, if it has one, begins at 1.
    size_t child = 1;
    for (int row = 0; row < m_cells.front().rows; ++row) {
        const Cell &first = m_cells.at(child);
        child = size_t(first.end);
        if (first.refused || !is_element_kind(first.kind) ||
            !holder->accepts_child(item_kind_code(first.kind)))
            continue;
        // Names already in the list count towards `named`; the count goes on after the list is
        // full.
        if (names != nullptr && names->size() < named)
            names->append(first.text);
        ++count;
    }
    return count;
}

// `attribute_rows` is written in every case and must not be null. Without `branch` the answer is
// the row itself, with only its direct attribute rows counted; with it, every value cell in the
// list is counted by kind.
int RowSnapshot::copied_rows(bool branch, int *attribute_rows) const
{
    *attribute_rows = 0;
    if (m_cells.empty())
        return 0;
    if (!branch) {
        size_t child = 1;
        for (int row = 0; row < m_cells.front().rows; ++row) {
            const Cell &first = m_cells.at(child);
            child = size_t(first.end);
            if (first.kind == ItemKind::attribute)
                ++*attribute_rows;
        }
        return 1;
    }
    int elements = 0;
    for (const Cell &cell : m_cells) {
        // A row's value cell is followed by its rows, then by its two Info cells.
        if (is_element_kind(cell.kind))
            ++elements;
        else if (cell.kind == ItemKind::attribute)
            ++*attribute_rows;
    }
    return elements;
}

void RowSnapshot::read_row(const QStandardItem *value, const QStandardItem *description,
                           const QStandardItem *number)
{
    // Kept as an index, because the appends below may move the list's storage. For a row with one
    // childless attribute row the list is: value 0, the attribute's three cells 1 to 3,
    // description 4, number 5. Cell 0 then has `rows` 1 and `end` 6, and cell 1 has `rows` 0 and
    // `end` 4.
    const size_t at = m_cells.size();
    const CatalogItem *source = CatalogItem::from(value);
    if (source == nullptr || !CatalogItem::is_kind(description, ItemKind::info) ||
        !CatalogItem::is_kind(number, ItemKind::info)) {
        // A refused row takes a single cell that ends right after itself, so walks along `end`
        // still step over it. Its children are not read.
        Cell refused;
        refused.refused = true;
        refused.kind = source != nullptr ? source->kind() : ItemKind::info;
        refused.end = int(at) + 1;
        m_cells.push_back(refused);
        return;
    }
    read_cell(source);
    // The rows a copy takes: whole rows of attributes or elements (CatalogItem::get_children_qs).
    int rows = 0;
    for (int row = 0; row < value->rowCount(); ++row) {
        const QStandardItem *child = value->child(row, col_cat_value);
        const QStandardItem *child_description = value->child(row, col_cat_desc);
        const QStandardItem *child_number = value->child(row, col_cat_number);
        if (child == nullptr || child_description == nullptr || child_number == nullptr ||
            !(CatalogItem::is_kind(child, ItemKind::attribute) || CatalogItem::is_element(child)))
            continue;
        read_row(child, child_description, child_number);
        // Counts the rows written to the list, refused ones included, not the parent's rowCount():
        // a row skipped above has no cell, and counting it would send the readers past the last
        // child.
        ++rows;
    }
    read_cell(description);
    read_cell(number);
    m_cells[at].rows = rows;
    m_cells[at].end = int(m_cells.size());
}

void RowSnapshot::read_cell(const QStandardItem *cell)
{
    // The casts below rely on kind() naming the item's real class.
    const CatalogItem *source = CatalogItem::from(cell);
    Cell kept;
    kept.text = source->cell_text();
    kept.guid = source->uuid();
    kept.kind = source->kind();
    switch (kept.kind) {
    case ItemKind::folder:
        kept.extra = static_cast<const Folder *>(source)->icon_path_str();
        break;
    case ItemKind::material:
        kept.links = static_cast<const Material *>(source)->used_by_links_count();
        break;
    case ItemKind::attribute: {
        Attribute::Marks marks = static_cast<const Attribute *>(source)->marks();
        kept.extra = std::move(marks.formula_check);
        kept.unknown = marks.unknown;
        kept.room_form = marks.room_form;
        break;
    }
    case ItemKind::info:
        kept.extra = static_cast<const Info *>(source)->type_ele();
        break;
    case ItemKind::component:
    case ItemKind::link:
        break;
    }
    // Right for a cell without rows; read_row() overwrites it for a value cell once its whole row
    // is in the list.
    kept.end = int(m_cells.size()) + 1;
    m_cells.push_back(std::move(kept));
}

CatalogRow RowSnapshot::row_at(size_t at, bool as_copy) const
{
    const Cell &value = m_cells.at(at);
    if (value.refused) {
        log_refused(QStringLiteral("clone_line"),
                    QStringLiteral("not a catalog row of three cells"));
        return CatalogRow();
    }
    auto *copy = static_cast<CatalogItem *>(cell_at(at, as_copy));
    size_t child = at + 1;
    for (int row = 0; row < value.rows; ++row) {
        const Cell &first = m_cells.at(child);
        // Noted first, because a row left out must move `child` on as well: after the loop it has
        // to stand at the description cell.
        const size_t next = size_t(first.end);
        // Elements go only where the copy takes them, as clone_children decides.
        if (is_element_kind(first.kind) && !copy->accepts_child(item_kind_code(first.kind))) {
            child = next;
            continue;
        }
        const CatalogRow copied = row_at(child, as_copy);
        child = next;
        // A refused child comes back as an empty row and fails the size test, so its parent is
        // still built without it. Cells the copy did not take over still belong to this method and
        // are deleted here.
        if (copied.size() != col_cat_count || !copy->appendRow(copied)) {
            log_refused(QStringLiteral("clone_children"), QStringLiteral("row not copied"));
            qDeleteAll(copied);
        }
    }
    // Thousands of rows made for a paste keep a busy window painted.
    if (is_element_kind(value.kind))
        WorkPulse::beat();
    // `child` now stands just past the last child row, where the row's two Info cells lie.
    return {copy, cell_at(child, as_copy), cell_at(child + 1, as_copy)};
}

QStandardItem *RowSnapshot::cell_at(size_t at, bool as_copy) const
{
    const Cell &kept = m_cells.at(at);
    CatalogItem *copy = nullptr;
    // Each kind needs a case here: a kind without one would leave `copy` null for the set_uuid()
    // call below.
    switch (kept.kind) {
    case ItemKind::folder:
        copy = new Folder(kept.text, true, kept.extra);
        break;
    case ItemKind::material:
        copy = new Material(kept.text, as_copy ? 0 : kept.links, true);
        break;
    case ItemKind::component:
        copy = new Component(kept.text, true);
        break;
    case ItemKind::link:
        copy = new Link(kept.text, true);
        break;
    case ItemKind::attribute: {
        auto *attribute = new Attribute(kept.text);
        attribute->set_marks({kept.extra, kept.unknown, kept.room_form});
        copy = attribute;
        break;
    }
    case ItemKind::info:
        copy = new Info(kept.text, kept.extra);
        break;
    }
    // A paste's copy keeps the recorded guid only for links; the other kinds are left with what
    // their constructors give them.
    if (!as_copy || kept.kind == ItemKind::link)
        copy->set_uuid(kept.guid);
    return copy;
}
