#pragma once

#include "host/formulaconverter.h"

#include <QHash>
#include <QSet>
#include <QString>

class FormulaServices;

// What the records of a Zorv database repeat, kept once while a reader reads them: units and
// trades as one string each, shared by all, and the few formula blocks converted once each.
class ZorvRecordCache
{
public:
    QString shared_text(const QString &text);
    // A faulty block is converted (and logged) again each time it is met.
    DatabaseFormulas formula_block(const QString &block, FormulaServices &formulas);
    // Frees what the records served.
    void clear();

private:
    QSet<QString> m_texts;
    QHash<QString, DatabaseFormulas> m_formula_blocks;
};
