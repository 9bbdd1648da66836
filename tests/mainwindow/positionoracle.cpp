/*
 * Foresees the order in which a paste, a move up or down, or a new-folder command leaves the
 * elements of the tree, then tells where the real tree differs. An oracle has to be made by paste,
 * move or new_folder before the command runs, since it records the tree, the selection and, for a
 * paste, the clipboard as they stand. After the command, mismatches reads the tree again, replays
 * the command on lists of guids and hands both to compared. Elements are known by guid, with the
 * empty key for the root, so a moved element's own children are still found under the same key.
 * Cut and existing elements must stand exactly where foreseen, while a copy may be absent.
 */
#include "positionoracle.h"

#include "document/ui/catalogdatas.h"
#include "foundation/apptext.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"
#include "tree/clipboarddatas.h"

#include <algorithm>
#include <optional>

namespace {

QString guid_of(const QStandardItem *item)
{
    // A null item gives an empty string, which is how an entry without a cut element is marked
    // later on.
    return item != nullptr ? item->data(guid_role).toString() : QString();
}

// Records the elements below parent depth first, under the given key. A leaf gets an empty list
// rather than no entry, so the children hashes of two shapes can be compared as a whole.
void walk(const QStandardItem *parent, const QString &key, PositionOracle::Shape *shape)
{
    QStringList children;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        // Rows that are not elements are left out, so a position in the children list is a rank
        // among elements and not a row of the model.
        if (!CatalogItem::is_element(cell))
            continue;
        const QString guid = guid_of(cell);
        children.append(guid);
        shape->parent.insert(guid, key);
        shape->name.insert(guid, cell->text());
        shape->kind.insert(guid, CatalogItem::from(cell)->kind_code());
        walk(cell, guid, shape);
    }
    shape->children.insert(key, children);
}

// An element of a parent's list as the oracle foresees it: one in the tree before the command,
// or a copy the command may place (it may also refuse it).
struct Item
{
    int id = 0;
    QString guid;
    QString kind;
    QString name;
    bool copy = false;
    // A cut element that left: counted in its old place until the paste is over.
    bool gone = false;
};

using Items = QList<Item>;

// Skips copies, which have no guid yet, and the marks left by cut elements. An element moved
// within one parent stands twice in its list until the paste is over, and only the live one may be
// found. Gives -1 when there is none.
int index_of_guid(const Items &items, const QString &guid)
{
    for (int i = 0; i < items.size(); ++i) {
        if (!items.at(i).copy && !items.at(i).gone && items.at(i).guid == guid)
            return i;
    }
    return -1;
}

} // namespace

// Without a model the shape stays empty.
PositionOracle::Shape PositionOracle::Shape::of(const EditSession &session)
{
    Shape shape;
    if (const CatalogModel *model = session.model())
        walk(model->invisibleRootItem(), QString(), &shape);
    return shape;
}

// Reads the clipboard entries of the kind and the places offered by the selection, without
// choosing between them: the answers given during the command do that later. A negative entry
// takes the whole clipboard, otherwise only the entry at that index counts.
PositionOracle PositionOracle::paste(const EditSession &session, const QString &kind, int entry)
{
    PositionOracle oracle;
    oracle.m_command = Command::paste;
    oracle.m_before = Shape::of(session);
    oracle.m_kind = kind;
    CatalogDatas *catalog = session.document();
    const QPair<ClipboardDatas *, ClipboardDatas *> clipboards =
        catalog->clipboards().get_clipboard(kind);
    // With no clipboard there are no entries and no targets, so any change in the order of the
    // elements will be reported.
    if (clipboards.first == nullptr)
        return oracle;
    const QList<ClipboardDatas::Entry> &datas = clipboards.first->datas();
    // The second clipboard refers to the cut elements index by index, so it can be read beside the
    // first only when both have the same length. Otherwise the entries count as copies.
    const bool same_entries =
        clipboards.second != nullptr && clipboards.second->len_datas() == datas.size();
    QList<const QStandardItem *> cut_cells;
    for (int k = 0; k < datas.size(); ++k) {
        if (entry >= 0 && k != entry)
            continue;
        const CatalogRow cells = datas.at(k).value.cells();
        if (cells.size() != col_cat_count || !CatalogItem::is_element(cells.first()))
            continue;
        Entry row;
        row.name = cells.first()->text();
        const QStandardItem *cut = nullptr;
        if (same_entries) {
            const CatalogRow references = clipboards.second->datas().at(k).value.cells();
            cut = references.size() == 2 ? references.at(1) : nullptr;
            // A reference to an element of another model, or to one without a parent, cannot be a
            // move within this tree, so the entry is foreseen as a copy.
            if (cut != nullptr &&
                (cut->model() != session.model() || catalog_parent(cut) == nullptr))
                cut = nullptr;
        }
        row.cut = guid_of(cut);
        // Appended together with the entry, null included, so that the loop below can use one
        // index for both lists, even when rows of the clipboard were skipped.
        cut_cells.append(cut);
        oracle.m_entries.append(row);
    }
    // A cut element with a cut ancestor travels inside it and must not be placed on its own. If a
    // folder and a material in it are both cut, only the folder is placed and the material is
    // marked as carried. The search starts at the parent, so an element never marks itself.
    for (int k = 0; k < oracle.m_entries.size(); ++k) {
        const QStandardItem *cut = cut_cells.at(k);
        if (cut == nullptr)
            continue;
        for (const QStandardItem *other : qAsConst(cut_cells)) {
            for (const QStandardItem *up = cut->parent(); other != nullptr && up != nullptr;
                 up = up->parent()) {
                if (up == other)
                    oracle.m_entries[k].carried = true;
            }
        }
    }

    // Where the rows would go, beside or into each selected element: the insertion row
    // among the parent's elements.
    const auto place_of = [&](const AddPlace &add) {
        Place place;
        const QStandardItem *root = session.model()->invisibleRootItem();
        place.parent = add.parent == root ? QString() : guid_of(add.parent);
        // A link going into a material is counted after all the elements there, whatever row was
        // offered.
        const bool at_end =
            kind == link_code && CatalogItem::is_kind(add.parent, ItemKind::material);
        for (int row = 0; row < add.parent->rowCount(); ++row) {
            // Turns a model row into a rank among elements. With one other row followed by
            // elements A and B, an insertion at row 2 has only A before it, so the index is 1.
            if ((at_end || row < add.row) &&
                CatalogItem::is_element(add.parent->child(row, col_cat_value)))
                ++place.index;
        }
        return place;
    };
    QList<QStandardItem *> selection;
    for (QStandardItem *item : session.selection()) {
        if (CatalogItem::is_element(item))
            selection.append(item);
    }
    // The targets are taken in the order of their texts, those with equal texts staying in
    // selection order. The location answers are matched to them one by one in this order, and a
    // cut element goes to the first target that fits.
    std::stable_sort(
        selection.begin(), selection.end(),
        [](const QStandardItem *a, const QStandardItem *b) { return a->text() < b->text(); });
    // With nothing selected the rows go to the end of the root, whose index is the number of
    // elements there.
    if (selection.isEmpty())
        oracle.m_targets.append(
            {QString(), {Place{QString(), int(oracle.m_before.children.value(QString()).size())}}});
    for (const QStandardItem *selected : qAsConst(selection)) {
        const QMap<QString, AddPlace> places =
            CatalogItem::from(selected)->get_add_possibilities(kind);
        Target target{guid_of(selected), {}};
        if (places.size() == 2) {
            // Beside comes first and inside second; paste_mismatches picks one of them by this
            // position.
            target.places = {place_of(places.value(app_text.brother_txt())),
                             place_of(places.value(app_text.child_txt()))};
        } else if (places.size() == 1) {
            target.places = {place_of(places.first())};
        } else {
            // An element that offers neither one nor two places is no target and uses up no
            // answer.
            continue;
        }
        oracle.m_targets.append(target);
    }
    return oracle;
}

// Only notes which elements are selected; the moves themselves are replayed in move_mismatches.
PositionOracle PositionOracle::move(const EditSession &session, bool up)
{
    PositionOracle oracle;
    oracle.m_command = up ? Command::up : Command::down;
    oracle.m_before = Shape::of(session);
    for (const QStandardItem *item : session.selection()) {
        if (CatalogItem::is_element(item))
            oracle.m_selected.insert(guid_of(item));
    }
    return oracle;
}

PositionOracle PositionOracle::new_folder(const EditSession &session)
{
    // Borrows the shape and the selection from move, then replaces the command, so the direction
    // passed here has no effect.
    PositionOracle oracle = move(session, true);
    oracle.m_command = Command::new_folder;
    return oracle;
}

// The answers are those given to the questions of the command, in the order they were asked; only
// a paste uses them. An empty list means that the elements stand as foreseen.
QStringList PositionOracle::mismatches(const EditSession &session,
                                       const QList<Answer> &answers) const
{
    const Shape after = Shape::of(session);
    // A command that placed nothing (refused, cancelled, or about attribute rows) leaves every
    // element where it was.
    if (after.children == m_before.children)
        return QStringList();
    switch (m_command) {
    case Command::paste:
        return paste_mismatches(after, answers);
    case Command::up:
    case Command::down:
        return move_mismatches(after);
    case Command::new_folder:
        return new_folder_mismatches(after);
    }
    return QStringList();
}

namespace {

// The items around `at`, where the comparison stopped.
QString described(const Items &items, int at)
{
    // Shows at most three items before the stop and five from it on. Stopping at 10 of 20 shows
    // items 7 to 14, with "7 before" and "5 after" around them.
    const int first = std::max(at - 3, 0);
    const int last = std::min(at + 5, int(items.size()));
    QStringList names;
    if (first > 0)
        names.append(QStringLiteral("… %1 before").arg(first));
    for (int i = first; i < last; ++i) {
        const Item &item = items.at(i);
        names.append(item.copy ? QStringLiteral("(copy of %1?)").arg(item.name) : item.name);
    }
    if (last < items.size())
        names.append(QStringLiteral("%1 after …").arg(items.size() - last));
    return names.join(QStringLiteral(", "));
}

// Each parent's elements after the command against the foreseen ones: the elements of before
// in their foreseen order, and between them the copies that may have come.
QStringList compared(const PositionOracle::Shape &before, const PositionOracle::Shape &after,
                     const QHash<QString, Items> &foreseen)
{
    QStringList wrong;
    for (auto parent = after.children.cbegin(); parent != after.children.cend(); ++parent) {
        const QString &key = parent.key();
        // The root has no parent entry of its own, so the empty key has to be let through
        // separately.
        if (!key.isEmpty() && !before.parent.contains(key))
            continue; // a new element's children
        Items expected;
        if (foreseen.contains(key)) {
            expected = foreseen.value(key);
        } else {
            // A parent the command should not have touched is held to its old list, which catches
            // side effects elsewhere in the tree.
            for (const QString &guid : before.children.value(key))
                expected.append({0, guid, before.kind.value(guid), before.name.value(guid), false});
        }
        const QStringList &held = parent.value();
        // Two cursors, i over the foreseen items and j over the real ones. For A, a copy and B
        // against A and B, the copy is passed without moving j, and B then meets B. If a new
        // element of the right kind and name stands between them, the copy takes it and j moves
        // too.
        int i = 0;
        int j = 0;
        bool same = true;
        while (same && (i < expected.size() || j < held.size())) {
            if (i < expected.size() && expected.at(i).copy) {
                const Item &copy = expected.at(i);
                const QString guid = j < held.size() ? held.at(j) : QString();
                // A copy of a material may have been renamed, a link's may name the material
                // renamed since the copy.
                const bool fits = !guid.isEmpty() && !before.parent.contains(guid) &&
                                  after.kind.value(guid) == copy.kind &&
                                  (after.name.value(guid) == copy.name ||
                                   copy.kind == material_code || copy.kind == link_code);
                j += fits ? 1 : 0;
                ++i;
                continue;
            }
            // One list ending before the other is a mismatch too. The cursors then stay where they
            // are, and the message is built around them.
            same = i < expected.size() && j < held.size() && expected.at(i).guid == held.at(j);
            if (same) {
                ++i;
                ++j;
            }
        }
        if (same)
            continue;
        Items shown;
        for (const QString &guid : held)
            shown.append({0, guid, after.kind.value(guid),
                          after.name.value(guid) +
                              (before.parent.contains(guid) ? QString() : QStringLiteral(" (new)")),
                          false});
        wrong.append(QStringLiteral("under '%1' the elements should stand as [%2], they stand as "
                                    "[%3]")
                         .arg(key.isEmpty() ? QStringLiteral("(root)") : before.name.value(key),
                              described(expected, i), described(shown, j)));
    }
    return wrong;
}

} // namespace

// Replays the answers to settle the destination of each target and the fate of its namesakes, then
// carries out the paste on lists of items. Called only when the order has changed, so an answer
// that is missing or cancels is itself a mismatch.
QStringList PositionOracle::paste_mismatches(const Shape &after, const QList<Answer> &answers) const
{
    QList<QMessageBox::StandardButton> locations;
    QList<QMessageBox::StandardButton> namesakes;
    for (const Answer &answer : answers) {
        if (answer.question == EditSession::Question::location)
            locations.append(answer.button);
        else if (answer.question == EditSession::Question::existing)
            namesakes.append(answer.button);
    }
    const QStringList cancelled = {QStringLiteral("the paste was cancelled, yet the tree changed")};

    struct Record
    {
        Place place;
        // With neither update nor replace set, the copies are placed beside their namesakes as
        // duplicates.
        bool update = false;
        bool replace = false;
        bool ignored = false;
    };
    QList<Record> records;
    int next = 0;
    for (const Target &target : m_targets) {
        Record record;
        if (target.places.size() == 2) {
            // Only a target with two places uses up a location answer.
            if (next >= locations.size())
                return cancelled;
            const QMessageBox::StandardButton answer = locations.at(next++);
            if (answer != QMessageBox::Yes && answer != QMessageBox::No)
                return cancelled;
            // Yes goes inside the selected element, No beside it.
            record.place = target.places.at(answer == QMessageBox::Yes ? 1 : 0);
        } else {
            record.place = target.places.first();
        }
        records.append(record);
    }

    bool moving = false;
    QSet<QString> titles;
    for (const Entry &entry : m_entries) {
        // One cut entry makes the whole paste a move, for which no namesake answers are read.
        moving = moving || !entry.cut.isEmpty();
        titles.insert(entry.name.toUpper());
    }
    // The namesake questions, one per destination holding an element of a pasted name (a
    // destination met again is left out of the paste, without a question).
    if (!moving) {
        using Act = EditSession::NamesakeChoice::Act;
        // The act ticked "for all", once the user has ticked it.
        std::optional<Act> for_all;
        QStringList asked;
        next = 0;
        for (Record &record : records) {
            bool found = false;
            for (const QString &child : m_before.children.value(record.place.parent)) {
                // Only elements of the pasted kind count as namesakes, and their names are
                // compared without regard to case.
                found = found || (m_before.kind.value(child) == m_kind &&
                                  titles.contains(m_before.name.value(child).toUpper()));
            }
            if (!found)
                continue;
            record.ignored = asked.contains(record.place.parent);
            if (record.ignored)
                continue;
            // Noted even when a "for all" choice spares the question, so that a later target with
            // the same destination is still left out.
            asked.append(record.place.parent);
            if (for_all) {
                record.update = *for_all == Act::update;
                record.replace = *for_all == Act::replace;
                continue;
            }
            if (next >= namesakes.size())
                return cancelled;
            const EditSession::NamesakeChoice choice =
                EditSession::namesake_choice(namesakes.at(next++));
            if (choice.act == Act::cancel)
                return cancelled;
            record.update = choice.act == Act::update;
            record.replace = choice.act == Act::replace;
            if (choice.all)
                for_all = choice.act;
        }
    }

    // The parents' lists as the paste counts them, made when first touched.
    QHash<QString, Items> lists;
    int serial = 0;
    const auto list_of = [&](const QString &parent) -> Items & {
        auto found = lists.find(parent);
        if (found == lists.end()) {
            Items items;
            for (const QString &guid : m_before.children.value(parent))
                items.append({++serial, guid, m_before.kind.value(guid), m_before.name.value(guid),
                              false, false});
            found = lists.insert(parent, items);
        }
        return found.value();
    };
    // Every list the paste touches is made first: a list made later would move the others.
    for (const Record &record : qAsConst(records))
        list_of(record.place.parent);
    for (const Entry &entry : m_entries) {
        if (!entry.cut.isEmpty())
            list_of(m_before.parent.value(entry.cut));
    }
    // The index is counted on the list as it stood before the paste, so it is kept within the
    // bounds of the list.
    const auto insert_at = [](Items &list, int counted, const Item &item) {
        list.insert(std::clamp(counted, 0, int(list.size())), item);
    };
    // A cut element goes with the first record whose destination took it.
    QHash<QString, int> taker;
    for (const Entry &entry : m_entries) {
        // The real tree tells only which parent took the element; its rank there is still worked
        // out below. An element that no destination took stays in its old place in the foreseen
        // lists.
        if (entry.cut.isEmpty() || entry.carried || !after.parent.contains(entry.cut))
            continue;
        for (int r = 0; r < records.size(); ++r) {
            if (!records.at(r).ignored &&
                records.at(r).place.parent == after.parent.value(entry.cut)) {
                taker.insert(entry.cut, r);
                break;
            }
        }
    }
    for (int r = 0; r < records.size(); ++r) {
        const Record &record = records.at(r);
        if (record.ignored)
            continue;
        Items &list = list_of(record.place.parent);
        int placed_here = 0;
        for (const Entry &entry : m_entries) {
            if (entry.carried)
                continue;
            // Rows of one target follow each other. With D1 to D6, D1 and D3 cut and pasted after
            // D4, the index is 4: D1 goes in at 4 and D3 at 5. Their old places still count
            // meanwhile, and once these are dropped the list reads D2 D4 D1 D3 D5 D6.
            const int counted = record.place.index + placed_here;
            if (!entry.cut.isEmpty()) {
                if (taker.value(entry.cut, -1) != r)
                    continue;
                Items &source = list_of(m_before.parent.value(entry.cut));
                const int from = index_of_guid(source, entry.cut);
                if (from < 0)
                    continue;
                // Copied before the old place is marked, or the moved item would be dropped with
                // it at the end. The mark comes before the insertion because source and list may
                // be the same list, where inserting can shift the index.
                Item moved = source.at(from);
                source[from].gone = true;
                moved.id = ++serial;
                insert_at(list, counted, moved);
                ++placed_here;
                continue;
            }
            // An update changes the namesakes where they are, so it adds nothing to the order.
            if (record.update)
                continue;
            const Item copy{++serial, QString(), m_kind, entry.name, true, false};
            if (!record.replace) {
                insert_at(list, counted, copy);
                ++placed_here;
                continue;
            }
            int namesake = -1;
            for (int i = 0; i < list.size() && namesake < 0; ++i) {
                if (!list.at(i).gone && list.at(i).kind == m_kind && list.at(i).name == entry.name)
                    namesake = i;
            }
            if (namesake < 0) {
                // A replacing copy without a namesake goes to the end of the list. It does not
                // stand at the insertion point, so placed_here is not raised.
                list.append(copy);
            } else if (list.at(namesake).copy || !after.parent.contains(list.at(namesake).guid)) {
                // The namesake was really removed, or is itself a copy placed earlier in this
                // paste: the new copy takes its slot and the length of the list stays the same.
                list[namesake] = copy;
            } else {
                // The namesake is still in the tree, so it was not replaced and the copy is
                // foreseen as an ordinary insertion.
                insert_at(list, counted, copy);
                ++placed_here;
            }
        }
    }
    // The cut elements gone from their old place are no longer counted.
    for (Items &list : lists) {
        // Goes backwards so that a removal does not shift the items still to be looked at.
        for (int i = int(list.size()) - 1; i >= 0; --i) {
            if (list.at(i).gone)
                list.removeAt(i);
        }
    }
    return compared(m_before, after, lists);
}

// Replays the move by swapping neighbours in each parent's list that holds a selected element. The
// other parents are left out, and compared holds them to their old order.
QStringList PositionOracle::move_mismatches(const Shape &after) const
{
    QHash<QString, Items> lists;
    for (auto parent = m_before.children.cbegin(); parent != m_before.children.cend(); ++parent) {
        Items list;
        bool touched = false;
        for (const QString &guid : parent.value()) {
            list.append({0, guid, m_before.kind.value(guid), m_before.name.value(guid), false});
            touched = touched || m_selected.contains(guid);
        }
        if (!touched)
            continue;
        // Reads the list as it stands after the earlier swaps, which the loops below rely on.
        const auto selected = [this, &list](int i) { return m_selected.contains(list.at(i).guid); };
        if (m_command == Command::up) {
            // Going from the top lets a selected block move as one: with B and C selected in A B
            // C, B passes A, then C passes A, giving B C A. From the bottom, C would be held back
            // by B. A block already at the top meets no unselected neighbour above it and stays.
            for (int i = 1; i < list.size(); ++i) {
                if (selected(i) && !selected(i - 1))
                    list.swapItemsAt(i - 1, i);
            }
        } else {
            // The mirror of the move up, from the bottom. It starts at the last but one, so a list
            // of one or no element is left alone.
            for (int i = list.size() - 2; i >= 0; --i) {
                if (selected(i) && !selected(i + 1))
                    list.swapItemsAt(i, i + 1);
            }
        }
        lists.insert(parent.key(), list);
    }
    return compared(m_before, after, lists);
}

// In each parent with a selected element, all the materials, selected or not, should have gone
// into one new folder at the end, while the other elements keep their order.
QStringList PositionOracle::new_folder_mismatches(const Shape &after) const
{
    QHash<QString, Items> lists;
    QStringList wrong;
    for (auto parent = m_before.children.cbegin(); parent != m_before.children.cend(); ++parent) {
        bool touched = false;
        Items others;
        QStringList materials;
        for (const QString &guid : parent.value()) {
            touched = touched || m_selected.contains(guid);
            if (m_before.kind.value(guid) == material_code)
                materials.append(guid);
            else
                others.append(
                    {0, guid, m_before.kind.value(guid), m_before.name.value(guid), false});
        }
        if (!touched)
            continue;
        // The folder's materials, in their order, go into a new folder at its end.
        const QStringList held = after.children.value(parent.key());
        const QString added = held.isEmpty() ? QString() : held.last();
        // The last element must be new and a folder. Otherwise the parent is reported here and
        // gets no foreseen list, so compared then holds it to its old order.
        if (added.isEmpty() || m_before.parent.contains(added) ||
            after.kind.value(added) != folder_code) {
            wrong.append(QStringLiteral("no new folder at the end of '%1'")
                             .arg(m_before.name.value(parent.key())));
            continue;
        }
        others.append({0, added, folder_code, after.name.value(added), false});
        lists.insert(parent.key(), others);
        // The content is checked here because compared skips the children of new elements. The
        // guids must match in order, so the materials have to be the same elements and not copies.
        if (after.children.value(added) != materials)
            wrong.append(QStringLiteral("the new folder '%1' holds [%2], not the materials of "
                                        "its folder in their order")
                             .arg(after.name.value(added),
                                  after.children.value(added).join(QStringLiteral(", "))));
    }
    return wrong + compared(m_before, after, lists);
}
