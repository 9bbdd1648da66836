#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QStandardItem;

// Finds the loops that links make in a catalog tree (a material that, through links, reaches
// itself). Loops are reported, never broken. From each link target that also holds links, a
// walk goes from a material to the materials whose links name it; each walk reports the first
// loop it meets, so a loop is reported at least once per member.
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
    void index_links(const QStandardItem *parent);
    // True when a loop was found below `name`; the loop is then in m_loop.
    bool link_detect_circular(const QString &name);

    QStringList m_link_list;
    QSet<QString> m_holders_upper;
    // Link target name to the names of the elements holding links to it.
    QHash<QString, QStringList> m_holders_of;
    QSet<QString> m_visited;
    QStringList m_path;
    // Names whose walk ended without a loop: no loop is reachable from them.
    QSet<QString> m_cleared;
    QString m_loop;
};
