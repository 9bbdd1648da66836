/*
 * Runs a reader to completion and takes ownership of the tree it emits through a signal. If the
 * reader can keep its rows compact, those rows are expanded into a second tree that replaces the
 * first. The caller's callback sees the final tree before posted events are flushed and the tree
 * is freed.
 */
#include "fuzzreader.h"

#include "fuzzworld.h"

#include "conversion/compactreader.h"
#include "conversion/compactrowmaker.h"
#include "document/converttemplate.h"
#include "tree/catalogmodel.h"

#include <QStandardItemModel>

#include <memory>

void fuzz_run_reader(ConvertTemplate &reader,
                     const std::function<void(QStandardItemModel &)> &received)
{
    std::unique_ptr<QStandardItemModel> model;
    QObject::connect(&reader, &ConvertTemplate::loading_completed,
                     [&model](QStandardItemModel *read, const QStringList &, const QStringList &,
                              const QString &) {
                         // The tree is detached from its parent before the unique_ptr takes it,
                         // since a parent still holding it would delete it a second time.
                         read->setParent(nullptr);
                         model.reset(read);
                     });
    // A reader of price lists keeps its rows compact for the tab, which makes the rows of
    // what it shows or copies: here of every element.
    auto *compact = qobject_cast<CompactReader *>(&reader);
    // This must come before run(), which fills the rows.
    if (compact)
        compact->set_rows_kept_compact(true);
    reader.run();
    // Rows are taken only when a tree was delivered; a reader that emitted none leaves `model`
    // null and `received` uncalled.
    if (compact && model) {
        const std::unique_ptr<CompactRows> rows = compact->take_rows();
        auto *made = new CatalogModel;
        CompactRowMaker(*rows, &FuzzWorld::get().datas()).make_all(made->root());
        model.reset(made);
    }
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
