#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAbstractItemModel;

// The rows of a list model by the exact text of one of its columns. The host's lists grow with
// the values a catalog holds (hundreds of thousands of entries in a big catalog), and every
// field over such a list looks up its value when it is shown: one walk of the list, then each
// look-up in constant time. The index lives beside its model and is dropped whenever the
// model changes; the next look-up walks the list again.
class ListTextIndex : public QObject
{
    Q_OBJECT

public:
    // The index of `column` of `model`'s top-level rows, made on first use.
    static const ListTextIndex &of(const QAbstractItemModel *model, int column);

    // The first row whose text is `text`, or -1.
    int first_row(const QString &text) const;
    // How many rows hold exactly `text`.
    int count(const QString &text) const;

private:
    ListTextIndex(QAbstractItemModel *model, int column);
    void build() const;
    void drop() { m_built = false; }

    struct Rows
    {
        int first = -1;
        int count = 0;
    };
    QAbstractItemModel *m_model;
    int m_column;
    mutable QHash<QString, Rows> m_rows;
    mutable bool m_built = false;
};
