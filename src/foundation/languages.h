#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <iterator>

// The eleven interface languages and their per-language values. Every table keyed by language
// lists its languages in the order of `languages`.

struct Language
{
    QStringView code;        // interface language code, upper case
    QStringView title;       // name in the language menu
    QStringView windows_id;  // Windows language identifier, used by the online manual links
    QStringView file_suffix; // suffix of the host's language-specific definition files
    QStringView host_code;   // the host's three-letter language code
};

inline constexpr Language languages[] = {
    {u"FR", u"Français", u"1036", u"_fr.xml", u"fra"},
    {u"EN", u"English", u"1033", u"_en.xml", u"eng"},
    {u"DE", u"Deutsch", u"1031", u"_de.xml", u"deu"},
    {u"IT", u"Italiano", u"1040", u"_it.xml", u"ita"},
    {u"ES", u"Español", u"1034", u"_es.xml", u"spa"},
    {u"HR", u"Hrvatski", u"1050", u"_hr.xml", u"hrv"},
    {u"RO", u"Română", u"1048", u"_ro.xml", u"rum"},
    {u"RU", u"Русский", u"1049", u"_ru.xml", u"rus"},
    {u"CS", u"Čeština", u"1029", u"_cs.xml", u"tch"},
    {u"SL", u"Slovenščina", u"1060", u"_sl.xml", u"svn"},
    // The host identifies Slovak by 64539, not by Windows' 1051.
    {u"SK", u"Slovenčina", u"64539", u"_sk.xml", u"slk"},
};
inline constexpr int language_count = int(std::size(languages));

// The host's three-letter codes and the flag each stands for; the last three are host countries
// without an interface language.
struct LanguageIcon
{
    QStringView host_code;
    QStringView flag;
};

inline constexpr LanguageIcon language_icons[] = {
    {u"fra", u"FR"}, {u"eng", u"EN"}, {u"deu", u"DE"}, {u"ita", u"IT"}, {u"spa", u"ES"},
    {u"hrv", u"HR"}, {u"rum", u"RO"}, {u"rus", u"RU"}, {u"tch", u"CS"}, {u"svn", u"SL"},
    {u"slk", u"SK"}, {u"swi", u"CH"}, {u"aus", u"AU"}, {u"can", u"CA"},
};

// Position of an interface language code (compared in upper case) in `languages`, or -1.
int language_index(const QString &code);
// The interface language codes in table order: FR, EN, DE, IT, ES, HR, RO, RU, CS, SL, SK.
QStringList language_codes();
// The codes in the order of the language menu (sorted by code).
QStringList language_menu_codes();
// The flag code of a host three-letter code (compared in lower case), or an empty text.
QString language_icon(const QString &host_code);

// The default interface language for a locale name such as "de_DE": the first code of the
// table found anywhere in the upper-cased name, else French in the French edition (English
// otherwise).
QString default_language_for(const QString &locale_name);
