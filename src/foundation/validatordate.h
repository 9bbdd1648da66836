#pragma once

#include "charactervalidator.h"

// Dates typed as digits and "/", no part longer than a date holds: two digits of day and of
// month, four of year, or eight digits without "/". Whether the text is a day of the calendar
// is checked by the date editors when they format it.
class ValidatorDate : public CharacterValidator
{
    Q_OBJECT

public:
    explicit ValidatorDate(QObject *parent = nullptr);

protected:
    bool text_ok(const QString &text) const override;
};
