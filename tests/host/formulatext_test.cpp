/*
 * Checks the text functions beneath the formula conversions: finding references, hiding quoted
 * texts, replacing whole words, naming compared indexes and breaking long texts into lines. They
 * are called directly on strings, without definitions or a host. Hiding and restoring belong
 * together, since both need the same list of texts in the same order.
 */
#include "hostbuilder.h"

#include "host/formulatext.h"

#include <gtest/gtest.h>

TEST(FormulaText, ReferencesAreTheShortestPiecesBetweenPairsOfAt)
{
    // "@83@" fills positions 0 to 3 and "*" position 4, so "@OBJ@" starts at 5 with a length of 5,
    // its signs included. "@@" counts as a reference with empty content, while the unclosed "@7"
    // gives none.
    const QList<FormulaReference> references =
        formula_reference_list(QStringLiteral("@83@*@OBJ@=2+@@ + @7"));
    ASSERT_EQ(references.size(), 3);
    EXPECT_EQ(references.at(0).content, QStringLiteral("83"));
    EXPECT_EQ(references.at(1).content, QStringLiteral("OBJ"));
    EXPECT_EQ(references.at(1).start, 5);
    EXPECT_EQ(references.at(1).length, 5);
    EXPECT_EQ(references.at(2).content, QString());
    // This list holds each content once, in order of first appearance.
    EXPECT_EQ(formula_references(QStringLiteral("@1@+@2@+@1@")),
              QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

TEST(FormulaText, QuotedTextsHideBehindPlaceholdersAndComeBack)
{
    const QString formula = QStringLiteral("_IF_(@83@=\"a\")\"Béton armé\"_ELSE_\"a\"+\"bb\"");
    // Texts come back without their quotes, longest first, and a text written twice is listed
    // twice.
    const QStringList texts = formula_get_all_text(formula);
    EXPECT_EQ(texts, QStringList({QStringLiteral("Béton armé"), QStringLiteral("bb"),
                                  QStringLiteral("a"), QStringLiteral("a")}));
    // The number in a placeholder is the text's position in the list, and the quotes are hidden
    // with it. Both "a" texts take number 2, the first match, so number 3 is never used. Restoring
    // needs this same list.
    const QString hidden = formula_exclude_text(formula, texts);
    EXPECT_EQ(hidden, QStringLiteral("_IF_(@83@=$¤2¤$)$¤0¤$_ELSE_$¤2¤$+$¤1¤$"));
    EXPECT_EQ(formula_restore_text(hidden, texts), formula);
}

TEST(FormulaText, WholeWordsAreReplacedInAnyCaseAndLiterally)
{
    // The replacement holds "\1" and "$0" to show that it is inserted as plain text and not read
    // as a group reference. An underscore counts as part of a word, so "abs_x" stays.
    EXPECT_EQ(replace_whole_word(QStringLiteral("abs(1)+ABS(2)+fabs(3)+abs_x"),
                                 QStringLiteral("ABS"), QStringLiteral("\\1$0")),
              QStringLiteral("\\1$0(1)+\\1$0(2)+fabs(3)+abs_x"));
    // Pairs are applied one after the other to the changed text: obj_floor becomes Sol, then the
    // second pair turns Sol into Ground. The order of a table therefore matters.
    const TextPairs table = {{QStringLiteral("Obj_Floor"), QStringLiteral("Sol")},
                             {QStringLiteral("Sol"), QStringLiteral("Ground")}};
    EXPECT_EQ(formula_translate(QStringLiteral("obj_floor(1)"), table),
              QStringLiteral("Ground(1)"));
}

TEST(FormulaText, IndexesComparedWithAReferenceAreNamed)
{
    const QHash<QString, QString> values = {{QStringLiteral("3"), QStringLiteral("Béton")},
                                            {QStringLiteral("12345"), QStringLiteral("Bois")}};
    // Blanks after the equals sign are kept. Index 4 has no name and @20@ is another reference, so
    // both stay.
    EXPECT_EQ(formula_translate_function(QStringLiteral("@209@ =  3&@209@=4&@20@=3"),
                                         QStringLiteral("209"), values),
              QStringLiteral("@209@ =  Béton&@209@=4&@20@=3"));
    // Five digits at most: the others stay behind the name.
    EXPECT_EQ(
        formula_translate_function(QStringLiteral("@209@=123456"), QStringLiteral("209"), values),
        QStringLiteral("@209@=Bois6"));
    EXPECT_EQ(formula_translate_function(QStringLiteral("@209@=3"), QStringLiteral("209"), {}),
              QStringLiteral("@209@=3"));
}

TEST(FormulaText, LongTextsAreCutAtTheirBrackets)
{
    // 200 characters are still short enough to be left whole.
    const QString short_text = QString(200, QLatin1Char('a'));
    EXPECT_EQ(formula_formatting(short_text), short_text);

    const QString part = QString(120, QLatin1Char('b'));
    // The text has 243 characters. A break before the first bracket leaves pieces of 120 and 123,
    // so the second bracket needs none.
    EXPECT_EQ(
        formula_formatting(part + QLatin1Char('(') + part + QLatin1Char('(') + QLatin1Char('c')),
        part + QStringLiteral("<br>(") + part + QStringLiteral("(c"));
    // Newlines become line breaks; a line without "(" stays whole, however long.
    const QString long_line = QString(250, QLatin1Char('d'));
    EXPECT_EQ(formula_formatting(long_line), long_line);
    EXPECT_EQ(formula_formatting(long_line + QStringLiteral("\nx")),
              long_line + QStringLiteral("<br>x"));
}
