/*
 * Checks how a code attribute number is cleaned, picked by position and kept as the current one.
 * What is not accepted turns into the base number 83, while an empty text is a valid choice that
 * means no code attribute. The last test works on the global attribut_default_obj.
 */
#include "foundation/attributedefault.h"
#include "foundation/maindatas.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

TEST(AttributeDefault, CheckNumberCleansOrFallsBackToTheBase)
{
    const AttributeDefault code;
    const struct
    {
        QVariant number;
        QString expected;
    } cases[] = {
        {QStringLiteral(" 507 "), QStringLiteral("507")},
        {QStringLiteral("575"), QStringLiteral("575")},
        {QStringLiteral(""), QStringLiteral("")},   // no code attribute
        {QStringLiteral("  "), QStringLiteral("")}, // blanks only: no code attribute either
        {QStringLiteral("84"), QStringLiteral("83")},
        {QStringLiteral("5070"), QStringLiteral("83")},
        {QStringLiteral("50 7"), QStringLiteral("83")},
        {QVariant(507), QStringLiteral("83")}, // not a text
        {QVariant(), QStringLiteral("83")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(code.check_number(c.number), c.expected) << c.number.toString().toStdString();
}

TEST(AttributeDefault, GetValueReadsThePositionInTheValidList)
{
    const AttributeDefault code;
    EXPECT_EQ(code.get_value(0), QStringLiteral("83"));
    EXPECT_EQ(code.get_value(1), QStringLiteral("507"));
    // The empty text at position 7 is a real entry, so it must come back empty but not null, and
    // not as 83.
    EXPECT_EQ(code.get_value(7), QStringLiteral(""));
    EXPECT_FALSE(code.get_value(7).isNull());
    EXPECT_EQ(code.get_value(8), QStringLiteral("83"));
    EXPECT_EQ(code.get_value(-1), QStringLiteral("83"));
    // The position has to be an integer: the text "2" and the floating 2.0 both give the base.
    EXPECT_EQ(code.get_value(QStringLiteral("2")), QStringLiteral("83"));
    EXPECT_EQ(code.get_value(2.0), QStringLiteral("83"));
    EXPECT_EQ(AttributeDefault::valid_count, AttributeDefault::valid_list.size());
}

TEST(AttributeDefault, SetCurrentValidatesAndTheLoadResetsIt)
{
    TestEnvironment environment;
    attribut_default_obj.set_current(QStringLiteral("571 "));
    EXPECT_EQ(attribut_default_obj.current, QStringLiteral("571"));
    attribut_default_obj.set_current(QStringLiteral("12"));
    EXPECT_EQ(attribut_default_obj.current, QStringLiteral("83"));
    // A value other than 83 is set first; otherwise the check after the load would pass without a
    // reset.
    attribut_default_obj.set_current(QStringLiteral("508"));
    environment.load_main_datas();
    EXPECT_EQ(attribut_default_obj.current, QStringLiteral("83"));
}
