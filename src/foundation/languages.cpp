/*
 * Searches the language tables from first to last. Case is ignored only by converting the
 * argument, so new rows must keep upper-case interface codes and lower-case host codes.
 */
#include "languages.h"

#include "maindatas.h"

#include <algorithm>

int language_index(const QString &code)
{
    const QString upper = code.toUpper();
    for (int index = 0; index < language_count; ++index) {
        if (languages[index].code == upper)
            return index;
    }
    return -1;
}

QStringList language_codes()
{
    QStringList codes;
    for (const Language &language : languages)
        codes.append(language.code.toString());
    return codes;
}

QStringList language_menu_codes()
{
    QStringList codes = language_codes();
    // Sorts a copy, giving CS, DE, EN, ES, FR, HR, IT, RO, RU, SK, SL; the table's own order stays
    // as it is.
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString language_icon(const QString &host_code)
{
    const QString lower = host_code.toLower();
    for (const LanguageIcon &icon : language_icons) {
        if (icon.host_code == lower)
            return icon.flag.toString();
    }
    return QString();
}

QString default_language_for(const QString &locale_name)
{
    const QString name = locale_name.toUpper();
    if (!name.isEmpty()) {
        // Table order decides when several codes occur: "en_DE" becomes "EN_DE", and EN is met
        // before DE.
        for (const Language &language : languages) {
            if (name.contains(language.code))
                return language.code.toString();
        }
    }
    return switches::french_version ? QStringLiteral("FR") : QStringLiteral("EN");
}
