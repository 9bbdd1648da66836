#pragma once

#include "librarytreeover.h"

#include "tree/view/hierarchy.h"

#include <QModelIndexList>

// The list of a library tab whose reader built a catalog tree: the tab's catalog tree view
// (Hierarchy) over the reader's model, its cells the elements themselves.
class LibraryCatalogTree : public LibraryTreeOver<Hierarchy>
{
public:
    explicit LibraryCatalogTree(Hierarchy *hierarchy);

    bool has_rows() const override;

    int selection_count() const override;
    bool possible_to_add(QStandardItem *target) const override;
    QString selected_text() const override;
    QStringList folders_of_components() const override;
    QStandardItem *selected_element() override;
    QList<QStandardItem *> selected_elements(const std::function<void()> &building) override;
    bool opens(const QModelIndex &index) const override;
    void open_or_close(const QModelIndex &index) override;

    void save_expansion() override;
    bool searching() const override;
    bool search(const Search &search) override;

    KindNumbers gather_all() override;
    KindNumbers gather_selection() override;
    int synchronise(const SynchroTarget &target, bool selection, const QString &kind,
                    const QStringList &numbers, bool creation) override;

    // The attribute numbers of the items found of that kind, which go into that kind's list
    // of every element.
    QStringList get_attributes(const QModelIndexList &search_list, const QString &item_type);
    // The item, if a folder, material or component, into its kind's list of selected elements,
    // its numbers into that kind's numbers, then the same for its child elements.
    void get_attributes_child_selection(QStandardItem *item, QStringList &folders_list,
                                        QStringList &materials_list, QStringList &components_list);
    // Synchronises the elements of one kind; among namesakes only the first counts.
    int library_synchro_action(AttributeRowCommands &rows,
                               const QList<QStandardItem *> &library_elements,
                               const QStringList &numbers, const QString &kind, bool creation);

    QList<QStandardItem *> folders_all_list;
    QList<QStandardItem *> materials_all_list;
    QList<QStandardItem *> component_all_list;
    QList<QStandardItem *> folders_select_list;
    QList<QStandardItem *> materials_select_list;
    QList<QStandardItem *> component_select_list;
};
