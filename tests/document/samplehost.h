#pragma once

#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "host/tarvelodatas.h"

#include <QString>
#include <QStringList>

#include <memory>

class CatalogModel;
class ConvertTemplate;
class QStandardItem;

// The sample host installation with the definitions of its version 2025 loaded for a Std
// catalog, in a French interface: what a catalog is read and written against.
class SampleHost
{
public:
    SampleHost();
    ~SampleHost();

    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    std::unique_ptr<TarveloDatas> datas;
};

// What one reading delivered.
struct ReadResult
{
    std::unique_ptr<CatalogModel> model;
    QStringList expanded;
    QStringList selected;
    QString title;
    QStringList errors;
    QStringList numbers;
    // The end signals in the order received.
    QStringList emitted;
    // The registries as the reader left them.
    QStringList materials;
    QStringList links;
    QStringList materials_with_links;
};

// Runs a reader once, as its callers do (its result in *done), and gathers what its end signals
// delivered, in the order received.
ReadResult run_reader(ConvertTemplate &reader, bool *done = nullptr);

// Reads a catalog file. With `through_check`, as an open does: the check before the open parses
// the file and the reader plays its events back (a file the check refuses is parsed anyway).
ReadResult read_catalog(TarveloDatas *datas, const QString &path, const QString &title = "Maison",
                        bool through_check = false);

// The tree as text, one line per row, indented by depth: elements as "Kind name [description]",
// attribute rows as "@number value [index]".
QStringList tree_lines(const QStandardItem *parent, bool attributes = true, int depth = 0);
// The guids named by their rows' texts ("Kind name").
QStringList names_of(const CatalogModel &model, const QStringList &guids);
