/*
 * Checks that LinkLoops finds the loops formed by materials that link to each other, in small
 * hand-made catalogs, random ones and very large ones. Each test builds a tree of materials,
 * gathers its links into two parallel lists and hands both to link_verification(), which returns
 * one text such as "A -> B -> A" for each loop found. In these texts an arrow leads from a
 * material to one that holds a link to it. Random catalogs are compared with ReferenceWalk, a
 * plain recursive search kept here as the standard.
 */
#include "catalogfiles.h"
#include "tree/treerows.h"

#include "document/linkloops.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <random>

namespace {

// A material holding links to the given names.
CatalogRow holder(const QString &name, const QStringList &links)
{
    CatalogRow material = material_row(name);
    for (const QString &link : links)
        value_of(material)->appendRow(link_row(link));
    return material;
}

// The registries a reader fills for the links of the tree, in tree order.
struct Registries
{
    QStringList link_list;
    QStringList material_with_link_list;
};

// Walks the tree depth first. Entry i of both lists belongs to the same link: its target as
// written, and the name of the material that holds it in upper case. If A links to B, the lists
// gain "B" and "A".
Registries registries_of(const QStandardItem *parent)
{
    Registries found;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row);
        if (CatalogItem::is_kind(cell, ItemKind::link)) {
            found.link_list.append(cell->text());
            found.material_with_link_list.append(parent->text().toUpper());
        } else {
            const Registries below = registries_of(cell);
            found.link_list += below.link_list;
            found.material_with_link_list += below.material_with_link_list;
        }
    }
    return found;
}

QStringList loops_of(const CatalogModel &model)
{
    const Registries registries = registries_of(model.invisibleRootItem());
    return LinkLoops(model.invisibleRootItem(), registries.link_list,
                     registries.material_with_link_list)
        .link_verification();
}

} // namespace

TEST(LinkLoops, EachMemberOfALoopReportsIt)
{
    // In the case reached from outside, A links into the loop of B and C, and D links to A. Going
    // from A to its holders leads to D and ends there, so only B and C give a loop. A target that
    // holds no link, such as C in the first case or the missing one in the last, cannot be part of
    // a loop.
    const struct
    {
        const char *title;
        QList<QPair<QString, QStringList>> materials;
        QStringList loops;
    } cases[] = {
        {"no loop", {{"A", {"B"}}, {"B", {"C"}}, {"C", {}}}, {}},
        {"a material linked to itself", {{"A", {"A"}}}, {"A -> A"}},
        {"two materials linked to each other",
         {{"A", {"B"}}, {"B", {"A"}}},
         {"B -> A -> B", "A -> B -> A"}},
        {"a loop reached from outside is reported from its members only",
         {{"A", {"B"}}, {"B", {"C"}}, {"C", {"B"}}, {"D", {"A"}}},
         {"B -> C -> B", "C -> B -> C"}},
        {"a link to a missing material", {{"A", {"Absent"}}}, {}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        CatalogModel model;
        CatalogRow folder = folder_row("F");
        for (const auto &[name, links] : test.materials)
            value_of(folder)->appendRow(holder(name, links));
        model.appendRow(folder);
        QStringList loops = loops_of(model);
        QStringList expected = test.loops;
        // Both sides are sorted because this test checks which loops are found; their order is
        // checked against ReferenceWalk.
        std::sort(loops.begin(), loops.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(loops, expected);
    }
}

TEST(LinkLoops, ManyPathsToOneMaterialStayCheap)
{
    // Layers of ten materials, each linking to every material of the layer below: without
    // remembering the materials already cleared, the walks would follow 10^12 paths.
    CatalogModel model;
    CatalogRow folder = folder_row("F");
    for (int layer = 0; layer < 12; ++layer) {
        for (int index = 0; index < 10; ++index) {
            QStringList links;
            // Links only go to the next layer, and layer 11 has none, so no loop can arise. That
            // makes 11 x 10 x 10 = 1,100 links. No time is measured: a walk that tried each path
            // would simply not finish.
            if (layer < 11) {
                for (int below = 0; below < 10; ++below)
                    links.append(QString("M%1_%2").arg(layer + 1).arg(below));
            }
            value_of(folder)->appendRow(holder(QString("M%1_%2").arg(layer).arg(index), links));
        }
    }
    model.appendRow(folder);
    EXPECT_TRUE(loops_of(model).isEmpty());
}

namespace {

// The walk as it once was, recursive and starting afresh for every link: what the loops
// reported must stay exactly as it found them, in the same order.
class ReferenceWalk
{
public:
    // Turns the links round, from a target to the materials holding it, because the walk climbs
    // from a target to its holders. A material linking twice to one target is listed twice.
    explicit ReferenceWalk(const QList<QPair<QString, QStringList>> &materials)
    {
        for (const auto &[name, links] : materials)
            for (const QString &link : links)
                m_holders_of[link].append(name);
    }

    QStringList loops(const QStringList &link_list, const QStringList &holders_upper)
    {
        const QSet<QString> holders(holders_upper.cbegin(), holders_upper.cend());
        QStringList found;
        QSet<QString> started;
        for (const QString &target : link_list) {
            // Each target is tried once, and only if it holds a link itself. Holders are compared
            // in upper case, as the registry stores them, while the walk uses names as written.
            if (started.contains(target) || !holders.contains(target.toUpper()))
                continue;
            started.insert(target);
            // Needed before each target: when detect() finds a loop it returns at once, without
            // taking the names off the path again.
            m_visited.clear();
            m_path.clear();
            m_cleared.clear();
            if (detect(target))
                found.append(m_loop);
        }
        return found;
    }

private:
    // Searches depth first and stops at the first loop. m_visited holds the names on the current
    // path, and m_cleared those whose holders were all followed without meeting a loop.
    bool detect(const QString &name)
    {
        if (m_visited.contains(name)) {
            // Drops the names that only led to the loop: on the path A, B, C, meeting B again
            // gives "B -> C -> B".
            m_loop = m_path.mid(m_path.indexOf(name)).join(" -> ") + " -> " + name;
            return true;
        }
        if (m_cleared.contains(name))
            return false;
        m_visited.insert(name);
        m_path.append(name);
        for (const QString &holder : m_holders_of.value(name))
            if (detect(holder))
                return true;
        m_visited.remove(name);
        m_path.removeLast();
        m_cleared.insert(name);
        return false;
    }

    QHash<QString, QStringList> m_holders_of;
    QSet<QString> m_visited;
    QStringList m_path;
    QSet<QString> m_cleared;
    QString m_loop;
};

} // namespace

TEST(LinkLoops, SameLoopsInTheSameOrderAsTheRecursiveWalk)
{
    // Small random catalogs, dense enough for loops sharing members, loops reached from other
    // loops and materials linked twice.
    std::mt19937 random(20261214);
    int found = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const int count = 1 + static_cast<int>(random() % 12);
        const int links_per_material = static_cast<int>(random() % 4);
        QList<QPair<QString, QStringList>> materials;
        for (int index = 0; index < count; ++index) {
            QStringList links;
            const int links_here = static_cast<int>(random() % (links_per_material + 1));
            for (int link = 0; link < links_here; ++link)
                links.append(QString("M%1").arg(random() % (count + 1))); // one may be missing
            materials.append({QString("M%1").arg(index), links});
        }
        CatalogModel model;
        CatalogRow folder = folder_row("F");
        for (const auto &[name, links] : materials)
            value_of(folder)->appendRow(holder(name, links));
        model.appendRow(folder);
        const Registries registries = registries_of(model.invisibleRootItem());
        // LinkLoops and the reference get the same registries, and the lists are compared
        // unsorted, so the order counts too.
        const QStringList loops = LinkLoops(model.invisibleRootItem(), registries.link_list,
                                            registries.material_with_link_list)
                                      .link_verification();
        EXPECT_EQ(loops, ReferenceWalk(materials).loops(registries.link_list,
                                                        registries.material_with_link_list));
        found += loops.size();
    }
    // Without enough loops, the comparison above could pass on empty lists alone.
    EXPECT_GT(found, 400); // the rounds did meet loops
}

TEST(LinkLoops, LongChainsOfLinksNeedNoDeepStack)
{
    // 30,000 materials, each linking the one before; closed, the last two also link each other,
    // so that every walk runs the chain's length before it meets their loop.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        constexpr int count = 30000;
        CatalogModel model;
        CatalogRow folder = folder_row("F");
        for (int index = 0; index < count; ++index) {
            QStringList links;
            // Each material links to the one before, so the walk from M0 climbs through M1 and M2
            // up to M29999. ReferenceWalk is not used here, as it goes one call deeper for each
            // material on the path.
            if (index > 0)
                links.append(QString("M%1").arg(index - 1));
            if (closed && index == count - 2)
                links.append(QString("M%1").arg(count - 1));
            value_of(folder)->appendRow(holder(QString("M%1").arg(index), links));
        }
        model.appendRow(folder);
        const QStringList loops = loops_of(model);
        if (!closed) {
            EXPECT_TRUE(loops.isEmpty());
            continue;
        }
        // Every material but the first is a target that holds a link.
        ASSERT_EQ(loops.size(), count - 1);
        // M1 to M29998, which makes 29,998 targets, all climb to M29998 first and close the loop
        // there. Only the walk that starts at M29999 enters it from the other side. M0 holds no
        // link and is not tried.
        EXPECT_EQ(loops.count("M29998 -> M29999 -> M29998"), count - 2);
        EXPECT_EQ(loops.count("M29999 -> M29998 -> M29999"), 1);
    }
}
