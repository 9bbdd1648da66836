#pragma once

#include "projectcopies.h"

#include "foundation/ui/windowsizekeeper.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class CatalogUpdate;
}

class CatalogDatas;
class QCloseEvent;
class QKeyEvent;
class QSortFilterProxyModel;
class QStandardItemModel;
class TarveloDatas;

// The dialog that copies the open catalog, with its side files, over the copies that the host
// version's projects keep of it. It lists the projects holding a catalog of the same name,
// lets the user choose among them and replaces the chosen copies after backing them up;
// projects the host has open are left alone. It remembers per catalog the projects chosen last,
// and its own size, search text and sort order.
//
// The main window builds one at start and runs it through update_show().
class CatalogUpdaterWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int col_save_nom = 0;
    static constexpr int col_save_chemin = 1;
    // The mark, under type_role on the name cell, of a project in use.
    static inline const QString used_mark = QStringLiteral("used");

    CatalogUpdaterWidget(QWidget *parent, TarveloDatas *tarvelo_datas, CatalogDatas *catalog);
    ~CatalogUpdaterWidget() override;

    // Lists the projects and shows the dialog; false (the user told why) when it is not shown.
    bool update_show();
    void order_changed(int section, Qt::SortOrder order);
    void select_all();
    void select_none();
    void update_buttons_manage();
    void update_action();
    void update_save_setting();
    void update_save_config();
    void retranslate();

    QStandardItemModel *model() const { return projects_models; }
    QSortFilterProxyModel *filter() const { return projects_filter; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void header_set();
    // The copies of the selected rows, in row order.
    QList<ProjectCopy> selected_copies() const;
    QStringList selected_paths() const;
    void log_line(const QString &function, const QString &detail) const;

    std::unique_ptr<Ui::CatalogUpdate> ui;
    TarveloDatas *tarvelo_datas;
    CatalogDatas *catalog;
    QStandardItemModel *projects_models;
    QSortFilterProxyModel *projects_filter;
    // The listing the rows come from.
    ProjectListing listing;
    int order = 0;
    // Read once, when the dialog is built.
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::never};
};
