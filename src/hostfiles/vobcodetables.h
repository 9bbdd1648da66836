#pragma once

#include "vobcodetable.h"

#include <QList>
#include <QPair>

class AttributesDict;

// The four code tables of the VOB rules (trade, object type, unit, calculation method).
class VobCodeTables
{
public:
    explicit VobCodeTables(const QString &defaut_text = QString());

    // Trades from the choice list of host attribute 209; false (logged), the table kept, when
    // the host has no such attribute or it has no choice list.
    bool trade_build(const AttributesDict &attributes);
    // Object types from (name, number) pairs; false, the table kept, when there are none.
    bool object_build(const QList<QPair<QString, int>> &objects);
    void unit_build();
    // In the interface language of the moment.
    void method_build();

    QString defaut_text;
    VobCodeTable trade{QStringLiteral("  -1")};
    VobCodeTable object{QStringLiteral("   -1")};
    VobCodeTable unit{QStringLiteral("-1")};
    VobCodeTable method{QStringLiteral("-1")};
};
