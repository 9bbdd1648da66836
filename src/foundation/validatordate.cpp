#include "validatordate.h"

ValidatorDate::ValidatorDate(QObject *parent) : QValidator(parent) {}

QValidator::State ValidatorDate::validate(QString &text, int &position) const
{
    if (position <= 0)
        return Acceptable;
    if (position > text.size())
        return Invalid;
    const QChar typed = text.at(position - 1);
    return typed.isDigit() || typed == QLatin1Char('/') ? Acceptable : Invalid;
}
