/*
 * Shows the link targets given by the caller in a searchable, naturally sorted view and emits one
 * of them as a link. link_again_fill() rebuilds the entries from the pairs, then applies the
 * search text again and looks for the entry that was current. The selection only switches the ok
 * button, while save() reads the current entry. Entry titles and the description role come from
 * LinkAdd, so both lists store their data alike.
 */
#include "linkaddagain.h"

#include "linkadd.h"
#include "naturalsortproxymodel.h"
#include "ui_linkaddagain.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/maindatas.h"
#include "foundation/ui/looks.h"

#include <QBrush>
#include <QSet>
#include <QStandardItemModel>

LinKAddAgain::LinKAddAgain(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::LinkAddAgain>())
{
    ui->setupUi(this);
    setWindowTitle(application_title);
    link_model = new QStandardItemModel(0, 1, this);
    link_filter = new NaturalSortProxyModel(this);
    link_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    link_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    link_filter->setSortLocaleAware(true);
    link_filter->setSourceModel(link_model);
    ui->links_list->setModel(link_filter);
    connect(ui->links_list, &QListView::doubleClicked, this, &LinKAddAgain::save);
    connect(ui->ok, &QPushButton::clicked, this, &LinKAddAgain::save);
    // The view gets its selection model from setModel(), so the connection has to follow it.
    connect(ui->links_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LinKAddAgain::add_button_manage);
    connect(ui->search_bar, &QLineEdit::textChanged, link_filter,
            &QSortFilterProxyModel::setFilterFixedString);
    connect(ui->search_clear, &QPushButton::clicked, ui->search_bar, &QLineEdit::clear);
    connect(ui->quit, &QPushButton::clicked, this, &LinKAddAgain::close);
    get_look_tableview(ui->links_list);
    add_button_manage();
}

LinKAddAgain::~LinKAddAgain() = default;

void LinKAddAgain::link_again_fill(const QList<QStringList> &targets,
                                   const QStringList &forbidden_upper)
{
    // The title is read before the rows go, since removing them invalidates the current index. A
    // row number would not do, as the new list may place the entry elsewhere.
    const QString current = ui->links_list->currentIndex().data(type_role).toString();
    link_model->removeRows(0, link_model->rowCount());
    QSet<QString> listed;
    for (const QStringList &target : targets) {
        // value() gives an empty string when the pair is too short, so an empty target is skipped
        // and a missing description stays empty.
        const QString title = target.value(0);
        if (title.isEmpty() || listed.contains(title.toUpper()))
            continue;
        // Titles are compared in upper case: of "Mur" and then "MUR", the first is listed, with
        // its own description, and the second dropped.
        listed.insert(title.toUpper());
        const QString description = target.value(1);
        auto *entry =
            new QStandardItem(get_icon(link_icon), LinkAdd::entry_title(title, description));
        entry->setEditable(false);
        entry->setData(title, type_role);
        entry->setData(description, link_description_role);
        // Only the tested title is converted here, so the caller must pass the forbidden titles in
        // upper case already.
        if (forbidden_upper.contains(title.toUpper())) {
            entry->setIcon(get_icon(lock_icon));
            entry->setForeground(QBrush(Qt::red));
            entry->setEnabled(false);
            entry->setToolTip(tr("Lien Impossible : boucle"));
        }
        link_model->appendRow(entry);
    }
    link_filter->setFilterFixedString(ui->search_bar->text());
    link_filter->sort(0, Qt::AscendingOrder);
    // The rows searched are the proxy's, not the model's: an entry hidden by the search text is
    // not found, and nothing is then made current. The loop does not run when there was no current
    // title.
    for (int row = 0; !current.isEmpty() && row < link_filter->rowCount(); ++row) {
        const QModelIndex index = link_filter->index(row, 0);
        if (index.data(type_role).toString() == current) {
            ui->links_list->setCurrentIndex(index);
            ui->links_list->scrollTo(index, QAbstractItemView::PositionAtTop);
            break;
        }
    }
}

void LinKAddAgain::add_button_manage()
{
    ui->ok->setEnabled(!ui->links_list->selectionModel()->selectedRows().isEmpty());
}

void LinKAddAgain::save()
{
    const QModelIndex current = ui->links_list->currentIndex();
    // With no current entry there is nothing to report, and the window stays open.
    if (!current.isValid() || current.data(Qt::DisplayRole).type() != QVariant::String)
        return;
    const QVariant title = current.data(type_role);
    if (title.type() != QVariant::String)
        return;
    // The outer list holds a single pair, the shape LinkAdd also emits for several links.
    emit link_creation_signal({{title.toString(), current.data(link_description_role).toString()}});
    close();
}
