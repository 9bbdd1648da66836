#pragma once

#include "librarytabbase.h"
#include "librarytree.h"

#include "tree/clipboarddatas.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <memory>

class CatalogDatas;
class CompactRows;
class Hierarchy;
class LibraryCatalogTree;
class LibraryCompactTree;
class LibraryRowsModel;
class LibraryRowsView;
class QStackedWidget;
class QTreeView;
class Library;
class LibrarySynchro;
class QStandardItemModel;
class SearchFilterWidget;
class Splash;
class TarveloDatas;

namespace Ui {
class LibraryTab;
}

// The tab of one library in use: its database read into a read-only catalog tree, with the
// attribute details of the selected element. A reader that keeps its rows compact (price lists
// of millions of rows) is shown by a list of the tab's own (rows_view) instead of the catalog
// tree; the tab works on whichever it shows through one LibraryTree. In add mode its selection
// goes into the open catalog through the document's paste; in choice mode one attribute of the
// details is handed to the search and replace. Its synchronise button copies chosen attribute
// values onto the catalog's elements of the same name and kind.
class LibraryTab : public LibraryTabBase
{
    Q_OBJECT

public:
    // Attribute numbers per element kind code ("Folder", "Material", "Component").
    using KindNumbers = LibraryTree::KindNumbers;

    LibraryTab(Library *widget_library, const QString &bdd_type, const QString &bdd_path_file,
               const QString &title);
    ~LibraryTab() override;

    void mode_manage() override;
    void loading_model() override;
    bool tree_has_rows() const override;
    QWidget *focus_widget() override;

    void manage_add_button();
    void creation_bottom_message();
    void library_load_end();
    void library_error_show(const QStringList &errors);
    void library_hierarchy_selection_changed();
    bool library_possible_to_add() const;
    void details_reset();
    void details_add(const QString &number, const QString &name, const QString &value);
    void details_header_manage();

    // Search
    void search_line_changed();
    void search_action(bool update = false);
    void search_refresh();
    void search_filter_show();
    void search_filter_enter_pressed();
    void search_filter_changed();
    void search_clear();
    void get_search_current_text();
    void search_text(const QString &text);
    // The tab's search filter popup, made at its first use (the shared chooser exists by then).
    SearchFilterWidget *search_filter();

    void library_refresh();
    void library_hierarchy_menu_show(const QPoint &point);
    void expand_menu_show();
    void collapse_menu_show();
    void details_menu_show(const QPoint &point);
    void copier_la_valeur(const QModelIndex &index);

    // Adding and choosing
    void details_selected();
    void ajouter_datas();
    void library_hierarchy_double_clicked();
    void ajouter_datas_action();
    bool add_items_action();
    // Tells that the folders of lists of components were not added.
    void folders_of_components_refused(const QStringList &folders);
    void add_attributes_action();
    bool remplacer_verif_possibilite() const;
    void remplacer_choisir_attribut();

    // Gathering for the synchronisation: the list's attribute numbers per kind, over the
    // whole list or the selection; the elements are kept for the synchronisation.
    KindNumbers get_attributes_all();
    KindNumbers get_attributes_selection();

    // Synchronisation
    void library_synchro_clicked();
    void library_synchro_started(bool selection, const QStringList &folders,
                                 const QStringList &materials, const QStringList &components,
                                 bool creation);

    bool add_mode() const { return current_mode == QLatin1String("Ajout"); }
    // The tree of the reader's catalog rows, with the elements it gathered last.
    LibraryCatalogTree &catalog_tree() const { return *m_catalog_tree; }
    // The details rows as (number, name, value), for the window and its tests.
    QList<QStringList> details_rows() const;

    std::unique_ptr<Ui::LibraryTab> ui;
    Hierarchy *hierarchy = nullptr;
    // The list of a reader's compact rows, shown in the catalog tree's place.
    LibraryRowsView *rows_view = nullptr;
    LibraryRowsModel *rows_model = nullptr;
    Library *widget_library = nullptr;
    std::unique_ptr<Splash> loading;
    LibrarySynchro *widget_synchro = nullptr;
    QStandardItemModel *library_detail_model = nullptr;
    bool details_select = false;

signals:
    // The elements to add; with `children_answered` each holds just the branch that goes along,
    // with `given` they were made for the add and are placed themselves.
    void ajouter_signal(const ClipboardDatas &clipboard, const ClipboardDatas &cut_clipboard,
                        bool children_answered, bool given);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CatalogDatas *catalog() const;
    TarveloDatas *tarvelo() const;
    // Shows the reader's compact rows, or the catalog tree when there are none.
    void show_rows(std::unique_ptr<CompactRows> rows);
    // Shows the list of compact rows rather than the catalog tree, or the other way round.
    void show_tree(LibraryTree *tree);
    Hierarchy *hierarchy_main() const;
    // The host's name of an attribute number; null text without definition.
    QString attribute_name(const QString &number) const;
    // Selected rows of the details table (number cells), in selection order.
    QModelIndexList details_selection() const;
    // The whole text of a details cell: a long value shows only its start.
    QString detail_text(const QModelIndex &index) const;
    static constexpr int whole_value_role = Qt::UserRole + 1;
    void retranslate();
    void log(const QString &function, const QString &detail) const;

    QStackedWidget *m_trees = nullptr;
    std::unique_ptr<LibraryCatalogTree> m_catalog_tree;
    std::unique_ptr<LibraryCompactTree> m_compact_tree;
    // The one of the two the tab shows.
    LibraryTree *m_tree = nullptr;
    bool m_load_completed = false;
    // Set by a reading the user asked for again: a CSV list's question is asked again.
    bool m_ask_row_kind = false;
    // Parented to the main window like every popup: the tab deletes it with itself.
    QPointer<SearchFilterWidget> search_filter_widget;
};
