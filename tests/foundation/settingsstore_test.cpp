/*
 * Runs the settings store against real files in a test user folder: a group is put on disk, read
 * or saved through the store, then checked as parsed JSON, as raw bytes, or both. The fixture
 * prepares the folder and loads the global paths before a test body starts, since the path helpers
 * build on app_settings_path. Tests that depend on a language set it before their first call into
 * the store. The last test goes without the fixture to cover the state in which there is no user
 * folder.
 */
#include "foundation/apptext.h"
#include "foundation/jsontools.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/unittables.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

// QUILLORY_FIXTURES has to be a string literal, as it is joined to the next one at compile time.
// The closing slash lets file names be appended directly.
const QString fixtures = QStringLiteral(QUILLORY_FIXTURES "/foundation/settings/");

// A file that cannot be opened gives the same empty result as an empty file, so a comparison
// proves something only when the expected bytes are not empty.
QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT leaves this helper alone, not the calling test, and it compiles only because the
// helper returns void. The file is closed on return, so the store then reads the complete content.
void put_file(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Sorted by character code, which puts "help_setting - 1.ini" before "help_setting.ini" because a
// space comes before a dot. A folder that does not exist gives an empty list.
QStringList backup_files()
{
    QStringList names = QDir(app_settings_path + QStringLiteral("Backup")).entryList(QDir::Files);
    names.sort();
    return names;
}

// A user folder with its settings folder, and the interface language of the test.
class SettingsStore : public ::testing::Test
{
protected:
    // The host documents come before the main data: without them app_settings_path stays empty, as
    // the last test shows. The assertion stops the test there, since group_path would otherwise
    // give names relative to the working directory.
    void SetUp() override
    {
        environment.make_host_documents();
        environment.load_main_datas();
        ASSERT_FALSE(app_settings_path.isEmpty());
        saved_language = app_text.language();
    }
    // app_text is shared by the whole test program, so a language chosen in one test would
    // otherwise carry over into the next.
    void TearDown() override { app_text.set_language(saved_language); }

    QString group_path(const QString &name) const { return app_settings_path + name + ".ini"; }

    TestEnvironment environment;
    QString saved_language;
};

} // namespace

TEST_F(SettingsStore, EveryMergeRuleAtOnce)
{
    // Set before the defaults are asked for, because their language entry follows it: "DE" is
    // expected below although the expected object never sets it.
    default_language = QStringLiteral("DE");
    ASSERT_TRUE(QFile::copy(fixtures + "merge_rules.ini", group_path(app_setting_file)));

    const json merged = settings_read(app_setting_file);
    // Starting from the defaults means a refused value needs no line of its own: if the store took
    // one, the comparison would fail. Ordered objects also compare their member order, so the two
    // unknown keys are appended in the order of the file.
    json expected = settings_defaults(app_setting_file);
    expected["brackets_color_on"] = false; // same type
    expected["message"] = "Prüfung m³";    // same type
    expected["posy"] = -5;                 // a negative whole number
    expected["tab_index"] = false;         // a boolean stands for a whole number
    expected["width"] = true;
    expected["zz_first_unknown"] = json::parse(R"({"kept": [1, 2]})");
    expected["an_unknown_text"] = "kept";
    // Refused, so the defaults stay: 900.0 and 1e2 for whole numbers, 1 for a boolean, a
    // number for a text, a text for a list, a list for a text, null for a whole number.
    EXPECT_EQ(merged, expected);
    EXPECT_EQ(merged["height"], 875);
    EXPECT_EQ(merged["language"], "DE");
    // JSON numbers compare by value, so 875.0 would also equal 875. The type check is what shows
    // that the whole number was kept.
    EXPECT_TRUE(merged["height"].is_number_integer());

    // Keys follow the defaults' order, then the unknown keys in file order.
    std::vector<std::string> keys;
    for (const auto &item : merged.items())
        keys.push_back(item.key());
    // The first and last default keys are actionbar_size and width, so the two unknown keys must
    // fill the last two places.
    EXPECT_EQ(keys.front(), "actionbar_size");
    EXPECT_EQ(keys.at(keys.size() - 3), "width");
    EXPECT_EQ(keys.at(keys.size() - 2), "zz_first_unknown");
    EXPECT_EQ(keys.back(), "an_unknown_text");

    // A map default takes only a map; list contents are taken whole, never merged.
    put_file(group_path(model_config_file),
             R"({"Material": ["120"], "Component": {"attributes": ["1"]}})");
    const json models = settings_read(model_config_file);
    EXPECT_EQ(models["Material"], settings_defaults(model_config_file)["Material"]);
    EXPECT_EQ(models["Component"], json::parse(R"({"attributes": ["1"]})"));
}

TEST_F(SettingsStore, FirstStartWritesEveryGroupWithItsExactDefaults)
{
    // The files written next carry this language in their defaults, so it has to be set before the
    // start routine runs.
    default_language = QStringLiteral("FR");
    settings_verifications();

    for (const SettingsGroup &group : settings_names())
        EXPECT_TRUE(QFileInfo(group_path(group.name)).isFile()) << group.name.toStdString();
    // Pins the number of groups: adding or dropping one means changing this count.
    EXPECT_EQ(settings_names().size(), 24u);

    for (const QString &name : {app_setting_file, unit_list_file, model_config_file,
                                search_setting_file, formula_fav_config_file, cat_list_file}) {
        // Compared byte for byte, so key order, indentation and escaping count as well as values.
        // The export folder depends on the run, which is why the fixtures hold a placeholder that
        // is filled in first.
        QByteArray expected = file_bytes(fixtures + "defaults/" + name + ".ini");
        expected.replace("@EXPORT@", app_export_path.toUtf8());
        EXPECT_EQ(file_bytes(group_path(name)), expected) << name.toStdString();
    }
    // Every group reads back as its defaults; no backup was needed for new files.
    for (const SettingsGroup &group : settings_names()) {
        // Groups whose defaults are a list are skipped, because settings_read gives an empty map
        // for them. The unit list is checked through settings_list instead.
        if (group.defaults.is_object()) {
            EXPECT_EQ(settings_read(group.name), group.defaults) << group.name.toStdString();
        }
    }
    EXPECT_EQ(settings_list(unit_list_file), unit_list_datas);
    EXPECT_TRUE(backup_files().isEmpty());
}

TEST_F(SettingsStore, StartLeavesExistingFilesAlone)
{
    // One file that does not parse and one that lacks keys: the start routine neither repairs the
    // first nor completes the second, as it creates files only where there are none.
    put_file(group_path(help_setting_file), "{damaged");
    put_file(group_path(vob_setting_file), R"({"height": 1})");
    settings_verifications();
    EXPECT_EQ(file_bytes(group_path(help_setting_file)), "{damaged");
    EXPECT_EQ(file_bytes(group_path(vob_setting_file)), R"({"height": 1})");
}

TEST_F(SettingsStore, RoomFavouritesOfEveryLanguageInTheirOwnLanguage)
{
    // The interface is French while the German file is examined, so a file filled in the interface
    // language would show "Séjour" where "Wohnen" is expected.
    app_text.set_language(QStringLiteral("FR"));
    settings_verifications();
    for (const char *code : {"fr", "en", "de", "it", "es", "hr", "ro", "ru", "cs", "sl", "sk"})
        EXPECT_TRUE(QFileInfo(group_path(QStringLiteral("room_config_") + code)).isFile()) << code;

    const json german = json_parse(file_bytes(group_path("room_config_de")));
    ASSERT_TRUE(german.is_object());
    EXPECT_EQ(german.size(), 14u);
    EXPECT_TRUE(german.contains("Wohnen"));
    EXPECT_FALSE(german.contains("Séjour"));
    EXPECT_EQ(german["Balkon"], json::parse(R"({"231": "S", "232": "N", "233": "WO",
                                                "235": "NUF", "264": "0.25", "266": "1.0"})"));
    // Read through the store without defaults: the file as it stands.
    EXPECT_EQ(settings_read(room_config_name("DE")), german);
}

TEST_F(SettingsStore, DamagedGroupReadsAsDefaultsAndBecomesTheNewestBackup)
{
    put_file(group_path(structure_setting_file), "{\"height\": 7,");
    // The text breaks off after a readable height of 7, yet nothing is salvaged from it: the whole
    // group falls back to its defaults.
    EXPECT_EQ(settings_read(structure_setting_file), settings_defaults(structure_setting_file));

    EXPECT_TRUE(settings_save_value(structure_setting_file, "width", 1000));
    // The save starts from the defaults, not from the damaged text, so height is 600 and not 7.
    // The exact bytes also fix the two-space indentation, the key order and the absence of a final
    // newline.
    EXPECT_EQ(file_bytes(group_path(structure_setting_file)),
              "{\n  \"height\": 600,\n  \"ismaximized_on\": false,\n  \"width\": 1000\n}");
    // The damaged bytes survive unchanged as the backup, so the user's text is not lost when the
    // group is saved over it.
    EXPECT_EQ(file_bytes(app_settings_path + "Backup/structure_setting.ini"), "{\"height\": 7,");
}

TEST_F(SettingsStore, DeeplyNestedGroupIsADamagedOne)
{
    // 10,000 levels (20 KB) once overflowed the stack while merged with the defaults.
    const QByteArray deep = "{\"height\": " + QByteArray(10000, '[') + QByteArray(10000, ']') + "}";
    put_file(group_path(structure_setting_file), deep);
    EXPECT_EQ(settings_read(structure_setting_file), settings_defaults(structure_setting_file));
    // Reading leaves the file where it is. It moves to the backup folder with the first save.
    EXPECT_EQ(file_bytes(group_path(structure_setting_file)), deep);
    EXPECT_TRUE(settings_save_value(structure_setting_file, "width", 1000));
    EXPECT_EQ(file_bytes(app_settings_path + "Backup/structure_setting.ini"), deep);

    // 64 levels is still a file; brackets inside texts do not count.
    const QByteArray limit = "{\"extra\": " + QByteArray(63, '[') + QByteArray(63, ']') +
                             ", \"text\": \"" + QByteArray(100, '[') + "\\\"{\"}";
    // The outer brace and 63 brackets make exactly 64 levels. The text value adds 100 brackets, an
    // escaped quote and a brace: a depth count that took the escaped quote for the end of the text
    // would go wrong here.
    put_file(group_path(structure_setting_file), limit);
    EXPECT_TRUE(settings_read(structure_setting_file).contains("extra"));
    // One more bracket around the same content makes 65 levels, the first depth that is refused.
    EXPECT_TRUE(json_parse("[" + limit + "]").is_discarded());
}

TEST_F(SettingsStore, SaveReplacesTheFileWholeInsteadOfRewritingIt)
{
    put_file(group_path(number_setting_file), R"({"number": 3})");
    // A hard link names the old file: a write in place would change what it shows.
    const QString second_name = environment.root() + "/old_number_setting.ini";
    // Both names now lead to the same file data. If the save puts a new file under the group's
    // name, the second name still shows 3; a write in place would show 4 under both.
    ASSERT_EQ(::link(QFile::encodeName(group_path(number_setting_file)).constData(),
                     QFile::encodeName(second_name).constData()),
              0);
    EXPECT_TRUE(settings_save_value(number_setting_file, "number", 4));
    // settings_get returns an optional, so this comparison also fails when the key has no value at
    // all.
    EXPECT_EQ(settings_get(number_setting_file, "number"), json(4));
    EXPECT_EQ(file_bytes(second_name), R"({"number": 3})");
    EXPECT_EQ(file_bytes(app_settings_path + "Backup/number_setting.ini"), R"({"number": 3})");
}

TEST_F(SettingsStore, SaveValueTakesOnlyKnownKeys)
{
    // This key is neither in the defaults nor in a file, so it is refused, and the refusal does
    // not create the file either.
    EXPECT_FALSE(settings_save_value(warning_setting_file, "never_heard_of", 1024));
    EXPECT_FALSE(QFileInfo::exists(group_path(warning_setting_file)));

    // A key is also known when the stored file already holds it, even if the defaults do not.
    put_file(group_path(warning_setting_file), R"({"older_key": 0})");
    EXPECT_TRUE(settings_save_value(warning_setting_file, "older_key", 2048));
    EXPECT_EQ(settings_get(warning_setting_file, "older_key"), json(2048));
    // The file held just older_key, so this value comes from the defaults.
    EXPECT_EQ(settings_get(warning_setting_file, "catalogs_updated"), json(0));
    EXPECT_FALSE(settings_get(warning_setting_file, "never_heard_of").has_value());
}

TEST_F(SettingsStore, SevenSavesKeepFiveNumberedBackups)
{
    settings_verifications(); // the start's file, height 800
    // Each save first moves the current file to the backups. Save 1 backs up height 800, save 2
    // backs up height 1, and save 7 backs up height 6.
    for (int save = 1; save <= 7; ++save)
        ASSERT_TRUE(settings_save_value(help_setting_file, "height", save));

    EXPECT_EQ(settings_get(help_setting_file, "height"), json(7));
    const QStringList expected = {"help_setting - 1.ini", "help_setting - 2.ini",
                                  "help_setting - 3.ini", "help_setting - 4.ini",
                                  "help_setting - 5.ini", "help_setting.ini"};
    EXPECT_EQ(backup_files(), expected);
    // The value is returned as a copy, so it outlives the parsed object, which is gone when the
    // lambda ends.
    const auto saved_height = [](const QString &path) {
        return json_parse(file_bytes(path))["height"];
    };
    // The name without a number is the newest backup and number 5 the oldest: with 6 in the first
    // and 1 in the last, the heights 5 to 2 are left for the numbers between. Height 800 no longer
    // has a place.
    EXPECT_EQ(saved_height(app_settings_path + "Backup/help_setting.ini"), 6);
    EXPECT_EQ(saved_height(app_settings_path + "Backup/help_setting - 5.ini"), 1);

    // The start's file went to the recycle bin.
    const QDir trash(environment.home() + "/.local/share/Trash/files");
    const QStringList binned = trash.entryList(QDir::Files);
    // Stops the test on an empty folder, where taking the first name would be invalid.
    ASSERT_EQ(binned.size(), 1);
    EXPECT_EQ(saved_height(trash.filePath(binned.first())), 800);
}

TEST_F(SettingsStore, ListGroupsAddOnlyWhatIsMissing)
{
    settings_verifications();
    const QString recent = QStringLiteral("/catalogs/Maison.xml");
    // settings_list returns the list as it stands after the change, so one call both adds and
    // reads.
    EXPECT_EQ(settings_list(cat_list_file, recent), QStringList{recent});
    EXPECT_EQ(settings_list(cat_list_file, QStringLiteral("/catalogs/Büro.xml")),
              (QStringList{recent, "/catalogs/Büro.xml"}));
    const QStringList before = backup_files();

    // Already present: nothing changes, nothing is saved.
    EXPECT_EQ(settings_list(cat_list_file, recent), (QStringList{recent, "/catalogs/Büro.xml"}));
    EXPECT_EQ(backup_files(), before);
    // The addition wins over a removal given with it.
    EXPECT_EQ(settings_list(cat_list_file, QStringLiteral("x"), recent).size(), 3);
    // Without an addition the removal does take effect, and the remaining entries keep their
    // order.
    EXPECT_EQ(settings_list(cat_list_file, std::nullopt, recent),
              (QStringList{"/catalogs/Büro.xml", "x"}));

    // A list group read as a map is empty, and a damaged list takes no change.
    EXPECT_EQ(settings_read(cat_list_file), json::object());
    put_file(group_path(unit_list_file), R"({"m": 1})");
    // A map group that is damaged gets replaced on the next save, but a list group that holds a
    // map refuses the addition and keeps its bytes.
    EXPECT_TRUE(settings_list(unit_list_file, QStringLiteral("t")).isEmpty());
    EXPECT_EQ(file_bytes(group_path(unit_list_file)), R"({"m": 1})");
}

TEST_F(SettingsStore, SaveRefusesWhatIsNotAGroup)
{
    // An empty name and a value that is not a map are both refused before anything reaches the
    // disk.
    EXPECT_FALSE(settings_save(QString(), json::object()));
    EXPECT_FALSE(settings_save(help_setting_file, json("text")));
    EXPECT_FALSE(QFileInfo::exists(group_path(help_setting_file)));
}

TEST(SettingsStoreWithoutUserFolder, ReadsGiveDefaultsAndNothingIsWritten)
{
    // The host documents are deliberately not made here, which leaves the settings path empty
    // after loading.
    TestEnvironment environment;
    environment.load_main_datas();
    ASSERT_TRUE(app_settings_path.isEmpty());
    // The start routine has to cope with having no folder to write to.
    settings_verifications();
    EXPECT_EQ(settings_read(library_setting_file), settings_defaults(library_setting_file));
    EXPECT_FALSE(settings_save(library_setting_file, settings_defaults(library_setting_file)));
    EXPECT_TRUE(settings_list(cat_list_file, QStringLiteral("a")).isEmpty());
    // Defaults that hold a path stay empty too when there is no user folder.
    EXPECT_EQ(settings_defaults(search_setting_file)["path_export"], "");
}
