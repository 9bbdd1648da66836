/*
 * Checks how calculation rules travel between text files and memory, and how such files are named,
 * found and saved. Hand-built code tables turn the numbers of a rule line into labels when it is
 * parsed and back into numbers when it is written, so they have to be complete before either step.
 * The save tests work on real files and compare the bytes left on disk: a refused save must give
 * its reason and leave the old content alone. The rest covers file identity, the path lookup and
 * the splitter arithmetic.
 */
#include "hostfiles/vobcodetables.h"
#include "hostfiles/vobfiledata.h"
#include "hostfiles/voblocation.h"
#include "hostfiles/vobrulefile.h"
#include "hostfiles/vobsettings.h"

#include "foundation/textfiles.h"
#include "hostfilestesthelpers.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Builds the tables shared by the rule tests. Of the four trade rows only 5 and 2 become entries:
// "x" is not a number and 7 has no text. A code added here changes the labels and block titles
// expected below.
VobCodeTables sample_tables()
{
    AttributesDict attributes;
    auto trades = std::make_shared<QStandardItemModel>();
    trades->appendRow({new QStandardItem("5"), new QStandardItem("Maçonnerie")});
    trades->appendRow({new QStandardItem("2"), new QStandardItem("Terrassement")});
    trades->appendRow({new QStandardItem("x"), new QStandardItem("Faux")});
    trades->appendRow({new QStandardItem("7"), new QStandardItem("")});
    add_attribute(attributes, "209", trades);
    VobCodeTables tables("Défaut");
    // Before method_build even the usual code 01 gets "?" for its text, so a table used too early
    // gives poor labels rather than an error.
    EXPECT_EQ(tables.method.label("01"), "01 = ?");
    tables.method_build();
    EXPECT_TRUE(tables.trade_build(attributes));
    EXPECT_TRUE(tables.object_build({{"Mur", 12}, {"Dalle", 3}}));
    return tables;
}

VobHeaderTexts header_texts()
{
    return {"Métier",  "Type d'objet", "Unité", "Méthode de calcul",
            "Formule", "Commentaire",  "deu",   ".deu"};
}

// Keeps the rule lines and drops the header and block titles. Latin-1 gives one character for each
// byte, so the column counts below are also byte counts.
QStringList rule_lines(const QByteArray &bytes)
{
    QStringList lines;
    for (const QString &line : QString::fromLatin1(bytes).split("\r\n"))
        if (line.startsWith('#'))
            lines.append(line);
    return lines;
}

TEST(VobCodeTablesTest, LabelsSortedDefaultFirst)
{
    const VobCodeTables tables = sample_tables();
    // The default label has one blank more than its field in the file: two before -1 here, one in
    // the written rule line.
    EXPECT_EQ(tables.trade.list,
              QStringList({"  -1 = Défaut", "002 = Terrassement", "005 = Maçonnerie"}));
    EXPECT_EQ(tables.object.list, QStringList({"   -1 = Défaut", "0003 = Dalle", "0012 = Mur"}));
    EXPECT_EQ(tables.unit.list.first(), "-1 = Défaut");
    EXPECT_EQ(tables.method.list.size(), 8);
    EXPECT_EQ(tables.method.list.last(), "13 = ?");
}

TEST(VobRuleFileTest, ReadsRuleLines)
{
    const VobCodeTables tables = sample_tables();
    // Ten lines give six rules. The two that begin with "//", the empty one and the one with six
    // "#" are dropped, while blanks before the first "#" or an empty formula do not disqualify a
    // line.
    const QVector<VobRule> rules = VobRuleFile::vob_parse(
        {"//COMPANY=VELDRAMONT", "#5#12#0#1#@209@=5 ; walls", "  #-1#-1#-1#-1#1  ", "#1#2#3#4#5#6",
         "// #1#2#3#4#5", "#5#3#1#2#f//c", "#5#3#1#2#f;a//b", "#5#3#1#2#f//x;y", "#9#99#7#13#", ""},
        tables);
    ASSERT_EQ(rules.size(), 6);
    EXPECT_EQ(rules[0], (VobRule{"005 = Maçonnerie", "0012 = Mur", "00 = m3", "01 = Volume",
                                 "@209@=5", "walls"}));
    EXPECT_EQ(rules[1],
              (VobRule{"  -1 = Défaut", "   -1 = Défaut", "-1 = Défaut", "-1 = Défaut", "1", ""}));
    // Both ";" and "//" end a formula. In "f;a//b" the later "//" vanishes and leaves "ab"; in
    // "f//x;y" the text from ";" on is lost.
    EXPECT_EQ(rules[2].formula, "f");
    EXPECT_EQ(rules[2].comment, "c");
    EXPECT_EQ(rules[3].comment, "ab");
    EXPECT_EQ(rules[4].comment, "x");
    // An unknown code keeps its number, padded to the field width, so the rule is neither dropped
    // nor turned into the default.
    EXPECT_EQ(rules[5].trade, "009 = ?");
    EXPECT_EQ(rules[5].object, "0099 = ?");
    EXPECT_EQ(rules[5].unit, "07 = ?");
    EXPECT_EQ(rules[5].method, "13 = ?");
}

TEST(VobRuleFileTest, WritesSortedBlocksPaddedTo50Columns)
{
    const VobCodeTables tables = sample_tables();
    // The trades come in as 5, -1, 2, 5, 9 and are written as 2, 5, 5, 9, -1, the default last;
    // within trade 5, object 3 goes before 12. The 60 letters are there to overrun the padding.
    const QVector<VobRule> rules =
        VobRuleFile::vob_parse({"#5#12#0#1#@209@=5 ; walls", "#-1#-1#-1#-1#1", "#2#3#1#2#2",
                                "#5#3#1#2#3", "#9#99#7#13#" + QString(60, 'x')},
                               tables);
    QString error;
    const QByteArray bytes = VobRuleFile::vob_bytes(rules, tables, header_texts(), &error);
    ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
    const QString text = QTextCodec::codecForName("windows-1252")->toUnicode(bytes);
    EXPECT_TRUE(text.startsWith("//COMPANY=VELDRAMONT\r\n//PRODUCT=TARVELO\r\n//MODULE="));
    EXPECT_TRUE(text.contains("\r\n//COUNTRY=DEU\r\n//LANGUAGE=.DEU\r\n//description:\r\n"));
    EXPECT_TRUE(text.contains("//2. -> Type d'objet (-1 == Défaut))\r\n"));
    EXPECT_TRUE(
        text.contains("//3. -> Unité (0 = m3 / 1 = m2 / 2 = m / 5 = geo / -1 = Défaut)\r\n"));
    EXPECT_TRUE(text.contains("//4. -> Méthode de calcul (-1=Défaut), 1=Volume, 2=Surface, 3=Sol, "
                              "4=Plafond, 5=Surface latérale, 6=Surface médiane)\r\n"));
    const QString bar = "// " + QString(64, '=');
    EXPECT_TRUE(text.contains(bar + "\r\n// Terrassement\r\n" + bar + "\r\n#002#0003#01#02#2;"));
    EXPECT_TRUE(text.contains(bar + "\r\n// Défaut\r\n" + bar + "\r\n# -1#  -1#-1#-1#1;"));
    // A bar stands above and below each title, so trades 2, 5, 9 and -1 give 4 x 2 = 8.
    EXPECT_EQ(text.count(bar), 8); // four trades, one block each
    const QStringList lines = rule_lines(bytes);
    ASSERT_EQ(lines.size(), 5);
    // The first line takes 18 characters up to its ";" and gets 32 blanks, the third takes 24 and
    // gets 26. The one with 60 letters is already 77 long, so "//" follows at once and nothing is
    // cut.
    EXPECT_EQ(lines[0], "#002#0003#01#02#2;" + QString(32, ' ') + "//");
    EXPECT_EQ(lines[1], "#005#0003#01#02#3;" + QString(32, ' ') + "//");
    EXPECT_EQ(lines[2], "#005#0012#00#01#@209@=5;" + QString(26, ' ') + "//walls");
    EXPECT_EQ(lines[3], "#009#0099#07#13#" + QString(60, 'x') + ";//");
    EXPECT_EQ(lines[4], "# -1#  -1#-1#-1#1;" + QString(32, ' ') + "//");

    // Read back, the rules come again (in the written order).
    const QVector<VobRule> again = VobRuleFile::vob_parse(text.split("\r\n"), tables);
    ASSERT_EQ(again.size(), 5);
    EXPECT_EQ(again[2], rules[0]);
    EXPECT_EQ(again[4], rules[1]);
}

TEST(VobRuleFileTest, ARuleOutsideCp1252IsNamedAndNothingIsWritten)
{
    TestEnvironment environment;
    const VobCodeTables tables = sample_tables();
    const QByteArray original = "//old\r\n#5#12#0#1#1;//\r\n";
    const QString path = environment.write_file("Etc/vob_deu.deu", original);
    QVector<VobRule> rules = VobRuleFile::vob_parse({"#5#12#0#1#1", "#2#3#1#2#2"}, tables);
    rules[1].comment = QString::fromUtf8("тест");
    QString error;
    EXPECT_FALSE(VobRuleFile::vob_save(path, path, rules, tables, header_texts(), &error));
    EXPECT_TRUE(error.contains("2")) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
    // The refusal comes before the backup, so no copy is left behind either.
    EXPECT_FALSE(QFileInfo::exists(environment.root() + "/Etc/Backup/vob_deu.deu"));
}

// The file has no escape: a rule whose line would come back cut, or not at all, is refused with
// the rule, the piece of text and its field named, and nothing is written.
TEST(VobRuleFileTest, ARuleItsLineCannotCarryIsRefusedAndNamed)
{
    TestEnvironment environment;
    const VobCodeTables tables = sample_tables();
    const QByteArray original = "//old\r\n#5#12#0#1#1;//\r\n";
    const QString path = environment.write_file("Etc/vob_deu.deu", original);
    // In a formula, "#" would add a sixth mark and lose the whole line, ";" or "//" would end it
    // early, and a line break would split the rule. "Ã©" fails because its Windows-1252 bytes, C3
    // A9, are also the UTF-8 form of "é". The error must hold piece and field joined by " dans ".
    const struct
    {
        QString formula;
        QString comment;
        QString piece;
        QString field;
    } cases[] = {
        {"Mur #@220@", "", "« # »", "« Formule »"},
        {"1", "Note #2", "« # »", "« Commentaire »"},
        {"@209@=5;@OBJ@=1", "", "« ; »", "« Formule »"},
        {"@209@=5\n& @OBJ@=1", "", "un saut de ligne", "« Formule »"}, // Return in the field
        {"@209@=5\r& @OBJ@=1", "", "un saut de ligne", "« Formule »"},
        {"1 // 2", "", "« // »", "« Formule »"},
        {"1", "voir // plus bas", "« // »", "« Commentaire »"},
        {"1", "mur Ã© crÃ©pi", "« Ã© »", "« Commentaire »"}, // read back as "é"
        {"1", "a\u0081b", "U+0081", "« Commentaire »"},      // dropped by the reader
        {"1", "стена", "« с »", "« Commentaire »"},          // outside the code page
        {"1", "mur 😀", "« 😀 »", "« Commentaire »"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.formula.toStdString() + " / " + test.comment.toStdString());
        const VobRule rule{"005 = Maçonnerie", "0012 = Mur", "00 = m3",
                           "01 = Volume",      test.formula, test.comment};
        // A sound rule goes first, so the error has to single out the second one.
        const QVector<VobRule> rules = {VobRuleFile::vob_parse({"#2#3#1#2#2"}, tables).at(0), rule};
        QString error;
        EXPECT_FALSE(VobRuleFile::vob_save(path, path, rules, tables, header_texts(), &error));
        EXPECT_TRUE(error.contains("« 005 = Maçonnerie / 0012 = Mur / 00 = m3 / 01 = Volume »"))
            << error.toStdString();
        EXPECT_TRUE(error.contains(test.piece + " dans " + test.field)) << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), original);
    }
}

// Whatever a user types into a formula or a comment, its rule is written so that it reads
// back whole, or it is refused: the writer never writes a line its reader cannot read.
TEST(VobRuleFileTest, EveryCharacterReadsBackOrIsRefused)
{
    TestEnvironment environment;
    const VobCodeTables tables = sample_tables();
    const QString path = environment.write_file("Etc/vob_deu.deu", "//old\r\n");
    // Code 0 is left out, and so are the surrogates, which are halves of a pair and not characters
    // by themselves.
    QVector<uint> characters;
    for (uint code = 1; code <= 0xFFFF; ++code) {
        if (!QChar::isSurrogate(code))
            characters.append(code);
    }
    characters << 0x10000 << 0x1F600 << 0x10FFFD;

    QVector<VobRule> accepted;
    QStringList refused;
    for (const uint code : characters) {
        const QString character = QString::fromUcs4(&code, 1);
        for (const bool in_formula : {true, false}) {
            // The letters on both sides keep the character away from the ends of the field, where
            // the reader trims blanks.
            const QString text = "a" + character + "b";
            const VobRule rule{
                "005 = Maçonnerie",      "0012 = Mur",           "00 = m3", "01 = Volume",
                in_formula ? text : "1", in_formula ? "c" : text};
            QString error;
            if (!VobRuleFile::vob_bytes({rule}, tables, header_texts(), &error).isEmpty()) {
                accepted.append(rule);
                continue;
            }
            EXPECT_FALSE(error.isEmpty()) << code;
            if (in_formula)
                refused.append(character);
        }
    }
    // A writer that refused far too much could still read back the little it accepted, so common
    // characters are required by name.
    for (const char *everyday :
         {"é", "€", "@", "&", "|", "'", "\"", "/", "(", "°", "²", "œ", "–", "’", "\t", " "})
        EXPECT_FALSE(refused.contains(QString::fromUtf8(everyday))) << everyday;

    ASSERT_TRUE(VobRuleFile::vob_save(path, path, accepted, tables, header_texts()));
    // All accepted rules share the same four codes, so comparing them by index also requires that
    // equal rules keep the order they were given in. A character that split or spoiled a line
    // would already show in the size.
    const QVector<VobRule> again = VobRuleFile::vob_parse(read_file_to_list(path), tables);
    ASSERT_EQ(again.size(), accepted.size());
    for (int index = 0; index < accepted.size(); ++index) {
        EXPECT_EQ(again[index].formula, accepted[index].formula) << index;
        EXPECT_EQ(again[index].comment, accepted[index].comment) << index;
    }
}

TEST(VobRuleFileTest, SaveBacksUpTheOpenFileAndAReadOnlyFolderKeepsIt)
{
    TestEnvironment environment;
    const VobCodeTables tables = sample_tables();
    const QByteArray original = "//old\r\n#5#12#0#1#1;//\r\n";
    const QString path = environment.write_file("Etc/vob_deu.deu", original);
    const QVector<VobRule> rules = VobRuleFile::vob_parse({"#5#12#0#1#1"}, tables);
    const QString other = environment.root() + "/other.deu";
    // The first path is the open file, which is backed up; the second is the target. The copy
    // appears beside the first.
    ASSERT_TRUE(VobRuleFile::vob_save(path, other, rules, tables, header_texts()));
    EXPECT_TRUE(QFileInfo::exists(environment.root() + "/Etc/Backup/vob_deu.deu"));
    EXPECT_TRUE(QFileInfo::exists(other));

    EXPECT_FALSE(VobRuleFile::vob_save(path, path + "/in_a_file", rules, tables, header_texts()));
    if (::geteuid() == 0) // permissions do not hold for root
        return;
    const QString folder = environment.make_folder("locked");
    const QString locked = environment.write_file("locked/vob_deu.deu", original);
    // Only the folder becomes read-only, which forbids creating, renaming or deleting entries in
    // it; the file keeps its own permissions.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(VobRuleFile::vob_save(path, locked, rules, tables, header_texts()));
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
}

TEST(VobFileDataTest, IdentityTest)
{
    TestEnvironment environment;
    struct Case
    {
        const char *name;
        QByteArray content;
        bool strict;
        bool valid;
    };
    // The strict cases accept a lower-case vob_ or vo2_ name with a known three-letter country and
    // a first line starting with "//" or "#". A blank line ahead of the header is enough to fail,
    // as is an empty file.
    const Case cases[] = {
        {"Std/vob_deu.dat", "//x\r\n", true, true},
        {"Etc/vo2_fra.fra", "#1#2\r\n", true, true},
        {"Etc/VOB_deu.deu", "//x\r\n", true, false},
        {"Etc/vob_de.deu", "//x\r\n", true, false},
        {"Etc/vob_xyz.deu", "//x\r\n", true, false},
        {"Etc/rules.deu", "//x\r\n", false, true},
        {"Etc/vob_eng.eng", "\r\n//x\r\n", true, false},
        {"Etc/vob_ita.ita", "x\r\n", true, false},
        {"Etc/vob_spa.spa", "", true, false},
    };
    for (const Case &test : cases) {
        const QString path = environment.write_file(test.name, test.content);
        const VobFileData data(path, test.strict);
        EXPECT_EQ(data.is_valid, test.valid) << test.name;
    }
    const VobFileData dat(environment.root() + "/Std/vob_deu.dat");
    EXPECT_EQ(dat.title, "vob_deu (STD)");
    EXPECT_EQ(dat.country, "deu");
    EXPECT_EQ(dat.icon, ":/Images/DE.png");
    EXPECT_TRUE(dat.language.isEmpty());
    const VobFileData loose(environment.root() + "/Etc/rules.deu", false);
    EXPECT_EQ(loose.title, "rules.deu");
    EXPECT_TRUE(loose.country.isEmpty());
    EXPECT_EQ(loose.language, ".deu");
}

TEST(VobLocationTest, PathPerHostVersionAndOriginalCopyOnce)
{
    TestEnvironment environment;
    VobLocation::Host host;
    host.etc_path = environment.make_folder("Etc") + "/";
    host.std_path = environment.make_folder("Std") + "/";
    host.catalog_user_path = environment.make_folder("Prj/P1") + "/";
    host.country = "deu";
    host.language = "deu";
    host.version_int = 2026;
    // For 2026 a path comes back although no rule file has been written yet. For 2027 the same
    // folders give an empty path until one of the three candidates exists, here the one in Std.
    EXPECT_EQ(QFileInfo(VobLocation::vob_get_path(host)).fileName(), "vob_deu.deu");
    host.version_int = 2027;
    EXPECT_TRUE(VobLocation::vob_get_path(host).isEmpty());
    const QString std_file = environment.write_file("Std/vob_deu.dat", "//first\r\n");
    EXPECT_EQ(VobLocation::vob_get_path(host), std_file);
    EXPECT_EQ(VobLocation::vob_candidates(host).size(), 3);

    // The second call succeeds without copying again, so the first content survives later changes
    // to the file.
    ASSERT_TRUE(VobLocation::make_backup_original(std_file));
    environment.write_file("Std/vob_deu.dat", "//second\r\n");
    ASSERT_TRUE(VobLocation::make_backup_original(std_file));
    QFile copy(VobLocation::original_path(std_file));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "//first\r\n");
}

TEST(VobSettingsTest, SplitterShares)
{
    // With both sides at 0 there is no total to divide by, so a fixed 75 is returned. Otherwise
    // the result is the left side in percent: 600 of 1000 is 60.
    EXPECT_EQ(VobSettings::splitter_share(0, 0), 75);
    EXPECT_EQ(VobSettings::splitter_share(600, 400), 60);
    EXPECT_EQ(VobSettings::splitter_share(1, 7), 12); // 12.5 goes to the even neighbour
    EXPECT_EQ(VobSettings::splitter_left(1000, 75), 750);
    EXPECT_EQ(VobSettings::splitter_left(10, 25), 2); // 2.5
}

} // namespace
