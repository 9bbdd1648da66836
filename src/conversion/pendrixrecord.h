#pragma once

#include <QString>

// One kept row of a Pendrix XML Spreadsheet export: what the row gives the tree.
struct PendrixRecord
{
    QString code;
    QString kind; // folder, material, component or link code; empty for a row without type
    QString description;
    QString unit;
    int level = -1; // from the row's style: H1 is 0, H6 is 5, Default is -1
};
