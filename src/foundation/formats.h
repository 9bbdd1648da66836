#pragma once

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class NameRegistry;
class QStandardItem;

// Text conventions shared by every window: dates, decimals, free titles, identifiers and the
// fonts of tree items.

// A typed date normalised to "dd/mm/yyyy" (French interface) or "mm/dd/yyyy" (any other):
// six digits without separators are split 2-2-rest, day and month get two digits, a month
// above 12 with a day of at most 12 swaps them, a two-digit year becomes 19YY or 20YY. A
// date that cannot be one warns the user and gives the empty text; parts that are no
// numbers, or no day of the calendar for another reason, give the empty text silently.
QString date_formatting(const QString &date);
// The same in the order of a region (a catalog's Region, or an interface language: "FR" day
// first, any other month first) and for a given current year.
QString date_formatting(const QString &date, const QString &language, int current_year);
// What a typed date gives, told to no one: the normalised text, or the empty text and the
// warning of the fault when it has one. Only a day of the calendar, from earliest_date() to
// latest_date(), is a date: 29 February of a year that is no leap year, a three-digit day or a
// year of other than two or four digits are none.
struct TypedDate
{
    QString text;
    QString warning;
};
TypedDate date_typed(const QString &date, const QString &region, int current_year);
// What a date attribute holds of a date from elsewhere (a price list, another catalog): the
// text date_typed() makes of it, or a date written as databases write it ("2026-02-15") in the
// region's order; the empty text when the text names no day of the calendar, as the date field
// refuses it ("31/02/2026", "2026-02-30").
QString date_held(const QString &date, const QString &region, int current_year);
// The days a date field takes and its calendar shows.
QDate earliest_date();
QDate latest_date();
// A label and its value joined as the interface language writes it ("%1 : %2" in French, with
// the blank before the colon that other languages do not write).
QString label_value(const QString &label, const QString &value);
// A moment as the interface language writes it for the user (day, month and four-digit year in
// that language's short form, then the time on 24 hours with seconds); English is British
// English, as the catalogs it writes.
QString date_time_shown(const QDateTime &moment, const QString &language);
// The Qt format of a date in the order of a region: "dd/MM/yyyy" for "FR", else "MM/dd/yyyy".
QString date_format_of(const QString &region);
// That order as the user reads it, in the interface language ("jj/mm/aaaa" in French).
QString date_order_shown(const QString &region);
// The date a text holds, read in the order of the region, else in the other order when only
// that reading is a date; an invalid date when neither is.
QDate date_read(const QString &text, const QString &region);
// The day a stored date names under a region: the text must be exactly a date in the region's
// order, two-digit day and month and four-digit year; any other text gives an invalid date.
QDate date_of_region(const QString &text, const QString &region);

// Decimal separator of a host version: a comma for 2022 and 2023, a point after.
bool uses_decimal_comma(const QString &version);
// The number text, trimmed, with the version's decimal separator (a text holding both
// separators is left as it stands under a point version).
QString format_float_value(const QString &value, const QString &version);

// A title not in use (compared without regard to case): the base itself, else its trailing
// number raised by 1 to 98 (leading zeros kept), else the base followed by " - 1", " - 2" ...
QString find_new_title(const QString &base, const QStringList &titles);
// The same against titles already in upper case, for callers that keep them as a set while
// they rename many names in a row.
QString find_new_title_upper(const QString &base, const QSet<QString> &upper_titles);
// Where the search of a free title for one base stopped (see find_new_title_upper).
struct TitleSearch
{
    // The candidates found taken.
    int tried = 0;
    // The base before its trailing number and that number's digits (empty without one), once
    // read.
    bool read = false;
    QString prefix;
    QString digits;
    // The base and the prefix in upper case: a candidate's upper case is the prefix's followed
    // by what it adds, which has no case.
    QString upper_base;
    QString upper_prefix;
};
// The same for a caller that only adds titles between its calls: `resume` keeps, for each base,
// where the search stopped, and the next search for that base goes on from there. Naming
// thousands of copies of one name so costs what naming each once costs.
QString find_new_title_upper(const QString &base, const QSet<QString> &upper_titles,
                             QHash<QString, TitleSearch> *resume);
// The same against a registry of upper-case names, asked in place.
QString find_new_title_upper(const QString &base, const NameRegistry &upper_titles,
                             QHash<QString, TitleSearch> *resume);
// The same for a base the caller found taken, under its upper case `upper_base`: the title
// found, and its upper case in `upper_free`, without making either upper case again.
QString next_title_upper(const QString &base, const QString &upper_base,
                         const NameRegistry &upper_titles, QHash<QString, TitleSearch> *resume,
                         QString *upper_free);

// A new item identifier: a random UUID in lower-case 36-character form.
QString generate_guid();
// The identifier held under guid_role; empty when there is none.
QString get_guid(const QStandardItem *item);
QString get_guid(const QModelIndex &index);
bool qm_check(const QModelIndex &index);

// The whole-number value of a text; 9999 for a negative number or a text that is no whole number.
int convert_str_to_int(const QString &text);

// A raw database field as text or number: text trimmed, numbers unchanged, bytes decoded as
// windows-1252 and trimmed, nothing as the empty text.
QVariant convert_bytes(const QVariant &value);

// The interface's font: the platform's own at that size.
QFont interface_font(int point_size);
// A tree item's font: the interface's at the list size, bold and italic on request.
QFont qs_font(bool bold = false, bool italic = false);
QStandardItem *set_style_qs(QStandardItem *item, bool bold = false, bool italic = false);
