#pragma once

#include "document/hostattributelookup.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <ostream>

// Helpers of the catalog file tests.

// Host definitions for the writer: a few numbers of each editor kind, and a formula
// conversion that turns the attribute names "Longueur" and "Largeur" into "@1@" and "@2@".
const HostAttributeLookup &test_host_attributes();

// A file's bytes ("<missing>" when it cannot be read).
QByteArray read_file(const QString &path);

// The bytes with the name of every last-save marker replaced by "MARKER", so that files
// written at different moments compare equal.
QByteArray without_marker_date(const QByteArray &content);

// A fixture of tests/fixtures/document.
QString fixture_path(const QString &name);
QByteArray fixture(const QString &name);

// Readable texts in the test output.
inline void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}
