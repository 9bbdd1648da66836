/*
 * Checks how formulas move between attribute names, number references and a readable form.
 * FormulaConverter turns names into references such as @220@ through a pattern built from the
 * definitions, and remembers its results until that pattern is built again. FormulaTranslator goes
 * the other way for display, replacing references, compared values, conditions and functions with
 * words in HTML. Both work on the fixture's fake definitions, which tests extend before calling
 * them.
 */
#include "fakedefinitions.h"
#include "hostbuilder.h"

#include "host/formulaconverter.h"
#include "host/formulatranslator.h"

#include "foundation/apptext.h"
#include "foundation/functiontable.h"

#include <gtest/gtest.h>

namespace {

// Opening tag the translator puts before a readable formula; no closing tag follows it.
const QString paragraph = QStringLiteral("<p style='white-space:pre'>");

class FormulaConversionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_text.translate();
        definitions.add_usual();
        // A third name that starts with "Surface" and "Surface totale", so that overlapping names
        // are put to the test.
        definitions.add(QStringLiteral("301"), QStringLiteral("Surface totale nette"));
        // Must follow the last added definition, because the pattern holds only the names known
        // when it is built.
        converter.autocompletion_pattern_creation();
    }

    // Declared before the converter and the translator, which are both built from it.
    FakeDefinitions definitions;
    FunctionTable python;
    FunctionTable vbs;
    FormulaConverter converter{definitions};
    FormulaTranslator translator{definitions, python, vbs};
};

} // namespace

TEST_F(FormulaConversionTest, LongerNamesWinOverTheNamesTheyContain)
{
    // A regular expression takes the first alternative that fits, so names go from longest to
    // shortest. With "Surface" in front, "Surface totale" would become "@229@ totale".
    EXPECT_EQ(
        converter.pattern(),
        QStringLiteral("\\b(Surface\\ totale\\ nette|Surface\\ totale|Longueur|Surface|Groupe|"
                       "Code)\\b"));
    EXPECT_EQ(converter.formula_convert(
                  QStringLiteral("Surface totale nette-Surface totale*2+Surface+Longueur")),
              QStringLiteral("@301@-@300@*2+@229@+@220@"));
    // Case-sensitive, whole words only.
    EXPECT_EQ(converter.formula_convert(QStringLiteral("surface+Surfaces")),
              QStringLiteral("surface+Surfaces"));
}

TEST_F(FormulaConversionTest, NameReferencesBecomeNumberReferencesAndBack)
{
    for (const QString &number :
         {QStringLiteral("229"), QStringLiteral("300"), QStringLiteral("301")}) {
        const QString name = definitions.attribute_name(number);
        // Looking up a single name ignores case, whereas formula_convert replaces names only in
        // their exact case.
        EXPECT_EQ(definitions.formula_match_name(name.toUpper()), number);
        EXPECT_EQ(
            converter.formula_replace_all_name(QLatin1Char('@') + name + QStringLiteral("@*2")),
            QLatin1Char('@') + number + QStringLiteral("@*2"));
        // A bare name gains its @ signs here, while formula_replace_all_name above only swaps the
        // content of signs already written.
        EXPECT_EQ(converter.formula_convert(name), QLatin1Char('@') + number + QLatin1Char('@'));
    }
    // Quoted texts, numbers and special references are left as they are.
    EXPECT_EQ(
        converter.formula_replace_all_name(QStringLiteral("@surface@+@9999@+@OBJ@=\"@Surface@\"")),
        QStringLiteral("@229@+@9999@+@OBJ@=\"@Surface@\""));
    // A number, a special reference and an empty pair all come back untouched.
    const QString known = QStringLiteral("@83@+@OBJ@+@@");
    EXPECT_EQ(converter.formula_replace_all_name(known), known);
}

TEST_F(FormulaConversionTest, SavingConvertsNamesOutsideQuotesAndRepairsTheirOperator)
{
    EXPECT_EQ(converter.formula_convert(QString()), QString());
    EXPECT_EQ(converter.formula_convert(QStringLiteral("1+2")), QStringLiteral("1+2"));
    // The reversed operator >< becomes <> next to the converted name, but the same characters
    // inside the quotes are text and stay.
    EXPECT_EQ(converter.formula_convert(
                  QStringLiteral("_IF_(Longueur><2)\"Longueur><Surface\"_ELSE_ Surface")),
              QStringLiteral("_IF_(@220@<>2)\"Longueur><Surface\"_ELSE_ @229@"));
    // A name filling a reference gives the number reference, never "@@229@@"; a name inside a
    // longer reference is left alone.
    EXPECT_EQ(converter.formula_convert(QStringLiteral("@Surface@*@Surface brute@")),
              QStringLiteral("@229@*@Surface brute@"));
}

TEST_F(FormulaConversionTest, LoadingTheDefinitionsAgainForgetsEveryConversion)
{
    // This first conversion puts the one entry in the cache that the rest of the test relies on.
    EXPECT_EQ(converter.formula_convert(QStringLiteral("Longueur*2")), QStringLiteral("@220@*2"));
    EXPECT_EQ(converter.cache_size(), 1);

    // Another catalog's host version defines the name under another number.
    definitions.conversions.insert(QStringLiteral("Longueur"), QStringLiteral("@221@"));
    // The definition already says @221@, but the remembered result still wins. Whoever changes
    // definitions has to rebuild the pattern, which empties the cache, before converting again.
    EXPECT_EQ(converter.formula_convert(QStringLiteral("Longueur*2")), QStringLiteral("@220@*2"));
    converter.autocompletion_pattern_creation();
    EXPECT_EQ(converter.cache_size(), 0);
    EXPECT_EQ(converter.formula_convert(QStringLiteral("Longueur*2")), QStringLiteral("@221@*2"));
}

TEST_F(FormulaConversionTest, DatabaseBlocksGiveTheirFourFields)
{
    // Each line is a key and a value parted by a colon, with blanks around both dropped. Quantité
    // and Stück fill the same field: here 3 is replaced by the later 4. CAD.Other is unknown and
    // skipped without failing the block. Names in the formula and material values are converted to
    // references.
    const DatabaseFormulas fields = converter.formula_convert_from_db(
        QStringLiteral("CAD.@267@: Longueur*2\r\nCAD.Objektfilter : @OBJ@=12 \r\nCAD.Quantité:3\r\n"
                       "CAD.Stück:4\r\nCAD.Other:x\r\nCAD.Matériau_dyn: Surface"));
    EXPECT_TRUE(fields.ok);
    EXPECT_EQ(fields.formula, QStringLiteral("@220@*2"));
    EXPECT_EQ(fields.filter, QStringLiteral("@OBJ@=12"));
    EXPECT_EQ(fields.quantity, QStringLiteral("4"));
    EXPECT_EQ(fields.material, QStringLiteral("@229@"));

    // Text without any CAD. line is no error: ok stays true and the formula is empty.
    const DatabaseFormulas none = converter.formula_convert_from_db(QStringLiteral("Longueur"));
    EXPECT_TRUE(none.ok);
    EXPECT_EQ(none.formula, QString());
}

TEST_F(FormulaConversionTest, ABlockWithoutColonFailsThatFormulaOnly)
{
    // The first line is valid by itself, yet the line without a colon empties the formula as well,
    // so callers get no half-read result.
    const DatabaseFormulas broken =
        converter.formula_convert_from_db(QStringLiteral("CAD.@267@: 2\r\nCAD.nothing"));
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.formula, QString());
    // The next formula of the import converts as usual.
    EXPECT_EQ(converter.formula_convert_from_db(QStringLiteral("CAD.@267@: 2")).formula,
              QStringLiteral("2"));
}

TEST_F(FormulaConversionTest, IdentifiersResolveOnlyWhenShapedAsOne)
{
    EXPECT_EQ(definitions.formula_get_number_by_uid(identifier_220), QStringLiteral("220"));
    // Position 8 holds the first dash. Overwriting it keeps the length but leaves three dashes,
    // and the last case has its dashes but is one character short; neither resolves.
    QString three_dashes = identifier_220;
    three_dashes[8] = QLatin1Char('0');
    EXPECT_EQ(definitions.formula_get_number_by_uid(three_dashes), QString());
    EXPECT_EQ(definitions.formula_get_number_by_uid(identifier_220.left(35)), QString());
}

TEST_F(FormulaConversionTest, TheReadableFormNamesAttributesValuesAndConditions)
{
    // Value names are looked up under the reference as written, so @GW@ needs its own entry even
    // though it displays as "Groupe" just like @209@.
    definitions.enumerations.insert(QStringLiteral("209"),
                                    {{QStringLiteral("3"), QStringLiteral("Béton")}});
    definitions.enumerations.insert(QStringLiteral("GW"),
                                    {{QStringLiteral("3"), QStringLiteral("Béton")}});
    definitions.enumerations.insert(QStringLiteral("OBJ"),
                                    {{QStringLiteral("12"), QStringLiteral("Mur")}});
    // A title replaces the attribute's name in the readable form and is shown in square brackets.
    definitions.titles.insert(QStringLiteral("229"), QStringLiteral("Aire"));

    // Empty text and a plain calculation come back unchanged, without the paragraph tag.
    EXPECT_EQ(translator.formula_translating(QString()), QString());
    EXPECT_EQ(translator.formula_translating(QStringLiteral("1+2")), QStringLiteral("1+2"));
    // Spaces around names and operators are part of the expected text. An undefined reference such
    // as @9999@ stays as written, and so does quoted text, even with an operator inside. @OBJ@
    // keeps its own form while the index compared with it is named, so 12 reads "Mur".
    const struct
    {
        const char *formula;
        const char *readable;
    } cases[] = {
        {"@83@*2", " <b>Code</b>  * 2"},
        {"_IF_(@209@=3)1_ELSE_0", "Si (  <b>Groupe</b>  = Béton ) 1\n      Sinon 0"},
        {"@GW@=3", " <b>Groupe</b>  = Béton"},
        {"@OBJ@=12", "<b>@OBJ@</b> = Mur"},
        {"@229@+@83[2]@", " <b>[Aire]</b>  +  <b>Code</b>[2]"},
        {"@0b4f3c2e-1a2b-4c3d-8e9f-0123456789ab@&@9999@", " <b>Longueur</b>  et @9999@"},
        {"@83@=\"a>b\"", " <b>Code</b>  = \"a>b\""},
        {"@83@*2€", " <b>Code</b>  * 2&euro;"},
        // A function's name brings its opening bracket: the written one is not shown twice.
        {"ABS(@83@)", "<i>Valeur absolue</i> (  <b>Code</b>  )"},
        {"SQRT(abs(@83@))*2",
         "<i>Racine carrée</i> ( <i>Valeur absolue</i> (  <b>Code</b>  ) ) * 2"},
        {"ROUND ((@83@);2)", "<i>Arrondi décimal</i> ( (  <b>Code</b>  ) ; 2 )"},
        {"Obj_Floor(1)*@83@", "Fonction_Surface_sol ( 1 ) *  <b>Code</b> "},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(translator.formula_translating(QString::fromUtf8(entry.formula)),
                  paragraph + QString::fromUtf8(entry.readable))
            << entry.formula;
    }
    // With false the paragraph tag is left out, so the result can be placed inside other text.
    EXPECT_EQ(translator.formula_translating(QStringLiteral("@83@"), false),
              QStringLiteral(" <b>Code</b> "));
}

TEST_F(FormulaConversionTest, FunctionNamesTakeTheirListedSpelling)
{
    // Known functions are matched in any case and take the listed spelling. "absx" only begins
    // like one and "abs" in quotes is text, so both stay.
    EXPECT_EQ(
        translator.formula_format(QStringLiteral("abs(1)+Obj_floor(2)+group(3)+absx(\"abs\")")),
        QStringLiteral("ABS(1)+Obj_Floor(2)+Group(3)+absx(\"abs\")"));
}
