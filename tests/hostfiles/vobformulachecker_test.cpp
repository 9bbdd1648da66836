/*
 * Checks the messages given for a rule's formula and the sentence that explains a rule in words.
 * The checker gets its knowledge of attributes and of the host through callbacks, so fixed answers
 * replace a real host here. The sentence builder likewise takes a callback that makes the formula
 * readable. Expected texts are the French source strings, except in the last test, which loads the
 * English translation for a moment.
 */
#include "hostfiles/vobformulachecker.h"
#include "hostfiles/vobtranslation.h"

#include "hostfilestesthelpers.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Knows the attributes 209 and 81 by name. The third callback plays the host's own check and
// objects to an "x" glued behind an "@"; its message then is the whole result, as the case
// "@209@x=1" shows.
VobFormulaChecker checker()
{
    return VobFormulaChecker([](const QString &name) { return name == "209" || name == "81"; },
                             [](const QString &name) { return name == "Métier"; },
                             [](const QString &formula) {
                                 return formula.contains("@x") || formula.contains("@209@x")
                                            ? QStringList{"host: glued"}
                                            : QStringList();
                             });
}

TEST(VobFormulaCheckerTest, Messages)
{
    struct Case
    {
        const char *formula;
        QStringList messages;
    };
    // An odd number of quotes or "@", or an unclosed parenthesis, is reported alone: "b c" in the
    // three-quote case gets no word message. An unknown attribute used twice is named once, and
    // OBJ passes in either case although no callback knows it. Blanks around a plain number are
    // fine, but one at the end of a condition is not. In DIFF the inner IF gets a message of its
    // own, ahead of the whole word.
    const Case cases[] = {
        {"", {}},
        {"0", {}},
        {" -3 ", {}},
        {"@209@=5", {}},
        {"@OBJ@=12 & @209@=5", {}},
        {"@209@=5 & @obj@=12", {}},
        {"@999@=1 | @999@=2", {"Attribut inconnu : @999@"}},
        {"x@209@=1", {"La syntaxe est invalide : x@209@", "x n'est pas correct"}},
        {"@209@x=1", {"host: glued"}},
        {"\"a\"=\"b\"=\"", {"le nombre de guillemets n'est pas correct"}},
        {"\"a\"=b c=\"", {"le nombre de guillemets n'est pas correct"}},
        {"\"a\"=@209@", {}},
        {"ABS(@209@)=1", {"ABS n'est pas correct"}},
        {"DIFF=1&@209@=1", {"IF n'est pas correct", "DIFF n'est pas correct"}},
        {"@209@=", {"La formule se termine par un caractère non valide"}},
        {"@209@=1 ", {"La formule se termine par un caractère non valide"}},
        {"(@209@=1", {"le nombre de parenthèses n'est pas correct"}},
        {"@209=1", {"le nombre de '@' n'est pas correct"}},
    };
    for (const Case &test : cases)
        EXPECT_EQ(checker().check(QString::fromUtf8(test.formula)), test.messages) << test.formula;
}

TEST(VobFormulaCheckerTest, WordMessagesStopAfterTwentyOne)
{
    QStringList words;
    for (int index = 0; index < 30; ++index)
        words.append("w" + QString::number(index));
    // Thirty unknown words would give thirty messages; 21 are kept and "..." makes the 22nd.
    const QStringList messages = checker().check(words.join("+") + "=1");
    ASSERT_EQ(messages.size(), 22);
    EXPECT_EQ(messages.last(), "...");
    EXPECT_EQ(VobFormulaChecker::error_text({"a", "b"}), "- a\n- b");
}

TEST(VobTranslationTest, Sentences)
{
    const auto readable = [](const QString &formula) { return "[" + formula + "]"; };
    // The object label comes first and the trade second, the reverse of a rule's field order.
    // Blanks around "1 = 1" do not stop it from counting as a condition that holds for everything.
    const QString always = VobTranslation::sentence("   -1 = Défaut", "  -1 = Défaut",
                                                    "-1 = Défaut", " 1 = 1 ", readable);
    EXPECT_TRUE(always.contains("<b>Pour tous les types d'objets</b>,<br>"));
    EXPECT_TRUE(always.contains("<b>Le calcul sera toujours effectué</b>,<br>"));
    EXPECT_TRUE(VobTranslation::sentence("0012 = Mur", "005 = Maçon", "00 = m3", "0 = 1", readable)
                    .contains("<b>Cet objet sera toujours ignoré du quantitatif</b>"));
    const QString conditional =
        VobTranslation::sentence("0012 = Mur", "005 = Maçon", "00 = m3", "@209@=5", readable);
    EXPECT_TRUE(conditional.contains("Pour les objets de type : <b>Mur</b>,<br>"));
    EXPECT_TRUE(conditional.contains("Avec un métier : <b>Maçon</b>,<br>"));
    EXPECT_TRUE(conditional.contains("Et avec une unité : <b>m3</b>,<br>"));
    EXPECT_TRUE(conditional.contains("Le calcul sera effectué si : <b>[@209@=5]</b>,<br>Sinon"));
}

// Every language writes its own punctuation after a label: French with a blank before the
// colon, English without.
TEST(VobTranslationTest, EachLanguageWritesItsOwnColon)
{
    QTranslator translator;
    // The compiled translations lie beside the test programs, as beside the editor.
    ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() + "/translation/en.qm"));
    QCoreApplication::installTranslator(&translator);
    const auto readable = [](const QString &formula) { return "[" + formula + "]"; };
    const QString sentence =
        VobTranslation::sentence("0012 = Mur", "005 = Maçon", "00 = m3", "@209@=5", readable);
    const QStringList messages = checker().check("x@209@=1");
    // The translator acts on the whole application, and the other tests expect French, so it goes
    // as soon as both texts are stored.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(sentence.contains("For objects of type: <b>Mur</b>,<br>"))
        << sentence.toStdString();
    EXPECT_TRUE(sentence.contains("With the trade: <b>Maçon</b>,<br>")) << sentence.toStdString();
    EXPECT_TRUE(sentence.contains("And with the unit: <b>m3</b>,<br>")) << sentence.toStdString();
    EXPECT_TRUE(sentence.contains("The calculation will be made if: <b>[@209@=5]</b>"))
        << sentence.toStdString();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), "The syntax is invalid: x@209@");
}

} // namespace
