/*
 * Tests the list loaders one at a time, without building a TarveloDatas. They fill a
 * QStandardItemModel with keys in column 0 and texts in column 1; the unit, interaction and IFC
 * loaders also fill a map from attribute and key to text. For attribute sets the names come from
 * file names in the Etc, Std or project folders, and a set needs more than thirty of them. When
 * several sets qualify, the loader leaves them in AttributeSetChoices, and
 * tarvelo_18358_choise_end later fills the list or turns the choice down.
 */
#include "definitionhost.h"

#include "host/attributesdict.h"
#include "host/attributesettemplates.h"
#include "host/fixedenumerations.h"
#include "host/unitlist.h"

#include "foundation/attributetables.h"
#include "foundation/unittables.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// The parenthesis after the name keeps u8("m³") a call to this function; directly before a quote,
// u8 would be the literal prefix.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// `count` set files "AttributeSetCollection_<prefix><n>.xml" in a folder below the root.
void write_sets(DefinitionHost &host, const QString &folder, const QString &prefix, int count)
{
    // Numbering starts at 0, so two calls on one folder need different prefixes to add files
    // instead of rewriting the same ones.
    for (int index = 0; index < count; ++index)
        host.write(
            QStringLiteral("%1/AttributeSetCollection_%2%3.xml").arg(folder, prefix).arg(index));
}

} // namespace

TEST(UnitLists, ConvertUnitTakesTheUnitAtTheSamePosition)
{
    // "Qt" and "St" are the piece unit in other languages and become the English "Pc". Matching is
    // exact: "M³" with a capital and "Pc " with a blank fit no unit and come back unchanged.
    const struct
    {
        QString unit;
        QString expected;
    } english[] = {
        {"Qt", "Pc"},         {"m3", u8("m³")},     {"St", "Pc"},
        {u8("M³"), u8("M³")}, {u8("m³"), u8("m³")}, {"Pc ", "Pc "},
    };
    for (const auto &entry : english)
        EXPECT_EQ(UnitList::convert_unit(entry.unit, "EN"), entry.expected)
            << entry.unit.toStdString();
    EXPECT_EQ(UnitList::convert_unit("Pc", "FR"), "Qt");
    // A language without a unit list leaves the text as it is.
    EXPECT_EQ(UnitList::convert_unit("Pc", "XX"), "Pc");
}

// The unit a typed or stored text stands for, as the open, the panel and the drop read it.
TEST(UnitLists, AUnitIsReadAsTheOpenShowsIt)
{
    QStandardItemModel model;
    EnumerationTranslations translations;
    // The five French units take keys 0 to 4 and the user's units follow, here with one named "2",
    // which looks like a key.
    UnitList::tarvelo_202_loading(&model, translations, "FR", QStringList(unit_list_datas) << "2");
    model.appendRow({new QStandardItem("7"), new QStandardItem("ml")});
    // Only keys of the language's own units are translated: "4" gives "kg", but "5" and "7" stay,
    // although the model has rows for them. "01", " 1" and "-1" are not read as numbers, and "sac"
    // is unknown and kept.
    const struct
    {
        QString text;
        QString unit;
    } cases[] = {
        {"0", u8("m³")},  {"1", u8("m²")}, {"4", "kg"},  {"5", "5"},
        {"7", "7"},       {"01", "01"},    {" 1", " 1"}, {"-1", "-1"},
        {"m3", u8("m³")}, {"Pc", "Qt"},    {"ml", "ml"}, {"sac", "sac"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(UnitList::unit_shown(entry.text, "FR", &model), entry.unit)
            << entry.text.toStdString();
    // A unit of the user's named by a key's digits is that unit.
    EXPECT_EQ(UnitList::unit_shown("2", "FR", &model), "2");
    // Without a model no user unit can claim the digits, so "2" is read as the French key 2.
    EXPECT_EQ(UnitList::unit_shown("2", "FR"), "m");
    EXPECT_EQ(UnitList::unit_shown("2", "XX"), "2");
}

TEST(UnitLists, LanguageUnitsFirstThenTheUserUnitsTheyLack)
{
    QStandardItemModel model;
    EnumerationTranslations translations;
    UnitList::tarvelo_202_loading(&model, translations, "FR", unit_list_datas);
    EXPECT_EQ(column_texts(&model, 0), (QStringList{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(column_texts(&model, 1), (QStringList{u8("m³"), u8("m²"), "m", "Qt", "kg", "Pc"}));
    // Attribute 120 gets the five language units alone, while 202 also gets the user's "Pc" under
    // key 5.
    EXPECT_EQ(translations.value("120").size(), 5);
    EXPECT_EQ(translations.value("202").size(), 6);
    EXPECT_EQ(translations.value("202").value("5"), "Pc");

    // A reload starts afresh.
    UnitList::tarvelo_202_loading(&model, translations, "EN", {"Pc", "t"});
    // "Pc" is already an English unit and is not added again; "t" takes key 5.
    EXPECT_EQ(column_texts(&model, 1), (QStringList{u8("m³"), u8("m²"), "m", "Pc", "kg", "t"}));
}

TEST(UnitLists, InteractionAndIfcLists)
{
    QStandardItemModel interaction;
    QStandardItemModel ifc;
    EnumerationTranslations translations;
    FixedEnumerations::tarvelo_339_loading(&interaction, translations);
    EXPECT_EQ(column_texts(&interaction, 1), (QStringList{"Aucune", "Dynamique", "Fixe"}));
    EXPECT_EQ(translations.value("339").value("2"), "Fixe");

    FixedEnumerations::tarvelo_ifc_loading(&ifc, translations, "FR");
    // Stops here on a wrong count, since the lines below dereference items by row.
    ASSERT_EQ(ifc.rowCount(), 110);
    EXPECT_EQ(ifc.item(0, 1)->text(), u8("Indéfini"));
    EXPECT_EQ(ifc.item(1, 1)->text(), "IfcBeam");
    EXPECT_EQ(ifc.item(1, 1)->toolTip(), "Ifc - Poutre");
    EXPECT_EQ(ifc.item(19, 1)->toolTip(), u8("Ifc - Fenêtre"));
    // Row 20 has no French explanation, and its tooltip is left null.
    EXPECT_EQ(ifc.item(20, 1)->toolTip(), QString());
    EXPECT_EQ(translations.value("684").value("109"), "IfcWasteTerminal");

    FixedEnumerations::tarvelo_ifc_loading(&ifc, translations, "EN");
    // The model was reused, so the French tooltips of the first load have to be gone.
    EXPECT_EQ(ifc.item(1, 1)->toolTip(), QString());
}

TEST(AttributeSetTemplates, SetNamesOfAFolder)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    host.write("sets/AttributeSetCollection_Walls.xml");
    host.write("sets/AttributeSetCollection_Walls;2.xml");
    host.write("sets/AttributeSetCollection_Doors.xml");
    host.write("sets/readme.txt");
    // The part after a semicolon is cut off, so "Walls;2" falls together with "Walls"; names come
    // out sorted, and readme.txt does not match the pattern. An absent folder gives an empty list
    // and no error.
    EXPECT_EQ(AttributeSetTemplates::tarvelo_18358_get_xml_list(host.folder("sets/")),
              (QStringList{"Doors", "Walls"}));
    EXPECT_EQ(AttributeSetTemplates::tarvelo_18358_get_xml_list(host.folder("absent/")),
              QStringList());
}

TEST(AttributeSetTemplates, RowsKeepThePositionsOfSkippedNames)
{
    QStandardItemModel model;
    // Keys follow the position in the given list, starting at 1. " A" is trimmed and gets 1, the
    // second "A" is a duplicate, the blank is skipped, and "B" keeps 4.
    ASSERT_TRUE(AttributeSetTemplates::tarvelo_18358_add_items(&model, {" A", "A", "", "B"}));
    EXPECT_EQ(column_texts(&model, 0), (QStringList{"1", "4"}));
    EXPECT_EQ(column_texts(&model, 1), (QStringList{"A", "B"}));
    EXPECT_FALSE(AttributeSetTemplates::tarvelo_18358_add_items(&model, {}));
}

TEST(AttributeSetTemplates, ASetNeedsMoreThanThirtyNames)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    QStandardItemModel model;
    AttributeSetChoices choices;

    write_sets(host, "etc/Xml/AttrSet", "E", 30);
    EXPECT_FALSE(AttributeSetTemplates::tarvelo_18358_loading(host.folders, {}, &model, choices));
    // A refused load still leaves one row, the blank entry with key 0.
    EXPECT_EQ(model.rowCount(), 1);

    // 31 names in Etc and no attribute-set folder in Std: Etc's names are the list.
    write_sets(host, "etc/Xml/AttrSet", "F", 1);
    EXPECT_TRUE(AttributeSetTemplates::tarvelo_18358_loading(host.folders, {}, &model, choices));
    // The blank row plus 30 E names and one F name.
    EXPECT_EQ(model.rowCount(), 32);
    EXPECT_EQ(model.item(0, 0)->text(), "0");
    EXPECT_TRUE(choices.isEmpty());

    // Std's own files win when they are enough.
    write_sets(host, "std/Xml/AttrSet", "S", 31);
    EXPECT_TRUE(AttributeSetTemplates::tarvelo_18358_loading(host.folders, {}, &model, choices));
    // Row 1 is the first name after the blank row; the Etc names of the previous load are gone.
    EXPECT_EQ(model.item(1, 1)->text(), "S0");
}

TEST(AttributeSetTemplates, SeveralStdSetsWaitForTheUsersChoice)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    QStandardItemModel model;
    AttributeSetChoices choices;
    write_sets(host, "etc/Xml/AttrSet", "E", 31);
    write_sets(host, "std/Xml/AttrSet/Bridges", "B", 31);
    // Five names are too few, so Small is not offered below.
    write_sets(host, "std/Xml/AttrSet/Small", "M", 5);

    ASSERT_TRUE(AttributeSetTemplates::tarvelo_18358_loading(host.folders, {}, &model, choices));
    // True with a single row: the load succeeded, but the list stays blank until the user chooses.
    EXPECT_EQ(model.rowCount(), 1);
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(0).first, "IFC Common");
    EXPECT_EQ(choices.at(1).first, "Bridges");

    AttributesDict attributes;
    attributes.insert("18358", std::make_shared<AttributeDatas>(
                                   "18358", "Template", "", "", "C", code_attr_str, "", "uid",
                                   false, false, nullptr, 1, 9999, false, false, ""));

    // Closed without a choice: the list stays blank, 18358 stays plain text.
    AttributeSetChoices declined = choices;
    EXPECT_FALSE(
        AttributeSetTemplates::tarvelo_18358_choise_end("", {}, &model, declined, attributes));
    EXPECT_TRUE(declined.isEmpty());
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(attributes.value("18358")->option, code_attr_str);

    // A set of 30 names or fewer is declined as well.
    EXPECT_FALSE(AttributeSetTemplates::tarvelo_18358_choise_end("Small", {"a", "b"}, &model,
                                                                 choices, attributes));
    EXPECT_TRUE(choices.isEmpty());

    // The original choices are already empty here. The names come in as an argument, and their
    // number alone decides whether the set is accepted.
    ASSERT_TRUE(AttributeSetTemplates::tarvelo_18358_choise_end(
        "Bridges",
        AttributeSetTemplates::tarvelo_18358_get_xml_list(host.folder("std/Xml/AttrSet/Bridges/")),
        &model, choices, attributes));
    EXPECT_EQ(model.rowCount(), 32);
    // The option turns from plain text to a list when the list has been filled, so the two must
    // change together.
    EXPECT_EQ(attributes.value("18358")->option, code_attr_combo_str_edit);
}

TEST(AttributeSetTemplates, AProjectsOwnListsComeFirst)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    QStandardItemModel model;
    AttributeSetChoices choices;
    write_sets(host, "etc/Xml/AttrSet", "E", 31);
    write_sets(host, "prj/Xml/AttrSet", "P", 31);
    host.use_project();

    // Sets up three sources at once, V from the asw dictionary, P from the project folder and E
    // from Etc, so the first name shows which one won.
    AswDict asw;
    for (int index = 0; index < 31; ++index)
        asw["18358"].append(QStringLiteral("V%1").arg(index), -1);
    ASSERT_TRUE(AttributeSetTemplates::tarvelo_18358_loading(host.folders, asw, &model, choices));
    EXPECT_EQ(model.item(1, 1)->text(), "V0");

    // With an empty dictionary the project's own folder is next in line.
    ASSERT_TRUE(AttributeSetTemplates::tarvelo_18358_loading(host.folders, {}, &model, choices));
    EXPECT_EQ(model.item(1, 1)->text(), "P0");

    // A Std catalog never reads the project's folder.
    host.folders.catalog = host.folders.std_path;
    ASSERT_TRUE(AttributeSetTemplates::tarvelo_18358_loading(host.folders, asw, &model, choices));
    // The dictionary is passed again and ignored too; with no sets in Std, the names of Etc are
    // left.
    EXPECT_EQ(model.item(1, 1)->text(), "E0");
}
