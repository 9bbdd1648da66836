#pragma once

#include "librarytree.h"

#include "conversion/compactrows.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class CatalogItem;
class CatalogModel;
class QStandardItem;
class TarveloDatas;

// The tree of a library tab whose reader kept its rows compact (CompactRows): folders and
// elements in the three columns of a catalog tree (name, description, code number), looking
// as the catalog cells look, with attribute rows left out as the tab's tree leaves them out.
// The catalog rows of an element are made by the row factory only when the tab needs them (its
// details, an add, a drag), and kept among the model's made rows.
//
// The tab's search filters the tree here, as the catalog views' filters do: a row shows when its
// text (or one of its attribute rows' texts) matches, with its kind and number, or when a row
// below it shows, and the kinds searched keep only the elements of those kinds and their
// parents. Elements are compared in one pass over the compact rows.
//
// An element of more than `fetch_rows` children gives the view its first `fetch_rows` at first,
// and more each time the view asks (canFetchMore / fetchMore, when it is scrolled to the last
// of them): opening a folder of millions of rows lays out what can be seen, not every row.
class LibraryRowsModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using Node = CompactRows::Node;

    using Search = LibraryTree::Search;

    explicit LibraryRowsModel(TarveloDatas *tarvelo, QObject *parent = nullptr);
    ~LibraryRowsModel() override;

    // Shows these rows instead of the former ones (null: none). The rows shown while they were
    // read (show_reading) are taken as they are shown.
    void set_rows(std::unique_ptr<CompactRows> rows);
    // Shows rows a reader is still adding to, which it keeps until it hands them over.
    void show_reading(const CompactRows *rows);
    // Shows the elements added to the rows since the last call, while a reading goes on.
    void publish();
    const CompactRows *rows() const { return m_rows; }
    // Whether the rows shown are those of a reading still going on.
    bool shows_reading() const { return m_rows != nullptr && m_owned == nullptr; }
    bool has_rows() const;
    // The elements shown so far.
    Node element_count() const { return m_published; }

    // The start of a text a cell shows: a cell lays out the whole of its text at each paint or
    // size of its column, which for a value of a megabyte takes seconds. The value stays whole
    // in the rows, for the search, the copy and the add.
    static QString shown_start(const QString &text);
    static constexpr int shown_length = 2000;

    // The element of a position (top for an invalid one).
    Node node(const QModelIndex &index) const;
    // The position of a node's row (invalid when it is not shown).
    QModelIndex index_of(Node node, int column = 0) const;
    // The kind code of a node ("Folder", "Material", ...).
    static const QString &kind_code(ItemKind kind);
    // Whether the node is a folder holding components, told from the compact rows: a catalog's
    // folder takes none, so such a folder is neither added nor dragged.
    bool folder_of_components(Node node) const;
    // The rows shown below a node, and the node of each, those the view was not given yet
    // included.
    int shown_count(Node node) const;
    Node shown_child(Node node, int row) const;
    // Per node, the rows of its children that hold rows shown, in order: the few elements a
    // walk of the shown rows in view order must open, found without a look at every row.
    QHash<Node, QVector<int>> holder_rows() const;

    // Filters the tree on the search; false, with the tree as it was, when nothing is found.
    // `hits` gets the elements found, in tree order. A search through millions of rows takes
    // about a second: `progress`, when given, is called every few thousand rows.
    bool search(const Search &search, QVector<Node> *hits = nullptr,
                const std::function<void()> &progress = nullptr);
    // Shows every row again; false when no search was shown.
    bool search_clear();
    bool searching() const { return m_searching; }
    // The texts of values met by the last search, kept until the next one.
    int shown_texts_kept() const { return m_shown_texts.size(); }

    // The value cell of the element's catalog row, with its attribute rows and, with `branch`,
    // its branch, made by the row factory as the reader made it; null for the top or a node not
    // held. The made rows stay until forget_made(). `building` is called every few hundred
    // elements made.
    QStandardItem *made(Node node, bool branch = true,
                        const std::function<void()> &building = nullptr);
    // Frees the made rows; `building`, when given, is called between blocks of rows freed: the
    // branch of a whole price list takes a second to free.
    void forget_made(const std::function<void()> &building = nullptr);
    int made_count() const { return int(m_made_cells.size()); }

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    // Gives the view as many rows again as it has (at least fetch_rows), once per turn of the
    // event loop: the view asks for more both while it lays out an opened row and after it.
    void fetchMore(const QModelIndex &parent) override;
    // Gives the view the rows of the node's parents down to the node's: false when the node
    // is not shown.
    bool fetch_through(Node node);
    // Gives the view every row of the node: a command on whole elements (select all, open
    // from the menus) reaches all their rows.
    void fetch_all(Node node) { give(node, shown_count(node)); }
    // The rows of the node the view was given.
    int given_count(Node node) const;

    // Rows of one element given to the view at first.
    static constexpr int fetch_rows = 100000;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The header's first title: the tab's title. The others are told again too, in the
    // interface language.
    void set_title(const QString &title);

private:
    class Matcher;

    int shown_row(Node node) const;
    // Gives the view the node's rows up to `count`.
    void give(Node node, int count);
    // The rows a search shows: per node, whether it matched itself (or by an attribute row) and
    // whether it shows. False when no top-level row shows.
    bool filter(const Search &search, const Matcher &matches, std::vector<quint8> &flags,
                const std::function<void()> &progress);
    // Whether the rows of the attribute's number show its values as they are stored.
    bool shows_as_stored(const CompactRows::Attribute &attribute);
    // The text an attribute row shows, as the row factory would make it.
    QString shown_text(Node node, const CompactRows::Attribute &attribute);
    const CatalogItem *look_of(ItemKind kind) const;

    // Installs the rows to show, owned or not.
    void install(const CompactRows *rows, std::unique_ptr<CompactRows> owned);

    TarveloDatas *m_tarvelo;
    const CompactRows *m_rows = nullptr;
    std::unique_ptr<CompactRows> m_owned;
    QString m_title;
    // Elements shown: those up to this node (a reading may still add some).
    Node m_published = 0;
    // Children shown per node that has children.
    QHash<Node, int> m_shown;
    // The rows given to the view, per node of more than fetch_rows rows given more.
    QHash<Node, int> m_given;
    // The nodes given more rows in this turn of the event loop.
    QSet<Node> m_given_now;

    bool m_searching = false;
    // During a search: the children shown per node, and each shown node's row among them.
    QHash<Node, QVector<Node>> m_found_children;
    std::vector<qint32> m_found_row;

    // Whether each column (the description first) shows its values as they are stored, and
    // the texts of the others met last.
    std::vector<qint8> m_plain_columns;
    QHash<QPair<int, QString>, QString> m_shown_texts;
    static constexpr int shown_texts_limit = 65536;

    // One cell of each element kind and an Info cell, for the looks of the rows.
    std::vector<std::unique_ptr<CatalogItem>> m_looks;

    // Frees the rows below `element`, a block at a time, `building` called after each block.
    static void free_in_blocks(QStandardItem *element, const std::function<void()> &building);

    CatalogModel *m_made_model;
    QHash<Node, QStandardItem *> m_made_cells;
    // The nodes whose rows were made without their branch.
    QSet<Node> m_made_alone;
};
