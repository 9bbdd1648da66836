/*
 * Checks how words in several languages map to an element kind, which rows the pattern filter
 * keeps, and the roles and fonts of the kinds. Items store data under these role numbers, so they
 * must stay distinct.
 */
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(ElementKinds, WordsOfAnyLanguageNameTheirKind)
{
    // Case is ignored, as "ARBEITEN" shows, but the whole word has to match: the plural "ouvrages"
    // gives a null or empty kind, like the empty word.
    const struct
    {
        QString word;
        QString kind;
    } cases[] = {
        {QStringLiteral("Ouvrage"), material_code},  {QStringLiteral("ARBEITEN"), material_code},
        {QStringLiteral("mатериал"), material_code}, // Latin m, then Cyrillic
        {QStringLiteral("материал"), QString()},     // Cyrillic throughout: not recognised
        {QStringLiteral("Папка"), folder_code},      {QStringLiteral("Articolo"), component_code},
        {QStringLiteral("Verknüpfung"), link_code},  {QStringLiteral("Attributi"), attribute_code},
        {QStringLiteral("ouvrages"), QString()},     {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(element_kind_from_word(c.word), c.kind) << c.word.toStdString();
    // The list holds "element" twice, and removing the duplicate changes this count.
    EXPECT_EQ(component_code_list.count(QStringLiteral("element")), 2);
}

TEST(ElementKinds, PatternFilterKeepsOnlyElementRows)
{
    const QRegularExpression filter(pattern_filter);
    for (const QString &code : {folder_code, material_code, component_code, link_code})
        EXPECT_TRUE(filter.match(code).hasMatch()) << code.toStdString();
    // Attribute rows must fail the filter through their code as well as through an empty cell.
    EXPECT_FALSE(filter.match(attribute_code).hasMatch());
    EXPECT_FALSE(filter.match(QString()).hasMatch()); // attribute rows' Info cells
}

TEST(ElementKinds, RolesFontsAndColumns)
{
    EXPECT_EQ(type_role, Qt::UserRole + 1);
    EXPECT_EQ(guid_role, Qt::UserRole + 2);
    EXPECT_EQ(formule_ok_role, Qt::UserRole + 3);
    EXPECT_EQ(attribute_unknown_role, Qt::UserRole + 4);
    EXPECT_EQ(col_cat_count, 3);
    // Bold marks materials and italic marks links and components; folders have neither.
    EXPECT_TRUE(element_kind_font(material_code).bold());
    EXPECT_TRUE(element_kind_font(link_code).italic());
    EXPECT_TRUE(element_kind_font(component_code).italic());
    EXPECT_FALSE(element_kind_font(folder_code).bold());
    EXPECT_FALSE(element_kind_font(folder_code).italic());
}
