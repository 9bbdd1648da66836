#pragma once

class QTranslator;

// The one translator of the run: installed empty at start, then loaded by the main window with
// the interface language's translation (and loaded again at each language switch).
QTranslator &app_translator();
