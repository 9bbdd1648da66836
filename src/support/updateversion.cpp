/*
 * Extracts the version number and the optional installer checksum from the text of a version file,
 * and orders two version numbers. read() reduces the text to its non-blank lines, takes the
 * version from a fixed position and looks for the checksum on the line after it. The functions
 * share no state, and a failure comes back as an error code with its reason.
 */
#include "updateversion.h"

#include "foundation/maindatas.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// Blank lines are dropped before counting, so they do not shift the position of the version line;
// \R takes a CRLF pair as one break.
QStringList non_blank_lines(const QString &body)
{
    static const QRegularExpression line_break(QStringLiteral("\\R"));
    QStringList lines;
    for (const QString &line : body.split(line_break)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

// A field without its leading zeros, "0" for zero; the numbers then order by length first.
QString significant(const QString &field)
{
    // Stops before the last character, so "000" gives "0" and "010" gives "10".
    int start = 0;
    while (start < field.size() - 1 && field.at(start) == QLatin1Char('0'))
        ++start;
    return field.mid(start);
}

// Compares digits as text, so a long field cannot overflow an integer: "9" comes before "10"
// because it is shorter, and equal lengths order digit by digit.
int compare_fields(const QString &first, const QString &second)
{
    const QString a = significant(first);
    const QString b = significant(second);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

bool UpdateVersion::is_version(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return form.match(text).hasMatch();
}

// Zero means equal or invalid, and only `ok` tells them apart. Absent fields count as "0", so
// "1.2" equals "1.2.0".
int UpdateVersion::compare(const QString &first, const QString &second, bool *ok)
{
    const bool valid = is_version(first) && is_version(second);
    if (ok)
        *ok = valid;
    if (!valid)
        return 0;
    const QStringList a = first.split(QLatin1Char('.'));
    const QStringList b = second.split(QLatin1Char('.'));
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int order =
            compare_fields(a.value(i, QStringLiteral("0")), b.value(i, QStringLiteral("0")));
        if (order != 0)
            return order;
    }
    return 0;
}

// Returns the 64 digits alone in lower case, without the optional label, or an empty array.
QByteArray UpdateVersion::checksum(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:sha-?256\\s*[:=]?\\s*)?([0-9a-f]{64})$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text.trimmed());
    return match.hasMatch() ? match.captured(1).toLower().toLatin1() : QByteArray();
}

UpdateVersion::Error UpdateVersion::read(const QString &body, QString *version, QByteArray *sha256,
                                         QString *details)
{
    const auto fail = [details](Error error, const QString &why) {
        if (details)
            *details = why;
        return error;
    };
    if (body.isEmpty() || !body.contains(QLatin1Char('\n')))
        return fail(Error::invalid_data, QStringLiteral("Données reçus invalides"));
    const QStringList lines = non_blank_lines(body);
    // The count is tested first, since at() needs an existing line. "1.2.3" has 5 characters and
    // fails here as invalid_data; "1.10.25" has 7 and goes on.
    if (lines.size() < version_index_maj + 1 || lines.at(version_index_maj).size() < 7)
        return fail(Error::invalid_data, QStringLiteral("Données reçus invalides"));
    const QString line = lines.at(version_index_maj);
    if (!is_version(line))
        return fail(Error::conversion,
                    QStringLiteral("Numéro de version invalide : '") + line + QLatin1Char('\''));
    // A line that reads as a checksum must be a whole one; any other line gives none.
    static const QRegularExpression claimed(QStringLiteral("^(?:sha-?256\\b.*|[0-9a-f]{32,}\\S*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // value() gives an empty string when the version is the last line, which means no checksum and
    // no error. A line of 40 hexadecimal digits is refused instead of being taken for a missing
    // checksum.
    const QString sum_line = lines.value(version_index_maj + 1);
    const QByteArray sum = checksum(sum_line);
    if (sum.isEmpty() && claimed.match(sum_line).hasMatch())
        return fail(Error::checksum,
                    QStringLiteral("Empreinte SHA-256 de l'installateur invalide : '") + sum_line +
                        QLatin1Char('\''));
    // The outputs are written only after every check has passed, so a failure leaves them
    // unchanged.
    if (version)
        *version = line;
    if (sha256)
        *sha256 = sum;
    return Error::none;
}
