#pragma once

// The forms of the help window, the validation-log viewer and the download window, for the
// tests that reach their widgets.
#include "ui_errorreport.h"
#include "ui_helpwidget.h"
#include "ui_updatemanager.h"
