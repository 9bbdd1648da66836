/*
 * Limits the text to one decimal separator and gives its numeric value, reading comma and point
 * alike.
 */
#include "validatordouble.h"

ValidatorDouble::ValidatorDouble(std::optional<qlonglong> min_val, std::optional<qlonglong> max_val,
                                 QObject *parent)
    : CharacterValidator(QStringLiteral("0123456789,.-"), min_val, max_val, parent)
{
}

bool ValidatorDouble::text_ok(const QString &text) const
{
    return text.count(QLatin1Char(',')) + text.count(QLatin1Char('.')) <= 1;
}

std::optional<double> ValidatorDouble::value_of(const QString &text) const
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
