#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QStandardItem;

// One category of the recent-catalogs popup while its tree is built: the header row and the
// catalog rows that go under it.
class CatalogRecentCategory
{
public:
    CatalogRecentCategory(const QString &categorie_data, const QList<QStandardItem *> &header);
    ~CatalogRecentCategory();
    CatalogRecentCategory(const CatalogRecentCategory &) = delete;
    CatalogRecentCategory &operator=(const CatalogRecentCategory &) = delete;

    void add_child(const QString &title, const QList<QStandardItem *> &cells);
    // Sorts the rows by title (character codes, so upper case first; equal titles keep their
    // order), appends them under the header and hands over the header's cells.
    QList<QStandardItem *> sort_and_add();

    QString categorie_data;
    QList<QStandardItem *> qs_list;

private:
    QList<QPair<QString, QList<QStandardItem *>>> m_children;
    bool m_handed = false;
};
