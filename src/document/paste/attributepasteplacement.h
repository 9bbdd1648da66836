#pragma once

#include "tree/catalogrows.h"
#include "tree/history/attributecutdata.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class AttributePastePlan;
class HistoryRecorder;
class MaterialRegistry;
class OutOfBoundsValues;
class QStandardItem;

// Places the rows of an attribute paste plan into the selected elements, without widgets, each
// row as AttributePastePlan::step says: copies updating or added (their texts made storable,
// their values checked in `brought`), the rows of the pending cut moved from `source`. Each
// element's changes are recorded through `recorder`, a group's rows in one record once its
// last member is placed, and the description (207) shows in the tree and in the links.
class AttributePastePlacement
{
public:
    // `moves`: the move data of the pending cut by number, from `source` (none: a copy's paste).
    AttributePastePlacement(const AttributePastePlan &plan, QStandardItem *source,
                            const QHash<QString, AttributeCutData> &moves,
                            const MaterialRegistry &registry, HistoryRecorder &recorder,
                            OutOfBoundsValues &brought);

    // Places the rows in every element, `update` telling whether present rows are updated;
    // false when a row could not be placed: the paste stops there.
    bool place(const QList<QStandardItem *> &elements, bool update);
    // A row of the catalog was changed.
    bool changed() const { return m_changed; }

private:
    struct ElementPaste;

    bool place_in(QStandardItem *element, bool update);
    // One row of the plan placed in the element as its step says; false when it could not be.
    bool update_row(ElementPaste &paste, const QString &number, const CatalogRow &cells);
    bool add_row(ElementPaste &paste, const QString &number, const CatalogRow &cells);
    bool move_row(ElementPaste &paste, const QString &number, bool has);
    // The records of the element's changes to the group of `label`.
    void record(ElementPaste &paste, const QString &label);
    // The pasted value and hidden index as the catalog may hold them.
    void storable_pair(const QStandardItem *element, const QString &number, const CatalogRow &cells,
                       QString *value, QString *index) const;
    // Writes the description into the element's description cell; links show it too.
    bool description_write(QStandardItem *element, const QString &description) const;

    const AttributePastePlan &m_plan;
    QStandardItem *m_source;
    const QHash<QString, AttributeCutData> &m_moves;
    const MaterialRegistry &m_registry;
    HistoryRecorder &m_recorder;
    OutOfBoundsValues &m_brought;
    // The record label of each pasted number, and the numbers that end their label's records.
    QHash<QString, QString> m_labels;
    QSet<QString> m_closing;
    bool m_changed = false;
};
