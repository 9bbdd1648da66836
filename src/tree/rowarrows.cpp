/*
 * Remembers for the rows of a standard item model whether they show an arrow and keep the default
 * flags, so a filter need not read their cells again. Notes are kept per parent cell, one for each
 * row, and made when the first row under that parent is noted. The model's signals keep them true:
 * insertions shift them, data changes blank them, and removals, moves, layout changes and resets
 * drop them all.
 */
#include "rowarrows.h"

#include <QStandardItemModel>

RowArrows::RowArrows(QObject *parent) : QObject(parent) {}

void RowArrows::follow(const QStandardItemModel *model)
{
    if (m_model != nullptr)
        disconnect(m_model, nullptr, this, nullptr);
    // Notes are found by the address of a parent cell, which means nothing in another model.
    forget();
    m_model = model;
    if (model == nullptr)
        return;
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &RowArrows::rows_coming);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent) { children_changed(parent); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &top_left, const QModelIndex &bottom_right) {
                rows_changed(top_left.parent(), top_left.row(), bottom_right.row());
                // A parent's arrow is read from its last child row, so a change in a child can
                // change it.
                children_changed(top_left.parent());
            });
    // A column added after the first changes no row's cell, only whether its parent shows rows.
    connect(model, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &parent, int first) {
                if (first == 0)
                    forget();
                else
                    children_changed(parent);
            });
    // Dropped both before and after the change: a row judged between the two signals could leave a
    // note that no longer fits.
    for (const auto changed :
         {&QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsRemoved,
          &QAbstractItemModel::columnsAboutToBeRemoved, &QAbstractItemModel::columnsRemoved})
        connect(model, changed, this, &RowArrows::forget);
    for (const auto moved :
         {&QAbstractItemModel::rowsAboutToBeMoved, &QAbstractItemModel::rowsMoved,
          &QAbstractItemModel::columnsAboutToBeMoved, &QAbstractItemModel::columnsMoved})
        connect(model, moved, this, &RowArrows::forget);
    for (const auto reset :
         {&QAbstractItemModel::layoutAboutToBeChanged, &QAbstractItemModel::layoutChanged})
        connect(model, reset, this, &RowArrows::forget);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &RowArrows::forget);
    connect(model, &QAbstractItemModel::modelReset, this, &RowArrows::forget);
}

RowArrows::Arrow RowArrows::arrow(const QStandardItem *parent, int row) const
{
    const Note *noted = note_of(parent, row);
    return noted != nullptr ? noted->arrow : Arrow::unknown;
}

void RowArrows::note(const QStandardItem *parent, int row, bool shown)
{
    if (Note *noted = note_of(parent, row))
        noted->arrow = shown ? Arrow::shown : Arrow::none;
}

// False also stands for a row never noted, so the caller then has to read the cell itself.
bool RowArrows::default_flags(const QStandardItem *parent, int row) const
{
    const Note *noted = note_of(parent, row);
    return noted != nullptr && noted->default_flags;
}

void RowArrows::note_default_flags(const QStandardItem *parent, int row)
{
    if (Note *noted = note_of(parent, row))
        noted->default_flags = true;
}

const RowArrows::Note *RowArrows::note_of(const QStandardItem *parent, int row) const
{
    const Notes *rows = notes(parent);
    return rows != nullptr && row >= 0 && size_t(row) < rows->size() ? &(*rows)[size_t(row)]
                                                                     : nullptr;
}

RowArrows::Note *RowArrows::note_of(const QStandardItem *parent, int row)
{
    if (parent == nullptr || row < 0 || row >= parent->rowCount())
        return nullptr;
    Notes *rows = notes(parent);
    if (rows == nullptr) {
        // Reached too when the kept notes have the wrong size; assign() then blanks them all.
        rows = &m_notes[parent];
        rows->assign(size_t(parent->rowCount()), Note());
        // notes() may just have remembered that this parent has none, which would hide the new
        // entry from the next lookup.
        m_last_parent = parent;
        m_last_notes = rows;
    }
    return &(*rows)[size_t(row)];
}

void RowArrows::forget()
{
    m_notes.clear();
    // The remembered pointer leads into the notes just cleared, so both must go together.
    m_last_parent = nullptr;
    m_last_notes = nullptr;
}

RowArrows::Notes *RowArrows::notes(const QStandardItem *parent) const
{
    if (parent == nullptr)
        return nullptr;
    if (parent != m_last_parent) {
        const auto found = m_notes.find(parent);
        m_last_parent = parent;
        m_last_notes = found != m_notes.end() ? &found->second : nullptr;
    }
    // Notes count only while there is one for each row: 5 notes for a parent of 7 rows are treated
    // as none.
    if (m_last_notes == nullptr || m_last_notes->size() != size_t(parent->rowCount()))
        return nullptr;
    return m_last_notes;
}

const QStandardItem *RowArrows::cell(const QModelIndex &index) const
{
    if (m_model == nullptr)
        return nullptr;
    return index.isValid() ? m_model->itemFromIndex(index) : m_model->invisibleRootItem();
}

// Runs before the rows arrive, while the sizes still match. With 5 notes, rows 2 to 3 coming put
// two blank ones there, old row 2 becomes 4, and the 7 notes fit the new count.
void RowArrows::rows_coming(const QModelIndex &parent, int first, int last)
{
    Notes *rows = notes(cell(parent));
    if (rows == nullptr)
        return;
    if (first < 0 || size_t(first) > rows->size() || last < first) {
        forget();
        return;
    }
    rows->insert(rows->begin() + first, size_t(last - first + 1), Note());
}

void RowArrows::rows_changed(const QModelIndex &parent, int first, int last)
{
    Notes *rows = notes(cell(parent));
    if (rows == nullptr || first < 0)
        return;
    for (size_t row = size_t(first); row <= size_t(last) && row < rows->size(); ++row)
        (*rows)[row] = Note();
}

void RowArrows::children_changed(const QModelIndex &row)
{
    // The root is no row of any parent, so it has no note to blank.
    if (row.isValid())
        rows_changed(row.parent(), row.row(), row.row());
}
