#pragma once

#include <QList>
#include <QStandardItem>
#include <QString>
#include <QVector>

#include <optional>
#include <vector>

// Helpers shared by the items and the model for rows of catalog cells.

class NameIndex;

using CatalogRow = QList<QStandardItem *>;

// The name index of the catalog model that `item` belongs to; null outside a catalog model.
NameIndex *catalog_name_index(const QStandardItem *item);

// The item's parent, or the model's invisible root for a top-level item; null for an item
// outside any model and parent.
QStandardItem *catalog_parent(const QStandardItem *item);

// Whether a cell belongs to nothing: no parent item and no model. Only such cells may be added
// to a tree, and only such cells may be freed by the holders of detached rows.
bool is_detached(const QStandardItem *item);

// Inserts a row of exactly three free cells under `parent` at `position` (-1 appends). A row of
// another length, with a missing cell, a cell already placed in a tree or a cell that would
// become its own descendant, or a position out of range is refused with a log line naming
// `owner` and `function`; the caller then still owns the cells.
bool insert_catalog_row(QStandardItem *parent, int position, const CatalogRow &row,
                        const QString &owner, const QString &function);

// Whether insert_catalog_rows would take `rows` under `parent` at `position`: false, with its
// log line, when it would refuse them.
bool catalog_rows_insertable(const QStandardItem *parent, int position,
                             const QList<CatalogRow> &rows, const QString &owner,
                             const QString &function);
// Inserts rows of three free cells under `parent` from `position` on (-1 appends), in their
// order, as one change of the model: the views, their filters and the catalog's name index take
// the block in at once, so that thousands of rows cost what their rows cost and not what each
// row would cost the others. Refused whole, as insert_catalog_row refuses a row (or a cell met
// twice), with a log line; the caller then still owns the cells.
bool insert_catalog_rows(QStandardItem *parent, int position, const QList<CatalogRow> &rows,
                         const QString &owner, const QString &function);
// Takes `count` rows from `position` on out of `parent` as one change of the model, as
// insert_catalog_rows puts them in; their cells, detached, in their order (all the parent's
// columns, as QStandardItem::takeRow gives them). Nothing when the rows are not all there.
QList<CatalogRow> take_catalog_rows(QStandardItem *parent, int position, int count);

// Takes the rows `rows` of `parent` (all different, in any order) out of the tree in as few
// changes of the model as they cost: one block where they stand together; else, where taking
// each run of neighbouring rows on its own would move more of the parent's rows in the views
// and their filters than the stretch the rows spread over holds, one change of that stretch,
// whose rows that stay go out and come back at once (replace_catalog_rows); else one run at a
// time, from the last. Their cells, detached, in the order of `rows`; nothing, the parent as it
// was, when a row is not there or twice.
std::optional<QList<CatalogRow>> take_catalog_rows_at(QStandardItem *parent,
                                                      const QVector<int> &rows,
                                                      const QString &owner,
                                                      const QString &function);

// Puts `rows` in place of the `count` rows of `parent` from `first` on, as two changes of the
// model (the rows taken out at once, `rows` put in at once): what thousands of rows added or
// taken here and there in one stretch of a parent cost. Cells of the rows taken out may come
// back among `rows`: views keep what they showed of them (their open rows, see CatalogModel).
// The rows taken out that did not come back, detached, in their order; nothing when `rows`
// are refused, and the parent is then as it was. With `block_rows`, `rows` go in that many at a
// time, a beat of the work (WorkPulse) between two blocks: the busy window is painted while
// hundreds of thousands of rows go in.
std::optional<QList<CatalogRow>> replace_catalog_rows(QStandardItem *parent, int first, int count,
                                                      const QList<CatalogRow> &rows,
                                                      const QString &owner, const QString &function,
                                                      int block_rows = 0);

// Whether `item` is `ancestor` or lies below it.
bool is_within(const QStandardItem *item, const QStandardItem *ancestor);
// Whether `item` lies below one of `sorted` (the item itself aside), `sorted` in the order of
// std::less: one walk up its parents however many are given, and for the thousands of elements
// of a big command one list, where a set would cost an allocation per element.
bool is_below_any(const QStandardItem *item, const std::vector<const QStandardItem *> &sorted);

// The row's cells in columns 0 to 2 under `parent`, or an empty list when one is missing.
CatalogRow catalog_row_at(const QStandardItem *parent, int row);

// The element rows of `element` and of its branch, counted up to `limit`: enough to tell a
// command that touches many elements from one that touches a few, without walking the whole of
// a big branch.
int element_rows_within(const QStandardItem *element, int limit);
// The same, for the branches of all those elements together.
int element_rows_within(const QList<QStandardItem *> &elements, int limit);
