#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class Order;
}

class AttributesWidget;
class QMimeData;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class TarveloDatas;

// The "Classement" dialog: the custom display order of the attribute panel. Row 0 is the
// catalog's code attribute (never selectable), row 1 the description 207 (never moved nor
// removed), the rows below the custom entries, a layer, filling or room group as its first
// number. Nothing leaves the dialog before a save: it stores "order_setting", writes
// "order_config.csv" and emits order_edit_signal, in that order.
//
// The owner keeps it for the program's life, connects its language change to retranslate()
// and gives catalog_attributes, the numbers the open catalog uses.
class OrderWidget : public QWidget
{
    Q_OBJECT

public:
    OrderWidget(TarveloDatas *tarvelo, AttributesWidget *chooser);
    ~OrderWidget() override;

    // List, file and settings.
    QStringList order_read_config() const;
    QStringList order_read_config_action(const QString &file_path) const;
    void order_show();
    bool order_model_init(const QStringList &numbers);
    QStringList order_save_selection() const;
    void order_restore_selection(const QStringList &numbers);
    QStringList order_get_attributes_list() const;
    void order_save_clicked();
    // True when the order file was written; the signal goes out either way.
    bool order_save_action();
    bool order_save_config(const QString &file_path);
    // False when the settings were not written, with one sentence naming the file and the
    // reason in *error (only logged without it).
    bool order_save_setting(QString *error = nullptr);
    void retranslate();

    // Editing commands.
    void order_buttons_manage();
    bool order_is_description() const;
    bool order_up_is_possible() const;
    bool order_down_is_possible() const;
    void order_add_clicked();
    void order_add_action(const QStringList &numbers, bool insert = true);
    void order_add_auto_clicked();
    void order_up_clicked();
    void order_down_clicked();
    void order_cut_clicked();
    void order_display_cut();
    void order_display_cut_clear();
    bool order_paste_clicked();
    void order_delete_clicked();
    bool order_import_clicked();
    bool order_export_clicked();
    void order_table_menu_show(const QPoint &point);
    void order_scroll_to(const QModelIndex &index);

    // The numbers of the open catalog's attributes, in the panel's order.
    std::function<QStringList()> catalog_attributes;

    QStandardItemModel *order_model = nullptr;
    bool modification_made = false;
    QStringList number_selected_list;
    QString import_path;
    QString export_path;

signals:
    void order_edit_signal(int order, int column, bool custom);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void settings_restore();
    void commands_connect();
    int other_value() const;
    QList<QStandardItem *> make_row(const QString &number) const;
    bool host_knows(const QString &number) const;
    QString row_number(int row) const;
    int row_of(const QString &number) const;
    QList<int> selected_rows() const;
    QList<int> movable_rows() const;
    void select_rows(const QList<int> &rows);
    // Moves the selected custom rows; `to_edge` gathers them at the top or bottom.
    void order_move(bool up, bool to_edge);
    QStringList dropped_list(const QMimeData *mime) const;
    QStringList picker_shortcuts() const;

    std::unique_ptr<Ui::Order> ui;
    TarveloDatas *tarvelo;
    AttributesWidget *attributes_widget;
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized};
};
