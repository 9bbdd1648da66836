/*
 * Checks how search filter options are read from JSON, repaired and written back, without any
 * widget. Reading judges each key separately, so a bad value costs only its own setting. An import
 * takes part of its values from the document and the rest from the options passed in, and writing
 * starts from an existing document so that keys it does not know survive.
 */
#include "search/searchfilteroptions.h"

#include "foundation/jsontools.h"

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

// The text must be valid JSON, as json::parse throws otherwise. Wrong types inside it are fine and
// are what several tests need.
json parse(const char *text)
{
    return json::parse(text);
}

TEST(SearchFilterOptions, TypePatternListsTheKindsThatAreOnInTheirOrder)
{
    EXPECT_EQ(SearchFilterOptions::type_pattern({{true, true, true, true}}),
              "^(Folder|Material|Component|Link)$");
    // The four flags stand for folder, material, component and link, in that order. With the
    // second and fourth on, the pattern joins their names as "Material|Link"; with none on it is
    // empty, not a pair of empty brackets.
    EXPECT_EQ(SearchFilterOptions::type_pattern({{false, true, false, true}}), "^(Material|Link)$");
    EXPECT_EQ(SearchFilterOptions::type_pattern({{false, false, false, false}}), "");
}

TEST(SearchFilterOptions, EachKeyIsJudgedByItself)
{
    struct Case
    {
        const char *document;
        std::array<bool, 4> types;
        int option;
        int mode;
        bool case_on;
        QString number;
    };
    // A key that is absent takes its default, so the first case changes the types and leaves
    // option 0, mode 0, case off and number "83". The last document is not an object at all and
    // gives every default.
    const Case cases[] = {
        // Only the boolean true turns a type on.
        {R"({"ele_type": [true, 1, "true", false]})",
         {{true, false, false, false}},
         0,
         0,
         false,
         "83"},
        // A list of three items: all four on.
        {R"({"ele_type": [false, false, false]})", {{true, true, true, true}}, 0, 0, false, "83"},
        {R"({"search_option": 2, "search_mode": 4, "search_case": true, "search_number": "120"})",
         {{true, true, true, true}},
         2,
         4,
         true,
         "120"},
        // Wrong types take their defaults; an unknown option is the titles.
        {R"({"search_option": 7, "search_mode": "1", "search_case": 1, "search_number": 120})",
         {{true, true, true, true}},
         0,
         0,
         false,
         "83"},
        {R"([1, 2])", {{true, true, true, true}}, 0, 0, false, "83"},
    };
    for (const Case &c : cases) {
        const SearchFilterOptions options = SearchFilterOptions::read(parse(c.document));
        EXPECT_EQ(options.types, c.types) << c.document;
        EXPECT_EQ(options.option, c.option) << c.document;
        EXPECT_EQ(options.mode, c.mode) << c.document;
        EXPECT_EQ(options.case_on, c.case_on) << c.document;
        EXPECT_EQ(options.number, c.number) << c.document;
    }
}

TEST(SearchFilterOptions, StoredAttributeListIsCleanedAndSorted)
{
    // "0207" loses its leading zero, the number 83 becomes text and "word" is dropped. Sorting
    // goes by numeric value, as text order would put "207" before "83".
    const SearchFilterOptions options = SearchFilterOptions::read(
        parse(R"({"attributes_list": ["0207", 83, "word", "123456", "0"]})"));
    EXPECT_EQ(options.attributes, QStringList({"0", "83", "207", "123456"}));
    QStringList listed;
    for (const QString &entry : options.attributes) {
        // A second filter for what may be shown: "0" and "123456" stay in the stored list but give
        // an empty text here, leaving 83 and 207.
        const QString number = SearchFilterOptions::list_number(entry);
        if (!number.isEmpty())
            listed.append(number);
    }
    EXPECT_EQ(listed, QStringList({"83", "207"}));
    // An empty list falls back to the same two attributes instead of staying empty.
    EXPECT_EQ(SearchFilterOptions::read(parse(R"({"attributes_list": []})")).attributes,
              QStringList({"83", "207"}));
}

TEST(SearchFilterOptions, AModeOutsideTheListIsKeptAndZeroIsInForce)
{
    const SearchFilterOptions options = SearchFilterOptions::read(parse(R"({"search_mode": 9})"));
    EXPECT_EQ(SearchFilterOptions::mode_in_force(options.mode), 0);
    // A Qt combo box reports -1 when no line is chosen, so this value can come from the mode list
    // itself.
    EXPECT_EQ(SearchFilterOptions::mode_in_force(-1), 0);
    EXPECT_EQ(SearchFilterOptions::mode_in_force(3), 3);
}

TEST(SearchFilterOptions, AnImportTakesOnlyTypesOptionModeAndCase)
{
    // The current values differ from those in the document, so each check shows which side a
    // setting came from.
    SearchFilterOptions current;
    current.number = "120";
    current.attributes = QStringList{"120"};
    current.path_export = "/x/";
    const SearchFilterOptions options = SearchFilterOptions::read(
        parse(R"({"ele_type": [false, true, false, false], "search_option": 3,
                  "search_number": "207", "attributes_list": ["207"], "path_export": "/y/"})"),
        true, current);
    EXPECT_EQ(options.types, (std::array<bool, 4>{{false, true, false, false}}));
    EXPECT_EQ(options.option, 3);
    EXPECT_EQ(options.number, "120");
    EXPECT_EQ(options.attributes, QStringList({"120"}));
    EXPECT_EQ(options.path_export, "/x/");
}

TEST(SearchFilterOptions, AFavouriteNeverHoldsTheAttributeListAndKeepsFurtherKeys)
{
    // Holds different paths from the options below and one unknown key, to show what is replaced
    // and what is carried over.
    const json base = parse(R"({"attributes_list": ["83"], "ele_type": [true, true, true, true],
        "path_export": "/e/", "path_import": "/i/", "search_case": false, "search_mode": 0,
        "search_number": "83", "search_option": 0, "extra": 5})");
    SearchFilterOptions options;
    options.types = {{false, true, false, true}};
    options.mode = -1;
    options.path_export = "/other/";
    const json favourite = SearchFilterOptions::write(base, options, true, {"83", "207"});
    EXPECT_FALSE(favourite.contains("attributes_list"));
    EXPECT_EQ(favourite["path_export"], "/e/");
    // Written as it stands, without being turned into the mode in force.
    EXPECT_EQ(favourite["search_mode"], -1);
    EXPECT_EQ(favourite["extra"], 5);
    const json settings = SearchFilterOptions::write(base, options, false, {"207", "83"});
    // The list is written in the order given, 207 before 83; the sorting belongs to reading.
    EXPECT_EQ(json_dump(settings["attributes_list"]), json_dump(json::array({"207", "83"})));
    EXPECT_EQ(settings["path_export"], "/other/");
    // ordered_json keeps insertion order, so overwriting a value leaves its key where the base had
    // it: the list first, the unknown key last.
    EXPECT_EQ(settings.begin().key(), "attributes_list");
    EXPECT_EQ((--settings.end()).key(), "extra");
}

} // namespace
