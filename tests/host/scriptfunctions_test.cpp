/*
 * Checks the readers that cut Python and VBScript lines into named functions, their loaders for a
 * Std folder, and the readers of the numbered object list. The line readers work on plain string
 * lists and fill a FunctionTable, which keeps names in the order found and holds on to the first
 * definition of a name. The loaders find the files below Std and replace the table's earlier
 * content. The object tests read one file in two ways, as a sorted list and as a map.
 */
#include "hostbuilder.h"

#include "host/objectnames.h"
#include "host/scriptfunctions.h"

#include "support/testenvironment.h"

#include <gtest/gtest.h>

TEST(ScriptFunctions, PythonFunctionsKeepTheirFirstDefinition)
{
    FunctionTable table;
    // A function starts at a "def" in the first column and runs to the next one. The second A is
    // dropped together with its body, and the indented "inner" does not start an entry. Trailing
    // spaces and blank lines are left out of the content.
    read_python_functions({QStringLiteral("import math"), QStringLiteral("def A(x, y):  "),
                           QStringLiteral("    return x"), QStringLiteral("   "),
                           QStringLiteral("def B():"), QStringLiteral("    pass"),
                           QStringLiteral("def A(z):"), QStringLiteral("    return z"),
                           QStringLiteral("    def inner(q):"), QStringLiteral("def C:")},
                          table);
    // "def C:" has no parenthesis, so everything after "def " becomes the name, colon included,
    // and the arguments stay empty.
    EXPECT_EQ(table.names(),
              QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C:")}));
    EXPECT_EQ(table.value(QStringLiteral("A")).args, QStringLiteral("x, y"));
    EXPECT_EQ(table.value(QStringLiteral("A")).content,
              QStringLiteral("def A(x, y):\n    return x\n"));
    EXPECT_EQ(table.value(QStringLiteral("B")).content, QStringLiteral("def B():\n    pass\n"));
    EXPECT_EQ(table.value(QStringLiteral("C:")).args, QString());
}

TEST(ScriptFunctions, VbsFunctionsNeedTheirEndLineInTheFirstColumn)
{
    FunctionTable table;
    // "Public Function" does not start an entry, and the indented end line does not close Open, so
    // neither name reaches the table. The later Area(c) does not replace Area(a, b).
    read_vbs_functions({QStringLiteral("Function Area(a, b)"), QStringLiteral("  Area = a * b"),
                        QStringLiteral(""), QStringLiteral("End Function"),
                        QStringLiteral("Public Function Hidden(x)"), QStringLiteral("End Function"),
                        QStringLiteral("Function Open(x)"), QStringLiteral("  Open = x"),
                        QStringLiteral("  End Function"), QStringLiteral("Function Area(c)"),
                        QStringLiteral("End Function")},
                       table);
    EXPECT_EQ(table.names(), QStringList({QStringLiteral("Area")}));
    EXPECT_EQ(table.value(QStringLiteral("Area")).args, QStringLiteral("a, b"));
    EXPECT_EQ(table.value(QStringLiteral("Area")).content,
              QStringLiteral("Function Area(a, b)\n  Area = a * b\nEnd Function\n"));
}

TEST(ScriptFunctions, TheStdFolderFilesAreReadWhateverTheirCase)
{
    TestEnvironment environment;
    // The loaders are given the folder with its closing slash.
    const QString std_path = environment.make_folder(QStringLiteral("Std")) + QLatin1Char('/');
    FunctionTable python;
    FunctionTable vbs;
    // The stale entry shows that the table is emptied even when no file can be read.
    python.insert(QStringLiteral("old"), {});
    EXPECT_FALSE(load_python_functions(std_path, python));
    EXPECT_TRUE(python.isEmpty());
    // A missing VBS folder counts as nothing to read and gives true, while a missing Python file
    // gives false. For VBS only the empty path fails here.
    EXPECT_TRUE(load_vbs_functions(std_path, vbs));
    EXPECT_FALSE(load_vbs_functions(QString(), vbs));

    // The file starts with a UTF-8 byte order mark and has CRLF line ends; neither may end up in
    // the name. The literal is split after the mark because the "def" that follows consists of hex
    // digits and would be read as part of the last escape.
    environment.write_file(QStringLiteral("Std/SCRIPTS/Functions.py"),
                           "\xef\xbb\xbf"
                           "def Volume(a):\r\n    return a\r\n");
    // b.VBS is written before a.vbs, yet Twice ends up with the argument "y" from a.vbs: files are
    // read in name order and the first definition stays. c.txt is ignored for its extension.
    environment.write_file(
        QStringLiteral("Std/VBS/b.VBS"),
        "Function Twice(x)\r\nEnd Function\r\nFunction One()\r\nEnd Function\r\n");
    environment.write_file(QStringLiteral("Std/VBS/a.vbs"),
                           "Function Twice(y)\r\nEnd Function\r\n");
    environment.write_file(QStringLiteral("Std/VBS/c.txt"), "Function Text()\r\nEnd Function\r\n");
    EXPECT_TRUE(load_python_functions(std_path, python));
    EXPECT_EQ(python.names(), QStringList({QStringLiteral("Volume")}));
    EXPECT_TRUE(load_vbs_functions(std_path, vbs));
    EXPECT_EQ(vbs.names(), QStringList({QStringLiteral("Twice"), QStringLiteral("One")}));
    EXPECT_EQ(vbs.value(QStringLiteral("Twice")).args, QStringLiteral("y"));
}

TEST(ObjectNames, LinesGiveNumbersAndNamesAfterTwelveColumns)
{
    TestEnvironment environment;
    // Twelve columns are skipped, then come the number, one separating space and the name. "12
    // Mur" therefore keeps two of its three spaces. The second 7 is ignored, as are the lines
    // without a number or a name.
    const QString path =
        environment.write_file(QStringLiteral("objekt.000"), "header\r\nheader 2\r\n"
                                                             "abcdefghijkl12   Mur\r\n"
                                                             "............7 Poteau rond\r\n"
                                                             "............7 Autre\r\n"
                                                             "............x Rien\r\n"
                                                             "............99\r\n"
                                                             "............0500 Dalle\r\n");
    const QList<QPair<QString, int>> objects = read_object_datas(path);
    // The list is sorted by number, not by place in the file, and ends with an added "?" entry for
    // 1023.
    const QList<QPair<QString, int>> expected = {{QStringLiteral("Poteau rond"), 7},
                                                 {QStringLiteral("  Mur"), 12},
                                                 {QStringLiteral("Dalle"), 500},
                                                 {QStringLiteral("?"), 1023}};
    EXPECT_EQ(objects, expected);

    QHash<QString, QString> names = {{QStringLiteral("1"), QStringLiteral("old")}};
    EXPECT_TRUE(read_object_names(path, names));
    // The old entry is gone, and the map has no "?" entry.
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(names.value(QStringLiteral("7")), QStringLiteral("Poteau rond"));
    // The map keeps the number as written, so the key is "0500" where the list has 500.
    EXPECT_EQ(names.value(QStringLiteral("0500")), QStringLiteral("Dalle"));

    // When the file cannot be read, the map keeps its content, while the list comes back empty,
    // even without its "?" entry.
    EXPECT_FALSE(read_object_names(path + QStringLiteral(".missing"), names));
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(read_object_datas(path + QStringLiteral(".missing")).isEmpty());
}
