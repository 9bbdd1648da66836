#pragma once

// The generated forms of the library window, for the code (and tests) that reach its widgets.
#include "ui_library.h"
#include "ui_librarymodify.h"
#include "ui_librarysynchro.h"
#include "ui_librarytab.h"
#include "ui_librarytabmanage.h"
