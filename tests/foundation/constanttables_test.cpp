/*
 * Pins chosen entries, sizes and end positions of the constant tables for attributes, formulas,
 * icons, help ids and names. Lookup functions are tried with keys they know and with keys they
 * don't, because callers depend on what comes back in both cases. A change that shifts an entry or
 * alters a count fails here, so table and expectation have to change together.
 */
#include "foundation/attributetables.h"
#include "foundation/catalognames.h"
#include "foundation/formulatables.h"
#include "foundation/helpids.h"
#include "foundation/interfacetables.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Spot checks of tables that later code indexes by position or by key.

TEST(ConstantTables, AttributeGroupsAndDisplayOrder)
{
    EXPECT_EQ(attributes_order_list,
              QStringList({"207", "141", "349", "346", "345", "347", "118", "111", "252", "336",
                           "231", "235", "232", "266", "233", "264"}));
    // The first and last numbers of a group are also kept as separate constants, so adding an
    // attribute at either end of a table means changing its constant too.
    EXPECT_EQ(attribute_numbers(attribute_val_layer).first(), attribute_val_layer_first);
    EXPECT_EQ(attribute_numbers(attribute_val_layer).last(), attribute_val_layer_last);
    EXPECT_EQ(attribute_numbers(attribute_val_fill).first(), attribute_val_fill_first);
    EXPECT_EQ(attribute_numbers(attribute_val_fill).last(), attribute_val_fill_last);
    EXPECT_EQ(attribute_numbers(attribute_val_room).first(), attribute_val_room_first);
    EXPECT_EQ(attribute_numbers(attribute_val_room).last(), attribute_val_room_last);
    EXPECT_EQ(attribute_default_value(attribute_val_fill, "252"), QStringLiteral("-1"));
    EXPECT_EQ(attribute_default_value(attribute_val_room, "266"), QStringLiteral("1,000"));
    EXPECT_TRUE(attribute_default_value(attribute_value_base, "207").isEmpty());
    // An unknown number gives a null string. isEmpty is true for null and for empty strings alike,
    // so only isNull can show that the number was not found.
    EXPECT_TRUE(attribute_default_value(attribute_value_base, "999").isNull());
    EXPECT_TRUE(formula_attributes_set.contains("267"));
}

TEST(ConstantTables, FormulaTables)
{
    EXPECT_EQ(fonction_list.size(), 82);
    // The opening bracket is part of both the old and the new piece, so the replacement must not
    // add a second one.
    EXPECT_EQ(formula_piece_replacement("MT_Fenstertuer("),
              QStringLiteral("Obj_FrenchWindowOpening("));
    EXPECT_EQ(formula_piece_replacement("VOB_Fläche"), QStringLiteral("@81@"));
    EXPECT_TRUE(formula_piece_replacement("Obj_Floor(").isNull());

    // The pattern matches the old names literally: brackets are not regular-expression syntax.
    const QRegularExpression pattern(formula_piece_pattern);
    ASSERT_TRUE(pattern.isValid());
    EXPECT_EQ(pattern.match("2*MT_Boden(1)").captured(), QStringLiteral("MT_Boden("));
    // Unescaped, the bracket would open a group instead of asking for a real "(" after the name.
    EXPECT_FALSE(pattern.match("MT_Boden1)").hasMatch());

    EXPECT_EQ(liste_obj.first(), QStringLiteral("@76@"));
    EXPECT_EQ(liste_for.first(), QStringLiteral("@267@"));
    EXPECT_EQ(dict_formules_by_unite.size(), 5);
    // With "<" first, it would become "&lt;" and then "&amp;lt;".
    EXPECT_EQ(dict_html[0].from, u"&"); // entities of "&" first, or they would be replaced twice
}

TEST(ConstantTables, NamesIconsAndHelpIds)
{
    EXPECT_EQ(invalid_chars.size(), 9);
    EXPECT_EQ(invalides_mots.size(), 22);
    EXPECT_TRUE(invalides_mots.contains("LPT9"));
    EXPECT_EQ(datas_icons.size(), 156);
    EXPECT_EQ(user_icon_file_name("Cuisine"), QStringLiteral("icon_1"));
    // File numbers start at 1, so 156 entries end at icon_156. A name outside the table comes back
    // unchanged, as the next check shows.
    EXPECT_EQ(user_icon_file_name("étanchéité"), QStringLiteral("icon_156"));
    EXPECT_EQ(user_icon_file_name("mon icône"), QStringLiteral("mon icône"));
    EXPECT_EQ(help_folder_paste, QStringLiteral("QLY8769"));
    EXPECT_EQ(help_folder_icon, QStringLiteral("QLY8831"));
    EXPECT_EQ(help_library_sync, QStringLiteral("QLY8814"));
}

TEST(ConstantTables, CatalogNamesAreClearedInPlace)
{
    CatalogNames names;
    // Each list gets content first, so a list left out of clear fails its own check.
    names.material_list = QStringList{"A"};
    names.material_upper_list = QStringList{"A"};
    names.link_list = QStringList{"A", "A"};
    names.material_with_link_list = QStringList{"B"};
    names.clear();
    EXPECT_TRUE(names.material_list.isEmpty());
    EXPECT_TRUE(names.material_upper_list.isEmpty());
    EXPECT_TRUE(names.link_list.isEmpty());
    EXPECT_TRUE(names.material_with_link_list.isEmpty());
}
