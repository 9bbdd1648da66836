/*
 * Prepares a loaded host table with a chooser over it for each test, and drives or reads that
 * chooser through child widgets found by object name. SetUp builds in dependency order: sample,
 * main data, host table, chooser; TearDown releases the chooser before the table. The row helpers
 * use the view's own model, whereas group_text reads the host's table directly.
 */
#include "modelstest.h"

#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

void ChooserTest::SetUp()
{
    environment.install_sample();
    environment.load_main_datas();
    settings_verifications();
    // One text and one icon name are appended per dialog, so both lists stay aligned by index; the
    // name stays empty when no candidate matches.
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        messages.append(dialog.message_text());
        const auto *icon = dialog.findChild<QPushButton *>(QStringLiteral("icon"));
        QString name;
        for (const QString &candidate : {valid_icon, error_icon, warning_icon, information_icon}) {
            // QIcon has no equality operator; copies of one icon share a cacheKey, so keys are
            // compared.
            if (icon != nullptr && icon->icon().cacheKey() == get_icon(candidate).cacheKey())
                name = candidate;
        }
        message_icons.append(name);
        return QMessageBox::Ok;
    });
    datas = std::make_unique<TarveloDatas>(true);
    datas->version_tarvelo_current = QStringLiteral("2025");
    datas->tarvelo_loading();
    make_chooser();
}

void ChooserTest::TearDown()
{
    if (chooser)
        chooser->hide();
    // The chooser was given a raw pointer to datas, so it must go first.
    chooser.reset();
    MessageDialog::set_responder(nullptr);
    Browser::set_responder(nullptr);
    datas.reset();
}

void ChooserTest::make_chooser()
{
    chooser.reset();
    chooser = std::make_unique<AttributesWidget>(datas.get());
}

QTableView *ChooserTest::table() const
{
    return chooser->findChild<QTableView *>(QStringLiteral("attributes_list"));
}

QStringList ChooserTest::shown_numbers() const
{
    QStringList numbers;
    const QAbstractItemModel *model = table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        numbers.append(model->index(row, col_attr_number).data().toString());
    return numbers;
}

void ChooserTest::group_choose(const QString &text)
{
    auto *list = chooser->findChild<QListWidget *>(QStringLiteral("group_list"));
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
}

bool ChooserTest::select_numbers(const QStringList &numbers)
{
    QTableView *view = table();
    view->clearSelection();
    const QAbstractItemModel *model = view->model();
    bool first = true;
    int found = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, col_attr_number);
        if (!numbers.contains(cell.data().toString()))
            continue;
        ++found;
        view->selectionModel()->select(cell,
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current cell without touching the rows selected so far.
        if (first)
            view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        first = false;
    }
    // Matching rows are counted against the request: a number asked twice but shown once gives 1
    // against 2, hence false.
    return found == numbers.size();
}

QString ChooserTest::group_text(const QString &number) const
{
    const QStandardItemModel *model = datas->attribute_model;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row, col_attr_number)->text() == number)
            return model->item(row, col_attr_group)->text();
    }
    return QString();
}
