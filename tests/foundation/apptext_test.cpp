/*
 * Checks the interface language and the texts built for it. AppText holds a language with its
 * numeric identifier, which set_language changes together, and translate fills its texts through
 * the application's installed translator, or with the French source texts when there is none. The
 * last test covers the translation files themselves, from the language code to the path and the
 * load.
 */
#include "foundation/apptext.h"
#include "foundation/maindatas.h"
#include "foundation/translationfiles.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(AppText, SetLanguageKeepsCodeAndIdentifierTogether)
{
    AppText text;
    EXPECT_EQ(text.language(), QStringLiteral("EN"));
    EXPECT_EQ(text.language_code(), QStringLiteral("1033"));

    // A refused code leaves a consistent state: English with the English identifier.
    EXPECT_FALSE(text.set_language(QStringLiteral("PT")));
    EXPECT_FALSE(text.set_language(QString()));
    EXPECT_EQ(text.language(), QStringLiteral("EN"));
    EXPECT_EQ(text.language_code(), QStringLiteral("1033"));

    const struct
    {
        QString code;
        QString language;
        QString identifier;
    } cases[] = {
        {QStringLiteral("cs"), QStringLiteral("CS"), QStringLiteral("1029")},
        {QStringLiteral("FR"), QStringLiteral("FR"), QStringLiteral("1036")},
        {QStringLiteral("Sk"), QStringLiteral("SK"), QStringLiteral("64539")},
    };
    for (const auto &c : cases) {
        // Lower, upper and mixed case are accepted, and the code is kept in capitals: Sk gives SK.
        EXPECT_TRUE(text.set_language(c.code));
        EXPECT_EQ(text.language(), c.language);
        EXPECT_EQ(text.language_code(), c.identifier);
    }
    // A code with a country part is not cut down to fr. The refusal leaves the last accepted
    // language, SK, rather than going back to English.
    EXPECT_FALSE(text.set_language(QStringLiteral("fr_FR")));
    EXPECT_EQ(text.language(), QStringLiteral("SK"));
}

TEST(AppText, TranslateBuildsTheFrenchTexts)
{
    AppText text;
    EXPECT_TRUE(text.brother_txt().isEmpty());
    text.translate();
    EXPECT_EQ(text.brother_txt(), QStringLiteral("Frère"));
    EXPECT_EQ(text.room_group_text(), QStringLiteral("Groupe Pièce"));
    EXPECT_EQ(text_for(text.room_replace_dict(), "Obj_Floor"),
              QStringLiteral("Fonction_Surface_sol"));
    EXPECT_EQ(text_for(text.room_replace_dict(), "MT_Floor"), QString());
    EXPECT_EQ(text_for(text.function_replace_dict(), "SQR"),
              QStringLiteral("<i>Racine carrée</i> ("));
    EXPECT_EQ(text.favorites_dict().size(), 29);
    EXPECT_EQ(text_for(text.favorites_dict(), ".aufanfx"), QStringLiteral("second-œuvre"));

    // Operators in replacement order, the logical ones as spaced words.
    const TextPairs &operators = text.tooltips_replace_dict();
    ASSERT_EQ(operators.size(), 15);
    EXPECT_EQ(operators.first(), qMakePair(QStringLiteral("="), QStringLiteral(" = ")));
    EXPECT_EQ(text_for(operators, "&"), QStringLiteral(" et "));
    EXPECT_EQ(text_for(operators, "!"), QStringLiteral(" non "));
    EXPECT_EQ(operators.last().first, QStringLiteral("!"));
}

TEST(AppText, TranslateFollowsTheInstalledTranslation)
{
    TestEnvironment environment;
    environment.load_main_datas();
    QTranslator translator;
    ASSERT_TRUE(load_translation(translator, QStringLiteral("EN")));
    // translate looks the texts up at the moment it runs, so the translator has to be installed
    // before it.
    QCoreApplication::installTranslator(&translator);
    AppText text;
    text.translate();
    // Removed at once, since the application is shared and the test above expects French; the
    // English texts read below were stored by translate and outlive the translator.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(text.brother_txt(), QStringLiteral("Sibling"));
    EXPECT_EQ(text_for(text.tooltips_replace_dict(), "|"), QStringLiteral(" or "));
}

TEST(TranslationFiles, EveryInterfaceLanguageHasItsFileAndEnglishIsTheFallback)
{
    TestEnvironment environment;
    environment.load_main_datas();
    for (const char *code : {"fr", "en", "de", "it", "es", "hr", "ro", "ru", "cs", "sl", "sk"}) {
        const QString file = translation_folder() + code + ".qm";
        EXPECT_TRUE(QFileInfo(file).isFile()) << code;
        EXPECT_EQ(translation_file(QString::fromLatin1(code).toUpper()), file);
    }
    // An unknown code and a null one both lead to the English file, which is why the load with XX
    // below succeeds.
    EXPECT_EQ(translation_file(QStringLiteral("PT")), translation_folder() + "en.qm");
    EXPECT_EQ(translation_file(QString()), translation_folder() + "en.qm");
    QTranslator translator;
    EXPECT_TRUE(load_translation(translator, QStringLiteral("XX")));
}
