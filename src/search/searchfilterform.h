#pragma once

// The search filter popup's form (Ui::SearchFilter), for the tests that reach its widgets.
#include "ui_searchfilter.h"
