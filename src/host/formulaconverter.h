#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class FormulaDefinitions;

// The four formula fields of a cost database's "CAD." blocks.
struct DatabaseFormulas
{
    QString formula;  // quantity formula
    QString material; // dynamic material
    QString filter;   // object filter
    QString quantity;
    // False when a block had no ":"; the texts are then empty.
    bool ok = true;
};

// The regular expression text matching any of the names (already escaped) as a whole word,
// longest names first so that a name wins over a shorter one it contains; empty without names.
QString name_pattern(const QStringList &attribute_name_list);

// Conversions between attribute names and "@number@" references. The conversions for saving
// are cached per formula text until the definitions are loaded again.
class FormulaConverter
{
public:
    explicit FormulaConverter(const FormulaDefinitions &definitions);

    // "@name@" references turned into "@number@" (quoted texts untouched).
    QString formula_replace_all_name(const QString &formula) const;
    // Bare attribute names turned into references for saving; "><" outside quoted texts
    // repaired into "<>".
    QString formula_convert(const QString &formula);
    // The four fields of the "CAD." blocks, each converted for saving.
    DatabaseFormulas formula_convert_from_db(const QString &formula);

    // Rebuilds the name pattern from the registered names and forgets every cached conversion.
    void autocompletion_pattern_creation();
    const QString &pattern() const { return m_pattern; }
    // Forgets every cached conversion.
    void clear_cache() { formula_dict.clear(); }
    int cache_size() const { return formula_dict.size(); }

private:
    QString convert_names(const QString &formula) const;

    const FormulaDefinitions &m_definitions;
    QString m_pattern;
    QRegularExpression m_expression;
    QHash<QString, QString> formula_dict;
};
