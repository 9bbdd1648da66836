#pragma once

#include "catalogrows.h"
#include "statistics.h"

#include "foundation/catalognames.h"

#include <QStandardItemModel>
#include <QUuid>

#include <functional>

#include <memory>

class CatalogItem;
class NameIndex;

// The tree of one catalog: the open catalog, a library tab's database or a tree that a reader
// builds. Rows are three cells; the invisible root behaves as a folder with its own guid.
// Its flags are its cells' own: the tree's filter answers the defaults from its notes.
class CatalogModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CatalogModel(QObject *parent = nullptr);
    ~CatalogModel() override;

    // The invisible root: kind "Folder", guid root_guid().
    QStandardItem *root() const { return invisibleRootItem(); }
    const QString &root_guid() const { return m_root_guid; }
    const QString &catalog_name() const { return m_catalog_name; }

    // Names the header: the catalog name, then "Description".
    void set_catalog_name(const QString &name);

    // The region of the catalog file the rows were read from (its Region, "EN" for "GB", the
    // interface language of the reading when it has none); empty for rows read from anything
    // else. Its dates are held in that region's order; the writer puts them in the order of the
    // Region it writes.
    const QString &region() const { return m_region; }
    void set_region(const QString &region) { m_region = region; }

    // Top-level rows of exactly three free cells; anything else is refused with a log line and
    // false, and the caller keeps the cells.
    bool appendRow(const CatalogRow &row);
    bool insertRow(int position, const CatalogRow &row);

    // Around a reader's whole run: views attached meanwhile show nothing until the end.
    void begin_reset() { beginResetModel(); }
    void end_reset() { endResetModel(); }

    // Removes every row and their names, then sets up the root again with a new guid and the
    // stored name.
    void clear();
    void initialize_root();

    // A deep copy of an element row. `with_children` -1 copies the whole sub-tree, n >= 0 the
    // attribute rows and n levels of child elements. Empty on a malformed row. `building`, when
    // given, is called after each row copied: the branch of a price list's folder takes
    // seconds, during which the busy window is to be painted.
    static CatalogRow clone_line(const CatalogRow &row, bool new_guid = true, bool tooltips = true,
                                 int with_children = -1,
                                 const std::function<void()> &building = nullptr);
    // The copy of one element with its copied rows, or null.
    static CatalogItem *clone_children(const QStandardItem *item, bool new_guid = true,
                                       bool tooltips = true, int with_children = -1,
                                       const std::function<void()> &building = nullptr);

    // The kinds of the child elements of an item, or of the top-level rows for the root.
    QStringList get_children_type_list(const QStandardItem *item) const;
    // The names of the child elements, or of the top-level rows when item is null or the root.
    QStringList get_children_name(bool upper, const QStandardItem *item = nullptr) const;

    Statistics get_statistic() const;

    // The element cells (folders, materials, components, links) whose text is exactly `name`,
    // in tree order, through the model's name index: no walk of the tree.
    QList<QStandardItem *> elements_named(const QString &name) const;
    // The element cells carrying that guid, through the same index.
    QList<QStandardItem *> elements_by_uuid(const QUuid &uuid) const;
    const NameIndex &name_index() const { return *m_names; }
    NameIndex &name_index() { return *m_names; }
    // How many elements the catalog holds, through the same index.
    int element_count() const;

    // The names of the catalog's materials and links (see CatalogNames): the catalog's own, read
    // and changed through its MaterialRegistry (document/) or, below it, through this model.
    const CatalogNames &catalog_names() const { return m_catalog_names; }
    CatalogNames &catalog_names() { return m_catalog_names; }

    // The cell carrying that guid (the root for root_guid), or null.
    QStandardItem *get_qs_by_guid(const QString &guid) const;
    static QStandardItem *find_uuid(const QStandardItemModel *model, const QUuid &uuid);

    // Catalog cells keep their text, kind and guid apart and work out their looks: these go
    // through the cells' data() and setData() instead of QStandardItem's role list.
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    bool setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles) override;

signals:
    // Element rows leave the tree to come back in a moment, within one change of the tree (see
    // replace_catalog_rows): a view keeps what it showed of them.
    void rows_leaving_awhile(const QList<QStandardItem *> &cells);
    void rows_back(const QList<QStandardItem *> &cells);

private:
    // Destroyed before the cells, which then need not tell it of their end.
    std::unique_ptr<NameIndex> m_names;
    CatalogNames m_catalog_names;
    QString m_root_guid;
    QString m_catalog_name;
    QString m_region;
};
