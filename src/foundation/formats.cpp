/*
 * Turns what users type and databases hold into the program's own conventions for dates, decimals,
 * titles, identifiers and fonts. Date entry goes through date_typed, which repairs the text and
 * has date_of_region confirm the result; date_formatting adds the message to the user, and
 * date_held a second attempt with the ISO form. The title functions share one search template,
 * which accepts a set or a registry and can resume from state the caller keeps between calls.
 */
#include "formats.h"

#include "apptext.h"
#include "icons.h"
#include "interfacetables.h"
#include "itemroles.h"
#include "logger.h"
#include "nameregistry.h"
#include "textencoding.h"
#include "usermessage.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontDatabase>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItem>
#include <QUuid>

#include <array>

namespace {

// Host versions that write decimals with a comma.
constexpr std::array<const char *, 2> decimal_comma_versions = {"2022", "2023"};

// A number of days and the months that have it. Unused places hold 0, which matches no month
// because date_typed refuses month 0 before it searches the table.
struct MonthLength
{
    int days;
    std::array<int, 7> months;
};

constexpr std::array<MonthLength, 3> month_lengths = {{
    {31, {1, 3, 5, 7, 8, 10, 12}},
    {30, {4, 6, 9, 11, 0, 0, 0}},
    {29, {2, 0, 0, 0, 0, 0, 0}},
}};

} // namespace

QString date_formatting(const QString &date)
{
    return date_formatting(date, app_text.language(), QDate::currentDate().year());
}

TypedDate date_typed(const QString &date, const QString &region, int current_year)
{
    // Every refusal has an empty text. A null warning makes it a silent one, and `limit` fills the
    // "%1" of the warning when it is above 0. QT_TRANSLATE_NOOP only marks the sentences for
    // translation; they are translated here.
    const auto refused = [](const char *warning, int limit = 0) {
        QString text = warning ? QCoreApplication::translate("tools", warning) : QString();
        if (limit > 0)
            text = text.arg(limit);
        return TypedDate{QString(), text};
    };
    const bool french = date_format_of(region) == QLatin1String("dd/MM/yyyy");
    QString text = date;
    // "15022026" becomes "15/02/2026" and "150226" becomes "15/02/26". A shorter text without
    // separators is left alone and fails the count of slashes below.
    if (!text.contains(QLatin1Char('/')) && text.size() >= 6)
        text = text.left(2) + QLatin1Char('/') + text.mid(2, 2) + QLatin1Char('/') + text.mid(4);
    if (text.count(QLatin1Char('/')) != 2)
        return refused(
            QT_TRANSLATE_NOOP("tools", "Le nombre de ' / ' n'est pas correct, désolé !"));

    const QStringList parts = text.split(QLatin1Char('/'));
    // Padding only lengthens: "5" becomes "05", while "005" keeps its three digits and is refused
    // by the final check.
    QString day = (french ? parts.at(0) : parts.at(1)).rightJustified(2, QLatin1Char('0'));
    QString month = (french ? parts.at(1) : parts.at(0)).rightJustified(2, QLatin1Char('0'));
    QString year = parts.at(2);

    bool day_ok = false;
    bool month_ok = false;
    bool year_ok = false;
    int day_number = day.trimmed().toInt(&day_ok);
    int month_number = month.trimmed().toInt(&month_ok);
    const int year_number = year.trimmed().toInt(&year_ok);
    if (!day_ok || !month_ok || !year_ok)
        return refused(nullptr);
    if (day_number == 0)
        return refused(
            QT_TRANSLATE_NOOP("tools", "Le numéro du jour est non valide (égal à 0), désolé !"));
    if (month_number == 0)
        return refused(
            QT_TRANSLATE_NOOP("tools", "Le numéro du mois est non valide (égal à 0), désolé !"));
    // A month above 12 can only be a day typed in the other order: under "FR", "02/15/2026" is
    // read as day 2 and month 15, then becomes "15/02/2026". The texts and the numbers are swapped
    // together, as the result uses the former and the checks below the latter.
    if (month_number > 12) {
        if (day_number > 12)
            return refused(QT_TRANSLATE_NOOP(
                "tools", "Le numéro du mois est non valide (supérieur à 12), désolé !"));
        std::swap(day, month);
        std::swap(day_number, month_number);
    }
    // A two-digit year never lands in the future: with 2026 as the current year, 26 gives 2026 and
    // 27 gives 1927. A year of one or three digits passes unchanged and fails the final check.
    if (year.size() == 2)
        year = QString::number(year_number > current_year - 2000 ? 1900 + year_number
                                                                 : 2000 + year_number);
    // This search serves to name the limit in the warning: "31/04/2026" under "FR" is refused with
    // 30, "29/02/2026" with 28. It needs the four-digit year worked out above to tell a leap year.
    for (const MonthLength &length : month_lengths) {
        if (std::find(length.months.begin(), length.months.end(), month_number) ==
            length.months.end())
            continue;
        // February has its 29th only in leap years.
        const int days = month_number == 2 && !QDate::isLeapYear(year.toInt()) ? 28 : length.days;
        if (day_number > days)
            return refused(
                QT_TRANSLATE_NOOP("tools",
                                  "Le numéro du jour est non valide (supérieur à %1), désolé !"),
                days);
    }

    const QChar slash = QLatin1Char('/');
    const QString result =
        french ? day + slash + month + slash + year : month + slash + day + slash + year;
    // Only a day the calendar holds is a date: no sign, no three-digit day, no year of another
    // length than four digits.
    const QDate read = date_of_region(result, region);
    if (!read.isValid() || read < earliest_date() || read > latest_date())
        return refused(nullptr);
    return TypedDate{result, QString()};
}

// The region's order is tried first, and its warning is dropped. "2026-02-15" has no slash, so
// date_typed splits it into "20", "26" and "-02-15"; the last is no number, the refusal is silent,
// and the ISO reading below takes over, giving "15/02/2026" under "FR".
QString date_held(const QString &date, const QString &region, int current_year)
{
    const QString text = date.trimmed();
    const QString typed = date_typed(text, region, current_year).text;
    if (!typed.isEmpty())
        return typed;
    const QDate written = QDate::fromString(text, Qt::ISODate);
    // Writing the date back holds the text to the bare "yyyy-MM-dd" form: a date followed by a
    // time is refused.
    if (!written.isValid() || written < earliest_date() || written > latest_date() ||
        written.toString(Qt::ISODate) != text)
        return QString();
    return QLocale::c().toString(written, date_format_of(region));
}

QString date_formatting(const QString &date, const QString &language, int current_year)
{
    const TypedDate typed = date_typed(date, language, current_year);
    // Parts that are no numbers come back without a warning, so no message is shown for them.
    if (!typed.warning.isEmpty())
        show_user_message(typed.warning, warning_icon);
    return typed.text;
}

// Together with latest_date(), this limits years to exactly four digits, the width that the stored
// formats write.
QDate earliest_date()
{
    return QDate(1000, 1, 1);
}

QDate latest_date()
{
    return QDate(9999, 12, 31);
}

QString label_value(const QString &label, const QString &value)
{
    return QCoreApplication::translate("tools", "%1 : %2").arg(label, value);
}

QString date_time_shown(const QDateTime &moment, const QString &language)
{
    const QString code = language.toLower();
    // The lookarounds match "yy" only when it stands alone, so "dd/MM/yy" gets its full year and
    // "dd/MM/yyyy" is not lengthened to eight letters.
    const QLocale locale(code == QLatin1String("en") ? QStringLiteral("en_GB") : code);
    // The short forms, with the year in full and the seconds, which tell two saves apart.
    static const QRegularExpression short_year(QStringLiteral("(?<!y)yy(?!y)"));
    const QString date_format =
        locale.dateFormat(QLocale::ShortFormat).replace(short_year, QStringLiteral("yyyy"));
    // "HH:mm" becomes "HH:mm:ss". Months are "MM" in Qt formats, so the lower-case search concerns
    // minutes only.
    const QString time_format = locale.timeFormat(QLocale::ShortFormat)
                                    .replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return locale.toString(moment, date_format + QLatin1Char(' ') + time_format);
}

QString date_format_of(const QString &region)
{
    // Letter case is ignored, so an interface language "fr" and a region "FR" give the same order.
    return region.toUpper() == QLatin1String("FR") ? QStringLiteral("dd/MM/yyyy")
                                                   : QStringLiteral("MM/dd/yyyy");
}

QString date_order_shown(const QString &region)
{
    return date_format_of(region) == QLatin1String("dd/MM/yyyy")
               ? QCoreApplication::translate("tools", "jj/mm/aaaa")
               : QCoreApplication::translate("tools", "mm/jj/aaaa");
}

// The lenient reading, for text whose order is uncertain. Under "FR", "03/04/2026" is 3 April, as
// the region's order wins whenever it gives a date, while "03/25/2026" falls back to 25 March.
// date_of_region never tries the other order.
QDate date_read(const QString &text, const QString &region)
{
    const QString format = date_format_of(region);
    const QDate date = QDate::fromString(text, format);
    if (date.isValid())
        return date;
    const QString other = format == QLatin1String("dd/MM/yyyy") ? QStringLiteral("MM/dd/yyyy")
                                                                : QStringLiteral("dd/MM/yyyy");
    return QDate::fromString(text, other);
}

QDate date_of_region(const QString &text, const QString &region)
{
    const QString format = date_format_of(region);
    const QDate date = QDate::fromString(text, format);
    // Written back, the date must give the text itself: nothing before or after it.
    return date.isValid() && QLocale::c().toString(date, format) == text ? date : QDate();
}

bool uses_decimal_comma(const QString &version)
{
    for (const char *comma_version : decimal_comma_versions) {
        if (version == QLatin1String(comma_version))
            return true;
    }
    return false;
}

QString format_float_value(const QString &value, const QString &version)
{
    QString text = value.trimmed();
    // "1.5" becomes "1,5" for 2022, and "1,5" becomes "1.5" for a version outside the table.
    if (uses_decimal_comma(version)) {
        if (text.contains(QLatin1Char('.')))
            text.replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.'))) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return text;
}

QString find_new_title(const QString &base, const QStringList &titles)
{
    // The set is built again on each call, which is why callers naming many items in a row keep
    // their own and use the upper-case forms.
    QSet<QString> used;
    for (const QString &title : titles)
        used.insert(title.toUpper());
    return find_new_title_upper(base, used);
}

QString find_new_title_upper(const QString &base, const QSet<QString> &used)
{
    return find_new_title_upper(base, used, nullptr);
}

namespace {

// The first free title after `base`, found taken under its upper case `upper_base`; its upper
// case in `upper_free` when asked. `used`: anything that tells whether it holds an upper-case
// title.
template <typename Used>
QString next_free_title_upper(const QString &base, const QString &upper_base, const Used &used,
                              QHash<QString, TitleSearch> *resume, QString *upper_free)
{
    // The candidates in their order: the trailing number raised by 1 to 98, then " - 1",
    // " - 2" ...; `tried` counts them, and a search resumed skips those found taken before.
    TitleSearch alone;
    // Asking the hash creates the entry on the first search for this base. The reference stays
    // valid because nothing is inserted while the search runs. Keys are the exact base, so "Wall
    // 1" and "WALL 1" each have their own search.
    TitleSearch &search = resume != nullptr ? (*resume)[base] : alone;
    if (!search.read) {
        // The first group is lazy so that the second takes all the trailing digits: "Wall 009"
        // splits into "Wall " and "009". A greedy one would leave only "9".
        static const QRegularExpression trailing_number(QStringLiteral("^(.*?)([0-9]+)$"));
        const QRegularExpressionMatch match = trailing_number.match(base);
        if (match.hasMatch()) {
            search.prefix = match.captured(1);
            search.digits = match.captured(2);
        }
        search.upper_base = upper_base;
        search.upper_prefix = search.prefix.toUpper();
        search.read = true;
    }
    constexpr int steps = 98;
    if (!search.digits.isEmpty()) {
        const qlonglong number = search.digits.toLongLong();
        // For "Wall 009" the candidates run from "Wall 010" to "Wall 107", padded to the width of
        // the original digits.
        for (; search.tried < steps; ++search.tried) {
            const QString raised = QString::number(number + search.tried + 1)
                                       .rightJustified(search.digits.size(), QLatin1Char('0'));
            QString upper = search.upper_prefix + raised;
            if (!used.contains(upper)) {
                if (upper_free != nullptr)
                    *upper_free = std::move(upper);
                // `tried` does not count the title returned, so the next search tests it again and
                // moves past it only if the caller has added it.
                return search.prefix + raised;
            }
        }
    }
    // A base without a number starts here with `tried` at 98, which gives " - 1". The loop needs
    // no bound: the titles in use are finite, so a free suffix is reached.
    for (search.tried = std::max(search.tried, steps);; ++search.tried) {
        const QString suffix = QStringLiteral(" - ") + QString::number(search.tried - steps + 1);
        QString upper = search.upper_base + suffix;
        if (!used.contains(upper)) {
            if (upper_free != nullptr)
                *upper_free = std::move(upper);
            return base + suffix;
        }
    }
}

template <typename Used>
QString free_title_upper(const QString &base, const Used &used, QHash<QString, TitleSearch> *resume)
{
    // The base itself is tested on each call, even when a stored search exists for it.
    const QString upper_base = base.toUpper();
    if (!used.contains(upper_base))
        return base;
    return next_free_title_upper(base, upper_base, used, resume, nullptr);
}

} // namespace

QString find_new_title_upper(const QString &base, const QSet<QString> &used,
                             QHash<QString, TitleSearch> *resume)
{
    return free_title_upper(base, used, resume);
}

QString find_new_title_upper(const QString &base, const NameRegistry &used,
                             QHash<QString, TitleSearch> *resume)
{
    return free_title_upper(base, used, resume);
}

// The base is not tested here, so the caller must already know it is taken. `upper_base` must be
// base.toUpper(): it is stored at the first search for that base and builds the later suffixed
// candidates.
QString next_title_upper(const QString &base, const QString &upper_base, const NameRegistry &used,
                         QHash<QString, TitleSearch> *resume, QString *upper_free)
{
    return next_free_title_upper(base, upper_base, used, resume, upper_free);
}

QString generate_guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString get_guid(const QStandardItem *item)
{
    return item ? item->data(guid_role).toString() : QString();
}

QString get_guid(const QModelIndex &index)
{
    return qm_check(index) ? index.data(guid_role).toString() : QString();
}

bool qm_check(const QModelIndex &index)
{
    return index.isValid();
}

int convert_str_to_int(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 ? value : 9999;
}

QVariant convert_bytes(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::QString:
        return value.toString().trimmed();
    case QMetaType::QByteArray:
        return decode_ansi(value.toByteArray()).trimmed();
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value;
    // A type outside the list, such as a date, is logged and its value is given up for the empty
    // text.
    default:
        logger.print({QStringLiteral("tools"), QStringLiteral("convert_bytes"),
                      QStringLiteral("unexpected type ") + QString::fromLatin1(value.typeName())});
        return QString();
    }
}

QFont interface_font(int point_size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(point_size);
    return font;
}

QFont qs_font(bool bold, bool italic)
{
    // Starts from a tree item's default font and replaces only what the interface decides, so its
    // other properties carry over.
    QFont font = QStandardItem().font();
    font.setFamily(interface_font(taille_police).family());
    font.setPointSize(taille_police);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QStandardItem *set_style_qs(QStandardItem *item, bool bold, bool italic)
{
    if (item)
        item->setFont(qs_font(bold, italic));
    // The item is handed back so that the call can stand inside another; a null item passes
    // through.
    return item;
}
