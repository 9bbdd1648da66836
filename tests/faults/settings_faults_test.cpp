// The settings store when its folder refuses writes: the close asks whether to try again or to
// quit without the settings, the other saves and the start tell their failure once.
#include "faultplan.h"

#include "catalogs/catalogupdaterwidget.h"
#include "foundation/jsontools.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"
#include "mainwindow/mainwindow.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A catalog the sample's projects hold, that opens without a question.
const QString catalog =
    QStringLiteral("sample/C/Users/demo/Documents/Catalogues/Vitrine Quillory.xml");

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class SettingsFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.write_file(catalog, "<?xml version='1.0' encoding='UTF-8'?>\n"
                                        "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                        "  <Node name=\"Vitrine\"/>\n</TarveloCatalog>\n");
        environment.load_main_datas();
        ASSERT_FALSE(app_settings_path.isEmpty());
        // A first session leaves the settings of this catalog.
        {
            Mainwindow window(false, true, environment.root() + "/" + catalog);
            window.resize(1300, 500);
            window.close();
        }
        settings_file = settings_file_path(app_setting_file);
        earlier = read(settings_file);
        MessageDialog::set_responder([this](MessageDialog &dialog) {
            asked.append(dialog.message_text());
            return answer(dialog);
        });
    }
    void TearDown() override { MessageDialog::set_responder(nullptr); }

    QString read_only() const
    {
        return QStringLiteral("dir \"%1/*\" errno=EACCES")
            .arg(QDir(app_settings_path).absolutePath());
    }
    QString full_disk() const
    {
        return QStringLiteral("write \"%1/.app_setting.ini.*.tmp\" after=10")
            .arg(QDir(app_settings_path).absolutePath());
    }
    int kept_height() const { return settings_read(app_setting_file).value("height", 0); }

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    RecordedMessages told;
    QString settings_file;
    QByteArray earlier;
    QStringList asked;
    std::function<QMessageBox::StandardButton(MessageDialog &)> answer;
};

} // namespace

// Asked at the close, the user makes room and tries again: the settings are kept.
TEST_F(SettingsFaults, TryingAgainAtTheCloseKeepsTheSettings)
{
    auto plan = std::make_unique<FaultPlan>(full_disk());
    int fired = 0;
    answer = [&](MessageDialog &) {
        fired = plan ? plan->fired() : fired;
        plan.reset();
        return QMessageBox::No; // "Réessayer"
    };
    Mainwindow window(false, true, environment.root() + "/" + catalog);
    window.resize(1300, 587);
    EXPECT_TRUE(window.close());
    EXPECT_GE(fired, 1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith("Les paramètres n'ont pas pu être enregistrés.\n"))
        << asked.first().toStdString();
    EXPECT_TRUE(asked.first().contains(settings_file)) << asked.first().toStdString();
    EXPECT_TRUE(asked.first().contains("Le disque est plein.")) << asked.first().toStdString();
    EXPECT_EQ(kept_height(), 587);
    EXPECT_TRUE(told.isEmpty());
}

// Return takes the default answer: quitting without the settings, which ends the question at
// once instead of trying again under the same fault.
TEST_F(SettingsFaults, ReturnAtTheCloseQuestionQuits)
{
    FaultPlan plan(full_disk());
    answer = [this](MessageDialog &dialog) {
        // Past the first question, whatever ends the loop.
        if (asked.size() > 1)
            return QMessageBox::Ok;
        const struct
        {
            const char *button;
            QMessageBox::StandardButton answer;
        } buttons[] = {{"yes_bt", QMessageBox::Ok},
                       {"no_bt", QMessageBox::No},
                       {"save_bt", QMessageBox::Save},
                       {"cancel_bt", QMessageBox::Cancel}};
        for (const auto &entry : buttons) {
            const auto *button = dialog.findChild<QPushButton *>(entry.button);
            if (button && button->isDefault())
                return entry.answer;
        }
        return QMessageBox::Cancel;
    };
    Mainwindow window(false, true, environment.root() + "/" + catalog);
    window.resize(1300, 587);
    EXPECT_TRUE(window.close());
    EXPECT_GE(plan.fired(), 1);
    EXPECT_EQ(asked.size(), 1) << asked.join("\n--\n").toStdString();
    EXPECT_EQ(read(settings_file), earlier);
}

// Closing the question leaves the window open, the settings as they were; a later close
// writes them.
TEST_F(SettingsFaults, ClosingTheQuestionKeepsTheWindowOpen)
{
    Mainwindow window(false, true, environment.root() + "/" + catalog);
    window.resize(1300, 587);
    {
        FaultPlan plan(full_disk());
        answer = [](MessageDialog &) { return QMessageBox::Cancel; };
        EXPECT_FALSE(window.close());
        EXPECT_GE(plan.fired(), 1);
    }
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(read(settings_file), earlier);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(kept_height(), 587);
}

// Shift+S saves the settings only: a failure is told once, with the file and the reason.
TEST_F(SettingsFaults, SavingTheSettingsAloneTellsItsFailureOnce)
{
    answer = [](MessageDialog &) { return QMessageBox::Ok; };
    Mainwindow window(false, true, environment.root() + "/" + catalog);
    window.resize(1300, 587);
    FaultPlan plan(read_only());
    QKeyEvent shift_s(QEvent::KeyPress, Qt::Key_S, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&window, &shift_s);
    EXPECT_GE(plan.fired(), 1);
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).message.contains(settings_file)) << told.at(0).message.toStdString();
    EXPECT_TRUE(told.at(0).message.contains("L'accès est refusé."));
    EXPECT_EQ(read(settings_file), earlier);
}

// A start that cannot write the missing settings files tells it once.
TEST_F(SettingsFaults, AStartThatCannotWriteTheSettingsTellsItOnce)
{
    ASSERT_TRUE(QDir(app_settings_path).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(app_settings_path));
    FaultPlan plan(
        QStringLiteral("dir \"%1/*\" errno=EACCES").arg(QDir(app_settings_path).absolutePath()));
    settings_verifications();
    EXPECT_GE(plan.fired(), 2);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).message.contains("L'accès est refusé."));
    EXPECT_TRUE(told.at(0).message.contains(app_settings_path)) << told.at(0).message.toStdString();
}

// The update window writes two groups as it closes: after the update they join its closing
// message, after Escape they are told together.
TEST_F(SettingsFaults, TheUpdateWindowTellsItsSettingsOnce)
{
    answer = [](MessageDialog &) { return QMessageBox::Ok; };
    Mainwindow window(false, true, environment.root() + "/" + catalog);
    CatalogUpdaterWidget *updater = window.catalog_updater_widget;
    FaultPlan plan(read_only());
    for (const bool update : {true, false}) {
        asked.clear();
        told.clear();
        QKeyEvent control_m(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
        QCoreApplication::sendEvent(&window, &control_m);
        ASSERT_TRUE(updater->isVisible());
        updater->findChild<QLineEdit *>("update_search")->setText(update ? "a" : "u");
        if (update) {
            updater->findChild<QPushButton *>("update_launch")->click();
        } else {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(updater, &escape);
        }
        ASSERT_FALSE(updater->isVisible());
        QStringList all = asked;
        for (int index = 0; index < told.size(); ++index)
            all.append(told.at(index).message + "\n" +
                       MessageDialog::details_to_text(told.at(index).details));
        ASSERT_EQ(all.size(), 1) << update << ": " << all.join("\n--\n").toStdString();
        if (update)
            EXPECT_TRUE(all.first().startsWith("Mise à jour de catalogues terminée\n"));
        for (const char *name : {"update_setting.ini", "update_config.ini"})
            EXPECT_TRUE(all.first().contains(name)) << update << ": " << all.first().toStdString();
        EXPECT_TRUE(all.first().contains("L'accès est refusé."));
    }
    EXPECT_GE(plan.fired(), 1);
}
