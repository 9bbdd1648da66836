#pragma once

#include "../document/samplehost.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

class QStandardItem;

// Levels of element rows below `root` (its top-level rows count 1).
int element_depth(const QStandardItem *root);

// Lines joined for comparisons whose failures print readably.
inline std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
