/*
 * Builds article addresses from identifiers and cuts identifiers back out of addresses. Both
 * directions go through help_article_base, so they agree on the part before the identifier. The
 * language of a link is the application's current one unless the caller passes another.
 */
#include "helplinks.h"

#include "apptext.h"
#include "languages.h"

#include <array>

#ifndef QUILLORY_SUPPORT_HOST
#define QUILLORY_SUPPORT_HOST "support.veldramont.com"
#endif

namespace {

// The support site's language values (its locale codes) by interface language; English and
// any language missing here read "en_US".
struct HelpLanguage
{
    const char *code;
    const char *locale;
};

constexpr std::array<HelpLanguage, 11> help_languages = {{
    {"FR", "fr"},
    {"EN", "en_US"},
    {"DE", "de"},
    {"IT", "it"},
    {"ES", "es"},
    {"HR", "hr"},
    {"RO", "ro"},
    {"RU", "ru"},
    {"CS", "cs"},
    {"SL", "sl"},
    {"SK", "sk"},
}};

// A language that language_index does not know, or that has no entry in the table, falls back to
// "en_US".
QString help_language(const QString &language)
{
    if (language_index(language) < 0)
        return QStringLiteral("en_US");
    for (const HelpLanguage &entry : help_languages) {
        if (language.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.locale);
    }
    return QStringLiteral("en_US");
}

} // namespace

QString help_article_base()
{
    return QStringLiteral("https://" QUILLORY_SUPPORT_HOST "/Customer/s/article/");
}

QString help_get_full_link(const QString &identifier)
{
    return help_get_full_link(identifier, app_text.language());
}

QString help_get_full_link(const QString &identifier, const QString &language)
{
    // Normalised before the prefix test, so " qly0042 " passes as "QLY0042".
    const QString id = identifier.trimmed().toUpper();
    if (!id.startsWith(QLatin1String("QLY")))
        return QString();
    return help_article_base() + id + QStringLiteral("?name=") + id + QStringLiteral("&language=") +
           help_language(language);
}

QString help_get_short_link(const QString &address)
{
    if (!address.startsWith(QLatin1String("https")))
        return QString();
    QString rest = address;
    rest.remove(help_article_base());
    // With the base removed, "QLY0042?name=QLY0042&language=fr" is left; the cut gives "QLY0042",
    // whose 7 characters just meet the minimum.
    const int question = rest.indexOf(QLatin1Char('?'));
    if (question < 0)
        return QString();
    const QString id = rest.left(question);
    return id.size() >= 7 ? id : QString();
}
