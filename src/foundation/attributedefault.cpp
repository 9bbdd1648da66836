/*
 * Checks a code attribute given as text or as a position in valid_list, and gives base for what it
 * refuses. A value of the wrong type and a position out of range are logged; a text missing from
 * the list falls back silently.
 */
#include "attributedefault.h"

#include "logger.h"

AttributeDefault attribut_default_obj;

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("main_datas"), QStringLiteral("AttributeDefault"), function, detail});
}

} // namespace

QString AttributeDefault::check_number(const QVariant &number) const
{
    if (number.userType() != QMetaType::QString) {
        log_line(QStringLiteral("check_number"),
                 QStringLiteral("not a text : ") + QString::fromLatin1(number.typeName()));
        return base;
    }
    // Blanks alone trim to the empty entry, which is in the list: the result is then the empty
    // text, not base.
    const QString trimmed = number.toString().trimmed();
    return valid_list.contains(trimmed) ? trimmed : base;
}

void AttributeDefault::set_current(const QVariant &number)
{
    current = check_number(number);
}

QString AttributeDefault::get_value(const QVariant &index) const
{
    // Only whole numbers are positions: a text or a decimal number is refused, not converted.
    const int type = index.userType();
    const bool whole = type == QMetaType::Int || type == QMetaType::LongLong ||
                       type == QMetaType::UInt || type == QMetaType::ULongLong;
    const qlonglong position = whole ? index.toLongLong() : -1;
    // Position 1 gives "507", while 8 gives base.
    if (position < 0 || position >= valid_count) {
        log_line(QStringLiteral("get_value"),
                 QStringLiteral("invalid index : ") + index.toString());
        return base;
    }
    return valid_list.at(int(position));
}
