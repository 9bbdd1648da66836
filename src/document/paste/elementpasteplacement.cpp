#include "elementpasteplacement.h"

#include "elementpasteplan.h"
#include "pasteplaces.h"

#include "document/elementplacer.h"
#include "document/historyrecorder.h"
#include "document/materialregistry.h"
#include "document/outofboundsvalues.h"
#include "foundation/itemroles.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <algorithm>

ElementPastePlacement::ElementPastePlacement(const ElementPastePlan &plan, CatalogModel *model,
                                             ElementPlacer &placer,
                                             const MaterialRegistry &registry,
                                             HistoryRecorder &recorder)
    : m_plan(plan), m_model(model), m_placer(placer), m_registry(registry), m_recorder(recorder)
{
}

void ElementPastePlacement::place(const QList<PasteDestination> &records)
{
    const QList<ElementPastePlan::Row> &rows = m_plan.rows();
    PastePlaces places;
    for (const PasteDestination &record : records)
        places.hold(record.destination.item());

    QSet<const QStandardItem *> moved;
    bool stopped = false;
    for (const PasteDestination &record : records) {
        QStandardItem *destination = record.destination.item();
        QStandardItem *current = record.selected.item();
        if (destination == nullptr || current == nullptr || record.ignored)
            continue;
        int current_index =
            current == m_model->root() ? m_model->root()->rowCount() : current->row();
        // The rows placed for the record at its insertion row.
        int placed_here = 0;
        for (int k = 0; k < rows.size(); ++k) {
            const CatalogRow &row = rows.at(k).cells;
            int counted = record.insertion_row + placed_here;
            int position = places.tree_row(destination, counted);
            if (rows.at(k).carried)
                continue;
            if (QStandardItem *element = rows.at(k).cut) {
                // A cut element has one place: the first destination that takes it.
                if (moved.contains(element))
                    continue;
                QStandardItem *source = catalog_parent(element);
                places.hold(source);
                if (m_placer.move_cut(destination, position, element)) {
                    moved.insert(element);
                    places.left(source, element);
                    places.placed(destination, counted, element);
                    ++placed_here;
                    m_placed_guids.append(element->data(guid_role).toString());
                }
                continue;
            }
            const bool children = rows.at(k).branch;
            // Whether the row goes at the record's insertion row, not in a namesake's place.
            bool in_turn = true;
            if (record.replace) {
                const int namesake =
                    ElementPlacer::recherche_index_valeur(destination, row.first(), -1);
                QStandardItem *old = namesake >= 0 ? destination->child(namesake) : nullptr;
                if (old != nullptr && m_registry.material_delete(old)) {
                    m_placer.names_changed();
                    places.removed(destination, old);
                    const CatalogRow cells = destination->takeRow(namesake);
                    m_recorder.history_del_ele(destination, cells.first(), namesake, cells);
                    position = namesake;
                    current_index = namesake;
                    in_turn = false;
                } else if (old == nullptr) {
                    position = destination->rowCount();
                    current_index = position;
                    in_turn = false;
                } else if (!m_kept_namesakes.contains(old->text())) {
                    // A linked namesake stays: the row goes beside it, and the user is told.
                    m_kept_namesakes.append(old->text());
                }
                if (!in_turn)
                    counted = places.counted_row(destination, position);
            }
            const int before = destination->rowCount();
            if (m_placer.coller_update(destination, row, position, current_index, children,
                                       record.update, true) == -1) {
                stopped = true;
                break;
            }
            const bool inserted = destination->rowCount() > before;
            const int at = std::min(std::max(position, 0), destination->rowCount() - 1);
            const QStandardItem *placed = nullptr;
            if (record.update) {
                placed = destination->child(
                    ElementPlacer::recherche_index_valeur(destination, row.first(), -1));
            } else if (inserted) {
                placed = destination->child(at);
                places.placed(destination, counted, placed);
                placed_here += in_turn ? 1 : 0;
            }
            if (placed != nullptr && CatalogItem::is_element(placed)) {
                m_placed_guids.append(placed->data(guid_role).toString());
                if (record.update)
                    m_merged_rows.insert(k);
                else
                    m_placed_copies.append({placed->data(guid_role).toString(), children});
            }
        }
        if (stopped)
            break;
    }
}

QStringList ElementPastePlacement::placed_guids() const
{
    QStringList guids = m_placed_guids;
    guids.removeDuplicates();
    return guids;
}

void ElementPastePlacement::check(OutOfBoundsValues &brought) const
{
    // Under the names the copies bear in the catalog: a copied material is often renamed.
    for (const QPair<QString, bool> &copy : m_placed_copies)
        brought.check_element(m_model->get_qs_by_guid(copy.first), copy.second);
    const QList<ElementPastePlan::Row> &rows = m_plan.rows();
    for (int k = 0; k < rows.size(); ++k) {
        if (m_merged_rows.contains(k))
            brought.check_element(rows.at(k).cells.first(), rows.at(k).branch);
    }
}
