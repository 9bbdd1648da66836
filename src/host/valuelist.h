#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

// One attribute's value list from a project's or the Std folder's "asw" folder: values in the
// order they were read, each with its index, -1 when the line gave none.
class ValueList
{
public:
    static constexpr int no_index = -1;

    using Entry = QPair<QString, int>; // (value, index)

    // Appends the value unless it is already listed; false when it was.
    bool append(const QString &value, int index);
    bool contains(const QString &value) const;
    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return int(m_entries.size()); }
    const QVector<Entry> &entries() const { return m_entries; }

    bool operator==(const ValueList &other) const { return m_entries == other.m_entries; }

private:
    QVector<Entry> m_entries;
};

// Attribute number (as written in the file name) to its value list.
using AswDict = QMap<QString, ValueList>;
