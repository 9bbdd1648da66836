#pragma once

#include <QObject>
#include <QPointer>

#include <unordered_map>
#include <vector>

class QAbstractItemModel;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;

// Whether each row of a catalog parent shows an arrow in the tree (has rows the tree's kind
// filter lets through), and whether its first cell keeps the default flags, noted when the
// filter judges the row, while its cells are at hand, and answered without reading them again:
// a folder of millions of rows is laid out from the folder's notes alone. The arrow holds under
// the kind filter only; the flags are the cell's whatever the filter.
//
// The notes follow the model's signals: rows coming in are unknown until judged, a changed row
// and the row whose rows changed are unknown again, and anything else (rows leaving or moving,
// a new layout, a reset) forgets every note. The rows a model takes in or lets go without a
// word (see insert_catalog_rows) are told by the change that follows.
class RowArrows : public QObject
{
    Q_OBJECT

public:
    enum class Arrow : unsigned char
    {
        unknown,
        none,
        shown
    };

    explicit RowArrows(QObject *parent = nullptr);

    // Follows `model`'s changes. Connected before the filter's own handling of them, so that
    // rows the filter judges again on a change are noted after it.
    void follow(const QStandardItemModel *model);

    Arrow arrow(const QStandardItem *parent, int row) const;
    void note(const QStandardItem *parent, int row, bool shown);
    // Whether the row's first cell was noted with the default flags (none of its own).
    bool default_flags(const QStandardItem *parent, int row) const;
    void note_default_flags(const QStandardItem *parent, int row);
    void forget();

private:
    struct Note
    {
        Arrow arrow = Arrow::unknown;
        bool default_flags = false;
    };
    using Notes = std::vector<Note>;

    // The notes of the parent's rows when they are as many as its rows, else null.
    Notes *notes(const QStandardItem *parent) const;
    // The note of a row, made (unknown) with its parent's when missing; null for a row out of
    // range.
    Note *note_of(const QStandardItem *parent, int row);
    const Note *note_of(const QStandardItem *parent, int row) const;
    const QStandardItem *cell(const QModelIndex &index) const;
    void rows_coming(const QModelIndex &parent, int first, int last);
    void rows_changed(const QModelIndex &parent, int first, int last);
    // The row's own rows changed: its arrow is to be read again.
    void children_changed(const QModelIndex &row);

    // Null once the model is gone, which a filter whose source was destroyed never tells.
    QPointer<const QStandardItemModel> m_model;
    mutable std::unordered_map<const QStandardItem *, Notes> m_notes;
    // The parent last asked about: a folder's rows are asked one after the other.
    mutable const QStandardItem *m_last_parent = nullptr;
    mutable Notes *m_last_notes = nullptr;
};
