/*
 * Loads a sample host and writes generated catalogs to disk for the benchmarks. The constructor
 * sets up the environment, then copies the host's list texts into `values`; write_catalog() builds
 * a tree from them and saves it with the program's own saver. bare_parse() stands apart and uses
 * libxml2 alone.
 */
#include "benchsample.h"

#include "document/catalogsaver.h"
#include "document/tarvelolookup.h"
#include "document/ui/catalogdatas.h"

#include "host/tarvelodatas.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/ui/messagedialog.h"

#include "support/sampledatas.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <libxml/parser.h>

#include <cstdio>

void bare_parse(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    xmlDocPtr document =
        xmlReadFile(name.constData(), nullptr, XML_PARSE_COMPACT | XML_PARSE_BIG_LINES);
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
}

BenchSample::BenchSample()
{
    environment.install_sample();
    environment.load_main_datas();
    app_text.set_language(QStringLiteral("FR"));
    app_text.translate();
    attribut_default_obj.set_current(QStringLiteral("83"));
    MessageDialog::set_responder([](MessageDialog &) { return QMessageBox::Ok; });

    datas = sample_std_datas();

    // Copies of the texts: what a later open adds to the host's lists does not change the catalogs
    // generated.
    values = host_values(datas.get());
    std::fprintf(stderr, "host lists: %d finishes, %d choices, %d units, %d layers, %d colours\n",
                 int(values.finishes.size()), int(values.choices.size()), int(values.units.size()),
                 int(values.layers.size()), int(values.colours.size()));
}

// Defaulted here because deleting `datas` needs the complete TarveloDatas, which the header only
// declares.
BenchSample::~BenchSample() = default;

QString BenchSample::write_catalog(int count, const std::function<void(CatalogModel &)> &shape,
                                   const QString &name_given)
{
    const QString folder = environment.root() + QStringLiteral("/catalogs");
    // 2000 without a name gives Ouvrages2000.xml and QLY_settings/Ouvrages2000_display.ini; a
    // second call with the same count reuses both paths.
    const QString name =
        name_given.isEmpty() ? QStringLiteral("Ouvrages%1").arg(count) : name_given;
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".xml");
    QDir().mkpath(folder + QStringLiteral("/QLY_settings"));
    CatalogFiles::catalog_create_path_file(path, datas->tarvelo_paths->std_path,
                                           QStringLiteral("2025"), QStringLiteral("83"));
    QStringList folders;
    QStringList selected;
    const std::unique_ptr<CatalogModel> built = build_catalog(count, values, folders, selected);
    // The guid lists are already filled: an item that `shape` removes keeps its guid in what the
    // saver receives.
    if (shape)
        shape(*built);
    const HostAttributeLookup lookup = tarvelo_attribute_lookup(datas.get());
    CatalogSaver saver(built.get(), folders, selected, &lookup, path,
                       folder + QStringLiteral("/QLY_settings/") + name +
                           QStringLiteral("_display.ini"));
    CatalogSaver::tell(saver.save());
    return path;
}
