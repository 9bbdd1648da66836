#pragma once

// Gives MessageDialog the settings group warning_setting, where it keeps the answers the user
// asked not to be asked for again. Called once at start, before the first question.
void connect_warning_settings();
