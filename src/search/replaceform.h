#pragma once

// The search-and-replace window's form (Ui::Replace), for the tests that reach its widgets.
#include "ui_replace.h"
