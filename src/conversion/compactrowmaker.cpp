/*
 * Turns compact elements into item rows through the host's row factory, creation_line. make builds
 * an element's own row with element_row, then fill hangs the attribute rows and the child branches
 * under that row's first cell; make_all does this for each top-level node. Without a factory the
 * element rows come out empty, so nothing is filled or appended.
 */
#include "compactrowmaker.h"

#include "readerrows.h"

#include "host/creation.h"
#include "host/tarvelodatas.h"

#include <QStandardItem>

namespace {

const QString owner = QStringLiteral("CompactRowMaker");
const QString filling_number = QStringLiteral("118");

} // namespace

CompactRowMaker::CompactRowMaker(const CompactRows &rows, TarveloDatas *tarvelo)
    : m_rows(rows), m_tarvelo(tarvelo)
{
}

CatalogRow CompactRowMaker::element_row(CompactRows::Node node) const
{
    Creation *creation = m_tarvelo ? m_tarvelo->creation_line : nullptr;
    // kind() answers folder for the top level and for nodes out of range, so without this test
    // they would get a folder row.
    if (creation == nullptr || node == CompactRows::top || !m_rows.contains(node))
        return {};
    const QString name = m_rows.name(node).toString();
    const QString description = m_rows.description(node).toString();
    // The readers make their elements without tooltips, icon or links.
    switch (m_rows.kind(node)) {
    case ItemKind::folder:
        return creation->folder_line(name, description, QString(), false);
    case ItemKind::material:
        return creation->material_line(name, description, 0, false);
    case ItemKind::component:
        return creation->component_line(name, description, false);
    case ItemKind::link:
        return creation->link_line(name, description, false);
    default:
        return {};
    }
}

CatalogRow CompactRowMaker::make(CompactRows::Node node, bool branch) const
{
    const CatalogRow row = element_row(node);
    // A row that is not empty also proves that m_tarvelo and its factory are set, which fill
    // relies on.
    if (!row.isEmpty())
        fill(row.first(), node, branch);
    return row;
}

QStandardItemModel *CompactRowMaker::filling_list_of(CompactRows::Node node) const
{
    return filling_list(m_tarvelo, m_rows.attribute_value(node, filling_number));
}

QString CompactRowMaker::attribute_text(CompactRows::Node node,
                                        const CompactRows::Attribute &attribute) const
{
    Creation *creation = m_tarvelo ? m_tarvelo->creation_line : nullptr;
    if (creation == nullptr)
        return attribute.value.toString();
    return creation->attribute_text(attribute.value.toString(), attribute.number.toString(),
                                    attribute.filling_list ? filling_list_of(node) : nullptr);
}

void CompactRowMaker::fill(QStandardItem *element, CompactRows::Node node, bool branch) const
{
    // Dereferenced without a test: callers come here only with a row that element_row could make.
    Creation *creation = m_tarvelo->creation_line;
    QStandardItemModel *list = nullptr;
    // Tells "not looked up yet" from "looked up, no list", so the 118 value is searched at most
    // once per element, and not at all when no attribute needs the list.
    bool list_known = false;
    m_rows.visit_attributes(node, [&](const CompactRows::Attribute &attribute) {
        if (attribute.filling_list && !list_known) {
            list = filling_list_of(node);
            list_known = true;
        }
        append(element,
               creation->attribute_line(attribute.value.toString(), attribute.number.toString(),
                                        attribute.filling_list ? list : nullptr));
        return true;
    });
    if (!branch)
        return;
    const int children = m_rows.child_count(node);
    for (int row = 0; row < children; ++row) {
        const CompactRows::Node child = m_rows.child(node, row);
        const CatalogRow line = element_row(child);
        // A child without a row is left out together with its whole branch.
        if (line.isEmpty())
            continue;
        // The count lives in the maker and runs on across calls: after a branch of 500 elements,
        // the 12th child of the next one triggers the callback. Top-level elements are not
        // counted.
        if (m_building && ++m_made % 512 == 0)
            m_building();
        // The child's branch is complete before the child is appended; the recursion goes as deep
        // as the tree.
        fill(line.first(), child);
        append(element, line);
    }
}

void CompactRowMaker::make_all(QStandardItem *root) const
{
    const int rows = m_rows.child_count(CompactRows::top);
    for (int row = 0; row < rows; ++row) {
        const CatalogRow line = make(m_rows.child(CompactRows::top, row));
        if (!line.isEmpty())
            append(root, line);
    }
}

void CompactRowMaker::append(QStandardItem *parent, const CatalogRow &row)
{
    append_reader_row(parent, row, owner);
}
