#pragma once

#include <QString>

// What a text may hold to be written into an XML 1.0 file, which every file of the program
// and of the host is: no control character but the tab, the line feed and the carriage
// return, neither U+FFFE nor U+FFFF, no half of a surrogate pair. A file holding one is
// refused by every reader, the program's own included.
class XmlCharacters
{
public:
    // Whether every character of the text may stand in an XML file.
    static bool storable(const QString &text);
    // The text as a catalog holds it: a vertical tab (what a line break in a spreadsheet cell
    // becomes) is a line break; any other control character (a page break, a unit separator)
    // between two words is a blank, one for a run of them; every other character XML cannot
    // hold is left out.
    static QString storable_form(const QString &text);
    // The first character of the text that XML cannot hold, written "U+000B"; empty when none.
    static QString first_unstorable(const QString &text);
};
