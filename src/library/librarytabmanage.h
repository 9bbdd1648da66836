#pragma once

#include "libraryconfig.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class DetectionCache;
class Library;
class LibraryModify;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;

namespace Ui {
class LibraryTabManage;
}

// The management tab, first tab of the library window: the list of known libraries (stored in
// library_config) shown by category, with the commands that add, change, delete and switch
// libraries on and off, and the drop of a database file.
class LibraryTabManage : public QWidget
{
    Q_OBJECT

public:
    enum Column
    {
        icon_col = 0,
        title_col = 1,
        bdd_path_col = 2,
        bdd_type_col = 3,
        used_col = 4
    };

    explicit LibraryTabManage(Library *widget_library);
    ~LibraryTabManage() override;

    void language_changed();

    // The list.
    void library_initialize();
    void library_reset();
    void library_add_clicked();
    void library_add_action(const QString &title, const QString &bdd_path_file,
                            const QString &bdd_type, bool used_bool = false);
    void library_add_drop(const QString &bdd_type, const QString &bdd_path_file,
                          const QString &title);
    QStringList library_find_all_titles() const;
    QString library_find_title(const QString &current_title, const QStringList &titles_list) const;
    void library_modify_clicked();
    void library_modify_tab(const QString &title);
    void library_modify_show(const QModelIndex &index);
    void library_modify_action(const QString &bdd_type, const QString &bdd_path_file,
                               const QString &title, const QString &original_title);
    void library_delete_clicked();
    void library_used_clicked();
    void library_used_changed(int tab_index);
    void library_used_action(const QModelIndex &index);
    void library_save_action();
    void library_save_setting();
    // Writes the list; a file that cannot be written is told, and false.
    bool library_save_config();
    int get_index_tab_by_name(const QString &title) const;
    static std::optional<QString> find_qm_text(const QModelIndex &index, int column);
    static QModelIndex find_qm(const QModelIndex &index, int column);
    QModelIndex find_qm_title(const QString &title) const;
    QString find_bdd_path_file(const QString &title) const;

    // The views.
    bool category_changed(const QModelIndex &index);
    bool catagory_choose(const QString &bdd_type);
    // The key of the category that shows a kind.
    static QString category_convert(const QString &bdd_type);
    void library_header_manage();
    bool library_select_row(const QString &title);
    bool library_select_row_by_qm(const QModelIndex &index);
    void library_selection_changed(const QModelIndex &index);
    void library_used_manage(const std::optional<QString> &state);
    void library_double_clicked(const QModelIndex &index);
    void library_scroll();
    void library_button_creation(const QModelIndex &index, const QString &name);
    void library_buttons_refresh();
    void library_help_show();
    void library_menu_show(const QPoint &point);
    bool drop_check_valide_bdd(const QString &bdd_path_file, bool add = false);

    // The row of a model index's category, -1 when none is current.
    int current_category() const;
    // The kinds a category shows, as its filter, from the category's key.
    static QString category_filter(const QString &key);
    // The label of a category in the interface language.
    static QString category_label(const QString &key);

    std::unique_ptr<Ui::LibraryTabManage> ui;
    Library *widget_library = nullptr;
    QTabWidget *library_tabs = nullptr;
    LibraryModify *widget_library_modify = nullptr;
    QStandardItemModel *library_model = nullptr;
    QSortFilterProxyModel *library_filter = nullptr;
    QStandardItemModel *category_model = nullptr;
    DetectionCache *detection_cache = nullptr;
    QStringList bdd_type_list;
    bool initialize_ok = false;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void categories_initialize();
    void categories_translate();
    void model_headers();
    QString drop_path(const QMimeData *mime) const;
    void use_cell_paint(const QModelIndex &used_index, bool on);
    void show_error(const QString &message);
    QModelIndex current_model_index() const;

    // The stored list could not be read: it is not written over until the list changes.
    bool m_config_damaged = false;
    bool m_list_changed = false;
};
