#pragma once

#include "charactervalidator.h"

// Dates typed as digits and "/"; the date itself is checked by the date editors when they
// format the text.
class ValidatorDate : public CharacterValidator
{
    Q_OBJECT

public:
    explicit ValidatorDate(QObject *parent = nullptr);
};
