#pragma once

#include "favoritemarks.h"

#include "foundation/ui/windowsizekeeper.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class AttributeAdd;
}

class MyContextMenu;
class NumericSortProxyModel;
class QListWidgetItem;
class QMimeData;
class QPushButton;
class QSortFilterProxyModel;
class TarveloDatas;

// The shared attribute chooser, one per main window, shown and hidden, never rebuilt. Each
// caller opens it in a mode of its own (see choosermodes.h); the chooser closes, then hands
// the chosen numbers back through that mode's signal. It never edits a catalog itself.
//
// The table shows the host attribute table through two filters: the group filter (the group
// list's entry, matched in the hidden group column) and the search filter (number or name),
// which also sorts the numbers by value. The three favourite lists are changed here only.
//
// The owner connects its language change to retranslate() and help_request to its help.
class AttributesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AttributesWidget(TarveloDatas *tarvelo, QWidget *parent = nullptr);
    ~AttributesWidget() override;

    // Opens the chooser for a caller: `current_mod` names the mode, `current_widget` the window
    // to place it on, `attributes_list` the numbers the caller's target already holds.
    void attribute_show(const QString &current_mod, QWidget *current_widget,
                        const QStringList &attributes_list = QStringList());
    // Closes the window and emits the mode's result; true when a result was emitted.
    bool attributes_save();
    void search_action();
    // Applies a pattern to one of the two filters and brings the selection into view.
    void select_and_scroll(QSortFilterProxyModel *filter_current, const QString &text_current);
    void retranslate();
    // Sizes the group list to its names.
    void group_list_fit();

    // Groups, table and menus.
    bool group_changed(QListWidgetItem *qlistwidgetitem);
    QString get_group_code_by_group_name(const QString &group_name) const;
    QString get_group_name_selected_if_favorite() const;
    bool group_menu_show(const QPoint &point);
    void attribute_header_manage();
    void attribute_sort_indicator_changed();
    // An index of the table, of the group filter or of the host table, mapped to the host table.
    QModelIndex attribute_map_to_model(const QModelIndex &qm) const;
    struct NumberName
    {
        QString number;
        QString name;
    };
    std::optional<NumberName> get_number_and_name_by_qm(const QModelIndex &qm_filter) const;
    void attribute_buttons_manage();
    struct FavoritePossibilities
    {
        bool material = false;
        bool component = false;
        bool formula = false;
    };
    FavoritePossibilities get_favorite_possibilities() const;
    void attribute_menu_show(const QPoint &point);
    void menu_add_import_section(MyContextMenu *current_menu, int attribute_count);

    // Favourites.
    bool favorite_material_manage();
    bool favorite_component_manage();
    bool favorite_formula_manage();
    bool favorite_material_change_status();
    bool favorite_component_change_status();
    bool favorite_formula_change_status();
    // Adds the selected rows to a list ("Material", "Component" or "Formula"), or removes them.
    bool favorite_manage(const QString &favorite_type, bool remove = false);
    bool favorite_modify_action(const QStringList &numbers_list, const QString &group_name,
                                bool remove = false);
    QStringList get_model_to_list(const QString &favorite_name) const;
    bool favorite_import();
    bool favorite_import_file_loading(const QString &file_path, const QString &group_name);
    bool favorite_export();
    bool favorite_export_action(const QStringList &number_list, const QString &file_path);
    // Writes the changed lists to "attribute_config".
    // The favourites written (favoritemarks.h); false, with the sentence that tells why in
    // *error, when they could not be.
    bool favorites_write(QString *error = nullptr);

    QString favorite_material_code;
    QString favorite_component_code;
    QString favorite_formula_code;
    QStringList numbers_current_list;
    QString current_mod;
    bool reload_autocompletion = false;
    QSortFilterProxyModel *group_filter;
    NumericSortProxyModel *search_filter;
    bool is_maximized_on() const { return m_size.maximized(); }
    // The lists and their marks, with the change flags.
    FavoriteMarks favorites;

signals:
    void add_attributs(const QStringList &numbers);
    void add_options(const QStringList &numbers);
    void formula_creator_signal(const QString &text);
    void finishing_signal(const QString &number);
    void search_signal(const QString &number);
    void replace_signal(const QString &number);
    void help_request(const QString &help_id);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void favorite_names_set();
    void settings_restore();
    void attribute_closing();
    // The window's own settings; false, with the sentence that tells why in *error.
    bool attribute_settings_save(QString *error = nullptr);
    // Rebuilds the formula completion now, when a formula favourite changed.
    void autocompletion_reload();
    QModelIndexList selected_rows() const;
    QString dropped_file(const QMimeData *mime) const;
    QStringList picker_shortcuts() const;
    bool toggle_change_status(QPushButton *button, bool (AttributesWidget::*manage)());

    std::unique_ptr<Ui::AttributeAdd> ui;
    TarveloDatas *tarvelo;
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized};
};
