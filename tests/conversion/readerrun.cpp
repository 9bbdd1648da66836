#include "readerrun.h"

#include "document/converttemplate.h"

#include "tree/catalogmodel.h"

ReadResult run_reader(ConvertTemplate &reader, bool *done)
{
    ReadResult result;
    QObject::connect(&reader, &ConvertTemplate::loading_completed,
                     [&result](QStandardItemModel *model, const QStringList &expanded,
                               const QStringList &selected, const QString &name) {
                         auto *catalog = qobject_cast<CatalogModel *>(model);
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
    const bool read = reader.run();
    if (done)
        *done = read;
    result.materials = reader.materials();
    result.links = reader.links();
    result.materials_with_links = reader.materials_with_links();
    return result;
}

int element_depth(const QStandardItem *root)
{
    int depth = 0;
    for (const QString &line : tree_lines(root, false))
        depth = qMax(depth, (line.size() - line.trimmed().size()) / 2 + 1);
    return depth;
}
