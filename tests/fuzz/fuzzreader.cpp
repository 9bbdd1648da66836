#include "fuzzreader.h"

#include "fuzzworld.h"

#include "document/converttemplate.h"

#include <QStandardItemModel>

#include <memory>

void fuzz_run_reader(ConvertTemplate &reader,
                     const std::function<void(QStandardItemModel &)> &received)
{
    std::unique_ptr<QStandardItemModel> model;
    QObject::connect(&reader, &ConvertTemplate::loading_completed,
                     [&model](QStandardItemModel *read, const QStringList &, const QStringList &,
                              const QString &) {
                         read->setParent(nullptr);
                         model.reset(read);
                     });
    reader.run();
    if (model)
        (void)model->rowCount();
    if (model && received)
        received(*model);
    FuzzWorld::settle();
}

QString fuzz_input_path(const QString &name)
{
    return FuzzWorld::get().environment().root() + QStringLiteral("/databases/") + name;
}
