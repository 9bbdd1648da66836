/*
 * Restricts the text to digits and minus signs and gives its whole-number value as a double.
 */
#include "validatorint.h"

ValidatorInt::ValidatorInt(std::optional<qlonglong> min_val, std::optional<qlonglong> max_val,
                           QObject *parent)
    : CharacterValidator(QStringLiteral("0123456789-"), min_val, max_val, parent)
{
}

std::optional<double> ValidatorInt::value_of(const QString &text) const
{
    bool ok = false;
    // Texts such as "-" or "1-2", and numbers beyond 64 bits, fail here and give nullopt.
    const qlonglong value = text.toLongLong(&ok);
    return ok ? std::optional<double>(static_cast<double>(value)) : std::nullopt;
}
