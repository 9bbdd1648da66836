/*
 * Checks TarveloDatas, which finds the installed host versions, switches between them, runs the
 * loading steps and answers lookups. The fixture installs versions 2024 and 2025 and writes the
 * registry before each test; a TarveloDatas is constructed after that, since it finds the versions
 * then. A test selects a version through version_tarvelo_current and calls load_all_paths() or
 * tarvelo_loading(), after which tarvelo_paths points to that version's folders. Loader steps are
 * replaced by small functions that record when they run.
 */
#include "host/tarvelodatas.h"
#include "hostbuilder.h"

#include "foundation/maindatas.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using LoadStep = TarveloDatas::LoadStep;

class TarveloDatasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // add_version() creates the folders but only collects the registry values; the program can
        // see them once write_registry() has run.
        host.add_version("2024");
        host.add_version("2025");
        host.write_registry();
    }
    // Declared before host, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    TestEnvironment environment;
    HostBuilder host{environment};
};

TEST_F(TarveloDatasTest, LoadRunsEveryStepInItsFixedOrder)
{
    TarveloDatas datas(true);
    QStringList order;
    // Installed in another order than they run; one of them fails.
    const LoadStep steps[] = {LoadStep::formula_functions,
                              LoadStep::user_value_lists,
                              LoadStep::row_factory_caches,
                              LoadStep::attribute_definitions,
                              LoadStep::layers,
                              LoadStep::enumerations,
                              LoadStep::fillings,
                              LoadStep::rooms,
                              LoadStep::units,
                              LoadStep::attribute_groups,
                              LoadStep::ifc_classes};
    // Each step records its number and the version whose folders are set at that moment, so the
    // list shows the order and also that the paths are switched before step 0. A "-" would mean
    // that no folders were set.
    for (const LoadStep step : steps)
        datas.set_loader(step, [&order, step, &datas] {
            order.append(QString::number(int(step)) + ":" +
                         (datas.tarvelo_paths ? datas.tarvelo_paths->tarvelo_version_name : "-"));
            if (step == LoadStep::layers)
                throw std::runtime_error("unreadable layer file");
        });

    // The log has to be on before loading starts, or the failure of step 2 would not be recorded.
    LogCapture log(environment);
    datas.version_tarvelo_current = "2024";
    datas.tarvelo_loading();
    // Steps 3 to 10 still run after step 2 has thrown: one failing loader does not stop the
    // others.
    EXPECT_EQ(order, (QStringList{"0:2024", "1:2024", "2:2024", "3:2024", "4:2024", "5:2024",
                                  "6:2024", "7:2024", "8:2024", "9:2024", "10:2024"}));
    EXPECT_TRUE(
        log.text().contains("tarvelo_manage -- TarveloDatas -- tarvelo_loading -- step 2 -- "
                            "error : unreadable layer file"));
    EXPECT_TRUE(log.text().contains(QRegularExpression("\nTarvelo loaded : [0-9]+ ms\n")));

    order.clear();
    // An empty function removes the step, so ten of the eleven remain in the second load.
    datas.set_loader(LoadStep::layers, {});
    datas.version_tarvelo_current = "2025";
    datas.tarvelo_loading();
    EXPECT_EQ(order.size(), 10);
    EXPECT_EQ(order.first(), "0:2025");
}

TEST_F(TarveloDatasTest, UnknownVersionKeepsThePreviousFolders)
{
    TarveloDatas datas(true);
    EXPECT_EQ(datas.tarvelo_paths, nullptr);
    datas.version_tarvelo_current = "2023";
    EXPECT_FALSE(datas.load_all_paths());
    EXPECT_EQ(datas.tarvelo_paths, nullptr);

    datas.version_tarvelo_current = "2025";
    ASSERT_TRUE(datas.load_all_paths());
    ASSERT_NE(datas.tarvelo_paths, nullptr);
    // It is the same object as the entry in version_datas, not a copy.
    EXPECT_EQ(datas.tarvelo_paths, datas.version_datas.value("2025"));

    // The name must match exactly; "2025 (0)" is not cut down to "2025".
    datas.version_tarvelo_current = "2025 (0)";
    EXPECT_FALSE(datas.load_all_paths());
    EXPECT_EQ(datas.tarvelo_paths, datas.version_datas.value("2025"));
}

TEST_F(TarveloDatasTest, AttributeLookupsAndTheEmptyChoiceList)
{
    TarveloDatas datas(true);
    ASSERT_EQ(datas.model_none->rowCount(), 1);
    EXPECT_EQ(datas.model_none->item(0, 0)->text(), "-1");
    EXPECT_EQ(datas.model_none->item(0, 1)->text(), "");

    for (const auto &[number, name] :
         {std::pair{"83", "Code"}, {"207", "Description"}, {"2000", "description"}, {"120", ""}})
        datas.attribute_model->appendRow({new QStandardItem(number), new QStandardItem(name)});
    // The row has only its number, so the lookup meets a missing item in column 1 and has to give
    // an empty name.
    datas.attribute_model->appendRow({new QStandardItem("300")}); // no name cell

    // Given a number, this lookup returns the name; the one by name returns the number.
    EXPECT_EQ(datas.find_number_by_number("83"), "Code");
    EXPECT_EQ(datas.find_number_by_number("84"), "");
    EXPECT_EQ(datas.find_number_by_number("300"), "");
    // An exact match comes before one that ignores case: "description" gives 2000 although
    // "Description" stands earlier in the model. "CODE" has no exact match and falls back to 83.
    EXPECT_EQ(datas.find_number_by_name("description"), "2000");
    EXPECT_EQ(datas.find_number_by_name("Description"), "207");
    EXPECT_EQ(datas.find_number_by_name("CODE"), "83");
    EXPECT_EQ(datas.find_number_by_name("Unité"), "");
}

// A copy of `sleep` named after a host executable stands for the running host.
TEST_F(TarveloDatasTest, HostProcessOfTheCurrentVersion)
{
    // Added after SetUp(), so the registry must be written again before TarveloDatas is
    // constructed.
    host.add_version("2087");
    host.write_registry();
    TarveloDatas datas(true);
    // No current version: the host counts as running, so that callers refuse.
    EXPECT_TRUE(datas.tarvelo_is_runnig());

    datas.version_tarvelo_current = "2087";
    ASSERT_TRUE(datas.load_all_paths());
    EXPECT_FALSE(datas.tarvelo_is_runnig());

    QTemporaryDir dir;
    const QString other = dir.filePath("Tarvelo_2086.exe");
    ASSERT_TRUE(QFile::copy("/bin/sleep", other));
    QProcess other_host;
    other_host.start(other, {"30"});
    ASSERT_TRUE(other_host.waitForStarted());
    // A host of another version does not count; the executable's name decides.
    EXPECT_FALSE(datas.tarvelo_is_runnig());

    const QString own = dir.filePath("Tarvelo_2087.exe");
    ASSERT_TRUE(QFile::copy("/bin/sleep", own));
    QProcess own_host;
    own_host.start(own, {"30"});
    // Without this wait the check could come before the process exists.
    ASSERT_TRUE(own_host.waitForStarted());
    EXPECT_TRUE(datas.tarvelo_is_runnig());

    // The copies would sleep for 30 seconds. They are ended and waited for before their QProcess
    // objects and the folder with their files are destroyed.
    for (QProcess *process : {&other_host, &own_host}) {
        process->kill();
        process->waitForFinished();
    }
}

TEST_F(TarveloDatasTest, SettingsReadAtConstruction)
{
    // The documents folder must exist before load_main_datas() runs, as the settings path is built
    // from it.
    environment.make_host_documents();
    environment.load_main_datas();
    {
        const TarveloDatas datas(true);
        EXPECT_TRUE(datas.formula_color); // the default
        EXPECT_EQ(datas.unit_file_path, app_settings_path + "unit_list.ini");
    }
    // The settings are read only at construction, so the changed file needs a new object to take
    // effect.
    environment.write_file("home/Documents/Veldramont/Tarvelo/Quillory/settings/app_setting.ini",
                           R"({"brackets_color_on": false})");
    const TarveloDatas datas(true);
    EXPECT_FALSE(datas.formula_color);
}
