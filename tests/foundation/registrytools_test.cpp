/*
 * Reads, writes, lists and removes registry values through RegistryTools, with a JSON file in the
 * test environment standing for the registry. Each RegistryTools object is bound to a root, a
 * folder and, where given, a value name and type. The tests cover missing values, the conditions
 * for writing, and the sentence a refused write gives back.
 */
#include "foundation/registrytools.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using json = nlohmann::ordered_json;

TEST(RegistryTools, MissingValuesGiveTheCallersDefault)
{
    TestEnvironment environment;
    // The file nests three levels: root, folder path as a single key, then value names.
    environment.write_registry(
        json{{"HKEY_LOCAL_MACHINE", {{"SOFTWARE\\Veldramont\\Key", {{"Name", "x"}}}}}});
    // The folder exists but the value does not, so the caller's default comes back, or an invalid
    // QVariant when none is given.
    const RegistryTools missing(HKEY_LOCAL_MACHINE, "SOFTWARE\\Veldramont\\Key", "Other", REG_SZ);
    EXPECT_EQ(missing.get_key_value(QString("default")).toString(), "default");
    EXPECT_FALSE(missing.get_key_value().isValid());
    EXPECT_FALSE(missing.get_key_exists());
    EXPECT_TRUE(missing.get_folder_exists());

    // Folder and value name are found whatever their case.
    const RegistryTools present(HKEY_LOCAL_MACHINE, "software\\veldramont\\key", "NAME", REG_SZ);
    EXPECT_EQ(present.get_key_value(QString()).toString(), "x");
    EXPECT_TRUE(present.get_key_exists());
}

TEST(RegistryTools, WritingRemovingAndListing)
{
    TestEnvironment environment;
    const RegistryTools value(HKEY_CURRENT_USER, "Software\\Quillory\\Test", "Count");
    // A value that does not exist yet is written only when the second argument is true, and an
    // invalid QVariant is refused even then.
    EXPECT_FALSE(value.set_key_value(3));
    EXPECT_FALSE(value.set_key_value(QVariant(), true));
    EXPECT_TRUE(value.set_key_value(3, true));
    EXPECT_EQ(value.get_key_value().toInt(), 3);

    const RegistryTools text(HKEY_CURRENT_USER, "Software\\Quillory\\Test", "Text", REG_SZ);
    EXPECT_TRUE(text.set_key_value("a"));
    // With true, get_keys lists the values as name, content and type; with false, it lists the
    // names of the folders below.
    const QVariantList values =
        RegistryTools(HKEY_CURRENT_USER, "Software\\Quillory\\Test").get_keys(true);
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values.at(1).toList(), (QVariantList{"Text", "a", int(REG_SZ)}));
    EXPECT_EQ(RegistryTools(HKEY_CURRENT_USER, "Software\\Quillory").get_keys(false),
              (QVariantList{"Test"}));

    EXPECT_TRUE(value.remove_key());
    EXPECT_TRUE(value.remove_key()); // already gone counts as done
    EXPECT_FALSE(value.get_key_exists());
}

// A write the registry file refuses comes back as a sentence naming the file and the reason,
// as the other files' failures do; a damaged file is left as it is, and said so.
TEST(RegistryTools, ARefusedWriteIsToldInASentence)
{
    TestEnvironment environment;
    // The sentences compared below are in French, so the language has to be set first.
    LanguageGuard language(QStringLiteral("FR"));
    environment.write_registry(
        json{{"HKEY_CURRENT_USER", {{"Software\\Quillory\\Test", {{"Count", 1}}}}}});
    const QString file = environment.registry_file();
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    const RegistryTools value(HKEY_CURRENT_USER, "Software\\Quillory\\Test", "Count");
    QString error;
    // Count already exists, so the refusal comes from the read-only file and not from the missing
    // permission to create.
    EXPECT_FALSE(value.set_key_value(3, false, &error));
    EXPECT_EQ(error,
              "Le fichier " + file + " n'a pas pu être écrit : Le fichier est en lecture seule.");
    // The old value must still be readable after the refused write.
    EXPECT_EQ(value.get_key_value().toInt(), 1);
    // Emptied so that the next comparison cannot pass on the sentence left by the first call.
    error.clear();
    EXPECT_FALSE(value.remove_key(&error));
    EXPECT_EQ(error,
              "Le fichier " + file + " n'a pas pu être écrit : Le fichier est en lecture seule.");

    // The file is made writable again so it can be overwritten with cut-off JSON; the reason given
    // below is then the content, not the file mode.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    environment.write_file("registry.json", "{\"HKEY_CURRENT_USER\": ");
    error.clear();
    EXPECT_FALSE(value.create_key(4, &error));
    EXPECT_EQ(error, "Le fichier " + file +
                         " n'a pas pu être écrit : Le contenu du fichier ne peut pas être lu.");
}
