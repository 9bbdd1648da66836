#pragma once

#include "charactervalidator.h"

// Whole numbers: the digits and "-"; with bounds, the text must be a whole number within them.
class ValidatorInt : public CharacterValidator
{
    Q_OBJECT

public:
    explicit ValidatorInt(std::optional<qlonglong> min_val = std::nullopt,
                          std::optional<qlonglong> max_val = std::nullopt,
                          QObject *parent = nullptr);

protected:
    std::optional<double> value_of(const QString &text) const override;
};
