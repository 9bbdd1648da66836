/*
 * Connects the message dialog's remembered answers to the settings store: one lambda reads an
 * integer by key, the other saves it.
 */
#include "warningsettings.h"

#include "messagedialog.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

void connect_warning_settings()
{
    MessageDialog::set_warning_setting_access(
        [](const QString &key) {
            const auto value = settings_get(warning_setting_file, key);
            // A missing or non-integer value reads as 0.
            return value && value->is_number_integer() ? value->get<int>() : 0;
        },
        [](const QString &key, int answer) {
            return settings_save_value(warning_setting_file, key, answer);
        });
}
