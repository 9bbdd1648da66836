#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

class QModelIndex;
class QStandardItemModel;

// The top-level rows of a choice list by the text of one column, so that a value is found
// without scanning the list. The index belongs to its list and follows it: rows appended at
// the end join it as they come (the row factory appends thousands of values a catalog holds
// and the host does not define); any other change (rows inserted before the end or removed,
// texts changed, a reset, a sort) has it built again at the next lookup.
class ChoiceIndex : public QObject
{
    Q_OBJECT

public:
    // The index of the list, made on first use; the list owns it. Looking a value up changes
    // nothing in the list, hence the const list.
    static ChoiceIndex *of(const QStandardItemModel *list);

    // The first top-level row whose cell in `column` holds exactly `text`; -1 when none.
    int find_row(const QString &text, int column);
    // How many top-level rows hold exactly `text` in `column`.
    int count(const QString &text, int column);

private:
    explicit ChoiceIndex(QStandardItemModel *list);

    struct Rows
    {
        int first = -1;
        int count = 0;
    };
    struct Column
    {
        int column = 0;
        // Text to its first row and how many rows hold it.
        QHash<QString, Rows> rows;
        // Rows [0, indexed) are in `rows`.
        int indexed = 0;
    };

    Column &column_of(int column);
    Rows rows_of(const QString &text, int column);
    // Brings the column up to the list's rows; rebuilds it after a change other than appends.
    void update(Column &column);
    void rows_inserted(const QModelIndex &parent, int first, int last);
    void columns_inserted(const QModelIndex &parent, int first, int last);
    void data_changed(const QModelIndex &top_left, const QModelIndex &bottom_right,
                      const QVector<int> &roles);
    void invalidate();

    QStandardItemModel *m_list;
    QVector<Column> m_columns;
    bool m_stale = false;
};
