/*
 * Lets the user pick one numbered entry from a grouped tree, filtered by a search line, and emits
 * the choice while the window closes. The tree shows a filter proxy, whereas the remembered
 * expansion and selection are source indexes, so the code maps between the two at each crossing.
 * Changes of selection set change_made, and closeEvent reads it to decide whether structure_save
 * emits a signal. A search leaves the remembered state untouched, and search_clear puts it back
 * afterwards. Column 0 holds the name and the children, column 1 the number.
 */
#include "widgetstructure.h"

#include "ui_widgetstructure.h"

#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCompleter>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>

WidgetStructure::WidgetStructure(QWidget *qly)
    : QWidget(qly, Qt::Window), ui(std::make_unique<Ui::Structure>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    const nlohmann::ordered_json settings = settings_read(structure_setting_file);
    m_size.read(settings, QSize(800, 600));

    proxy = new QSortFilterProxyModel(this);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setDynamicSortFilter(true);
    // Recursive filtering keeps the groups above a matching row; without it an entry would vanish
    // with its group whenever the group's own name does not match.
    proxy->setRecursiveFilteringEnabled(true);
    ui->tree->setModel(proxy);
    get_look_treeview(ui->tree);

    completer = new QCompleter(this);
    completer->setCompletionColumn(1);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->popup()->setIconSize(QSize(200, 18));
    ui->search->setCompleter(completer);

    connect(ui->expand_all, &QPushButton::clicked, this, &WidgetStructure::expand_all);
    connect(ui->collapse_all, &QPushButton::clicked, this, &WidgetStructure::collapse_all);
    connect(ui->search, &QLineEdit::textChanged, this, &WidgetStructure::search_text_changed);
    connect(ui->search_clear, &QPushButton::clicked, this, &WidgetStructure::search_clear);
    connect(ui->none, &QPushButton::clicked, this, &WidgetStructure::none_selected);
    // This button only closes the window: the choice is sent by closeEvent, the same way as for
    // the close box.
    connect(ui->choose, &QPushButton::clicked, this, &WidgetStructure::close);
    connect(ui->quit, &QPushButton::clicked, this, &WidgetStructure::cancel);
    connect(ui->tree, &QTreeView::doubleClicked, this, &WidgetStructure::tree_double_clicked);
    // Opening or closing a branch records the whole expansion again, which is why the code below
    // blocks the tree's signals when it changes many branches itself.
    connect(ui->tree, &QTreeView::expanded, this, &WidgetStructure::save_before_search);
    connect(ui->tree, &QTreeView::collapsed, this, &WidgetStructure::save_before_search);
}

WidgetStructure::~WidgetStructure() = default;

void WidgetStructure::widget_structure_show(const QString &current_mode,
                                            QAbstractItemModel *current_model,
                                            QAbstractItemModel *current_combo_model,
                                            const QString &curennt_index)
{
    // The remembered indexes belong to the model of the previous call and must go before another
    // one is set.
    expanded_indexes.clear();
    selected_index = QPersistentModelIndex();
    this->current_mode = current_mode;
    if (current_mode == QLatin1String("layer")) {
        setWindowTitle(tr("Layers"));
        ui->none->setText(tr("Standard"));
    } else if (current_mode == QLatin1String("remp")) {
        setWindowTitle(tr("Style de surface"));
        ui->none->setText(tr("Aucun"));
    } else {
        return;
    }
    numero_actuel = curennt_index;
    proxy->setSourceModel(current_model);
    // The selection model is renewed with the model.
    connect(ui->tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WidgetStructure::change_event, Qt::UniqueConnection);
    completer->setModel(current_combo_model);
    // With nothing to choose from, the window is not shown.
    if (current_model == nullptr || current_model->rowCount() == 0)
        return;

    ui->tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    windows_mover.move_center_main(this);
    m_size.show_normal();

    // These two numbers are not searched for: the first row is selected, the same one that
    // none_selected picks.
    if (curennt_index == QLatin1String("-1") || curennt_index == QLatin1String("0")) {
        select_row(proxy->index(0, 0));
        ui->search->setFocus();
        // Selecting the row runs change_event, which marks a change once the window is visible.
        // This selection is not the user's, so the mark is taken back; otherwise closing at once
        // would emit a signal.
        change_made = false;
        return;
    }
    const QModelIndex found = find_number(QModelIndex(), curennt_index);
    if (!found.isValid()) {
        ui->search->setFocus();
        return;
    }
    // The number was found in column 1 of the source model, but branches hang from column 0 and
    // the tree knows only proxy indexes.
    const QModelIndex row = proxy->mapFromSource(found.sibling(found.row(), 0));
    if (current_model->columnCount() >= 3 && row.parent().parent().isValid()) {
        const QSignalBlocker blocker(ui->tree);
        // The outer group opens silently; the parent's own expansion further down is not blocked,
        // so its signal can record both levels in one go.
        ui->tree->expand(row.parent().parent());
    }
    select_row(row);
    if (row.parent().isValid())
        ui->tree->expand(row.parent());
    ui->tree->scrollTo(row, QAbstractItemView::PositionAtCenter);
    ui->search->setFocus();
    change_made = false;
}

// Searches depth first in the unfiltered model and returns the column 1 cell of the first match,
// or an invalid index when the number is absent. The comparison is on text, so "07" does not match
// "7".
QModelIndex WidgetStructure::find_number(const QModelIndex &parent, const QString &number) const
{
    const QAbstractItemModel *model = proxy->sourceModel();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex cell = model->index(row, 1, parent);
        if (cell.data().toString() == number)
            return cell;
        const QModelIndex below = find_number(model->index(row, 0, parent), number);
        if (below.isValid())
            return below;
    }
    return {};
}

// Sets the current index as well as the selection, because scrolling and the double click read the
// current index while saving reads the selection.
void WidgetStructure::select_row(const QModelIndex &proxy_index)
{
    ui->tree->setCurrentIndex(proxy_index);
    ui->tree->selectionModel()->select(proxy_index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
}

void WidgetStructure::expand_all()
{
    {
        // The blocker ends with its braces, before the expansion is recorded once for the whole
        // tree.
        const QSignalBlocker blocker(ui->tree);
        ui->tree->expandAll();
    }
    expanded_indexes.clear();
    record_expanded(QModelIndex());
    ui->tree->scrollTo(ui->tree->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void WidgetStructure::collapse_all()
{
    {
        const QSignalBlocker blocker(ui->tree);
        ui->tree->collapseAll();
    }
    // Forgetting the selection here keeps a later search_clear from bringing it back. Clearing the
    // tree's selection may still mark a change, but structure_save emits nothing when no row is
    // selected.
    selected_index = QPersistentModelIndex();
    expanded_indexes.clear();
    record_expanded(QModelIndex());
    ui->tree->selectionModel()->clear();
}

void WidgetStructure::change_event()
{
    // Selection changes made while the window is hidden come from setting it up, not from the
    // user.
    if (!isVisible())
        return;
    change_made = true;
    // A filter can drop the selected row from the tree; not recording during a search keeps the
    // last choice made in the full tree for search_clear to restore.
    if (!ui->search->text().isEmpty() || search_clear_active)
        return;
    const QModelIndexList selected = ui->tree->selectionModel()->selectedIndexes();
    selected_index = selected.isEmpty()
                         ? QPersistentModelIndex()
                         : QPersistentModelIndex(proxy->mapToSource(selected.first()));
}

void WidgetStructure::search_text_changed(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    // A whole number is looked for in the number column, other text in the name column: "-12"
    // filters column 1, "12a" and an empty text column 0.
    proxy->setFilterKeyColumn(whole.match(text).hasMatch() ? 1 : 0);
    // The typed text is searched as it stands: a name with brackets finds itself.
    proxy->setFilterFixedString(text);
    // Matches may lie in closed groups, so the filtered tree is opened in full.
    if (!text.isEmpty() && proxy->rowCount() > 0)
        ui->tree->expandAll();
    if (ui->tree->currentIndex().isValid()) {
        const QSignalBlocker blocker(ui->tree);
        ui->tree->scrollTo(ui->tree->currentIndex(), QAbstractItemView::PositionAtCenter);
    }
}

void WidgetStructure::save_before_search()
{
    // Branches opened by a search are not the user's layout and must not replace the recorded one.
    if (!isVisible() || !ui->search->text().isEmpty() || search_clear_active)
        return;
    expanded_indexes.clear();
    record_expanded(QModelIndex());
}

void WidgetStructure::record_expanded(const QModelIndex &parent)
{
    for (int row = 0; row < proxy->rowCount(parent); ++row) {
        const QModelIndex index = proxy->index(row, 0, parent);
        // Leaves and closed branches are skipped, so a branch open inside a closed one is not
        // recorded.
        if (proxy->rowCount(index) == 0 || !ui->tree->isExpanded(index))
            continue;
        // The parent is stored before its children, and search_clear therefore reopens the
        // branches from the outside in.
        expanded_indexes.append(QPersistentModelIndex(proxy->mapToSource(index)));
        record_expanded(index);
    }
}

void WidgetStructure::search_clear()
{
    // While this flag is up, change_event and save_before_search leave the remembered selection
    // and expansion alone, although the steps below change both in the tree.
    search_clear_active = true;
    {
        const QSignalBlocker blocker(ui->tree);
        // Only the tree's signals are blocked: the search line still emits textChanged, which
        // removes the filter before the branches are rebuilt.
        ui->search->clear();
        ui->tree->collapseAll();
        for (const QPersistentModelIndex &index : qAsConst(expanded_indexes)) {
            // A persistent index turns invalid when its row leaves the source model.
            if (index.isValid())
                ui->tree->expand(proxy->mapFromSource(index));
        }
    }
    const QModelIndexList selected = ui->tree->selectionModel()->selectedIndexes();
    // A selection that survived the filter wins over the remembered one, as the user may have made
    // it during the search.
    if (!selected.isEmpty()) {
        selected_index = QPersistentModelIndex(proxy->mapToSource(selected.first()));
        ui->tree->scrollTo(selected.first(), QAbstractItemView::PositionAtCenter);
    } else if (selected_index.isValid()) {
        const QModelIndex row = proxy->mapFromSource(selected_index);
        select_row(row);
        ui->tree->scrollTo(row, QAbstractItemView::PositionAtCenter);
    }
    search_clear_active = false;
    ui->search->setFocus();
}

void WidgetStructure::none_selected()
{
    // The filter has to go first, otherwise row 0 would be the first match and not the first row
    // of the whole tree.
    search_clear();
    const QModelIndex first = proxy->index(0, 0);
    select_row(first);
    ui->tree->scrollTo(first, QAbstractItemView::PositionAtCenter);
}

void WidgetStructure::tree_double_clicked()
{
    const QModelIndex current = ui->tree->currentIndex();
    // A row whose only flag is ItemIsEnabled cannot be selected; a double click on it leaves the
    // window open.
    if (current.isValid() && proxy->flags(current) != Qt::ItemIsEnabled)
        close();
}

void WidgetStructure::cancel()
{
    // Must come before close(), since closeEvent emits the choice when the flag is set.
    change_made = false;
    close();
}

void WidgetStructure::closeEvent(QCloseEvent *event)
{
    // The window size is kept on each accepted or cancelled close, independently of the choice.
    structure_save_setting();
    if (change_made)
        structure_save();
    QWidget::closeEvent(event);
}

void WidgetStructure::structure_save()
{
    const QModelIndexList selected = ui->tree->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // Name and number are read from the row, whichever of its columns comes first in the
    // selection; a row without a number, such as a group may be, emits nothing.
    const QModelIndex first = selected.first();
    const QString name = first.sibling(first.row(), 0).data().toString();
    const QString number = first.sibling(first.row(), 1).data().toString();
    if (number.isEmpty())
        return;
    if (current_mode == QLatin1String("layer"))
        emit layer_modif(number, name);
    else if (current_mode == QLatin1String("remp"))
        emit remp_modif(number, name);
}

void WidgetStructure::structure_save_setting()
{
    // The settings are read afresh, because what the constructor read may have been superseded
    // while the window was open.
    nlohmann::ordered_json settings = settings_read(structure_setting_file);
    m_size.write(settings);
    settings_save(structure_setting_file, settings);
}
