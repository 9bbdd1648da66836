#pragma once

#include "librarytreeover.h"

#include "libraryrowsview.h"

#include "conversion/compactrows.h"

#include <QSet>
#include <QVector>

#include <optional>

class LibraryRowsModel;

// The list of a library tab whose reader kept its rows compact (price lists of millions of
// rows): the tab's list view over its rows model. Only what the tab takes of the elements is
// made into catalog rows: the one material or component selected, the elements added, the
// namesakes of the catalog a synchronisation gives values; a folder's selection makes none.
class LibraryCompactTree : public LibraryTreeOver<LibraryRowsView>
{
public:
    using Node = CompactRows::Node;

    LibraryCompactTree(LibraryRowsView *view, LibraryRowsModel *model);

    bool has_rows() const override;

    int selection_count() const override;
    bool possible_to_add(QStandardItem *target) const override;
    QString selected_text() const override;
    QStringList folders_of_components() const override;
    QStandardItem *selected_element() override;
    bool children_ask() override;
    bool children_answered() const override { return m_with_children.has_value(); }
    bool elements_given() const override { return true; }
    int rows_to_make(int limit) const override;
    QList<QStandardItem *> selected_elements(const std::function<void()> &building) override;
    void added(const std::function<void()> &building) override;
    bool opens(const QModelIndex &index) const override;
    void open_or_close(const QModelIndex &index) override;

    void save_expansion() override;
    bool searching() const override;
    bool search(const Search &search) override;

    KindNumbers gather_all() override;
    KindNumbers gather_selection() override;
    int synchronise(const SynchroTarget &target, bool selection, const QString &kind,
                    const QStringList &numbers, bool creation) override;

private:
    // The numbers of the rows the factory makes of an element: the description's (207) but
    // for links, then its attributes'.
    QStringList node_numbers(Node node) const;
    void gather_node(Node node, QStringList &folders, QStringList &materials,
                     QStringList &components);

    // Whether the selected node's branch is made for an add: as answered, else the whole one.
    bool with_branch(Node node) const;

    LibraryRowsModel *m_model;
    // The selected nodes whose children go with them, as children_ask() was answered; until
    // the add is over.
    std::optional<QSet<Node>> m_with_children;
    // The elements gathered last, per kind: folders, materials and components.
    QVector<Node> m_all[3];
    QVector<Node> m_selected[3];
};
