#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <vector>

class CatalogItem;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;

// The element cells (folders, materials, components, links) of one catalog tree by their exact
// text and by their guid, so that a look-up by name costs the same in a catalog of ten materials or
// of a hundred thousand. Built by one walk on the first look-up, then kept in step with the tree:
// rows coming into the model or leaving it through the model's signals, a cell's new text and a
// cell's end through the cells themselves. A reset of the model drops it until the next look-up.
//
// Element rows that leave the tree keep their entries, marked away, until they come back (an
// undo of a delete, a block of rows moved) or are freed (the undo record that held them freed):
// a delete of thousands of materials and its undo then cost a walk of the rows, not thousands of
// look-ups. Away entries are never found, nor counted.
class NameIndex : public QObject
{
public:
    explicit NameIndex(QStandardItemModel *model);
    ~NameIndex() override;
    NameIndex(const NameIndex &) = delete;
    NameIndex &operator=(const NameIndex &) = delete;

    // While a passage lives, element rows that leave the tree and come back into it (a block of
    // rows moved from one parent to another, a stretch taken out and put back at once) keep
    // their entries as they were: neither their leaving nor their coming back walks their
    // branches, which must so come back as they left. Those still out of the tree when the last
    // passage ends are marked away then, as if they had left without one; until then they are
    // counted, though never found. Passages may nest; a null index makes none.
    class Passage
    {
    public:
        explicit Passage(NameIndex *index);
        ~Passage();
        Passage(const Passage &) = delete;
        Passage &operator=(const Passage &) = delete;

    private:
        NameIndex *m_index;
    };

    // The element cells whose text is exactly `name`, in tree order.
    QList<QStandardItem *> elements_named(const QString &name);
    // The element cells carrying that guid (one, unless a guid was copied by mistake).
    QList<QStandardItem *> elements_by_uuid(const QUuid &uuid);
    // How many element cells the index holds: the size of the catalog without a walk once
    // the index is built.
    int element_count();
    // What the index holds that a walk of the tree does not find, and the reverse; empty when
    // the index is true or not built.
    QStringList mismatches() const;
    bool built() const { return m_built; }

    // The rows of `holder` from `first` to `last` came into the tree, or are about to leave it,
    // without the model's signals (a block of rows moved at once, see insert_catalog_rows).
    void add_rows(const QStandardItem *holder, int first, int last);
    void remove_rows(const QStandardItem *holder, int first, int last);
    // Indexes a detached element and its branch before they come into the tree, calling
    // `progress` every few thousand elements: a whole price list takes seconds, which its
    // coming in, one change of the model, would spend without a pause. Its coming in is then
    // not walked again. Nothing while the index is not built.
    void index_ahead(QStandardItem *cell, const std::function<void()> &progress);

    // Called by an indexed cell when its text changes and when it is destroyed.
    static void cell_renamed(CatalogItem *cell, const QString &old_text);
    static void cell_destroyed(CatalogItem *cell);
    // Called by an indexed cell when it takes another guid.
    static void cell_reguided(CatalogItem *cell, const QUuid &old_uuid);

private:
    void build();
    void drop();
    QStandardItem *item_at(const QModelIndex &parent) const;
    void rows_inserted(const QModelIndex &parent, int first, int last);
    void rows_removed(const QModelIndex &parent, int first, int last);
    void add_tree(QStandardItem *cell);
    void remove_tree(QStandardItem *cell);
    // Whether the cell left the tree during the passages alive.
    bool passing(const QStandardItem *cell);
    // The end of the last passage: the rows that left during it and are still out go away.
    void passages_end();
    // An element coming into the tree (or indexed ahead): back from away, or indexed, first
    // leaving the index of another catalog that held it (`alone`: no other index lives).
    void enter(CatalogItem *element, bool alone);
    // The cell leaves the index of another catalog that holds it.
    void leave_other_index(CatalogItem *cell) const;
    bool take(CatalogItem *cell, const QString &text);
    void insert(CatalogItem *cell);
    // Whether no other index lives.
    static bool alone();
    // The cells indexed under the name.
    QSet<CatalogItem *> cells_named(const QString &text) const;

    QStandardItemModel *m_model;
    // The first cell of each name, and the others of the names several cells share: most
    // materials have a name of their own, which costs one look-up to add and to take out, and
    // components share a few names by the thousand, which a cell leaves at the same cost
    // however many share it.
    struct Named
    {
        CatalogItem *first = nullptr;
        // How many cells the name has in m_namesakes.
        int namesakes = 0;
    };
    QHash<QString, Named> m_names;
    QHash<QString, QSet<CatalogItem *>> m_namesakes;
    QMultiHash<QUuid, CatalogItem *> m_guids;
    bool m_built = false;
    // The builds begun and the index's drops: a question answered while the busy window is
    // painted during a build builds the index whole itself, and the build it came into stops
    // there; so does a build whose tree is reset meanwhile.
    int m_builds = 0;
    // The entries marked away.
    int m_away = 0;
    // The passages alive, and the element cells that left the tree during them, their branches
    // not walked: added as they leave, sorted when one comes back (rows leave as a block, then
    // come back as one), so that thousands cost no table of their own.
    int m_passages = 0;
    std::vector<const QStandardItem *> m_passing;
    bool m_passing_sorted = true;
};
