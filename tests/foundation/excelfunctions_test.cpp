/*
 * Reads the Excel function descriptions, from fixtures and from the shipped files, and checks how
 * several language files merge into one table. The first file to name a function keeps it, and
 * later files only add new names.
 */
#include "foundation/excelfunctions.h"
#include "foundation/maindatas.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

TEST(ExcelFunctions, FilesMergeInOrderAndSkipMalformedEntries)
{
    // Fixture: English with malformed entries, French repeating ABS, no Italian file and a
    // truncated German file.
    const FunctionTable table = read_excel_functions_files(
        QStringLiteral(QUILLORY_FIXTURES "/foundation/excel_functions/"));
    // SOMME comes last because French is merged after English. The repeated ABS neither moves nor
    // replaces the English entry, and the truncated German file does not spoil the rest.
    EXPECT_EQ(table.names(), QStringList({"SUM", "ABS", "NO_ARGS", "SOMME"}));
    EXPECT_EQ(table.value("ABS").content, QStringLiteral("Absolute value (English)."));
    EXPECT_EQ(table.value("SUM").args, QStringLiteral("number1, [number2]"));
    EXPECT_EQ(table.value("SOMME").content, QStringLiteral("Additionne des nombres."));
    EXPECT_FALSE(table.contains("NOT_AN_OBJECT"));
    EXPECT_FALSE(table.contains("NUMBER_CONTENT"));
}

TEST(ExcelFunctions, MissingFolderGivesAnEmptyTable)
{
    TestEnvironment environment;
    // A missing folder and a null path both count as having no functions.
    EXPECT_TRUE(read_excel_functions_files(environment.root() + "/nowhere/").isEmpty());
    EXPECT_TRUE(read_excel_functions_files(QString()).isEmpty());
}

TEST(ExcelFunctions, ShippedFilesAreReadAtLoad)
{
    TestEnvironment environment;
    environment.load_main_datas();
    // The English file comes first and wins over the others for ABS.
    ASSERT_FALSE(functions_excel_dict.isEmpty());
    EXPECT_EQ(functions_excel_dict.names().first(), QStringLiteral("SUM"));
    EXPECT_TRUE(functions_excel_dict.value("ABS").content.contains("absolute value"));
    // One name from another language is enough to show that its file was merged too.
    for (const char *name : {"SOMME", "SOMMA", "SUMME"})
        EXPECT_TRUE(functions_excel_dict.contains(name)) << name;
}
