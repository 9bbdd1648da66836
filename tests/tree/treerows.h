#pragma once

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QString>

#include <initializer_list>
#include <ostream>
#include <utility>

// Rows shaped as the row factory shapes them, for the tree tests.

using NumberValues = std::initializer_list<std::pair<QString, QString>>;

CatalogRow attribute_row(const QString &number, const QString &value,
                         const QString &index = QStringLiteral("-1"));
CatalogRow folder_row(const QString &name, const QString &description = QString());
CatalogRow material_row(const QString &name, const QString &description = QString(),
                        int used_by_links = 0);
CatalogRow component_row(const QString &name, const QString &description = QString());
CatalogRow link_row(const QString &name, const QString &description = QString());

// The value cell of a row.
CatalogItem *value_of(const CatalogRow &row);
// Appends attribute rows to the row's element and returns the row.
CatalogRow with_attributes(const CatalogRow &row, NumberValues attributes);
// Appends child rows to the row's element and returns the row.
CatalogRow with_children(const CatalogRow &row, std::initializer_list<CatalogRow> children);

// Every guid of the rows below `parent` (all three cells), depth first.
QStringList guids_below(const QStandardItem *parent);
// The texts of column 0 below `parent`, depth first, indented by depth.
QStringList outline(const QStandardItem *parent, int depth = 0);

// Readable texts in test failures (declared here, where every tree test sees it).
void PrintTo(const QString &text, std::ostream *out);
