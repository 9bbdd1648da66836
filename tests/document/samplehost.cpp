/*
 * Sets up the sample installation that catalogs are read against, and turns what a reader signals
 * and what a tree holds into plain values a test can compare. read_catalog builds a reader, may
 * give it the events recorded by the file check, and passes it to run_reader, which gathers the
 * signals sent during run(). tree_lines and names_of then put rows into text, so that expected
 * trees can be written as strings.
 */
#include "samplehost.h"

#include "document/catalogfilecheck.h"
#include "document/catalogload.h"
#include "document/saxrecording.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/itemroles.h"

#include "support/sampledatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

SampleHost::SampleHost()
{
    // The sample's files must be in place before the definitions are loaded from them.
    environment.install_sample();
    environment.load_main_datas();
    app_text.translate();
    attribut_default_obj.set_current(QStringLiteral("83"));
    datas = sample_std_datas();
}

SampleHost::~SampleHost()
{
    // The default attribute is shared by the whole process: setting it again keeps a test's change
    // from reaching the next one.
    attribut_default_obj.set_current(QStringLiteral("83"));
}

ReadResult run_reader(ConvertTemplate &reader, bool *done)
{
    ReadResult result;
    QObject::connect(&reader, &ConvertTemplate::loading_completed,
                     [&result](QStandardItemModel *model, const QStringList &expanded,
                               const QStringList &selected, const QString &name) {
                         auto *catalog = qobject_cast<CatalogModel *>(model);
                         // Without this, a parent would delete the model too, while the result's
                         // unique_ptr already owns it.
                         catalog->setParent(nullptr);
                         result.model.reset(catalog);
                         result.expanded = expanded;
                         result.selected = selected;
                         result.title = name;
                         result.emitted.append("loading_completed");
                     });
    QObject::connect(&reader, &ConvertTemplate::errors_signal,
                     [&result](const QStringList &errors) {
                         result.errors = errors;
                         result.emitted.append("errors_signal");
                     });
    QObject::connect(&reader, &ConvertTemplate::number_error_signal,
                     [&result](const QStringList &numbers) {
                         result.numbers = numbers;
                         result.emitted.append("number_error_signal");
                     });
    // The lambdas have no receiver object, so they run at once when a signal is sent: the result
    // is filled when run() returns.
    const bool read = reader.run();
    if (done)
        *done = read;
    result.materials = reader.materials();
    result.links = reader.links();
    result.materials_with_links = reader.materials_with_links();
    return result;
}

ReadResult read_catalog(TarveloDatas *datas, const QString &path, const QString &title,
                        bool through_check)
{
    CatalogLoad reader(datas, path, title);
    if (through_check) {
        auto events = std::make_unique<SaxRecording>();
        // The recorded events must be handed over before the run; the reader then owns them.
        if (catalog_file_error(path, events.get()).isEmpty())
            reader.set_checked_events(std::move(events));
    }
    return run_reader(reader);
}

QStringList tree_lines(const QStandardItem *parent, bool attributes, int depth)
{
    QStringList lines;
    const QString indent(depth * 2, QLatin1Char(' '));
    for (int row = 0; row < parent->rowCount(); ++row) {
        // A row whose first cell is no CatalogItem is skipped with all it holds.
        const CatalogItem *cell = CatalogItem::from(parent->child(row, col_cat_value));
        const QStandardItem *second = parent->child(row, col_cat_desc);
        const QStandardItem *number = parent->child(row, col_cat_number);
        if (!cell)
            continue;
        if (CatalogItem::is_element(cell)) {
            QString line = indent + cell->kind_code() + " " + cell->text();
            if (second && !second->text().isEmpty())
                line += " [" + second->text() + "]";
            lines.append(line);
        } else if (attributes) {
            QString line =
                indent + "@" + (number ? number->text() : QString()) + " " + cell->text();
            // An index of "-1" counts as none: such a row ends after its value, without brackets.
            if (second && !second->text().isEmpty() && second->text() != "-1")
                line += " [" + second->text() + "]";
            lines.append(line);
        }
        // Children of an attribute row are listed even when the row itself is left out, still one
        // level deeper.
        lines += tree_lines(cell, attributes, depth + 1);
    }
    return lines;
}

QStringList names_of(const CatalogModel &model, const QStringList &guids)
{
    QStringList names;
    for (const QString &guid : guids) {
        const CatalogItem *cell = CatalogItem::from(model.get_qs_by_guid(guid));
        // A guid without a row gives "?", so the names keep the guids' order and number.
        names.append(cell ? cell->kind_code() + " " + cell->text() : QStringLiteral("?"));
    }
    return names;
}
