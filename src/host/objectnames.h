#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The host's object types, named in the Std file "objekt.000": two header lines, then one line
// per type whose first 12 characters are dropped, followed by the number, a blank and the name.

// One line of the file that fits the layout.
struct ObjectNameLine
{
    QString number_text; // as written
    int number = 0;
    QString name; // everything after the first blank, unchanged
};

// The lines that fit the layout, in file order.
QList<ObjectNameLine> object_name_lines(const QStringList &lines);

// (name, number) of every type, sorted by number; the first line of a number wins, lines
// without a name are left out, and 12 and 1023 are always present ("?" when the file lacks
// them). Empty when the file cannot be read.
QList<QPair<QString, int>> read_object_datas(const QString &path);

// Number text to name, first line of a number winning and empty names left out; false when
// the file does not exist, and `table` is then unchanged.
bool read_object_names(const QString &path, QHash<QString, QString> &table);
