/*
 * Feeds small XML definition files to the attribute loader and checks what reaches the registry:
 * the entries by number, the display model, the name tables and the value names. The fixture owns
 * the shared lists and tables and gives the loader pointers to them, so a test prepares those and
 * the files first, calls load(), then looks entries up by number. Loading again after a change of
 * language, version or list shows what depends on it. The tooltip tests at the end need no files
 * and call the text builder directly with hand-made lists.
 */
#include "definitionhost.h"

#include "host/attributedefinitionloader.h"
#include "host/attributeregistry.h"
#include "host/attributetooltip.h"

#include "support/languageguard.h"
#include "support/recordedmessages.h"

#include "foundation/apptext.h"
#include "foundation/attributetables.h"
#include "foundation/itemroles.h"

#include <QDate>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Makes a whole file out of the definitions, which callers join with + beforehand. The declared
// encoding matches the UTF-8 bytes of the literals.
QByteArray collection(const QByteArray &definitions)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AttributeDefinitionCollection>\n" +
           definitions + "</AttributeDefinitionCollection>\n";
}

// One definition; `body` holds the editor element and any further children.
QByteArray definition(const QByteArray &number, const QByteArray &name, const QByteArray &datatype,
                      const QByteArray &body, const QByteArray &group = "1")
{
    // The uid follows from the number, "83" giving "uid-83". The group is a number whose bits pick
    // the groups, so the default "1" sets the first one only. Nothing is escaped here, so the
    // arguments must already be valid XML text.
    return "<AttributeDefinition><Ifnr>" + number + "</Ifnr><Uid>uid-" + number + "</Uid><Text>" +
           name + "</Text><Datatype>" + datatype + "</Datatype><Group>" + group + "</Group>" +
           body + "</AttributeDefinition>\n";
}

QByteArray items(const QList<QPair<QByteArray, QByteArray>> &pairs)
{
    // Keys and values are written as given and in the given order, so a key such as " 1 " reaches
    // the loader with its blanks.
    QByteArray text;
    for (const auto &[key, value] : pairs)
        text += "<Item><Key>" + key + "</Key><Value>" + value + "</Value></Item>";
    return text;
}

// The host lists the fixed numbers point to, and the loader's sources over a DefinitionHost.
class AttributeDefinitionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app_text.translate();
        groups.tarvelo_group_loading();
        // The sources point to members of the fixture, so what a test puts into asw, favorites or
        // templates before load() is what the loader sees.
        sources.language = "FR";
        sources.asw_dict = &asw;
        sources.groups = &groups;
        sources.favorites = &favorites;
        sources.enumeration_translations = &translations;
        // The models are matched to the fields of lists by position. Two of them swapped would
        // still compile, since they share one type, and would give attributes the wrong choices.
        sources.lists = {&layers, &units,       &room_231, &room_232, &room_233, &room_235,
                         &colors, &interaction, &lines,    &pens,     &templates};
        registry.bwl_dict = &bwl;
    }

    void load()
    {
        // The folders are handed over at each load, so a test can change host.folders between two
        // loads and have the second one follow it.
        sources.folders = host.folders;
        AttributeDefinitionLoader(sources, registry).tarvelo_attributes_loading();
    }

    AttributeDatasPtr get(const QString &number) const
    {
        // A number that isn't registered gives a null pointer, so a test has to be sure of the
        // entry before it reads a member.
        return registry.attributes_dict.value(number);
    }

    QStringList choices(const QString &number, int column) const
    {
        const AttributeDatasPtr datas = get(number);
        // A missing attribute gives an empty list, so the comparison with the expected texts fails
        // instead of crashing the test.
        return datas ? column_texts(datas->enumeration.get(), column) : QStringList();
    }

    // The order of the members counts. The language is set before the environment exists, and the
    // host is built on the environment. On the way down the registry and the sources go first,
    // before the models and tables they point to.
    LanguageGuard language{"FR"};
    TestEnvironment environment;
    DefinitionHost host{environment};
    AswDict asw;
    AttributeGroups groups;
    AttributeFavorites favorites;
    EnumerationTranslations translations;
    BwlDict bwl;
    QStandardItemModel layers, units, room_231, room_232, room_233, room_235, colors, interaction,
        lines, pens, templates;
    AttributeDefinitionSources sources;
    AttributeRegistry registry;
};

} // namespace

TEST_F(AttributeDefinitionsTest, WithoutAHostVersionNothingChanges)
{
    // load() would drop the loader's return value, and that value is the answer checked here, so
    // the loader is called directly.
    host.folders.current = false;
    sources.folders = host.folders;
    EXPECT_FALSE(AttributeDefinitionLoader(sources, registry).tarvelo_attributes_loading());
}

TEST_F(AttributeDefinitionsTest, AMalformedFileIsToldAndTheOthersAreRead)
{
    // The root element is never closed, so reading breaks off at the end of this file. File B
    // comes after it in name order and must still be read, with one message in all.
    host.write("etc/Xml/AttributeDefinitionCollection_A.xml", "<AttributeDefinitionCollection>");
    host.write("etc/Xml/AttributeDefinitionCollection_B.xml",
               collection(definition("83", "Code", "C", "<TextBox/>")));
    // Created before load(), so that the message raised while reading is counted.
    RecordedMessages messages;
    load();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(registry.attributes_dict.contains("83"));
}

TEST_F(AttributeDefinitionsTest, WithoutEtcFilesOnlyTheEmptyEntry)
{
    // A Std file alone isn't enough: with no etc file its attribute 2000 is not registered, and
    // the entry under the empty number is the sole one left.
    host.write("std/Xml/AttributeDefinitionCollection_User.xml",
               collection(definition("2000", "User", "C", "<TextBox/>")));
    load();
    // The assertion stops the test when the keys differ, because the entry is dereferenced right
    // after.
    ASSERT_EQ(registry.attributes_dict.keys(), QStringList{QString()});
    const AttributeDatasPtr empty = get(QString());
    EXPECT_EQ(empty->uid, AttributeRegistry::empty_entry_uid);
    EXPECT_EQ(empty->option, code_attr_str);
    EXPECT_EQ(empty->modify, true);
    EXPECT_EQ(empty->visible, false);
    // The empty entry gets no row in the model, but the headers are set even when there are no
    // rows.
    EXPECT_EQ(registry.attribute_model->rowCount(), 0);
    EXPECT_EQ(registry.attribute_model->horizontalHeaderItem(0)->text(),
              QString::fromUtf8("Numéro"));
}

TEST_F(AttributeDefinitionsTest, EtcFilesOnePerBaseNameInTheInterfaceLanguage)
{
    // Base comes in French and German, and the interface language decides between them: 83 is
    // "Kode" under DE and "Code" after the switch to FR.
    host.write("etc/Xml/AttributeDefinitionCollection_Base_fr.xml",
               collection(definition("83", "Code", "C", "<TextBox/>")));
    host.write("etc/Xml/AttributeDefinitionCollection_Base_de.xml",
               collection(definition("83", "Kode", "C", "<TextBox/>")));
    host.write("etc/Xml/AttributeDefinitionCollection_Other_it.xml",
               collection(definition("84", "Italiano", "C", "<TextBox/>")));
    host.write("etc/Xml/AttributeDefinitionCollection_Other.xml",
               collection(definition("84", "Plain", "C", "<TextBox/>")));
    // A language code inside a name is no suffix.
    host.write("etc/Xml/AttributeDefinitionCollection_frame.xml",
               collection(definition("85", "Frame", "C", "<TextBox/>")));
    // This collection exists in English only, and it is read under DE all the same, so a missing
    // language doesn't lose the attributes.
    host.write("etc/Xml/LocalLayoutAttributeDefinition_en.xml",
               collection(definition("86", "Layout", "C", "<TextBox/>")));

    sources.language = "DE";
    load();
    EXPECT_EQ(get("83")->name, "Kode");
    // No German file exists for Other, so the first in name order is taken; '.' is 0x2E and sorts
    // before '_', which is 0x5F.
    EXPECT_EQ(get("84")->name, "Plain"); // ".xml" comes before "_it.xml"
    EXPECT_EQ(get("85")->name, "Frame");
    EXPECT_EQ(get("86")->name, "Layout");

    sources.language = "FR";
    // The second load replaces the entries of the first. If they stayed, 83 would still be "Kode",
    // since the first registration of a number wins within a load.
    load();
    EXPECT_EQ(get("83")->name, "Code");
}

TEST_F(AttributeDefinitionsTest, FirstRegistrationWinsEtcThenProjectThenStd)
{
    // B is written before A, so the result "From A" shows that the order of the names counts and
    // not that of writing.
    host.write("etc/Xml/AttributeDefinitionCollection_B.xml",
               collection(definition("83", "From B", "C", "<TextBox/>")));
    host.write("etc/Xml/AttributeDefinitionCollection_A.xml",
               collection(definition("83", "From A", "C", "<TextBox/>") +
                          definition("2001", "Etc user", "C", "<TextBox/>")));
    // Each number tests one outcome: 2001 is also in an etc file, 2003 is also in the project's
    // file, and 2002 is nowhere else.
    host.write("std/Xml/AttributeDefinitionCollection_User.xml",
               collection(definition("2001", "Std", "C", "<TextBox/>") +
                          definition("2002", "Std only", "C", "<TextBox/>") +
                          definition("2003", "Std", "C", "<TextBox/>")));
    host.write("prj/Xml/AttributeDefinitionCollection_User.xml",
               collection(definition("2003", "Project", "C", "<TextBox/>")));
    // Of one collection in several languages only the interface language's file is read.
    host.write("std/Xml/AttributeDefinitionCollection_Lang_en.xml",
               collection(definition("2010", "English", "C", "<TextBox/>")));
    host.write("std/Xml/AttributeDefinitionCollection_Lang_fr.xml",
               collection(definition("2010", "French", "C", "<TextBox/>") +
                          definition("2011", "French only", "C", "<TextBox/>")));
    host.use_project();
    load();

    EXPECT_EQ(get("83")->name, "From A");
    EXPECT_EQ(get("2001")->name, "Etc user");
    EXPECT_EQ(get("2003")->name, "Project");
    // The project's file hides Std's file of the same stem.
    EXPECT_FALSE(registry.attributes_dict.contains("2002"));
    EXPECT_EQ(get("2010")->name, "French");
    EXPECT_EQ(registry.attributes_dict.keys(),
              (QStringList{"", "83", "2001", "2003", "2010", "2011"}));
    // Six keys give five rows, because the entry under the empty number is not shown.
    EXPECT_EQ(registry.attribute_model->rowCount(), 5);
    EXPECT_EQ(registry.attribute_model->item(0, col_attr_number)->data(type_role).toInt(), 83);
}

TEST_F(AttributeDefinitionsTest, EditorKindsAndDefaultValues)
{
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    host.write("etc/Xml/AttributeDefinitionCollection.xml",
               collection(definition("120", "Quantity", "R", "<TextBox/><Unit>m</Unit>") +
                          definition("121", "Count", "I", "<TextBox/>") +
                          definition("122", "Day", "D", "<TextBox/>") +
                          definition("123", "Date of order", "C", "<TextBox/>") +
                          definition("124", "Flag", "I", "<CheckBox/>") +
                          definition("96", "Formula", "R", "<TextBox/>") +
                          definition("76", "Text formula", "C", "<Formula>@1@</Formula>") +
                          definition("2005", "User formula", "I", "<Formula>@83@*2</Formula>") +
                          definition("125", "Nothing", "C", "<Unit>m</Unit>") +
                          definition("126", "Bad type", "X", "<TextBox/>") +
                          definition("12x", "Bad number", "C", "<TextBox/>") +
                          definition("127", "No group", "C", "<TextBox/>", "") +
                          "<AttributeDefinition><Ifnr>128</Ifnr><Text>No uid</Text><Datatype>C"
                          "</Datatype><Group>1</Group><TextBox/></AttributeDefinition>"));
    load();

    // Three defaults don't follow from the editor alone. 123 is a text that starts with today's
    // date, 96 becomes a formula on @83@ although its file holds just a TextBox, and 76 turns the
    // file's @1@ into a plain 1.
    const struct
    {
        QString number;
        QString option;
        QString value;
    } cases[] = {
        {"120", code_attr_float, "0.000"},  {"121", code_attr_int, "1"},
        {"122", code_attr_date, today},     {"123", code_attr_str, today},
        {"124", code_attr_chk, "0"},        {"96", code_attr_formula_float, "@83@"},
        {"76", code_attr_formula_str, "1"}, {"2005", code_attr_formula_int, "@83@*2"},
    };
    for (const auto &entry : cases) {
        const AttributeDatasPtr datas = get(entry.number);
        // The entry is dereferenced below, so a missing one has to end the test here, with its
        // number in the message.
        ASSERT_TRUE(datas) << entry.number.toStdString();
        EXPECT_EQ(datas->option, entry.option) << entry.number.toStdString();
        EXPECT_EQ(datas->value, entry.value) << entry.number.toStdString();
    }
    EXPECT_EQ(get("120")->unit, "m");
    EXPECT_TRUE(get("2005")->user);
    // Each of these fails on one point: 125 has no editor element, 126 has a datatype that isn't
    // known, 12x is no number, 127 has an empty group and 128 has no uid.
    for (const char *number : {"125", "126", "12x", "127", "128"})
        EXPECT_FALSE(registry.attributes_dict.contains(number)) << number;

    // Versions 2022 and 2023 write decimals with a comma.
    host.folders.version = "2022";
    load();
    // The default is kept as text, so the separator is part of the value: "0,000" here, "0.000" in
    // the load before.
    EXPECT_EQ(get("120")->value, "0,000");
}

TEST_F(AttributeDefinitionsTest, FixedNumbersUseTheSharedLists)
{
    // A single row with an empty name doesn't count as a choice, so 18358 stays a plain text
    // attribute, although it already points to this list.
    templates.appendRow({new QStandardItem("0"), new QStandardItem()});
    host.write("etc/Xml/AttributeDefinitionCollection.xml",
               collection(definition("141", "Layer", "C", "<ComboBox/>") +
                          definition("252", "Colour", "C", "") +
                          definition("233", "Use", "I", "<TextBox/>") +
                          definition("349", "Style usage", "I",
                                     "<TextBox/><MinValue>2</MinValue><MaxValue>3</MaxValue>") +
                          definition("18358", "Template", "C", "<TextBox/>") +
                          definition("202", "Unit", "R", "<TextBox/><Unit>x</Unit>")));
    load();

    // The entry refers to the fixture's own model and not to a copy, so rows added to the list
    // later show up in the attribute. The fixture remains the owner.
    EXPECT_EQ(get("141")->enumeration.get(), &layers);
    EXPECT_EQ(get("141")->option, code_attr_combo_int);
    EXPECT_EQ(get("141")->datatype, "I");
    EXPECT_EQ(get("252")->enumeration.get(), &colors);
    EXPECT_EQ(get("252")->value, "1");
    EXPECT_EQ(get("233")->value, "SH");
    EXPECT_EQ(get("233")->datatype, "C");
    EXPECT_EQ(get("349")->min_val, QVariant(0));
    EXPECT_EQ(get("349")->max_val, QVariant(7));
    EXPECT_EQ(get("202")->unit, QString());
    EXPECT_EQ(get("202")->enumeration.get(), &units);
    EXPECT_FALSE(get("202")->user);
    EXPECT_EQ(get("18358")->option, code_attr_str);
    EXPECT_EQ(get("18358")->enumeration.get(), &templates);

    // The second row brings a real choice, and the next load makes the same definition an editable
    // combo box.
    templates.appendRow({new QStandardItem("1"), new QStandardItem("Walls")});
    load();
    EXPECT_EQ(get("18358")->option, code_attr_combo_str_edit);
}

TEST_F(AttributeDefinitionsTest, ChoiceListsSortingDefaultsAndValueNames)
{
    // The first list mixes good and bad items. "02" is read as the number 2, while the key "x" and
    // the item without a Value are left out, which leaves two choices.
    host.write(
        "etc/Xml/AttributeDefinitionCollection.xml",
        collection(definition("300", "Combo", "C",
                              "<ComboBox>" + items({{"1", "Zinc"}, {"02", "Alu"}, {"x", "bad"}}) +
                                  "<Item><Key>5</Key></Item></ComboBox>") +
                   definition("301", "Enum", "I",
                              "<Enumeration>" +
                                  items({{"0", "Zero"}, {" 1 ", "One"}, {"2", "Alpha"}}) +
                                  "</Enumeration>") +
                   definition("209", "Work group", "I",
                              "<Enumeration>" + items({{"0", "Masonry"}, {"1", "Carpentry"}}) +
                                  "</Enumeration>")));
    load();

    EXPECT_EQ(get("300")->option, code_attr_combo_str_edit);
    // The default is the first item of the file, although sorting by name then puts Alu before
    // Zinc in the list.
    EXPECT_EQ(get("300")->value, "Zinc");
    EXPECT_EQ(choices("300", 0), (QStringList{"2", "1"}));
    EXPECT_EQ(choices("300", 1), (QStringList{"Alu", "Zinc"}));
    // The table from key to name is filled for the two Enumeration attributes, 301 and 209, and
    // not for this text combo box.
    EXPECT_FALSE(translations.contains("300"));

    EXPECT_EQ(get("301")->option, code_attr_combo_int);
    // This list keeps the order of the file; sorted by name, Alpha would come first. The key " 1 "
    // loses its blanks, so its name is found under "1".
    EXPECT_EQ(choices("301", 1), (QStringList{"Zero", "One", "Alpha"}));
    EXPECT_EQ(translations.value("301").value("1"), "One");

    // 209 differs from 301: its list is sorted, so key 1 comes before key 0, and its names are
    // stored a second time under "GW".
    EXPECT_EQ(choices("209", 1), (QStringList{"Carpentry", "Masonry"}));
    EXPECT_EQ(get("209")->value, "Masonry");
    EXPECT_EQ(translations.value("209").value("0"), "Masonry");
    EXPECT_EQ(translations.value("GW"), translations.value("209"));
}

TEST_F(AttributeDefinitionsTest, ValueListsAddTheirValuesAfterTheFilesItems)
{
    host.write("etc/Xml/AttributeDefinitionCollection.xml",
               collection(definition("301", "Enum", "I",
                                     "<Enumeration>" + items({{"0", "Zero"}, {"1", "One"}}) +
                                         "</Enumeration>")));
    // The count starts at 2, the number of items in the file, and goes up before it is used. "One"
    // raises it to 3 without adding a row, so "Two" gets 4. An index given outright leaves the
    // count alone, so "Three" gets 5 even after "Nine" has taken 9.
    ValueList values;
    values.append("One", -1); // already an item: passed over, the count still grows (3)
    values.append("Two", -1); // 4
    values.append("Nine", 9);
    values.append("Again", 0);  // index 0 is taken
    values.append("Three", -1); // 5
    asw.insert("301", values);
    load();
    // Added values stand in the order they were appended and are not sorted by index, so 9 comes
    // before 5.
    EXPECT_EQ(choices("301", 0), (QStringList{"0", "1", "4", "9", "5"}));
    EXPECT_EQ(choices("301", 1), (QStringList{"Zero", "One", "Two", "Nine", "Three"}));
    EXPECT_EQ(translations.value("301").value("9"), "Nine");
}

TEST_F(AttributeDefinitionsTest, NameTablesLeaveOutOperatorsAndFunctionNames)
{
    // 83 and 85 share a name full of special characters, and 84 is named like a function. Such a
    // name doesn't stop the registration; it just stays out of the two name tables.
    host.write("etc/Xml/AttributeDefinitionCollection.xml",
               collection(definition("83", "Code (a.b)", "C", "<TextBox/>") +
                          definition("84", "ABS", "C", "<TextBox/>") +
                          definition("85", "Code (a.b)", "C", "<TextBox/>")));
    load();
    EXPECT_TRUE(registry.attributes_dict.contains("84"));
    // Names are stored escaped for use in a regular expression, with a backslash before the blank,
    // the brackets and the dot. The list keeps a name twice when two attributes have it, while the
    // table below has room for one number per name.
    EXPECT_EQ(registry.attribute_name_list,
              (QStringList{"Code\\ \\(a\\.b\\)", "Code\\ \\(a\\.b\\)"}));
    // Two attributes of one name: the one registered last wins.
    EXPECT_EQ(registry.conversions_dict.value("Code (a.b)"), "@85@");
    EXPECT_FALSE(registry.conversions_dict.contains("ABS"));
}

TEST_F(AttributeDefinitionsTest, GroupTextAndFlags)
{
    // A favourite adds its label between the general label and the codes of the group bits.
    favorites.material = QStringList{"300"};
    // Group 5 is 101 in binary, so it sets bits 0 and 2, which are the codes BENUTZER and
    // ALLGEMEIN.
    host.write(
        "etc/Xml/AttributeDefinitionCollection.xml",
        collection(definition("300", "Material", "C",
                              "<TextBox/><Modify>false</Modify><Visible>False</Visible>", "5") +
                   definition("56000", "Imported", "C", "<TextBox/>", "1")));
    load();
    const AttributeDatasPtr material = get("300");
    EXPECT_EQ(material->group, "Tous les attributs Tarvelo, Favoris Ouvrage, "
                               "ATTR_PRG_BEREICH_BENUTZER, ATTR_PRG_BEREICH_ALLGEMEIN");
    // The file's Modify of false doesn't reach this entry, which stays modifiable, while its
    // Visible of False does.
    EXPECT_EQ(material->modify, true);
    EXPECT_EQ(material->visible, false);
    // The number 56000 alone marks the attribute as imported. Its group is then the import code,
    // and the bit set by the file's "1" is not listed.
    EXPECT_TRUE(get("56000")->import_number);
    EXPECT_EQ(get("56000")->group, "Tous les attributs Tarvelo, ATTR_PRG_BEREICH_IMPORT");
    EXPECT_EQ(registry.attribute_model->item(0, col_attr_group)->text(), material->group);
}

TEST_F(AttributeDefinitionsTest, UnknownAttributesRegisterThroughTheSameTables)
{
    // The registry is called without the loader, so everything a file would supply is passed by
    // hand. Modify and Visible are left as std::nullopt, which the tooltip prints as question
    // marks, unlike a plain true or false.
    ASSERT_TRUE(registry.tarvelo_attribute_add(
        "4242", "Attribut inconnu (1)", "", "", type_unknown, type_unknown, "", "???", true, false,
        std::nullopt, std::nullopt, QVariant(), QVariant(), nullptr, true));
    const AttributeDatasPtr unknown = get("4242");
    EXPECT_TRUE(unknown->unknown);
    // No list was passed in, yet the entry has one, so a reader of this entry's choices meets no
    // null pointer.
    EXPECT_NE(unknown->enumeration, nullptr);
    EXPECT_TRUE(unknown->tooltips.contains("Modify : ?\?\?<br>Visible : ?\?\?<br>"));
    EXPECT_TRUE(unknown->tooltips.contains("Type d'attribut : Inconnu<br>"));
    // A number that isn't made of digits is refused, and the return value is how the caller learns
    // of it.
    EXPECT_FALSE(registry.tarvelo_attribute_add("x", "Bad", "", "", "C", code_attr_str, "", "u",
                                                false, false, false, false, 1, 9999));
}

TEST(AttributeTooltips, BoundsPrintAsTheirKind)
{
    // An integer prints bare, while a double keeps at least one decimal, so 1 and 1.0 stay apart.
    // Very large and very small doubles turn to an exponent of at least two digits: 1.5e-5 gives
    // "1.5e-05", but 0.0001 stays as it is.
    const struct
    {
        QVariant bound;
        QString expected;
    } cases[] = {
        {QVariant(1), "1"},           {QVariant(9999), "9999"},
        {QVariant(1.0), "1.0"},       {QVariant(0.5), "0.5"},
        {QVariant(9999.0), "9999.0"}, {QVariant(-2.25), "-2.25"},
        {QVariant(1e16), "1e+16"},    {QVariant(1.5e-5), "1.5e-05"},
        {QVariant(0.0001), "0.0001"}, {QVariant(123456789.0), "123456789.0"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(AttributeTooltip::bound_text(entry.bound), entry.expected);
}

TEST(AttributeTooltips, ChoiceListsShowFifteenRowsAndBwlListsTwentyFive)
{
    app_text.translate();
    // The number is fixed at 300, so a BWL entry has to be stored under "300" to be found. The
    // bounds 0.5 and 9999 are passed in every call, so where a text lacks them the option is the
    // reason.
    auto tooltip = [](const QString &option, const QStandardItemModel *list, const BwlDict &bwl,
                      bool user = false, const QString &value = QString()) {
        return AttributeTooltip::tarvelo_attribut_get_tooltips(
            "300", "Name", value, option, "m", user, false, false, true, QVariant(0.5),
            QVariant(9999), list, bwl, nullptr);
    };

    // Sixteen rows are one more than the list shows, the smallest case with a remainder, which
    // also calls for the singular wording.
    QStandardItemModel sixteen;
    for (int row = 0; row < 16; ++row)
        sixteen.appendRow({new QStandardItem(QString::number(row)), new QStandardItem("v")});
    const QString text = tooltip(code_attr_combo_int_edit, &sixteen, {});
    EXPECT_TRUE(
        text.startsWith(QString::fromUtf8("<p style='white-space:pre'>Numéro d'attribut : 300<br>"
                                          "Nom d'attribut : <b>Name</b><br>"
                                          "Type d'attribut : ComboBox éditable - Nombre entier<br>"
                                          "Attribut utilisateur : Non<br>Unité : m<br>"
                                          "MinValue : 0.5<br>MaxValue : 9999<br>"
                                          "Modify : False<br>Visible : True<br>")));
    // The fixed choice lists show no bounds.
    EXPECT_FALSE(tooltip(code_attr_combo_int, &sixteen, {}).contains("MinValue"));
    // The keys are padded to two digits so that they line up: 0 shows as 00 beside 14.
    EXPECT_TRUE(text.contains("   - 00 | v<br>"));
    EXPECT_TRUE(text.contains("   - 14 | v<br>"));
    EXPECT_FALSE(text.contains("   - 15 | v<br>"));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("   + 1 élément supplémentaire ...<br>")));

    // Of forty rows fifteen are shown, so 40 - 15 = 25 are left over, in the plural.
    QStandardItemModel forty;
    for (int row = 0; row < 40; ++row)
        forty.appendRow({new QStandardItem(QString::number(row)), new QStandardItem("v")});
    EXPECT_TRUE(tooltip(code_attr_combo_str_edit, &forty, {})
                    .endsWith(QString::fromUtf8("   + 25 éléments supplémentaires ...<br>")));
    // Text attributes show no bounds.
    EXPECT_FALSE(tooltip(code_attr_str, &forty, {}).contains("MinValue"));

    // Thirty choices against a limit of twenty-five: positions 0 to 24 are shown and the last five
    // are only counted.
    BwlDict bwl;
    for (int position = 0; position < 30; ++position)
        bwl["300"].choices.append(QStringLiteral("c%1").arg(position));
    bwl["300"].title = "Title";
    const QString with_bwl = tooltip(code_attr_str, nullptr, bwl);
    EXPECT_TRUE(with_bwl.contains("Titre dans BWL : <b>Title</b>"));
    EXPECT_TRUE(with_bwl.contains("   - 24 | c24<br>"));
    EXPECT_FALSE(with_bwl.contains("c25"));
    EXPECT_TRUE(with_bwl.endsWith(QString::fromUtf8("   + 5 éléments supplémentaires ...<br>")));
    // A choice list attribute never shows the BWL part.
    EXPECT_FALSE(tooltip(code_attr_combo_int, &sixteen, bwl).contains("BWL"));

    // The default formula of a user attribute.
    EXPECT_TRUE(tooltip(code_attr_formula_str, nullptr, bwl, true, "@83@ < 2")
                    .endsWith("FORMULE\n----------------------------------<br>"
                              "<p style='white-space:pre'>@83@ &lt; 2\n "));
    // The formula part depends on the user flag as well as on the option. Where it is shown, the
    // formula is escaped, so that "<" appears as a character and doesn't open a tag.
    EXPECT_FALSE(tooltip(code_attr_formula_str, nullptr, bwl, false, "@83@").contains("FORMULE"));
}
