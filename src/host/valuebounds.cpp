#include "valuebounds.h"

#include "attributedatas.h"

#include "foundation/attributetables.h"

#include <QRegularExpression>
#include <QVariant>

#include <limits>

namespace {

// A bound the definition file gave: the host data holds it as a double, and its own defaults
// (used when the file gives none) as whole numbers.
std::optional<double> given_bound(const QVariant &bound)
{
    if (bound.userType() != QMetaType::Double)
        return std::nullopt;
    return bound.toDouble();
}

} // namespace

ValueBounds::ValueBounds(const AttributeDatas &definition)
    : minimum(given_bound(definition.min_val)), maximum(given_bound(definition.max_val)),
      m_option(definition.option),
      m_number(definition.option == code_attr_int || definition.option == code_attr_float),
      m_date(definition.holds_date())
{
    if (m_option == code_attr_int) {
        constexpr double lowest = std::numeric_limits<qint32>::min();
        constexpr double highest = std::numeric_limits<qint32>::max();
        minimum = qMax(minimum.value_or(lowest), lowest);
        maximum = qMin(maximum.value_or(highest), highest);
    }
    if (!m_number) {
        minimum.reset();
        maximum.reset();
    }
}

bool ValueBounds::text_valid(const QString &text, const QString &option)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression decimal(QStringLiteral("^-?([0-9]+[.,]?[0-9]*|[.,][0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    if (option == code_attr_int)
        return whole.match(trimmed).hasMatch();
    if (option == code_attr_float)
        return decimal.match(trimmed).hasMatch();
    return true;
}

bool ValueBounds::accepts(const QString &text) const
{
    if (!m_number)
        return true;
    if (!text_valid(text, m_option))
        return false;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || (!minimum && !maximum))
        return true;
    bool is_number = false;
    double value = 0;
    if (m_option == code_attr_int) {
        // Read whole, so that a number too long for any type is no number rather than rounded.
        const qlonglong whole = trimmed.toLongLong(&is_number);
        value = double(whole);
    } else {
        value = QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&is_number);
    }
    if (!is_number)
        return false;
    return (!minimum || value >= *minimum) && (!maximum || value <= *maximum);
}
