// The element editing operations of the catalog document: clipboards, queries, the name
// registries, deleting, copying, cutting and pasting elements.

#include "catalogdatas.h"

#include "document/elementplacer.h"
#include "document/outofboundsvalues.h"
#include "document/pasteplaces.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/catalognames.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "host/creation.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/heldcells.h"
#include "tree/nestingdepth.h"
#include "tree/material.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace {

// Every line logged from here carries the same two leading fields, so a caller passes just the
// function name and the detail.
void log_element(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("CatalogDatas"), function, detail});
}

// The group whose first member stands for a number, or the number itself.
QString group_first(const QString &number)
{
    if (attribute_numbers(attribute_val_layer).contains(number))
        return attribute_val_layer_first;
    if (attribute_numbers(attribute_val_fill).contains(number))
        return attribute_val_fill_first;
    if (attribute_numbers(attribute_val_room).contains(number))
        return attribute_val_room_first;
    return number;
}

// Walks the tree below the parent depth first and appends the numbers in row order, duplicates
// included; get_attributes_list removes those. The parent must not be null.
void collect_numbers(const QStandardItem *parent, QStringList *numbers)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        if (cell == nullptr)
            continue;
        // An attribute row gives its number and is not descended into, while any other cell that
        // has children is searched in turn.
        if (CatalogItem::is_kind(cell, ItemKind::attribute)) {
            const QStandardItem *number = parent->child(row, col_cat_number);
            const QVariant text = number ? number->data(Qt::DisplayRole) : QVariant();
            // Display data that is missing or is not a string is skipped, so the list never
            // receives an empty entry standing in for a missing cell.
            if (text.type() == QVariant::String)
                numbers->append(text.toString());
        } else if (cell->hasChildren()) {
            collect_numbers(cell, numbers);
        }
    }
}

// Falls back to the code stored under type_role when the item is not a CatalogItem. The item
// itself must not be null, since the fallback reads from it.
QString kind_code_of(const QStandardItem *item)
{
    const CatalogItem *cell = CatalogItem::from(item);
    return cell ? cell->kind_code() : item->data(type_role).toString();
}

// Whether `item` is `ancestor` or lies below it.
bool is_within(const QStandardItem *item, const QStandardItem *ancestor)
{
    for (const QStandardItem *at = item; at != nullptr; at = at->parent()) {
        if (at == ancestor)
            return true;
    }
    return false;
}

// The text is escaped before the tags go round it, so an element name containing "<" or "&" is
// displayed as typed instead of being read as markup.
QString bold(const QString &text)
{
    return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>");
}

} // namespace

// -------------------------------------------------------------------------------------------
// Clipboards and queries

QPair<ClipboardDatas *, ClipboardDatas *> CatalogDatas::get_clipboard(const QString &kind,
                                                                      bool reset)
{
    QPair<ClipboardDatas *, ClipboardDatas *> pair{nullptr, nullptr};
    if (kind == folder_code)
        pair = {&clipboard_folder, &clipboard_folder_cut};
    else if (kind == material_code)
        pair = {&clipboard_material, &clipboard_material_cut};
    else if (kind == component_code)
        pair = {&clipboard_component, &clipboard_component_cut};
    else if (kind == link_code)
        pair = {&clipboard_link, &clipboard_link_cut};
    else if (kind == attribute_code)
        pair = {&clipboard_attribute, &clipboard_attribute_cut};
    // Both clipboards are emptied together because the paste matches a cut entry to its copy by
    // place: a cut list surviving from an earlier operation could line up with the wrong copies.
    if (reset && pair.first != nullptr) {
        pair.first->clear();
        pair.second->clear();
    }
    return pair;
}

// Lists the attribute numbers used in the catalog, one per group, in tree order until sorted. An
// order of 1 sorts descending and any other value ascending. Without a model the list is empty.
QStringList CatalogDatas::get_attributes_list(int order_column, int order) const
{
    QStringList all;
    if (m_model)
        collect_numbers(m_model->root(), &all);
    QStringList numbers;
    for (const QString &number : qAsConst(all)) {
        // The exclusion looks at the number as it stands in the tree, before grouping.
        if (number == attribut_default_obj.current || number == QLatin1String("207"))
            continue;
        const QString first = group_first(number);
        if (!numbers.contains(first))
            numbers.append(first);
    }
    const bool descending = order == 1;
    // Column 0 sorts by numeric value, so "10", "9", "100" becomes 9, 10, 100. The other columns
    // compare as text, which gives "10", "100", "9".
    if (order_column == 0) {
        bool all_whole = true;
        for (const QString &number : qAsConst(numbers)) {
            bool ok = false;
            number.toLongLong(&ok);
            all_whole = all_whole && ok;
        }
        // One number that does not parse as a whole number cancels the numeric sort, and the list
        // stays in the order the tree gave.
        if (all_whole)
            std::stable_sort(numbers.begin(), numbers.end(),
                             [descending](const QString &a, const QString &b) {
                                 return descending ? a.toLongLong() > b.toLongLong()
                                                   : a.toLongLong() < b.toLongLong();
                             });
    } else {
        std::stable_sort(numbers.begin(), numbers.end(),
                         [descending](const QString &a, const QString &b) {
                             // Descending swaps the operands rather than negating the comparison:
                             // a negated "less than" would be true for equal values, which
                             // std::stable_sort does not allow.
                             return descending ? b < a : a < b;
                         });
    }
    return numbers;
}

// Prefers the selected part of the field, then its whole text, then the fallback. A null field or
// an unsupported widget type matches no cast, leaves both texts empty and so yields the fallback.
QString CatalogDatas::search_selected_text(const QWidget *field, const QString &fallback)
{
    QString selected;
    QString whole;
    if (const auto *line = qobject_cast<const QLineEdit *>(field)) {
        selected = line->selectedText();
        whole = line->text();
    } else if (const auto *combo = qobject_cast<const QComboBox *>(field)) {
        // A combo box that is not editable has no line edit, hence the test before asking for its
        // selection; its current text still serves as the whole text.
        selected = combo->lineEdit() ? combo->lineEdit()->selectedText() : QString();
        whole = combo->currentText();
    } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field)) {
        selected = plain->textCursor().selectedText();
        whole = plain->toPlainText();
    } else if (const auto *rich = qobject_cast<const QTextEdit *>(field)) {
        selected = rich->textCursor().selectedText();
        whole = rich->toPlainText();
    }
    if (!selected.isEmpty())
        return selected;
    return whole.isEmpty() ? fallback : whole;
}

// Finds the text to search for from the single selected item. The item's own text is the fallback;
// when the keyboard focus lies in one of the attribute editors, the text of that editor's field
// takes precedence. No selection, or several items, gives an empty string.
QString CatalogDatas::search_current_selection_text() const
{
    if (hierarchy == nullptr)
        return QString();
    const QList<QStandardItem *> selection = hierarchy->get_qs_selection_list();
    if (selection.size() != 1)
        return QString();
    const QString fallback = selection.first()->text();
    const QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || focus->parentWidget() == nullptr || attributes_detail == nullptr)
        return fallback;
    static const QStringList value_kinds = {QStringLiteral("Nom"),     QStringLiteral("Code"),
                                            QStringLiteral("Ligne"),   QStringLiteral("Date"),
                                            QStringLiteral("Texture"), QStringLiteral("Formule"),
                                            QStringLiteral("Combo")};
    for (int row = 0; row < attributes_detail->count(); ++row) {
        QListWidgetItem *item = attributes_detail->item(row);
        const QString kind = item->data(type_role).toString();
        if (kind == QLatin1String("Checkbox") || kind == QLatin1String("Lien"))
            continue;
        const QWidget *editor = attributes_detail->itemWidget(item);
        // The editor holding the focus is found by ancestry, because the focused widget is a field
        // somewhere inside the row's widget and not the row widget itself.
        if (editor == nullptr || !editor->isAncestorOf(focus))
            continue;
        // These kinds have a single value field, so it is looked up by name whichever child of the
        // editor has the focus. If it is not found, search_selected_text receives null and returns
        // the fallback.
        if (value_kinds.contains(kind))
            return search_selected_text(
                editor->findChild<QWidget *>(QStringLiteral("value_attrib")), fallback);
        // Editors with several fields need the one being used. A kind not named here leaves the
        // list empty and ends at the fallback.
        QStringList fields;
        if (kind == QLatin1String("Layer"))
            fields = QStringList{QStringLiteral("value_141")};
        else if (kind == QLatin1String("Remplissage"))
            fields = QStringList{QStringLiteral("style"), QStringLiteral("surface")};
        else if (kind == QLatin1String("Piece"))
            fields = QStringList{QStringLiteral("valeur_fav"), QStringLiteral("valeur_231"),
                                 QStringLiteral("valeur_235"), QStringLiteral("valeur_232"),
                                 QStringLiteral("valeur_233")};
        for (const QString &name : qAsConst(fields)) {
            const QWidget *field = editor->findChild<QWidget *>(name);
            // The focus may sit on the field itself or on a widget inside it, so both are
            // accepted.
            if (field != nullptr && (field == focus || field->isAncestorOf(focus)))
                return search_selected_text(field, fallback);
        }
        return fallback;
    }
    return fallback;
}

// A material whose index is not valid is left out, so the list can be shorter than the number of
// materials bearing the name, and it can be empty although the material exists.
QList<QModelIndex> CatalogDatas::get_qm_filter_by_material_name(const QString &name) const
{
    QList<QModelIndex> indexes;
    if (hierarchy == nullptr)
        return indexes;
    for (const QStandardItem *material : registry().materials_named(name)) {
        const QModelIndex index = hierarchy->get_qm_filter_by_qs(material);
        if (index.isValid())
            indexes.append(index);
    }
    return indexes;
}

QStandardItem *CatalogDatas::get_qs_by_material_name(const QString &name) const
{
    return registry().get_qs_by_material_name(name);
}

void CatalogDatas::goto_material(const QString &name)
{
    // The signal goes out before the lookup, so it is sent even when the material turns out to be
    // missing.
    emit search_end_signal();
    const QStandardItem *material = get_qs_by_material_name(name);
    // Existing in the catalog is not enough: the name must also give a valid index in the
    // hierarchy. Without a hierarchy the index list is empty, so that case ends in the same
    // message.
    if (material == nullptr || get_qm_filter_by_material_name(name).isEmpty()) {
        MessageDialog(tr("L'ouvrage n'a pas été trouvé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      warning_icon);
        return;
    }
    tree_select({material->data(guid_role).toString()}, true, true);
}

void CatalogDatas::goto_component(const QString &material_name, const QString &component_name)
{
    emit search_end_signal();
    // The cast is unchecked: it relies on the registry returning Material objects for a material
    // name. A null result stays null through the cast and is tested next.
    const auto *material = static_cast<Material *>(get_qs_by_material_name(material_name));
    if (material == nullptr) {
        MessageDialog(tr("L'ouvrage n'a pas été trouvé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      warning_icon);
        return;
    }
    const QStandardItem *component = material->get_component_by_name(component_name);
    // The component's own index is tested, as a component can exist in the material without having
    // a valid index in the hierarchy.
    if (component == nullptr || hierarchy == nullptr ||
        !hierarchy->get_qm_filter_by_qs(component).isValid()) {
        MessageDialog(tr("Le composant n'a pas été trouvé."), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      warning_icon);
        return;
    }
    tree_select({component->data(guid_role).toString()}, true, false);
}

// Does nothing without a hierarchy or with an empty list, so callers can pass whatever they
// gathered, even when nothing was placed.
void CatalogDatas::tree_select(const QStringList &guids, bool scroll_to, bool expand)
{
    if (hierarchy != nullptr && !guids.isEmpty())
        hierarchy->tree_select_list(guids, scroll_to, expand);
}

// Keeps the order the hierarchy gives and drops the selected items that are not elements. Copying,
// deleting and locating a paste start from this list.
QList<QStandardItem *> CatalogDatas::selected_elements() const
{
    QList<QStandardItem *> elements;
    if (hierarchy == nullptr)
        return elements;
    for (QStandardItem *item : hierarchy->get_qs_selection_list()) {
        if (CatalogItem::is_element(item))
            elements.append(item);
    }
    return elements;
}

// -------------------------------------------------------------------------------------------
// Name registries

MaterialRegistry CatalogDatas::registry() const
{
    return MaterialRegistry(m_model ? m_model->root() : nullptr);
}

void CatalogDatas::material_update_link_number(const QString &name) const
{
    registry().material_update_link_number(name);
}

void CatalogDatas::material_refresh_look(const QString &name) const
{
    registry().material_refresh_look(name);
}

bool CatalogDatas::material_code_renamed(const QString &old_name, const QString &new_name) const
{
    return registry().material_code_renamed(old_name, new_name);
}

bool CatalogDatas::material_desc_changed(const QString &name, const QString &description) const
{
    return registry().material_desc_changed(name, description);
}

bool CatalogDatas::material_is_deletable(const QStandardItem *item)
{
    return MaterialRegistry::material_is_deletable(item);
}

// A false return means the element must stay in the tree. On true the caller still has to take the
// row out and record it, as catalog_delete and attribute_paste_manage do.
bool CatalogDatas::material_delete(const QStandardItem *item) const
{
    return registry().material_delete(item);
}

bool CatalogDatas::material_add(const QStandardItem *item) const
{
    return registry().material_add(item);
}

bool CatalogDatas::link_get_structure(const QString &name, QStandardItem *preview_parent,
                                      QSet<QString> &visited) const
{
    return registry().link_get_structure(name, preview_parent, visited);
}

bool CatalogDatas::link_get_forbidden_list(const QString &name, QSet<QString> &names) const
{
    return registry().link_get_forbidden_list(name, names);
}

// Hands over the raw selection, not just elements; the action itself stops at an item that is not
// a named material of a folder.
bool CatalogDatas::material_to_new_folder()
{
    if (hierarchy == nullptr)
        return false;
    return material_to_new_folder_action(hierarchy->get_qs_selection_list());
}

// Moves all the material rows of the folder, whether selected or not, and leaves other rows, such
// as the new folder itself, where they are. The new folder must be a CatalogItem, because its
// insertion index is read without a test.
void CatalogDatas::materials_into_folder(QStandardItem *folder, QStandardItem *new_folder)
{
    const int insertion = CatalogItem::from(new_folder)->get_insertion_index();
    // Going from the bottom up keeps the rows still to visit at their numbers when one is taken.
    // Inserting each at the same index also preserves the order: from A, B, C, first C goes in,
    // then B above it, then A above B.
    for (int row = folder->rowCount() - 1; row >= 0; --row) {
        if (!CatalogItem::is_kind(folder->child(row, col_cat_value), ItemKind::material))
            continue;
        const CatalogRow cells = folder->takeRow(row);
        // takeRow has given up the tree's ownership of the cells, so a row that cannot be inserted
        // must be deleted here or it would leak.
        if (!insert_catalog_row(new_folder, insertion, cells, QStringLiteral("CatalogDatas"),
                                QStringLiteral("materials_into_folder")))
            qDeleteAll(cells);
    }
}

// Works in three passes: check depth, create one new folder per parent folder, then fill the
// folders and record the moves. The depth refusal comes before the Command is made, so it leaves
// the catalog unchanged. A false return after that point can still come with some folders moved.
bool CatalogDatas::material_to_new_folder_action(const QList<QStandardItem *> &materials)
{
    if (materials.isEmpty() || tarvelo_datas == nullptr || tarvelo_datas->creation_line == nullptr)
        return false;
    // Sorting by name decides which material names the new folder: the first in this order among
    // those selected in the same parent. The caller's list is left as it was.
    QList<QStandardItem *> sorted = materials;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const QStandardItem *a, const QStandardItem *b) { return a->text() < b->text(); });
    // Every material of a folder goes one level down, into the new folder.
    for (const QStandardItem *material : qAsConst(sorted)) {
        const QStandardItem *folder = material->parent();
        if (folder == nullptr)
            continue;
        // The new folder sits one level below the old one and its materials one further, hence 2:
        // for a folder at level 3 the new folder is at 4 and the materials at 5.
        const int level = NestingDepth::level_of(folder) + 2;
        // All the materials of the folder are tested, not just the selected ones, since
        // materials_into_folder moves them all.
        for (int row = 0; row < folder->rowCount(); ++row) {
            const QStandardItem *sibling = folder->child(row, col_cat_value);
            if (CatalogItem::is_kind(sibling, ItemKind::material) &&
                !NestingDepth::fits_at(sibling, level)) {
                depth_refusal_show();
                return false;
            }
        }
    }
    QHash<QStandardItem *, QStandardItem *> new_folders;
    QStringList selection;
    bool sound = true;
    // The folders the materials leave, each once.
    QList<QStandardItem *> left_folders;
    // Several selected materials can share a folder; listing it once keeps its rows from being
    // counted twice for the busy window.
    for (const QStandardItem *material : qAsConst(sorted)) {
        if (material->parent() != nullptr && !left_folders.contains(material->parent()))
            left_folders.append(material->parent());
    }
    const BusyWindow busy(loading.get(),
                          element_rows_within(left_folders, BusyWindow::element_rows_threshold));
    Command command(*this);
    for (QStandardItem *material : qAsConst(sorted)) {
        QStandardItem *folder = material->parent();
        const QStandardItem *description =
            folder ? folder->child(material->row(), col_cat_desc) : nullptr;
        // A top-level material has no parent item, so its description is null and it is refused
        // here as well. The break stops the creation of further folders, but those already created
        // are still filled and recorded below.
        if (!CatalogItem::is_kind(material, ItemKind::material) ||
            !CatalogItem::is_kind(folder, ItemKind::folder) || material->text().isEmpty() ||
            description == nullptr) {
            log_element(QStringLiteral("material_to_new_folder_action"),
                        QStringLiteral("not a named material of a folder"));
            sound = false;
            break;
        }
        // A second selected material of the same folder needs no folder of its own.
        if (new_folders.contains(folder))
            continue;
        const CatalogRow row =
            tarvelo_datas->creation_line->folder_line(material->text(), description->text());
        if (row.size() != col_cat_count ||
            !insert_catalog_row(folder, -1, row, QStringLiteral("CatalogDatas"),
                                QStringLiteral("material_to_new_folder"))) {
            // The new row has not entered the tree, so its cells still belong to this function.
            qDeleteAll(row);
            sound = false;
            break;
        }
        new_folders.insert(folder, row.first());
        selection.append(row.first()->data(guid_role).toString());
    }
    for (QStandardItem *material : qAsConst(sorted)) {
        // The first of a folder's materials names its new folder.
        QStandardItem *folder = material->parent();
        QStandardItem *new_folder = new_folders.value(folder);
        // After a folder has been emptied, its other selected materials have the new folder as
        // parent. That is not a key of the map, so they are skipped and the folder is moved and
        // recorded once.
        if (new_folder == nullptr)
            continue;
        new_folders.remove(folder);
        materials_into_folder(folder, new_folder);
        // The identifiers are read after the move, which works because the rows were moved and not
        // rebuilt: the folder and the material are still the same items.
        history_move_materials(folder->data(guid_role).toString(),
                               material->data(guid_role).toString(),
                               new_folder->data(guid_role).toString(), material->text());
    }
    command.set_name(
        HistoryRecorder::command_name(tr("Déplacement vers dossier"), int(selection.size())));
    tree_select(selection, true, true);
    change_made = true;
    return sound;
}

// -------------------------------------------------------------------------------------------
// Deleting

void CatalogDatas::catalog_delete()
{
    // An element below another selected one goes with it: taken out on its own first, it would
    // leave a record that no undo could put back.
    const QList<QStandardItem *> selection = selected_elements();
    QList<QStandardItem *> elements;
    for (QStandardItem *element : selection) {
        bool below = false;
        for (const QStandardItem *other : selection)
            below = below || (other != element && is_within(element, other));
        if (!below)
            elements.append(element);
    }
    if (elements.isEmpty() || !m_model)
        return;
    QStringList names;
    for (const QStandardItem *element : elements)
        names.append(element->text());
    // For one element the question stands alone; for several, the names go with it as a list.
    const bool single = elements.size() == 1;
    const MessageDialog question(single ? tr("Voulez-vous vraiment supprimer cet élément ?")
                                        : tr("Voulez-vous vraiment supprimer ces éléments ?"),
                                 QString(), QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Ok, QStringLiteral("Ok"), tr("Non"), QString(),
                                 tr("Annuler"), warning_icon, single ? QVariant() : QVariant(names),
                                 false);
    // No, Cancel and closing without Ok all end here, before any name or row has been touched.
    if (question.response() != QMessageBox::Ok)
        return;

    BusyWindow busy(loading.get(),
                    element_rows_within(elements, BusyWindow::element_rows_threshold));
    const MaterialRegistry names_registry = registry();
    Command command(*this);
    int deleted = 0;
    QStringList refused;
    QStandardItem *first_parent = nullptr;
    int first_row = -1;
    // The elements are taken from last to first, so refused names are prepended to come out in
    // selection order in the message.
    for (int i = elements.size() - 1; i >= 0; --i) {
        QStandardItem *element = elements.at(i);
        if (!names_registry.material_delete(element)) {
            refused.prepend(element->text());
            continue;
        }
        // Parent and row must be read before takeRow, since a taken element no longer has either.
        // The registry has to agree before that, as it decides whether the row may leave at all.
        QStandardItem *parent = catalog_parent(element);
        const int row = element->row();
        const CatalogRow cells = parent->takeRow(row);
        history_del_ele(parent, cells.first(), row, cells);
        ++deleted;
        // Remembers the smallest removed row of the parent handled last. When the parent changes,
        // the place starts over, because row numbers of different parents cannot be compared.
        if (first_parent == nullptr || parent != first_parent || row < first_row) {
            first_parent = parent;
            first_row = row;
        }
    }
    command.set_name(HistoryRecorder::command_name(tr("Supprimer"), deleted));
    if (!refused.isEmpty()) {
        // The message must not wait under the busy window.
        busy.end();
        MessageDialog(refused.size() == 1
                          ? tr("Un élément n'a pas été supprimé, il est encore utilisé en tant "
                               "que lien.")
                          : tr("Des éléments n'ont pas été supprimés, il sont encore utilisé en "
                               "tant que lien."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), error_icon, QVariant(refused), true);
    }
    if (first_parent != nullptr) {
        // The row now at the removed one's place, else the one before, else the parent.
        const QStandardItem *next = nullptr;
        // With rows 0 to 3 and rows 1 and 3 removed, two rows remain and first_row is 1: min(1, 1)
        // selects the former row 2. If just the last row went, the bound falls on the row before
        // it. An emptied parent gives -1 and the loop does not run.
        for (int row = std::min(first_row, first_parent->rowCount() - 1); row >= 0; --row) {
            const QStandardItem *cell = first_parent->child(row, col_cat_value);
            if (CatalogItem::is_element(cell)) {
                next = cell;
                break;
            }
        }
        // The root is not selected as a replacement: when nothing is left directly under it, the
        // selection is not changed here.
        if (next == nullptr && first_parent != m_model->root())
            next = first_parent;
        if (next != nullptr)
            tree_select({next->data(guid_role).toString()}, true, false);
    }
    // Every element refused, nothing changed.
    if (deleted > 0)
        change_made = true;
}

// -------------------------------------------------------------------------------------------
// Copying and cutting

CatalogRow CatalogDatas::catalog_copy_search_column(const QStandardItem *parent, int row) const
{
    const CatalogRow cells = catalog_row_at(parent, row);
    if (cells.isEmpty() || !CatalogItem::is_element(cells.first()))
        return CatalogRow();
    for (const QStandardItem *cell : cells) {
        if (CatalogItem::from(cell) == nullptr)
            return CatalogRow();
    }
    return CatalogModel::clone_line(cells, false);
}

// Copies each selected element into the clipboard of its kind. A cut takes nothing out of the
// tree: it also notes the parent and the element in the cut clipboard, and the move happens at the
// paste.
void CatalogDatas::catalog_copy_action(bool cut)
{
    const QList<QStandardItem *> selection = selected_elements();
    const BusyWindow busy(loading.get(),
                          element_rows_within(selection, BusyWindow::element_rows_threshold));
    QSet<QString> reset_kinds;
    // The paste buttons follow the last kind copied, once: each update reads the tree's whole
    // selection again.
    QString copied_kind;
    for (QStandardItem *element : selection) {
        const QString kind = kind_code_of(element);
        clipboard_current = kind;
        // A kind's clipboards are emptied at its first element in the selection. With two folders
        // and a material selected, the second folder is added to the first, and the component
        // clipboard keeps its earlier content.
        const QPair<ClipboardDatas *, ClipboardDatas *> clipboards =
            get_clipboard(kind, !reset_kinds.contains(kind));
        reset_kinds.insert(kind);
        if (clipboards.first == nullptr)
            continue;
        // Unnamed elements are skipped before either append, so the copy and cut clipboards keep
        // the same number of entries.
        if (element->text().isEmpty())
            continue;
        QStandardItem *parent = catalog_parent(element);
        const QString key = ElementPlacer::element_key(catalog_row_at(parent, element->row()));
        const CatalogRow clone = catalog_copy_search_column(parent, element->row());
        // The copy stops at the first row that cannot be cloned; entries appended before it
        // remain, and the empty kind is what the buttons receive.
        if (clone.isEmpty()) {
            emit paste_buttons_signal(QString());
            return;
        }
        clipboards.first->append(key, ClipboardValue::copies(clone));
        // The pair {parent, element} is read back by attribute_paste_manage, which expects two
        // cells with the element second. It must be appended together with the copy so that both
        // stand at the same place.
        if (cut)
            clipboards.second->append(key, ClipboardValue::references({parent, element}));
        copied_kind = kind;
    }
    if (!copied_kind.isEmpty())
        emit paste_buttons_signal(copied_kind);
}

// -------------------------------------------------------------------------------------------
// Pasting

void CatalogDatas::catalog_paste(const QString &kind)
{
    const QPair<ClipboardDatas *, ClipboardDatas *> clipboards = get_clipboard(kind);
    if (clipboards.first != nullptr)
        attribute_paste_manage(clipboards.first, clipboards.second);
}

// Pastes either the whole clipboard or the one entry matching the title and id. Attributes go
// through attribute_paste, the other kinds through attribute_paste_manage. clipboard_current
// changes only after a paste that reports success.
bool CatalogDatas::hierarchy_paste_action(const QString &title, const QString &kind,
                                          const QString &id, bool whole)
{
    const QPair<ClipboardDatas *, ClipboardDatas *> clipboards = get_clipboard(kind);
    if (clipboards.first == nullptr || clipboards.second == nullptr)
        return false;
    const bool attributes = kind == attribute_code;
    bool pasted = false;
    if (whole) {
        pasted = attributes ? attribute_paste()
                            : attribute_paste_manage(clipboards.first, clipboards.second);
    } else if (clipboards.first->check_title_exist(title)) {
        pasted = attributes
                     ? attribute_paste(title, id)
                     : attribute_paste_manage(clipboards.first, clipboards.second, title, id);
    } else {
        log_element(QStringLiteral("hierarchy_paste_action"), QStringLiteral("no entry ") + title);
        return false;
    }
    if (!pasted) {
        log_element(QStringLiteral("hierarchy_paste_action"), QStringLiteral("not pasted"));
        return false;
    }
    clipboard_current = kind;
    return true;
}

// Chooses the entries, tells moves from copies, asks the user's questions, checks depth, then
// places the rows and reports. All the refusals that return false come before the first row is
// placed, so they leave the tree as it was. True means the placing phase was reached, even if some
// rows were refused there.
bool CatalogDatas::attribute_paste_manage(ClipboardDatas *clipboard, ClipboardDatas *clipboard_cut,
                                          const QString &title, const QString &id)
{
    if (clipboard == nullptr || !m_model)
        return false;
    QStringList titles = clipboard->get_titles_list(true);
    QString real_title;
    // The entries pasted, by their place in the clipboard; the cut clipboard holds the cut
    // elements at the same places.
    QList<int> entries;
    const QList<ClipboardDatas::Entry> &datas = clipboard->datas();
    const ClipboardValue *chosen = title.isEmpty() ? nullptr : clipboard->get_datas_title(title, id);
    for (int k = 0; k < datas.size(); ++k) {
        // The chosen entry is recognised by its address in the list, not by its name, so another
        // entry with the same title is not taken for it.
        if (chosen != nullptr && &datas.at(k).value != chosen)
            continue;
        const CatalogRow cells = datas.at(k).value.cells();
        if (cells.size() == col_cat_count && CatalogItem::is_element(cells.first()))
            entries.append(k);
        else
            log_element(QStringLiteral("attribute_paste_manage"),
                        QStringLiteral("malformed clipboard row"));
        if (chosen != nullptr)
            break;
    }
    if (entries.isEmpty())
        return false;
    // The name is read from the cell, since recherche_existant compares it with the names
    // displayed under the destination.
    if (chosen != nullptr)
        real_title = datas.at(entries.first()).value.cells().first()->text();

    // A cut element moves as it is now. One that has left the tree since (deleted, or its
    // addition undone) is pasted as the copy taken at the cut; with none left in the tree, the
    // paste is a copy's, questions included.
    QList<CatalogRow> rows;
    QList<QStandardItem *> cut_elements;
    bool moving = false;
    // Places correspond only when both clipboards have as many entries. After a plain copy the cut
    // clipboard was emptied, so the lengths differ and no entry is treated as a move.
    const bool same_entries =
        clipboard_cut != nullptr && clipboard_cut->len_datas() == clipboard->len_datas();
    for (int k : qAsConst(entries)) {
        rows.append(datas.at(k).value.cells());
        QStandardItem *element = nullptr;
        if (same_entries) {
            const CatalogRow cut_cells = clipboard_cut->datas().at(k).value.cells();
            element = cut_cells.size() == 2 ? cut_cells.at(1) : nullptr;
            // An item taken out of the tree has no model any more, and one belonging to another
            // model is not of this catalog; in both cases the copy is used instead.
            if (element != nullptr && (element->model() != m_model || catalog_parent(element) == nullptr))
                element = nullptr;
        }
        cut_elements.append(element);
        moving = moving || element != nullptr;
    }
    // With nothing left to move, the stale cut is dropped so that later pastes are plain copies
    // too.
    if (!moving && clipboard_cut != nullptr)
        clipboard_cut->clear();
    // What the rows bring that the host or an XML file cannot hold, told once at the end.
    // Texts an XML file cannot hold are made storable on copies before anything is placed:
    // the rows the clipboard refers to (a library's) stay as they are.
    OutOfBoundsValues brought(tarvelo_datas != nullptr ? &tarvelo_datas->attributes_dict : nullptr);
    // The copies are kept here until the function returns, because rows refers to their cells up
    // to the last check_element. Replacing the rows now, before the question about children, also
    // matters: that answer is later matched by the cells' addresses.
    std::vector<HeldCells> storable_copies;
    for (int k = 0; k < rows.size(); ++k) {
        if (cut_elements.at(k) != nullptr || OutOfBoundsValues::storable_row(rows.at(k)))
            continue;
        const CatalogRow copy = CatalogModel::clone_line(rows.at(k), false);
        if (copy.size() != col_cat_count)
            continue;
        brought.make_storable(copy);
        storable_copies.emplace_back(copy);
        rows[k] = copy;
    }
    // A cut element below another cut one goes with it.
    QList<bool> carried;
    // If a folder and a material inside it were both cut, the material is marked carried: moving
    // the folder brings it along, and moving it separately would pull it out of the folder.
    for (const QStandardItem *element : qAsConst(cut_elements)) {
        bool below = false;
        for (const QStandardItem *other : qAsConst(cut_elements))
            below = below || (element != nullptr && other != nullptr && other != element &&
                              is_within(element, other));
        carried.append(below);
    }

    QList<CatalogRow> with_children;
    // As soon as one element moves, no question about children is asked: the entries that fall
    // back to their copies bring their children as well.
    if (moving) {
        with_children = rows;
    } else {
        const std::optional<QList<CatalogRow>> answer = recherche_enfants(rows);
        // No value means the user cancelled. An empty list is a different answer: the paste goes
        // on without children.
        if (!answer)
            return false;
        with_children = *answer;
    }
    // Whether each row's children go with it: a cut row moves whole.
    QVector<bool> branch_goes(rows.size());
    for (int k = 0; k < rows.size(); ++k)
        branch_goes[k] = cut_elements.at(k) != nullptr || with_children.contains(rows.at(k));
    QList<PasteDestination> records = recherche_localisation(clipboard->type_element(), titles);
    // Either the user cancelled a location question or no selected element can receive this kind.
    if (records.isEmpty())
        return false;

    // A cut row can go neither into itself nor below itself.
    if (moving) {
        for (const QStandardItem *cut_element : qAsConst(cut_elements)) {
            if (cut_element == nullptr)
                continue;
            for (const PasteDestination &record : qAsConst(records)) {
                // Every destination is tested before any move: placing an element under its own
                // branch would detach that branch from the tree.
                if (is_within(record.qstandarditem_destination.item(), cut_element)) {
                    MessageDialog(tr("Un élément coupé ne peut pas être collé dans lui-même ni "
                                     "dans l'un de ses enfants."),
                                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                                  QString(), QString(), QString(), warning_icon);
                    return false;
                }
            }
        }
    } else {
        // Namesakes are asked about for copies only; a move places its elements without that
        // question.
        records = recherche_existant(records, real_title, titles);
        if (records.isEmpty())
            return false;
    }

    // Nothing is placed when one of the rows would nest the catalog too deep to be opened.
    for (const PasteDestination &record : qAsConst(records)) {
        const QStandardItem *destination = record.qstandarditem_destination.item();
        if (destination == nullptr || record.ignorer)
            continue;
        for (int k = 0; k < rows.size(); ++k) {
            if (carried.at(k))
                continue;
            const QStandardItem *element =
                cut_elements.at(k) != nullptr ? cut_elements.at(k) : rows.at(k).first();
            const bool children = branch_goes.at(k);
            if (!NestingDepth::fits_under(destination, {element}, children)) {
                depth_refusal_show();
                return false;
            }
        }
    }

    // Each row goes to every destination, with its branch when its children go with it.
    int touched = 0;
    // Estimates the rows to be written, stopping at the threshold where the exact figure no longer
    // matters. A branch of 10 rows copied to 3 destinations counts 30, while a cut one counts 10
    // because it goes to a single place.
    for (int k = 0; k < rows.size() && touched < BusyWindow::element_rows_threshold; ++k) {
        const QStandardItem *element =
            cut_elements.at(k) != nullptr ? cut_elements.at(k) : rows.at(k).first();
        const bool children = branch_goes.at(k);
        const int branch =
            children ? element_rows_within(element, BusyWindow::element_rows_threshold) : 1;
        touched += branch * (cut_elements.at(k) != nullptr ? 1 : int(records.size()));
    }
    BusyWindow busy(loading.get(), touched);
    const MaterialRegistry names_registry = registry();
    // The placer reports through these callbacks what it did, and this object writes the history.
    // They capture this object, so the placer must not outlive it.
    ElementPlacer::Hooks hooks;
    hooks.record_paste = [this](const QStandardItem *element) { history_add_ele(element, true); };
    hooks.record_cut = [this](const QStandardItem *source, const QStandardItem *element, int row) {
        // The root is identified by the model's own root_guid(), while other parents carry their
        // identifier under guid_role.
        history_cut_ele(source == m_model->root() ? m_model->root_guid()
                                                  : source->data(guid_role).toString(),
                        element, row);
    };
    hooks.expand = [this](QStandardItem *destination) {
        if (hierarchy != nullptr)
            hierarchy->expand_list({destination->data(guid_role).toString()});
    };
    hooks.record_modify = [this](const QStandardItem *element,
                                 const QList<AttributeModifyData> &rows,
                                 const AttributeChanges &changes) {
        history_modify_attribute(element->data(guid_role).toString(), rows, element->text(),
                                 changes);
    };
    hooks.record_add_row = [this](const QStandardItem *element, const AttributeData &row,
                                  const QString &number) {
        history_add_attribute(element->data(guid_role).toString(), {row}, element->text(),
                              HistoryRecorder::number_label(number));
    };
    ElementPlacer placer(names_registry, hooks);
    // Held in an optional so that the command can be ended by reset() before the messages are
    // shown, while the variables around it are still needed.
    std::optional<Command> command;
    command.emplace(*this);

    // Each record's rows go one after the other from the insertion row found for it before
    // anything was placed; rows placed for an earlier record shift the rows after them in the
    // same destination. A row that is not placed (refused, or carried by a cut element above
    // it) takes no place, and a cut element that leaves its parent is counted in its old place
    // until the paste is over, as the original of a pasted copy would be.
    PastePlaces places;
    // All destinations are registered before the first row moves, as the insertion rows in the
    // records were computed on the tree as it is now.
    for (const PasteDestination &record : qAsConst(records))
        places.hold(record.qstandarditem_destination.item());

    QStringList placed_guids;
    // The copies placed, with whether their branch came, and the rows merged into namesakes:
    // the values they brought are checked afterwards.
    QList<QPair<QString, bool>> placed_copies;
    QSet<int> merged_rows;
    QSet<const QStandardItem *> moved;
    // Namesakes "Remplacer" could not take out, a link naming them: the copies went beside.
    QStringList kept_namesakes;
    bool stopped = false;
    for (const PasteDestination &record : qAsConst(records)) {
        QStandardItem *destination = record.qstandarditem_destination.item();
        QStandardItem *current = record.qs_actuel.item();
        // ignorer marks a repeated destination, set by recherche_existant when it has namesakes.
        if (destination == nullptr || current == nullptr || record.ignorer)
            continue;
        // The root has no row of its own to point at, so its row count stands for the end of the
        // list.
        int current_index =
            current == m_model->root() ? m_model->root()->rowCount() : current->row();
        // The rows placed for the record at its insertion row.
        int placed_here = 0;
        for (int k = 0; k < rows.size(); ++k) {
            const CatalogRow &row = rows.at(k);
            // For an insertion row of 2 and three rows placed in turn, the counted rows are 2, 3
            // and 4; tree_row then turns each into the row the destination has at this moment.
            int counted = record.index_insertion + placed_here;
            int position = places.tree_row(destination, counted);
            if (carried.at(k))
                continue;
            // If a destination refuses the element, it is not added to the moved set and the next
            // record gets its chance. The old parent is registered before the move, and the places
            // are updated only after it succeeds.
            if (QStandardItem *element = cut_elements.at(k)) {
                // A cut element has one place: the first destination that takes it.
                if (moved.contains(element))
                    continue;
                QStandardItem *source = catalog_parent(element);
                places.hold(source);
                if (placer.move_cut(destination, position, element)) {
                    moved.insert(element);
                    places.left(source, element);
                    places.placed(destination, counted, element);
                    ++placed_here;
                    placed_guids.append(element->data(guid_role).toString());
                }
                continue;
            }
            const bool children = branch_goes.at(k);
            // Whether the row goes at the record's insertion row, not in a namesake's place.
            bool in_turn = true;
            // Three outcomes: a namesake that may go is removed and the copy takes its row;
            // without a namesake the copy goes to the end of the destination; a namesake still
            // linked stays, and the copy goes to the record's insertion row.
            if (record.remplacer) {
                const int namesake =
                    ElementPlacer::recherche_index_valeur(destination, row.first(), -1);
                QStandardItem *old = namesake >= 0 ? destination->child(namesake) : nullptr;
                if (old != nullptr && names_registry.material_delete(old)) {
                    // The registry call has just changed the names, so the placer is told before
                    // it places the next row. The place is noted while the old item still hangs in
                    // the destination, that is before takeRow.
                    placer.names_changed();
                    places.removed(destination, old);
                    const CatalogRow cells = destination->takeRow(namesake);
                    history_del_ele(destination, cells.first(), namesake, cells);
                    position = namesake;
                    current_index = namesake;
                    in_turn = false;
                } else if (old == nullptr) {
                    position = destination->rowCount();
                    current_index = position;
                    in_turn = false;
                } else if (!kept_namesakes.contains(old->text())) {
                    // A linked namesake stays: the row goes beside it, and the user is told.
                    kept_namesakes.append(old->text());
                }
                // The position came from the tree and not from the counted rows, so the counted
                // row has to be worked back from it for places.placed.
                if (!in_turn)
                    counted = places.counted_row(destination, position);
            }
            const int before = destination->rowCount();
            // A result of -1 ends the whole paste, the remaining destinations included. Rows
            // placed before it stay, and the steps after the loops still name the command and
            // report.
            if (placer.coller_update(destination, row, position, current_index, children,
                                     record.update, true) == -1) {
                stopped = true;
                break;
            }
            // A row can be accepted without adding one to the destination, so the growth of the
            // row count tells whether something was inserted.
            const bool inserted = destination->rowCount() > before;
            // Brings the position into the existing rows: a position of 7 in a destination that
            // now has 5 rows gives 4, and a negative one gives 0.
            const int at = std::min(std::max(position, 0), destination->rowCount() - 1);
            const QStandardItem *placed = nullptr;
            if (record.update) {
                // After an update the element may be a merged namesake at any row, so it is
                // searched by value instead of being taken at the position.
                placed = destination->child(
                    ElementPlacer::recherche_index_valeur(destination, row.first(), -1));
            } else if (inserted) {
                placed = destination->child(at);
                places.placed(destination, counted, placed);
                // A copy that took a namesake's row or went to the end does not push back the rows
                // that follow it in this record.
                placed_here += in_turn ? 1 : 0;
            }
            if (placed != nullptr && CatalogItem::is_element(placed)) {
                placed_guids.append(placed->data(guid_role).toString());
                // A merged row is noted by its index in a set, so updating several destinations
                // with it leads to one check of its values.
                if (record.update)
                    merged_rows.insert(k);
                else
                    placed_copies.append({placed->data(guid_role).toString(), children});
            }
        }
        if (stopped)
            break;
    }
    if (moving)
        hierarchie_couper_coller_action(clipboard_cut);
    // Several rows or destinations may end in the same element, which would otherwise be counted
    // more than once in the command's name.
    placed_guids.removeDuplicates();
    command->set_name(HistoryRecorder::command_name(moving ? tr("Couper/Coller") : tr("Coller"),
                                                    int(placed_guids.size())));
    tree_select(placed_guids, placed_guids.size() > 1, true);
    change_made = true;
    // Values the host cannot hold came with the copies: said once, after the command, under
    // the names the copies bear in the catalog (a copied material is often renamed).
    if (!placed_guids.isEmpty() && tarvelo_datas != nullptr) {
        // Copies are looked up again by identifier, and each is checked with its branch if the
        // branch came along.
        for (const QPair<QString, bool> &copy : qAsConst(placed_copies))
            brought.check_element(m_model->get_qs_by_guid(copy.first), copy.second);
        for (int k = 0; k < rows.size(); ++k) {
            // For a merge the clipboard row is checked and not the namesake, so that the message
            // is about what was brought and not about values the namesake already had.
            if (merged_rows.contains(k))
                brought.check_element(rows.at(k).first(), branch_goes.at(k));
        }
    }
    // The command and then the busy window are ended before the messages, which wait for the user.
    command.reset();
    busy.end();
    if (!kept_namesakes.isEmpty())
        MessageDialog(kept_namesakes.size() == 1
                          ? tr("Un élément n'a pas été remplacé, il est encore utilisé en tant "
                               "que lien : sa copie a été ajoutée à côté.")
                          : tr("Des éléments n'ont pas été remplacés, ils sont encore utilisés en "
                               "tant que lien : leurs copies ont été ajoutées à côté."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, QVariant(kept_namesakes), true);
    if (!placer.links_without_material().isEmpty())
        MessageDialog(tr("Des liens n'ont pas été collés : le catalogue n'a plus d'ouvrage de ce "
                         "nom."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon,
                      QVariant(placer.links_without_material()), true);
    if (!placed_guids.isEmpty())
        out_of_bounds_tell(brought);
    return true;
}

// Shows up to two messages: texts that were altered to fit XML, and values kept although outside
// the limits. Each is skipped when it has no lines.
void CatalogDatas::out_of_bounds_tell(const OutOfBoundsValues &brought)
{
    if (!brought.storable_lines().isEmpty())
        MessageDialog(tr("Des textes ajoutés contenaient des caractères qu'un fichier XML ne "
                         "peut pas contenir : chaque tabulation verticale est devenue un retour à "
                         "la ligne, les autres caractères ont été retirés."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, QVariant(brought.storable_lines()), true);
    if (!brought.lines().isEmpty())
        MessageDialog(tr("Des valeurs ajoutées sont hors des limites que Tarvelo accepte : elles "
                         "sont gardées telles quelles et marquées dans le panneau."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon, QVariant(brought.lines()), true);
}

// Builds one record per selected element that can receive the kind, saying where the rows would go
// and which names are there already. An empty list tells the caller to give up the paste.
QList<PasteDestination> CatalogDatas::recherche_localisation(const QString &kind,
                                                             const QStringList &titles)
{
    QList<PasteDestination> records;
    if (!m_model)
        return records;
    QList<QStandardItem *> selection = selected_elements();
    // The location questions and the destinations follow the order of the names, not the order in
    // which the elements were selected.
    std::stable_sort(
        selection.begin(), selection.end(),
        [](const QStandardItem *a, const QStandardItem *b) { return a->text() < b->text(); });
    QStandardItem *root = m_model->root();
    // With no element selected, the paste goes to the end of the root.
    if (selection.isEmpty())
        selection.append(root);
    for (QStandardItem *selected : qAsConst(selection)) {
        QStandardItem *destination = nullptr;
        int index = 0;
        if (selected == root) {
            destination = root;
            index = root->rowCount();
        } else {
            const QMap<QString, AddPlace> places =
                CatalogItem::from(selected)->get_add_possibilities(kind);
            // A selected element that offers no place for this kind is passed over, and the others
            // can still receive the paste.
            if (places.isEmpty())
                continue;
            // Two places mean the rows could go beside the selected element or inside it, so the
            // user is asked: Yes puts them inside, No beside. The keys must be the same texts
            // get_add_possibilities uses.
            if (places.size() == 2) {
                const AddPlace sibling = places.value(app_text.brother_txt());
                const AddPlace child = places.value(app_text.child_txt());
                const bool at_root = sibling.parent == root;
                MessageLocation question;
                question.show_message_location(
                    titles.size() == 1 ? tr("Où voulez-vous ajouter cet élément ?")
                                       : tr("Où voulez-vous ajouter ces éléments ?"),
                    at_root ? tr("Racine de la hiérarchie") : sibling.parent->text(),
                    at_root ? folder_code : kind_code_of(sibling.parent), selected->text(),
                    kind_code_of(selected));
                if (question.reponse() == QMessageBox::Yes) {
                    destination = child.parent;
                    index = child.row;
                } else if (question.reponse() == QMessageBox::No) {
                    destination = sibling.parent;
                    index = sibling.row;
                } else {
                    // Any other answer cancels the whole paste, dropping also the records already
                    // built for earlier elements.
                    return QList<PasteDestination>();
                }
            } else {
                destination = places.first().parent;
                index = places.first().row;
            }
        }
        // A link goes after the material's components, where the program writes links
        // elsewhere.
        if (kind == link_code && CatalogItem::is_kind(destination, ItemKind::material))
            index = destination->rowCount();
        PasteDestination record;
        record.qstandarditem_destination = ItemReference(destination);
        record.nom_parent =
            destination == root ? tr("Racine de la hiérarchie") : destination->text();
        // Namesakes are elements of the pasted kind: a component may bear a link's name.
        for (int row = 0; row < destination->rowCount(); ++row) {
            const QStandardItem *cell = destination->child(row, col_cat_value);
            // Names are stored in upper case, so the later comparison ignores case: "Wall" and
            // "WALL" count as namesakes.
            if (CatalogItem::is_element(cell) && CatalogItem::from(cell)->kind_code() == kind)
                record.parent_ses_enfants.append(cell->text().toUpper());
        }
        record.qs_actuel = ItemReference(selected);
        record.index_insertion = index;
        records.append(record);
    }
    return records;
}

// Returns the rows whose children are to be pasted too. No value means the user cancelled, an
// empty list that no children go along; the caller must keep the two apart. The rows must not be
// empty, as their first cell is read.
std::optional<QList<CatalogRow>> CatalogDatas::recherche_enfants(const QList<CatalogRow> &rows)
{
    // Of several rows of one name, the last one is asked about.
    QList<CatalogRow> asked;
    QStringList asked_names;
    for (const CatalogRow &row : rows) {
        const auto *element = CatalogItem::from(row.first());
        if (element == nullptr || element->get_children_qs(true, false).isEmpty())
            continue;
        // asked and asked_names are parallel lists, so an entry replaced by a later namesake is
        // removed from both at the same index.
        const int known = asked_names.indexOf(element->text());
        if (known >= 0) {
            asked.removeAt(known);
            asked_names.removeAt(known);
        }
        asked.append(row);
        asked_names.append(element->text());
    }
    QList<CatalogRow> with_children;
    if (asked.isEmpty())
        return with_children;

    MessageChildren question;
    const QString tooltip = asked_names.join(QLatin1Char('\n'));
    bool all_with = false;
    bool all_without = false;
    bool tick = true;
    QString focus = QStringLiteral("ok");
    for (int i = 0; i < asked.size(); ++i) {
        const CatalogRow &row = asked.at(i);
        // Once the user has chosen "with" for all, the remaining rows are added without a
        // question. For rows A, B and C, Yes on A then YesAll on B returns all three after two
        // questions.
        if (all_with) {
            with_children.append(row);
            continue;
        }
        // The rows accepted before the "without" for all stay in the result.
        if (all_without)
            break;
        const auto *element = CatalogItem::from(row.first());
        const QList<CatalogRow> children = element->get_children_qs(true, false);
        QStringList names;
        for (const CatalogRow &child : children)
            names.append(child.first()->text());
        const bool one = children.size() == 1;
        const QString message =
            bold(QStringLiteral("'") + element->text() + QStringLiteral("'")) +
            QStringLiteral(" ") +
            (one ? tr("contient 1 enfant") + QStringLiteral(". ") +
                       tr("Voulez-vous l'ajouter également ?")
                 : tr("contient des enfants") + QStringLiteral(". ") +
                       tr("Voulez-vous les ajouter également ?"));
        question.show_message_children(message, one ? tr("Avec l'enfant") : tr("Avec les enfants"),
                                       one ? tr("Sans l'enfant") : tr("Sans les enfants"), tick,
                                       i + 1, asked.size(), tooltip, names, focus);
        switch (question.reponse()) {
        case QMessageBox::YesAll:
            all_with = true;
            with_children.append(row);
            break;
        case QMessageBox::NoAll:
            all_without = true;
            break;
        case QMessageBox::Yes:
            with_children.append(row);
            // The answer just given becomes the focused choice of the next question.
            focus = QStringLiteral("ok");
            tick = false;
            break;
        case QMessageBox::No:
            focus = QStringLiteral("no");
            tick = false;
            break;
        default:
            return std::nullopt;
        }
    }
    return with_children;
}

// Works on its own copy of the records and returns it with the user's choices set: update merges,
// remplacer replaces, and neither flag means the rows are added beside the namesakes. An empty
// list means the user cancelled.
QList<PasteDestination> CatalogDatas::recherche_existant(QList<PasteDestination> records,
                                                         const QString &title,
                                                         const QStringList &titles)
{
    QList<QStringList> namesakes;
    QList<int> asked;
    QList<const QStandardItem *> destinations_asked;
    for (int i = 0; i < records.size(); ++i) {
        PasteDestination &record = records[i];
        QStringList found;
        // With a title, one entry is pasted and just its name is looked for, compared in upper
        // case. Otherwise all the clipboard titles are compared with the stored upper-case names.
        if (!title.isEmpty()) {
            if (record.parent_ses_enfants.contains(title.toUpper()))
                found.append(title);
        } else {
            for (const QString &name : qAsConst(record.parent_ses_enfants)) {
                if (titles.contains(name) && !found.contains(name))
                    found.append(name);
            }
        }
        // One entry is added per record, even an empty one, so that namesakes can be indexed by
        // record number.
        namesakes.append(found);
        if (found.isEmpty())
            continue;
        const QStandardItem *destination = record.qstandarditem_destination.item();
        // Two selected siblings may both lead to their common parent. When that parent has
        // namesakes, the later record is marked so that the paste does not place the rows there a
        // second time.
        if (destinations_asked.contains(destination))
            record.ignorer = true;
        destinations_asked.append(destination);
        asked.append(i);
    }
    if (asked.isEmpty())
        return records;

    QStringList tooltip_names;
    for (int i : qAsConst(asked))
        tooltip_names.append(records.at(i).nom_parent);
    MessageExisting question;
    // Remembers an answer given for all the remaining records; none means the user is still asked
    // one by one.
    enum class All
    {
        none,
        update,
        replace,
        duplicate
    } all = All::none;
    bool tick = true;
    QString focus = QStringLiteral("bt_maj");
    for (int n = 0; n < asked.size(); ++n) {
        // n counts the questions, while asked.at(n) gives the record: if records 0 and 2 have
        // namesakes, the second question is about record 2.
        PasteDestination &record = records[asked.at(n)];
        if (all == All::update) {
            record.update = true;
            continue;
        }
        if (all == All::replace) {
            record.remplacer = true;
            continue;
        }
        // Duplicating needs no flag, so the remaining records can be left as they are.
        if (all == All::duplicate)
            break;
        const QStringList &found = namesakes.at(asked.at(n));
        QStringList details{QStringLiteral(" --- ") + record.nom_parent + QStringLiteral(" ---"),
                            QString()};
        details.append(found);
        const QString message =
            found.size() == 1
                ? bold(tr("'%1' existe déjà !").arg(found.first())) + QStringLiteral("<br>") +
                      tr("Que souhaitez-vous faire ?")
                : bold(tr("%n éléments existent déjà !", nullptr, int(found.size()))) +
                      QStringLiteral("\n") + tr("Que souhaitez-vous faire ?");
        question.show_message_existing(message, tr("Mettre à jour et ses enfants"),
                                       tr("Remplacer et ses enfants"),
                                       tr("Dupliquer et ses enfants"), tick, n + 1, asked.size(),
                                       tooltip_names.join(QLatin1Char('\n')), details, focus);
        switch (question.reponse()) {
        case QMessageBox::YesAll:
            all = All::update;
            record.update = true;
            break;
        case QMessageBox::SaveAll:
            all = All::replace;
            record.remplacer = true;
            break;
        case QMessageBox::NoAll:
            all = All::duplicate;
            break;
        case QMessageBox::Yes:
            record.update = true;
            focus = QStringLiteral("bt_maj");
            tick = false;
            break;
        case QMessageBox::Save:
            record.remplacer = true;
            focus = QStringLiteral("bt_dupliquer");
            tick = false;
            break;
        case QMessageBox::No:
            focus = QStringLiteral("bt_remplacer");
            tick = false;
            break;
        default:
            // Cancelling any question discards the choices already made, and the caller stops
            // before placing anything.
            return QList<PasteDestination>();
        }
    }
    return records;
}

// Empties only the cut clipboard. The copies taken at the cut stay in the other one, so a later
// paste finds differing lengths and pastes copies instead of moving the elements again.
void CatalogDatas::hierarchie_couper_coller_action(ClipboardDatas *clipboard_cut)
{
    // The cut elements moved during the paste: the cut is over.
    if (clipboard_cut == nullptr)
        return;
    clipboard_cut->clear();
    change_made = true;
}
