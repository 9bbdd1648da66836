/*
 * Checks that an answer given with the do-not-ask-again box ticked is stored under the question's
 * key and returned next time without asking, but only for keys of the warning settings. The
 * fixture loads the settings and connects them to MessageDialog, and a responder answers in the
 * user's place while counting the questions.
 */
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/warningsettings.h"
#include "support/testenvironment.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

class WarningSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.make_host_documents();
        environment.load_main_datas();
        settings_verifications();
        connect_warning_settings();
    }
    void TearDown() override
    {
        // These hooks are static and outlive the test; the responder holds `this`, which would
        // dangle once the fixture is gone.
        MessageDialog::set_responder(nullptr);
        MessageDialog::set_warning_setting_access(nullptr, nullptr);
    }

    // Answers with `button`, the do-not-ask-again box ticked; counts the questions asked.
    void answer_ticked(QMessageBox::StandardButton button)
    {
        MessageDialog::set_responder([this, button](MessageDialog &dialog) {
            ++asked;
            // The box is found by object name; renaming it would make this a null dereference.
            dialog.findChild<QCheckBox *>("not_again_chk")->setChecked(true);
            return button;
        });
    }

    TestEnvironment environment;
    int asked = 0;
};

} // namespace

TEST_F(WarningSettings, TickedAnswerIsRememberedInTheGroup)
{
    answer_ticked(QMessageBox::No);
    MessageDialog first("?", "catalogs_updated", QMessageBox::Ok | QMessageBox::No);
    EXPECT_EQ(first.response(), QMessageBox::No);
    // QMessageBox::No is 0x10000, stored as the number 65536.
    EXPECT_EQ(settings_get(warning_setting_file, "catalogs_updated"), json(65536));

    MessageDialog second("?", "catalogs_updated", QMessageBox::Ok | QMessageBox::No);
    EXPECT_EQ(second.response(), QMessageBox::No);
    EXPECT_EQ(asked, 1);

    // Back to 0 (the main menu's reset): asked again.
    ASSERT_TRUE(settings_save_value(warning_setting_file, "catalogs_updated", 0));
    MessageDialog third("?", "catalogs_updated", QMessageBox::Ok | QMessageBox::No);
    // The third dialog's response() is never called, so the question is asked during construction.
    EXPECT_EQ(asked, 2);
}

TEST_F(WarningSettings, KeyOutsideTheGroupIsNeverRemembered)
{
    answer_ticked(QMessageBox::Ok);
    MessageDialog first("?", "not_a_warning_key");
    MessageDialog second("?", "not_a_warning_key");
    EXPECT_EQ(second.response(), QMessageBox::Ok);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(settings_get(warning_setting_file, "not_a_warning_key").has_value());
}
