// The attribute models as the add commands read them.

#include "models/modelconfig.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

// Stores a "Mur" model with related, repeated and unusable numbers, then checks the attribute list
// drawn from it and the menu entries found for its type.
TEST(ModelMenus, NumbersAreNormalisedAndBuiltInModelsShownByTheirWord)
{
    TestEnvironment environment;
    environment.install_sample();
    environment.load_main_datas();
    settings_verifications();
    nlohmann::ordered_json config = settings_read(model_config_file);
    config["Mur"] = {{"icon", "material.png"},
                     {"type", "Material"},
                     {"attributes", {"207", "349", "120", "120", "0", "123456", "abc", "83"}}};
    ASSERT_TRUE(settings_save(model_config_file, config));

    // Of the eight stored entries, 141 stands where 207 was, 349 is followed by 346, 345 and 347,
    // the doubled 120 is kept once, and 0, 123456, abc and 83 give nothing.
    EXPECT_EQ(creation_liste_attributs("Mur"),
              QStringList({"141", "349", "346", "345", "347", "120"}));
    EXPECT_EQ(creation_liste_attributs("Ouvrage"), QStringList({"120", "202"}));
    EXPECT_TRUE(creation_liste_attributs("Sans attribut").isEmpty());
    EXPECT_TRUE(creation_liste_attributs("Inconnu").isEmpty());

    QStringList names;
    for (const ModelMenuEntry &entry : recherche_type_element("Material"))
        names.append(entry.title);
    EXPECT_EQ(names, QStringList({"Sans attribut", "Ouvrage", "Mur"}));
}
