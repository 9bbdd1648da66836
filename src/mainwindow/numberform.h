#pragma once

// The multiple-add dialog's form (Ui_Number), for the tests that reach its widgets.
#include "ui_number.h"
