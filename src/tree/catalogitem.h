#pragma once

#include "catalogrows.h"
#include "itemkind.h"

#include <QMap>
#include <QStandardItem>
#include <QString>
#include <QStringList>
#include <QUuid>

class CellRegistry;
struct CellSlot;
struct NestingRule;

// A place where a new element goes: under `parent` at `row`.
struct AddPlace
{
    QStandardItem *parent = nullptr;
    int row = -1;
};

// One cell of a catalog tree. Every catalog row is three cells: the value cell (an element or
// an attribute value), then two Info cells (description or choice index, and number).
//
// A cell is kept small, since a big catalog has millions: its kind is its class, its guid a
// QUuid, its text a member of its own rather than an entry of the item's role list, and its
// looks (icon, font, colour, tooltip) are worked out when a view asks for them instead of
// being stored. Data a caller sets explicitly for one of those roles takes precedence. Text,
// kind and guid go through data() and setData() (and the model's itemData() and
// setItemData()), never through QStandardItem's own role list.
class CatalogItem : public QStandardItem
{
public:
    ~CatalogItem() override;
    CatalogItem(const CatalogItem &) = delete;
    CatalogItem &operator=(const CatalogItem &) = delete;

    // The item as a catalog cell, or null for any other item.
    static CatalogItem *from(QStandardItem *item);
    static const CatalogItem *from(const QStandardItem *item);
    // Whether the item is a folder, material, component or link cell.
    static bool is_element(const QStandardItem *item);
    static bool is_kind(const QStandardItem *item, ItemKind kind);

    int type() const override { return int(m_kind); }
    ItemKind kind() const { return m_kind; }
    // The code stored under type_role.
    virtual const QString &kind_code() const;

    // The guid in its 36-character text form.
    QString guid() const;
    // A cell nobody asked the guid of has none yet: it is drawn on first use.
    QUuid uuid() const;
    // Sets the given guid, or a new random one when it is empty or no UUID; returns it as text.
    QString set_guid(const QString &guid = QString());
    void set_uuid(const QUuid &uuid);

    bool tooltips() const { return m_tooltips; }
    void set_tooltips(bool tooltips) { m_tooltips = tooltips; }
    // The display text, as text() gives it, without going through a QVariant: for walks over
    // every cell of a big catalog.
    const QString &cell_text() const { return m_text; }
    // The text of any item: a catalog cell's own, else text().
    static QString text_of(const QStandardItem *item);

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant &value, int role = Qt::UserRole + 1) override;
    // A cell read from a stream may bring flags of its own in its role list.
    void read(QDataStream &in) override;
    // Whether flags were given to the cell; until then flags() gives QStandardItem's defaults.
    bool has_own_flags() const { return m_own_flags; }
    // A copy of this cell with a new guid, as the model's prototype copies.
    QStandardItem *clone() const override;

    // Add a row of exactly three free cells; anything else is refused with a log line and
    // false, and the caller keeps the cells. insertRow also refuses a position out of range.
    bool appendRow(const CatalogRow &row);
    bool insertRow(int position, const CatalogRow &row);

    // A copy of this one cell without its children: a new guid when `new_guid`, else this one.
    virtual CatalogItem *clone_creation(bool new_guid = true, bool tooltips = true) const = 0;
    // Appends to `destination` a deep copy of every complete child row of `source`.
    static void clone_children(const QStandardItem *source, QStandardItem *destination,
                               bool new_guid = true, bool tooltips = true);
    // Appends to `destination` copies of the attribute rows of `source`, leaving out the code
    // attribute's row and numbers already copied.
    static void clone_attributes(const QStandardItem *source, QStandardItem *destination,
                                 bool new_guid = true);
    // Frees the rows of `element` that are not attribute rows clone_attributes would copy: the
    // element, its element rows taken out, then holds what a copy of it holds.
    static void keep_copied_attributes(QStandardItem *element);

    // Lookups over the leading attribute rows, by attribute number (a text).
    QStringList get_attribute_numbers_list() const;
    QString get_attribute_value_by_number(const QString &number) const;
    CatalogRow get_attribute_line_by_number(const QString &number) const;
    int get_row_attribute_by_number(const QString &number) const;

    // The kind codes of the child element rows, one per row in row order.
    QStringList get_children_type_list() const;
    // The texts of the child element rows in row order.
    QStringList get_children_name(bool upper = false) const;
    // The complete child rows: attribute rows, element rows, or both.
    QList<CatalogRow> get_children_qs(bool children = true, bool attributes = true) const;

    // Row at which new child elements go: after the attribute rows.
    int get_insertion_index(int start = 0) const;
    // Row at which a new attribute row of that number goes, in display order.
    int get_attribute_insertion_index(const QString &number) const;

    // Where an element of that kind may go, keyed by app_text's brother and child words.
    QMap<QString, AddPlace> get_add_possibilities(const QString &kind) const;
    // The kinds that may be added here, with the words telling how.
    QMap<QString, QString> get_type_possibilities() const;
    bool is_possible_to_add(const QString &kind) const;
    // Whether an element of that kind may go under this item (not beside it).
    bool accepts_child(const QString &kind) const;

protected:
    CatalogItem(ItemKind kind, const QString &value, const QString &guid, bool tooltips);

    // The look of the cell for the decoration, font, foreground and tooltip roles: the kind's
    // image and font, and an element's tooltip when it was built with tooltips.
    virtual QVariant look(int role) const;
    virtual const QString &icon_path() const;
    // The guid that debug tooltips show, or an empty text.
    QString debug_guid() const;
    // A copy made by clone_creation, given this cell's guid unless a new one is asked for.
    template <typename Copy> Copy *with_guid(Copy *copy, bool new_guid) const
    {
        if (!new_guid)
            copy->set_uuid(uuid());
        return copy;
    }
    void log(const QString &function, const QString &detail) const;

private:
    friend class CellRegistry;
    friend class NameIndex;

    // The rule for adding an element of that kind here, or null.
    const NestingRule *nesting_rule(const QString &kind) const;

    QString m_text;
    mutable QUuid m_guid;
    ItemKind m_kind;
    bool m_tooltips;
    // Set while the name index of its tree holds this cell, and while that entry is kept
    // though the cell left the tree.
    bool m_indexed = false;
    bool m_away = false;
    // Set while the cell, detached, was indexed with its branch before coming into the tree
    // (NameIndex::index_ahead): its coming in then walks nothing.
    bool m_ahead = false;
    // Set once flags were given to the cell: until then they are QStandardItem's defaults, which
    // a view asks for every row it lays out, answered without reading the role list.
    bool m_own_flags = false;
    // The slot through which holders of detached cells refer to this cell, while some do.
    CellSlot *m_slot = nullptr;
};
