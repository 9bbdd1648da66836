/*
 * Adds, moves, links, deletes, copies and pastes the elements of the open catalog, and saves an
 * element's attributes as a model. An edit runs inside a CatalogHistory::Command, so it is one
 * undo step however many elements it touches: it changes the tree, records the change, names the
 * command and selects the result. Copy fills one clipboard per kind and, for a cut, a second one
 * of references; elements_paste reads both through an ElementPastePlan and places the rows through
 * an ElementPlacer. Names known to the whole catalog are kept beside the tree, which is why
 * materials enter and leave through MaterialRegistry.
 */
#include "elementcommands.h"

#include "attributerowcommands.h"
#include "catalogdatas.h"

#include "document/elementplacer.h"
#include "document/elementrows.h"
#include "document/guidlookup.h"
#include "document/historyreplay.h"
#include "document/materialregistry.h"
#include "document/outofboundsvalues.h"
#include "document/paste/elementpasteplacement.h"
#include "document/paste/elementpasteplan.h"
#include "document/paste/ui/elementpastemessages.h"
#include "document/paste/ui/elementpastequestions.h"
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
#include "foundation/ui/splash.h"
#include "foundation/workpulse.h"
#include "host/creation.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/heldcells.h"
#include "tree/material.h"
#include "tree/nestingdepth.h"
#include "tree/view/hierarchy.h"

#include <QCoreApplication>
#include <QHash>
#include <QListWidget>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

void log_element(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("ElementCommands"), function, detail});
}

// The kind comes from the cell itself when it is a CatalogItem, else from the data stored under
// type_role; that second way needs a non-null item.
QString kind_code_of(const QStandardItem *item)
{
    const CatalogItem *cell = CatalogItem::from(item);
    return cell ? cell->kind_code() : item->data(type_role).toString();
}

bool refuse(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("ElementCommands"), function, detail});
    return false;
}

// Upper-case names of the element rows under `parent` (every row under the root).
QStringList child_names_upper(const QStandardItem *parent, bool root)
{
    QStringList names;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        // Below the root, an element's child rows also hold its attributes, whose texts must not
        // count as names already taken. Upper case makes the comparison of names ignore case.
        if (cell != nullptr && (root || CatalogItem::is_element(cell)))
            names.append(cell->text().toUpper());
    }
    return names;
}

} // namespace

ElementCommands::ElementCommands(Catalog catalog) : m_catalog(std::move(catalog)) {}

CatalogModel *ElementCommands::model() const
{
    return m_catalog.model();
}

TarveloDatas *ElementCommands::host() const
{
    return m_catalog.host();
}

MaterialRegistry ElementCommands::registry() const
{
    const CatalogModel *catalog = model();
    return MaterialRegistry(catalog ? catalog->root() : nullptr);
}

namespace {

// The name an add gives an element of `kind` whose title is empty.
QString default_name_of(const QString &kind)
{
    return kind == folder_code     ? ElementCommands::tr("Dossier")
           : kind == material_code ? ElementCommands::tr("Ouvrage")
                                   : ElementCommands::tr("Composant");
}

// The places an add of `kind` may take at a selected element: one, or the two the user
// chooses between (child or sibling); none when the element takes no such add.
QMap<QString, AddPlace> offered_places(const QString &kind, QStandardItem *root,
                                       QStandardItem *selected)
{
    QMap<QString, AddPlace> places = CatalogItem::from(selected)->get_add_possibilities(kind);
    // The root takes folders only.
    if (places.size() == 2 && places.value(app_text.brother_txt()).parent == root &&
        kind != folder_code)
        places.clear();
    // Callers count on at most two entries: none means the element is skipped, one is taken as it
    // is, and two are settled by the user's answer.
    return places.size() > 2 ? QMap<QString, AddPlace>() : places;
}

// Asks, for each selected element offering two places, which one the add takes, before the
// first element is added: a cancel leaves the catalog as it was. The answer keeps the kind of
// place (child or sibling), whose row is read once the elements before it are added. Nothing
// when the user cancelled.
std::optional<QHash<QStandardItem *, QString>> places_ask(const QList<QStandardItem *> &selection,
                                                          const QString &kind, QStandardItem *root,
                                                          int count)
{
    QHash<QStandardItem *, QString> chosen_kinds;
    for (QStandardItem *selected : selection) {
        const QMap<QString, AddPlace> places = offered_places(kind, root, selected);
        if (places.size() != 2)
            continue;
        const std::optional<AddPlace> chosen =
            ElementPasteQuestions::place_ask(places, selected, root, count);
        if (!chosen)
            return std::nullopt;
        // The two places differ by their parent, so comparing parents is enough to turn the chosen
        // place back into its kind. The row inside the answer is dropped, as it may be out of date
        // by the time it is used.
        chosen_kinds.insert(selected, chosen->parent == places.value(app_text.child_txt()).parent
                                          ? app_text.child_txt()
                                          : app_text.brother_txt());
    }
    return chosen_kinds;
}

// A new element's row, with the model's attribute rows for materials and components; empty
// when the host could not make it.
CatalogRow new_element_row(Creation *creation, const QString &kind, const QString &name,
                           const QString &description, const QStringList &model_numbers)
{
    CatalogRow row = kind == folder_code     ? creation->folder_line(name, description)
                     : kind == material_code ? creation->material_line(name, description)
                                             : creation->component_line(name, description);
    // A row with the wrong number of cells is never put in the tree. Nothing else owns its cells
    // yet, so they are freed here, and the empty row tells the caller to go on to the next title.
    if (row.size() != col_cat_count) {
        qDeleteAll(row);
        return CatalogRow();
    }
    if (kind == folder_code)
        return row;
    for (const QString &number : model_numbers) {
        const CatalogRow attribute = creation->attribute_line(QString(), number, nullptr, true);
        // A row that was appended belongs to the element; one that was not is still owned here and
        // has to be freed. A model attribute that fails is left out and the element is made
        // without it.
        if (attribute.size() != col_cat_count ||
            !CatalogItem::from(row.first())->appendRow(attribute))
            qDeleteAll(attribute);
    }
    return row;
}

} // namespace

// Adds every title at every selected element: two titles with three elements selected give up to
// six new ones. With nothing selected, only folders can be added, at the root. Elements that offer
// no place, or where the kind would nest too deep, are passed over. True when at least one element
// was added; the last one added is selected.
bool ElementCommands::elements_add(const QList<TitleEntry> &titles, const QString &kind_given,
                                   const QStringList &model_numbers)
{
    if (!model() || host() == nullptr || host()->creation_line == nullptr)
        return false;
    Creation *creation = host()->creation_line;
    const QString kind = kind_given.isEmpty() ? material_code : kind_given;
    QStandardItem *root = model()->root();
    const QList<QStandardItem *> selection = m_catalog.selected_elements();
    // Opened before the questions, which is harmless when the user cancels: a command that
    // recorded nothing leaves the catalog's modified mark alone.
    CatalogHistory::Command command(m_catalog.history);
    int added_count = 0;
    QString last;
    QStringList expand;
    if (selection.isEmpty()) {
        if (kind != folder_code)
            return false;
        last = folders_add_at_root(titles, creation, &added_count);
    } else {
        const std::optional<QHash<QStandardItem *, QString>> chosen_kinds =
            places_ask(selection, kind, root, int(titles.size()));
        if (!chosen_kinds)
            return false;
        bool depth_refused = false;
        for (QStandardItem *selected : selection) {
            // Read again although places_ask already did, because the earlier turns of this loop
            // may have inserted rows and shifted the ones that follow.
            const QMap<QString, AddPlace> places = offered_places(kind, root, selected);
            if (places.isEmpty())
                continue;
            const auto answer = chosen_kinds->constFind(selected);
            // With two places the kept kind of place picks the fresh entry; without an answer, or
            // with a single place, the first entry is taken.
            const AddPlace place = places.size() == 2 && answer != chosen_kinds->constEnd()
                                       ? places.value(answer.value())
                                       : places.first();
            if (!NestingDepth::kind_fits_under(place.parent, kind)) {
                // Shown once for the whole add, while the remaining selected elements still get
                // their chance.
                if (!depth_refused)
                    CatalogDatas::depth_refusal_show();
                depth_refused = true;
                continue;
            }
            const QString placed =
                elements_add_at(place, titles, kind, model_numbers, creation, &added_count);
            if (placed.isEmpty())
                continue;
            last = placed;
            // Parents are gathered once each and expanded together after the loop. The root is
            // left out, and a parent that received components is not expanded.
            if (kind != component_code && place.parent != root &&
                !expand.contains(guid_of(place.parent)))
                expand.append(guid_of(place.parent));
        }
    }
    command.set_name(HistoryRecorder::command_name(tr("Ajout"), added_count));
    if (m_catalog.view() != nullptr && !expand.isEmpty())
        m_catalog.view()->expand_list(expand);
    m_catalog.select({last}, true, false);
    return !last.isEmpty();
}

QString ElementCommands::folders_add_at_root(const QList<TitleEntry> &titles, Creation *creation,
                                             int *added_count)
{
    QStandardItem *root = model()->root();
    QStringList names = child_names_upper(root, true);
    QString last;
    for (const TitleEntry &title : titles) {
        QString name = title.first.trimmed();
        if (name.isEmpty())
            name = default_name_of(folder_code);
        name = find_new_title(name, names);
        // Names given during this call count as taken at once, so two equal titles end up with
        // different names. The name stays taken even when its folder then fails to be inserted.
        names.append(name.toUpper());
        const CatalogRow row = creation->folder_line(name, title.second);
        if (row.size() != col_cat_count ||
            !insert_catalog_row(root, -1, row, QStringLiteral("ElementCommands"),
                                QStringLiteral("elements_add"))) {
            // A row refused by the tree is still owned here, so it is freed before the next title.
            qDeleteAll(row);
            continue;
        }
        m_catalog.history.recorder().history_add_ele(row.first());
        ++*added_count;
        last = guid_of(row.first());
    }
    return last;
}

QString ElementCommands::elements_add_at(const AddPlace &place, const QList<TitleEntry> &titles,
                                         const QString &kind, const QStringList &model_numbers,
                                         Creation *creation, int *added_count)
{
    QStandardItem *root = model()->root();
    QStandardItem *destination = place.parent;
    const bool at_root = destination == root;
    int added = 0;
    QString last;
    for (const TitleEntry &title : titles) {
        // Read afresh for each title, since the row added for the title before now counts too. A
        // material's name must be new in the whole catalog, a folder's or component's only among
        // the elements of the same parent, and a folder's at the root among all root rows.
        QStringList names;
        if (at_root) {
            if (kind != folder_code)
                continue;
            names = child_names_upper(root, true);
        } else if (kind == material_code) {
            names = model()->catalog_names().material_upper_list;
        } else {
            names = child_names_upper(destination, false);
        }
        QString name = title.first.trimmed();
        if (name.isEmpty())
            name = default_name_of(kind);
        name = find_new_title(name, names);
        // A material or component without a description takes its final name, after any change
        // made to keep it unique; a folder keeps the empty description.
        const QString description =
            title.second.isEmpty() && kind != folder_code ? name : title.second;
        const CatalogRow row = new_element_row(creation, kind, name, description, model_numbers);
        if (row.isEmpty())
            continue;
        // A new material's name is registered once its row is in the tree.
        if (!registry().element_row_insert(
                destination, std::min(place.row + added, destination->rowCount()), row,
                QStringLiteral("ElementCommands"), QStringLiteral("elements_add"))) {
            qDeleteAll(row);
            continue;
        }
        m_catalog.history.recorder().history_add_ele(row.first());
        // Moves the insertion row on so that the titles keep their order: a place at row 3 with
        // three titles gives rows 3, 4 and 5. A title that failed does not count, so no gap is
        // left.
        ++added;
        ++*added_count;
        last = guid_of(row.first());
    }
    return last;
}

// Moves the selected elements among their siblings, by one place or, with to_end, as far as they
// can go; none changes parent. Selected elements keep their relative order, and those already at
// the edge stay but are selected again with the others. False when there is no catalog or nothing
// is left to select.
bool ElementCommands::elements_move(bool up, bool to_end)
{
    if (!model())
        return false;
    // The selected rows of each parent, parents in the order first met.
    QList<QStandardItem *> parents;
    QHash<QStandardItem *, QList<int>> rows;
    const QList<QStandardItem *> moved_elements = m_catalog.selected_elements();
    const BusyWindow busy(m_catalog.busy_window(),
                          element_rows_within(moved_elements, BusyWindow::element_rows_threshold));
    for (QStandardItem *element : moved_elements) {
        QStandardItem *parent = catalog_parent(element);
        if (parent == nullptr)
            continue;
        if (!rows.contains(parent))
            parents.append(parent);
        rows[parent].append(element->row());
    }
    QStringList selection;
    CatalogHistory::Command command(m_catalog.history);
    int moved = 0;
    // The target row is the one the element has once it has been taken out. Going down from 4 to
    // 5, takeRow(4) brings the former row 5 to 4, and inserting at 5 lands just after it.
    const auto move_row = [this, &moved, &selection](QStandardItem *parent, int from, int to) {
        const CatalogRow cells = parent->takeRow(from);
        insert_catalog_row(parent, to, cells, QStringLiteral("ElementCommands"),
                           QStringLiteral("elements_move"));
        m_catalog.history.recorder().history_move_ele(cells.first(), from, to);
        ++moved;
        selection.append(guid_of(cells.first()));
    };
    for (QStandardItem *parent : qAsConst(parents)) {
        // The rows before the first element row, such as attributes, are not places an element may
        // take, so positions are counted from here.
        const int first = first_element_row(parent);
        const int count = parent->rowCount() - first;
        QList<int> selected = rows.value(parent);
        if (count <= 0)
            continue;
        if (up) {
            std::sort(selected.begin(), selected.end());
            // From the top down, so that each row moved leaves the next ones in place. With first
            // 2 and rows 2, 3 and 6 selected, 2 and 3 are already packed at the top (2 + 0, 2 + 1)
            // and stay, while 6 goes to 5, or to 4 with to_end.
            for (int i = 0; i < selected.size(); ++i) {
                const int from = selected.at(i);
                if (from == first + i) {
                    selection.append(guid_of(parent->child(from)));
                    continue;
                }
                const int to = to_end ? first + i : from - 1;
                move_row(parent, from, to);
            }
        } else {
            // When every element of the parent is selected, none has room to go down. These rows
            // do not enter the new selection either, so the method answers false if no other
            // parent adds one.
            if (selected.size() >= count)
                continue;
            // The mirror of the upward move, from the bottom up. With last 9 and rows 5 and 9
            // selected, 9 stays (9 - 0) and 5 goes to 6, or to 8 with to_end.
            std::sort(selected.begin(), selected.end(), std::greater<int>());
            const int last = parent->rowCount() - 1;
            for (int i = 0; i < selected.size(); ++i) {
                const int from = selected.at(i);
                if (from == last - i) {
                    selection.append(guid_of(parent->child(from)));
                    continue;
                }
                const int to = to_end ? last - i : from + 1;
                move_row(parent, from, to);
            }
        }
    }
    command.set_name(HistoryRecorder::command_name(tr("Déplacement"), moved));
    if (selection.isEmpty())
        return false;
    if (m_catalog.view() != nullptr)
        m_catalog.view()->selectionModel()->clear();
    m_catalog.select(selection, true, false);
    return true;
}

// Adds a link to each chosen material in each selected element's destination, each choice being
// the material's name and its description. Selected folders are skipped, as are elements offering
// anything but a single place inside a material. Refused choices are logged and the others go on.
// True when at least one link was added.
bool ElementCommands::links_add(const QList<TitleEntry> &choices)
{
    if (!model() || host() == nullptr || host()->creation_line == nullptr)
        return false;
    CatalogNames &names = model()->catalog_names();
    QString last;
    CatalogHistory::Command command(m_catalog.history);
    int added = 0;
    for (QStandardItem *selected : m_catalog.selected_elements()) {
        if (CatalogItem::is_kind(selected, ItemKind::folder))
            continue;
        const QMap<QString, AddPlace> places =
            CatalogItem::from(selected)->get_add_possibilities(link_code);
        if (places.size() != 1)
            continue;
        QStandardItem *destination = places.first().parent;
        const int row = places.first().row;
        if (!CatalogItem::is_kind(destination, ItemKind::material))
            continue;
        // The loop set of this destination: each destination has its own.
        QSet<QString> forbidden;
        // Gathers the names that would close a loop: if B already links to A, a link to B inside A
        // would make each contain the other.
        registry().link_get_forbidden_list(destination->text(), forbidden);
        for (const TitleEntry &choice : choices) {
            // A link also needs its material to exist in the catalog. That test uses the
            // upper-case names, so it ignores case, while the loop test compares the name as
            // given.
            if (forbidden.contains(choice.first) ||
                !names.material_upper_list.contains(choice.first.toUpper())) {
                refuse(QStringLiteral("links_add"), QStringLiteral("refused link ") + choice.first +
                                                        QStringLiteral(" in ") +
                                                        destination->text());
                continue;
            }
            const CatalogRow cells = host()->creation_line->link_line(choice.first, choice.second);
            if (cells.size() != col_cat_count ||
                !insert_catalog_row(destination, std::min(row, destination->rowCount()), cells,
                                    QStringLiteral("ElementCommands"),
                                    QStringLiteral("links_add"))) {
                qDeleteAll(cells);
                continue;
            }
            // link_list takes one entry for each link, so a material linked twice stands there
            // twice; material_with_link_list names each linking material once, in upper case.
            names.link_list.append(choice.first);
            if (!names.material_with_link_list.contains(destination->text().toUpper()))
                names.material_with_link_list.append(destination->text().toUpper());
            registry().material_refresh_look(choice.first);
            m_catalog.history.recorder().history_add_ele(cells.first());
            ++added;
            last = guid_of(cells.first());
        }
    }
    command.set_name(HistoryRecorder::command_name(tr("Ajout"), added));
    m_catalog.select({last}, true, false);
    return !last.isEmpty();
}

// Saves the attribute numbers of the single selected material or component as a new model, without
// their values. Returns the name the model was saved under, or an empty text when the selection
// does not fit, the element has no attributes, or the models file could not be read or written.
QString ElementCommands::attribute_model_save()
{
    const QList<QStandardItem *> selection = m_catalog.selected_elements();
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
    // The current default attribute is left out, and of each of the three groups only the first
    // number is kept; the other numbers of a group do not go into the model.
    for (const QString &number : qAsConst(numbers)) {
        if (number == attribut_default_obj.current)
            continue;
        if (groups.contains(number) && number != attribute_val_layer_first &&
            number != attribute_val_fill_first && number != attribute_val_room_first)
            continue;
        kept.append(number);
    }
    // A models file the user may want back is never replaced by the built-in models alone.
    const TabStoreRead store = tab_store_read(model_config_file);
    if (store.state == TabStoreRead::State::unreadable) {
        MessageDialog(QCoreApplication::translate(
                          "Models", "Le fichier de vos modèles ne peut pas être lu :") +
                          QLatin1Char('\n') + settings_file_path(model_config_file) +
                          QLatin1Char('\n') + store.error + QStringLiteral("\n\n") +
                          QCoreApplication::translate(
                              "Models", "Il a été laissé tel quel : corrigez-le ou supprimez-le."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), error_icon);
        return QString();
    }
    nlohmann::ordered_json config = settings_read(model_config_file);
    // A content that is not a JSON object cannot hold named models, so the save starts from an
    // empty object.
    if (!config.is_object())
        config = nlohmann::ordered_json::object();
    QStringList names;
    for (auto it = config.begin(); it != config.end(); ++it)
        names.append(QString::fromStdString(it.key()));
    // The name is made new among the models already stored, so saving the same element twice adds
    // a second model instead of replacing the first.
    const QString name = find_new_title(element->text(), names);
    nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
    for (const QString &number : qAsConst(kept))
        attributes.push_back(number.toStdString());
    // The icon's file name is the kind code in lower case followed by ".png". The ordered object
    // keeps its keys in insertion order, so the new model comes last.
    config[name.toStdString()] = {{"icon", (element->kind_code().toLower() + ".png").toStdString()},
                                  {"type", element->kind_code().toStdString()},
                                  {"attributes", attributes}};
    QString error;
    if (!tab_store_write(model_config_file, config, &error)) {
        MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon);
        return QString();
    }
    return name;
}

bool ElementCommands::material_to_new_folder()
{
    if (m_catalog.view() == nullptr)
        return false;
    return material_to_new_folder_action(m_catalog.view()->get_qs_selection_list());
}

// Makes one new folder inside each folder that holds a given material, and moves all the materials
// of that folder into it, not just the given ones. With A, B and C in a folder and only B and C
// given, the new folder is called B and takes all three. It works in passes: check the depth
// everywhere, make the folders, then fill and record them. False when a pass was refused or cut
// short.
bool ElementCommands::material_to_new_folder_action(const QList<QStandardItem *> &materials)
{
    if (materials.isEmpty() || host() == nullptr || host()->creation_line == nullptr)
        return false;
    QList<QStandardItem *> sorted = materials;
    // The order decides the names: the first given material of a folder, by text, names its new
    // folder. Being stable, the sort leaves materials with equal texts in the order given.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const QStandardItem *a, const QStandardItem *b) { return a->text() < b->text(); });
    // Every material of a folder goes one level down, into the new folder.
    for (const QStandardItem *material : qAsConst(sorted)) {
        const QStandardItem *folder = material->parent();
        if (folder == nullptr)
            continue;
        // The new folder goes one level below the present one and the materials one below that:
        // from a folder at level 1, they arrive at level 3. Every material of the folder is
        // tested, since all of them move, and before anything has changed.
        const int level = NestingDepth::level_of(folder) + 2;
        for (int row = 0; row < folder->rowCount(); ++row) {
            const QStandardItem *sibling = folder->child(row, col_cat_value);
            if (CatalogItem::is_kind(sibling, ItemKind::material) &&
                !NestingDepth::fits_at(sibling, level)) {
                CatalogDatas::depth_refusal_show();
                return false;
            }
        }
    }
    QHash<QStandardItem *, QStandardItem *> new_folders;
    QStringList selection;
    bool sound = true;
    // The folders the materials leave, each once.
    QList<QStandardItem *> left_folders;
    for (const QStandardItem *material : qAsConst(sorted)) {
        if (material->parent() != nullptr && !left_folders.contains(material->parent()))
            left_folders.append(material->parent());
    }
    // The rows of the folders are counted, not those of the given materials, because the whole
    // content of a folder may move.
    const BusyWindow busy(m_catalog.busy_window(),
                          element_rows_within(left_folders, BusyWindow::element_rows_threshold));
    CatalogHistory::Command command(m_catalog.history);
    for (QStandardItem *material : qAsConst(sorted)) {
        QStandardItem *folder = material->parent();
        const QStandardItem *description =
            folder ? folder->child(material->row(), col_cat_desc) : nullptr;
        if (!CatalogItem::is_kind(material, ItemKind::material) ||
            !CatalogItem::is_kind(folder, ItemKind::folder) || material->text().isEmpty() ||
            description == nullptr) {
            log_element(QStringLiteral("material_to_new_folder_action"),
                        QStringLiteral("not a named material of a folder"));
            sound = false;
            break;
        }
        // A folder gets one new folder however many of its materials were given; the later ones
        // find it already made.
        if (new_folders.contains(folder))
            continue;
        const CatalogRow row =
            host()->creation_line->folder_line(material->text(), description->text());
        if (row.size() != col_cat_count ||
            !insert_catalog_row(folder, -1, row, QStringLiteral("ElementCommands"),
                                QStringLiteral("material_to_new_folder"))) {
            qDeleteAll(row);
            sound = false;
            break;
        }
        new_folders.insert(folder, row.first());
        selection.append(row.first()->data(guid_role).toString());
    }
    // Runs even when the pass above stopped early: the folders made until then are already in the
    // tree, and only the record made here lets an undo take them back.
    for (QStandardItem *material : qAsConst(sorted)) {
        // The first of a folder's materials names its new folder.
        QStandardItem *folder = material->parent();
        QStandardItem *new_folder = new_folders.value(folder);
        if (new_folder == nullptr)
            continue;
        // Once its materials have moved, their parent is the new folder, which is no key of this
        // map, so the other given materials of the same folder are passed over. The former folder
        // was read before the move because the record still needs it.
        new_folders.remove(folder);
        HistoryReplay::materials_into_folder(folder, new_folder);
        m_catalog.history.recorder().history_move_materials(
            folder->data(guid_role).toString(), material->data(guid_role).toString(),
            new_folder->data(guid_role).toString(), material->text());
    }
    command.set_name(
        HistoryRecorder::command_name(tr("Déplacement vers dossier"), int(selection.size())));
    m_catalog.select(selection, true, true);
    return sound;
}

QList<QStandardItem *> ElementCommands::deleted_elements() const
{
    // An element below another selected one goes with it: taken out on its own first, it would
    // leave a record that no undo could put back.
    const QList<QStandardItem *> selection = m_catalog.selected_elements();
    // Sorted by address to be searched for ancestors. std::less gives a reliable order over
    // pointers to unrelated objects, which the plain comparison does not promise.
    std::vector<const QStandardItem *> selected(selection.cbegin(), selection.cend());
    std::sort(selected.begin(), selected.end(), std::less<const QStandardItem *>());
    QList<QStandardItem *> elements;
    // The rows of one parent come together (a whole list): their parent's line is looked
    // through once for all of them.
    const QStandardItem *parent_before = nullptr;
    bool below_before = false;
    for (QStandardItem *element : selection) {
        const QStandardItem *parent = element->parent();
        // Siblings have the same ancestors, so one answer holds for all the rows of a parent: ten
        // thousand rows in a row under one parent cost one search. Elements without a parent item
        // are looked up each time.
        if (parent == nullptr || parent != parent_before) {
            below_before = is_below_any(element, selected);
            parent_before = parent;
        }
        if (!below_before)
            elements.append(element);
    }
    return elements;
}

void ElementCommands::select_after_delete(QStandardItem *first_parent, int first_row)
{
    // The row now at the removed one's place, else the one before, else the parent.
    const QStandardItem *next = nullptr;
    // With row 4 removed and 4 rows left, the search starts at min(4, 3) = 3 and goes back past
    // rows that are not elements. An empty parent starts at -1, so the loop does not run and the
    // parent itself is chosen, unless it is the root.
    for (int row = std::min(first_row, first_parent->rowCount() - 1); row >= 0; --row) {
        const QStandardItem *cell = first_parent->child(row, col_cat_value);
        if (CatalogItem::is_element(cell)) {
            next = cell;
            break;
        }
    }
    if (next == nullptr && first_parent != model()->root())
        next = first_parent;
    if (next != nullptr)
        m_catalog.select({next->data(guid_role).toString()}, true, false);
}

// Deletes the selected elements once the user has agreed. They are walked from the last to the
// first and gathered into runs of one parent, each run leaving the tree in one go. Elements that
// the registry's deletion refuses, being still used as links, stay in the tree and are named in
// one message at the end.
void ElementCommands::catalog_delete()
{
    const QList<QStandardItem *> elements = deleted_elements();
    if (elements.isEmpty() || !model())
        return;
    QStringList names;
    for (const QStandardItem *element : elements)
        names.append(element->text());
    const bool single = elements.size() == 1;
    const MessageDialog question(single ? tr("Voulez-vous vraiment supprimer cet élément ?")
                                        : tr("Voulez-vous vraiment supprimer ces éléments ?"),
                                 QString(), QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Ok, QStringLiteral("Ok"), tr("Non"), QString(),
                                 tr("Annuler"), warning_icon, single ? QVariant() : QVariant(names),
                                 false);
    if (question.response() != QMessageBox::Ok)
        return;

    BusyWindow busy(m_catalog.busy_window(),
                    element_rows_within(elements, BusyWindow::element_rows_threshold));
    const MaterialRegistry names_registry = registry();
    MaterialRegistry::Deletion deletion(names_registry);
    CatalogHistory::Command command(m_catalog.history);
    HistoryRecorder &recorder = m_catalog.history.recorder();
    int deleted = 0;
    QStringList refused;
    QStandardItem *first_parent = nullptr;
    int first_row = -1;
    // The rows of one parent, from the last to the first, leave the tree together, each
    // recorded as it went alone.
    QStandardItem *run_parent = nullptr;
    QVector<int> run_rows;
    // Takes the gathered rows out, records them and starts a new run; without a run it does
    // nothing. Rows that could not be taken are neither recorded nor counted.
    const auto take_run = [&] {
        if (run_parent == nullptr)
            return;
        const std::optional<QList<CatalogRow>> taken =
            take_catalog_rows_at(run_parent, run_rows, QStringLiteral("ElementCommands"),
                                 QStringLiteral("catalog_delete"));
        if (taken) {
            // Held at once, the hold passing to their records: emptying the redo list, whose
            // records may hold the same cells, would free them, out of the tree as they are.
            // Hundreds of thousands of rows take a while to hold: the bar tells how far.
            std::vector<HeldCells> held;
            held.reserve(size_t(taken->size()));
            WorkPulse::Progress holding(taken->size());
            for (const CatalogRow &cells : *taken) {
                held.emplace_back(cells);
                holding.advance();
            }
            recorder.history_del_eles(run_parent, *taken, run_rows, std::move(held));
            deleted += int(taken->size());
        }
        run_parent = nullptr;
        run_rows.clear();
    };
    // The busy window tells how far the delete is, in elements.
    WorkPulse::Progress progress(elements.size());
    for (int i = elements.size() - 1; i >= 0; --i) {
        // The index runs backwards: with 5 elements, i = 4 means 0 done and i = 0 means 4 done.
        progress.set_done(elements.size() - 1 - i);
        QStandardItem *element = elements.at(i);
        if (!deletion.take(element)) {
            // Put in front because the walk is backwards: the message then lists the names in the
            // order of the selection.
            refused.prepend(element->text());
            continue;
        }
        QStandardItem *parent = catalog_parent(element);
        // The rows of a run must strictly decrease: after 7 and 5, a row 6 of the same parent
        // starts a new run. This comes before the element's row is read below, since taking a run
        // out may shift that row.
        if (run_parent != nullptr && (parent != run_parent || element->row() >= run_rows.last()))
            take_run();
        const int row = element->row();
        run_parent = parent;
        run_rows.append(row);
        // As the walk goes on, this ends on the parent met last, with the smallest row taken from
        // it, which is where the new selection is looked for.
        if (first_parent == nullptr || parent != first_parent || row < first_row) {
            first_parent = parent;
            first_row = row;
        }
    }
    // The last run has no following element to close it. Only after it is the deletion committed,
    // with all the rows out, and only then is the number for the command's name known.
    take_run();
    deletion.commit();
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
    if (first_parent != nullptr)
        select_after_delete(first_parent, first_row);
}

// Returns the cells that are in the tree, not copies of them. The row is empty when it does not
// start with an element or when one of its cells is not a CatalogItem.
CatalogRow ElementCommands::element_row_copyable(const QStandardItem *parent, int row) const
{
    const CatalogRow cells = catalog_row_at(parent, row);
    if (cells.isEmpty() || !CatalogItem::is_element(cells.first()))
        return CatalogRow();
    for (const QStandardItem *cell : cells) {
        if (CatalogItem::from(cell) == nullptr)
            return CatalogRow();
    }
    return cells;
}

// Puts each selected element into the clipboard of its kind. A cut also notes the parent and the
// element themselves in the second clipboard; nothing leaves the tree until the paste moves them.
void ElementCommands::catalog_copy_action(bool cut)
{
    const QList<QStandardItem *> selection = m_catalog.selected_elements();
    const BusyWindow busy(m_catalog.busy_window(),
                          element_rows_within(selection, BusyWindow::element_rows_threshold));
    QSet<QString> reset_kinds;
    // The paste buttons follow the last kind copied, once: each update reads the tree's whole
    // selection again.
    QString copied_kind;
    // The clipboards of the kind of the element before, which its neighbours mostly share.
    QString kind_before;
    QPair<ClipboardDatas *, ClipboardDatas *> clipboards(nullptr, nullptr);
    for (QStandardItem *element : selection) {
        const QString kind = kind_code_of(element);
        m_catalog.clipboards.clipboard_current = kind;
        if (kind != kind_before || clipboards.first == nullptr) {
            // The second argument is true only the first time a kind is met in this copy. For a
            // material, a component and a material again, the material clipboard is asked for
            // afresh at the first and joined at the third, so both materials are kept.
            clipboards = m_catalog.clipboards.get_clipboard(kind, !reset_kinds.contains(kind));
            reset_kinds.insert(kind);
            kind_before = kind;
        }
        if (clipboards.first == nullptr)
            continue;
        if (CatalogItem::text_of(element).isEmpty())
            continue;
        QStandardItem *parent = catalog_parent(element);
        const CatalogRow copied = element_row_copyable(parent, element->row());
        // One row that cannot be copied ends the whole copy, and the paste buttons are told of no
        // kind.
        if (copied.isEmpty()) {
            m_catalog.paste_buttons_changed(QString());
            return;
        }
        const QString key = ElementPlacer::element_key(copied);
        // The copy is kept as the rows are now: a paste that moves the cut rows never makes it.
        clipboards.first->append(key, ClipboardValue::copy_of(copied));
        if (cut)
            clipboards.second->append(key, ClipboardValue::references({parent, element}));
        copied_kind = kind;
    }
    if (!copied_kind.isEmpty())
        m_catalog.paste_buttons_changed(copied_kind);
}

void ElementCommands::catalog_paste(const QString &kind)
{
    const QPair<ClipboardDatas *, ClipboardDatas *> clipboards =
        m_catalog.clipboards.get_clipboard(kind);
    if (clipboards.first != nullptr)
        elements_paste(clipboards.first, clipboards.second);
}

// Pastes the whole clipboard of that kind, or the single entry of that title and id. Attributes go
// through the attribute row commands, the other kinds through elements_paste. Both clipboards must
// exist here, and the kind becomes the current one only when the paste succeeded.
bool ElementCommands::hierarchy_paste_action(const QString &title, const QString &kind,
                                             const QString &id, bool whole)
{
    const QPair<ClipboardDatas *, ClipboardDatas *> clipboards =
        m_catalog.clipboards.get_clipboard(kind);
    if (clipboards.first == nullptr || clipboards.second == nullptr)
        return false;
    const bool attributes = kind == attribute_code;
    bool pasted = false;
    if (whole) {
        pasted = attributes ? m_catalog.attribute_rows.attribute_paste()
                            : elements_paste(clipboards.first, clipboards.second);
    } else if (clipboards.first->check_title_exist(title)) {
        pasted = attributes ? m_catalog.attribute_rows.attribute_paste(title, id)
                            : elements_paste(clipboards.first, clipboards.second, title, id);
    } else {
        log_element(QStringLiteral("hierarchy_paste_action"), QStringLiteral("no entry ") + title);
        return false;
    }
    if (!pasted) {
        log_element(QStringLiteral("hierarchy_paste_action"), QStringLiteral("not pasted"));
        return false;
    }
    m_catalog.clipboards.clipboard_current = kind;
    return true;
}

// Plans the paste, asks the user, then places. The tree is not changed before placement.place(),
// so any refusal or cancel until then leaves the elements as they were. With branches_answered
// every row brings its children without a question; rows_given says the clipboard's copies may go
// into the tree themselves. Once the placement has run the answer is true.
bool ElementCommands::elements_paste(ClipboardDatas *clipboard, ClipboardDatas *clipboard_cut,
                                     const QString &title, const QString &id,
                                     bool branches_answered, bool rows_given)
{
    if (clipboard == nullptr || !model())
        return false;
    // A clipboard of hundreds of thousands of rows (a whole list added) is read for a second or
    // two: under the busy window, which goes before the questions.
    std::optional<BusyWindow> reading(std::in_place, m_catalog.busy_window(),
                                      clipboard->len_datas());
    ElementPastePlan plan(*clipboard, clipboard_cut, title, id, model());
    if (plan.rows().isEmpty())
        return false;
    // A paste that does not move ends any waiting cut, so no later paste can move elements from
    // those references.
    if (!plan.moving() && clipboard_cut != nullptr)
        clipboard_cut->clear();
    // What the rows bring that the host or an XML file cannot hold, told once at the end.
    OutOfBoundsValues brought(host() != nullptr ? &host()->attributes_dict : nullptr,
                              model()->region());
    plan.leave_out_without_code(brought);
    reading.reset();
    // Tested a second time, because leaving out the rows without a code may empty the plan. The
    // user is then told why nothing was pasted.
    if (plan.rows().isEmpty()) {
        CatalogDatas::out_of_bounds_tell(brought);
        return false;
    }

    // A cut moves whole, without questions; a copy's rows take their branch as answered.
    QList<int> with_children;
    // Every index is listed: three rows give 0, 1 and 2. For a move the list stays empty.
    if (branches_answered) {
        for (int row = 0; row < plan.rows().size(); ++row)
            with_children.append(row);
    } else if (!plan.moving()) {
        const std::optional<QList<int>> answer = ElementPasteQuestions::children_ask(plan);
        if (!answer)
            return false;
        with_children = *answer;
    }
    plan.branches_set(with_children);
    QList<PasteDestination> records =
        ElementPasteQuestions::destinations_ask(m_catalog.selected_elements(), model()->root(),
                                                clipboard->type_element(), plan.title_count());
    if (records.isEmpty())
        return false;
    // A move brings the same elements under the same names, so it only has to stay out of its own
    // branch. Copies may meet elements of the same name, about which the user is asked, and no
    // destination left means no paste.
    if (plan.moving()) {
        if (plan.cut_into_itself(records)) {
            ElementPasteMessages::cut_into_itself();
            return false;
        }
    } else {
        records = ElementPasteQuestions::namesakes_ask(records, plan.real_title(), plan.titles());
        if (records.isEmpty())
            return false;
    }
    // Opened after the last question, which would otherwise wait beneath it. The size counts the
    // rows once for each destination.
    BusyWindow busy(m_catalog.busy_window(),
                    plan.touched(int(records.size()), BusyWindow::element_rows_threshold));
    // The copies the plan makes from the clipboard's records of copied rows.
    plan.make_copies();
    if (plan.rows().isEmpty()) {
        busy.end();
        return false;
    }
    // Nothing is placed when one of the rows would nest the catalog too deep to be opened.
    // The branches, a whole price list's included, are walked under the busy window painted.
    const ElementPlacer::Hooks hooks = placer_hooks();
    if (plan.too_deep(records, hooks.building)) {
        busy.end();
        CatalogDatas::depth_refusal_show();
        return false;
    }
    // So are the texts read through every row of the branches.
    brought.set_progress(hooks.building);
    plan.make_storable(brought, rows_given);
    const MaterialRegistry names_registry = registry();
    ElementPlacer placer(names_registry, hooks);
    // Copies made for this paste alone that go to one place go in themselves: thousands of
    // rows are not built a second time.
    const auto placing = [](const PasteDestination &record) {
        // Only such a destination receives rows: both its items still exist and it was not ignored
        // in the answers.
        return record.destination.item() != nullptr && record.selected.item() != nullptr &&
               !record.ignored;
    };
    // A cell can stand in one place only. With a single destination the plan's own copies may go
    // in directly; with two, each needs cells of its own, so the placer builds them.
    placer.set_rows_given(
        rows_given ||
        (plan.copies_own() && std::count_if(records.cbegin(), records.cend(), placing) == 1));
    // Held in an optional so that it can be ended by hand below, while the busy window still shows
    // and before the messages.
    std::optional<CatalogHistory::Command> command;
    command.emplace(m_catalog.history);
    ElementPastePlacement placement(plan, model(), placer, names_registry,
                                    m_catalog.history.recorder());
    placement.place(records);
    // Only after the placement, since the plan's move comes from these references.
    if (plan.moving())
        cut_end(clipboard_cut);
    // The steps after the placement walk every placed row: the busy window is painted
    // between them.
    hooks.building();
    const QStringList placed_guids = placement.placed_guids();
    command->set_name(HistoryRecorder::command_name(
        plan.moving() ? tr("Couper/Coller") : tr("Coller"), int(placed_guids.size())));
    // Copies and moves placed in blocks are handed as cells: thousands of guids are not
    // looked up again.
    const QVector<QStandardItem *> placed_cells = placement.placed_cells();
    if (!placed_cells.isEmpty())
        m_catalog.select_cells(placed_cells, placed_cells.size() > 1, true);
    else
        m_catalog.select(placed_guids, placed_guids.size() > 1, true);
    hooks.building();
    // Values the host cannot hold came with the copies: said once, after the command.
    if (!placed_guids.isEmpty() && host() != nullptr)
        placement.check(brought);
    // The command's end follows the selection of every placed row: painted before it.
    hooks.building();
    // Ends the undo step here: the catalog is marked, the buttons follow and command_ended_signal
    // goes out, with whatever reacts to it still covered by the busy window.
    command.reset();
    placer.name_searches_release();
    hooks.building();
    // Closed before the messages, which would otherwise wait beneath it.
    busy.end();
    ElementPasteMessages::namesakes_kept(placement.kept_namesakes());
    ElementPasteMessages::links_without_material(placer.links_without_material());
    if (!placed_guids.isEmpty())
        CatalogDatas::out_of_bounds_tell(brought);
    return true;
}

// Gives the placer its only links to the history, the view and the busy window. The functions keep
// references to this object and its recorder, so they must not outlive them.
ElementPlacer::Hooks ElementCommands::placer_hooks()
{
    HistoryRecorder &recorder = m_catalog.history.recorder();
    ElementPlacer::Hooks hooks;
    hooks.record_paste = [&recorder](const QStandardItem *element) {
        recorder.history_add_ele(element, true);
    };
    hooks.record_cut = [this, &recorder](const QStandardItem *source, const QStandardItem *element,
                                         int row) {
        // The root's guid is asked of the model, the others are read from the item itself.
        recorder.history_cut_ele(source == model()->root() ? model()->root_guid()
                                                           : source->data(guid_role).toString(),
                                 element, row);
    };
    hooks.expand = [this](QStandardItem *destination) {
        if (m_catalog.view() != nullptr)
            m_catalog.view()->expand_list({destination->data(guid_role).toString()});
    };
    hooks.record_modify = [&recorder](const QStandardItem *element,
                                      const QList<AttributeModifyData> &rows,
                                      const AttributeChanges &changes) {
        recorder.history_modify_attribute(element->data(guid_role).toString(), rows,
                                          element->text(), changes);
    };
    hooks.record_add_row = [&recorder](const QStandardItem *element, const AttributeData &row,
                                       const QString &number) {
        recorder.history_add_attribute(element->data(guid_role).toString(), {row}, element->text(),
                                       HistoryRecorder::number_label(number));
    };
    // Copies are built outside the tree: what the windows paint meanwhile is as it was.
    hooks.building = [this] {
        // There may be no busy window, or a hidden one when the paste is small; painting is asked
        // for only when it shows.
        const Splash *busy = m_catalog.busy_window();
        if (busy != nullptr && busy->isVisible())
            BusyWindow::keep_painted();
    };
    return hooks;
}

void ElementCommands::cut_end(ClipboardDatas *clipboard_cut)
{
    // The cut elements moved during the paste: the cut is over.
    if (clipboard_cut == nullptr)
        return;
    clipboard_cut->clear();
}
