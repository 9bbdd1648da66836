/*
 * Applies a replacement to search results, re-reading each element before writing so that stale
 * values are refused and reported. The run looks up each guid in the results, then hands the
 * element to either the title or the attribute path, which returns whether it wrote. Both paths do
 * their checks before the first write, so a refused element keeps all its texts. The set of
 * material titles is gathered once per run and updated with each rename.
 */
#include "replaceaction.h"

#include "tree/catalogitem.h"
#include "tree/catalogrows.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/xmlcharacters.h"

#include <QSet>

namespace {

const QString description_number = QStringLiteral("207");

// Walks down through folders only and stores titles in upper case, which is what makes the later
// lookup ignore case.
void material_titles_below(const QStandardItem *parent, QSet<QString> &titles)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const CatalogItem *cell = CatalogItem::from(parent->child(row, col_cat_value));
        if (cell == nullptr || !is_element_kind(cell->kind()))
            continue;
        if (cell->kind() == ItemKind::material)
            titles.insert(cell->cell_text().toUpper());
        else if (cell->kind() == ItemKind::folder)
            material_titles_below(cell, titles);
    }
}

void log_refusal(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("search"), QStringLiteral("ReplaceAction"), function, detail});
}

} // namespace

ReplaceAction::ReplaceAction(const ReplaceCriteria &criteria, const QString &replacement,
                             const QString &index)
    // A pasted replacement may carry characters a catalog cannot hold.
    : m_criteria(criteria), m_replacement(XmlCharacters::storable_form(replacement)),
      m_index(index.isEmpty() ? QStringLiteral("-1") : index)
{
}

bool ReplaceAction::valid() const
{
    // The comparison uses the replacement after its conversion to storable form, so a text that
    // becomes equal to the searched value is refused too.
    return !m_criteria.value.isEmpty() && !m_replacement.isEmpty() &&
           !m_criteria.number.isEmpty() && m_replacement != m_criteria.value;
}

ReplaceReport ReplaceAction::run(const ReplaceResults &results, const QList<QUuid> &guids,
                                 const QStandardItem *root) const
{
    ReplaceReport report;
    if (!valid())
        return report;
    QSet<QString> material_titles;
    // The tree walk is skipped unless material titles are being replaced, since no other
    // replacement reads the set.
    const bool material_titles_needed = m_criteria.titles() && !m_criteria.component;
    if (material_titles_needed && root != nullptr)
        material_titles_below(root, material_titles);
    QSet<QUuid> done;
    for (const QUuid &guid : guids) {
        report.handled.append(guid);
        const ReplaceResult *result = results.result(guid);
        // Outdated results give null for every guid, yet their paths can still be looked up; the
        // bare guid is reported only when there is no path.
        if (result == nullptr) {
            const QString path = results.path_of(guid);
            report.error_list.append(path.isEmpty() ? guid.toString(QUuid::WithoutBraces) : path);
            continue;
        }
        // One element is replaced once, however often it was asked for.
        if (done.contains(guid))
            continue;
        done.insert(guid);
        const bool ok = m_criteria.titles()
                            ? replace_title(result->element, material_titles, report)
                            : replace_attribute(result->element);
        // The title is read from the element itself, because the replaced text here is the
        // description, not the title.
        if (ok && m_criteria.number == description_number &&
            CatalogItem::is_kind(result->element, ItemKind::material))
            report.described_materials.append(result->element->text());
        (ok ? report.ok_list : report.error_list).append(result->path);
    }
    return report;
}

bool ReplaceAction::replace_attribute(QStandardItem *element) const
{
    const CatalogItem *owner = CatalogItem::from(element);
    if (owner == nullptr || owner->kind() != m_criteria.kind())
        return false;
    const CatalogRow row = owner->get_attribute_line_by_number(m_criteria.number);
    // The full width is required before the at() calls below, which need an index within range.
    if (row.size() != col_cat_count)
        return false;
    QStandardItem *value = row.at(col_cat_value);
    QStandardItem *index = row.at(col_cat_index);
    if (!CatalogItem::is_kind(value, ItemKind::attribute) ||
        !CatalogItem::is_kind(index, ItemKind::info)) {
        return false;
    }
    if (CatalogItem::text_of(value) != m_criteria.value) {
        log_refusal(QStringLiteral("replace_attribute"), QStringLiteral("value changed since"));
        return false;
    }
    QStandardItem *description = nullptr;
    // A description is held twice, in the attribute line and in the description column of the
    // element's own row, so a missing second cell refuses the change before either is written.
    if (m_criteria.number == description_number) {
        QStandardItem *parent = catalog_parent(element);
        description = parent ? parent->child(element->row(), col_cat_desc) : nullptr;
        if (!CatalogItem::is_kind(description, ItemKind::info))
            return false;
    }
    if (CatalogItem::text_of(index) != m_index)
        index->setText(m_index);
    value->setText(m_replacement);
    if (description != nullptr)
        description->setText(m_replacement);
    return true;
}

bool ReplaceAction::replace_title(QStandardItem *element, QSet<QString> &material_titles,
                                  ReplaceReport &report) const
{
    const CatalogItem *cell = CatalogItem::from(element);
    if (cell == nullptr || cell->kind() != m_criteria.kind())
        return false;
    const QString current = cell->cell_text();
    if (current != m_criteria.value)
        return false;
    if (cell->kind() == ItemKind::material) {
        // With "Oak" replaced by "OAK" both upper forms match and the rename passes; with "Oak"
        // replaced by "Pine" it fails if "PINE" is already in the set.
        const QString upper = m_replacement.toUpper();
        // Titles that differ only in case are the same material title.
        if (upper != current.toUpper() && material_titles.contains(upper)) {
            log_refusal(QStringLiteral("replace_title"), QStringLiteral("title taken"));
            return false;
        }
        // Keeping the set current makes a second "Oak" in the same run fail once the first has
        // become "Pine".
        material_titles.remove(current.toUpper());
        material_titles.insert(upper);
        report.renamed_materials.append({current, m_replacement});
    }
    element->setText(m_replacement);
    return true;
}
