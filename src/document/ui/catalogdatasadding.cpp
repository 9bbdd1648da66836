// Adding elements and attribute rows, and moving elements among their siblings.

#include "catalogdatas.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/catalognames.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/tabstorefile.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/messagelocation.h"
#include "host/creation.h"
#include "host/tarvelodatas.h"
#include "tree/nestingdepth.h"
#include "tree/catalogitem.h"
#include "tree/view/hierarchy.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// Logs a refusal under the CatalogDatas class and gives false, so a caller can write `return
// refuse(...)` to give up the whole command. Inside a loop the result is dropped and only the log
// line counts.
bool refuse(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("CatalogDatas"), function, detail});
    return false;
}

// The guid is stored in the cell's guid_role data. A null cell gives an empty string, which the
// add commands read as "nothing was added" when they test `last`.
QString guid_of(const QStandardItem *item)
{
    return item ? item->data(guid_role).toString() : QString();
}

// A cell that is a CatalogItem knows its own kind code; for another cell the code is read from its
// type_role data. `item` must not be null, since that second way dereferences it.
QString kind_code_of(const QStandardItem *item)
{
    const CatalogItem *cell = CatalogItem::from(item);
    return cell ? cell->kind_code() : item->data(type_role).toString();
}

// Upper-case names of the element rows under `parent` (every row under the root).
QStringList child_names_upper(const QStandardItem *parent, bool root)
{
    // Names are folded to upper case here, and callers append new names in the same form, so that
    // the list stays comparable without regard to case.
    QStringList names;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        // Below an element, attribute rows are children too, and their texts must not count as
        // taken names. Under the root the kind test is skipped.
        if (cell != nullptr && (root || CatalogItem::is_element(cell)))
            names.append(cell->text().toUpper());
    }
    return names;
}

// The first row of elements: after the attribute rows, 0 under the root.
int first_element_row(const QStandardItem *parent)
{
    // Attribute rows stand before the element rows, so their count is the index of the first
    // element: with three attributes (rows 0 to 2) the elements start at row 3.
    const CatalogItem *item = CatalogItem::from(parent);
    return item ? item->get_attribute_numbers_list().size() : 0;
}

} // namespace

// Adds one element per title, as the child or the sibling of each selected element, or as folders
// under the root when nothing is selected. An empty `kind_given` means a material, and
// `model_numbers` are attributes given to each new material or component. Returns true when at
// least one element was added, and false when none was or when the place question was cancelled.
bool CatalogDatas::item_ajouter_action(const QList<TitleEntry> &titles, const QString &kind_given,
                                       const QStringList &model_numbers)
{
    if (!m_model || tarvelo_datas == nullptr || tarvelo_datas->creation_line == nullptr)
        return false;
    Creation *creation = tarvelo_datas->creation_line;
    const QString kind = kind_given.isEmpty() ? material_code : kind_given;
    const QString default_name = kind == folder_code     ? tr("Dossier")
                                 : kind == material_code ? tr("Ouvrage")
                                                         : tr("Composant");
    QStandardItem *root = m_model->root();
    const QList<QStandardItem *> selection = selected_elements();
    // Lives until the function returns, so that the additions recorded below form a single undo
    // step.
    Command command(*this);
    int added_count = 0;
    // Captures the count by reference: the step's name shows the total at the moment of the call,
    // so it must be called after the loops.
    const auto name_command = [&] {
        command.set_name(HistoryRecorder::command_name(tr("Ajout"), added_count));
    };

    if (selection.isEmpty()) {
        // Without a selection the only destination is the root, which takes nothing but folders.
        if (kind != folder_code)
            return false;
        // Read once, then extended with each name given below. Two blank titles both start from
        // the default name, but the second one is checked against a list that already holds the
        // first.
        QStringList names = child_names_upper(root, true);
        QString last;
        for (const TitleEntry &title : titles) {
            QString name = title.first.trimmed();
            if (name.isEmpty())
                name = default_name;
            name = find_new_title(name, names);
            names.append(name.toUpper());
            const CatalogRow row = creation->folder_line(name, title.second);
            if (row.size() != col_cat_count ||
                !insert_catalog_row(root, -1, row, QStringLiteral("CatalogDatas"),
                                    QStringLiteral("item_ajouter_action"))) {
                // Until the insertion succeeds no model owns the cells, so they are deleted here.
                // This also covers a row that was built with the wrong number of cells.
                qDeleteAll(row);
                continue;
            }
            // Recorded once the row is in the tree, since the history describes a change already
            // made.
            history_add_ele(row.first());
            ++added_count;
            last = guid_of(row.first());
        }
        name_command();
        tree_select({last}, true, false);
        change_made = true;
        return !last.isEmpty();
    }

    QStringList expand;
    QString last;
    bool depth_refused = false;
    for (QStandardItem *selected : selection) {
        // The possible places are keyed by their label. One place is used without asking, two are
        // the sibling and child places and lead to a question, and any other number skips this
        // selected element.
        const QMap<QString, AddPlace> places =
            CatalogItem::from(selected)->get_add_possibilities(kind);
        if (places.isEmpty() || places.size() > 2)
            continue;
        AddPlace place = places.first();
        if (places.size() == 2) {
            const AddPlace brother = places.value(app_text.brother_txt());
            const AddPlace child = places.value(app_text.child_txt());
            const bool at_root = brother.parent == root;
            if (at_root && kind != folder_code)
                continue;
            MessageLocation question;
            question.show_message_location(
                titles.size() == 1 ? tr("Où voulez-vous ajouter cet élément ?")
                                   : tr("Où voulez-vous ajouter ces éléments ?"),
                at_root ? tr("Racine de la hiérarchie") : brother.parent->text(),
                at_root ? folder_code : kind_code_of(brother.parent), selected->text(),
                kind_code_of(selected));
            // Yes stands for the child place and No for the sibling place. Any other answer ends
            // the whole call, including the selected elements not yet reached.
            if (question.reponse() == QMessageBox::Yes)
                place = child;
            else if (question.reponse() == QMessageBox::No)
                place = brother;
            else
                return false;
        }
        QStandardItem *destination = place.parent;
        const bool at_root = destination == root;
        // The depth is tested before any row is built, because a catalog nested too deep could not
        // be opened again. Only this destination is passed over; the others go on.
        if (!NestingDepth::kind_fits_under(destination, kind)) {
            // One message is enough for the whole command: with three destinations that are too
            // deep, the user is told once.
            if (!depth_refused)
                depth_refusal_show();
            depth_refused = true;
            continue;
        }
        // Counts the rows inserted at this destination, to keep the titles in their given order.
        // With place.row at 4, three titles go to rows 4, 5 and 6; a title that fails does not
        // advance the count, so it leaves no gap.
        int added = 0;
        for (const TitleEntry &title : titles) {
            QStringList names;
            if (at_root) {
                if (kind != folder_code)
                    continue;
                names = child_names_upper(root, true);
            } else if (kind == material_code) {
                // A material's name is checked against the materials of the whole catalog, because
                // links refer to materials by name. Folders and components are only compared with
                // the elements of the same parent. The list is taken again for each title, so
                // names added by the previous one are seen.
                names = material_upper_list;
            } else {
                names = child_names_upper(destination, false);
            }
            QString name = title.first.trimmed();
            if (name.isEmpty())
                name = default_name;
            name = find_new_title(name, names);
            // A material or component without a description takes its final name, after it was
            // made distinct. A folder's description may stay empty.
            const QString description =
                title.second.isEmpty() && kind != folder_code ? name : title.second;
            CatalogRow row;
            if (kind == folder_code) {
                row = creation->folder_line(name, description);
            } else if (kind == material_code) {
                row = creation->material_line(name, description);
                // Both registries get the new material: the upper-case one serves the name and
                // link checks, the other keeps the name as written.
                material_upper_list.append(name.toUpper());
                material_list.append(name);
            } else {
                row = creation->component_line(name, description);
            }
            if (row.size() != col_cat_count) {
                qDeleteAll(row);
                continue;
            }
            // The model's attributes are attached while the element is still outside the tree, so
            // it is complete when it is inserted and recorded. Folders carry none.
            if (kind != folder_code) {
                for (const QString &number : model_numbers) {
                    const CatalogRow attribute =
                        creation->attribute_line(QString(), number, nullptr, true);
                    // An attribute row that is incomplete or not accepted by the element still
                    // belongs to this function and is deleted; the element itself is added without
                    // it.
                    if (attribute.size() != col_cat_count ||
                        !CatalogItem::from(row.first())->appendRow(attribute))
                        qDeleteAll(attribute);
                }
            }
            // The row is capped at the destination's row count, since an index past the end is no
            // valid place to insert.
            if (!insert_catalog_row(
                    destination, std::min(place.row + added, destination->rowCount()), row,
                    QStringLiteral("CatalogDatas"), QStringLiteral("item_ajouter_action"))) {
                qDeleteAll(row);
                continue;
            }
            history_add_ele(row.first());
            ++added;
            ++added_count;
            // Notes each parent once, to open it after the loop. Components do not cause their
            // parent to be opened, and the root is no row that could be.
            if (kind != component_code && !expand.contains(guid_of(destination)) && !at_root)
                expand.append(guid_of(destination));
            last = guid_of(row.first());
        }
    }
    name_command();
    if (hierarchy != nullptr && !expand.isEmpty())
        hierarchy->expand_list(expand);
    tree_select({last}, true, false);
    change_made = true;
    return !last.isEmpty();
}

// Adds a row for each of `numbers` to every selected material or component. The first selected
// element decides whether the command runs at all: if it is of another kind everything is refused,
// while a later one of another kind is only skipped and logged. Once past these checks it returns
// true, whether or not a row was added.
bool CatalogDatas::attribute_add_list(const QStringList &numbers)
{
    const QList<QStandardItem *> selection = selected_elements();
    if (selection.isEmpty())
        return refuse(QStringLiteral("attribute_add_list"), QStringLiteral("empty selection"));
    const auto is_owner = [](const QStandardItem *item) {
        return CatalogItem::is_kind(item, ItemKind::material) ||
               CatalogItem::is_kind(item, ItemKind::component);
    };
    if (!is_owner(selection.first()))
        return refuse(QStringLiteral("attribute_add_list"),
                      QStringLiteral("first item is no material or component"));
    // Attribute numbers that belong together and are recorded as one history entry, under one
    // label instead of one per number.
    struct Group
    {
        QStringList members;
        QString label;
    };
    const QList<Group> groups = {
        {attribute_numbers(attribute_val_layer), app_text.layer_group_text()},
        {attribute_numbers(attribute_val_fill), app_text.fill_group_text()},
        {attribute_numbers(attribute_val_room), app_text.room_group_text()}};
    Command command(*this);
    // The number shown in the step's name is that of the selected elements, not of the rows added.
    command.set_name(
        HistoryRecorder::command_name(tr("Ajouter attribut"), int(selection.size())));
    for (QStandardItem *element : selection) {
        if (!is_owner(element)) {
            refuse(QStringLiteral("attribute_add_list"), QStringLiteral("item of another kind"));
            continue;
        }
        CatalogItem *owner = CatalogItem::from(element);
        QStringList present = owner->get_attribute_numbers_list();
        // The current default attribute counts as present, so it is refused like a number the
        // element already has.
        present.prepend(attribut_default_obj.current);
        // One list per group, made anew for each element, so that rows of two elements never end
        // up in the same record.
        QVector<QList<AttributeData>> collected(groups.size());
        for (const QString &number : numbers) {
            if (present.contains(number)) {
                refuse(QStringLiteral("attribute_add_list"),
                       QStringLiteral("number already present ") + number);
                continue;
            }
            // The starting value depends on the number: 232, 233 and 235 get a text in the
            // interface language, room attributes their own default, and the rest the value of the
            // host's definition. A number without a definition starts empty.
            QString value;
            if (number == QLatin1String("232"))
                value = TarveloDatas::translate_val_232(QString(), app_text.language(), true);
            else if (number == QLatin1String("233"))
                value = TarveloDatas::translate_val_233(QString(), app_text.language(), true);
            else if (number == QLatin1String("235"))
                value = TarveloDatas::translate_val_235(QString(), app_text.language(), true);
            else if (attribute_numbers(attribute_val_room).contains(number))
                value = attribute_default_value(attribute_val_room, number);
            else if (tarvelo_datas != nullptr)
                if (const AttributeDatasPtr definition =
                        tarvelo_datas->attributes_dict.value(number))
                    value = definition->value;
            const int at = owner->get_attribute_insertion_index(number);
            const CatalogRow row = tarvelo_datas && tarvelo_datas->creation_line
                                       ? tarvelo_datas->creation_line->attribute_line(value, number)
                                       : CatalogRow();
            // The row must be complete, start with an attribute cell and be accepted by the
            // element; otherwise its cells are still owned here and are deleted.
            if (row.size() != col_cat_count ||
                !CatalogItem::is_kind(row.first(), ItemKind::attribute) ||
                !owner->insertRow(std::min(at, element->rowCount()), row)) {
                qDeleteAll(row);
                continue;
            }
            // Makes a number repeated in `numbers` count as present the second time, so it is
            // added once.
            present.append(number);
            change_made = true;
            // Built after the insertion, because the position is read back from the cell and is
            // only meaningful once the cell has its parent.
            const AttributeData data{guid_of(row.first()), row.first()->row(), HeldCells(row)};
            int group_index = -1;
            for (int g = 0; g < groups.size(); ++g) {
                if (groups.at(g).members.contains(number))
                    group_index = g;
            }
            // A number outside the groups gets its own history record at once.
            if (group_index < 0) {
                history_add_attribute(guid_of(element), {data}, element->text(),
                                      HistoryRecorder::number_label(number));
                continue;
            }
            collected[group_index].append(data);
            // The record is written when the group's last member is inserted, so that member has
            // to come after the others in `numbers`. For a group A, B, C, adding A and B records
            // nothing yet, and C records the three rows together.
            if (groups.at(group_index).members.last() == number) {
                history_add_attribute(guid_of(element), collected.at(group_index), element->text(),
                                      groups.at(group_index).label);
                collected[group_index].clear();
            }
        }
    }
    change_made = true;
    return true;
}

// Moves the selected elements up or down among their siblings, by one row or, with `to_end`, to
// the top or bottom of their parent. Each parent is handled alone and the selected elements keep
// their relative order. Returns false when no row is left to select again.
bool CatalogDatas::elements_move(bool up, bool to_end)
{
    if (!m_model)
        return false;
    // The selected rows of each parent, parents in the order first met.
    QList<QStandardItem *> parents;
    // The hash has no dependable order, so `parents` holds the order in which to go through it.
    QHash<QStandardItem *, QList<int>> rows;
    const QList<QStandardItem *> moved_elements = selected_elements();
    const BusyWindow busy(loading.get(),
                          element_rows_within(moved_elements, BusyWindow::element_rows_threshold));
    for (QStandardItem *element : moved_elements) {
        QStandardItem *parent = catalog_parent(element);
        if (parent == nullptr)
            continue;
        if (!rows.contains(parent))
            parents.append(parent);
        // Row numbers are all noted before anything moves. The loops below rely on an order of
        // work that keeps the numbers not yet used valid.
        rows[parent].append(element->row());
    }
    QStringList selection;
    Command command(*this);
    int moved = 0;
    for (QStandardItem *parent : qAsConst(parents)) {
        // Upper limit of every move: the attribute rows above it must stay before the elements.
        const int first = first_element_row(parent);
        const int count = parent->rowCount() - first;
        QList<int> selected = rows.value(parent);
        if (count <= 0)
            continue;
        if (up) {
            // Going upwards, the topmost row moves first. Taking a row out and putting it back
            // higher leaves all rows below it at their index, so the positions noted for the next
            // ones still hold.
            std::sort(selected.begin(), selected.end());
            for (int i = 0; i < selected.size(); ++i) {
                const int from = selected.at(i);
                // The row already sits in the block of selected rows at the top. With first = 2
                // and rows 2, 3 and 6 selected, 2 and 3 stay; 6 goes to 5 for one step, or to 4
                // (first + 2) with `to_end`. Without this test, row 3 would change places with the
                // selected row 2.
                if (from == first + i) {
                    selection.append(guid_of(parent->child(from)));
                    continue;
                }
                const int to = to_end ? first + i : from - 1;
                // takeRow hands the cells over without deleting them, so the same items, with
                // their guids and children, are put back at the new place.
                const CatalogRow cells = parent->takeRow(from);
                insert_catalog_row(parent, to, cells, QStringLiteral("CatalogDatas"),
                                   QStringLiteral("elements_move"));
                history_move_ele(cells.first(), from, to);
                ++moved;
                selection.append(guid_of(cells.first()));
            }
        } else {
            // When every element of the parent is selected, none has an unselected sibling below
            // it to pass.
            if (selected.size() >= count)
                continue;
            // The mirror of the upward case: the lowest row moves first, which leaves the indexes
            // of the rows above it unchanged.
            std::sort(selected.begin(), selected.end(), std::greater<int>());
            // Stays right throughout the loop, as each move takes one row out and puts one back.
            const int last = parent->rowCount() - 1;
            for (int i = 0; i < selected.size(); ++i) {
                const int from = selected.at(i);
                if (to_end && from == last)
                    continue;
                // The row is already part of the selected block at the bottom. With last = 9 and
                // rows 8 and 9 selected, row 8 meets 9 - 1 and stays where it is.
                if (from == last - i) {
                    selection.append(guid_of(parent->child(from)));
                    continue;
                }
                // The index applies after the row was taken out. From row 3, the former row 4 has
                // moved up to 3, so inserting at 4 lands just below it.
                const int to = to_end ? last - i : from + 1;
                const CatalogRow cells = parent->takeRow(from);
                insert_catalog_row(parent, to, cells, QStringLiteral("CatalogDatas"),
                                   QStringLiteral("elements_move"));
                history_move_ele(cells.first(), from, to);
                ++moved;
                selection.append(guid_of(cells.first()));
            }
        }
    }
    command.set_name(HistoryRecorder::command_name(tr("Déplacement"), moved));
    if (selection.isEmpty())
        return false;
    if (hierarchy != nullptr)
        hierarchy->selectionModel()->clear();
    // The rows are found again by guid, which a move does not change, unlike their row numbers.
    tree_select(selection, true, false);
    change_made = true;
    return true;
}

// Adds a link to each chosen material (name, description) at the place that each selected element
// offers for links. Selected folders are skipped, and a refused choice is logged without stopping
// the others. Returns true when at least one link was added.
bool CatalogDatas::lien_ajouter_action(const QList<TitleEntry> &choices)
{
    if (!m_model || tarvelo_datas == nullptr || tarvelo_datas->creation_line == nullptr)
        return false;
    QString last;
    Command command(*this);
    int added = 0;
    for (QStandardItem *selected : selected_elements()) {
        if (CatalogItem::is_kind(selected, ItemKind::folder))
            continue;
        const QMap<QString, AddPlace> places =
            CatalogItem::from(selected)->get_add_possibilities(link_code);
        // Links are added without asking where, so an element that offers no place, or more than
        // one, is passed over.
        if (places.size() != 1)
            continue;
        QStandardItem *destination = places.first().parent;
        const int row = places.first().row;
        if (!CatalogItem::is_kind(destination, ItemKind::material))
            continue;
        // The loop set of this destination: each destination has its own.
        QSet<QString> forbidden;
        link_get_forbidden_list(destination->text(), forbidden);
        for (const TitleEntry &choice : choices) {
            // A link is refused when its name is in the destination's loop set, or when no
            // material of the catalog bears it, compared in upper case.
            if (forbidden.contains(choice.first) ||
                !material_upper_list.contains(choice.first.toUpper())) {
                refuse(QStringLiteral("lien_ajouter_action"),
                       QStringLiteral("refused link ") + choice.first + QStringLiteral(" in ") +
                           destination->text());
                continue;
            }
            const CatalogRow cells =
                tarvelo_datas->creation_line->link_line(choice.first, choice.second);
            if (cells.size() != col_cat_count ||
                !insert_catalog_row(destination, std::min(row, destination->rowCount()), cells,
                                    QStringLiteral("CatalogDatas"),
                                    QStringLiteral("lien_ajouter_action"))) {
                qDeleteAll(cells);
                continue;
            }
            // link_list receives one entry per link, repeats included, while a destination is
            // added to material_with_link_list only if its upper-case name is not there yet.
            link_list.append(choice.first);
            if (!material_with_link_list.contains(destination->text().toUpper()))
                material_with_link_list.append(destination->text().toUpper());
            material_refresh_look(choice.first);
            history_add_ele(cells.first());
            ++added;
            last = guid_of(cells.first());
        }
    }
    command.set_name(HistoryRecorder::command_name(tr("Ajout"), added));
    tree_select({last}, true, false);
    change_made = true;
    return !last.isEmpty();
}

// Saves the attribute numbers of the single selected material or component as a model in the
// models file, and returns the name it was stored under. An empty string means nothing was saved:
// wrong selection, no attributes, or a file that could not be read or written.
QString CatalogDatas::hierarchy_modele_save()
{
    const QList<QStandardItem *> selection = selected_elements();
    if (selection.size() != 1 || (!CatalogItem::is_kind(selection.first(), ItemKind::material) &&
                                  !CatalogItem::is_kind(selection.first(), ItemKind::component)))
        return QString();
    const CatalogItem *element = CatalogItem::from(selection.first());
    QStringList numbers = element->get_attribute_numbers_list();
    if (numbers.isEmpty())
        return QString();
    QStringList kept;
    const QStringList groups = attribute_numbers(attribute_val_layer) +
                               attribute_numbers(attribute_val_fill) +
                               attribute_numbers(attribute_val_room);
    for (const QString &number : qAsConst(numbers)) {
        if (number == attribut_default_obj.current)
            continue;
        // A group is stored through its first number alone; its other members are left out of the
        // model.
        if (groups.contains(number) && number != attribute_val_layer_first &&
            number != attribute_val_fill_first && number != attribute_val_room_first)
            continue;
        kept.append(number);
    }
    // A models file the user may want back is never replaced by the built-in models alone.
    const TabStoreRead store = tab_store_read(model_config_file);
    // Must come before the settings are read and written back: going on with an unreadable file
    // would end in writing over it.
    if (store.state == TabStoreRead::State::unreadable) {
        MessageDialog(
            QCoreApplication::translate("Models", "Le fichier de vos modèles ne peut pas être lu :") +
                QLatin1Char('\n') + settings_file_path(model_config_file) + QLatin1Char('\n') +
                store.error + QStringLiteral("\n\n") +
                QCoreApplication::translate(
                    "Models", "Il a été laissé tel quel : corrigez-le ou supprimez-le."),
            QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(),
            QString(), error_icon);
        return QString();
    }
    nlohmann::ordered_json config = settings_read(model_config_file);
    // Models are stored under their names, which only a JSON object allows, so any other content
    // starts from an empty object.
    if (!config.is_object())
        config = nlohmann::ordered_json::object();
    QStringList names;
    for (auto it = config.begin(); it != config.end(); ++it)
        names.append(QString::fromStdString(it.key()));
    // Assigning to an existing key would replace that model, so the element's name is first made
    // distinct from the names in the file.
    const QString name = find_new_title(element->text(), names);
    nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
    for (const QString &number : qAsConst(kept))
        attributes.push_back(number.toStdString());
    // The icon's file name is derived from the kind code in lower case, while the type keeps the
    // code as it is. The ordered JSON keeps the existing models in their order and puts the new
    // one last.
    config[name.toStdString()] = {{"icon", (element->kind_code().toLower() + ".png").toStdString()},
                                  {"type", element->kind_code().toStdString()},
                                  {"attributes", attributes}};
    QString error;
    // On a failed write the user sees the error, and the empty result keeps the caller from taking
    // the model as saved.
    if (!tab_store_write(model_config_file, config, &error)) {
        MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
        return QString();
    }
    return name;
}
