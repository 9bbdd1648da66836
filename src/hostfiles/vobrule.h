#pragma once

#include <QString>

// One quantity rule as the editor holds it: four labels ("code = text"), formula, comment.
struct VobRule
{
    QString trade;
    QString object;
    QString unit;
    QString method;
    QString formula;
    QString comment;

    bool operator==(const VobRule &other) const
    {
        return trade == other.trade && object == other.object && unit == other.unit &&
               method == other.method && formula == other.formula && comment == other.comment;
    }
};
