#pragma once

#include <QString>

class QTranslator;

// The program folder's "translation" folder: the interface translations "<code>.qm" and the
// spreadsheet-function help files.
QString translation_folder();

// The translation file of an interface language: "<code in lower case>.qm" of the translation
// folder, or "en.qm" when that file is missing.
QString translation_file(const QString &language);

// Loads the language's translation file (English when it is missing) into the translator.
bool load_translation(QTranslator &translator, const QString &language);

// The one translator of the interface texts for the run: installed empty at start, then loaded
// by the main window with the interface language's translation (and loaded again at each
// language switch). The interface language is the application's, as its translators are.
QTranslator &app_translator();

// Qt's own texts (standard buttons, file dialogs, the menus of text fields) in the interface
// language, from Qt's translation "qt_<code>.qm" of the translation folder or else of Qt's own
// translations, and the default locale (month and day names, the order of names) set from that
// language. Called at start and at each change of language; for a language Qt has no
// translation of, Qt's texts stay in English and false is returned.
bool install_qt_translation(const QString &language);
