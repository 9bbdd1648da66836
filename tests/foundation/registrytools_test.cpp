#include "foundation/registrytools.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

TEST(RegistryTools, MissingValuesGiveTheCallersDefault)
{
    TestEnvironment environment;
    environment.write_registry(json{{"HKEY_LOCAL_MACHINE", {{"SOFTWARE\\Veldramont\\Key", {{"Name", "x"}}}}}});
    const RegistryTools missing(HKEY_LOCAL_MACHINE, "SOFTWARE\\Veldramont\\Key", "Other", REG_SZ);
    EXPECT_EQ(missing.get_key_value(QString("default")).toString(), "default");
    EXPECT_FALSE(missing.get_key_value().isValid());
    EXPECT_FALSE(missing.get_key_exists());
    EXPECT_TRUE(missing.get_folder_exists());

    const RegistryTools present(HKEY_LOCAL_MACHINE, "software\\veldramont\\key", "NAME", REG_SZ);
    EXPECT_EQ(present.get_key_value(QString()).toString(), "x");
    EXPECT_TRUE(present.get_key_exists());
}

TEST(RegistryTools, WritingRemovingAndListing)
{
    TestEnvironment environment;
    const RegistryTools value(HKEY_CURRENT_USER, "Software\\Quillory\\Test", "Count");
    EXPECT_FALSE(value.set_key_value(3));
    EXPECT_FALSE(value.set_key_value(QVariant(), true));
    EXPECT_TRUE(value.set_key_value(3, true));
    EXPECT_EQ(value.get_key_value().toInt(), 3);

    const RegistryTools text(HKEY_CURRENT_USER, "Software\\Quillory\\Test", "Text", REG_SZ);
    EXPECT_TRUE(text.set_key_value("a"));
    const QVariantList values = RegistryTools(HKEY_CURRENT_USER, "Software\\Quillory\\Test").get_keys(true);
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values.at(1).toList(), (QVariantList{"Text", "a", int(REG_SZ)}));
    EXPECT_EQ(RegistryTools(HKEY_CURRENT_USER, "Software\\Quillory").get_keys(false),
              (QVariantList{"Test"}));

    EXPECT_TRUE(value.remove_key());
    EXPECT_TRUE(value.remove_key()); // already gone counts as done
    EXPECT_FALSE(value.get_key_exists());
}
