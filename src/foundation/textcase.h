#pragma once

#include <QString>

// Case changes offered by the text-format popup. They follow the Unicode case mappings, so
// one character may become two ("ß" in upper case gives "SS").

QString text_upper(const QString &text);
QString text_lower(const QString &text);
// Every upper-case character in lower case and every lower-case one in upper case.
QString text_swap_case(const QString &text);
// The first character in title case, every other one in lower case.
QString text_capitalize(const QString &text);
// Each word's first letter in title case, its other letters in lower case. A word is a run of
// letters (with their combining marks): a blank, an apostrophe, a hyphen or a digit ends it, so
// "l'eau" gives "L'Eau" and "3d" gives "3D".
QString text_title(const QString &text);
