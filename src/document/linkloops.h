#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QStandardItem;

// Finds the loops that links make in a catalog tree (a material that, through links, reaches
// itself). Loops are reported, never broken. From each link target that also holds links, a
// walk goes from a material to the materials whose links name it, taking at each step the first
// one from which a loop can be reached; each walk reports the first loop it meets, so a loop is
// reported at least once per member.
//
// Nothing recurses (a chain of links may be tens of thousands long) and walks share what the
// earlier ones found: the materials that reach no loop are known once for all, and a walk stops
// where an earlier walk already went on.
class LinkLoops
{
public:
    // `link_list` holds the target of every link, `material_with_link_list` the upper-case name
    // of the material holding each link, as a reader fills them.
    LinkLoops(const QStandardItem *root, const QStringList &link_list,
              const QStringList &material_with_link_list);

    // One text per loop found: the loop's names joined by " -> ", the first name repeated at
    // the end ("A -> B -> A").
    QStringList link_verification();

private:
    int node(const QString &name);
    void index_links(const QStandardItem *root);
    void clear_loop_free();
    // Where the walk from `start` enters its loop.
    int entry_of(int start);
    QString loop_text(int entry);

    QStringList m_link_list;
    QStringList m_holders_upper;
    QHash<QString, int> m_ids;
    QStringList m_names;
    // Per name: the names of the elements holding links to it, in tree order.
    QVector<QVector<int>> m_holders_of;
    // Per name: true when no loop can be reached from it.
    QVector<bool> m_loop_free;
    // Per name: the first holder from which a loop can be reached (-1: none).
    QVector<int> m_next;
    // Per name: where its walk enters its loop, once known (-1: not yet).
    QVector<int> m_entry;
    QHash<int, QString> m_loop_texts;
};
