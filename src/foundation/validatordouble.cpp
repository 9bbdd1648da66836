#include "validatordouble.h"

#include "logger.h"
#include "validatorint.h"

ValidatorDouble::ValidatorDouble(std::optional<qlonglong> min_val, std::optional<qlonglong> max_val,
                                 QObject *parent)
    : QValidator(parent), m_min_val(min_val), m_max_val(max_val)
{
}

QValidator::State ValidatorDouble::validate(QString &text, int &position) const
{
    if (position <= 0)
        return Acceptable;
    if (position > text.size())
        return Invalid;
    const QChar typed = text.at(position - 1);
    if (!typed.isDigit() && typed != QLatin1Char(',') && typed != QLatin1Char('.') &&
        typed != QLatin1Char('-'))
        return Invalid;
    if (text.count(QLatin1Char(',')) + text.count(QLatin1Char('.')) > 1)
        return Invalid;
    if (!m_min_val && !m_max_val)
        return Acceptable;
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) {
        logger.print({QStringLiteral("tools"), QStringLiteral("ValidatorDouble"),
                      QStringLiteral("validate"), QStringLiteral("value error : ") + text});
        return Invalid;
    }
    return ValidatorInt::in_bounds(value, m_min_val, m_max_val) ? Acceptable : Invalid;
}
