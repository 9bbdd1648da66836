#pragma once

#include <QString>
#include <QStringList>

// The character-level checks of a formula, each giving the checker's messages.

// Characters outside the formula alphabet and pairs of operators that cannot follow each
// other, in a text without quoted texts (blanks kept). Each fault once.
QStringList formula_match_duplicates(const QString &formula_without_space);

// Number references glued to what follows them (a letter, digit, quote, "(", "@" or ","),
// blanks left out. Each message once, in order of appearance.
QStringList formula_is_valid(const QString &formula);

// Removes every blank (any white space).
QString formula_remove_blanks(const QString &text);
