#pragma once

#include "benchcatalog.h"

#include "support/testenvironment.h"

#include <QString>

#include <functional>
#include <memory>

class TarveloDatas;

// The bare parse of a file as `xmllint --noout` does it: xmlReadFile with xmllint's own options,
// then xmlFreeDoc.
void bare_parse(const QString &path);

// The sample host of the benchmarks, installed in a throw-away environment and loaded as the
// program loads it (host version 2025, code attribute 83, French), every message answered Ok.
class BenchSample
{
public:
    BenchSample();
    ~BenchSample();

    // Writes the realistic catalog of `count` materials (see benchcatalog.h) with our writer,
    // with its path file and display file (every folder open, one material selected), as
    // "catalogs/Ouvrages<count>.xml" (or "catalogs/<name>.xml"); its path.
    // `shape`, when given, changes the built tree before it is written.
    QString write_catalog(int count, const std::function<void(CatalogModel &)> &shape = {},
                          const QString &name = QString());

    TestEnvironment environment;
    std::unique_ptr<TarveloDatas> datas;
    HostValues values;
};
