#pragma once

#include <QString>

#include <functional>
#include <optional>

// The word rules of the formula completion popup, apart from any widget: which word before the
// cursor is completed, and how a chosen entry replaces it.

// Characters that end the backward scan (operators, separators and brackets). The blank, "@",
// the double quote and "_" are not among them: they belong to names and references.
bool completion_stop_key(QChar character);
// Whether a key typed while the popup holds the keyboard goes on to the field (and refilters):
// letters, digits, the stop characters, the blank, "@", the double quote and "_".
bool completion_passed_key(const QString &key_text);

struct CompletionScan
{
    bool found = false; // a word (possibly empty) was accepted
    QString accepted;   // the word, upper case, as accepted
    QString candidate;  // what the scan had built when it ended
};

// Scans back from the end of `before_cursor` one character at a time, putting each, in upper
// case, in front of the word while `known` says some completion text contains it. Stops at a
// stop character, at a "_" that ends "_ELSE_" (the word after the keyword is completed alone),
// after a lone "_", at the first unknown candidate or at the start of the text.
CompletionScan completion_scan(const QString &before_cursor,
                               const std::function<bool(const QString &candidate)> &known);

// The text a completion row inserts: the shown text when it is an attribute reference ("@..."),
// else (also for "@OBJ@=" rows) the second text.
QString completion_entry(const QString &shown, const QString &inserted);

struct CompletionResult
{
    QString text;
    int cursor = 0;
};

// `entry` put in place of the `length` characters before `position`, with the "@" of a
// reference not doubled and the doubled condition keywords repaired. Nothing when the position
// no longer fits the text.
std::optional<CompletionResult> completion_insert(const QString &text, int position, int length,
                                                  const QString &entry);
