/*
 * Checks the row that stands for an attribute of unknown type: the badge tooltip it derives from
 * the number, the texts it shows and the controls it disables. The tests build the row from a
 * shared definition, or from none, and reach its controls by object name, so those names in the
 * form are part of what is tested.
 */
#include "attributes/attributeunknown.h"

#include "foundation/attributetables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Only the number varies. The name and the HTML text given here are what the tests expect back as
// the name label's text and tooltip.
AttributeDatasPtr unknown_definition(const QString &number)
{
    return std::make_shared<AttributeDatas>(number, "Attribut inconnu (3)", QString(), QString(),
                                            type_unknown, type_unknown, QString(), "???", false,
                                            false, nullptr, QVariant(), QVariant(), std::nullopt,
                                            std::nullopt, "<b>inconnu</b>", true);
}

} // namespace

TEST(AttributeUnknown, BadgeFollowsTheNumberRange)
{
    // The numbers go in pairs around each limit: 1999 and 2000, 11999 and 12000, 54999 and 55000,
    // 98999 and 99000. A limit moved by one fails here.
    const struct
    {
        const char *number;
        const char *tooltip;
    } cases[] = {
        {"1999", "Attribut Tarvelo"},      {"2000", "Attribut utilisateur"},
        {"11999", "Attribut utilisateur"}, {"12000", "Attribut Tarvelo"},
        {"54999", "Attribut Tarvelo"},     {"55000", "Attribut Import"},
        {"98999", "Attribut Import"},      {"99000", "Attribut inconnu"},
    };
    for (const auto &example : cases) {
        AttributeUnknown row(unknown_definition(example.number), "valeur");
        EXPECT_EQ(row.findChild<QLabel *>("num_attrib")->toolTip(), example.tooltip)
            << example.number;
    }
}

TEST(AttributeUnknown, ShowsNumberNameAndADisabledValue)
{
    AttributeUnknown row(unknown_definition("3000"), "ancienne valeur");
    EXPECT_EQ(row.findChild<QLabel *>("num_attrib")->text(), "3000");
    EXPECT_EQ(row.findChild<QLabel *>("name_attrib")->text(), "Attribut inconnu (3)");
    EXPECT_EQ(row.findChild<QLabel *>("name_attrib")->toolTip(), "<b>inconnu</b>");
    EXPECT_EQ(row.findChild<QLineEdit *>("value_attrib")->text(), "ancienne valeur");
    EXPECT_FALSE(row.findChild<QLineEdit *>("value_attrib")->isEnabled());
    EXPECT_FALSE(row.findChild<QPushButton *>("icon_folder_2")->isEnabled());
    EXPECT_EQ(row.findChild<QPushButton *>("icon_folder_2")->focusPolicy(), Qt::NoFocus);
    // The value field is watched although it is disabled; the button is not.
    EXPECT_EQ(row.watched_controls(),
              QList<QWidget *>({row.findChild<QLineEdit *>("value_attrib")}));
}

TEST(AttributeUnknown, WithoutDefinitionNumberAndNameStayEmpty)
{
    // With a null definition there is no number to place in a range, and the badge falls back to
    // the tooltip that 1999 gets.
    AttributeUnknown row(nullptr, QString());
    EXPECT_TRUE(row.findChild<QLabel *>("num_attrib")->text().isEmpty());
    EXPECT_TRUE(row.findChild<QLabel *>("name_attrib")->text().isEmpty());
    EXPECT_EQ(row.findChild<QLabel *>("num_attrib")->toolTip(), "Attribut Tarvelo");
}
