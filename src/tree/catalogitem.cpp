/*
 * Holds one cell of the catalog tree and the row work done from it. Text, kind and guid live in
 * members, to which data() and setData() route their roles; other roles go to QStandardItem, and
 * missing looks are worked out by look(). Text and guid changes are passed to NameIndex while the
 * cell is indexed. The copy functions build rows detached and then insert them through
 * insert_catalog_row. The add queries all go through nesting_rule, which weighs the kinds and a
 * folder's present content.
 */
#include "catalogitem.h"

#include "cellregistry.h"
#include "elementtooltip.h"
#include "guid.h"
#include "nameindex.h"
#include "nestingrules.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"

#include <QStandardItemModel>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace {

// The role under which QStandardItem keeps an item's flags in its role list.
constexpr int flags_role = Qt::UserRole - 1;

const QString separator = QStringLiteral(" / ");

// The number cell of a row, when it is an Info cell.
const QStandardItem *info_number_cell(const QStandardItem *parent, int row)
{
    const QStandardItem *cell = parent->child(row, col_cat_number);
    return CatalogItem::is_kind(cell, ItemKind::info) ? cell : nullptr;
}

// The attribute rows of `source` that a copy of it holds: up to the first row without a number
// cell, each number once, the code attribute's row left out. Asked for each of thousands of
// copies, it reads the cells where they stand.
QVector<int> copied_attribute_rows(const QStandardItem *source)
{
    // Rows numbered 10, 20, 10, 30 give rows 0, 1 and 3, provided none of them is the code
    // attribute.
    QVector<int> rows;
    QVarLengthArray<QString, 32> copied;
    for (int row = 0; row < source->rowCount(); ++row) {
        const QStandardItem *number_cell = info_number_cell(source, row);
        if (number_cell == nullptr)
            break;
        // Such a row is passed over, while a missing number cell ends the scan. clone_attributes
        // uses the cells of the listed rows without a null check, so these tests must stay.
        if (!CatalogItem::is_kind(source->child(row, col_cat_value), ItemKind::attribute) ||
            CatalogItem::from(source->child(row, col_cat_index)) == nullptr)
            continue;
        const QString number = number_cell->text();
        if (number == attribut_default_obj.current ||
            std::find(copied.cbegin(), copied.cend(), number) != copied.cend())
            continue;
        copied.append(number);
        rows.append(row);
    }
    return rows;
}

// What a folder holds: folders when it holds one, else materials when it holds one. A folder
// holds elements of one kind, which its first and last elements tell: asked for every element
// a paste places, it reads two kinds, not the whole folder, which would make adding a list of
// thousands of rows cost the square of their number.
FolderContent folder_content(const CatalogItem &folder)
{
    const QString &folder_kind = item_kind_code(ItemKind::folder);
    const QString &material_kind = item_kind_code(ItemKind::material);
    const auto kind_at = [&folder](int row) -> const QString * {
        const QStandardItem *value = folder.child(row, col_cat_value);
        return CatalogItem::is_element(value) ? &CatalogItem::from(value)->kind_code() : nullptr;
    };
    int first = 0;
    while (first < folder.rowCount() && kind_at(first) == nullptr)
        ++first;
    if (first == folder.rowCount())
        return FolderContent::nothing;
    int last = folder.rowCount() - 1;
    // This scan needs no lower bound: row `first` holds an element, so it stops there at the
    // latest.
    while (kind_at(last) == nullptr)
        --last;
    FolderContent content = FolderContent::nothing;
    // A folder at either end decides at once, so a material first and a folder last gives folders.
    // Ends that are neither folder nor material leave the answer at nothing.
    for (const int row : {first, last}) {
        const QString &kind = *kind_at(row);
        if (kind == folder_kind)
            return FolderContent::folders;
        if (kind == material_kind)
            content = FolderContent::materials;
    }
    return content;
}

} // namespace

CatalogItem::CatalogItem(ItemKind kind, const QString &value, const QString &guid, bool tooltips)
    : m_text(value), m_kind(kind), m_tooltips(tooltips)
{
    if (!guid.isEmpty())
        set_guid(guid);
}

CatalogItem::~CatalogItem()
{
    // Both are told here, before QStandardItem's destructor frees the child cells, so a parent
    // reports itself ahead of its children.
    if (m_slot != nullptr)
        CellRegistry::cell_destroyed(this);
    if (m_indexed)
        NameIndex::cell_destroyed(this);
}

CatalogItem *CatalogItem::from(QStandardItem *item)
{
    if (item == nullptr)
        return nullptr;
    // The cast rests on type() alone, so every kind from folder to info must be a CatalogItem
    // class, and no other item class in these trees may return a type in that range.
    const int type = item->type();
    return type >= int(ItemKind::folder) && type <= int(ItemKind::info)
               ? static_cast<CatalogItem *>(item)
               : nullptr;
}

const CatalogItem *CatalogItem::from(const QStandardItem *item)
{
    return from(const_cast<QStandardItem *>(item));
}

QString CatalogItem::text_of(const QStandardItem *item)
{
    if (item == nullptr)
        return QString();
    const CatalogItem *cell = from(item);
    return cell != nullptr ? cell->m_text : item->text();
}

bool CatalogItem::is_element(const QStandardItem *item)
{
    if (item == nullptr)
        return false;
    const int type = item->type();
    return type >= int(ItemKind::folder) && type <= int(ItemKind::link);
}

bool CatalogItem::is_kind(const QStandardItem *item, ItemKind kind)
{
    return item != nullptr && item->type() == int(kind);
}

const QString &CatalogItem::kind_code() const
{
    return item_kind_code(m_kind);
}

QUuid CatalogItem::uuid() const
{
    if (m_guid.isNull())
        m_guid = new_guid();
    return m_guid;
}

QString CatalogItem::guid() const
{
    return uuid().toString(QUuid::WithoutBraces);
}

QString CatalogItem::set_guid(const QString &guid)
{
    QUuid uuid;
    if (!guid.isEmpty()) {
        uuid = QUuid::fromString(guid);
        if (uuid.isNull())
            log(QStringLiteral("set_guid"), QStringLiteral("not a guid : ") + guid);
    }
    set_uuid(uuid.isNull() ? new_guid() : uuid);
    return this->guid();
}

void CatalogItem::set_uuid(const QUuid &uuid)
{
    // The index is told after the member has changed, so the old guid is saved first and passed
    // along.
    const QUuid old_uuid = m_guid;
    m_guid = uuid;
    if (m_indexed && old_uuid != uuid)
        NameIndex::cell_reguided(this, old_uuid);
    emitDataChanged();
}

QVariant CatalogItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_text;
    case type_role:
        return kind_code();
    case guid_role:
        return guid();
    case flags_role:
        // An invalid value makes QStandardItem::flags() fall back to its defaults, so the role
        // list need not be searched until flags were set.
        return m_own_flags ? QStandardItem::data(role) : QVariant();
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::ForegroundRole:
    case Qt::ToolTipRole: {
        const QVariant stored = QStandardItem::data(role);
        return stored.isValid() ? stored : look(role);
    }
    default:
        return QStandardItem::data(role);
    }
}

void CatalogItem::setData(const QVariant &value, int role)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QString text = value.toString();
        // Display and edit roles share m_text; an equal text changes nothing and sends no signal.
        // The member is set before the index is told, and the return keeps the text out of
        // QStandardItem's role list.
        if (text != m_text) {
            const QString old_text = m_text;
            m_text = text;
            if (m_indexed)
                NameIndex::cell_renamed(this, old_text);
            emitDataChanged();
        }
        return;
    }
    if (role == guid_role) {
        set_guid(value.toString());
        return;
    }
    if (role == type_role) {
        // The kind is the class; only an Info cell (which overrides this) takes another.
        log(QStringLiteral("setData"), QStringLiteral("kind fixed : ") + kind_code());
        return;
    }
    // QStandardItem::setFlags() arrives under this role. The mark comes before the base call
    // because that call signals the change, and a view asking for flags in answer must get the
    // stored ones.
    if (role == flags_role)
        m_own_flags = true;
    QStandardItem::setData(value, role);
}

void CatalogItem::read(QDataStream &in)
{
    m_own_flags = true;
    QStandardItem::read(in);
    // Qt replaces the role list without a word: the views and the filter's notes of a cell
    // already in a tree hear of it here.
    emitDataChanged();
}

QStandardItem *CatalogItem::clone() const
{
    return clone_creation(true, m_tooltips);
}

QVariant CatalogItem::look(int role) const
{
    switch (role) {
    case Qt::DecorationRole: {
        const QString &path = icon_path();
        return path.isEmpty() ? QVariant() : QVariant(get_icon(path));
    }
    case Qt::FontRole:
        return is_element_kind(m_kind) ? QVariant(element_kind_font(kind_code())) : QVariant();
    case Qt::ToolTipRole:
        if (is_element_kind(m_kind))
            return m_tooltips ? QVariant(element_tooltip(m_kind, false, 0, debug_guid()))
                              : QVariant();
        return switches::debug_tooltips && m_kind == ItemKind::attribute
                   ? QVariant(QStringLiteral("guid=") + guid())
                   : QVariant();
    default:
        return QVariant();
    }
}

const QString &CatalogItem::icon_path() const
{
    return item_kind_icon(m_kind);
}

QString CatalogItem::debug_guid() const
{
    return switches::debug_tooltips ? guid() : QString();
}

void CatalogItem::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("hierarchy"), QStringLiteral("CatalogItem"), function, detail});
}

bool CatalogItem::appendRow(const CatalogRow &row)
{
    return insert_catalog_row(this, -1, row, QStringLiteral("CatalogItem"),
                              QStringLiteral("appendRow"));
}

bool CatalogItem::insertRow(int position, const CatalogRow &row)
{
    // insert_catalog_row takes -1 as the end of the rows, as appendRow uses it, so a negative
    // position is stopped here rather than read as an append.
    if (position < 0) {
        log(QStringLiteral("insertRow"), QStringLiteral("row %1 out of range").arg(position));
        return false;
    }
    return insert_catalog_row(this, position, row, QStringLiteral("CatalogItem"),
                              QStringLiteral("insertRow"));
}

void CatalogItem::clone_children(const QStandardItem *source, QStandardItem *destination,
                                 bool new_guid, bool tooltips)
{
    if (from(source) == nullptr || destination == nullptr)
        return;
    // Each pass copies a row, then the branch under its value cell, and only then inserts it, so
    // destination receives a finished branch. Rows are counted afresh on each pass, so destination
    // must be another item than source.
    for (int row = 0; row < source->rowCount(); ++row) {
        const CatalogRow cells = catalog_row_at(source, row);
        if (cells.isEmpty() || !std::all_of(cells.begin(), cells.end(), [](QStandardItem *cell) {
                return from(cell) != nullptr;
            })) {
            logger.print({QStringLiteral("hierarchy"), QStringLiteral("CatalogItem"),
                          QStringLiteral("clone_children"),
                          QStringLiteral("row %1 is not three catalog cells").arg(row)});
            continue;
        }
        CatalogRow copy;
        for (QStandardItem *cell : cells)
            copy.append(from(cell)->clone_creation(new_guid, tooltips));
        clone_children(cells.first(), copy.first(), new_guid, tooltips);
        // A refused row still belongs to this function; deleting the value cell also frees the
        // branch already copied below it.
        if (!insert_catalog_row(destination, -1, copy, QStringLiteral("CatalogItem"),
                                QStringLiteral("clone_children")))
            qDeleteAll(copy);
    }
}

void CatalogItem::clone_attributes(const QStandardItem *source, QStandardItem *destination,
                                   bool new_guid)
{
    if (from(source) == nullptr || destination == nullptr)
        return;
    // The row list is complete before the first insertion. Only the cells of each row are copied,
    // not rows below them.
    for (const int row : copied_attribute_rows(source)) {
        CatalogRow copy;
        copy.reserve(col_cat_count);
        for (int column = 0; column < col_cat_count; ++column)
            copy.append(from(source->child(row, column))->clone_creation(new_guid, false));
        if (!insert_catalog_row(destination, -1, copy, QStringLiteral("CatalogItem"),
                                QStringLiteral("clone_attributes")))
            qDeleteAll(copy);
    }
}

void CatalogItem::keep_copied_attributes(QStandardItem *element)
{
    if (from(element) == nullptr)
        return;
    // Removing from the bottom up keeps the numbers in `kept` valid: with rows 0 to 3 and 0 and 2
    // kept, row 3 goes first, then row 1, when row 2 is already behind.
    const QVector<int> kept = copied_attribute_rows(element);
    for (int row = element->rowCount() - 1; row >= 0; --row) {
        if (!kept.contains(row))
            element->removeRow(row);
    }
}

QStringList CatalogItem::get_attribute_numbers_list() const
{
    QStringList numbers;
    for (int row = 0; row < rowCount(); ++row) {
        // Attribute rows stand first, so the first other value cell ends the list; a row without
        // an Info number cell adds nothing but does not stop it.
        if (!is_kind(child(row, col_cat_value), ItemKind::attribute))
            break;
        if (const QStandardItem *number_cell = info_number_cell(this, row))
            numbers.append(number_cell->text());
    }
    return numbers;
}

QString CatalogItem::get_attribute_value_by_number(const QString &number) const
{
    if (number == attribut_default_obj.current)
        return text();
    // A link is answered from its own row and never searches below itself: number 207 gives the
    // text of the description cell beside it, other numbers an empty text.
    if (m_kind == ItemKind::link) {
        if (number != QLatin1String("207"))
            return QString();
        const QStandardItem *parent = catalog_parent(this);
        const QStandardItem *description = parent ? parent->child(row(), col_cat_desc) : nullptr;
        return description ? description->text() : QString();
    }
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *number_cell = info_number_cell(this, row);
        if (number_cell == nullptr)
            break;
        // The first row with the number decides. An empty answer can mean a missing number, a
        // value cell of another kind or an empty value.
        if (number_cell->text() == number) {
            const QStandardItem *value = child(row, col_cat_value);
            return is_kind(value, ItemKind::attribute) ? value->text() : QString();
        }
    }
    return QString();
}

CatalogRow CatalogItem::get_attribute_line_by_number(const QString &number) const
{
    // The code attribute gives an empty row even when the element holds a row for it. Otherwise
    // the cells returned are the tree's own, not copies, and stay owned by it.
    if (number == attribut_default_obj.current)
        return CatalogRow();
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *number_cell = info_number_cell(this, row);
        if (number_cell == nullptr)
            break;
        if (number_cell->text() == number) {
            const CatalogRow cells = catalog_row_at(this, row);
            return !cells.isEmpty() && is_kind(cells.first(), ItemKind::attribute) ? cells
                                                                                   : CatalogRow();
        }
    }
    return CatalogRow();
}

int CatalogItem::get_row_attribute_by_number(const QString &number) const
{
    // The code attribute gets no special treatment here, and the value cell's kind is not checked,
    // unlike in the two lookups above.
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *number_cell = info_number_cell(this, row);
        if (number_cell == nullptr)
            return -1;
        if (number_cell->text() == number)
            return row;
    }
    return -1;
}

QStringList CatalogItem::get_children_type_list() const
{
    // Attribute rows are left out, so a place in this list is no row number: below two attribute
    // rows, entry 0 is row 2. get_children_name filters alike, so both lists match entry by entry.
    QStringList kinds;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *value = child(row, col_cat_value);
        if (is_element(value))
            kinds.append(from(value)->kind_code());
    }
    return kinds;
}

QStringList CatalogItem::get_children_name(bool upper) const
{
    QStringList names;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *value = child(row, col_cat_value);
        if (is_element(value))
            names.append(upper ? value->text().toUpper() : value->text());
    }
    return names;
}

QList<CatalogRow> CatalogItem::get_children_qs(bool children, bool attributes) const
{
    QList<CatalogRow> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const CatalogRow cells = catalog_row_at(this, row);
        if (cells.isEmpty())
            continue;
        const bool attribute_row = is_kind(cells.first(), ItemKind::attribute);
        if ((attribute_row && attributes) || (is_element(cells.first()) && children))
            rows.append(cells);
    }
    return rows;
}

int CatalogItem::get_insertion_index(int start) const
{
    if (rowCount() == 0)
        return 0;
    // With three attribute rows a start of 0 to 3 gives 3 and a start of 5 gives 5, returned
    // without comparing it with rowCount().
    const int attribute_rows = get_attribute_numbers_list().size();
    return start <= attribute_rows ? attribute_rows : start;
}

int CatalogItem::get_attribute_insertion_index(const QString &number) const
{
    if (rowCount() == 0)
        return 0;
    // The new number is ordered together with the present ones and its place looked up, which
    // takes the existing rows to stand in that order already. With 80 and 207 present, 100 added
    // and only 207 in attributes_order_list, the order is 207, 80, 100 and the answer 2.
    QStringList numbers = get_attribute_numbers_list();
    numbers.append(number);
    // Whole numbers in ascending order; a text that is no number sorts last.
    std::stable_sort(numbers.begin(), numbers.end(), [](const QString &a, const QString &b) {
        bool a_ok = false;
        bool b_ok = false;
        const qlonglong a_value = a.toLongLong(&a_ok);
        const qlonglong b_value = b.toLongLong(&b_ok);
        if (a_ok != b_ok)
            return a_ok;
        return a_ok && a_value < b_value;
    });
    QStringList ordered;
    for (const QString &leading : attributes_order_list) {
        if (numbers.contains(leading))
            ordered.append(leading);
    }
    for (const QString &other : qAsConst(numbers)) {
        if (!attributes_order_list.contains(other))
            ordered.append(other);
    }
    return ordered.indexOf(number);
}

const NestingRule *CatalogItem::nesting_rule(const QString &kind) const
{
    ItemKind added;
    if (!element_kind_from_code(kind, &added))
        return nullptr;
    // Only a folder's rules depend on what it holds, so other kinds are spared the reading of
    // their rows.
    const FolderContent content =
        m_kind == ItemKind::folder ? folder_content(*this) : FolderContent::any;
    return find_nesting_rule(m_kind, content, added);
}

QMap<QString, AddPlace> CatalogItem::get_add_possibilities(const QString &kind) const
{
    QMap<QString, AddPlace> places;
    const NestingRule *rule = nesting_rule(kind);
    if (rule == nullptr)
        return places;
    QStandardItem *parent = catalog_parent(this);
    // Only a folder may stand at the top level, under the model's root.
    if (m_kind != ItemKind::folder && this->parent() == nullptr)
        return places;
    if (rule->brother && parent != nullptr)
        places.insert(app_text.brother_txt(), {parent, row() + 1});
    if (rule->child)
        places.insert(app_text.child_txt(),
                      {const_cast<CatalogItem *>(this), get_insertion_index()});
    return places;
}

QMap<QString, QString> CatalogItem::get_type_possibilities() const
{
    QMap<QString, QString> kinds;
    for (const ItemKind added :
         {ItemKind::folder, ItemKind::material, ItemKind::component, ItemKind::link}) {
        // Only the nesting rules are asked, not where the item stands, so the words can include a
        // place that get_add_possibilities leaves out.
        const NestingRule *rule = nesting_rule(item_kind_code(added));
        if (rule == nullptr)
            continue;
        QString words;
        if (rule->brother && rule->child)
            words = app_text.brother_txt() + separator + app_text.child_txt();
        else
            words = rule->brother ? app_text.brother_txt() : app_text.child_txt();
        kinds.insert(item_kind_code(added), words);
    }
    return kinds;
}

bool CatalogItem::is_possible_to_add(const QString &kind) const
{
    return nesting_rule(kind) != nullptr;
}

bool CatalogItem::accepts_child(const QString &kind) const
{
    // A kind allowed only beside this item gives false. A folder's content is read on each call,
    // so the answer can change as rows are added.
    const NestingRule *rule = nesting_rule(kind);
    return rule != nullptr && rule->child;
}
