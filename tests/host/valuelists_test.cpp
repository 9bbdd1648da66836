/*
 * Writes small value list files into a test environment and compares what the reader returns with
 * literal entry lists. The first tests cover the lines of a single file, the last one a whole
 * folder whose files become entries of a table keyed by the number in their name.
 */
#include "definitionhost.h"

#include "host/valuelistreader.h"

#include <gtest/gtest.h>

namespace {

QVector<ValueList::Entry> read(TestEnvironment &environment, const QByteArray &content)
{
    return ValueListReader::tarvelo_asw_loading(environment.write_file("attrib_1.asw", content))
        .entries();
}

} // namespace

TEST(ValueLists, LinesAreSortedAsTextSoTheFileOrderIsLost)
{
    TestEnvironment environment;
    // Sorted, "1|a" comes first: "a" takes index 1 and "2|a" is dropped.
    EXPECT_EQ(read(environment, "b\n2|a\n1|a"), (QVector<ValueList::Entry>{{"a", 1}, {"b", -1}}));
    // "10|x" sorts before "2|y".
    EXPECT_EQ(read(environment, "2|y\n10|x"), (QVector<ValueList::Entry>{{"x", 10}, {"y", 2}}));
}

TEST(ValueLists, LineFormsAndTheirFaults)
{
    TestEnvironment environment;
    // The first bar alone splits a line: "5|a|b" gives the text "a|b" with index 5. A prefix that
    // is no number drops the line, and of two lines with the same text the first in sorted order
    // keeps its index, here 7.
    const struct
    {
        QByteArray content;
        QVector<ValueList::Entry> expected;
    } cases[] = {
        // A final line break is the empty value without index.
        {"value\n", {{"", -1}, {"value", -1}}},
        {"# comment\nvalue", {{"value", -1}}},
        {"x|letter", {}},
        {"  3 |  trimmed value  ", {{"trimmed value", 3}}},
        {"-1|minus", {{"minus", -1}}},
        {"+4|plus", {{"plus", 4}}},
        {"5|a|b", {{"a|b", 5}}},
        {"7|same\n8|same", {{"same", 7}}},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(read(environment, entry.content), entry.expected) << entry.content.constData();
    // A missing file gives an empty list, not a failure.
    EXPECT_TRUE(ValueListReader::tarvelo_asw_loading(environment.root() + "/absent.asw").isEmpty());
}

TEST(ValueLists, FolderReadsNumberedFilesButNot618And645)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    host.write("std/Asw/attrib_120.asw", "1|m²");
    host.write("std/Asw/attrib_618.asw", "1|never");
    host.write("std/Asw/attrib_645.asw", "1|never");
    // Only the exact texts 618 and 645 are passed over.
    host.write("std/Asw/attrib_0618.asw", "1|kept");
    // Neither a name that is not wholly a number nor a numbered file without content gets a key.
    host.write("std/Asw/attrib_12a.asw", "1|not a number");
    host.write("std/Asw/attrib_300.asw", "");
    host.write("std/Asw/notes.txt", "1|other extension");

    // The 999 entry is there to show that loading replaces the table instead of adding to it.
    AswDict asw{{"999", ValueList()}};
    ASSERT_TRUE(ValueListReader::tarvelo_asw_all_loading(host.folders.std_path, asw));
    EXPECT_EQ(asw.keys(), (QStringList{"0618", "120"}));
    EXPECT_EQ(asw.value("120").entries(),
              (QVector<ValueList::Entry>{{QString::fromUtf8("m²"), 1}}));

    // A folder without "asw" reads nothing and empties the table.
    host.use_project();
    EXPECT_FALSE(ValueListReader::tarvelo_asw_all_loading(host.folders.catalog, asw));
    EXPECT_TRUE(asw.isEmpty());
}
