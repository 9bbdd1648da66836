/*
 * Maps codes to texts, builds the labels made from them, and takes codes back out of labels.
 * `list` is a snapshot of `dict`: after `insert` it is out of date until `build_list` runs.
 */
#include "vobcodetable.h"

void VobCodeTable::reset(const QString &default_text)
{
    dict.clear();
    dict.insert(default_code, default_text);
    list.clear();
}

void VobCodeTable::build_list(const QStringList &order)
{
    list.clear();
    if (order.isEmpty()) {
        for (auto it = dict.cbegin(); it != dict.cend(); ++it)
            list.append(it.key() + QStringLiteral(" = ") + it.value());
        // Default codes such as "  -1" begin with spaces, which sort before digits, so that entry
        // comes first.
        list.sort();
        return;
    }
    // Codes missing from `dict` are skipped, and codes missing from `order` get no label.
    for (const QString &code : order)
        if (dict.contains(code))
            list.append(code + QStringLiteral(" = ") + dict.value(code));
}

QString VobCodeTable::label(const QString &code) const
{
    return code + QStringLiteral(" = ") + dict.value(code, QStringLiteral("?"));
}

QString vob_get_index(const QString &value)
{
    const int position = value.indexOf(QStringLiteral(" = "));
    if (position < 0)
        return QStringLiteral("-1");
    const QString code = value.left(position).trimmed();
    return code.isEmpty() ? QStringLiteral("-1") : code;
}

QString vob_zero_fill(const QString &text, int width)
{
    if (text.size() >= width)
        return text;
    const bool sign =
        !text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'));
    // "-12" at width 5 needs two zeros and becomes "-0012"; longer texts were returned uncut
    // above.
    const QString zeros(width - text.size(), QLatin1Char('0'));
    return sign ? text.left(1) + zeros + text.mid(1) : zeros + text;
}
