#pragma once

#include "tree/catalogmodel.h"

#include <QString>
#include <QStringList>

#include <memory>

class TarveloDatas;
class QStandardItemModel;

// The realistic catalog of the benchmarks: folders of 50 materials, each material with 20
// attribute rows besides its description and 3 components of 20 attribute rows, and a link in
// every tenth material. Values are what real catalogs hold: descriptions, notes, article
// references and prices of their own per element, and, in attributes that have a choice list,
// thousands of distinct values beside values the host's lists hold.

constexpr int bench_materials_per_folder = 50;
constexpr int bench_component_count = 3;
constexpr int bench_link_every = 10;

// What the host's lists hold, read once.
struct HostValues
{
    QStringList finishes; // 300, editable text list
    QStringList choices;  // 2002, editable text list of a user attribute
    QStringList units;    // 202, the unit list
    QStringList layers;   // 141, layer numbers
    QStringList colours;  // 111 with the filling type 3
};

// The values of the loaded host's lists.
HostValues host_values(TarveloDatas *datas);

// The tree of a catalog of `count` materials, with the guids of its folders (to open) and of
// one material (to select).
std::unique_ptr<CatalogModel> build_catalog(int count, const HostValues &host, QStringList &folders,
                                            QStringList &selected);
