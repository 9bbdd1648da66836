#pragma once

// The forms of the host file editors, for the tests that reach their widgets.
#include "ui_ktlg.h"
#include "ui_ktlglight.h"
#include "ui_vob.h"
