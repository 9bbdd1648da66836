/*
 * Runs the editor for one rule file: the rules are parsed into a six-column model, shown through a
 * sorting and filtering proxy, and the single selected row is edited in the fields beside the
 * table. Selecting a row loads the fields; picking an entry or leaving a field writes back through
 * `vob_item_changed`, which raises `change_made`. `row_current` is a row of the proxy, not of the
 * model, so it has to be renewed whenever sorting or filtering moves rows. The code tables must be
 * built before a file is parsed, and opening another file, restoring, refreshing and closing first
 * go through `vob_save_ask`.
 */
#include "vobwidget.h"
#include "ui_vob.h"

#include "savechangesquestion.h"
#include "vobformulachecker.h"
#include "voblocation.h"
#include "vobrulefile.h"
#include "vobsettings.h"
#include "vobtranslation.h"

#include "formulas/textformule.h"
#include "formulas/widgetautocompletion.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/languages.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/systemtools.h"
#include "foundation/textfiles.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/validatormodel.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringListModel>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hostfiles"), QStringLiteral("VobWidget"), function, detail});
}

// The global position of the widget's lower left corner, where a menu opened from a button drops
// down.
QPoint below(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint(0, widget->height()));
}

const QString search_on_style = QStringLiteral("border: 2px solid orange; border-left: none;");
const QString search_off_style = QStringLiteral("border: 1px solid #8f8f91; border-left: none;");
const QString formula_ok_style = QStringLiteral(
    "QPlainTextEdit { border: 1px solid #8f8f91; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; background-color: white; padding-left: 5px;"
    " padding-right: 5px; }");
// The border grows from 1 to 2 pixels while the padding shrinks from 5 to 4, so the left side
// stays at 6 pixels and the text does not shift when an error appears.
const QString formula_error_style = QStringLiteral(
    "QPlainTextEdit { border: 2px solid orange; border-right: none; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; background-color: white; padding-left: 4px;"
    " padding-right: 4px; }");

} // namespace

// What the file picker needs besides a start path. `picker_setup` fills it for the host version,
// and the callers then append the current folder and the last "save as" folder to `places`.
struct VobWidget::PickerSetup
{
    PickerFilters filters;
    QStringList places;
};

// The order of the steps counts: the proxy gets its model and columns first, then the stored sort
// and filter, and the signals are connected after the values they watch have been restored, so
// that restoring does not run the handlers.
VobWidget::VobWidget(TarveloDatas *tarvelo_datas, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::VOB>()), tarvelo_datas(tarvelo_datas)
{
    ui->setupUi(this);
    // The key saves the file: a click with Ctrl held stores only the window's settings.
    bind_button_key(ui->save_file_bt, button_key(ui->save_file_bt), [this] {
        if (vob_file_obj)
            vob_save_datas(vob_file_obj->file_path);
    });
    bind_button_keys(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowIcon(QIcon(app_icon));
    defaut_text = tr("Défaut");
    tables = VobCodeTables(defaut_text);

    vob_model = new QStandardItemModel(this);
    vob_filter = new QSortFilterProxyModel(this);
    vob_filter->setSourceModel(vob_model);
    vob_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    vob_filter->setSortLocaleAware(true);
    ui->vob_table->setModel(vob_filter);
    // Creates the columns now, because the stored sort and filter below refer to them by number.
    vob_table_clear();

    const VobSettings settings = VobSettings::read();
    m_size.set_maximized(settings.ismaximized_on);
    if (!m_size.maximized())
        resize(settings.width, settings.height);
    splitter_ratio = settings.splitter;
    vob_save_folder_str = settings.save;
    // The header arrow and the order of the proxy are set to the same column and direction;
    // `sortIndicatorChanged` is connected just after, so this restore does not call its handler.
    ui->vob_table->horizontalHeader()->setSortIndicator(
        settings.order_col, settings.order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    vob_filter->sort(settings.order_col,
                     settings.order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    connect(ui->vob_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &VobWidget::vob_sort_indicator_changed);
    ui->search_filter_combo->setCurrentIndex(settings.filter);
    vob_filter->setFilterKeyColumn(settings.filter);

    connect(ui->open_file_bt, &QPushButton::clicked, this, &VobWidget::vob_open_file_clicked);
    connect(ui->save_file_bt, &QPushButton::clicked, this, &VobWidget::vob_save_file_clicked);
    connect(ui->save_as_file_bt, &QPushButton::clicked, this, &VobWidget::vob_save_as_file_clicked);
    connect(ui->add_bt, &QPushButton::clicked, this, &VobWidget::vob_add);
    connect(ui->delete_bt, &QPushButton::clicked, this, &VobWidget::vob_delete);
    connect(ui->copy_bt, &QPushButton::clicked, this, &VobWidget::vob_copy);
    connect(ui->paste_bt, &QPushButton::clicked, this, &VobWidget::vob_paste);
    connect(ui->tools_reset_bt, &QPushButton::clicked, this, &VobWidget::vob_restore_original);
    connect(ui->tools_bt, &QPushButton::clicked, this, &VobWidget::vob_tools_clicked);
    connect(ui->search_filter_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VobWidget::vob_search_filter_changed);
    connect(ui->search, &QLineEdit::textChanged, this, &VobWidget::vob_search_changed);
    connect(ui->search_clear, &QPushButton::clicked, this, &VobWidget::vob_search_clear);
    connect(ui->search_formula, &QPushButton::clicked, this,
            &VobWidget::vob_search_formula_clicked);
    get_look_combobox(ui->search_filter_combo);
    get_look_tableview(ui->vob_table);
    // `setModel` gives the view a new selection model, so this connection has to follow it;
    // another `setModel` call later would silently lose it.
    connect(ui->vob_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VobWidget::vob_table_selection_changed);
    // Qt emits this signal only while the table's context menu policy is `Qt::CustomContextMenu`.
    connect(ui->vob_table, &QWidget::customContextMenuRequested, this,
            &VobWidget::vob_table_menu_show);
    search_border();

    vob_trade_model = new QStringListModel(this);
    vob_object_model = new QStringListModel(this);
    vob_unit_model = new QStringListModel(this);
    vob_method_model = new QStringListModel(this);
    combo_prepare(ui->trade_combo, vob_trade_model);
    combo_prepare(ui->object_combo, vob_object_model);
    combo_prepare(ui->unit_combo, vob_unit_model);
    combo_prepare(ui->method_combo, vob_method_model);
    connect(ui->trade_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VobWidget::vob_trade_changed);
    connect(ui->object_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VobWidget::vob_object_changed);
    connect(ui->unit_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VobWidget::vob_unit_changed);
    connect(ui->method_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VobWidget::vob_method_changed);

    ui->value_attrib->chargement(tarvelo_datas);
    ui->value_attrib->setStyleSheet(formula_ok_style);
    // The filter sees the focus leave these two fields and commits their text, in addition to
    // their own `editingFinished` signals. A second commit of the same text is harmless, since
    // `vob_item_changed` stops on an equal value.
    ui->value_attrib->installEventFilter(this);
    ui->comment_line->installEventFilter(this);
    connect(ui->formula_editor_bt, &QPushButton::clicked, this,
            &VobWidget::vob_formula_editor_show);
    // The two formula signals have different parts: each text change only rechecks the formula and
    // updates its mark, while the end of editing stores the text in the rule.
    connect(ui->value_attrib, &QPlainTextEdit::textChanged, this, &VobWidget::vob_formula_changed);
    connect(ui->value_attrib, &QPlainTextEdit::selectionChanged, this,
            &VobWidget::vob_formula_selection_changed);
    connect(ui->value_attrib, &TextFormule::editingFinished, this,
            &VobWidget::vob_formula_finished);
    connect(ui->formula_verification_bt, &QPushButton::clicked, this,
            &VobWidget::vob_formula_clicked);
    connect(ui->comment_line, &QLineEdit::editingFinished, this, &VobWidget::vob_comment_changed);
    connect(ui->comment_clear_bt, &QPushButton::clicked, this,
            &VobWidget::vob_comment_clear_clicked);
    connect(ui->delete_all_bt, &QPushButton::clicked, this, &VobWidget::vob_delete_all_clicked);
    // The window closes only after a successful save. With Ctrl or Shift held, the call stores the
    // settings alone and still returns true, so the window then closes through the usual question
    // about unsaved changes.
    connect(ui->save_bt, &QPushButton::clicked, this, [this] {
        if (vob_save_file_clicked())
            close();
    });
    connect(ui->quit_bt, &QPushButton::clicked, this, &QWidget::close);
    vob_buttons_manage();
}

VobWidget::~VobWidget() = default;

// `retranslateUi` rewrites the form's static texts, which can reset the title and the filter
// choice. Both are put back, since the title carries the open file's path and the choice decides
// which column is searched.
void VobWidget::retranslate()
{
    const QString title = windowTitle();
    const int filter = ui->search_filter_combo->currentIndex();
    ui->retranslateUi(this);
    ui->search_filter_combo->setCurrentIndex(filter);
    setWindowTitle(title);
}

void VobWidget::message(const QString &text, const QString &icon, const QString &details) const
{
    MessageDialog(text, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), icon,
                  details.isEmpty() ? QVariant() : QVariant(details), !details.isEmpty());
}

// -1 when the host folders are unknown. As -1 is below 2027, the callers' version tests then take
// the branch for older hosts.
int VobWidget::version_int() const
{
    const TarveloPaths *paths = tarvelo_datas ? tarvelo_datas->tarvelo_paths : nullptr;
    return paths ? paths->tarvelo_version_int : -1;
}

// Gives a combo its list, a completer and a validator. The completer works on its own proxy, so
// typing narrows the suggestions without removing entries from the combo's list. The combo must be
// editable, because `lineEdit()` is null otherwise.
void VobWidget::combo_prepare(QComboBox *combo, QStringListModel *model)
{
    get_look_combobox(combo);
    auto *completion = new QSortFilterProxyModel(this);
    completion->setSourceModel(model);
    completion->setFilterCaseSensitivity(Qt::CaseInsensitive);
    completion->setSortLocaleAware(true);
    combo->setModel(model);
    auto *completer = new QCompleter(completion, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // The proxy already does the filtering, as a search anywhere in the entry; the completer's own
    // prefix filtering would hide entries that contain the typed text further on.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    combo->setCompleter(completer);
    // `textEdited` comes only from the user's typing, so loading a rule into the combo leaves the
    // suggestions alone.
    connect(combo->lineEdit(), &QLineEdit::textEdited, completion,
            &QSortFilterProxyModel::setFilterFixedString);
    combo->setValidator(new ValidatorModel(model, 0, combo));
    combo->installEventFilter(this);
}

// Signals are blocked so that replacing the list is not taken for a choice of the user and written
// into the selected rule. An empty list leaves no current entry (-1).
void VobWidget::combo_fill(QComboBox *combo, QStringListModel *model, const QStringList &list)
{
    const QSignalBlocker blocker(combo);
    model->setStringList(list);
    combo->setCurrentIndex(list.isEmpty() ? -1 : 0);
}

// ---- Opening and the table ----

void VobWidget::vob_show()
{
    // The code tables are rebuilt before the file is loaded, because `vob_parse` works with them.
    vob_translate_datas();
    // A window closed without saving left its rows behind: they are not offered again.
    change_made = false;
    const QString path = vob_get_path();
    auto file = std::make_unique<VobFileData>(path, true);
    // A usable default file is loaded directly. Otherwise the user picks one, and a cancelled or
    // failed choice returns before the window is shown.
    if (file->is_valid) {
        vob_file_obj = std::move(file);
        vob_table_load();
        vob_table_select(vob_filter->index(0, 0));
    } else if (!vob_browse_clicked()) {
        return;
    }
    m_size.show_normal();
    raise();
    // The panes have their real widths only once the window is shown, so the stored share is
    // applied last. With 1000 pixels and a share of 75 they get 750 and 250; the right pane takes
    // the remainder, which keeps the total exact whatever the rounding.
    const QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() != 2) {
        log_line(QStringLiteral("vob_show"),
                 QStringLiteral("splitter panes : ") + QString::number(sizes.size()));
        return;
    }
    const int total = sizes[0] + sizes[1];
    const int left = VobSettings::splitter_left(total, splitter_ratio);
    ui->splitter->setSizes({left, total - left});
}

// Appends one rule to the source model. The result of the formula check is kept on the formula
// cell as "ok" or "no" under `formule_ok_role`, which is what the error search filters on. With
// `select`, the row is also selected for editing; an empty list then means that the current filter
// hides it.
QList<QStandardItem *>
VobWidget::vob_table_add_line(const QString &vob_trade, const QString &vob_object,
                              const QString &vob_unit, const QString &vob_method,
                              const QString &vob_formula, const QString &vob_comment, bool select)
{
    // False leaves the check button alone: it belongs to the selected rule, not to the row being
    // added.
    const bool valid = vob_formula_check(vob_formula, false);
    QList<QStandardItem *> cells{new QStandardItem(vob_trade),   new QStandardItem(vob_object),
                                 new QStandardItem(vob_unit),    new QStandardItem(vob_method),
                                 new QStandardItem(vob_formula), new QStandardItem(vob_comment)};
    cells[col_vob_formula]->setData(valid ? QStringLiteral("ok") : QStringLiteral("no"),
                                    formule_ok_role);
    vob_model->appendRow(cells);
    if (!select)
        return cells;
    // Selection works on rows of the proxy, so the new cell's source index has to be translated
    // first.
    const QModelIndex shown = vob_filter->mapFromSource(cells[0]->index());
    if (!shown.isValid())
        return {};
    vob_table_select(shown);
    ui->trade_combo->setFocus();
    change_made = true;
    return cells;
}

// Accepts an index of the source model or of the proxy. Returns false for an invalid index and for
// a rule that the filter hides, leaving the selection as it was.
bool VobWidget::vob_table_select(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    QModelIndex shown = index;
    if (index.model() == vob_model)
        shown = vob_filter->mapFromSource(index);
    if (!shown.isValid())
        return false;
    ui->vob_table->scrollTo(shown, QAbstractItemView::PositionAtCenter);
    // Clearing first makes even the row already selected count as a change, so its details are
    // loaded again. The current index is then moved with `NoUpdate`, which leaves the selection
    // just made untouched.
    ui->vob_table->selectionModel()->clearSelection();
    ui->vob_table->selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    ui->vob_table->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
    return true;
}

// The fields edit exactly one rule. With no row or several rows selected, `row_current` becomes -1
// before the fields are emptied and disabled, so that no row is left as a target for a write.
void VobWidget::vob_table_selection_changed()
{
    vob_buttons_manage();
    const QModelIndexList rows = ui->vob_table->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        row_current = -1;
        vob_information_clear();
        vob_buttons_info_manage(false);
        return;
    }
    vob_information_load(rows.first());
}

void VobWidget::vob_table_clear()
{
    header_title =
        QStringList{tr("Métier"),  tr("Objet"),      tr("Unité"), tr("Méthode de calcul"),
                    tr("Formule"), tr("Commentaire")};
    // `clear` drops the columns and header labels along with the rows, so both are set again each
    // time. The labels are translated on each call and therefore follow the current language.
    vob_model->clear();
    vob_model->setColumnCount(col_vob_count);
    vob_model->setHorizontalHeaderLabels(header_title);
}

void VobWidget::vob_table_header_manage()
{
    // The last column is left out because it stretches over the remaining width.
    for (int column = 0; column < col_vob_count - 1; ++column)
        ui->vob_table->resizeColumnToContents(column);
    ui->vob_table->horizontalHeader()->setStretchLastSection(true);
}

// Copies one row of the proxy into the detail fields. Expects an index of the view, since its row
// number becomes `row_current`.
bool VobWidget::vob_information_load(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    vob_buttons_info_manage(true);
    // Set before the combos are touched: their index signals run `vob_combo_changed`, which
    // compares with this row, finds its own value and writes nothing. With the previous row still
    // set, the new values would be stored in the wrong rule.
    row_current = index.row();
    // All six texts are read before the first field changes, so a handler triggered on the way
    // cannot alter what is still to be loaded.
    QStringList texts;
    for (int column = 0; column < col_vob_count; ++column)
        texts.append(vob_get_data(row_current, column, vob_filter));
    const QList<QPair<QComboBox *, QStringListModel *>> combos{
        {ui->trade_combo, vob_trade_model},
        {ui->object_combo, vob_object_model},
        {ui->unit_combo, vob_unit_model},
        {ui->method_combo, vob_method_model}};
    for (int column = 0; column < combos.size(); ++column) {
        QComboBox *combo = combos[column].first;
        // The whole cell text must match an entry, including case. The position serves as combo
        // index too, because the combo shows this same model.
        const int position = combos[column].second->stringList().indexOf(texts[column]);
        if (position >= 0) {
            combo->setCurrentIndex(position);
            combo->setEditText(combo->itemText(position));
        } else {
            // A code the table lacks is shown as it stands and never written back by itself.
            const QSignalBlocker blocker(combo);
            // The combo's index still points to an earlier entry here, so code that needs the
            // value shown must read `currentText`, not the index.
            combo->setEditText(texts[column]);
        }
    }
    // Not blocked on purpose of the check: the text change runs `vob_formula_changed`, which
    // updates the button and border for this rule. Setting the comment below emits no
    // `editingFinished`, so it stores nothing.
    ui->value_attrib->setPlainText(texts[col_vob_formula]);
    ui->comment_line->setText(texts[col_vob_comment]);
    vob_translation();
    return true;
}

// Each field is emptied with its signals blocked, otherwise the blank or first-entry values would
// be handled as edits. The combos fall back to their first entry, or to no entry when the list is
// empty.
void VobWidget::vob_information_clear()
{
    for (QComboBox *combo : {ui->trade_combo, ui->object_combo, ui->unit_combo, ui->method_combo}) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        combo->setEditText(combo->count() > 0 ? combo->itemText(0) : QString());
    }
    {
        const QSignalBlocker blocker(ui->value_attrib);
        ui->value_attrib->clear();
    }
    {
        const QSignalBlocker blocker(ui->comment_line);
        ui->comment_line->clear();
    }
    ui->translation->clear();
}

// The title includes the file's last change, so it has to be rebuilt after each save and not just
// when a file is opened.
void VobWidget::vob_load_window_title()
{
    if (!vob_file_obj)
        return;
    setWindowTitle(application_title + QStringLiteral(" -- ") +
                   tr("Éditer fichier de règles de calcul") + QStringLiteral(" -- ") +
                   QDir::toNativeSeparators(vob_file_obj->file_path) + QStringLiteral(" -- ") +
                   vob_file_obj->last_changed);
}

void VobWidget::vob_sort_indicator_changed()
{
    ui->vob_table->setFocus();
    const QModelIndexList rows = ui->vob_table->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return;
    // Sorting moves the selected rule to another proxy row; without this renewal the next edit
    // would go to whichever rule now stands at the old number.
    row_current = rows.first().row();
    ui->vob_table->scrollTo(rows.first(), QAbstractItemView::PositionAtCenter);
}

// ---- The file ----

void VobWidget::vob_translate_datas()
{
    // Empties the table, then rebuilds the code lists and their combos. Whoever calls this must
    // load a file afterwards to get rows back.
    vob_table_clear();
    if (!tarvelo_datas || !tarvelo_datas->attributes_dict.contains(QStringLiteral("209"))) {
        log_line(QStringLiteral("vob_translate_datas"), QStringLiteral("no attribute 209"));
        return;
    }
    // The trade and object combos are refilled only when their table could be built; otherwise
    // they keep the list they had. The object list also needs the formula service and the host
    // folders.
    if (tables.trade_build(tarvelo_datas->attributes_dict))
        combo_fill(ui->trade_combo, vob_trade_model, tables.trade.list);
    const TarveloPaths *paths = tarvelo_datas->tarvelo_paths;
    if (tarvelo_datas->formulas && paths &&
        tables.object_build(tarvelo_datas->formulas->get_object_datas(paths)))
        combo_fill(ui->object_combo, vob_object_model, tables.object.list);
    combo_fill(ui->unit_combo, vob_unit_model, tables.unit.list);
    tables.method_build();
    combo_fill(ui->method_combo, vob_method_model, tables.method.list);
}

bool VobWidget::vob_table_load(const QStringList &datas)
{
    // Loads the open file into the table, or the given lines in its place; an empty `datas` means
    // "read the file". Both early failures return before the table is touched, which
    // `vob_open_file` relies on to keep the previous file's rules.
    if (!vob_file_obj) {
        vob_buttons_manage();
        return false;
    }
    // The copy of the original must exist before the user can edit and overwrite the file, so a
    // failed copy stops the load.
    if (!vob_make_backup_original()) {
        vob_buttons_manage();
        return false;
    }
    vob_load_window_title();
    {
        // The selection handler is held back while the model is emptied; the current row and the
        // fields are reset by hand just below.
        const QSignalBlocker blocker(ui->vob_table->selectionModel());
        vob_table_clear();
    }
    row_current = -1;
    vob_information_clear();
    const QStringList lines = datas.isEmpty() ? read_file_to_list(vob_file_obj->file_path) : datas;
    // A file without lines still counts as loaded: the table is simply empty and rules can be
    // added.
    if (lines.isEmpty()) {
        vob_buttons_manage();
        return true;
    }
    for (const VobRule &rule : VobRuleFile::vob_parse(lines, tables))
        vob_table_add_line(rule.trade, rule.object, rule.unit, rule.method, rule.formula,
                           rule.comment);
    vob_table_header_manage();
    // Filling the table is not an edit. A caller that loads something other than the file's own
    // content has to raise the flag again, as `vob_restore_original` does.
    change_made = false;
    vob_table_selection_changed();
    return true;
}

// Reads the source model, not the proxy: sorting does not change the order in which rules are
// written, and rules hidden by a search are still saved.
QVector<VobRule> VobWidget::vob_rules() const
{
    QVector<VobRule> rules;
    for (int row = 0; row < vob_model->rowCount(); ++row)
        rules.append({vob_get_data(row, col_vob_trade, vob_model),
                      vob_get_data(row, col_vob_object, vob_model),
                      vob_get_data(row, col_vob_unit, vob_model),
                      vob_get_data(row, col_vob_method, vob_model),
                      vob_get_data(row, col_vob_formula, vob_model),
                      vob_get_data(row, col_vob_comment, vob_model)});
    return rules;
}

// Writes the rules to `file_path`, while the backup rotation concerns the open file. The two paths
// differ for "save as".
bool VobWidget::vob_save_datas(const QString &file_path)
{
    if (!vob_file_obj) {
        log_line(QStringLiteral("vob_save_datas"), QStringLiteral("no open file"));
        return false;
    }
    VobHeaderTexts texts{ui->trade_title->text(),   ui->object_title->text(),
                         ui->unit_title->text(),    ui->method_title->text(),
                         ui->formula_title->text(), ui->comment_title->text(),
                         vob_file_obj->country,     vob_file_obj->language};
    QString error;
    if (!VobRuleFile::vob_save(vob_file_obj->file_path, file_path, vob_rules(), tables, texts,
                               &error)) {
        // An empty `error` means that `vob_save` has already told the user about a failed backup
        // or write, so a second message is avoided.
        if (!error.isEmpty())
            message(tr("Le fichier n'a pas été enregistré."), error_icon, error);
        return false;
    }
    // Only a save onto the open file clears the change flag. After "save as" to another path the
    // editor stays on the open file, whose edits are still unsaved. The comparison ignores case,
    // so the same path typed differently still counts as the open file.
    if (QFileInfo(file_path).absoluteFilePath().compare(
            QFileInfo(vob_file_obj->file_path).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        vob_file_obj->refresh_last_change();
        vob_load_window_title();
        change_made = false;
    }
    return true;
}

// The model passed decides what `row_index` means: `vob_filter` for a row of the view such as
// `row_current`, `vob_model` for a row in file order. A missing cell or a null model is logged and
// gives an empty text.
QString VobWidget::vob_get_data(int row_index, int column_index,
                                const QAbstractItemModel *model) const
{
    const QModelIndex index = model ? model->index(row_index, column_index) : QModelIndex();
    if (!index.isValid()) {
        log_line(QStringLiteral("vob_get_data"), QStringLiteral("no cell ") +
                                                     QString::number(row_index) + QLatin1Char(',') +
                                                     QString::number(column_index));
        return QString();
    }
    return index.data().toString();
}

// ---- Location, backups and saving ----

QString VobWidget::vob_get_path() const
{
    if (!tarvelo_datas || !tarvelo_datas->tarvelo_paths) {
        log_line(QStringLiteral("vob_get_path"), QStringLiteral("no host folders"));
        return QString();
    }
    return VobLocation::vob_get_path(
        VobLocation::host_of(*tarvelo_datas->tarvelo_paths, tarvelo_datas->catalog_user_path));
}

// Lists the candidate files that exist and are valid. The objects have this window as parent, but
// the caller is expected to delete them once used, otherwise they pile up until the window is
// destroyed.
QList<VobFileData *> VobWidget::vob_get_files()
{
    QList<VobFileData *> files;
    if (!tarvelo_datas || !tarvelo_datas->tarvelo_paths) {
        log_line(QStringLiteral("vob_get_files"), QStringLiteral("no host folders"));
        return files;
    }
    const VobLocation::Host host =
        VobLocation::host_of(*tarvelo_datas->tarvelo_paths, tarvelo_datas->catalog_user_path);
    for (const QString &path : VobLocation::vob_candidates(host)) {
        if (!QFileInfo(path).isFile())
            continue;
        auto *file = new VobFileData(path, true, this);
        if (file->is_valid)
            files.append(file);
        else
            delete file;
    }
    return files;
}

void VobWidget::vob_open_file_clicked()
{
    const QList<VobFileData *> files = vob_get_files();
    if (files.isEmpty()) {
        vob_browse_clicked();
        return;
    }
    MyContextMenu menu;
    menu.add_action(get_icon(browser_icon), tr("Parcourir"), [this] { vob_browse_clicked(); });
    menu.addSeparator();
    for (VobFileData *file : files) {
        // The action keeps the path, not the list's object, because that object is deleted after
        // the menu. A new one without parent is made on choice, as `vob_open_file` takes ownership
        // of what it receives.
        const QString path = file->file_path;
        menu.add_action(
            file->icon.isEmpty() ? QIcon() : get_icon(file->icon), file->title,
            [this, path] { vob_open_file(new VobFileData(path, true)); }, file->tooltips);
    }
    menu.exec(below(ui->open_file_bt));
    qDeleteAll(files);
}

// Prepares the picker for the host version: language extensions and one folder below 2027, ".dat"
// and three folders from 2027 on. It uses the host folders without a test, so callers must have
// checked them.
VobWidget::PickerSetup VobWidget::picker_setup(const QString &start_extension) const
{
    PickerSetup setup;
    const TarveloPaths *paths = tarvelo_datas->tarvelo_paths;
    if (version_int() < 2027) {
        QStringList all;
        for (const Language &language : languages)
            all.append(QLatin1Char('.') + language.host_code.toString());
        setup.filters.append({tr("Fichier VOB"), all});
        QStringList done;
        // Adds one filter per language code and skips empty or repeated ones. The start extension
        // goes first: with "DEU" the filter for "deu" leads the single-language filters and the
        // loop below does not add it again.
        const auto add = [&](const QString &code) {
            if (code.isEmpty() || done.contains(code))
                return;
            done.append(code);
            setup.filters.append(
                {tr("Fichier VOB %1").arg(code.toUpper()), {QLatin1Char('.') + code}});
        };
        add(start_extension.toLower());
        for (const Language &language : languages)
            add(language.host_code.toString());
        setup.places = QStringList{paths->etc_path};
    } else {
        setup.filters.append({tr("Fichier DAT"), {QStringLiteral(".dat")}});
        setup.places =
            QStringList{tarvelo_datas->catalog_user_path, paths->std_path, paths->etc_path};
    }
    return setup;
}

bool VobWidget::vob_browse_clicked()
{
    if (!tarvelo_datas || !tarvelo_datas->tarvelo_paths) {
        log_line(QStringLiteral("vob_browse_clicked"), QStringLiteral("no host folders"));
        return false;
    }
    const TarveloPaths *paths = tarvelo_datas->tarvelo_paths;
    QString folder;
    QString name;
    QString extension;
    // The picker starts at the open file. Without one it starts at the usual name: below 2027
    // "vob_deu.deu" for a host code "deu", with "eng" when the language is not in the list, and
    // from 2027 on "vob_", the country and ".dat".
    if (vob_file_obj && vob_file_obj->is_valid) {
        folder = vob_file_obj->folder_path;
        name = vob_file_obj->file_name_ext;
        // Drops the dot, ".deu" becoming "deu", because `picker_setup` expects the bare code.
        extension = vob_file_obj->extension.mid(1);
    } else if (version_int() < 2027) {
        const int index = language_index(app_text.language());
        extension = index >= 0 ? languages[index].host_code.toString() : QStringLiteral("eng");
        folder = paths->etc_path;
        name = QStringLiteral("vob_") + extension + QLatin1Char('.') + extension;
    } else {
        folder = tarvelo_datas->catalog_user_path;
        name = QStringLiteral("vob_") + paths->tarvelo_country + QStringLiteral(".dat");
    }
    PickerSetup setup = picker_setup(extension);
    setup.places.append(folder);
    if (!vob_save_folder_str.isEmpty())
        setup.places.append(vob_save_folder_str);
    const BrowserFile picker(this, tr("Ouvrir le fichier"), QDir(folder).filePath(name), QString(),
                             false, false, QString(), QString(), true, setup.filters, setup.places);
    const QString chosen = picker.result();
    if (chosen.isEmpty())
        return false;
    auto *file = new VobFileData(chosen, false);
    // The object is still owned here, so a refused file is deleted; a valid one is handed over to
    // `vob_open_file`.
    if (!file->is_valid) {
        delete file;
        message(tr("Ce format de fichier n'est pas pris en charge."), error_icon);
        return false;
    }
    return vob_open_file(file);
}

// Takes ownership of `file` at once, so it is released on each early return. Returns true only
// when the new file is loaded.
bool VobWidget::vob_open_file(VobFileData *file)
{
    std::unique_ptr<VobFileData> candidate(file);
    if (vob_file_obj && !vob_save_ask())
        return false;
    // The previous file is set aside rather than released, because `vob_table_load` works on
    // `vob_file_obj` and may still refuse the new one.
    std::unique_ptr<VobFileData> previous = std::move(vob_file_obj);
    vob_file_obj = std::move(candidate);
    if (vob_table_load())
        return true;
    // The table still holds the previous file's rules: they stay that file's.
    if (previous)
        vob_file_obj = std::move(previous);
    vob_buttons_manage();
    return false;
}

bool VobWidget::vob_make_backup_original()
{
    if (!vob_file_obj) {
        log_line(QStringLiteral("vob_make_backup_original"), QStringLiteral("no open file"));
        return false;
    }
    QString error;
    // The reason for a failure is shown here, so `vob_table_load` only has to return false.
    if (VobLocation::make_backup_original(vob_file_obj->file_path, &error))
        return true;
    message(error, error_icon);
    return false;
}

// Puts the rules of the original copy into the table. The file on disk stays as it is until the
// user saves, which is why the change flag is raised after the load has cleared it.
bool VobWidget::vob_restore_original()
{
    if (!vob_file_obj) {
        log_line(QStringLiteral("vob_restore_original"), QStringLiteral("no open file"));
        return false;
    }
    if (!vob_save_ask())
        return false;
    const QString original = VobLocation::original_path(vob_file_obj->file_path);
    if (!QFileInfo::exists(original)) {
        message(tr("Le fichier des règles de calculs n'a pas été trouvé."), error_icon);
        return false;
    }
    const QStringList lines = read_file_to_list(original);
    // Passing an empty list on would make `vob_table_load` read the open file instead, and the
    // restore would seem to have worked.
    if (lines.isEmpty())
        return false;
    if (!vob_table_load(lines))
        return false;
    change_made = true;
    return true;
}

// True lets the caller go on: nothing was changed, or the question was settled. Without an open
// file it returns false, so callers that may run without one test for that first.
bool VobWidget::vob_save_ask()
{
    if (!vob_file_obj)
        return false;
    setFocus();
    // A detail field being edited commits on leaving it.
    if (QWidget *focus = QApplication::focusWidget(); focus && focus != this && isAncestorOf(focus))
        focus->clearFocus();
    // Tested only after the focus has moved, since committing the field being edited may raise the
    // flag just now.
    if (!change_made)
        return true;
    return ask_save_changes(tr("Voulez-vous enregistrer les modifications ?"), tr("Non"),
                            [this] { return vob_save_datas(vob_file_obj->file_path); });
}

bool VobWidget::vob_save_file_clicked()
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    // The modifiers must match exactly: Ctrl alone or Shift alone stores the window's settings,
    // while Ctrl and Shift together save the file as a plain click does.
    if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier) {
        vob_save_settings();
        return true;
    }
    if (!vob_file_obj)
        return false;
    return vob_save_datas(vob_file_obj->file_path);
}

void VobWidget::vob_save_as_file_clicked()
{
    if (!tarvelo_datas || !tarvelo_datas->tarvelo_paths || !vob_file_obj) {
        log_line(QStringLiteral("vob_save_as_file_clicked"), QStringLiteral("no folders or file"));
        return;
    }
    const QString extension = vob_file_obj->extension.mid(1);
    PickerSetup setup = picker_setup(extension);
    setup.places.append(vob_file_obj->folder_path);
    if (!vob_save_folder_str.isEmpty())
        setup.places.append(vob_save_folder_str);
    const BrowserFile picker(this, tr("Enregistrer sous"), vob_file_obj->file_path, QString(), true,
                             false, QString(), QString(), true, setup.filters, setup.places);
    const QString chosen = picker.result();
    if (chosen.isEmpty())
        return;
    // Remembered for the next picker during this session; it reaches the settings only through
    // `vob_save_settings`. The open file does not change, so editing goes on in the old one and
    // not in the copy.
    vob_save_folder_str = QFileInfo(chosen).absolutePath();
    vob_save_datas(chosen);
}

void VobWidget::vob_save_settings()
{
    VobSettings settings = VobSettings::read();
    settings.splitter = vob_save_splitter();
    const QHeaderView *header = ui->vob_table->horizontalHeader();
    settings.order = header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
    // Clamped to 0 to 5, the range that `VobSettings::read` accepts, in case the header reports a
    // section outside the table.
    settings.order_col = qBound(0, header->sortIndicatorSection(), col_vob_count - 1);
    settings.save = vob_save_folder_str;
    settings.filter = ui->search_filter_combo->currentIndex();
    const QSize size = m_size.size_to_store();
    settings.height = size.height();
    settings.width = size.width();
    settings.ismaximized_on = isMaximized();
    settings.write();
}

int VobWidget::vob_save_splitter() const
{
    const QList<int> sizes = ui->splitter->sizes();
    // Without two panes there is no share to compute, so the default is stored.
    if (sizes.size() != 2)
        return 75;
    return VobSettings::splitter_share(sizes[0], sizes[1]);
}

// ---- Formulas ----

bool VobWidget::vob_formula_check(const QString &formula_current, bool update_icon)
{
    // No message means a valid formula. `update_icon` is for the selected rule only; rows being
    // added are checked without touching the button.
    const QStringList messages = VobFormulaChecker::of_host(tarvelo_datas).check(formula_current);
    if (update_icon)
        vob_formula_valid(VobFormulaChecker::error_text(messages));
    return messages.isEmpty();
}

// The button's tooltip also serves as the store of the last error text: `vob_formula_clicked`
// reads it back to choose its message. The success text must therefore be the same in both
// methods.
void VobWidget::vob_formula_valid(const QString &error)
{
    if (error.isEmpty()) {
        ui->formula_verification_bt->setIcon(get_icon(valid_icon));
        ui->formula_verification_bt->setToolTip(tr("C'est tout bon !"));
        ui->value_attrib->setStyleSheet(formula_ok_style);
        return;
    }
    ui->formula_verification_bt->setIcon(get_icon(error_icon));
    ui->formula_verification_bt->setToolTip(error);
    ui->value_attrib->setStyleSheet(formula_error_style);
}

void VobWidget::vob_formula_clicked()
{
    const QString tooltip = ui->formula_verification_bt->toolTip();
    if (tooltip.isEmpty() || tooltip == tr("C'est tout bon !")) {
        message(tr("Cette formule paraît correcte !"), valid_icon);
        return;
    }
    message(tooltip, error_icon);
}

// Runs on each text change, typed or loaded. It refreshes the check mark and the "ok" or "no" of
// the row, but leaves storing the text to `vob_formula_finished`.
void VobWidget::vob_formula_changed()
{
    if (!isVisible())
        return;
    const QString text = ui->value_attrib->toPlainText();
    const bool valid = vob_formula_check(text);
    const QModelIndex shown = vob_filter->index(row_current, col_vob_formula);
    const QModelIndex source = vob_filter->mapToSource(shown);
    if (!shown.isValid() || !source.isValid()) {
        log_line(QStringLiteral("vob_formula_changed"), QStringLiteral("no selected rule"));
        return;
    }
    // Keeps the rule as a source index, which does not depend on the filter, so
    // `vob_search_restore_current` can find it again when the error search ends.
    qm_current = source;
    // During the error search, a formula that becomes valid makes the proxy drop the row at once,
    // and its selection with it. The later commit through `row_current` would then miss the rule.
    vob_filter->setData(shown, valid ? QStringLiteral("ok") : QStringLiteral("no"),
                        formule_ok_role);
    // A corrected rule that the error search now hides keeps what was typed.
    if (!vob_filter->mapFromSource(qm_current).isValid() && qm_current.data().toString() != text) {
        // Goes through the source model because the hidden row no longer has an index in the
        // proxy.
        vob_model->setData(qm_current, text, Qt::DisplayRole);
        change_made = true;
    }
    // The last faulty rule has been corrected: the error search ends by itself instead of leaving
    // an empty table.
    if (vob_filter->rowCount() == 0)
        vob_search_reset_filter();
}

// A disabled field means that no single rule is selected, so there is nothing to store and the
// call counts as done.
bool VobWidget::vob_formula_finished()
{
    if (!ui->value_attrib->isEnabled())
        return true;
    return vob_item_changed(ui->value_attrib->toPlainText(), col_vob_formula);
}

void VobWidget::vob_formula_selection_changed()
{
    if (!tarvelo_datas || !tarvelo_datas->formulas)
        return;
    const QTextCursor cursor = ui->value_attrib->textCursor();
    const QString tooltip = tarvelo_datas->formulas->formula_tooltip(
        ui->value_attrib->toPlainText(), cursor.selectionStart(), cursor.selectionEnd());
    // A null tooltip keeps the one already shown; an empty but non-null text would replace it.
    if (!tooltip.isNull())
        ui->value_attrib->setToolTip(tooltip);
}

void VobWidget::vob_formula_editor_show()
{
    // The formula editor is reached by signal only. The field is passed along so that
    // `vob_formula_editor_changed` can recognise the answers meant for it.
    widget_formule_visible = true;
    emit formula_editor_requested(ui->value_attrib, this);
}

void VobWidget::vob_formula_editor_changed(QPlainTextEdit *value_widget, const QString &formule,
                                           int position_cursor)
{
    // Changes meant for another field are ignored.
    if (value_widget != ui->value_attrib)
        return;
    ui->value_attrib->setPlainText(formule);
    // Stores the formula at once instead of waiting for the focus to leave. The cursor is placed
    // afterwards, because replacing the text resets it.
    vob_formula_finished();
    ui->value_attrib->setFocus();
    QTextCursor cursor = ui->value_attrib->textCursor();
    // The cursor must lie within the text: position 9 in a formula of 5 characters becomes 5.
    cursor.setPosition(qBound(0, position_cursor, formule.size()));
    ui->value_attrib->setTextCursor(cursor);
}

void VobWidget::vob_formula_editor_closed()
{
    widget_formule_visible = false;
    if (ui->value_attrib->autocompletion)
        ui->value_attrib->autocompletion->hide();
}

// Explains what the fields show rather than the stored rule, so it must run after they have been
// filled. Without the formula service the formula appears as typed, escaped for rich text.
void VobWidget::vob_translation()
{
    const FormulaServices *services = tarvelo_datas ? tarvelo_datas->formulas : nullptr;
    const QString text =
        VobTranslation::sentence(ui->object_combo->currentText(), ui->trade_combo->currentText(),
                                 ui->unit_combo->currentText(), ui->value_attrib->toPlainText(),
                                 [services](const QString &formula) {
                                     return services ? services->formula_translating(formula, false)
                                                     : formula.toHtmlEscaped();
                                 });
    // `appendHtml` adds a paragraph to what is there, so the previous sentence is removed first.
    ui->translation->clear();
    ui->translation->appendHtml(text);
}

// ---- Editing, filters and search ----

void VobWidget::vob_buttons_manage()
{
    // The text search and the error search share the proxy's single filter, so each disables the
    // other's controls. Adding and pasting are disabled during both, because the new rule might be
    // hidden by the filter and could not be selected.
    const bool file = bool(vob_file_obj);
    const bool selection = ui->vob_table->selectionModel()->selectedRows().size() == 1;
    const bool text_search = !ui->search->text().isEmpty();
    const bool error_search = ui->search_formula->isChecked();
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->save_file_bt), static_cast<QWidget *>(ui->save_as_file_bt),
          static_cast<QWidget *>(ui->tools_reset_bt), static_cast<QWidget *>(ui->tools_bt),
          static_cast<QWidget *>(ui->save_bt)})
        widget->setEnabled(file);
    ui->add_bt->setEnabled(file && !text_search && !error_search);
    ui->delete_bt->setEnabled(file && selection);
    ui->copy_bt->setEnabled(file && selection);
    ui->paste_bt->setEnabled(file && !clipboard_trade.isEmpty() && !text_search && !error_search);
    ui->search_filter_combo->setEnabled(file && !error_search);
    ui->search->setEnabled(file && !error_search);
    ui->search_clear->setEnabled(file && !error_search);
    ui->search_formula->setEnabled(file && !text_search);
    ui->delete_all_bt->setEnabled(file && vob_model->rowCount() > 0);
    vob_buttons_info_manage(file && selection);
}

void VobWidget::vob_buttons_info_manage(bool enable)
{
    // The file is tested again here because `vob_information_load` calls this directly with true.
    const bool on = enable && bool(vob_file_obj);
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->trade_combo), static_cast<QWidget *>(ui->object_combo),
          static_cast<QWidget *>(ui->unit_combo), static_cast<QWidget *>(ui->method_combo),
          static_cast<QWidget *>(ui->value_attrib), static_cast<QWidget *>(ui->formula_editor_bt),
          static_cast<QWidget *>(ui->formula_verification_bt),
          static_cast<QWidget *>(ui->comment_line), static_cast<QWidget *>(ui->comment_clear_bt)})
        widget->setEnabled(on);
}

void VobWidget::vob_add()
{
    // The filter is lifted first so that the new row is visible and can be selected. `value(0)`
    // gives an empty text when a list is empty, where an index would fail.
    vob_search_clear();
    vob_table_add_line(tables.trade.list.value(0), tables.object.list.value(0),
                       tables.unit.list.value(0), tables.method.list.value(0), QString(), QString(),
                       true);
}

bool VobWidget::vob_delete()
{
    const QModelIndexList rows = ui->vob_table->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        log_line(QStringLiteral("vob_delete"), QStringLiteral("not one selected rule"));
        return false;
    }
    // The view's row is kept for choosing the next selection, while the removal needs the source
    // row; the two differ as soon as the table is sorted or filtered.
    const int position = rows.first().row();
    const QModelIndex source = vob_filter->mapToSource(rows.first());
    // `takeRow` hands the cells over to the caller, so they must be deleted here.
    const QList<QStandardItem *> removed = vob_model->takeRow(source.row());
    const bool whole = removed.size() == col_vob_count;
    qDeleteAll(removed);
    change_made = true;
    const int count = vob_filter->rowCount();
    if (count == 0) {
        // With no row left to select, the fields and buttons are reset by a direct call.
        vob_table_selection_changed();
        return whole;
    }
    // The following rule has moved up to the same number and is selected; after the last one, the
    // rule before it. Deleting row 4 of 5 leaves 4 rows and selects row 3, counting from 0.
    vob_table_select(vob_filter->index(qMin(position, count - 1), 0));
    return whole;
}

bool VobWidget::vob_delete_all_clicked()
{
    const MessageDialog question(tr("Voulez-vous vraiment supprimer ces éléments ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
                                 QStringLiteral("Ok"), QString(), QString(), tr("Annuler"),
                                 help_icon);
    if (question.response() != QMessageBox::Ok)
        return false;
    // Works on the source model, so rules hidden by a search are removed as well.
    vob_model->removeRows(0, vob_model->rowCount());
    change_made = true;
    vob_table_selection_changed();
    return true;
}

// Copies what the fields show into the window's own clipboard, not the system's. The texts also
// become the tooltip of the paste button, and the final refresh enables that button once a trade
// has been copied.
bool VobWidget::vob_copy()
{
    clipboard_trade = ui->trade_combo->currentText();
    clipboard_object = ui->object_combo->currentText();
    clipboard_unit = ui->unit_combo->currentText();
    clipboard_method = ui->method_combo->currentText();
    clipboard_formula = ui->value_attrib->toPlainText().trimmed();
    clipboard_comment = ui->comment_line->text().trimmed();
    ui->paste_bt->setToolTip(
        QStringList{ui->trade_title->text() + QStringLiteral(" = ") + clipboard_trade,
                    ui->object_title->text() + QStringLiteral(" = ") + clipboard_object,
                    ui->unit_title->text() + QStringLiteral(" = ") + clipboard_unit,
                    ui->method_title->text() + QStringLiteral(" = ") + clipboard_method,
                    ui->formula_title->text() + QStringLiteral(" = ") + clipboard_formula,
                    ui->comment_title->text() + QStringLiteral(" = ") + clipboard_comment}
            .join(QLatin1Char('\n')));
    vob_buttons_manage();
    return true;
}

void VobWidget::vob_paste()
{
    // The button's state carries the conditions for pasting (an open file, a copied trade, no
    // search), so this also holds for calls that do not come from a click.
    if (!ui->paste_bt->isEnabled())
        return;
    vob_search_clear();
    vob_table_add_line(clipboard_trade, clipboard_object, clipboard_unit, clipboard_method,
                       clipboard_formula, clipboard_comment, true);
}

void VobWidget::vob_tools_clicked()
{
    if (!vob_file_obj)
        return;
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_action(get_icon(refresh_icon), tr("Rafraichir"), [this] { vob_tools_refresh_data(); });
    menu.addSeparator();
    menu.add_action(get_icon(open_icon), tr("Ouvrir le dossier"),
                    [this] { open_folder(vob_file_obj->folder_path); });
    menu.add_action(get_icon(open_text_editor_icon), tr("Ouvrir le fichier"),
                    [this] { open_file(vob_file_obj->file_path); });
    menu.exec(below(ui->tools_bt));
}

// Saves or settles pending edits before anything is emptied, then rebuilds the code tables before
// parsing the file again, since the rules are read with those tables.
bool VobWidget::vob_tools_refresh_data()
{
    if (!vob_save_ask())
        return false;
    vob_translate_datas();
    return vob_table_load();
}

void VobWidget::vob_search_filter_changed()
{
    // The combo index is used directly as column number, so its entries must stay in the order of
    // the columns.
    vob_filter->setFilterKeyColumn(ui->search_filter_combo->currentIndex());
    vob_table_selection_changed();
}

void VobWidget::search_border()
{
    ui->search->setStyleSheet(ui->search->text().isEmpty() ? search_off_style : search_on_style);
}

void VobWidget::vob_search_changed()
{
    search_border();
    // The text is a regular expression, not plain text: "a.c" also finds "abc". An empty text
    // shows all rows.
    vob_filter->setFilterRegularExpression(
        QRegularExpression(ui->search->text(), QRegularExpression::CaseInsensitiveOption));
    vob_table_selection_changed();
}

void VobWidget::vob_search_clear()
{
    ui->search->clear();
    // Clearing a field that is already empty emits no signal, so the filter is applied by hand.
    // When there was text, this second run has the same result.
    vob_search_changed();
}

void VobWidget::vob_search_formula_clicked()
{
    // A click arrives after the button has changed state, so unchecked means that the search is
    // being switched off.
    if (!ui->search_formula->isChecked()) {
        vob_search_reset_filter();
        return;
    }
    // The text filter goes first, since the proxy holds a single expression and the next lines
    // replace it.
    vob_search_clear();
    ui->search_formula->setStyleSheet(QStringLiteral("border: 2px solid orange;"));
    // The filter now reads the "ok" or "no" stored on the formula cell instead of its text, which
    // is why the key column is switched as well.
    vob_filter->setFilterRole(formule_ok_role);
    vob_filter->setFilterKeyColumn(col_vob_formula);
    vob_filter->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("no"), QRegularExpression::CaseInsensitiveOption));
    // Nothing to correct: the search switches itself off rather than show an empty table.
    if (vob_filter->rowCount() == 0) {
        message(tr("Aucune formule avec erreur trouvée !"), valid_icon);
        vob_search_reset_filter();
        return;
    }
    vob_table_select(vob_filter->index(0, 0));
    vob_buttons_manage();
}

void VobWidget::vob_search_reset_filter()
{
    // Role, column and expression are all put back, because the error search replaced all three.
    // Leaving the role would make a text search look into the "ok" and "no" marks.
    vob_filter->setFilterRole(Qt::DisplayRole);
    vob_filter->setFilterKeyColumn(ui->search_filter_combo->currentIndex());
    vob_filter->setFilterRegularExpression(
        QRegularExpression(ui->search->text(), QRegularExpression::CaseInsensitiveOption));
    if (ui->search_formula->isChecked()) {
        const QSignalBlocker blocker(ui->search_formula);
        ui->search_formula->setChecked(false);
        ui->search_formula->setStyleSheet(QString());
        // Called after the filter has been lifted; before that, a corrected rule would still be
        // hidden and could not be selected again.
        vob_search_restore_current();
    }
    ui->search_formula->setStyleSheet(QString());
    vob_table_selection_changed();
}

bool VobWidget::vob_search_restore_current()
{
    // Invalid when no formula was edited yet, or when the rule has since been removed.
    if (!qm_current.isValid())
        return false;
    const QModelIndex shown = vob_filter->mapFromSource(qm_current);
    if (!shown.isValid())
        return false;
    return vob_table_select(shown);
}

void VobWidget::vob_table_menu_show(const QPoint &point)
{
    MyContextMenu menu(QString(), QIcon(), false);
    menu.add_title(tr("Fichier"));
    menu.add_action(get_icon(open_icon), tr("Ouvrir"), [this] { vob_open_file_clicked(); });
    menu.add_action(get_icon(save_icon), tr("Enregistrer"), [this] { vob_save_file_clicked(); });
    menu.add_action(get_icon(save_as_icon), tr("Enregistrer sous"),
                    [this] { vob_save_as_file_clicked(); });
    menu.add_title(tr("Édition"));
    menu.add_action(get_icon(add_icon), tr("Ajouter"), [this] { vob_add(); });
    // The buttons' states are reused, so the menu offers deletion, copy and paste under the same
    // conditions as the buttons.
    if (ui->delete_bt->isEnabled())
        menu.add_action(get_icon(delete_icon), tr("Supprimer"), [this] { vob_delete(); });
    if (ui->copy_bt->isEnabled())
        menu.add_action(get_icon(copy_icon), tr("Copier"), [this] { vob_copy(); });
    if (ui->paste_bt->isEnabled())
        menu.add_action(get_icon(paste_icon), tr("Coller"), [this] { vob_paste(); });
    // For a scroll area the signal's point is relative to the viewport, not to the table with its
    // header.
    menu.exec(ui->vob_table->viewport()->mapToGlobal(point));
}

// Like the three methods after it, runs both when the combo's index changes and when the focus
// leaves the combo, so typed text is handled as well as a picked entry.
bool VobWidget::vob_trade_changed()
{
    return vob_combo_changed(ui->trade_combo, col_vob_trade, tables.trade.list);
}

bool VobWidget::vob_object_changed()
{
    return vob_combo_changed(ui->object_combo, col_vob_object, tables.object.list);
}

bool VobWidget::vob_unit_changed()
{
    return vob_combo_changed(ui->unit_combo, col_vob_unit, tables.unit.list);
}

bool VobWidget::vob_method_changed()
{
    return vob_combo_changed(ui->method_combo, col_vob_method, tables.method.list);
}

// Turns the combo's text into an allowed value and stores it. An exact entry is taken as it is;
// otherwise the first entry that contains the text is used, and failing that the first of the
// list. Returns true when the text could stay, false when it was replaced.
bool VobWidget::vob_combo_changed(QComboBox *combo, int column_index, const QStringList &code_list)
{
    // A disabled or hidden combo is being changed by the program, not by the user.
    if (!combo->isEnabled() || !isVisible())
        return true;
    const QString text = combo->currentText();
    // The rule's own value, also a code its table lacks, is never rewritten by passing through.
    if (row_current >= 0 && text == vob_get_data(row_current, column_index, vob_filter))
        return true;
    if (combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0 &&
        code_list.contains(text))
        return vob_item_changed(text, column_index);
    int found = -1;
    // The first entry in list order wins, whatever the case of the letters. An empty text is
    // contained in each entry, so emptying the field selects the first one.
    for (int index = 0; index < combo->count(); ++index)
        if (combo->itemText(index).contains(text, Qt::CaseInsensitive)) {
            found = index;
            break;
        }
    if (found < 0 || !code_list.contains(combo->itemText(found))) {
        // A changed index emits the signal, and this method runs again with an exact text and
        // stores it. At index 0 there would be no signal, so the value is stored directly.
        if (combo->currentIndex() != 0)
            combo->setCurrentIndex(0);
        else
            vob_item_changed(combo->itemText(0), column_index);
        combo->setEditText(combo->itemText(0));
        return false;
    }
    // Here too the index change does the storing, through the nested call.
    if (combo->currentIndex() != found)
        combo->setCurrentIndex(found);
    combo->setEditText(combo->itemText(found));
    vob_translation();
    return false;
}

bool VobWidget::vob_comment_changed()
{
    if (!ui->comment_line->isEnabled())
        return true;
    return vob_item_changed(ui->comment_line->text(), col_vob_comment);
}

// The common way in for edits from the combos, the formula and the comment. Stores one value in
// the current rule, raises the change flag and follows the rule if the view moves it.
bool VobWidget::vob_item_changed(const QString &current_value, int column_index)
{
    if (!isVisible())
        return true;
    const QModelIndex shown = vob_filter->index(row_current, column_index);
    const QString current = shown.isValid() ? shown.data().toString() : QString();
    // An equal value is not an edit. This keeps a field that is merely left from marking the file
    // as changed.
    if (current_value == current)
        return true;
    if (!shown.isValid()) {
        log_line(QStringLiteral("vob_item_changed"), QStringLiteral("no selected rule"));
        return false;
    }
    // A persistent source index, because the write below may sort or filter the rows anew and make
    // both `shown` and `row_current` stale.
    const QPersistentModelIndex source = vob_filter->mapToSource(shown);
    vob_filter->setData(shown, current_value, Qt::DisplayRole);
    change_made = true;
    // The view may have moved or hidden the rule.
    const QModelIndex moved = vob_filter->mapFromSource(source);
    if (!moved.isValid()) {
        // The rule no longer matches the search. The selection is cleared without signals and the
        // handler is then called once, directly, to reset the fields.
        const QSignalBlocker blocker(ui->vob_table->selectionModel());
        ui->vob_table->clearSelection();
        vob_table_selection_changed();
    } else {
        row_current = moved.row();
        // The selection is remade only when it is no longer on the rule's row. With nothing
        // selected, `value(0)` gives an invalid index with row -1, which also leads to a new
        // selection.
        if (ui->vob_table->selectionModel()->selectedRows().value(0).row() != row_current)
            vob_table_select(moved);
    }
    vob_translation();
    return true;
}

void VobWidget::vob_comment_clear_clicked()
{
    ui->comment_line->clear();
    // `clear` emits no `editingFinished`, so the empty comment is stored by hand.
    vob_comment_changed();
}

// ---- Events ----

void VobWidget::closeEvent(QCloseEvent *event)
{
    // The settings are stored before the question, so they are kept even if the user then decides
    // not to close.
    vob_save_settings();
    if (vob_file_obj && !vob_save_ask()) {
        // The question was cancelled or the save failed, so the window stays open with its edits.
        event->ignore();
        return;
    }
    event->accept();
}

void VobWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->modifiers() != Qt::ControlModifier)
        return;
    // Ctrl+Q moves the splitter 10 pixels to the left and Ctrl+D 10 to the right.
    const int step = event->key() == Qt::Key_Q ? -10 : event->key() == Qt::Key_D ? 10 : 0;
    if (step == 0)
        return;
    QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() != 2)
        return;
    // What one pane gains the other loses, so the total stays the same: 300 and 700 become 290 and
    // 710.
    sizes[0] += step;
    sizes[1] -= step;
    ui->splitter->setSizes(sizes);
}

bool VobWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Null for the formula and comment fields, which are therefore compared through `watched`.
    auto *combo = qobject_cast<QComboBox *>(watched);
    // Leaving a field commits it. The event is still passed on, since the widget needs it to
    // update its own focus state.
    if (event->type() == QEvent::FocusOut) {
        if (combo == ui->trade_combo)
            vob_trade_changed();
        else if (combo == ui->object_combo)
            vob_object_changed();
        else if (combo == ui->unit_combo)
            vob_unit_changed();
        else if (combo == ui->method_combo)
            vob_method_changed();
        else if (watched == ui->value_attrib)
            vob_formula_finished();
        else if (watched == ui->comment_line)
            vob_comment_changed();
        return QWidget::eventFilter(watched, event);
    }
    if (!combo)
        return QWidget::eventFilter(watched, event);
    // While the list is open, the wheel and the arrow keys are needed to move in it.
    if (combo->view() && combo->view()->isVisible())
        return QWidget::eventFilter(watched, event);
    // Scrolling over a combo without focus would otherwise change the rule unnoticed.
    if (event->type() == QEvent::Wheel && !combo->hasFocus())
        return true;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // In a closed combo these keys would step through the entries and write each one into the
        // rule.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
