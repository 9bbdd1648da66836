#pragma once

#include "treerows.h"

#include "tree/view/hierarchy.h"
#include "tree/view/hierarchydrop.h"
#include "tree/view/hierarchyexpansion.h"
#include "tree/view/hierarchysearch.h"
#include "tree/view/hierarchyselection.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>

// Catalogs shown in tree views, for the view tests.
//
// sample_catalog():
//   Murs (folders)          Béton (materials)      Mur 20 [207 202 267]: Coffrage, link Dalle
//                                                  Mur 15 [207 202]
//                           Brique (materials)     Brique 10 [207]
//   Dalles (materials)      Dalle [207 202], DALLE BA [207]
//   Vide (nothing)
// Every element has a 207 row; "Mur 20"'s 267 row carries a formula error.
CatalogModel *sample_catalog();

// library_catalog():
//   Bib dossiers (folders)  Bib A (materials): beton [207 202], Acier [207]
//                           Bib B (nothing)
//   Bib ouvrages (materials) Mat C: Comp 1, Comp 2, link beton
//   Bib composants, a folder that (against the rules) holds the component Comp X
CatalogModel *library_catalog();

// A view that shows the catalog; the tests reach its drag start.
class TestHierarchy : public Hierarchy
{
public:
    using Hierarchy::startDrag;
    explicit TestHierarchy(CatalogModel *catalog = nullptr,
                           const QStringList &expanded = QStringList(),
                           const QStringList &selected = QStringList());
};

// The first value cell (depth first) with that text, links only when nothing else has it,
// and its guid.
QStandardItem *cell_named(const CatalogModel *model, const QString &text);
QString guid_named(const CatalogModel *model, const QString &text);
// The view position of the element named `text`.
QModelIndex view_row(const Hierarchy &view, const QString &text);
// Texts of the view's rows, depth first, indented by depth; only open rows show their children.
QStringList shown_rows(const Hierarchy &view);
// Texts of the selected rows in row-number order.
QStringList selected_names(const Hierarchy &view);
// Texts of the expanded rows that have rows to show, depth first (whether their parents are
// open or not).
QStringList expanded_names(const Hierarchy &view);
