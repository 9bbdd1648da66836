#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Structure;
}
class QAbstractItemModel;
class QCompleter;
class QSortFilterProxyModel;

// The picker of a host layer ("layer" mode) or surface style ("remp" mode): the host's grouped
// tree with a search line. It reports the chosen entry when its window closes after a change of
// the selection ("Valider", the close box, a double click on an entry), never on "Annuler".
// It owns no data: the tree and the completion list belong to the host data object.
class WidgetStructure : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetStructure(QWidget *qly = nullptr);
    ~WidgetStructure() override;

    // Shows the tree of the mode with the entry numbered `curennt_index` selected; returns at
    // once, the choice comes through layer_modif or remp_modif.
    void widget_structure_show(const QString &current_mode, QAbstractItemModel *current_model,
                               QAbstractItemModel *current_combo_model,
                               const QString &curennt_index);

    QString current_mode;
    QString numero_actuel;
    bool change_made = false;
    bool search_clear_active = false;
    // Held in the unfiltered model, so that they survive the search filter.
    QList<QPersistentModelIndex> expanded_indexes;
    QPersistentModelIndex selected_index;
    QSortFilterProxyModel *proxy = nullptr;
    QCompleter *completer = nullptr;
    std::unique_ptr<Ui::Structure> ui;

signals:
    void layer_modif(const QString &number, const QString &name);
    void remp_modif(const QString &number, const QString &name);

public slots:
    void expand_all();
    void collapse_all();
    void change_event();
    void search_text_changed(const QString &text);
    void save_before_search();
    void search_clear();
    void none_selected();
    void tree_double_clicked();
    void cancel();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void record_expanded(const QModelIndex &parent);
    void select_row(const QModelIndex &proxy_index);
    void structure_save();
    void structure_save_setting();
    QModelIndex find_number(const QModelIndex &parent, const QString &number) const;

    // The maximized state read when the window is built holds for its life.
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::never};
};
