#pragma once

#include <QStringList>

#include <string>

#include "../document/samplehost.h"

class ConvertTemplate;

// Runs a reader as its callers do and keeps what its signals delivered, in their order.
ReadResult run_reader(ConvertTemplate &reader);

// Lines joined for comparisons whose failures print readably.
inline std::string joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}
