/*
 * Checks where a new element may go relative to an existing one: beside it (brother) or inside it
 * (child). The fixture builds a small catalog and maps short names to its cells, so that an
 * expected place can be written as text such as "M1:2". One table drives the exact places; a
 * second one checks the words offered for each kind and the yes or no answer that must agree with
 * them. The last test covers elements that no model holds.
 */
#include "treerows.h"

#include "tree/material.h"

#include "foundation/apptext.h"
#include "foundation/elementkinds.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

// FF holds a folder, FM holds materials (M1 with a component and a link, then M2), FE holds no
// element; each folder has its description row first.
class NestingRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_text.translate(); // the brother and child words
        // The order of these calls fixes the rows the tables expect: FF, FM and FE take root rows
        // 0, 1 and 2, and a parent must be in the map before its children are added.
        add(QStringLiteral("FF"), model.root(), folder_row(QStringLiteral("FF")));
        add(QStringLiteral("F1"), items["FF"], folder_row(QStringLiteral("F1")));
        add(QStringLiteral("FM"), model.root(), folder_row(QStringLiteral("FM")));
        // Two attributes fill rows 0 and 1 of M1, so C1 lands on row 2 and L1 on row 3.
        add(QStringLiteral("M1"), items["FM"],
            with_attributes(material_row(QStringLiteral("M1")), {{"207", ""}, {"202", "m"}}));
        add(QStringLiteral("C1"), items["M1"], component_row(QStringLiteral("C1")));
        // The link's own text is M2, so only the map key tells it from the material M2.
        add(QStringLiteral("L1"), items["M1"], link_row(QStringLiteral("M2")));
        add(QStringLiteral("M2"), items["FM"], material_row(QStringLiteral("M2")));
        add(QStringLiteral("FE"), model.root(), folder_row(QStringLiteral("FE")));
        items.insert(QStringLiteral("root"), model.root());
        items.insert(QStringLiteral("A"), items["M1"]->child(0)); // an attribute value cell
    }

    void add(const QString &name, QStandardItem *parent, const CatalogRow &row)
    {
        // Folders take their description row first, as the row factory builds them.
        if (CatalogItem::is_kind(row.at(0), ItemKind::folder))
            with_attributes(row, {{"207", ""}});
        const bool added = parent == model.root() ? model.appendRow(row)
                                                  : CatalogItem::from(parent)->appendRow(row);
        // A failure here leaves only this function: the name stays out of the map and SetUp goes
        // on.
        ASSERT_TRUE(added);
        items.insert(name, row.at(0));
    }

    // Turns an offered place into the tables' notation by looking up the parent cell's name
    // backwards, so each cell needs a single name in the map. C1 with a component gives "M1:3".
    QString place(const QMap<QString, AddPlace> &places, const QString &word) const
    {
        if (!places.contains(word))
            return QStringLiteral("-");
        const AddPlace where = places.value(word);
        return items.key(where.parent) + QLatin1Char(':') + QString::number(where.row);
    }

    CatalogModel model;
    // Plain pointers to cells that the model owns once their rows are in it.
    QHash<QString, QStandardItem *> items;
};

struct AddCase
{
    const char *item;
    // Bound to the kind constant, not a copy of it.
    const QString &kind;
    const char *brother; // "parent:row", or "-" for none
    const char *child;
};

// A brother goes one row below the item: F1 is at row 1 of FF, hence "FF:2". A child goes right
// after the leading attribute rows, ahead of the elements already there: "FF:1" comes before F1,
// and "M1:2" before C1.
const AddCase add_cases[] = {
    {"FF", folder_code, "root:1", "FF:1"}, {"FF", material_code, "-", "-"},
    {"F1", folder_code, "FF:2", "F1:1"},   {"FM", folder_code, "root:2", "-"},
    {"FM", material_code, "-", "FM:1"},    {"FE", folder_code, "root:3", "FE:1"},
    {"FE", material_code, "-", "FE:1"},    {"FE", component_code, "-", "-"},
    {"M1", material_code, "FM:2", "-"},    {"M1", component_code, "-", "M1:2"},
    {"M1", link_code, "-", "M1:2"},        {"M1", folder_code, "-", "-"},
    {"C1", component_code, "M1:3", "-"},   {"C1", link_code, "M1:3", "-"},
    {"C1", material_code, "-", "-"},       {"L1", component_code, "M1:4", "-"},
    {"L1", link_code, "M1:4", "-"},        {"L1", material_code, "-", "-"},
    {"A", component_code, "-", "-"},
};

struct TypeCase
{
    const char *item;
    QMap<QString, QString> kinds;
};

} // namespace

TEST_F(NestingRules, AddPossibilitiesFollowTheTable)
{
    for (const AddCase &entry : add_cases) {
        const auto *item = CatalogItem::from(items.value(QString::fromUtf8(entry.item)));
        const QMap<QString, AddPlace> places = item->get_add_possibilities(entry.kind);
        EXPECT_EQ(place(places, QStringLiteral("Frère")), QString::fromUtf8(entry.brother))
            << entry.item << " + " << entry.kind.toStdString();
        EXPECT_EQ(place(places, QStringLiteral("Enfant")), QString::fromUtf8(entry.child))
            << entry.item << " + " << entry.kind.toStdString();
        // Each side that is not "-" counts for one, so an entry under an unexpected word fails
        // too: FF with a folder needs 2, M1 with a folder 0.
        EXPECT_EQ(places.size(), (QLatin1String(entry.brother) != QLatin1String("-")) +
                                     (QLatin1String(entry.child) != QLatin1String("-")));
    }
}

TEST_F(NestingRules, TypePossibilitiesNameTheWordsAndDecideIsPossibleToAdd)
{
    const QString both = QStringLiteral("Frère / Enfant");
    const QString brother = QStringLiteral("Frère");
    const QString child = QStringLiteral("Enfant");
    const TypeCase cases[] = {
        {"FF", {{folder_code, both}}},
        {"FM", {{folder_code, brother}, {material_code, child}}},
        {"FE", {{folder_code, both}, {material_code, child}}},
        {"M1", {{material_code, brother}, {component_code, child}, {link_code, child}}},
        {"C1", {{component_code, brother}, {link_code, brother}}},
        {"L1", {{component_code, brother}, {link_code, brother}}},
        {"A", {}},
    };
    for (const TypeCase &entry : cases) {
        const auto *item = CatalogItem::from(items.value(QString::fromUtf8(entry.item)));
        EXPECT_EQ(item->get_type_possibilities(), entry.kinds) << entry.item;
        // Every kind is asked, so those missing from the map must be refused; for A that means all
        // four.
        for (const QString &kind : {folder_code, material_code, component_code, link_code})
            EXPECT_EQ(item->is_possible_to_add(kind), entry.kinds.contains(kind)) << entry.item;
    }
}

TEST(NestingRulesAlone, AnElementOutsideATreeOffersNothingButAFolderOffersItsChildren)
{
    // No fixture here, so the words must be loaded before "Enfant" can be compared.
    app_text.translate();
    Material material(QStringLiteral("M"));
    // M1 takes a component as a child in the tree; a material outside one is offered no place at
    // all.
    EXPECT_TRUE(material.get_add_possibilities(component_code).isEmpty());
    const CatalogRow folder = folder_row(QStringLiteral("F"));
    EXPECT_EQ(value_of(folder)->get_add_possibilities(folder_code).keys(), QStringList{"Enfant"});
    // No model took this row, so the test frees its cells.
    qDeleteAll(folder);
}
