/*
 * Checks what loading a catalog's path file puts in force: the version, its Std folder, the code
 * attribute and the status text, and what is written back as JSON. A test gets the path file's
 * name from path_file_of, may place prepared content there, calls catalog_load_path_file and then
 * compares datas, attribut_default_obj, the last status_signal and the stored text. Tests that
 * change the installed versions or folders do so before they rebuild datas and document. A spy
 * follows one document, so it has to be rebuilt too where the status is checked.
 */
#include "documenttest.h"

#include "foundation/attributedefault.h"
#include "foundation/jsontools.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

class PathFileTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        spy = std::make_unique<QSignalSpy>(document.get(), &CatalogDatas::status_signal);
    }
    void TearDown() override
    {
        // The code attribute is shared by the whole process, and tests here set values such as
        // "507" and "575". Without this reset the next test would start with the value left by
        // this one.
        attribut_default_obj.set_current(AttributeDefault::base);
        DocumentTest::TearDown();
    }
    QString std_folder(const QString &version) const { return host.data_root(version) + "Std/"; }
    // The path file of a catalog below the root (its side folder made), and the catalog.
    QString path_file_of(const QString &catalog_relative)
    {
        const QString catalog = write_catalog(catalog_relative);
        return get_catalog_setting_path_file(catalog);
    }
    nlohmann::ordered_json stored(const QString &path_file) const
    {
        return json_parse(read(path_file));
    }
    // Emissions add up over the loads of one test, so the last one belongs to the latest load.
    // Before the first emission the result is an empty string.
    QString status() const { return spy->isEmpty() ? QString() : spy->last().at(0).toString(); }

    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

TEST_F(PathFileTest, FirstOpenWritesTheDefaults)
{
    // Set before the load because there is no path file yet: the file written by the load must
    // take over the attribute in force.
    attribut_default_obj.set_current("507");
    const QString path_file = path_file_of("Cat/Walls.xml");
    ASSERT_TRUE(document->files().catalog_load_path_file(path_file));
    EXPECT_EQ(datas->version_tarvelo_current, "2026");
    EXPECT_EQ(datas->catalog_user_path, std_folder("2026"));
    EXPECT_EQ(datas->user_attributes_xml_path, std_folder("2026") + "Xml/");
    EXPECT_EQ(attribut_default_obj.current, "507");
    EXPECT_EQ(status(), "Tarvelo 2026 -- " + std_folder("2026"));
    // The whole text is compared, so key order and indentation count. The folder is stored with
    // backslashes and no final separator, while catalog_user_path ends in a slash.
    EXPECT_EQ(read(path_file),
              "{\n  \"user_data_path\": "
              "\"C:\\\\ProgramData\\\\Veldramont\\\\Tarvelo\\\\2026\\\\Data\\\\Std\",\n"
              "  \"tarvelo_version\": \"2026\",\n"
              "  \"attribute_default\": \"507\"\n}");

    // The first load has left a path file, so this one reads it back. In demo mode the status
    // shows a fixed text instead of the real version and folder.
    document->demo = true;
    ASSERT_TRUE(document->files().catalog_load_path_file(path_file));
    EXPECT_EQ(status(), "Tarvelo 202X -- C:\\Data\\Tarvelo\\202X\\STD\\");
}

TEST_F(PathFileTest, DefaultVersion)
{
    host.add_version("99");
    host.write_registry();
    datas = std::make_unique<TarveloDatas>(true);
    document = std::make_unique<CatalogDatas>(datas.get());
    // The order is descending as text, not as numbers: "99" precedes "2026" because '9' sorts
    // after '2'. The head of the list is therefore not the default version.
    ASSERT_EQ(datas->versions_list, (QStringList{"99", "2026", "2025"}));

    // 99 is passed over while another version is installed; a catalog below a folder named
    // after a version belongs to it.
    const struct
    {
        const char *catalog;
        const char *version;
    } cases[] = {{"Cat/Walls.xml", "2026"},
                 {"Projets/2025/Walls.xml", "2025"},
                 {"Projets/2026/Walls.xml", "2026"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(document->files().catalog_load_path_file(path_file_of(c.catalog))) << c.catalog;
        EXPECT_EQ(datas->version_tarvelo_current, c.version) << c.catalog;
    }

    // A version no longer installed reads as the default one.
    const QString path_file = path_file_of("Cat/Old.xml");
    // "2023" is not in versions_list and gives way to 2026, but the attribute 570 of the same file
    // is still taken.
    environment.write_file("Cat/QLY_settings/Old_path.ini",
                           R"({"user_data_path": "", "tarvelo_version": "2023",
                               "attribute_default": "570"})");
    ASSERT_TRUE(document->files().catalog_load_path_file(path_file));
    EXPECT_EQ(datas->version_tarvelo_current, "2026");
    EXPECT_EQ(attribut_default_obj.current, "570");
}

TEST_F(PathFileTest, StdFolderOfAnotherVersionIsCorrected)
{
    const QString path_file = path_file_of("Cat/Walls.xml");
    // Kept with 2025 and its Std folder; 2026 is the default version, whose Std folder the
    // read gives first.
    environment.write_file(
        "Cat/QLY_settings/Walls_path.ini",
        R"({"user_data_path": "C:\\ProgramData\\Veldramont\\Tarvelo\\2025\\Data\\Std",
                               "tarvelo_version": "2025", "attribute_default": ""})");
    ASSERT_TRUE(document->files().catalog_load_path_file(path_file));
    EXPECT_EQ(datas->version_tarvelo_current, "2025");
    EXPECT_EQ(datas->catalog_user_path, std_folder("2025"));
    // An empty attribute in the file is a value of its own: it is neither replaced by a default
    // nor filled in when the file is rewritten.
    EXPECT_EQ(attribut_default_obj.current, "");
    EXPECT_EQ(status(), "Tarvelo 2025 -- " + std_folder("2025"));
    const auto document_2025 = stored(path_file);
    EXPECT_EQ(json_text(document_2025["user_data_path"]),
              "C:\\ProgramData\\Veldramont\\Tarvelo\\2025\\Data\\Std");
    EXPECT_EQ(json_text(document_2025["tarvelo_version"]), "2025");
    EXPECT_EQ(json_text(document_2025["attribute_default"]), "");
    // The former file went to the backup folder by copy.
    EXPECT_EQ(QDir(QFileInfo(path_file).path() + "/Backup").entryList(QDir::Files),
              QStringList{"Walls_path.ini"});
}

TEST_F(PathFileTest, LegacyFileIsConvertedWithTheCodeAttributeInForce)
{
    attribut_default_obj.set_current("575");
    const QString path_file = path_file_of("Cat/Walls.xml");
    // The older format is plain lines: a path, then the version. The path leads nowhere, so the
    // Std folder of 2025 is used. No line gives a code attribute, which is why 575 must come from
    // the one in force.
    environment.write_file("Cat/QLY_settings/Walls_path.ini",
                           "C:\\Nowhere\\Gone.prj\n2025\nignored\n");
    ASSERT_TRUE(document->files().catalog_load_path_file(path_file));
    EXPECT_EQ(datas->version_tarvelo_current, "2025");
    EXPECT_EQ(datas->catalog_user_path, std_folder("2025"));
    const auto converted = stored(path_file);
    ASSERT_TRUE(converted.is_object());
    EXPECT_EQ(json_text(converted["tarvelo_version"]), "2025");
    EXPECT_EQ(json_text(converted["attribute_default"]), "575");
    EXPECT_EQ(attribut_default_obj.current, "575");
}

TEST_F(PathFileTest, MissingStdFolderPutsNothingInForce)
{
    QDir(std_folder("2026")).removeRecursively();
    datas = std::make_unique<TarveloDatas>(true);
    document = std::make_unique<CatalogDatas>(datas.get());
    spy = std::make_unique<QSignalSpy>(document.get(), &CatalogDatas::status_signal);
    // Differs from the default 2026 on purpose: finding 2025 after the failed load shows that the
    // load did not touch it.
    datas->version_tarvelo_current = "2025";
    const QString path_file = path_file_of("Cat/Walls.xml");
    EXPECT_FALSE(document->files().catalog_load_path_file(path_file));
    EXPECT_EQ(datas->version_tarvelo_current, "2025");
    EXPECT_TRUE(spy->isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path_file));
}
