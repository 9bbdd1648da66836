#include "validatordate.h"

ValidatorDate::ValidatorDate(QObject *parent)
    : CharacterValidator(QStringLiteral("0123456789/"), std::nullopt, std::nullopt, parent)
{
}
