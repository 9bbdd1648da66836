#pragma once

#include "../document/samplehost.h"

#include <QString>

#include <ostream>

class ConvertTemplate;

// Runs a reader once (its result in *done) and gathers what its end signals delivered, in the
// order received.
ReadResult run_reader(ConvertTemplate &reader, bool *done = nullptr);

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
