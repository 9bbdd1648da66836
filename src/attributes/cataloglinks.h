#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QStandardItem;

// What the link row and the add-link dialogs read of a catalog tree: its materials by title
// (titles compared in upper case, as they are unique that way) and the links each one holds.
// Built from the tree when needed; it keeps pointers to the tree's cells and must not outlive
// a change of the tree.
class CatalogLinks
{
    Q_DECLARE_TR_FUNCTIONS(CatalogLinks)

public:
    explicit CatalogLinks(const QStandardItem *root);

    // Every material, in the tree's depth-first order.
    const QList<QStandardItem *> &materials() const { return m_materials; }
    QStandardItem *material(const QString &title) const;
    // The titles (upper case) that a new link of the material `title` may not name: `title`
    // itself and every material that reaches it through links, directly or through others.
    QStringList link_get_forbidden_list(const QString &title) const;
    // Fills the rows under a preview row of the material `title`: its components, and for each
    // of its links a bold row of the material named, filled the same way. A link that leads
    // back to a material on the way, or names no material, is marked as a loop.
    void link_get_structure(const QString &title, QStandardItem *row) const;

private:
    void index(const QStandardItem *parent);
    void structure(const QStandardItem *material, QStandardItem *row, QStringList &path) const;

    QList<QStandardItem *> m_materials;
    QHash<QString, QStandardItem *> m_by_title;
    // Upper-case link target -> upper-case titles of the materials holding such a link.
    QHash<QString, QStringList> m_holders_of;
};
