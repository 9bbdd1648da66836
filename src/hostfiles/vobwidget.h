/*
 * Declares a table editor whose rules are rows of six text columns, held in a QStandardItemModel
 * and paired with a sort and filter proxy. The methods fall into groups for the table, the file,
 * backups, formulas and searching. They share state through the members: the current row, the
 * unsaved-change flag, the code tables and the copied rule. The signatures mix row numbers, model
 * indexes and column numbers, so a caller has to know which model a position belongs to.
 */
#pragma once

#include "vobcodetables.h"
#include "vobfiledata.h"
#include "vobrule.h"

#include "foundation/ui/windowsizekeeper.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

// Forward declarations are enough here because these classes appear only as pointers; a source
// file that calls into one of them must include its header.
class QComboBox;
class QPlainTextEdit;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QStringListModel;
class TarveloDatas;

namespace Ui {
class VOB;
}

// The editor of the host's VOB quantity-rule file, one per main window: the rule table on the
// left, the selected rule's detail panel on the right.
class VobWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VobWidget(TarveloDatas *tarvelo_datas, QWidget *parent = nullptr);
    // Has to be defined where Ui::VOB is a complete type, since destroying the unique_ptr to it
    // needs the full definition. A defaulted destructor in this header would not compile in files
    // that see only the forward declaration.
    ~VobWidget() override;

    // Column numbers run from 0 to 5 without a gap, so the count of 6 is also the first invalid
    // column. A new column needs its own number, a higher count, another argument in
    // vob_table_add_line and another clipboard string.
    static constexpr int col_vob_trade = 0;
    static constexpr int col_vob_object = 1;
    static constexpr int col_vob_unit = 2;
    static constexpr int col_vob_method = 3;
    static constexpr int col_vob_formula = 4;
    static constexpr int col_vob_comment = 5;
    static constexpr int col_vob_count = 6;

    // Opening and the table.
    void vob_show();
    // The text arguments follow the column order, 0 to 5. All six are QStrings, so the compiler
    // will not notice two that are swapped. With five arguments the comment is empty and the line
    // is not asked to be selected.
    QList<QStandardItem *> vob_table_add_line(const QString &vob_trade, const QString &vob_object,
                                              const QString &vob_unit, const QString &vob_method,
                                              const QString &vob_formula,
                                              const QString &vob_comment = QString(),
                                              bool select = false);
    bool vob_table_select(const QModelIndex &index);
    void vob_table_selection_changed();
    void vob_table_clear();
    void vob_table_header_manage();
    bool vob_information_load(const QModelIndex &index);
    void vob_information_clear();
    void vob_load_window_title();
    void vob_sort_indicator_changed();

    // The file.
    void vob_translate_datas();
    // Leaving out the argument is the same as passing an empty list, so the function cannot tell
    // the two calls apart.
    bool vob_table_load(const QStringList &datas = QStringList());
    bool vob_save_datas(const QString &file_path);
    // The row counts within the model that is passed. If the filter hides the first two source
    // rows and keeps the order, row 0 of the proxy is row 2 of the source.
    QString vob_get_data(int row_index, int column_index, const QAbstractItemModel *model) const;
    QVector<VobRule> vob_rules() const;

    // Location, backups and saving.
    QString vob_get_path() const;
    QList<VobFileData *> vob_get_files();
    void vob_open_file_clicked();
    bool vob_browse_clicked();
    bool vob_open_file(VobFileData *file);
    bool vob_make_backup_original();
    bool vob_restore_original();
    bool vob_save_ask();
    bool vob_save_file_clicked();
    void vob_save_as_file_clicked();
    void vob_save_settings();
    int vob_save_splitter() const;

    // Formulas.
    bool vob_formula_check(const QString &formula_current, bool update_icon = true);
    void vob_formula_valid(const QString &error);
    void vob_formula_clicked();
    void vob_formula_changed();
    bool vob_formula_finished();
    void vob_formula_selection_changed();
    void vob_formula_editor_show();
    void vob_formula_editor_changed(QPlainTextEdit *value_widget, const QString &formule,
                                    int position_cursor);
    void vob_formula_editor_closed();
    void vob_translation();

    // Editing, filters and search.
    void vob_buttons_manage();
    void vob_buttons_info_manage(bool enable);
    void vob_add();
    bool vob_delete();
    bool vob_delete_all_clicked();
    bool vob_copy();
    void vob_paste();
    void vob_tools_clicked();
    bool vob_tools_refresh_data();
    void vob_search_filter_changed();
    void vob_search_changed();
    void vob_search_clear();
    void vob_search_formula_clicked();
    void vob_search_reset_filter();
    bool vob_search_restore_current();
    void vob_table_menu_show(const QPoint &point);
    bool vob_trade_changed();
    bool vob_object_changed();
    bool vob_unit_changed();
    bool vob_method_changed();
    bool vob_combo_changed(QComboBox *combo, int column_index, const QStringList &code_list);
    bool vob_comment_changed();
    bool vob_item_changed(const QString &current_value, int column_index);
    void vob_comment_clear_clicked();

    void retranslate();

    std::unique_ptr<Ui::VOB> ui;
    std::unique_ptr<VobFileData> vob_file_obj;
    bool change_made = false;
    QString defaut_text;
    // Starts at -1, which is never a valid row in a Qt model.
    int row_current = -1;
    // A persistent index follows its item when rows are inserted, removed or moved, and becomes
    // invalid when its row is removed. A plain row number such as row_current does not adjust
    // itself.
    QPersistentModelIndex qm_current;
    VobCodeTables tables;
    QStandardItemModel *vob_model = nullptr;
    QSortFilterProxyModel *vob_filter = nullptr;
    QStringListModel *vob_trade_model = nullptr;
    QStringListModel *vob_object_model = nullptr;
    QStringListModel *vob_unit_model = nullptr;
    QStringListModel *vob_method_model = nullptr;
    QStringList header_title;
    // One string for each of the six columns, in column order, so a copied rule is held apart from
    // the table's items.
    QString clipboard_trade;
    QString clipboard_object;
    QString clipboard_unit;
    QString clipboard_method;
    QString clipboard_formula;
    QString clipboard_comment;
    int splitter_ratio = 75;
    QString vob_save_folder_str;
    bool widget_formule_visible = false;

signals:
    // Asks the main window's shared formula editor to open on the field, placed by `window`.
    void formula_editor_requested(QPlainTextEdit *value_widget, QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // By Qt's convention, returning true stops the event from reaching the watched object, while
    // false lets it through.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void message(const QString &text, const QString &icon,
                 const QString &details = QString()) const;
    void combo_prepare(QComboBox *combo, QStringListModel *model);
    void combo_fill(QComboBox *combo, QStringListModel *model, const QStringList &list);
    int version_int() const;
    QString host_folders_missing() const;
    // Only declared here, so its layout stays out of the header. The definition must come before
    // the body of picker_setup and before any call to it, because it is returned by value.
    struct PickerSetup;
    PickerSetup picker_setup(const QString &start_extension) const;
    void search_border();

    TarveloDatas *tarvelo_datas;
    // The maximized state read when the window is built holds for its life.
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::never};
};
