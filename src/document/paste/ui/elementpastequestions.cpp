/*
 * Turns the user's answers to a series of dialogs into the data an element paste works from:
 * destination records, the rows that take their children along, and the update or replace flags.
 * destinations_ask builds the records, calling place_ask for a selected element with two places,
 * and namesakes_ask takes such records and returns them flagged. Both forms of children_ask share
 * one loop of questions, the plan's form only translating between plan rows and positions in a
 * list of names. A cancelled dialog discards the answers given before it.
 */
#include "elementpastequestions.h"

#include "document/paste/elementpasteplan.h"
#include "foundation/apptext.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"

#include <QMessageBox>

#include <algorithm>

namespace {

// Children named in the question about a row's children.
constexpr int children_named = 1000;

// Falls back on the type kept in the item's data when CatalogItem::from gives nothing.
QString kind_code_of(const QStandardItem *item)
{
    const CatalogItem *cell = CatalogItem::from(item);
    return cell ? cell->kind_code() : item->data(type_role).toString();
}

// Escapes the text first, so that a name holding an angle bracket or an ampersand shows as written
// instead of being read as HTML.
QString bold(const QString &text)
{
    return QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>");
}

// The names of the destination's elements that `upper` holds in capitals (the namesakes found),
// as they are written there.
QStringList written_names(const PasteDestination &record, const QStringList &upper)
{
    QStringList names = upper;
    const QStandardItem *destination = record.destination.item();
    for (int row = 0; destination && row < destination->rowCount(); ++row) {
        const QString written = destination->child(row)->text();
        const int at = int(upper.indexOf(written.toUpper()));
        // A spelling is filled in only while the entry still equals its capitals: for PORTE, with
        // children Porte then porte, Porte stays. A name that no child matches keeps its capitals.
        if (at >= 0 && names.at(at) == upper.at(at))
            names[at] = written;
    }
    return names;
}

} // namespace

// Both the sibling and the child entry must be in the map, since the sibling's parent is read to
// word the question; destinations_ask calls this only when there are two places.
std::optional<AddPlace> ElementPasteQuestions::place_ask(const QMap<QString, AddPlace> &places,
                                                         const QStandardItem *selected,
                                                         const QStandardItem *root, int count)
{
    const AddPlace sibling = places.value(app_text.brother_txt());
    const AddPlace child = places.value(app_text.child_txt());
    const bool at_root = sibling.parent == root;
    MessageLocation question;
    question.show_message_location(count == 1 ? tr("Où voulez-vous ajouter cet élément ?")
                                              : tr("Où voulez-vous ajouter ces éléments ?"),
                                   at_root ? tr("Racine de la hiérarchie") : sibling.parent->text(),
                                   at_root ? folder_code : kind_code_of(sibling.parent),
                                   selected->text(), kind_code_of(selected));
    // Yes stands for the child place and No for the sibling one; any other response is a cancel.
    if (question.reponse() == QMessageBox::Yes)
        return child;
    if (question.reponse() == QMessageBox::No)
        return sibling;
    return std::nullopt;
}

QList<PasteDestination> ElementPasteQuestions::destinations_ask(QList<QStandardItem *> selection,
                                                                QStandardItem *root,
                                                                const QString &kind, int count)
{
    QList<PasteDestination> records;
    std::stable_sort(
        selection.begin(), selection.end(),
        [](const QStandardItem *a, const QStandardItem *b) { return a->text() < b->text(); });
    if (selection.isEmpty())
        selection.append(root);
    // One hash serves the whole loop, handed to each call that builds a record.
    QHash<const QStandardItem *, QStringList> names_read;
    for (QStandardItem *selected : qAsConst(selection)) {
        QStandardItem *destination = nullptr;
        int index = 0;
        if (selected == root) {
            destination = root;
            // Under the root the rows go after the existing ones, and no place is asked for.
            index = root->rowCount();
        } else {
            const QMap<QString, AddPlace> places =
                CatalogItem::from(selected)->get_add_possibilities(kind);
            // An element that offers no place for this kind is passed over without a question; if
            // that happens to all of them, the list returned is empty, as after a cancel.
            if (places.isEmpty())
                continue;
            if (places.size() == 2) {
                const std::optional<AddPlace> place = place_ask(places, selected, root, count);
                // One cancelled question cancels them all: the records already built are not
                // returned.
                if (!place)
                    return QList<PasteDestination>();
                destination = place->parent;
                index = place->row;
            } else {
                destination = places.first().parent;
                index = places.first().row;
            }
        }
        records.append(ElementPastePlan::destination(selected, destination, index, kind, root,
                                                     tr("Racine de la hiérarchie"), &names_read));
    }
    return records;
}

std::optional<QList<int>> ElementPasteQuestions::children_ask(const ElementPastePlan &plan)
{
    const QList<int> asked = plan.children_asked();
    QStringList names;
    for (int row : asked)
        names.append(plan.name(row));
    // The shared loop speaks of positions in `names`, and asked.at() turns them back into plan
    // rows: with rows 2, 5 and 7 asked about and positions 0 and 2 answered, the result is 2 and
    // 7.
    const std::optional<QList<int>> answered = children_ask(names, [&](int index) {
        QStringList first_names;
        // Has to come before children_names, which reads the names filled in here; both work to
        // the same limit.
        const int children = plan.child_elements(asked.at(index), &first_names, children_named);
        return Children{children == 1, children_names(children, [&first_names](int row) {
                            return first_names.value(row);
                        })};
    });
    if (!answered)
        return std::nullopt;
    QList<int> with_children;
    for (int index : *answered)
        with_children.append(asked.at(index));
    return with_children;
}

QStringList ElementPasteQuestions::children_names(int count,
                                                  const std::function<QString(int)> &name_of)
{
    // The names of the first children: a price list's folder holds millions.
    QStringList names;
    for (int row = 0; row < count; ++row) {
        // Reached only when a child is left over: 1000 children give 1000 names and no mark, 1001
        // give 1000 names and the ellipsis.
        if (names.size() == children_named) {
            names.append(QStringLiteral("…"));
            break;
        }
        names.append(name_of(row));
    }
    return names;
}

// Asks in the order of the names until an answer for all settles the rest, whose children are then
// not read. With four names, Yes, No, then Yes for all give positions 0, 2 and 3.
std::optional<QList<int>>
ElementPasteQuestions::children_ask(const QStringList &names,
                                    const std::function<Children(int)> &children_of)
{
    QList<int> with_children;
    // Nothing to ask about gives an empty list, which is an answer, unlike the nullopt of a
    // cancel.
    if (names.isEmpty())
        return with_children;

    MessageChildren question;
    const QString tooltip = names.join(QLatin1Char('\n'));
    bool all_with = false;
    bool all_without = false;
    bool tick = true;
    QString focus = QStringLiteral("ok");
    for (int i = 0; i < names.size(); ++i) {
        if (all_with) {
            with_children.append(i);
            continue;
        }
        // Positions left out of the result are those going without their children, so nothing
        // remains to be added; the earlier yes answers stand.
        if (all_without)
            break;
        const Children children = children_of(i);
        const bool one = children.one;
        // One sentence each, so that every language places the name and its quotes.
        const QString message =
            (one ? tr("« %1 » contient 1 enfant. Voulez-vous l'ajouter également ?")
                 : tr("« %1 » contient des enfants. Voulez-vous les ajouter également ?"))
                .arg(bold(names.at(i)));
        question.show_message_children(message, one ? tr("Avec l'enfant") : tr("Avec les enfants"),
                                       one ? tr("Sans l'enfant") : tr("Sans les enfants"), tick,
                                       i + 1, int(names.size()), tooltip, children.names, focus);
        switch (question.reponse()) {
        case QMessageBox::YesAll:
            all_with = true;
            with_children.append(i);
            break;
        case QMessageBox::NoAll:
            all_without = true;
            break;
        case QMessageBox::Yes:
            with_children.append(i);
            // Both values carry over to the next question: the focus follows the last single
            // answer, and `tick` stays false once one has been given.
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

// Works on its own copy of the records, so the caller's stay as they were whatever the answer. A
// record that comes back with neither update nor replace newly set either met no namesake or is to
// receive duplicates.
QList<PasteDestination> ElementPasteQuestions::namesakes_ask(QList<PasteDestination> records,
                                                             const QString &title,
                                                             const QStringList &titles)
{
    QList<int> asked;
    const QList<QStringList> namesakes =
        ElementPastePlan::namesakes(records, title, titles, &asked);
    if (asked.isEmpty())
        return records;

    QStringList tooltip_names;
    for (int i : qAsConst(asked))
        tooltip_names.append(records.at(i).destination_name);
    MessageExisting question;
    enum class All
    {
        none,
        update,
        replace,
        duplicate
    } all = All::none;
    bool tick = true;
    QString focus = QStringLiteral("bt_maj");
    // An answer for all covers the record being asked about and those after it, not the earlier
    // ones: with three to ask, Yes then SaveAll update the first and replace the other two.
    for (int n = 0; n < asked.size(); ++n) {
        PasteDestination &record = records[asked.at(n)];
        if (all == All::update) {
            record.update = true;
            continue;
        }
        if (all == All::replace) {
            record.replace = true;
            continue;
        }
        // Duplicating sets no flag, so the remaining records can stay as they came.
        if (all == All::duplicate)
            break;
        // `namesakes` runs parallel to the records, not to `asked`: if only records 1 and 3 hold
        // namesakes, the second question (n = 1) reads entry 3.
        const QStringList found = written_names(record, namesakes.at(asked.at(n)));
        QStringList details{
            QStringLiteral(" --- ") + record.destination_name + QStringLiteral(" ---"), QString()};
        details.append(found);
        const QString message =
            found.size() == 1
                ? bold(tr("« %1 » existe déjà !").arg(found.first())) + QStringLiteral("<br>") +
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
            record.replace = true;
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
            record.replace = true;
            focus = QStringLiteral("bt_dupliquer");
            tick = false;
            break;
        case QMessageBox::No:
            focus = QStringLiteral("bt_remplacer");
            tick = false;
            break;
        default:
            return QList<PasteDestination>();
        }
    }
    return records;
}
