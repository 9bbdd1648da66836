#include "foundation/excelfunctions.h"
#include "foundation/maindatas.h"
#include "foundation/translationfiles.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(ExcelFunctions, FilesMergeInOrderAndSkipMalformedEntries)
{
    // Fixture: English with malformed entries, French repeating ABS, no Italian file and a
    // truncated German file.
    const FunctionTable table = read_excel_functions_files(
        QStringLiteral(QUILLORY_FIXTURES "/foundation/excel_functions/"));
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
    for (const char *name : {"SOMME", "SOMMA", "SUMME"})
        EXPECT_TRUE(functions_excel_dict.contains(name)) << name;
}

// Each function stands in one file only: the first file read wins, so a name repeated in a
// later file is never shown and would only be reported at every start.
TEST(ExcelFunctions, ShippedFilesHoldEachNameOnce)
{
    using json = nlohmann::json;
    QHash<QString, QString> first_file;
    QStringList repeated;
    for (const char *code : {"en", "fr", "it", "de"}) {
        const QString name = QStringLiteral("excel_functions_%1.ini").arg(code);
        QFile file(translation_folder() + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        // The keys of the top object, as written (a parsed object would keep one of two).
        const json::parser_callback_t keys = [&](int depth, json::parse_event_t event,
                                                 json &parsed) {
            if (depth == 1 && event == json::parse_event_t::key) {
                const QString key = QString::fromStdString(parsed.get<std::string>());
                if (first_file.contains(key))
                    repeated.append(key + " in " + name + " after " + first_file.value(key));
                else
                    first_file.insert(key, name);
            }
            return true;
        };
        const json document = json::parse(bytes.constBegin(), bytes.constEnd(), keys, false);
        EXPECT_FALSE(document.is_discarded()) << name.toStdString();
    }
    EXPECT_TRUE(repeated.isEmpty()) << repeated.join('\n').toStdString();
    EXPECT_GT(first_file.size(), 200);
}
