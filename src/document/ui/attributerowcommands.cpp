/*
 * Deletes, copies, cuts, pastes, adds and synchronises attribute rows of catalog elements,
 * starting from the panel's selected entries or from numbers the caller gives. One panel entry can
 * stand for a whole group of rows, so it is mapped to the group's numbers before the tree is
 * touched. A cut only notes references to rows, which stay in place until attribute_paste_action
 * moves them. Deleting, adding and pasting run inside a history command, while library_synchro
 * notes its changes in library_synchro_list and relies on library_synchro_end being called
 * afterwards.
 */
#include "attributerowcommands.h"

#include "catalogdatas.h"

#include "document/attributerowgroups.h"
#include "document/elementrows.h"
#include "document/guidlookup.h"
#include "document/outofboundsvalues.h"
#include "document/paste/attributepasteplacement.h"
#include "document/paste/attributepasteplan.h"
#include "document/paste/ui/attributepastequestions.h"
#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/tabstorefile.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/messagelocation.h"
#include "foundation/xmlcharacters.h"
#include "host/creation.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/nestingdepth.h"
#include "tree/view/hierarchy.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

void log_attribute(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("document"), QStringLiteral("AttributeRowCommands"), function, detail});
}

bool is_material_or_component(const QStandardItem *item)
{
    return CatalogItem::is_kind(item, ItemKind::material) ||
           CatalogItem::is_kind(item, ItemKind::component);
}

// Only lists what it finds, depth first, because deleting here would shift the rows the loop is
// counting. Children hang from the cell in col_cat_value, so the descent goes through that cell. A
// marked cell is listed only when its parent is a material or component and its number cell is of
// kind info.
void collect_unknown(QStandardItem *parent, QList<QPair<QStandardItem *, QString>> *found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *cell = parent->child(row, col_cat_value);
        if (cell == nullptr)
            continue;
        if (cell->data(attribute_unknown_role).toString() == QLatin1String("Unknown")) {
            const QStandardItem *number = parent->child(row, col_cat_number);
            if (is_material_or_component(parent) && CatalogItem::is_kind(number, ItemKind::info))
                found->append({parent, number->text()});
        }
        if (cell->hasChildren())
            collect_unknown(cell, found);
    }
}

// Returns false so that a caller can log and leave in one statement; a loop that carries on simply
// ignores the result.
bool refuse(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("document"), QStringLiteral("AttributeRowCommands"), function, detail});
    return false;
}

} // namespace

AttributeRowCommands::AttributeRowCommands(Catalog catalog) : m_catalog(std::move(catalog)) {}

CatalogModel *AttributeRowCommands::model() const
{
    return m_catalog.model();
}

// Built anew at each call from the model's current root, or from a null root when there is no
// model.
MaterialRegistry AttributeRowCommands::material_registry() const
{
    const CatalogModel *catalog = model();
    return MaterialRegistry(catalog != nullptr ? catalog->root() : nullptr);
}

// Gives the panel entries themselves, which copying needs for their kind;
// get_attribute_number_selection_list gives the numbers behind them, for deleting.
QList<QListWidgetItem *> AttributeRowCommands::get_attribute_selection_list() const
{
    QList<QListWidgetItem *> items;
    if (m_catalog.attribute_panel() == nullptr)
        return items;
    for (QListWidgetItem *item : m_catalog.attribute_panel()->selectedItems()) {
        const QString number = item->data(user_data_number).toString();
        if (number == attribut_default_obj.current || number == QLatin1String("title") ||
            number == QLatin1String("Lien"))
            continue;
        if (!items.contains(item))
            items.append(item);
    }
    // selectedItems() promises no order, so the entries are sorted by panel row and reach the
    // clipboard from top to bottom.
    std::stable_sort(items.begin(), items.end(), [this](QListWidgetItem *a, QListWidgetItem *b) {
        return m_catalog.attribute_panel()->row(a) < m_catalog.attribute_panel()->row(b);
    });
    return items;
}

QStringList AttributeRowCommands::get_attribute_number_selection_list() const
{
    QStringList numbers;
    if (m_catalog.attribute_panel() == nullptr)
        return numbers;
    for (const QListWidgetItem *item : m_catalog.attribute_panel()->selectedItems()) {
        const QString number = item->data(user_data_number).toString();
        if (number == attribut_default_obj.current || number == QLatin1String("title") ||
            number == QLatin1String("Lien") || numbers.contains(number))
            continue;
        // The entry carrying a set's first number stands for the whole set, so all the set's
        // numbers are added in its place.
        if (number == attribute_val_layer_first)
            numbers += attribute_numbers(attribute_val_layer);
        else if (number == attribute_val_fill_first)
            numbers += attribute_numbers(attribute_val_fill);
        else
            numbers.append(number);
    }
    // The test in the loop looks only at the entry's own number, so an expanded set can still
    // bring in a number that is already listed.
    numbers.removeDuplicates();
    return numbers;
}

// Takes out one row, or all the rows of a group when the number is the group's first member, and
// writes a single history record for them. Any other member of a group goes alone. Returns false,
// with the tree untouched, when the element is no catalog item or the first row wanted is missing.
bool AttributeRowCommands::attribute_delete_action(QStandardItem *element, const QString &number)
{
    CatalogItem *owner = CatalogItem::from(element);
    if (owner == nullptr)
        return false;
    const QList<RowGroup> groups = row_groups();
    // Points into the local list, which therefore has to stay alive and unchanged while the group
    // is in use.
    const RowGroup *group = group_of(groups, number);
    const bool whole_group = group != nullptr && group->members.first() == number;
    const QStringList numbers = whole_group ? group->members : QStringList{number};
    const QString label = whole_group ? group->label : HistoryRecorder::number_label(number);

    // Rows as they stand before anything is taken out, up to the first missing number.
    QList<QPair<QString, int>> rows;
    for (const QString &each : numbers) {
        if (owner->get_attribute_line_by_number(each).isEmpty())
            break;
        rows.append({each, owner->get_row_attribute_by_number(each)});
    }
    if (rows.isEmpty())
        return false;
    QList<int> order;
    for (const auto &row : qAsConst(rows))
        order.append(row.second);
    // Highest row first, so that taking one leaves the positions of the others valid. Rows 4, 5
    // and 6 go as 6, 5, 4; taking 4 first would turn the old row 6 into row 5.
    std::sort(order.begin(), order.end(), std::greater<int>());
    QHash<int, CatalogRow> taken;
    // takeRow() removes the cells without deleting them, so from here they belong to this method
    // until the history record receives them.
    for (int row : qAsConst(order))
        taken.insert(row, element->takeRow(row));
    QList<AttributeData> removed;
    // Goes through the rows in the order of the numbers, not of the removal, and records the
    // position each had before anything was taken out.
    for (const auto &row : qAsConst(rows)) {
        const CatalogRow cells = taken.value(row.second);
        removed.append({guid_of(cells.value(0)), row.second, HeldCells(cells)});
    }
    m_catalog.history.recorder().history_del_attribute(guid_of(element), removed, element->text(),
                                                       label);
    return true;
}

// Works on exactly one selected material or component; otherwise it returns false before a command
// is opened.
bool AttributeRowCommands::attribute_delete()
{
    const QList<QStandardItem *> elements = m_catalog.selected_elements();
    if (elements.size() != 1 || !is_material_or_component(elements.first()))
        return false;
    const QStringList numbers = get_attribute_number_selection_list();
    if (numbers.isEmpty())
        return false;
    QStandardItem *element = elements.first();
    CatalogHistory::Command command(m_catalog.history);
    int deleted = 0;
    for (const QString &number : numbers) {
        // A selection of nothing but 207 still runs to the end and returns true, with no deletion
        // counted.
        if (number == attribut_default_obj.current || number == QLatin1String("207"))
            continue;
        // When a group's first number takes the other members with it, those members find no row
        // on their own turn and return false, so the group counts as one deletion.
        if (attribute_delete_action(element, number))
            ++deleted;
    }
    // Named after the loop, because the name carries the number of deletions that succeeded.
    command.set_name(HistoryRecorder::command_name(
        QStringLiteral("[") + element->text() + QStringLiteral("] ") + tr("Supprimer attribut"),
        deleted));
    m_catalog.select({guid_of(element)}, false, false);
    if (m_catalog.attribute_panel() != nullptr)
        m_catalog.attribute_panel()->setFocus();
    return true;
}

void AttributeRowCommands::attribute_delete_unknown()
{
    if (!model())
        return;
    // The whole list is gathered before the first deletion. The pairs hold the element and the
    // number, not a row position, so they stay right while rows disappear; a number already gone
    // with its group is just not counted.
    QList<QPair<QStandardItem *, QString>> found;
    collect_unknown(model()->root(), &found);
    CatalogHistory::Command command(m_catalog.history);
    int deleted = 0;
    for (const auto &pair : qAsConst(found)) {
        if (attribute_delete_action(pair.first, pair.second))
            ++deleted;
    }
    command.set_name(HistoryRecorder::command_name(tr("Supprimer attribut"), deleted));
}

// Clones the cells of the element's first row with this number. The caller owns the clones and
// must check their count: the result is empty when nothing matches, and shorter than col_cat_count
// when a cell is missing.
CatalogRow AttributeRowCommands::attribute_copy_action(const QStandardItem *element,
                                                       const QString &number) const
{
    if (element == nullptr)
        return CatalogRow();
    for (int row = 0; row < element->rowCount(); ++row) {
        const QStandardItem *value = element->child(row, col_cat_value);
        const QStandardItem *number_cell = element->child(row, col_cat_number);
        // The scan ends at the first row that is not an attribute row, so a number is found only
        // among the attribute rows at the head of the element.
        if (!CatalogItem::is_kind(value, ItemKind::attribute) ||
            !CatalogItem::is_kind(number_cell, ItemKind::info))
            return CatalogRow();
        if (number_cell->text() != number)
            continue;
        CatalogRow copies;
        for (int column = 0; column < col_cat_count; ++column) {
            const CatalogItem *cell = CatalogItem::from(element->child(row, column));
            if (cell == nullptr)
                break;
            copies.append(cell->clone_creation(false));
        }
        return copies;
    }
    return CatalogRow();
}

// Gives the value cells still in the tree, not copies. One missing number empties the whole
// result, so callers compare the size with the count they asked for to know whether the cut is
// complete.
QList<QStandardItem *>
AttributeRowCommands::attribute_get_original(const QStandardItem *element,
                                             const QStringList &numbers) const
{
    QList<QStandardItem *> cells;
    const CatalogItem *owner = CatalogItem::from(element);
    if (!is_material_or_component(element))
        return cells;
    for (const QString &number : numbers) {
        const CatalogRow row = owner->get_attribute_line_by_number(number);
        if (row.isEmpty())
            return QList<QStandardItem *>();
        if (CatalogItem::is_kind(row.first(), ItemKind::attribute))
            cells.append(row.first());
    }
    return cells;
}

void AttributeRowCommands::attribute_copy()
{
    attribute_copy_search(false);
}

void AttributeRowCommands::attribute_cut()
{
    attribute_copy_search(true);
}

// Fills the clipboard with clones and, for a cut, a second clipboard with references to the
// original rows. Neither changes the tree. An entry that cannot be copied whole is skipped, and
// the others go on.
void AttributeRowCommands::attribute_copy_search(bool cut)
{
    const QList<QListWidgetItem *> items = get_attribute_selection_list();
    const QList<QStandardItem *> elements = m_catalog.selected_elements();
    if (items.isEmpty() || elements.isEmpty())
        return;
    // Only the first selected element is read, even when several are selected.
    QStandardItem *source = elements.first();
    if (CatalogItem::is_kind(source, ItemKind::link))
        return;
    m_catalog.clipboards.get_clipboard(attribute_code, true);
    m_catalog.clipboards.clipboard_current = attribute_code;
    const QList<RowGroup> groups = row_groups();
    for (const QListWidgetItem *item : items) {
        const QString kind = item->data(type_role).toString();
        if (kind == QLatin1String("Nom") || kind == QLatin1String("Code") ||
            kind == QLatin1String("Lien"))
            continue;
        const RowGroup *group = nullptr;
        for (const RowGroup &each : groups) {
            if (each.panel_kind == kind)
                group = &each;
        }
        // A group goes in as one entry under its label, its members' cells end to end: three
        // members give 3 * col_cat_count cells.
        if (group != nullptr) {
            CatalogRow cells;
            bool complete = true;
            for (const QString &member : group->members) {
                const CatalogRow copies = attribute_copy_action(source, member);
                if (copies.size() != col_cat_count) {
                    // Clones have no parent that would free them, so the partial row is deleted
                    // here and the rows of earlier members after the loop.
                    qDeleteAll(copies);
                    complete = false;
                    break;
                }
                cells += copies;
            }
            if (!complete) {
                qDeleteAll(cells);
                continue;
            }
            m_catalog.clipboards.clipboard_attribute.append(group->label,
                                                            ClipboardValue::copies(cells));
            if (cut) {
                // A group is marked as cut only if every member's original is found; otherwise
                // just the copies remain. The source element comes first in the entry, ahead of
                // the value cells, so that the paste can tell where the rows come from.
                const QList<QStandardItem *> originals =
                    attribute_get_original(source, group->members);
                if (originals.size() == group->members.size())
                    m_catalog.clipboards.clipboard_attribute_cut.append(
                        group->label, ClipboardValue::references(CatalogRow{source} + originals));
            }
            continue;
        }
        const QString number = item->data(user_data_number).toString();
        const CatalogRow copies = attribute_copy_action(source, number);
        // The definition supplies the name used in the key, so without a host or a definition the
        // entry is dropped along with its clones.
        const AttributeDatasPtr definition =
            m_catalog.host() ? m_catalog.host()->attributes_dict.value(number) : nullptr;
        if (copies.size() != col_cat_count || !definition) {
            qDeleteAll(copies);
            continue;
        }
        // Number 12, name Width and text 30 give "12 -- Width -- 30". The cut entry below takes
        // the same key as its copy.
        const QString key = number + QStringLiteral(" -- ") + definition->name +
                            QStringLiteral(" -- ") + copies.first()->text();
        m_catalog.clipboards.clipboard_attribute.append(key, ClipboardValue::copies(copies));
        // The description is a row of every element, which no deletion takes out either: its
        // cut acts as a copy.
        if (cut && number != QLatin1String("207")) {
            const QList<QStandardItem *> originals = attribute_get_original(source, {number});
            if (originals.size() == 1)
                m_catalog.clipboards.clipboard_attribute_cut.append(
                    key, ClipboardValue::references(CatalogRow{source, originals.first()}));
        }
    }
    m_catalog.paste_buttons_changed(attribute_code);
}

bool AttributeRowCommands::attribute_paste(const QString &title, const QString &id)
{
    // Passing the document's own clipboard by address is what lets the paste recognise it and
    // honour a pending cut.
    return attribute_paste_action(&m_catalog.clipboards.clipboard_attribute, title, id);
}

// Checks that the plan fits and asks its questions before the command opens, so a refusal up to
// that point leaves the tree unchanged. The placement then does the work. Returns true only when
// the rows were placed.
bool AttributeRowCommands::attribute_paste_action(const ClipboardDatas *clipboard,
                                                  const QString &title, const QString &id)
{
    const QList<QStandardItem *> elements = m_catalog.selected_elements();
    if (elements.isEmpty() || clipboard == nullptr)
        return false;
    const AttributePastePlan plan(*clipboard, title, id);
    // Each element must accept the plan: a single one that does not fit stops the paste for all of
    // them.
    for (const QStandardItem *element : elements) {
        if (!plan.fits(element))
            return false;
    }
    // Only the document's own clipboard moves its pending cut.
    CatalogClipboards &clipboards = m_catalog.clipboards;
    const bool own = clipboard == &clipboards.clipboard_attribute;

    // A row can move to one place only, so with several targets the pending cut is dropped and
    // each receives copies. This has to come before the test for a move, which looks at what is
    // left in the cut clipboard.
    if (elements.size() > 1) {
        if (own)
            clipboards.clipboard_attribute_cut.clear();
        // For several elements, a lone entry is accepted only if it holds exactly one row of
        // cells.
        if (plan.rows().size() == 1 && plan.rows().first().second.size() != col_cat_count)
            return false;
        if (!AttributePasteQuestions::several_elements(int(plan.rows().size())))
            return false;
    }
    const bool move = own && clipboards.clipboard_attribute_cut.len_datas() > 0;

    // The rows the elements hold already are updated, or left as they are, as the user says.
    bool update = true;
    QStringList present;
    const bool first_is_folder = CatalogItem::is_kind(elements.first(), ItemKind::folder);
    for (const QStandardItem *element : elements) {
        for (const QString &number : plan.present_in(element)) {
            if (!present.contains(number))
                present.append(number);
        }
        if (first_is_folder || present.isEmpty())
            continue;
        const QMessageBox::StandardButton answer = AttributePasteQuestions::update(present.first());
        // No goes on with the paste but without updating; any answer other than Ok or No abandons
        // it.
        if (answer == QMessageBox::No)
            update = false;
        else if (answer != QMessageBox::Ok)
            return false;
    }

    // The rows with a cut entry move; the others (the description, a row gone from its
    // element since the cut) are pasted as the copies taken at the cut.
    QStandardItem *source = nullptr;
    QHash<QString, AttributeCutData> moves;
    if (move &&
        !AttributePastePlan::cut_moves(clipboards.clipboard_attribute_cut, &source, &moves)) {
        // A failed reading may have filled part of these, so both are reset and the paste goes on
        // with copies alone.
        source = nullptr;
        moves.clear();
    }
    // Held in an optional so that the command can be ended before the method returns.
    std::optional<CatalogHistory::Command> command;
    command.emplace(m_catalog.history);
    // The name follows the moves actually found, so a cut that fell back on copies is named as a
    // plain paste.
    command->set_name(HistoryRecorder::command_name(
        moves.isEmpty() ? tr("Coller") : tr("Couper/Coller"), int(elements.size())));
    // The copies pasted that the host cannot hold, said once at the end.
    OutOfBoundsValues brought(m_catalog.host() != nullptr ? &m_catalog.host()->attributes_dict
                                                          : nullptr,
                              model()->region());
    const MaterialRegistry registry = material_registry();
    AttributePastePlacement placement(plan, source, moves, registry, m_catalog.history.recorder(),
                                      brought);
    const bool placed = placement.place(elements, update);
    // Leaving here keeps the pending cut; the command ends as it goes out of scope.
    if (!placed)
        return false;
    if (own)
        clipboards.clipboard_attribute_cut.clear();
    QStandardItem *last = elements.last();
    if (is_attribute_owner(last))
        m_catalog.select({guid_of(last)}, true, true);
    // The command ends before the values that did not fit are reported, so no message appears
    // while it is still open.
    command.reset();
    CatalogDatas::out_of_bounds_tell(brought);
    return true;
}

// Brings one attribute of the elements with this code and kind in line with the library, and
// returns how many elements changed. A missing row is made only when creation is set. Each change
// is noted by guid in library_synchro_list, with the former text and index for an update, instead
// of going through the history recorder.
int AttributeRowCommands::library_synchro(const QString &code, const QString &number,
                                          const QString &library_value, const QString &index,
                                          const QString &kind, bool creation)
{
    if (!model() || code.isEmpty() || number.isEmpty())
        return 0;
    // The library's text as the catalog may hold it.
    const QString value = XmlCharacters::storable_form(library_value);
    int changed = 0;
    for (QStandardItem *element : material_registry().cells_named(code)) {
        CatalogItem *owner = CatalogItem::from(element);
        // Elements of different kinds can share a code, so the kind is compared as well.
        if (owner == nullptr || owner->kind_code() != kind || !is_attribute_owner(element))
            continue;
        const CatalogRow row = owner->get_attribute_line_by_number(number);
        if (row.isEmpty()) {
            if (!creation || m_catalog.host() == nullptr ||
                m_catalog.host()->creation_line == nullptr)
                continue;
            const int at = owner->get_attribute_insertion_index(number);
            // The row is made from the index, or from the text when the index is "-1".
            const CatalogRow created = m_catalog.host()->creation_line->attribute_line(
                index != QLatin1String("-1") ? index : value, number);
            if (created.size() != col_cat_count ||
                !owner->insertRow(std::min(at, element->rowCount()), created)) {
                // A row that was not inserted has no parent, so its cells are freed here.
                qDeleteAll(created);
                log_attribute(QStringLiteral("library_synchro"), QStringLiteral("no row made"));
                continue;
            }
            library_synchro_list.append(
                LibraryData(true, guid_of(element), guid_of(created.first())));
            ++changed;
            continue;
        }
        QStandardItem *value_cell = row.at(col_cat_value);
        QStandardItem *index_cell = row.value(col_cat_index);
        if (!CatalogItem::is_kind(value_cell, ItemKind::attribute) ||
            !CatalogItem::is_kind(index_cell, ItemKind::info))
            continue;
        // An element that already has the text is neither changed, noted nor counted.
        if (value_cell->text() == value)
            continue;
        QString index_before = index_cell->text();
        QString guid_desc;
        // The description also shows in a cell of the element's own row, in col_cat_desc, so both
        // texts are set together. That cell's guid is noted too, and "-1" replaces the former
        // index in the note.
        if (number == QLatin1String("207")) {
            // A top-level element's row hangs from the model's root.
            QStandardItem *parent = element->parent() ? element->parent() : model()->root();
            QStandardItem *description = parent->child(element->row(), col_cat_desc);
            if (description == nullptr)
                continue;
            description->setText(value);
            guid_desc = guid_of(description);
            index_before = QStringLiteral("-1");
        }
        if (index_before != index)
            index_cell->setText(index);
        // Read before the cell is overwritten, since the note needs the former text.
        const QString value_before = value_cell->text();
        value_cell->setText(value);
        library_synchro_list.append(LibraryData(false, guid_of(element), guid_of(value_cell),
                                                value_before, index_before, guid_desc));
        ++changed;
    }
    return changed;
}

// To be called once after a run of library_synchro calls, which do not mark the catalog as
// modified themselves. It then selects the current elements again; without a view only the mark is
// set.
void AttributeRowCommands::library_synchro_end()
{
    m_catalog.mark_modified();
    if (m_catalog.view() == nullptr)
        return;
    const QStringList guids = m_catalog.view()->get_guid_selection_list();
    if (!guids.isEmpty())
        m_catalog.view()->tree_select_list(guids, false, false);
}

// Adds the given numbers to each selected material or component, with default values. Numbers
// already there are logged and skipped, so the result is true even if no row was added; false
// means that the selection was empty or began with an item of another kind.
bool AttributeRowCommands::attribute_add_list(const QStringList &numbers)
{
    const QList<QStandardItem *> selection = m_catalog.selected_elements();
    if (selection.isEmpty())
        return refuse(QStringLiteral("attribute_add_list"), QStringLiteral("empty selection"));
    if (!is_material_or_component(selection.first()))
        return refuse(QStringLiteral("attribute_add_list"),
                      QStringLiteral("first item is no material or component"));
    const QList<RowGroup> groups = row_groups();
    CatalogHistory::Command command(m_catalog.history);
    command.set_name(HistoryRecorder::command_name(tr("Ajouter attribut"), int(selection.size())));
    for (QStandardItem *element : selection) {
        if (!is_material_or_component(element)) {
            refuse(QStringLiteral("attribute_add_list"), QStringLiteral("item of another kind"));
            continue;
        }
        CatalogItem *owner = CatalogItem::from(element);
        QStringList present = owner->get_attribute_numbers_list();
        // Listing the default number as present makes the loop refuse it like any number the
        // element already has.
        present.prepend(attribut_default_obj.current);
        QVector<QList<AttributeData>> collected(groups.size());
        for (const QString &number : numbers) {
            if (present.contains(number)) {
                refuse(QStringLiteral("attribute_add_list"),
                       QStringLiteral("number already present ") + number);
                continue;
            }
            // Stays empty when neither a special case nor the host's definition supplies a value.
            QString value;
            if (number == QLatin1String("232"))
                value = TarveloDatas::translate_val_232(QString(), app_text.language(), true);
            else if (number == QLatin1String("233"))
                value = TarveloDatas::translate_val_233(QString(), app_text.language(), true);
            else if (number == QLatin1String("235"))
                value = TarveloDatas::translate_val_235(QString(), app_text.language(), true);
            else if (attribute_numbers(attribute_val_room).contains(number))
                value = attribute_default_value(attribute_val_room, number);
            else if (m_catalog.host() != nullptr)
                if (const AttributeDatasPtr definition =
                        m_catalog.host()->attributes_dict.value(number))
                    value = definition->value;
            // Worked out for each number in turn, because every row inserted before it can shift
            // the place. The insertion below also limits it to the current row count.
            const int at = owner->get_attribute_insertion_index(number);
            const CatalogRow row =
                m_catalog.host() && m_catalog.host()->creation_line
                    ? m_catalog.host()->creation_line->attribute_line(value, number)
                    : CatalogRow();
            if (row.size() != col_cat_count ||
                !CatalogItem::is_kind(row.first(), ItemKind::attribute) ||
                !owner->insertRow(std::min(at, element->rowCount()), row)) {
                // A row refused by the tree still belongs to this method and is freed; an empty
                // row passes through here without effect.
                qDeleteAll(row);
                continue;
            }
            // Makes a number given twice in the list count as present the second time.
            present.append(number);
            // Built after the insertion, because the cell knows its row only once it is in the
            // tree.
            const AttributeData data{guid_of(row.first()), row.first()->row(), HeldCells(row)};
            int group_index = -1;
            for (int g = 0; g < groups.size(); ++g) {
                if (groups.at(g).members.contains(number))
                    group_index = g;
            }
            // A number outside any group gets a record of its own at once.
            if (group_index < 0) {
                m_catalog.history.recorder().history_add_attribute(
                    guid_of(element), {data}, element->text(),
                    HistoryRecorder::number_label(number));
                continue;
            }
            collected[group_index].append(data);
            // The group's last member closes its record: with members a, b and c added in turn, a
            // and b are only collected, and c writes one record of three rows under the group's
            // label.
            if (groups.at(group_index).members.last() == number) {
                m_catalog.history.recorder().history_add_attribute(
                    guid_of(element), collected.at(group_index), element->text(),
                    groups.at(group_index).label);
                // Emptied once recorded, so that its rows cannot enter a second record.
                collected[group_index].clear();
            }
        }
    }
    return true;
}
