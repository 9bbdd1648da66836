/*
 * Offers a window for picking a function, an object or a trade and inserting its text in a
 * formula. The mode given at construction decides which loader fills tool_model; the table shows
 * that model through tool_filter, so the rows handled by the search, the selection and the
 * insertion are rows of the filter, not of the model. A double click or the ok button ends in
 * tool_add_formula_action, which closes the window and emits add_formula. Sort order, selected
 * name and window size are restored at construction and stored at each close, under keys that
 * begin with the mode.
 */
#include "formulatool.h"

#include "core/formulafunctions.h"
#include "ui_formulatool.h"

#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"
#include "tree/proxies/numericsortproxymodel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace {

constexpr int col_obj_code = 0;    // name
constexpr int col_obj_formula = 1; // text to insert
constexpr int col_function_help = 2;
// Besides starting the inserted text, this prefix is how tool_load_object_model recognises its own
// rows in the shared completion model.
const QString object_prefix = QStringLiteral("@OBJ@=");
const QString trade_prefix = QStringLiteral("@209@=");
// Border and padding add up to 3px in both styles (2 + 1 here, 1 + 2 below), so the text does not
// shift when the highlight comes and goes.
const QString search_style_on =
    QStringLiteral("QLineEdit { border: 2px solid orange; border-right: none; padding: 1px; }");
const QString search_style_off =
    QStringLiteral("QLineEdit { border: 1px solid #8f8f91; border-right: none; padding: 2px; }");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("formulas"), QStringLiteral("FormulaTool"), function, detail});
}

// A whole number of the group, or the default for a value of another type.
int setting_int(const nlohmann::ordered_json &group, const QString &key, int fallback)
{
    // A group that is not a JSON object also gives end(), so it falls back like a missing key
    // does.
    const auto found = group.find(key.toStdString());
    return found != group.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

// The cell shows the text to insert and keeps the bare number in type_role: the object prefix with
// 12 shows "@OBJ@=12" and stores the integer 12.
QStandardItem *numbered_cell(const QString &prefix, int number)
{
    auto *cell = new QStandardItem(prefix + QString::number(number));
    cell->setData(number, type_role);
    return cell;
}

} // namespace

// These values are also the start of the settings keys built by key(), so changing one loses what
// was stored for that mode.
const QString FormulaTool::function_mode = QStringLiteral("function");
const QString FormulaTool::object_mode = QStringLiteral("object");
const QString FormulaTool::trade_mode = QStringLiteral("trade");

// The order of the steps matters: the model is set before its selection model is connected, the
// rows are loaded before the settings are restored, and the ok button is updated last, from the
// selection that results.
FormulaTool::FormulaTool(TarveloDatas *tarvelo, const QString &mode, QWidget *parent)
    : QWidget(parent, Qt::Window), current_mod(mode), tool_model(new QStandardItemModel(this)),
      tool_filter(new NumericSortProxyModel(col_obj_formula, this)),
      ui(std::make_unique<Ui::WidgetFormulaTool>()), tarvelo(tarvelo)
{
    ui->setupUi(this);
    bind_button_keys(this);
    get_look_tableview(ui->table);

    tool_filter->setSourceModel(tool_model);
    tool_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    tool_filter->setSortLocaleAware(true);
    // Functions are first searched in their usage text, objects and trades in their name;
    // tool_search_manage may switch the column later.
    tool_filter->setFilterKeyColumn(current_mod == function_mode ? 1 : 0);
    ui->table->setModel(tool_filter);
    connect(ui->table, &QAbstractItemView::doubleClicked, this,
            &FormulaTool::tool_add_formula_action);
    // setModel gives the table a new selection model, so this connection has to come after it.
    connect(ui->table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FormulaTool::tool_manage_add_button);
    connect(ui->table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &FormulaTool::tool_scroll);

    title_manage();
    tool_load_model();
    // A catalog of another host version brings its own objects and trades.
    if (tarvelo != nullptr && current_mod != function_mode)
        connect(tarvelo, &TarveloDatas::tarvelo_loaded_signal, this, &FormulaTool::tool_load_model);
    // The stored selection is looked up by name among the listed rows, so the model must be filled
    // by now.
    settings_restore();

    connect(ui->search, &QLineEdit::textChanged, this, &FormulaTool::tool_search_manage);
    connect(ui->search_clear, &QPushButton::clicked, ui->search, &QLineEdit::clear);
    connect(ui->ok, &QPushButton::clicked, this, &FormulaTool::tool_add_formula);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    tool_manage_add_button();
}

FormulaTool::~FormulaTool() = default;

QString FormulaTool::key(const char *suffix) const
{
    // In object mode "_order" gives "object_order", which lets the three modes share one settings
    // group.
    return current_mod + QLatin1String(suffix);
}

void FormulaTool::title_manage()
{
    if (current_mod == object_mode)
        setWindowTitle(tr("Objet"));
    else if (current_mod == trade_mode)
        setWindowTitle(tr("Métier"));
    else
        setWindowTitle(tr("Fonctions"));
}

void FormulaTool::language_change()
{
    ui->retranslateUi(this);
    title_manage();
    // The column headers are translated by the loaders, so the whole list is loaded again to renew
    // them.
    tool_load_model();
    // The entries listed again are unselected: nothing to add until one is chosen.
    tool_manage_add_button();
}

QList<QStringList> FormulaTool::tool_get_function_list()
{
    return formula_function_list();
}

void FormulaTool::tool_load_model()
{
    if (current_mod == object_mode)
        tool_load_object_model();
    else if (current_mod == trade_mode)
        tool_load_trade_model();
    else
        tool_load_function_model();
}

void FormulaTool::tool_load_function_model()
{
    tool_model->clear();
    tool_model->setHorizontalHeaderLabels({tr("Fonctions"), tr("Usage"), QString()});
    for (const QStringList &entry : tool_get_function_list()) {
        // The help cell has no text; its tooltip carries the example, which tool_button_creation
        // and tool_show_help read back from there.
        auto *help = new QStandardItem(QString());
        help->setToolTip(entry.at(function_example));
        tool_model->appendRow({new QStandardItem(entry.at(function_name)),
                               new QStandardItem(entry.at(function_usage)), help});
    }
    tool_header_manage();
}

void FormulaTool::tool_load_object_model()
{
    const QList<QPair<QString, int>> objects =
        tarvelo != nullptr && tarvelo->formulas != nullptr
            ? tarvelo->formulas->get_object_datas(tarvelo->tarvelo_paths)
            : QList<QPair<QString, int>>();
    // Leaving before clear() keeps the rows and completions of the previous load when no object is
    // available. Past this point tarvelo and its formulas are known to be non-null, since a null
    // one gives an empty list.
    if (objects.isEmpty()) {
        log_line(QStringLiteral("tool_load_object_model"), QStringLiteral("error : no object"));
        return;
    }
    tool_model->clear();
    tool_model->setHorizontalHeaderLabels({tr("Nom objet"), tr("Formule")});

    // The completion rows of the previous load go: each object is offered once.
    QStandardItemModel *completion = tarvelo->formulas->model_autocompletion;
    // Going from the last row up keeps the remaining row numbers right while rows are removed.
    for (int row = completion->rowCount() - 1; row >= 0; --row) {
        const QStandardItem *cell = completion->item(row, 0);
        if (cell != nullptr && cell->text().startsWith(object_prefix))
            completion->removeRow(row);
    }
    for (const auto &[name, number] : objects) {
        // The table and the completion model get the same number under different labels: an object
        // "Sword" numbered 12 is listed as "Sword" here and as "@OBJ@=Sword" in the completion,
        // both leading to "@OBJ@=12".
        tool_model->appendRow({new QStandardItem(name), numbered_cell(object_prefix, number)});
        completion->appendRow({new QStandardItem(object_prefix + name),
                               new QStandardItem(object_prefix + QString::number(number))});
    }
    tool_header_manage();
}

void FormulaTool::tool_load_trade_model()
{
    tool_model->clear();
    tool_model->setHorizontalHeaderLabels({tr("Code"), tr("Formule")});
    const AttributeDatasPtr trade =
        tarvelo != nullptr ? tarvelo->attributes_dict.value(QStringLiteral("209")) : nullptr;
    // Unlike the objects, the trades are cleared before this check, so a missing attribute or
    // enumeration leaves an empty table with its headers.
    if (trade == nullptr || trade->enumeration == nullptr) {
        tool_header_manage();
        return;
    }
    const QStandardItemModel *choices = trade->enumeration.get();
    for (int row = 0; row < choices->rowCount(); ++row) {
        const QStandardItem *index_cell = choices->item(row, col_enum_index);
        const QStandardItem *text_cell = choices->item(row, col_enum_value);
        const QString text = text_cell != nullptr ? text_cell->text() : QString();
        if (text.isEmpty())
            continue;
        // It stays false for a missing index cell as well as for text such as "A1", so both are
        // logged and skipped; a choice without text is skipped silently.
        bool whole = false;
        const int number = index_cell != nullptr ? index_cell->text().toInt(&whole) : 0;
        if (!whole) {
            log_line(QStringLiteral("tool_load_trade_model"),
                     QStringLiteral("error : index is not a number : ") + text);
            continue;
        }
        tool_model->appendRow({new QStandardItem(text), numbered_cell(trade_prefix, number)});
    }
    tool_header_manage();
}

void FormulaTool::tool_header_manage()
{
    QHeaderView *header = ui->table->horizontalHeader();
    // Setting the resize mode of a section that does not exist is an error in Qt. clear() removes
    // the columns, so each loader calls this again once its headers are in place.
    if (tool_model->columnCount() == 0)
        return;
    if (current_mod == function_mode) {
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(1, QHeaderView::Stretch);
        header->setSectionResizeMode(col_function_help, QHeaderView::Fixed);
        ui->table->setColumnWidth(col_function_help, 30);
        return;
    }
    header->setSectionResizeMode(QHeaderView::Stretch);
}

void FormulaTool::tool_show()
{
    // A selection restored from the settings is kept; otherwise the first row is chosen, so that
    // the ok button can be used at once.
    if (!ui->table->currentIndex().isValid() && tool_filter->rowCount() > 0)
        ui->table->setCurrentIndex(tool_filter->index(0, 0));
    if (current_mod == function_mode)
        tool_button_creation();
    m_size.show();
}

void FormulaTool::tool_search_manage(const QString &text)
{
    ui->search->setStyleSheet(text.isEmpty() ? search_style_off : search_style_on);
    // The name is read before the filter changes, because filtering can drop the current row and
    // its index with it.
    const QModelIndex current = ui->table->currentIndex();
    const QString current_name =
        current.isValid() ? tool_filter->index(current.row(), col_obj_code).data().toString()
                          : QString();

    if (current_mod != function_mode) {
        // A whole number is searched in the formula column, other text in the name column. The
        // match is not anchored: "12" finds "@OBJ@=12" and also "@OBJ@=112".
        bool whole = false;
        text.toLongLong(&whole);
        tool_filter->setFilterKeyColumn(whole ? col_obj_formula : col_obj_code);
    }
    // An invalid expression matches nothing.
    const QRegularExpression expression(text, QRegularExpression::CaseInsensitiveOption);
    tool_filter->setFilterRegularExpression(expression);
    // When nothing matches, the same expression is tried once on the other of the two columns.
    if (tool_filter->rowCount() == 0 && !text.isEmpty()) {
        tool_filter->setFilterKeyColumn(
            tool_filter->filterKeyColumn() == col_obj_code ? col_obj_formula : col_obj_code);
        tool_filter->setFilterRegularExpression(expression);
    }

    if (!ui->table->currentIndex().isValid() && tool_filter->rowCount() > 0) {
        // The scan looks for the entry that was current before; if it is not listed, row reaches
        // rowCount() and the first row is taken instead.
        int row = 0;
        while (row < tool_filter->rowCount() &&
               tool_filter->index(row, col_obj_code).data().toString() != current_name)
            ++row;
        if (row == tool_filter->rowCount())
            row = 0;
        ui->table->setCurrentIndex(tool_filter->index(row, 0));
    }
    // A row the filter had removed comes back without its button, so the buttons are made again
    // after each search.
    if (current_mod == function_mode)
        tool_button_creation();
    tool_scroll();
    ui->search->setFocus();
}

// Sorting and filtering move the current row, so both end here to bring it back to the middle of
// the view.
void FormulaTool::tool_scroll()
{
    const QModelIndex current = ui->table->currentIndex();
    if (current.isValid())
        ui->table->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void FormulaTool::tool_manage_add_button()
{
    ui->ok->setEnabled(ui->table->selectionModel()->hasSelection());
}

void FormulaTool::tool_add_formula()
{
    const QModelIndexList rows = ui->table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    tool_add_formula_action(rows.first());
}

// The index must belong to tool_filter, and only its row counts, so a double click on any column
// inserts the same text. A function named MAX gives "MAX(", ready for its arguments; an object or
// a trade gives its formula cell, such as "@OBJ@=12".
void FormulaTool::tool_add_formula_action(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QString text;
    if (current_mod == function_mode) {
        const QString name = tool_filter->index(index.row(), col_obj_code).data().toString();
        if (name.isEmpty())
            return;
        text = name + QLatin1Char('(');
    } else {
        text = tool_filter->index(index.row(), col_obj_formula).data().toString();
    }
    // The text is already read, and close() runs closeEvent, so the settings are stored before the
    // receivers of add_formula act.
    close();
    emit add_formula(text);
}

void FormulaTool::tool_button_creation()
{
    for (int row = 0; row < tool_filter->rowCount(); ++row) {
        const QModelIndex cell = tool_filter->index(row, col_function_help);
        auto *button = new QPushButton(get_icon(help_icon), QString());
        button->setFlat(true);
        button->setToolTip(cell.data(Qt::ToolTipRole).toString());
        // A persistent index follows its row through sorting and turns invalid when the row goes,
        // which the click handler checks; a plain row number could point to another function by
        // then.
        const QPersistentModelIndex place(cell);
        connect(button, &QPushButton::clicked, this, [this, place] {
            if (!place.isValid())
                return;
            ui->table->setCurrentIndex(place);
            tool_show_help(place);
        });
        // The table owns the button and deletes the one it replaces, so repeated calls do not pile
        // buttons up on a cell.
        ui->table->setIndexWidget(cell, button);
    }
}

void FormulaTool::tool_show_help(const QModelIndex &index)
{
    const QString example =
        tool_filter->index(index.row(), col_function_help).data(Qt::ToolTipRole).toString();
    if (example.isEmpty())
        return;
    MessageDialog(example, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), help_icon);
}

void FormulaTool::settings_restore()
{
    const nlohmann::ordered_json group = settings_read(formula_setting_file);
    m_size.read(group, QSize(500, 500), WindowSizeKeeper::StoredSize::always,
                key("_").toStdString());
    // Missing values read as 0, which means the first column in ascending order; only 1 means
    // descending.
    const int order = setting_int(group, key("_order"), 0);
    const int order_col = setting_int(group, key("_order_col"), 0);
    const Qt::SortOrder sort_order = order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    ui->table->horizontalHeader()->setSortIndicator(order_col, sort_order);
    ui->table->sortByColumn(order_col, sort_order);

    const auto select = group.find(key("_select").toStdString());
    if (select == group.end() || !select->is_string())
        return;
    const QString name = select->get<QString>();
    if (name.isEmpty())
        return;
    // A stored name that is no longer listed leaves the table without a current row, and tool_show
    // then picks the first one.
    for (int row = 0; row < tool_filter->rowCount(); ++row) {
        if (tool_filter->index(row, col_obj_code).data().toString() == name) {
            ui->table->setCurrentIndex(tool_filter->index(row, 0));
            tool_scroll();
            return;
        }
    }
}

void FormulaTool::settings_store()
{
    // The group is read again before writing, so the keys of the other modes and of other users of
    // this group are kept.
    nlohmann::ordered_json group = settings_read(formula_setting_file);
    const QHeaderView *header = ui->table->horizontalHeader();
    const QModelIndex current = ui->table->currentIndex();
    m_size.write(group, WindowSizeKeeper::MaximizedSize::whole_screen, key("_").toStdString());
    group[key("_order").toStdString()] =
        header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
    group[key("_order_col").toStdString()] = header->sortIndicatorSection();
    // The name is stored rather than the row number, which depends on the sort and the filter.
    // Without a current row an empty string is stored, which settings_restore ignores.
    group[key("_select").toStdString()] =
        current.isValid() ? tool_filter->index(current.row(), col_obj_code).data().toString()
                          : QString();
    settings_save(formula_setting_file, group);
}

void FormulaTool::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through close() like the quit button and an insertion, so closeEvent stores
        // the settings in each case.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormulaTool::closeEvent(QCloseEvent *event)
{
    settings_store();
    QWidget::closeEvent(event);
}
