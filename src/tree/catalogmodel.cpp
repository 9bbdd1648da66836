/*
 * Manages a whole catalog tree: its root, its top-level rows, branch copies, counts and lookups by
 * guid. The root is a plain QStandardItem, so it gets its type and guid as stored data and has its
 * own branch in the child queries. clone_line and clone_children call each other, one level of the
 * tree at a time, and hand back cells that stand in no tree yet. Name and guid queries for
 * elements go to NameIndex, while statistics and the search for other cells walk the rows.
 */
#include "catalogmodel.h"

#include "catalogitem.h"
#include "guid.h"
#include "info.h"
#include "nameindex.h"

#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hierarchy"), QStringLiteral("CatalogModel"), function, detail});
}

// Calls `visit` on every row (its three cells, some possibly null) below `parent`, depth first.
template <typename Visit> bool walk_rows(const QStandardItem *parent, Visit &&visit)
{
    // A row is visited before the rows under its value cell; the other two cells are not descended
    // into. Once `visit` returns false, that false passes up through every level and ends the
    // whole walk.
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *value = parent->child(row, col_cat_value);
        if (!visit(value, parent->child(row, col_cat_desc), parent->child(row, col_cat_number)))
            return false;
        if (value != nullptr && value->hasChildren() && !walk_rows(value, visit))
            return false;
    }
    return true;
}

} // namespace

CatalogModel::CatalogModel(QObject *parent)
    : QStandardItemModel(parent), m_names(std::make_unique<NameIndex>(this))
{
    initialize_root();
}

CatalogModel::~CatalogModel() = default;

QList<QStandardItem *> CatalogModel::elements_named(const QString &name) const
{
    return m_names->elements_named(name);
}

int CatalogModel::element_count() const
{
    return m_names->element_count();
}

QList<QStandardItem *> CatalogModel::elements_by_uuid(const QUuid &uuid) const
{
    return m_names->elements_by_uuid(uuid);
}

void CatalogModel::set_catalog_name(const QString &name)
{
    // The name is kept because QStandardItemModel::clear() drops the header labels, and
    // initialize_root() then writes them again from this member.
    m_catalog_name = name;
    setHorizontalHeaderLabels({name, tr("Description")});
}

bool CatalogModel::appendRow(const CatalogRow &row)
{
    return insert_catalog_row(invisibleRootItem(), -1, row, QStringLiteral("CatalogModel"),
                              QStringLiteral("appendRow"));
}

bool CatalogModel::insertRow(int position, const CatalogRow &row)
{
    if (position < 0) {
        log_line(QStringLiteral("insertRow"), QStringLiteral("row %1 out of range").arg(position));
        return false;
    }
    return insert_catalog_row(invisibleRootItem(), position, row, QStringLiteral("CatalogModel"),
                              QStringLiteral("insertRow"));
}

void CatalogModel::clear()
{
    // The base call discards the old root along with its type and guid, so initialize_root() must
    // come after it. The root guid is drawn anew, and one taken before clear() no longer finds the
    // root.
    QStandardItemModel::clear();
    m_catalog_names.clear();
    initialize_root();
}

void CatalogModel::initialize_root()
{
    QStandardItem *root = invisibleRootItem();
    // Written without braces, the same form as CatalogItem::guid(), since get_qs_by_guid compares
    // the root's guid as text.
    m_root_guid = new_guid().toString(QUuid::WithoutBraces);
    root->setData(folder_code, type_role);
    root->setData(m_root_guid, guid_role);
    set_catalog_name(m_catalog_name);
}

CatalogRow CatalogModel::clone_line(const CatalogRow &row, bool new_guid, bool tooltips,
                                    int with_children, const std::function<void()> &building)
{
    // The two Info tests are what permits the static_casts below. The value cell is copied before
    // the Info cells, so a failure there leaves nothing to free.
    if (row.size() != col_cat_count || CatalogItem::from(row.at(col_cat_value)) == nullptr ||
        !CatalogItem::is_kind(row.at(col_cat_desc), ItemKind::info) ||
        !CatalogItem::is_kind(row.at(col_cat_number), ItemKind::info)) {
        log_line(QStringLiteral("clone_line"), QStringLiteral("not a catalog row of three cells"));
        return CatalogRow();
    }
    CatalogItem *value =
        clone_children(row.at(col_cat_value), new_guid, tooltips, with_children, building);
    if (value == nullptr) {
        log_line(QStringLiteral("clone_line"), QStringLiteral("value cell not copied"));
        return CatalogRow();
    }
    return {value, static_cast<const Info *>(row.at(col_cat_desc))->clone_creation(new_guid),
            static_cast<const Info *>(row.at(col_cat_number))->clone_creation(new_guid)};
}

CatalogItem *CatalogModel::clone_children(const QStandardItem *item, bool new_guid, bool tooltips,
                                          int with_children, const std::function<void()> &building)
{
    const CatalogItem *source = CatalogItem::from(item);
    if (source == nullptr) {
        log_line(QStringLiteral("clone_children"), QStringLiteral("not a catalog item"));
        return nullptr;
    }
    CatalogItem *copy = source->clone_creation(new_guid, tooltips);
    // -1 copies the whole branch, 0 only the attribute rows. With 2, the child elements are copied
    // with depth 1, their children with depth 0, and those keep only attribute rows. At 0 the next
    // depth becomes -1, but only attribute rows are passed on with it.
    const bool children = with_children == -1 || with_children > 0;
    const int depth = with_children > -1 ? with_children - 1 : with_children;
    for (const CatalogRow &row : source->get_children_qs(children, true)) {
        // Elements go only where the copy takes them as children, so a folder copy never
        // holds both folders and materials.
        const QStandardItem *value = row.at(col_cat_value);
        // The copy is asked as filled so far, so earlier rows influence which later ones fit. A
        // row left out takes its branch with it and skips the call of `building`.
        if (CatalogItem::is_element(value) &&
            !copy->accepts_child(CatalogItem::from(value)->kind_code()))
            continue;
        const CatalogRow copied = clone_line(row, new_guid, tooltips, depth, building);
        // After a refusal by appendRow the cells are still owned here and are freed; an empty row
        // from clone_line leaves nothing to delete. Either way the remaining rows are still
        // copied.
        if (copied.size() != col_cat_count || !copy->appendRow(copied)) {
            log_line(QStringLiteral("clone_children"), QStringLiteral("row not copied"));
            qDeleteAll(copied);
        }
        if (building)
            building();
    }
    return copy;
}

QStringList CatalogModel::get_children_type_list(const QStandardItem *item) const
{
    if (const CatalogItem *catalog_item = CatalogItem::from(item))
        return catalog_item->get_children_type_list();
    // A null item gives an empty list here, whereas get_children_name takes null to mean the root.
    if (item != invisibleRootItem())
        return QStringList();
    QStringList kinds;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *value = QStandardItemModel::item(row, col_cat_value);
        if (CatalogItem::is_element(value))
            kinds.append(CatalogItem::from(value)->kind_code());
    }
    return kinds;
}

QStringList CatalogModel::get_children_name(bool upper, const QStandardItem *item) const
{
    if (const CatalogItem *catalog_item = CatalogItem::from(item))
        return catalog_item->get_children_name(upper);
    if (item != nullptr && item != invisibleRootItem())
        return QStringList();
    // At the root every row with a value cell gives a name, whatever its kind, while
    // CatalogItem::get_children_name names elements only.
    QStringList names;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *value = QStandardItemModel::item(row, col_cat_value);
        if (value == nullptr) {
            log_line(QStringLiteral("get_children_name"), QStringLiteral("row %1 empty").arg(row));
            continue;
        }
        names.append(upper ? value->text().toUpper() : value->text());
    }
    return names;
}

Statistics CatalogModel::get_statistic() const
{
    static const std::pair<ItemKind, int Statistics::*> counters[] = {
        {ItemKind::folder, &Statistics::folder_count},
        {ItemKind::material, &Statistics::material_count},
        {ItemKind::component, &Statistics::component_count},
        {ItemKind::link, &Statistics::link_count},
        {ItemKind::attribute, &Statistics::attribute_count},
    };
    Statistics statistics;
    walk_rows(invisibleRootItem(),
              [&statistics](QStandardItem *value, QStandardItem *, QStandardItem *number) {
                  // A value cell has one kind and raises at most one counter. The formula count
                  // looks at the number cell instead, so one attribute row can add to both
                  // attribute_count and formula_count.
                  for (const auto &[kind, counter] : counters) {
                      if (CatalogItem::is_kind(value, kind))
                          ++(statistics.*counter);
                  }
                  if (number != nullptr && formula_attributes_set.contains(number->text()))
                      ++statistics.formula_count;
                  return true;
              });
    return statistics;
}

QStandardItem *CatalogModel::get_qs_by_guid(const QString &guid) const
{
    if (guid.isEmpty())
        return nullptr;
    // The root is matched here because walk_rows starts below it and would never find it.
    if (guid == m_root_guid)
        return invisibleRootItem();
    const QUuid uuid = QUuid::fromString(guid);
    if (uuid.isNull())
        return nullptr;
    // Elements through the index; other cells by a walk.
    const QList<QStandardItem *> elements = elements_by_uuid(uuid);
    // Copies made with their old guid can share it. With no element or several, the walk decides
    // and gives the first matching cell in tree order, which may be an attribute or Info cell.
    return elements.size() == 1 ? elements.first() : find_uuid(this, uuid);
}

QStandardItem *CatalogModel::find_uuid(const QStandardItemModel *model, const QUuid &uuid)
{
    if (model == nullptr || uuid.isNull())
        return nullptr;
    QStandardItem *found = nullptr;
    walk_rows(model->invisibleRootItem(),
              [&](QStandardItem *value, QStandardItem *description, QStandardItem *number) {
                  for (QStandardItem *cell : {value, description, number}) {
                      const CatalogItem *catalog_cell = CatalogItem::from(cell);
                      // uuid() draws a guid for a cell that had none, so the walk gives one to
                      // each catalog cell it passes.
                      if (catalog_cell != nullptr && catalog_cell->uuid() == uuid) {
                          found = cell;
                          return false;
                      }
                  }
                  return true;
              });
    return found;
}

QMap<int, QVariant> CatalogModel::itemData(const QModelIndex &index) const
{
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    if (const CatalogItem *cell = CatalogItem::from(itemFromIndex(index))) {
        // The base map comes from QStandardItem's role list, where a catalog cell keeps neither
        // text, kind nor guid, so they are added from data().
        for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole), type_role, guid_role,
                               int(Qt::DecorationRole), int(Qt::FontRole), int(Qt::ForegroundRole),
                               int(Qt::ToolTipRole)}) {
            const QVariant value = cell->data(role);
            if (value.isValid())
                roles.insert(role, value);
        }
    }
    return roles;
}

bool CatalogModel::setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles)
{
    CatalogItem *cell = CatalogItem::from(itemFromIndex(index));
    if (cell == nullptr)
        return QStandardItemModel::setItemData(index, roles);
    // Each value goes through the cell's own setData, so text and guid reach the members and the
    // name index. Roles absent from the map stay as they are, and the result is true even when a
    // cell refuses a kind.
    for (auto role = roles.constBegin(); role != roles.constEnd(); ++role)
        cell->setData(role.value(), role.key());
    return true;
}
