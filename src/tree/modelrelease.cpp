#include "modelrelease.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

namespace {

// Rows freed between two turns of the event loop: a few milliseconds of work.
constexpr int rows_a_block = 20000;
// The first block waits for the new tree's paint.
constexpr int start_delay_ms = 100;
const char *const going = "quillory_model_going";

// Takes up to `budget` rows without children off the end of the model: the last rows of the
// deepest last row, so that no subtree of unknown size goes at once. The number of rows taken,
// none once the model is empty.
int take_last_leaves(QStandardItemModel &model, int budget)
{
    QStandardItem *parent = model.invisibleRootItem();
    while (parent->rowCount() > 0) {
        QStandardItem *last = parent->child(parent->rowCount() - 1);
        if (last == nullptr || last->rowCount() == 0)
            break;
        parent = last;
    }
    const int rows = parent->rowCount();
    const int most = std::min(rows, budget);
    int leaves = 0;
    while (leaves < most) {
        const QStandardItem *row = parent->child(rows - 1 - leaves);
        if (row != nullptr && row->rowCount() > 0)
            break;
        ++leaves;
    }
    if (leaves > 0)
        parent->removeRows(rows - leaves, leaves);
    return leaves;
}

// Frees a block of rows; false once the model is gone.
bool let_go_block(const QPointer<QStandardItemModel> &model)
{
    if (model.isNull())
        return false;
    for (int taken = 0; taken < rows_a_block;) {
        const int now = take_last_leaves(*model, rows_a_block - taken);
        if (now == 0) {
            // Heard again for its end: whoever still keeps it learns that it is gone.
            model->blockSignals(false);
            delete model.data();
            return false;
        }
        taken += now;
    }
    return true;
}

void let_go_later(const QPointer<QStandardItemModel> &model, int delay_ms)
{
    QTimer::singleShot(delay_ms, QCoreApplication::instance(), [model] {
        if (let_go_block(model))
            let_go_later(model, 0);
    });
}

} // namespace

void let_go_model(QStandardItemModel *model)
{
    if (model == nullptr || model->property(going).toBool())
        return;
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr) {
        delete model;
        return;
    }
    model->setProperty(going, true);
    model->setParent(application);
    model->blockSignals(true);
    let_go_later(model, start_delay_ms);
}
