#include "validatorint.h"

#include "logger.h"

ValidatorInt::ValidatorInt(std::optional<qlonglong> min_val, std::optional<qlonglong> max_val,
                           QObject *parent)
    : QValidator(parent), m_min_val(min_val), m_max_val(max_val)
{
}

bool ValidatorInt::in_bounds(double value, std::optional<qlonglong> min_val,
                             std::optional<qlonglong> max_val)
{
    if (min_val && value < static_cast<double>(*min_val))
        return false;
    return !(max_val && value > static_cast<double>(*max_val));
}

QValidator::State ValidatorInt::validate(QString &text, int &position) const
{
    if (position <= 0)
        return Acceptable;
    if (position > text.size())
        return Invalid;
    const QChar typed = text.at(position - 1);
    if (!typed.isDigit() && typed != QLatin1Char('-'))
        return Invalid;
    if (!m_min_val && !m_max_val)
        return Acceptable;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) {
        logger.print({QStringLiteral("tools"), QStringLiteral("ValidatorInt"),
                      QStringLiteral("validate"), QStringLiteral("value error : ") + text});
        return Invalid;
    }
    return in_bounds(static_cast<double>(value), m_min_val, m_max_val) ? Acceptable : Invalid;
}
