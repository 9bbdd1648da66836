/*
 * Checks the messages that tell a user what is wrong with a formula. The fixture supplies fake
 * attribute definitions plus one Python and one VBS function, and its check helper passes them
 * with the formula to FormulaChecker, which answers with one text of dashed lines, empty when
 * nothing is wrong. The FormulaSyntax tests call two of the lower-level checks directly and need
 * no definitions. Messages are compared in French, so the application texts are translated before
 * any check.
 */
#include "fakedefinitions.h"
#include "hostbuilder.h"

#include "host/formulachecker.h"
#include "host/formulasyntax.h"

#include "foundation/apptext.h"
#include "foundation/functiontable.h"

#include <gtest/gtest.h>

namespace {

class FormulaCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_text.translate();
        definitions.add_usual();
        // Attribute 9000 is defined, yet the cases below expect it to be reported as unknown, like
        // the undefined 9999.
        definitions.add(QStringLiteral("9000"), QStringLiteral("Attribut inconnu (1)"), QString(),
                        true);
        // Both names must be registered here for the p: and v: calls in the cases to pass; an
        // unlisted name would be reported as a wrong word.
        python.insert(QStringLiteral("myfunc"), {});
        vbs.insert(QStringLiteral("VbsFunc"), {});
    }

    // A new checker is built for each formula, so no case depends on the one before it.
    QString check(const QString &formula) const
    {
        return FormulaChecker(definitions, python, vbs).formula_checking(formula);
    }

    FakeDefinitions definitions;
    FunctionTable python;
    FunctionTable vbs;
};

// Builds the text the checker should return: {a, b} gives "- a\n- b". The empty list is handled
// apart because the leading dash would otherwise remain.
QString messages(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : QStringLiteral("- ") + lines.join(QStringLiteral("\n- "));
}

} // namespace

TEST_F(FormulaCheckerTest, FormulasGiveTheirMessagesInCheckOrder)
{
    // Expected messages stand in the order the checks run, so reordering the checks changes these
    // results. One mistake can trigger several: "1+a" is faulted for its last character and again
    // for the word a. In "_ELSE_IF_" the _ELSE_ is taken first, which leaves "IF_" as a wrong
    // word. "@Longueur@" gives only the word message since that name is defined, while "@Largeur@"
    // is reported as an unknown attribute too. Repeats are reported once, as with "@9000@+@9000@"
    // and the two question marks.
    const struct
    {
        const char *formula;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {" -12 ", {}},
        {"*variable", {}},
        {"@83[2]@", {}},
        {"@83[ \"Béton\" ]@*2", {}},
        {"_IF_(@209@=3)1_ELSE__IF_(@83@>2)2_ELSE_0", {}},
        {"p:myfunc(1)+v:VbsFunc(2)+x:ABS(1.5e3)", {}},
        {"@OBJ@=12&@VOB@>0", {}},
        {"@0b4f3c2e-1a2b-4c3d-8e9f-0123456789ab@*2", {}},
        {"@83@@220@", {"La syntaxe est invalide : @83@ -> Caractère problématique : @"}},
        {"\"ab\"+\"c\"+\"", {"le nombre de guillemets n'est pas correct"}},
        {"1+a", {"La formule se termine par un caractère non valide", "'a' n'est pas correct"}},
        {"p+1", {"'p' n'est pas correct"}},
        {"_IF_(1)_ELSE_IF_(2)",
         {"La condition doit s'écrire _ELSE__IF_", "'IF_' n'est pas correct"}},
        {"_IF(1)_ELSE(2)",
         {"La condition doit s'écrire _ELSE_(", "La condition doit s'écrire _IF_(",
          "'_IF' n'est pas correct", "'_ELSE' n'est pas correct"}},
        {"(1+2", {"le nombre de parenthèses n'est pas correct"}},
        {"@83+1", {"le nombre de '@' n'est pas correct"}},
        {"@9999@+1", {"Attribut inconnu : @9999@"}},
        {"@9000@+@9000@", {"Attribut inconnu : @9000@"}},
        {"@Longueur@*2", {"'Longueur' n'est pas correct"}},
        {"@Largeur@*2", {"Attribut inconnu : @Largeur@", "'Largeur' n'est pas correct"}},
        {"a@83@", {"La syntaxe est invalide : a@83@", "'a' n'est pas correct"}},
        {"@83@ >< 2", {"'><' n'est pas correct"}},
        {"1 >=< 2", {"'>=<' n'est pas correct", "'=<' n'est pas correct"}},
        {"1 ? 2 ? 3", {"'?' n'est pas correct"}},
    };
    for (const auto &entry : cases) {
        const QString formula = QString::fromUtf8(entry.formula);
        // Compared as std::string so that a failure prints readable text, with the formula after
        // it.
        EXPECT_EQ(check(formula).toStdString(), messages(entry.expected).toStdString())
            << entry.formula;
    }
}

TEST_F(FormulaCheckerTest, LineBreaksAreBlanks)
{
    EXPECT_EQ(check(QStringLiteral("@83@\n*\r\n2")), QString());
}

TEST_F(FormulaCheckerTest, WordMessagesStopAfterTwentyWithAnEllipsis)
{
    // Thirty different unknown words, because a repeated one would give a single message.
    QStringList words;
    for (int index = 0; index < 30; ++index)
        words.append(QStringLiteral("zz%1").arg(index));
    // The brackets keep a letter from ending the formula, which would put another message in front
    // of the word messages.
    const QString result =
        check(QLatin1Char('(') + words.join(QLatin1Char('+')) + QLatin1Char(')'));
    const QStringList lines = result.split(QLatin1Char('\n'));
    // The 22 lines are 21 word messages, zz0 to zz20, followed by the ellipsis line.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.first(), QStringLiteral("- 'zz0' n'est pas correct"));
    EXPECT_EQ(lines.at(20), QStringLiteral("- 'zz20' n'est pas correct"));
    EXPECT_EQ(lines.last(), QStringLiteral("- ..."));
}

TEST_F(FormulaCheckerTest, ThePrefixLetterPassesOnlyWithItsColonSomewhere)
{
    // A lone x is accepted because "x:" occurs elsewhere in the formula. In the last case only
    // "v:" occurs, so the lone p is reported.
    EXPECT_EQ(check(QStringLiteral("x+x:ABS(1)")), QString());
    EXPECT_EQ(check(QStringLiteral("v+v:VbsFunc(1)")), QString());
    EXPECT_EQ(check(QStringLiteral("p+v:VbsFunc(1)")), QStringLiteral("- 'p' n'est pas correct"));
}

TEST(FormulaSyntax, OperatorPairsAndForeignCharactersAreNamedOnce)
{
    app_text.translate();
    // Keeps only the faulty piece of each message: cut at the apostrophes, "'==' n'est pas
    // correct" has "==" as its section 1. The apostrophe in "n'est" comes later and does no harm.
    const auto faults = [](const char *text) {
        QStringList items;
        for (const QString &message : formula_match_duplicates(QString::fromUtf8(text)))
            items.append(message.section(QLatin1Char('\''), 1, 1));
        return items;
    };
    EXPECT_EQ(faults("1"), QStringList());
    // Pairs such as >=, <>, >-, "=," and *- are accepted although two operators touch.
    EXPECT_EQ(faults("1>=2<>3>-4=,5*-6"), QStringList());
    EXPECT_EQ(faults("1==2==3"), QStringList({QStringLiteral("==")}));
    EXPECT_EQ(faults("x:SUM(1)+p:f(2)"), QStringList());
    EXPECT_EQ(faults("a:1"), QStringList({QStringLiteral(":")}));
    // The colon is reported by itself and again as part of the pair, since no p, v or x stands
    // before it.
    EXPECT_EQ(faults("a:=1"), QStringList({QStringLiteral(":"), QStringLiteral(":=")}));
    EXPECT_EQ(faults("1 $ 2 $ 3 # 4"), QStringList({QStringLiteral("$"), QStringLiteral("#")}));
    // The character is reported in lower case, so the capital É comes back as é.
    EXPECT_EQ(faults("1 É 2"), QStringList({QStringLiteral("é")}));
    // A run of three is reported whole, then its last two characters as a pair of their own; the
    // leading "<=" is valid and adds nothing.
    EXPECT_EQ(faults("1<=>2"), QStringList({QStringLiteral("<=>"), QStringLiteral("=>")}));
}

TEST(FormulaSyntax, GluedReferencesNameTheCharacterThatFollows)
{
    app_text.translate();
    EXPECT_EQ(formula_is_valid(QStringLiteral("@83@ * 2")), QStringList());
    // Blanks between the reference and the next character are skipped, so "@83@ x" and "@83@x"
    // give the same message, which is listed once.
    EXPECT_EQ(formula_is_valid(QStringLiteral("@83@ x + @83@x + @1@(")),
              QStringList({QStringLiteral("La syntaxe est invalide : @83@ -> Caractère "
                                          "problématique : x"),
                           QStringLiteral("La syntaxe est invalide : @1@ -> Caractère "
                                          "problématique : (")}));
    // The character after the number is taken by the match.
    EXPECT_EQ(formula_is_valid(QStringLiteral("@1@@2@x")).size(), 1);
}
