// The multiple-add dialog: parsing the name list and what the dialog reports.

#include "mainwindow/number.h"
#include "mainwindow/numberform.h"
#include "mainwindow/numberlinestext.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "support/testenvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// Checks two layers: NumberLinesText, which splits typed lines into pairs, and the Number dialog,
// which hands such pairs, or as many entries as its spin box says, to number_closed. The dialog
// tests need the sample installed and the settings verified first, as they read the saved count
// back from the settings file.
TEST(NumberLinesText, SplitsAtTheFirstSeparatorAndKeepsSpaces)
{
    struct Case
    {
        const char *text;
        const char *separator;
        QList<QPair<QString, QString>> pairs;
    } cases[] = {
        {"Wall|Load-bearing wall", "|", {{"Wall", "Load-bearing wall"}}},
        {"Wall|Load-bearing wall", "", {{"Wall|Load-bearing wall", ""}}},
        {"Wall | Load-bearing", "|", {{"Wall ", " Load-bearing"}}},
        {"A|b|c\n\n  B  \n", "|", {{"A", "b|c"}, {"B", ""}}},
    };
    // In the last case the blank line gives no pair and "  B  ", without a separator, is trimmed
    // to "B", so count is 2. Spaces beside a separator stay.
    for (const Case &c : cases) {
        const NumberLinesText lines(QString::fromUtf8(c.text), QString::fromUtf8(c.separator));
        EXPECT_EQ(lines.get_list(), c.pairs) << c.text;
        EXPECT_EQ(lines.count, c.pairs.size());
    }
}

TEST(NumberLinesText, KeepsFiftyLines)
{
    QStringList names;
    for (int i = 1; i <= 60; ++i)
        names.append(QStringLiteral("Nom %1").arg(i));
    const NumberLinesText lines(names.join('\n'), "|");
    // The cut shows in the count, the pairs and the text alike: names 51 to 60 are gone from all
    // three.
    EXPECT_EQ(lines.count, 50);
    EXPECT_EQ(lines.get_list().last().first, "Nom 50");
    EXPECT_EQ(lines.text, names.mid(0, 50).join('\n'));
}

namespace {

using Entries = QList<QPair<QString, QString>>;

class NumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy records arguments by meta type, so the list type is registered before a spy
        // connects to number_closed.
        qRegisterMetaType<Entries>();
        environment.install_sample();
        environment.load_main_datas();
        settings_verifications();
    }

    TestEnvironment environment;
};

} // namespace

TEST_F(NumberTest, ReportsACountOrTheNames)
{
    Number dialog;
    QSignalSpy spy(&dialog, &Number::number_closed);
    dialog.number_show("Folder", "modèle");
    dialog.ui->spin->setValue(3);
    EXPECT_TRUE(dialog.number_save_settings());
    dialog.number_save();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Entries>().size(), 3);
    EXPECT_EQ(spy.at(0).at(1).toString(), "Folder");
    EXPECT_EQ(spy.at(0).at(2).toString(), "modèle");
    EXPECT_EQ(settings_read(number_setting_file).at("number"), 3);

    QStringList names;
    for (int i = 1; i <= 60; ++i)
        names.append(QStringLiteral("Nom %1|d").arg(i));
    dialog.number_show("Material");
    // The 3 saved above does not come back: the second showing starts from 1, until the list takes
    // the spin box over.
    EXPECT_EQ(dialog.ui->spin->value(), 1);
    dialog.ui->titles->setPlainText(names.join('\n'));
    EXPECT_EQ(dialog.ui->spin->value(), 50);
    EXPECT_FALSE(dialog.ui->spin->isEnabled());
    dialog.number_save();
    const auto entries = spy.at(1).at(0).value<Entries>();
    ASSERT_EQ(entries.size(), 50);
    EXPECT_EQ(entries.first(), qMakePair(QStringLiteral("Nom 1"), QStringLiteral("d")));
}

TEST_F(NumberTest, EscapeHidesWithoutReportOrSettings)
{
    Number dialog;
    QSignalSpy spy(&dialog, &Number::number_closed);
    dialog.number_show("Folder");
    dialog.ui->spin->setValue(7);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(spy.count(), 0);
    // The 7 in the spin box reaches neither the signal nor the file.
    EXPECT_EQ(settings_read(number_setting_file).at("number"), 1);
}
