#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>

namespace Ui {
class CatalogRecent;
}

class CatalogRecentCategory;
class QCloseEvent;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class TarveloDatas;
struct RecentToggles;

// The popup under the recent-catalogs button: the catalogs opened before and the
// demonstration catalog of each installed host version, grouped by category (demonstration,
// a version's Etc or Std catalog folder, other), filtered by kind and year with two rows of
// toggle buttons. A click opens a catalog, shows its folder or removes it from the list; what
// changed is written back when the popup closes.
class CatalogRecent : public QWidget
{
    Q_OBJECT

public:
    explicit CatalogRecent(TarveloDatas *tarvelo, QWidget *parent = nullptr);
    ~CatalogRecent() override;

    void recent_load_settings();
    // Rebuilds the tree for the open catalog's path (empty when none), filters and shows it.
    bool recent_show(const QString &catalog_path);
    void recent_header_manage();
    void recent_button_clicked();
    void recent_item_clicked(const QModelIndex &index);
    // Each false when its file cannot be written, with one sentence naming it and the reason
    // in *error (empty for a failure the user cannot act on).
    bool recent_save_list(QString *error = nullptr);
    bool recent_save_setting(QString *error = nullptr);
    // The form's texts in the current interface language.
    void retranslate();

    QStandardItemModel *model() const { return recent_model; }
    QSortFilterProxyModel *filter() const { return recent_filter; }
    QSet<QString> demo_years() const { return demo_year_set; }

signals:
    void recent_open_cat(const QString &catalog_path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CatalogRecentCategory &category(const QString &key, const QString &title, const QString &icon);
    void recent_add_path(const QString &title, const QString &catalog_path,
                         const QString &categorie_data, CatalogRecentCategory &category,
                         bool locked = false, bool demo = false);
    RecentToggles toggles() const;
    QList<QPushButton *> year_buttons() const;
    void log_line(const QString &function, const QString &detail) const;

    std::unique_ptr<Ui::CatalogRecent> ui;
    TarveloDatas *tarvelo;
    QStandardItemModel *recent_model;
    QSortFilterProxyModel *recent_filter;
    QString catalog_path;
    QString other_title;
    QString demo_title;
    bool change = false;
    bool change_settings = false;
    QSet<QString> demo_year_set;
    // The categories of the showing being built, by header key.
    std::map<QString, std::unique_ptr<CatalogRecentCategory>> m_categories;
};
