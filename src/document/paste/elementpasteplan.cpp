#include "elementpasteplan.h"

#include "document/outofboundsvalues.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"
#include "tree/clipboarddatas.h"
#include "tree/nestingdepth.h"
#include "tree/rowsnapshot.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

ElementPastePlan::ElementPastePlan(const ClipboardDatas &clipboard,
                                   const ClipboardDatas *clipboard_cut, const QString &title,
                                   const QString &id, const CatalogModel *model)
    : m_title_count(clipboard.titles_count())
{
    // The entries pasted, by their place in the clipboard; the cut clipboard holds the cut
    // elements at the same places.
    QList<int> entries;
    const QList<ClipboardDatas::Entry> &datas = clipboard.datas();
    const ClipboardValue *chosen = title.isEmpty() ? nullptr : clipboard.get_datas_title(title, id);
    for (int k = 0; k < datas.size(); ++k) {
        if (chosen != nullptr && &datas.at(k).value != chosen)
            continue;
        if (datas.at(k).value.is_element_row())
            entries.append(k);
        else
            logger.print({QStringLiteral("document"), QStringLiteral("ElementPastePlan"),
                          QStringLiteral("attribute_paste_manage"),
                          QStringLiteral("malformed clipboard row")});
        if (chosen != nullptr)
            break;
    }
    if (entries.isEmpty())
        return;
    if (chosen != nullptr)
        m_real_title = datas.at(entries.first()).value.first_text().value_or(QString());

    // A cut element moves as it is now. One that has left the tree since (deleted, or its
    // addition undone) is pasted as the copy taken at the cut; with none left in the tree, the
    // paste is a copy's, questions included.
    const bool same_entries =
        clipboard_cut != nullptr && clipboard_cut->len_datas() == clipboard.len_datas();
    m_rows.reserve(int(entries.size()));
    for (int k : qAsConst(entries)) {
        Row row;
        if (same_entries) {
            const CatalogRow cut_cells = clipboard_cut->datas().at(k).value.cells();
            row.cut = cut_cells.size() == 2 ? cut_cells.at(1) : nullptr;
            if (row.cut != nullptr &&
                (row.cut->model() != model || catalog_parent(row.cut) == nullptr))
                row.cut = nullptr;
        }
        // The copy of a cut element that moves is not needed: it is made only for a later paste.
        // A row the clipboard keeps as a record is made into a copy for this paste alone, once
        // the questions are answered: the clipboard keeps its record, and the paste copies no
        // copy of it.
        if (row.cut == nullptr) {
            row.record = datas.at(k).value.paste_record();
            row.own = row.record != nullptr;
            if (!row.own)
                row.cells = datas.at(k).value.cells();
        }
        if (row.cut == nullptr && !row.own && row.cells.size() != col_cat_count) {
            logger.print({QStringLiteral("document"), QStringLiteral("ElementPastePlan"),
                          QStringLiteral("attribute_paste_manage"),
                          QStringLiteral("clipboard row gone")});
            continue;
        }
        m_moving = m_moving || row.cut != nullptr;
        m_rows.append(std::move(row));
        WorkPulse::beat();
    }
    // A cut element below another cut one goes with it. The cut elements are sorted once and
    // looked up by each one's parents: thousands cut cost no table of their own.
    std::vector<const QStandardItem *> cut;
    cut.reserve(size_t(m_rows.size()));
    for (const Row &row : qAsConst(m_rows)) {
        if (row.cut != nullptr)
            cut.push_back(row.cut);
    }
    std::sort(cut.begin(), cut.end(), std::less<const QStandardItem *>());
    for (Row &row : m_rows)
        row.carried = row.cut != nullptr && is_below_any(row.cut, cut);
    // Thousands of cut rows moved have no namesakes to meet: their names are not made.
    if (!m_moving)
        m_titles = clipboard.get_titles_list(true);
}

bool ElementPastePlan::copy_made(Row &row)
{
    if (!row.record)
        return true;
    row.cells = row.record->copy_cells();
    row.record.reset();
    if (row.cells.size() != col_cat_count) {
        qDeleteAll(row.cells);
        row.cells.clear();
        logger.print({QStringLiteral("document"), QStringLiteral("ElementPastePlan"),
                      QStringLiteral("attribute_paste_manage"),
                      QStringLiteral("clipboard row gone")});
        return false;
    }
    m_own_copies.emplace_back(row.cells);
    return true;
}

void ElementPastePlan::make_copies()
{
    for (int k = 0; k < m_rows.size(); ++k) {
        if (!copy_made(m_rows[k]))
            m_rows.removeAt(k--);
    }
}

bool ElementPastePlan::copies_own() const
{
    return std::all_of(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return row.own; });
}

QString ElementPastePlan::name(int row) const
{
    const Row &each = m_rows.at(row);
    if (each.record)
        return each.record->first_text();
    const QStandardItem *cell = element(row);
    return cell != nullptr ? cell->text() : QString();
}

int ElementPastePlan::child_elements(int row, QStringList *names, int named) const
{
    const Row &each = m_rows.at(row);
    if (each.record)
        return each.record->child_elements(names, named);
    const auto *cell = CatalogItem::from(element(row));
    if (cell == nullptr)
        return 0;
    const QList<CatalogRow> children = cell->get_children_qs(true, false);
    for (int k = 0; k < children.size() && names != nullptr && names->size() < named; ++k)
        names->append(children.at(k).first()->text());
    return int(children.size());
}

const QStandardItem *ElementPastePlan::element(int row) const
{
    const Row &each = m_rows.at(row);
    return each.cut != nullptr ? each.cut : each.cells.value(col_cat_value);
}

void ElementPastePlan::leave_out_without_code(OutOfBoundsValues &brought)
{
    for (int k = 0; k < m_rows.size(); ++k) {
        Row &row = m_rows[k];
        if (row.cut != nullptr)
            continue;
        // A copy still to be made is looked at through its element's cell; one without a code
        // is made now, to be noted.
        if (row.record) {
            const std::unique_ptr<QStandardItem> value = row.record->value_cell();
            if (!OutOfBoundsValues::without_code(value.get()))
                continue;
            if (!copy_made(row)) {
                m_rows.removeAt(k--);
                continue;
            }
        }
        // make_storable notes such a row and leaves it as it is.
        if (OutOfBoundsValues::without_code(row.cells.value(col_cat_value)) &&
            !brought.make_storable(row.cells))
            m_rows.removeAt(k--);
        WorkPulse::beat();
    }
}

void ElementPastePlan::make_storable(OutOfBoundsValues &brought, bool rows_given)
{
    for (int k = 0; k < m_rows.size(); ++k) {
        Row &row = m_rows[k];
        if (row.cut != nullptr || brought.storable_row(row.cells))
            continue;
        if (rows_given || row.own) {
            if (!brought.make_storable(row.cells))
                m_rows.removeAt(k--);
            continue;
        }
        const CatalogRow copy = CatalogModel::clone_line(row.cells, false);
        if (copy.size() != col_cat_count)
            continue;
        m_storable_copies.emplace_back(copy);
        if (brought.make_storable(copy))
            row.cells = copy;
        else
            m_rows.removeAt(k--);
    }
}

QList<int> ElementPastePlan::children_asked() const
{
    // Of several rows of one name, the last one is asked about, in the rows' order.
    QHash<QString, int> last_of_name;
    for (int k = 0; k < m_rows.size(); ++k) {
        if (child_elements(k, nullptr, 0) > 0)
            last_of_name.insert(name(k), k);
    }
    QList<int> asked = last_of_name.values();
    std::sort(asked.begin(), asked.end());
    return asked;
}

void ElementPastePlan::branches_set(const QList<int> &with_children)
{
    // A cut row moves whole. The rows answered are marked in place: a whole list's hundreds of
    // thousands of rows are put in no table.
    QVector<bool> answered(m_rows.size(), false);
    for (const int k : with_children) {
        if (k >= 0 && k < answered.size())
            answered[k] = true;
    }
    for (int k = 0; k < m_rows.size(); ++k)
        m_rows[k].branch = m_moving || m_rows.at(k).cut != nullptr || answered.at(k);
}

PasteDestination
ElementPastePlan::destination(QStandardItem *selected, QStandardItem *parent, int row,
                              const QString &kind, const QStandardItem *root,
                              const QString &root_name,
                              QHash<const QStandardItem *, QStringList> *names_read)
{
    // A link goes after the material's components, where the program writes links elsewhere.
    if (kind == link_code && CatalogItem::is_kind(parent, ItemKind::material))
        row = parent->rowCount();
    PasteDestination record;
    record.destination = ItemReference(parent);
    record.destination_name = parent == root ? root_name : parent->text();
    const auto read = names_read != nullptr
                          ? names_read->constFind(parent)
                          : QHash<const QStandardItem *, QStringList>::const_iterator();
    if (names_read != nullptr && read != names_read->constEnd()) {
        record.child_names = *read;
    } else {
        // Namesakes are elements of the pasted kind: a component may bear a link's name.
        for (int at = 0; at < parent->rowCount(); ++at) {
            const QStandardItem *cell = parent->child(at, col_cat_value);
            if (CatalogItem::is_element(cell) && CatalogItem::from(cell)->kind_code() == kind)
                record.child_names.append(cell->text().toUpper());
        }
        if (names_read != nullptr)
            names_read->insert(parent, record.child_names);
    }
    record.selected = ItemReference(selected);
    record.insertion_row = row;
    return record;
}

QList<QStringList> ElementPastePlan::namesakes(QList<PasteDestination> &records,
                                               const QString &title, const QStringList &titles,
                                               QList<int> *asked)
{
    QList<QStringList> namesakes;
    QSet<const QStandardItem *> destinations_asked;
    // A big destination meets many pasted names: each is looked up, not searched for. The
    // pasted names of a whole list (hundreds of thousands) are put in a table only when a
    // destination has as many names, or when the few names of destinations were looked for
    // among them once already.
    std::optional<QSet<QString>> pasted;
    bool pasted_scanned = false;
    const auto found_among_pasted = [&](const QStringList &child_names) {
        QStringList found;
        if (child_names.isEmpty())
            return found;
        QSet<QString> hit;
        if (!pasted && !pasted_scanned && child_names.size() < titles.size()) {
            pasted_scanned = true;
            const QSet<QString> here(child_names.cbegin(), child_names.cend());
            for (const QString &name : titles) {
                if (here.contains(name))
                    hit.insert(name);
            }
        } else {
            if (!pasted)
                pasted.emplace(titles.cbegin(), titles.cend());
            for (const QString &name : child_names) {
                if (pasted->contains(name))
                    hit.insert(name);
            }
        }
        QSet<QString> seen;
        for (const QString &name : child_names) {
            if (hit.contains(name) && !seen.contains(name)) {
                seen.insert(name);
                found.append(name);
            }
        }
        return found;
    };
    asked->clear();
    // The records of one destination meet the same names: they are looked for once.
    QHash<const QStandardItem *, QStringList> found_at;
    for (int i = 0; i < records.size(); ++i) {
        PasteDestination &record = records[i];
        const QStandardItem *destination = record.destination.item();
        QStringList found;
        const auto met = found_at.constFind(destination);
        if (met != found_at.constEnd()) {
            found = *met;
        } else if (!title.isEmpty()) {
            if (record.child_names.contains(title.toUpper()))
                found.append(title);
        } else {
            found = found_among_pasted(record.child_names);
        }
        found_at.insert(destination, found);
        namesakes.append(found);
        if (found.isEmpty())
            continue;
        // The first record of a destination pastes there, the others nothing: no question
        // about them, whose answer would change nothing (thousands, when the user selected a
        // whole price list).
        if (destinations_asked.contains(destination)) {
            record.ignored = true;
            continue;
        }
        destinations_asked.insert(destination);
        asked->append(i);
    }
    return namesakes;
}

bool ElementPastePlan::cut_into_itself(const QList<PasteDestination> &records) const
{
    for (const Row &row : m_rows) {
        if (row.cut == nullptr)
            continue;
        for (const PasteDestination &record : records) {
            if (is_within(record.destination.item(), row.cut))
                return true;
        }
    }
    return false;
}

bool ElementPastePlan::too_deep(const QList<PasteDestination> &records,
                                const std::function<void()> &progress) const
{
    // A branch nests as deep below any destination: it is walked once, however many the
    // destinations, and only when one of them takes it.
    QVector<std::optional<int>> depths(m_rows.size());
    for (const PasteDestination &record : records) {
        const QStandardItem *destination = record.destination.item();
        if (destination == nullptr || record.ignored)
            continue;
        for (int k = 0; k < m_rows.size(); ++k) {
            // Each walk counts its own rows: hundreds of thousands of rows of a few attribute
            // rows each would call back never.
            if (progress && k % 1024 == 1023)
                progress();
            if (m_rows.at(k).carried || !CatalogItem::is_element(element(k)))
                continue;
            if (!depths.at(k))
                depths[k] = NestingDepth::file_depth(element(k), 0, m_rows.at(k).branch, progress);
            if (!NestingDepth::depth_fits_under(destination, *depths.at(k)))
                return true;
        }
    }
    return false;
}

int ElementPastePlan::touched(int destinations, int limit) const
{
    // Each row goes to every destination, with its branch when its children go with it. A copy
    // is built cell by cell, attribute rows included: a material of tens of attributes pasted
    // onto two thousand targets takes over half a second.
    int touched = 0;
    for (int k = 0; k < m_rows.size() && touched < limit; ++k) {
        const bool copy = m_rows.at(k).cut == nullptr;
        if (const std::shared_ptr<const RowSnapshot> &record = m_rows.at(k).record) {
            // A copy still to be made: the rows of its record.
            int attribute_rows = 0;
            const int elements = record->copied_rows(m_rows.at(k).branch, &attribute_rows);
            const qint64 work = elements + attribute_rows / attribute_rows_per_element;
            touched += int(std::min<qint64>(work * destinations, limit));
            continue;
        }
        const int branch = copy                  ? copy_work(element(k), m_rows.at(k).branch, limit)
                           : m_rows.at(k).branch ? element_rows_within(element(k), limit)
                                                 : 1;
        touched += int(std::min<qint64>(qint64(branch) * (copy ? destinations : 1), limit));
    }
    return std::min(touched, limit);
}

int ElementPastePlan::copy_work(const QStandardItem *element, bool branch, int limit)
{
    if (!CatalogItem::is_element(element))
        return 0;
    int elements = 0;
    int attribute_rows = 0;
    QVector<const QStandardItem *> pending{element};
    while (!pending.isEmpty() && elements + attribute_rows / attribute_rows_per_element < limit) {
        const QStandardItem *cell = pending.takeLast();
        ++elements;
        for (int row = 0; row < cell->rowCount(); ++row) {
            const QStandardItem *child = cell->child(row, col_cat_value);
            if (!CatalogItem::is_element(child))
                ++attribute_rows;
            else if (branch)
                pending.append(child);
            // Each element waiting counts once: a folder of a whole price list reaches the
            // bound without its rows all noted.
            if (elements + pending.size() + attribute_rows / attribute_rows_per_element >= limit)
                return limit;
        }
    }
    return elements + attribute_rows / attribute_rows_per_element;
}
