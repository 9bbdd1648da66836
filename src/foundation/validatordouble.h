#pragma once

#include "charactervalidator.h"

// Decimal numbers: the digits, "-" and one separator at most, "," or "."; with bounds (whole
// numbers), the text must be a number within them.
class ValidatorDouble : public CharacterValidator
{
    Q_OBJECT

public:
    explicit ValidatorDouble(std::optional<qlonglong> min_val = std::nullopt,
                             std::optional<qlonglong> max_val = std::nullopt,
                             QObject *parent = nullptr);

protected:
    bool text_ok(const QString &text) const override;
    std::optional<double> value_of(const QString &text) const override;
};
