#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class MyContextMenu;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace Ui {
class Help;
}

// The help window: a searchable tree of the articles of the maker's online knowledge base,
// from which an article opens in the web browser or its address goes to the clipboard. One
// per main window, shown only with the help mode on; it keeps its size, maximised state and
// last article in the settings group help_setting.
class HelpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWidget(QWidget *parent = nullptr);
    ~HelpWidget() override;

    // Fills the tree when empty, selects the article of the id (the last one when the tree is
    // built without an id) and shows the window.
    void help_show(const QString &short_link = QString());
    void help_load_model();
    void help_model_select_short_link(const QString &short_link);
    void help_model_clear();

    // The selected row of the tree (a filter index); invalid unless exactly one is selected.
    QModelIndex help_tree_get_current() const;
    QString help_tree_get_full_link() const;
    QString help_tree_get_short_link() const;
    void help_tree_copy_to_clipboard();

    void help_item_double_clicked();
    void help_tree_menu_show(const QPoint &point);
    // The context menu of the selected row, built but not shown.
    std::unique_ptr<MyContextMenu> help_tree_menu(const QModelIndex &current);
    void help_search_changed();
    void help_search_clear();
    void help_search_define_look();
    void help_save_setting();

    void help_tree_expand(const QModelIndex &index);
    void help_tree_expand_all();
    void help_tree_collapse(const QModelIndex &index);
    void help_tree_collapse_all();

    std::unique_ptr<Ui::Help> ui;
    QStandardItemModel *help_model = nullptr;
    QSortFilterProxyModel *help_filter = nullptr;
    QString current_article;
    // Opens an article address; the default web browser unless replaced.
    std::function<bool(const QString &address)> open_link;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void help_open_article(const QModelIndex &index);

    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized};
};
