#pragma once

// The main window's form (Ui_MainWindow), for the windows and tests that reach its widgets.
#include "ui_mainwindow.h"
