#include "catalogfiles.h"
#include "tree/treerows.h"

#include "document/linkloops.h"

#include <gtest/gtest.h>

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
