#include "foundation/validatordate.h"
#include "foundation/validatordouble.h"
#include "foundation/validatorint.h"
#include "foundation/validatormodel.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The validator's answer for a text with the cursor at its end, as after typing its last
// character.
QValidator::State typed(const QValidator &validator, const QString &text)
{
    QString input = text;
    int position = input.size();
    return validator.validate(input, position);
}

constexpr auto acceptable = QValidator::Acceptable;
constexpr auto intermediate = QValidator::Intermediate;
constexpr auto invalid = QValidator::Invalid;

struct Case
{
    std::shared_ptr<QValidator> validator;
    const char *name;
    const char *text;
    QValidator::State expected;
};

} // namespace

TEST(Validators, CharacterValidatorsAndBounds)
{
    auto any_int = std::make_shared<ValidatorInt>();
    auto int_from_10 = std::make_shared<ValidatorInt>(10);
    auto int_0_100 = std::make_shared<ValidatorInt>(0, 100);
    auto any_double = std::make_shared<ValidatorDouble>();
    auto double_to_10 = std::make_shared<ValidatorDouble>(std::nullopt, 10);
    auto date = std::make_shared<ValidatorDate>();
    const Case cases[] = {
        {any_int, "int", "", acceptable},
        {any_int, "int", "12-3", acceptable}, // only the last typed character counts
        {any_int, "int", "12a", invalid},
        {any_int, "int", "1,", invalid},
        {int_from_10, "int >= 10", "5", invalid},
        {int_from_10, "int >= 10", "1", invalid},
        {int_from_10, "int >= 10", "10", acceptable},
        {int_0_100, "int 0..100", "-", invalid}, // does not parse
        {int_0_100, "int 0..100", "100", acceptable},
        {int_0_100, "int 0..100", "101", invalid},
        {int_0_100, "int 0..100", "0", acceptable},
        {int_0_100, "int 0..100", "-1", invalid},
        {any_double, "double", "1,5", acceptable},
        {any_double, "double", "1,5.", invalid}, // two separators
        {any_double, "double", "1..", invalid},
        {any_double, "double", "-", acceptable},
        {any_double, "double", "2e", invalid},
        {double_to_10, "double <= 10", "9,5", acceptable},
        {double_to_10, "double <= 10", "10,5", invalid},
        {double_to_10, "double <= 10", "10.0", acceptable},
        {double_to_10, "double <= 10", "-", invalid},
        {date, "date", "12/05/2024", acceptable},
        {date, "date", "99/99/9999", acceptable},
        {date, "date", "12/0a", invalid},
        {date, "date", "", acceptable},
        // No part can grow past what a date holds: two digits of day and month, four of year,
        // eight digits typed without "/".
        {date, "date", "1/2/2026", acceptable},
        {date, "date", "12052024", acceptable},
        {date, "date", "123/", invalid},
        {date, "date", "12/345", invalid},
        {date, "date", "12/05/20245", invalid},
        {date, "date", "12/05/2024/", invalid},
        {date, "date", "120520245", invalid},
    };
    for (const Case &entry : cases)
        EXPECT_EQ(typed(*entry.validator, entry.text), entry.expected)
            << entry.name << " \"" << entry.text << "\"";

    // Every prefix of a date is acceptable, since only the typed character is checked.
    const QString full = "12/05/2024";
    for (int length = 0; length <= full.size(); ++length)
        EXPECT_EQ(typed(*date, full.left(length)), acceptable) << length;

    // The cursor, not the end of the text, marks the typed character.
    QString middle = "1a2";
    int position = 1;
    EXPECT_EQ(any_int->validate(middle, position), acceptable);
    EXPECT_EQ(middle, "1a2");
    EXPECT_EQ(position, 1);
}

TEST(Validators, LineEditRefusesWhatTheValidatorRefuses)
{
    QLineEdit from_10;
    ValidatorInt minimum(10);
    from_10.setValidator(&minimum);
    QTest::keyClicks(&from_10, "5");
    EXPECT_EQ(from_10.text(), "");
    from_10.setText("12");
    QTest::keyClicks(&from_10, "3");
    EXPECT_EQ(from_10.text(), "123");

    QLineEdit decimal;
    ValidatorDouble any_double;
    decimal.setValidator(&any_double);
    QTest::keyClicks(&decimal, "1,5.2x");
    EXPECT_EQ(decimal.text(), "1,52");
}

TEST(Validators, ModelEntries)
{
    QStandardItemModel model;
    for (const char *entry : {"Beton", "beton armé"})
        model.appendRow({new QStandardItem("-1"), new QStandardItem(entry)});
    ValidatorModel in_column_1(&model, 1);
    EXPECT_EQ(typed(in_column_1, "Beton"), acceptable);
    EXPECT_EQ(typed(in_column_1, "BETON"), intermediate);
    EXPECT_EQ(typed(in_column_1, "armé"), intermediate);
    EXPECT_EQ(typed(in_column_1, "Bois"), invalid);
    // Column 0 holds only keys.
    ValidatorModel in_column_0(&model);
    EXPECT_EQ(typed(in_column_0, "Beton"), invalid);
    EXPECT_EQ(typed(in_column_0, "-1"), intermediate); // two rows hold it

    // Two equal entries: no single exact match.
    QStandardItemModel twice;
    twice.appendRow(new QStandardItem("Beton"));
    twice.appendRow(new QStandardItem("Beton"));
    EXPECT_EQ(typed(ValidatorModel(&twice), "Beton"), intermediate);

    // Nothing to match: every text is invalid, the empty one included.
    QStandardItemModel empty;
    EXPECT_EQ(typed(ValidatorModel(&empty), ""), invalid);
    EXPECT_EQ(typed(ValidatorModel(&empty), "a"), invalid);
    EXPECT_EQ(typed(ValidatorModel(nullptr), "a"), invalid);
    EXPECT_EQ(typed(ValidatorModel(&model, 5), "Beton"), invalid);
}
