/*
 * Keeps one stored copy of each text and one conversion of each formula block that converted well,
 * until clear() drops both.
 */
#include "zorvrecordcache.h"

#include "host/formulaservices.h"

QString ZorvRecordCache::shared_text(const QString &text)
{
    const auto found = m_texts.constFind(text);
    if (found != m_texts.constEnd())
        return *found;
    m_texts.insert(text);
    // QString shares its characters, so the text returned and the stored one use the same memory.
    return text;
}

DatabaseFormulas ZorvRecordCache::formula_block(const QString &block, FormulaServices &formulas)
{
    const auto cached = m_formula_blocks.constFind(block);
    if (cached != m_formula_blocks.constEnd())
        return cached.value();
    const DatabaseFormulas parts = formulas.formula_convert_from_db(block);
    if (parts.ok)
        m_formula_blocks.insert(block, parts);
    return parts;
}

void ZorvRecordCache::clear()
{
    m_texts = QSet<QString>();
    m_formula_blocks = QHash<QString, DatabaseFormulas>();
}
