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
