/*
 * Checks FormulaServices, the object that holds the function tables, the completion list and the
 * formula calls used by the rest of the program. The fixture tests it alone with one fake
 * attribute, for field tooltips and for calls without version folders. The last test loads a
 * sample host through TarveloDatas and follows the result from the function and enumeration tables
 * to completion, checking, conversion and default formulas. Its steps depend on each other: the
 * sample is installed and the main data loaded before the catalog.
 */
#include "definitionhost.h"
#include "fakedefinitions.h"
#include "hostbuilder.h"

#include "host/formulaservices.h"
#include "host/tarvelodatas.h"
#include "host/ui/formulatooltipsmanager.h"

#include "support/languageguard.h"

#include "foundation/apptext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

class FormulaServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_text.translate();
        // The only attribute known here, so the tooltip tests can tell a reference with a meaning
        // from one without.
        definitions.add(QStringLiteral("83"), QStringLiteral("Code"));
    }

    FakeDefinitions definitions;
    FormulaServices services{definitions};
};

} // namespace

TEST_F(FormulaServicesTest, FormulaFieldsTakeTheTooltipOfTheirSelection)
{
    QPlainTextEdit field;
    field.setPlainText(QStringLiteral("@83@*2"));
    QTextCursor cursor = field.textCursor();
    // The first call places the cursor and the second moves it with the anchor kept, selecting
    // characters 0 to 4, the "@83@" of "@83@*2".
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection reaches the field only when the cursor is set
    // back.
    field.setTextCursor(cursor);
    formula_tooltips_manager(services, &field);
    EXPECT_EQ(field.toolTip(), QStringLiteral("<p style='white-space:pre'>tip 83"));

    // A selection that means nothing keeps the tooltip as it was.
    field.setPlainText(QStringLiteral("xyz+1"));
    // Taken again because the text was replaced. This time the first three characters, "xyz", are
    // selected.
    cursor = field.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    formula_tooltips_manager(services, &field);
    EXPECT_EQ(field.toolTip(), QStringLiteral("<p style='white-space:pre'>tip 83"));

    // Nothing is selected in this line edit, and its tooltip stays empty although the text is a
    // whole reference.
    QLineEdit line(QStringLiteral("@83@"));
    formula_tooltips_manager(services, &line);
    EXPECT_EQ(line.toolTip(), QString());
}

TEST_F(FormulaServicesTest, WithoutVersionFoldersTheFunctionTablesStay)
{
    // Marker entries show that a failed load leaves the tables as they were instead of emptying
    // them.
    services.functions_python_dict.insert(QStringLiteral("kept"), {});
    services.functions_vbs_dict.insert(QStringLiteral("kept"), {});
    // A null pointer stands for having no version; both loaders answer false and get_object_datas
    // below gives an empty list.
    EXPECT_FALSE(services.tarvelo_python_functions_loading(nullptr));
    EXPECT_FALSE(services.tarvelo_vbs_functions_loading(nullptr));
    EXPECT_TRUE(services.functions_python_dict.contains(QStringLiteral("kept")));
    EXPECT_TRUE(services.functions_vbs_dict.contains(QStringLiteral("kept")));
    EXPECT_TRUE(services.get_object_datas(nullptr).isEmpty());

    // The completion list is refilled in place: popups attached to it stay attached.
    QStandardItemModel *model = services.model_autocompletion;
    services.autocompletion_loading();
    EXPECT_EQ(services.model_autocompletion, model);
    // Entries for Python functions read "p: ", the name and an opening bracket, and a search has
    // to use that exact text.
    EXPECT_FALSE(model->findItems(QStringLiteral("p: kept(")).isEmpty());
}

TEST(SampleHostFormulas, LoadingTheSampleHostFillsTheFormulaLanguage)
{
    // Set before anything is loaded because the sample's names are compared in French below.
    LanguageGuard language("FR");
    TestEnvironment environment;
    environment.install_sample();
    environment.load_main_datas();
    app_text.translate();
    TarveloDatas datas(true);
    load_std_catalog(datas, QStringLiteral("2025"));

    // A reference to the object that datas holds, so it must not be used after datas is gone.
    FormulaServices &formulas = *datas.formulas;
    // The function names are expected in this exact order, which is not alphabetical.
    EXPECT_EQ(formulas.functions_python_dict.names(),
              QStringList({QStringLiteral("surface_cercle"), QStringLiteral("arrondi_sup")}));
    EXPECT_EQ(formulas.functions_vbs_dict.names(),
              QStringList({QStringLiteral("Perimetre"), QStringLiteral("Demi")}));
    EXPECT_EQ(datas.enumeration_translations.value("OBJ").value("12"), QStringLiteral("Pièce"));
    // Attribute 13 and the special reference OBJ share the same value names, so either form can be
    // translated.
    EXPECT_EQ(datas.enumeration_translations.value("13"),
              datas.enumeration_translations.value("OBJ"));
    const QList<QPair<QString, int>> objects = formulas.get_object_datas(datas.tarvelo_paths);
    ASSERT_EQ(objects.size(), 8);
    EXPECT_EQ(objects.last(), qMakePair(QStringLiteral("?"), 1023));

    EXPECT_FALSE(formulas.pattern().isEmpty());
    EXPECT_FALSE(
        formulas.model_autocompletion->findItems(QStringLiteral("p: surface_cercle(")).isEmpty());
    EXPECT_FALSE(formulas.model_autocompletion->findItems(QStringLiteral("@220@")).isEmpty());
    // One formula with a Python call, a VBS call, a numbered reference and a special one; the
    // empty result means that all four were recognised from the loaded data.
    EXPECT_EQ(formulas.formula_checking(QStringLiteral("p:surface_cercle(@220@)+v:Demi(2)*@OBJ@")),
              QString());
    EXPECT_EQ(formulas.formula_convert(QStringLiteral("Longueur*Largeur")),
              QStringLiteral("@220@*@221@"));
    // The tooltip of a user formula attribute shows its formula in the readable form.
    EXPECT_TRUE(
        datas.attributes_dict.value("2001")->tooltips.contains(QStringLiteral(" <b>Longueur</b>")));

    // The unit picks the default formula: m² and m³ give an attribute reference, while St, kg and
    // the unknown zz all give 1.
    EXPECT_EQ(formulas.formula_get_default(QStringLiteral("m²")), QStringLiteral("@229@"));
    EXPECT_EQ(formulas.formula_get_default(QStringLiteral("m³")), QStringLiteral("@223@"));
    EXPECT_EQ(formulas.formula_get_default(QStringLiteral("St")), QStringLiteral("1"));
    EXPECT_EQ(formulas.formula_get_default(QStringLiteral("kg")), QStringLiteral("1"));
    EXPECT_EQ(formulas.formula_get_default(QStringLiteral("zz")), QStringLiteral("1"));
}
