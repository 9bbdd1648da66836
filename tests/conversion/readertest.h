#pragma once

#include "../document/samplehost.h"
#include "readerrun.h"

#include "tree/catalogmodel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

class ConvertTemplate;

// One workbook cell as a test writes it: a QString as text, an int, a qlonglong or a double as
// a number, a QDate as a date, a bool as a logical value, an invalid QVariant as no cell at all.
using SheetRow = QList<QVariant>;

// Writes a one-sheet workbook with libxlsxwriter; returns its path.
QString write_workbook(const QString &path, const QList<SheetRow> &rows,
                       const char *sheet_name = "Feuil1");

// Each test gets the sample host (version 2025, French interface) and its own folder.
class ReaderTest : public ::testing::Test
{
protected:
    QString file(const QString &name) const { return host.environment.root() + "/" + name; }
    QString workbook(const QString &name, const QList<SheetRow> &rows)
    {
        return write_workbook(file(name), rows);
    }
    TarveloDatas *datas() const { return host.datas.get(); }
    // The tree of a result as text lines (see tree_lines).
    static QStringList lines(const ReadResult &result, bool attributes = true);
    // The kinds of the elements built with their explanatory tooltip, each once.
    static QStringList kinds_with_tooltips(const ReadResult &result);

    SampleHost host;
};
