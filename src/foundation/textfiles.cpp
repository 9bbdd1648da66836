/*
 * Turns a small text file into one normalised string and cuts that string into lines, numbered
 * titles or comma-separated values. The parsers all go through read_file_to_text, which checks
 * path, existence, size and opening in turn, then hands the bytes to text_from_file_bytes. They
 * take an empty text as nothing to parse, so a missing file and an empty one look alike to the
 * caller, and only the log tells them apart.
 */
#include "textfiles.h"

#include "logger.h"
#include "pathtools.h"
#include "readlimits.h"
#include "textencoding.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

QStringList distinct(QStringList values)
{
    values.removeDuplicates();
    return values;
}

} // namespace

QString read_file_to_text(const QString &path)
{
    const QString file_path = path_to_str(path);
    if (file_path.isEmpty()) {
        log_line(QStringLiteral("read_file_to_text"), QStringLiteral("no path"));
        return QString();
    }
    QFile file(file_path);
    if (!file.exists()) {
        log_line(QStringLiteral("read_file_to_text"),
                 QStringLiteral("missing file : ") + file_path);
        return QString();
    }
    // Checked before the file is opened, because readAll below takes the whole content into
    // memory. A non-empty answer is the reason for the refusal and goes to the log.
    const QString too_large = file_size_refusal(file_path, text_file_size_limit);
    if (!too_large.isEmpty()) {
        log_line(QStringLiteral("read_file_to_text"),
                 file_path + QStringLiteral(" : ") + too_large);
        return QString();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        log_line(QStringLiteral("read_file_to_text"),
                 QStringLiteral("error : ") + file.errorString());
        return QString();
    }
    return text_from_file_bytes(file.readAll());
}

QString text_from_file_bytes(const QByteArray &bytes)
{
    QString text = decode_ansi_repaired(bytes);
    // Pairs go first: were lone "\r" replaced before them, "a\r\nb" would become "a\n\nb", with an
    // empty line too many.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A UTF-16 byte-order mark as windows-1252 shows it, then a UTF-8 one repaired to U+FEFF.
    if (text.startsWith(QStringLiteral("\u00FF\u00FE")))
        text.remove(0, 2);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList read_file_to_list(const QString &path, bool duplicates, bool sorted)
{
    const QString text = read_file_to_text(path);
    if (text.isEmpty())
        return QStringList();
    QStringList lines = text.split(QLatin1Char('\n'));
    // Empty lines count as equal too: "a\n\nb\n" splits into "a", "", "b", "" and keeps "a", "",
    // "b".
    if (!duplicates)
        lines = distinct(lines);
    if (sorted)
        std::sort(lines.begin(), lines.end());
    return lines;
}

// Adds to the map without clearing it: titles already there stay unless the file has the same
// number, and the later of two equal numbers wins.
bool read_zt_file(const QString &path, QMap<QString, QString> &titles)
{
    const QString text = read_file_to_text(path);
    if (text.isEmpty())
        return false;
    // A number at a word start, not after "-", a colon, then everything up to the next digit.
    static const QRegularExpression entry(QStringLiteral("(?<!-)\\b(\\d+):(\\D*)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    bool found = false;
    QRegularExpressionMatchIterator matches = entry.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString number = match.captured(1);
        const QString title = match.captured(2).trimmed();
        bool is_number = false;
        // A run of digits too long for an int leaves is_number false, and the entry is skipped.
        const int value = number.toInt(&is_number);
        if (title.isEmpty() || !is_number || value < 1 || value > 999)
            continue;
        // The key comes from the value, the text from the digits as written: "7:Beton" gives "7"
        // and "007 -- Beton", while "0007:Beton" also gives "7" but keeps "0007 -- Beton".
        titles.insert(QString::number(value),
                      number.rightJustified(3, QLatin1Char('0')) + QStringLiteral(" -- ") + title);
        found = true;
    }
    return found;
}

QStringList read_csv(const QString &path, bool duplicates)
{
    const QString text = read_file_to_text(path);
    if (text.isEmpty())
        return QStringList();
    if (!text.contains(QLatin1Char(',')))
        return QStringList{text};
    // The separator is a comma with a space, so "1, 2,3" gives "1" and "2,3".
    const QStringList values = text.split(QStringLiteral(", "));
    return duplicates ? values : distinct(values);
}
