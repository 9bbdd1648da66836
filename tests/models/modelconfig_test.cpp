/*
 * Checks how attribute lists and model definitions read from the settings file become clean lists,
 * model entries and menus. The fixture prepares a sample environment, and a test that needs its
 * own models replaces the settings file before calling the reading functions. Those functions take
 * up the new file on their next call, so the order of writing and reading matters.
 */
#include "models/modelconfig.h"

#include "foundation/attributedefault.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list.append(QString::fromUtf8(value));
    return list;
}

class ModelConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        settings_verifications();
        attribut_default_obj.set_current(QStringLiteral("83"));
    }

    // Replaces the whole file, which is closed on return so that the text is on disk before a test
    // reads it. A failed ASSERT leaves only this helper; the calling test goes on.
    void write_config(const char *text)
    {
        QFile file(settings_file_path(model_config_file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    TestEnvironment environment;
    // Constructed after the environment and destroyed before it. The titles expected below, such
    // as Ouvrage and Composant, are the French ones.
    LanguageGuard language{QStringLiteral("FR")};
};

struct AnalyseCase
{
    const char *name;
    const char *input; // JSON list
    QStringList expected;
};

TEST_F(ModelConfigTest, NormalisesAttributeLists)
{
    // In the mixed case the second 120, the text, 0, 207, 83 and the six-character number go,
    // while 202 is accepted as a JSON number. 349 then brings its group, written from 141 on
    // whatever member was given. The length limit is five characters, so 12345 stays and -12345
    // goes.
    const AnalyseCase cases[] = {
        {"mixed", R"(["120", "120", 202, "abc", 0, "207", "83", "123456", "349"])",
         texts({"120", "202", "141", "349", "346", "345", "347"})},
        {"blanks and zeros", R"([" 012 "])", texts({"12"})},
        {"fraction number cut", R"([12.7])", texts({"12"})},
        {"fraction text dropped", R"(["12.5"])", QStringList()},
        {"five characters", R"(["12345", "123456", "-12345"])", texts({"12345"})},
        {"filling group", R"(["252"])", texts({"118", "111", "252", "336"})},
        {"room group", R"(["264"])", texts({"231", "235", "232", "266", "233", "264"})},
        {"not a list", R"({"a": 1})", QStringList()},
        {"booleans and null", R"([true, null, "7"])", texts({"7"})},
    };
    for (const AnalyseCase &test : cases) {
        const QStringList result = attribute_list_analyse(json::parse(test.input));
        EXPECT_EQ(result, test.expected) << test.name;
        // Normalising again changes nothing.
        EXPECT_EQ(attribute_list_analyse(result), result) << test.name;
    }
}

TEST_F(ModelConfigTest, ReadsBuiltInModelsFirst)
{
    // Only Mine survives from this text: a Link type, a missing type and a list in place of an
    // object each drop their entry. The two built-in models come first although the file does not
    // name them.
    write_config(R"({"Mine": {"icon": "", "type": "component", "attributes": ["110"]},
                     "Link model": {"type": "Link", "attributes": ["110"]},
                     "No type": {"attributes": ["110"]},
                     "Broken": [1, 2]})");
    const QList<ModelEntry> models = model_config_chargement();
    // Stops the test on a wrong count, since the indexes below would otherwise run past the end of
    // the list.
    ASSERT_EQ(models.size(), 3);
    EXPECT_EQ(models[0].title, QStringLiteral("Ouvrage"));
    EXPECT_EQ(models[0].attributes, texts({"120", "202"}));
    EXPECT_EQ(models[1].title, QStringLiteral("Composant"));
    EXPECT_EQ(models[1].attributes, texts({"120", "202", "267"}));
    EXPECT_EQ(models[2].title, QStringLiteral("Mine"));
    EXPECT_EQ(models[2].type, QStringLiteral("Component"));
    EXPECT_EQ(models[2].icon, QStringLiteral(":/Images/component.png"));
}

TEST_F(ModelConfigTest, BuiltInValuesAndTitleTakeover)
{
    // The Ouvrage entry supplies the first model's values, so there are two models and not three.
    // Component is an object without attributes and ends up with an empty list, not with the
    // built-in 120, 202 and 267.
    write_config(R"({"Material": ["1"], "Component": {"type": "component"},
                     "Ouvrage": {"icon": "component.png", "type": "Material", "attributes": ["110"]}})");
    const QList<ModelEntry> models = model_config_chargement();
    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(models[0].title, QStringLiteral("Ouvrage"));
    EXPECT_EQ(models[0].attributes, texts({"110"}));
    EXPECT_EQ(models[0].icon, QStringLiteral(":/Images/component.png"));
    EXPECT_TRUE(models[1].attributes.isEmpty());
}

TEST_F(ModelConfigTest, MenusPerElementKind)
{
    const QList<ModelMenuEntry> materials = recherche_type_element(QStringLiteral("Material"));
    // The entry for no attribute leads the menu, followed by the models of the asked kind;
    // Composant is not among them.
    ASSERT_EQ(materials.size(), 2);
    EXPECT_EQ(materials[0].title, QStringLiteral("Sans attribut"));
    EXPECT_EQ(materials[0].icon, QStringLiteral(":/Images/none.svg"));
    EXPECT_EQ(materials[0].tooltip, QStringLiteral("Aucun attribut"));
    EXPECT_EQ(materials[1].title, QStringLiteral("Ouvrage"));
    EXPECT_EQ(materials[1].icon, QStringLiteral(":/Images/material.png"));
    EXPECT_EQ(materials[1].tooltip, QStringLiteral("Liste des attributs :\n120\n202"));

    const QList<ModelMenuEntry> all = recherche_type_element(QStringLiteral("Attribute"));
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[1].title, QStringLiteral("Composant"));

    write_config(R"({"Empty": {"type": "Material", "attributes": []}})");
    const QList<ModelMenuEntry> with_empty = recherche_type_element(QStringLiteral("Material"));
    // Three entries from a file that defines one: the no-attribute entry, the built-in Ouvrage,
    // then Empty.
    ASSERT_EQ(with_empty.size(), 3);
    EXPECT_EQ(with_empty[2].tooltip, QStringLiteral("Liste des attributs : Aucun attribut"));
}

TEST_F(ModelConfigTest, AttributeListOfAModel)
{
    EXPECT_EQ(creation_liste_attributs(QStringLiteral("Ouvrage")), texts({"120", "202"}));
    EXPECT_TRUE(creation_liste_attributs(QStringLiteral("Sans attribut")).isEmpty());
    // An unknown title gives the same empty list as the no-attribute title, so a caller cannot
    // tell them apart by the result.
    EXPECT_TRUE(creation_liste_attributs(QStringLiteral("Unknown")).isEmpty());
}

} // namespace
