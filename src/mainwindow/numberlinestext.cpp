/*
 * Turns typed text into title and description pairs. datas_load clears the earlier result, feeds
 * the lines to add_line, then rebuilds text from the kept ones, so that text, datas and count
 * agree.
 */
#include "numberlinestext.h"

#include <QRegularExpression>

NumberLinesText::NumberLinesText(const QString &text, const QString &separator)
    : separator(separator)
{
    datas_load(text);
}

bool NumberLinesText::datas_load(const QString &text_given)
{
    datas.clear();
    count = 0;
    text.clear();
    const QStringList lines =
        text_given.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    QStringList kept;
    for (const QString &line : lines) {
        // Only kept lines count towards the limit, which is tested here and not in add_line.
        if (count >= number_text_max)
            break;
        if (add_line(line))
            kept.append(datas.last().text_full);
    }
    text = kept.join(QLatin1Char('\n'));
    return true;
}

bool NumberLinesText::add_line(const QString &line)
{
    const QString text_full = line.trimmed();
    if (text_full.isEmpty())
        return false;
    NumberLine entry{text_full, text_full, QString()};
    // With "|", "Oak|brown|matt" is cut at 3: title "Oak", description "brown|matt". Without a
    // match the title is the whole line.
    const int at = separator.isEmpty() ? -1 : text_full.indexOf(separator);
    if (at >= 0) {
        // Spaces beside the separator stay; later separators belong to the description.
        entry.title = text_full.left(at);
        entry.description = text_full.mid(at + separator.size());
    }
    datas.append(entry);
    ++count;
    return true;
}

QList<QPair<QString, QString>> NumberLinesText::get_list() const
{
    QList<QPair<QString, QString>> pairs;
    for (const NumberLine &line : datas)
        pairs.append({line.title, line.description});
    return pairs;
}
