/*
 * Checks the arguments of an edit, builds the text the history shows for it, and pushes the record
 * on the undo list. An accepted record ends in recorded(), which empties the redo list and then
 * runs the hook; history_del_eles does so once for its whole batch. command_begin and command_end
 * enclose the records of one user command, and the translations cached in m_translated live for
 * that span. The static name methods translate afresh at each call, while element_name_of goes
 * through the cache.
 */
#include "historyrecorder.h"

#include "guidlookup.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"
#include "tree/catalogitem.h"
#include "tree/folder.h"
#include "tree/history/actionsdata.h"

namespace {

const QString arrow = QStringLiteral(" --> ");
// The texts of the elements' records.
const char *const element_pattern = QT_TRANSLATE_NOOP("HistoryRecorder", "%1 %2 : %3");
// The macro marks these texts for the translation files and leaves them in the source language;
// translated() looks them up when a record is made. The context has to be the class's own, as tr()
// searches there. Their addresses serve as the keys of m_translated.
const char *const delete_title = QT_TRANSLATE_NOOP("HistoryRecorder", "Supprimer");
const char *const cut_title = QT_TRANSLATE_NOOP("HistoryRecorder", "Couper/Coller");
const char *const paste_title = QT_TRANSLATE_NOOP("HistoryRecorder", "Coller");
const char *const add_title = QT_TRANSLATE_NOOP("HistoryRecorder", "Ajout");
const QString line_indent = QStringLiteral("     ");

} // namespace

HistoryRecorder::HistoryRecorder(ActionsData &undo_list, ActionsData &redo_list)
    : m_undo_list(undo_list), m_redo_list(redo_list)
{
}

// The records of the redo list describe a tree that the new edit has just changed, so they can no
// longer be replayed. The hook comes last and finds both lists in their final state. The result is
// true so that a recorder can return this call directly.
bool HistoryRecorder::recorded()
{
    m_redo_list.action_clear();
    if (m_recorded_hook)
        m_recorded_hook();
    return true;
}

// Answers false, so that a recorder can log and leave in one statement.
bool HistoryRecorder::refuse(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("document"), QStringLiteral("HistoryRecorder"), function, detail});
    return false;
}

// A cache left from before the command might hold texts of another language, so it starts empty.
void HistoryRecorder::command_begin()
{
    m_translated.clear();
    m_undo_list.command_begin();
}

// A negative answer of the list means that no record was stored for the command.
bool HistoryRecorder::command_end(const QString &name)
{
    m_translated.clear();
    return m_undo_list.command_end(name) >= 0;
}

// The key is the address of `source`, not its text, so the argument has to be one of the constants
// above and not a temporary string.
QString HistoryRecorder::translated(const char *source)
{
    // Outside a command the language may change before the next record.
    if (!m_undo_list.command_open())
        m_translated.clear();
    auto found = m_translated.find(source);
    // Deleting 1000 elements in one command calls tr() twice here, once for the pattern and once
    // for the title.
    if (found == m_translated.end())
        found = m_translated.insert(source, tr(source));
    // The text is returned by value: outside a command, the next call empties the cache while the
    // caller still uses this one.
    return found.value();
}

// The three texts go into one arg() call, which fills the places in a single pass. With chained
// calls, an element named "%3" would have its own name taken for a place to fill. A missing
// element gives an empty kind and name.
QString HistoryRecorder::element_name_of(const char *title, const QStandardItem *element)
{
    const CatalogItem *item = CatalogItem::from(element);
    return translated(element_pattern)
        .arg(translated(title), item != nullptr ? item->kind_code() : QString(),
             element != nullptr ? element->text() : QString());
}

QString HistoryRecorder::command_name(const QString &title, int count)
{
    // Below two, the command's newest record names it. The count takes each language's plural.
    return count < 2 ? QString() : tr("%1 : %n éléments", nullptr, count).arg(title);
}

// The two @ signs are what attribute_rows_name looks for to tell one attribute from a group.
QString HistoryRecorder::number_label(const QString &number)
{
    return QStringLiteral("@") + number + QStringLiteral("@");
}

// The uncached form, for titles that are already translated. `with_kind` false leaves the kind
// code out, as the move and icon records do.
QString HistoryRecorder::element_name(const QString &title, const QStandardItem *element,
                                      bool with_kind)
{
    const CatalogItem *item = CatalogItem::from(element);
    const QString kind = item != nullptr ? item->kind_code() : QString();
    const QString name = element != nullptr ? element->text() : QString();
    if (!with_kind)
        return tr("%1 : %2").arg(title, name);
    return tr("%1 %2 : %3").arg(title, kind, name);
}

// For owner "A", the label "@120@" takes the single title and gives "[A] Ajouter : @120@"; the
// label "Groupe Layer" has no @ and gives "[A] Ajouter attribut : Groupe Layer".
QString HistoryRecorder::attribute_rows_name(const QString &owner_name, const QString &single_title,
                                             const QString &group_title,
                                             const QString &number_label)
{
    const QString &title = number_label.contains(QLatin1Char('@')) ? single_title : group_title;
    return QStringLiteral("[") + owner_name + QStringLiteral("] ") +
           tr("%1 : %2").arg(title, number_label);
}

// A group label wins over the changes. Without one, the last change names the record: changes of
// 120 and then 207 give "modification : 207" after the owner's name. With no changes at all the
// number stays empty.
QString HistoryRecorder::modify_name(const QString &owner_name, const AttributeChanges &changes,
                                     const QString &group_label)
{
    const QString prefix = QStringLiteral("[") + owner_name + QStringLiteral("] ");
    if (!group_label.isEmpty())
        return prefix + tr("modification attribut : %1").arg(group_label);
    const QString last = changes.isEmpty() ? QString() : changes.last().first;
    return prefix + tr("modification : %1").arg(last);
}

// One line per change follows the name. An empty text is shown as a word, so the pair "" and "5"
// reads "Vide --> 5". value() gives an empty text for an entry the list lacks, where at() would
// stop the program in a debug build.
QString HistoryRecorder::modify_tooltip(const QString &name, const AttributeChanges &changes)
{
    const QString empty = tr("Vide");
    QStringList lines;
    for (const auto &change : changes) {
        const QString old_text = change.second.value(0);
        const QString new_text = change.second.value(1);
        lines.append(line_indent + (old_text.isEmpty() ? empty : old_text) + arrow +
                     (new_text.isEmpty() ? empty : new_text));
    }
    return name + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

// The element is already in the tree. `paste` changes the title and nothing else in the record.
bool HistoryRecorder::history_add_ele(const QStandardItem *element, bool paste)
{
    if (!CatalogItem::is_element(element))
        return refuse(QStringLiteral("history_add_ele"), QStringLiteral("no element"));
    m_undo_list.action_add_ele(element_name_of(paste ? paste_title : add_title, element), element);
    return recorded();
}

bool HistoryRecorder::history_del_ele(const QStandardItem *parent, const QStandardItem *element,
                                      int row, const CatalogRow &qs_list)
{
    if (parent == nullptr || !CatalogItem::is_element(element))
        return refuse(QStringLiteral("history_del_ele"), QStringLiteral("no parent or element"));
    // HistoryReplay refuses to put back a record with a negative row or another number of cells,
    // so such a record is not made.
    if (row < 0 || qs_list.size() != col_cat_count)
        return refuse(QStringLiteral("history_del_ele"), QStringLiteral("no row or cells"));
    m_undo_list.action_del_ele(element_name_of(delete_title, element), guid_of(parent), element,
                               row, HeldCells(qs_list));
    return recorded();
}

// The three lists run in parallel: entry k of `cells`, `rows` and `held` describes the same
// element. Lists of different lengths are refused whole, before a record is pushed.
int HistoryRecorder::history_del_eles(const QStandardItem *parent, const QList<CatalogRow> &cells,
                                      const QVector<int> &rows, std::vector<HeldCells> held)
{
    if (parent == nullptr || cells.size() != rows.size() || held.size() != size_t(cells.size())) {
        refuse(QStringLiteral("history_del_eles"), QStringLiteral("no parent or rows"));
        return 0;
    }
    // The parent is the same for the batch, so its guid is read once.
    const QString guid_parent = guid_of(parent);
    int recorded_count = 0;
    // A record per row: hundreds of thousands of rows take a while, the bar tells how far.
    WorkPulse::Progress progress(cells.size());
    for (int k = 0; k < cells.size(); ++k) {
        progress.advance();
        const CatalogRow &row = cells.at(k);
        const QStandardItem *element = row.value(0);
        // A bad entry is logged and skipped while the others are still recorded, so the result may
        // be less than the number of rows given.
        if (!CatalogItem::is_element(element)) {
            refuse(QStringLiteral("history_del_eles"), QStringLiteral("no element"));
            continue;
        }
        if (rows.at(k) < 0 || row.size() != col_cat_count) {
            refuse(QStringLiteral("history_del_eles"), QStringLiteral("no row or cells"));
            continue;
        }
        // The hold moves into the record, which leaves its place in `held` spent; no entry is read
        // twice.
        m_undo_list.action_del_ele(element_name_of(delete_title, element), guid_parent, element,
                                   rows.at(k), std::move(held[size_t(k)]));
        ++recorded_count;
    }
    // Once for the batch: the hook does not run for each of the rows. With no record made, the
    // redo list stays as it was.
    if (recorded_count > 0)
        recorded();
    return recorded_count;
}

// The element already stands at its new row; the rows are those before and after the move within
// one parent.
bool HistoryRecorder::history_move_ele(const QStandardItem *element, int row_before, int row_after)
{
    if (!CatalogItem::is_element(element) || row_before < 0 || row_after < 0)
        return refuse(QStringLiteral("history_move_ele"), QStringLiteral("no element or row"));
    // The row after the move is handed over before the row it came from. Both are plain ints, so a
    // swap would compile and send the replay to the wrong row.
    m_undo_list.action_move_ele(element_name(tr("Déplacement"), element, false), guid_of(element),
                                row_after, row_before);
    return recorded();
}

// The former parent is named by its guid, because the element given hangs from its new parent by
// now.
bool HistoryRecorder::history_cut_ele(const QString &guid_parent, const QStandardItem *element,
                                      int row)
{
    if (guid_parent.isEmpty() || !CatalogItem::is_element(element) || row < 0)
        return refuse(QStringLiteral("history_cut_ele"),
                      QStringLiteral("no parent, element or row"));
    m_undo_list.action_cut_ele(element_name_of(cut_title, element), guid_parent, guid_of(element),
                               row);
    return recorded();
}

bool HistoryRecorder::history_move_materials(const QString &guid_folder,
                                             const QString &guid_material,
                                             const QString &guid_new_folder,
                                             const QString &material_name)
{
    if (guid_folder.isEmpty() || guid_material.isEmpty() || guid_new_folder.isEmpty())
        return refuse(QStringLiteral("history_move_materials"), QStringLiteral("missing guid"));
    // The list takes the new folder's guid before the material's, unlike the parameters of this
    // method. The three are plain texts and a mix-up would go unnoticed until a replay.
    m_undo_list.action_move_materials(tr("Déplacement vers dossier : %1").arg(material_name),
                                      guid_folder, guid_new_folder, guid_material);
    return recorded();
}

bool HistoryRecorder::history_change_icon(const QStandardItem *folder)
{
    // The cast gives null for an item of another kind, so the test below covers a wrong kind as
    // well as no item.
    const auto *item = dynamic_cast<const Folder *>(CatalogItem::from(folder));
    if (item == nullptr)
        return refuse(QStringLiteral("history_change_icon"), QStringLiteral("no folder"));
    // The path read here is the one an undo brings back, which is why it has to be read while the
    // folder still carries it.
    m_undo_list.action_change_icon(element_name(tr("Changement icône"), folder, false),
                                   item->guid(), item->icon_path_str());
    return recorded();
}

bool HistoryRecorder::history_add_attribute(const QString &guid_parent,
                                            const QList<AttributeData> &rows,
                                            const QString &owner_name, const QString &number_label)
{
    if (guid_parent.isEmpty())
        return refuse(QStringLiteral("history_add_attribute"), QStringLiteral("no owner"));
    // Both titles are passed and the label decides between them.
    m_undo_list.action_add_attribute(
        attribute_rows_name(owner_name, tr("Ajouter"), tr("Ajouter attribut"), number_label),
        guid_parent, rows);
    return recorded();
}

bool HistoryRecorder::history_del_attribute(const QString &guid_parent,
                                            const QList<AttributeData> &rows,
                                            const QString &owner_name, const QString &number_label)
{
    if (guid_parent.isEmpty())
        return refuse(QStringLiteral("history_del_attribute"), QStringLiteral("no owner"));
    m_undo_list.action_del_attribute(
        attribute_rows_name(owner_name, tr("Supprimer"), tr("Supprimer attribut"), number_label),
        guid_parent, rows);
    return recorded();
}

// The record is named after the element the attributes left, while both ends are stored by guid.
bool HistoryRecorder::history_cut_attribute(const QString &guid_source, const QString &guid_target,
                                            const QList<AttributeCutData> &rows,
                                            const QString &source_name, const QString &number_label)
{
    if (guid_source.isEmpty() || guid_target.isEmpty())
        return refuse(QStringLiteral("history_cut_attribute"), QStringLiteral("no element"));
    m_undo_list.action_cut_attribute(
        attribute_rows_name(source_name, tr("Couper"), tr("Couper attribut"), number_label),
        guid_source, guid_target, rows);
    return recorded();
}

bool HistoryRecorder::history_modify_attribute(const QString &guid_parent,
                                               const QList<AttributeModifyData> &attribute_data,
                                               const QString &owner_name,
                                               const AttributeChanges &changes,
                                               const QString &group_label)
{
    if (guid_parent.isEmpty())
        return refuse(QStringLiteral("history_modify_attribute"), QStringLiteral("no owner"));
    // Each change is tested before the record is made, so a bad one leaves both lists untouched.
    // Two texts are needed because the tooltip shows the old and the new one.
    for (const auto &change : changes) {
        if (change.first.isEmpty() || change.second.size() != 2)
            return refuse(QStringLiteral("history_modify_attribute"),
                          QStringLiteral("bad change : ") + change.first);
    }
    // The name is also the first line of the tooltip, so it is built once for both.
    const QString name = modify_name(owner_name, changes, group_label);
    m_undo_list.action_modify_attribute(name, modify_tooltip(name, changes), guid_parent,
                                        attribute_data);
    return recorded();
}

bool HistoryRecorder::history_library_synchro(const QList<LibraryData> &library_synchro_list)
{
    // A synchronisation that changed nothing is no error: nothing is logged, and the redo list
    // keeps its records.
    if (library_synchro_list.isEmpty())
        return false;
    m_undo_list.action_library_synchro(tr("Synchronisation"), library_synchro_list);
    return recorded();
}
