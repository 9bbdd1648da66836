#pragma once

#include "replaceresults.h"

#include "foundation/ui/windowsizekeeper.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class Replace;
}

class AttributesWidget;
class CatalogDatas;
class Formatting;
class Hierarchy;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class TarveloDatas;
class WidgetCalendar;

// The search-and-replace window ("Rechercher et Remplacer"), built once and hidden between
// uses. It finds every material or component whose title, or whose value of one attribute, is
// exactly the searched text, lists them by path and writes a replacement into the selected
// results or all of them. Results are kept by element guid; when the open tree changes its
// rows after a search, the search runs again (or the results are emptied while hidden), so a
// replacement never reaches rows the tree no longer holds.
//
// The main window connects its language change to retranslate(), the search bar's replace
// button to replace_show(), and the library window to library_requested() and
// library_chosen().
class Replace : public QWidget
{
    Q_OBJECT

public:
    // Results columns.
    static constexpr int col_icon = 0;
    static constexpr int col_path = 1;

    Replace(TarveloDatas *tarvelo, CatalogDatas *catalog,
            AttributesWidget *attribute_widget = nullptr);
    ~Replace() override;

    void replace_show();
    void retranslate();

    // Attribute choice and search.
    void attribute_changed(const QString &number_str);
    void search_launch(bool message_show = true);
    QString get_combo_current_number() const;
    QString get_catalog_current_number() const;
    QString get_catalog_current_value(const QString &number = QString());
    QStringList get_combo_numbers_list() const;
    static QString get_path_txt(const QStandardItem *qs);
    void results_clear();
    void replace_buttons_manage();
    void replace_settings_save();
    void value_reset();
    void ele_type_reset();
    void attribute_reset();
    void attribute_model_reset();
    bool attribute_model_add(const QString &number_str, const QString &name = QString(),
                             bool add_button = true);
    int attribute_get_index(const QString &name, const QString &number = QString(),
                            bool on_filter = true) const;
    bool show_selected_qs(const QModelIndex &index);

    // Replace-by editor and replacement.
    void replace_by_manage(const QString &number_str);
    // 0 text, 1 whole number, 2 decimal.
    int replace_by_save();
    void replace_by_combo_set_index(int row_index);
    void replace_by_combo_changed();
    void lineedit_float_formatting();
    void library_changed(const QString &number, const QString &value);
    // An attribute and value chosen in the library window: taken when this window asked for
    // it with library_requested(), and only once.
    void library_chosen(const QString &number, const QString &value);
    void replace_selected();
    void replace_all();
    // Replaces in the results of those rows of the results list, in that order.
    void replace_action(const QList<int> &rows);
    void show_end_message(const QStringList &ok_list, const QStringList &error_list,
                          const QString &replacement);

    // For the owner and the tests.
    Ui::Replace *form() const { return ui.get(); }
    QStandardItemModel *results() const { return results_model; }
    QStandardItemModel *attributes() const { return attribute_model; }
    bool is_maximized_on() const { return m_size.maximized(); }

signals:
    // The library button: the library window is to be shown in its choice mode over this one.
    void library_requested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Hierarchy *hierarchy() const;
    CatalogModel *cat_model() const;
    QString code_number() const;
    void attribute_model_creation(const QStringList &numbers);
    void attribute_model_add_item(const QString &number, const QString &name);
    void button_refresh();
    void button_creation(int proxy_row);
    void attribute_combo_changed(int row);
    void attribut_show();
    void library_show();
    void calendar_show();
    void replace_menu_show(const QPoint &point);
    void replace_by_lineedit_changed(const QString &text);
    void results_outdated();
    QString number_of_proxy_row(int row) const;
    bool line_edit_shown() const;

    std::unique_ptr<Ui::Replace> ui;
    TarveloDatas *tarvelo = nullptr;
    CatalogDatas *catalog = nullptr;
    AttributesWidget *attribute_widget = nullptr;
    Formatting *formatting_widget = nullptr;
    WidgetCalendar *calendar_widget = nullptr;
    QStandardItemModel *attribute_model = nullptr;
    QSortFilterProxyModel *attribute_filter = nullptr;
    QTableView *tableview = nullptr;
    QStandardItemModel *results_model = nullptr;
    QSortFilterProxyModel *replace_by_filter = nullptr;
    // Keyed by guid: two elements with one path stay two results.
    ReplaceResults found;
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized};
    // Set while the library window was opened from here, so its choice is ours.
    bool library_waiting = false;
    QString str_save;
    int int_save = 1;
    double float_save = 1.0;
    QString current_kind;
};
