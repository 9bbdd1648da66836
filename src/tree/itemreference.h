#pragma once

#include <QPointer>
#include <QStandardItemModel>
#include <QUuid>

#include <memory>

struct CellSlot;

// A reference to a cell of a live tree (a cut row, a dragged row, a library row) that stays
// safe when the tree changes: it gives the very cell while that cell is still in the model it
// was taken from, finds it again by its guid in that model otherwise (a copy that took its
// place), and gives null once the model is gone. It never keeps a cell alive.
class ItemReference
{
public:
    ItemReference() = default;
    explicit ItemReference(QStandardItem *item);

    QStandardItem *item() const;
    // The guid of the referenced cell, as text; empty for a model's root.
    QString guid() const;
    bool is_null() const { return m_slot == nullptr && !m_root; }

private:
    std::shared_ptr<CellSlot> m_slot;
    QUuid m_uuid;
    QPointer<QStandardItemModel> m_model;
    bool m_in_model = false;
    // The invisible root of m_model (the parent of top-level rows).
    bool m_root = false;
};
