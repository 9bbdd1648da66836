/*
 * Shows the host's attributes in a table behind two chained filters, the chosen group first and
 * the search text second, and hands the chosen numbers to the caller by a signal. attribute_show
 * stores the mode, which sets the title, single or multiple selection and the signal that
 * attributes_save emits. Table indexes belong to the search filter and are mapped back through the
 * group filter to reach the host's rows. Buttons, menus, imports and drops all change the same
 * favourites object, which is written at close together with the window's settings. A change to
 * the formula favourites only raises reload_autocompletion, and the completion is then reloaded at
 * close, or at once in the finishing mode.
 */
#include "attributeswidget.h"

#include "choosermodes.h"
#include "chooserselection.h"
#include "ui_attributeswidget.h"

#include "foundation/atomicwrite.h"
#include "foundation/attributenumberlists.h"
#include "foundation/elementkinds.h"
#include "foundation/fileerrors.h"
#include "foundation/helpids.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/textfiles.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/usermessage.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"
#include "tree/proxies/numericsortproxymodel.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QUrl>

#include <algorithm>

namespace {

const QString search_style_off =
    QStringLiteral("QLineEdit{border: 1px solid #8f8f91; border-top-left-radius: 5px; "
                   "border-bottom-left-radius: 5px; padding-left: 5px; }");
const QString search_style_on =
    QStringLiteral("QLineEdit{border: 2px solid orange; border-top-left-radius: 5px; "
                   "border-bottom-left-radius: 5px; padding-left: 5px; }");
const QString formula_code = QStringLiteral("Formula");
const QString csv_extension = QStringLiteral(".csv");

// The French names the group texts and the group list share (see the host data).
const char *const all_attributes_text =
    QT_TRANSLATE_NOOP("AttributesWidget", "Tous les attributs Tarvelo");
// QT_TRANSLATE_NOOP only marks a text for the translators. tr() is applied at each use, so that
// comparisons with the group list follow the language in force.
const char *const material_favorites_text =
    QT_TRANSLATE_NOOP("AttributesWidget", "Favoris Ouvrage");
const char *const component_favorites_text =
    QT_TRANSLATE_NOOP("AttributesWidget", "Favoris Composant");
const char *const formula_favorites_text = QT_TRANSLATE_NOOP("AttributesWidget", "Favoris Formule");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("attributes_widget"), QStringLiteral("AttributesWidget"), function,
                  detail});
}

// A missing key, or a value that is not an integer (3.0 or "3"), gives the fallback. A group that
// is not an object gives it too, since find then returns end().
int setting_int(const nlohmann::ordered_json &group, const char *key, int fallback)
{
    const auto found = group.find(key);
    return found != group.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

bool is_whole_number_text(const QString &text)
{
    // Decides whether a search looks at numbers or names: "12" and "-3" match, "12a" and an empty
    // text do not.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    return whole.match(text).hasMatch();
}

} // namespace

// Builds the window without showing it; attribute_show does that for each use. Both filters are
// children of the window and go with it. Without host data they have no source and the table stays
// empty.
AttributesWidget::AttributesWidget(TarveloDatas *tarvelo, QWidget *parent)
    : QWidget(parent, Qt::Window), group_filter(new QSortFilterProxyModel(this)),
      search_filter(new NumericSortProxyModel(col_attr_number, this)),
      favorites(tarvelo != nullptr ? tarvelo->attribute_model : nullptr,
                tarvelo != nullptr ? &tarvelo->attribute_favorites : nullptr),
      ui(std::make_unique<Ui::AttributeAdd>()), tarvelo(tarvelo)
{
    // 1. The form.
    ui->setupUi(this);
    bind_button_keys(this);

    // 2. The favourite names and the filter chain: host table, group filter, search filter.
    favorite_names_set();
    group_filter->setSourceModel(tarvelo != nullptr ? tarvelo->attribute_model : nullptr);
    group_filter->setFilterKeyColumn(col_attr_group);
    group_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The search filter reads the group filter's output, so a row is shown only when it passes
    // both. The table sorts through this outer filter, which leaves the host's own row order
    // untouched.
    search_filter->setSourceModel(group_filter);
    search_filter->setFilterKeyColumn(col_attr_name);
    search_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    search_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    search_filter->setSortLocaleAware(true);

    // 3. Wiring.
    connect(ui->group_list, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *current) { group_changed(current); });
    connect(ui->group_list, &QWidget::customContextMenuRequested, this,
            &AttributesWidget::group_menu_show);
    get_look_tableview(ui->group_list);
    get_look_tableview(ui->attributes_list);
    ui->attributes_list->setModel(search_filter);
    connect(ui->attributes_list, &QWidget::customContextMenuRequested, this,
            &AttributesWidget::attribute_menu_show);
    connect(ui->attributes_list, &QAbstractItemView::doubleClicked, this,
            &AttributesWidget::attributes_save);
    // The selection model exists only once setModel has been called, and a later setModel would
    // bring a new one without this connection.
    connect(ui->attributes_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AttributesWidget::attribute_buttons_manage);
    connect(ui->material_bt, &QPushButton::clicked, this,
            &AttributesWidget::favorite_material_manage);
    connect(ui->component_bt, &QPushButton::clicked, this,
            &AttributesWidget::favorite_component_manage);
    connect(ui->formula_bt, &QPushButton::clicked, this,
            &AttributesWidget::favorite_formula_manage);
    connect(ui->import_bt, &QPushButton::clicked, this, &AttributesWidget::favorite_import);
    connect(ui->export_bt, &QPushButton::clicked, this, &AttributesWidget::favorite_export);
    connect(ui->search_bar, &QLineEdit::textChanged, this, &AttributesWidget::search_action);
    connect(ui->search_clear_bt, &QPushButton::clicked, ui->search_bar, &QLineEdit::clear);
    connect(ui->ok, &QPushButton::clicked, this, &AttributesWidget::attributes_save);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    // Escape and Enter reach the window wherever the focus lies.
    for (QWidget *child :
         {static_cast<QWidget *>(ui->search_bar), static_cast<QWidget *>(ui->search_clear_bt),
          static_cast<QWidget *>(ui->group_list), static_cast<QWidget *>(ui->attributes_list),
          static_cast<QWidget *>(ui->material_bt), static_cast<QWidget *>(ui->component_bt),
          static_cast<QWidget *>(ui->formula_bt), static_cast<QWidget *>(ui->import_bt),
          static_cast<QWidget *>(ui->export_bt), static_cast<QWidget *>(ui->ok),
          static_cast<QWidget *>(ui->quit)})
        child->installEventFilter(this);

    // 4. and 5. The stored size, group and sort; the sort signal only afterwards.
    m_size.flag_for_placement();
    // Runs after the wiring because selecting the stored group must reach group_changed, which
    // filters the table.
    settings_restore();
    connect(ui->attributes_list->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &AttributesWidget::attribute_sort_indicator_changed);
}

// Defined here, where Ui::AttributeAdd is a complete type, as the unique_ptr needs that to delete
// the form.
AttributesWidget::~AttributesWidget() = default;

// The names are compared as plain text with the group list's entries and with the rows' group
// texts. They are therefore set anew after a change of language, and the favourites object
// receives the very same strings.
void AttributesWidget::favorite_names_set()
{
    favorite_material_code = tr(material_favorites_text);
    favorite_component_code = tr(component_favorites_text);
    favorite_formula_code = tr(formula_favorites_text);
    favorites.set_names(favorite_material_code, favorite_component_code, favorite_formula_code);
}

void AttributesWidget::retranslate()
{
    ui->retranslateUi(this);
    // The host data writes the group texts in the new language at its next load, which follows
    // every change of language.
    favorite_names_set();
    // Translated names differ in length, so the width is worked out again.
    group_list_fit();
    // The form gave the buttons their designer texts: they name the chosen group again.
    attribute_buttons_manage();
}

void AttributesWidget::group_list_fit()
{
    // As wide as its longest group name in the present language: no name is cut.
    QListWidget *list = ui->group_list;
    // The sum is the widest entry, both frame edges, room for the scroll bar, the spacing on both
    // sides and 4 pixels to spare. With an entry of 150, a frame of 1, a bar of 17 and no spacing
    // this gives 150 + 2 + 17 + 0 + 4 = 173.
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                        list->verticalScrollBar()->sizeHint().width() + 2 * list->spacing() + 4);
}

void AttributesWidget::settings_restore()
{
    const nlohmann::ordered_json group = settings_read(attribute_setting_file);
    m_size.read(group, QSize(800, 600));

    int group_index = setting_int(group, "group_index", 0);
    // item() gives null for a row outside the list. Such a row, or one whose entry is disabled,
    // falls back to the first group.
    const QListWidgetItem *stored = ui->group_list->item(group_index);
    if (stored == nullptr || !(stored->flags() & Qt::ItemIsEnabled))
        group_index = 0;
    ui->group_list->setCurrentRow(group_index);

    int order_col = setting_int(group, "order_col", 0);
    // Columns run from 0 to col_attr_group; a stored value outside them would sort by a column
    // that does not exist.
    if (order_col < 0 || order_col > col_attr_group)
        order_col = 0;
    // Only 1 means descending, as attribute_settings_save writes it; any other number sorts
    // ascending.
    const Qt::SortOrder order =
        setting_int(group, "order", 0) == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    ui->attributes_list->horizontalHeader()->setSortIndicator(order_col, order);
    ui->attributes_list->sortByColumn(order_col, order);
}

// -------------------------------------------------------------------------------------------
// Opening, search and validation

void AttributesWidget::attribute_show(const QString &current_mod_in, QWidget *current_widget,
                                      const QStringList &attributes_list)
{
    // Both values are kept until attributes_save: the mode picks the signal, and the list is
    // combined with the chosen numbers in the modes that allow several rows.
    current_mod = current_mod_in;
    numbers_current_list = attributes_list;
    attribute_header_manage();
    group_list_fit();

    const ChooserMode &mode = chooser_mode(current_mod);
    setWindowTitle(QCoreApplication::translate("AttributesWidget", mode.title));
    ui->attributes_list->setSelectionMode(mode.single_row ? QAbstractItemView::SingleSelection
                                                          : QAbstractItemView::ExtendedSelection);
    attribute_buttons_manage();

    if (ui->group_list->currentRow() < 0)
        ui->group_list->setCurrentRow(0);
    // Called directly because currentItemChanged stays silent when the group is the same as at the
    // last opening, while the filter, the selection and the buttons must still be brought up to
    // date.
    group_changed(ui->group_list->currentItem());

    // The single-row modes read the current index, not the selection, so a row has to be current
    // as soon as the table shows one.
    if (!ui->attributes_list->currentIndex().isValid()) {
        const QModelIndex first = search_filter->index(0, 0);
        if (first.isValid())
            ui->attributes_list->setCurrentIndex(first);
    }
    ui->search_bar->setFocus();

    DialogMover::move_window(current_widget, this);
    m_size.show_normal();
    // The window may already be open behind another one; showing it again would not bring it
    // forward.
    raise();
    activateWindow();
}

void AttributesWidget::search_action()
{
    const QString text = ui->search_bar->text();
    QFont font = ui->search_bar->font();
    if (text.isEmpty()) {
        ui->search_bar->setStyleSheet(search_style_off);
        font.setBold(false);
    } else {
        ui->search_bar->setStyleSheet(search_style_on);
        font.setBold(true);
        // A whole number is searched in the number column, any other text in the name column: "12"
        // finds 12, 112 and 1203, as the match may lie anywhere. An empty text leaves the column
        // as it was, since an empty pattern matches every row.
        search_filter->setFilterKeyColumn(is_whole_number_text(text) ? col_attr_number
                                                                     : col_attr_name);
    }
    ui->search_bar->setFont(font);
    select_and_scroll(search_filter, text);
}

// Serves both filters: group_changed passes the group filter, search_action the search filter.
// Whichever one changes, the result is judged on the search filter, because that is what the table
// shows. Afterwards a row is selected whenever the table has one.
void AttributesWidget::select_and_scroll(QSortFilterProxyModel *filter_current,
                                         const QString &text_current)
{
    if (filter_current == nullptr)
        return;
    filter_current->setFilterRegularExpression(
        QRegularExpression(text_current, QRegularExpression::CaseInsensitiveOption));
    ui->attributes_list->updateGeometry();

    // Rows that the new filter hides drop out of the selection, so these are the selected rows
    // still shown.
    const QModelIndexList rows = selected_rows();
    QModelIndex target;
    if (!rows.isEmpty()) {
        // selectedRows gives no order by position, so the topmost row has to be looked for.
        const auto top = std::min_element(rows.cbegin(), rows.cend(),
                                          [](const QModelIndex &left, const QModelIndex &right) {
                                              return left.row() < right.row();
                                          });
        target = search_filter->index(top->row(), col_attr_number);
    }
    if (target.isValid()) {
        ui->attributes_list->scrollTo(target, QAbstractItemView::PositionAtTop);
    } else {
        // Nothing selected is left: the first row becomes current and thereby selected, which
        // gives OK and the favourite buttons something to act on. An empty table leaves no current
        // row.
        const QModelIndex first = search_filter->index(0, 0);
        if (first.isValid()) {
            ui->attributes_list->setCurrentIndex(first);
            ui->attributes_list->scrollTo(first, QAbstractItemView::PositionAtTop);
        }
    }
    attribute_header_manage();
    // Needed even when the selection stays the same, as export depends on the number of rows
    // shown.
    attribute_buttons_manage();
}

// Gives one index per selected row, in the first column of the search filter. Callers take only
// the row number from it and build the index of the column they need.
QModelIndexList AttributesWidget::selected_rows() const
{
    const QItemSelectionModel *selection = ui->attributes_list->selectionModel();
    return selection != nullptr ? selection->selectedRows() : QModelIndexList();
}

// Closes the window, then emits the signal of the mode. The result is false only in a single-row
// mode without a readable current row. A mode with several rows emits even when nothing is
// selected, with whatever attribute_result_list makes of an empty choice and the caller's own
// list.
bool AttributesWidget::attributes_save()
{
    // The choice is read before closing: emptying the search at close may make the first row
    // current when nothing was shown.
    const ChooserMode &mode = chooser_mode(current_mod);
    std::optional<NumberName> chosen;
    QStringList numbers;
    if (mode.single_row) {
        chosen = get_number_and_name_by_qm(ui->attributes_list->currentIndex());
    } else {
        QModelIndexList rows = selected_rows();
        // Sorted so that the numbers go out in the order of the table, not of the clicks: rows
        // selected as 7, 2, 4 are sent as 2, 4, 7.
        std::sort(rows.begin(), rows.end(), [](const QModelIndex &left, const QModelIndex &right) {
            return left.row() < right.row();
        });
        for (const QModelIndex &row : qAsConst(rows)) {
            const auto row_chosen = get_number_and_name_by_qm(row);
            // A row that cannot be read is left out and the others still go.
            if (row_chosen)
                numbers.append(row_chosen->number);
        }
    }
    // closeEvent runs inside this call, so the favourites and settings are written, or their
    // failure told, before a receiver of the signals below starts its work.
    close();

    if (!mode.single_row) {
        const QStringList result = attribute_result_list(numbers, numbers_current_list);
        if (mode.result == ChooserResult::add_options)
            emit add_options(result);
        else
            emit add_attributs(result);
        return true;
    }

    // The window is already closed at this point: the caller gets no signal and the user must open
    // it again.
    if (!chosen) {
        log_line(QStringLiteral("attributes_save"), QStringLiteral("no current row"));
        return false;
    }
    switch (mode.result) {
    case ChooserResult::formula_creator:
        // The formula editor receives the number between two @ signs: 83 is sent as "@83@".
        emit formula_creator_signal(QLatin1Char('@') + chosen->number + QLatin1Char('@'));
        break;
    case ChooserResult::finishing:
        // Adds the chosen attribute to the formula favourites, and does nothing for one that is
        // there already. It works on the selected rows, which outlast the close because emptying
        // the search only brings rows back. The close has already written the favourites, so this
        // addition needs a write of its own.
        favorite_manage(formula_code, false);
        // The builder lists the formula favourites: they are kept, and the completion follows,
        // before it rebuilds its list. Unwritten, they stay marked for the next close.
        if (QString error; !favorites_write(&error))
            MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                          QString(), QString(), QString(), error_icon);
        // Also lowers the flag that favorite_manage has just raised, so the next close does not
        // reload a second time.
        autocompletion_reload();
        emit finishing_signal(chosen->number);
        break;
    case ChooserResult::replace:
        emit replace_signal(chosen->number);
        break;
    // Takes the remaining single-row modes: their receiver wants the bare number.
    default:
        emit search_signal(chosen->number);
        break;
    }
    return true;
}

// -------------------------------------------------------------------------------------------
// Closing and window state

void AttributesWidget::closeEvent(QCloseEvent *event)
{
    // Accepted before anything is written: a failed write is told to the user but does not keep
    // the window open.
    event->accept();
    attribute_closing();
}

void AttributesWidget::attribute_closing()
{
    // Goes through search_action, so the next opening starts with the plain style and all rows of
    // the group.
    ui->search_bar->clear();
    // However many formula favourites changed while the window was open, the completion is
    // reloaded once.
    if (reload_autocompletion)
        autocompletion_reload();
    // One message for the close: the favourites first, the window's settings as details.
    QStringList failures;
    QString error;
    if (!favorites_write(&error))
        failures.append(error);
    if (!attribute_settings_save(&error))
        failures.append(error);
    // If both writes fail, the favourites' error is the message and the settings' error its
    // details. If only the settings fail, their error is the message and there are no details.
    if (!failures.isEmpty())
        MessageDialog(failures.first(), QString(), QMessageBox::Ok, QMessageBox::Ok,
                      QStringLiteral("Ok"), QString(), QString(), QString(), error_icon,
                      failures.size() > 1 ? QVariant(failures.mid(1)) : QVariant());
}

void AttributesWidget::autocompletion_reload()
{
    // The request is dropped even when there are no formula services to serve it.
    reload_autocompletion = false;
    if (tarvelo != nullptr && tarvelo->formulas != nullptr)
        tarvelo->formulas->autocompletion_loading();
}

bool AttributesWidget::attribute_settings_save(QString *error)
{
    // Read again and then changed, so that entries of the group which this method does not set are
    // kept in the file.
    nlohmann::ordered_json group = settings_read(attribute_setting_file);
    // Setting a value by key throws on an array or a plain value, so anything but an object is
    // replaced by an empty one.
    if (!group.is_object())
        group = nlohmann::ordered_json::object();
    // Without a current row currentRow() is -1, which is stored as the first group.
    group["group_index"] = std::max(ui->group_list->currentRow(), 0);
    const QHeaderView *header = ui->attributes_list->horizontalHeader();
    group["order"] = header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0;
    group["order_col"] = std::max(header->sortIndicatorSection(), 0);
    m_size.write(group);
    QString reason;
    if (settings_save(attribute_setting_file, group, &reason))
        return true;
    log_line(QStringLiteral("settings_save"), reason);
    if (error)
        *error = reason;
    return false;
}

void AttributesWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        attributes_save();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The focused child gets a key before the window does, so the constructor installs this filter on
// each of them. Returning true keeps the child from acting on the key as well, and stops an
// ignored key from travelling up to the window and closing or saving twice.
bool AttributesWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Enter || key == Qt::Key_Return) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// -------------------------------------------------------------------------------------------
// Groups and header

bool AttributesWidget::group_changed(QListWidgetItem *qlistwidgetitem)
{
    // The list reports a null entry when it loses its current one, for instance when it is
    // emptied. The filter then stays as it is.
    if (qlistwidgetitem == nullptr) {
        log_line(QStringLiteral("group_changed"), QStringLiteral("no entry"));
        return false;
    }
    const QString text = qlistwidgetitem->text();
    QString pattern;
    // These four entries are looked for by their own text in the rows' group column. Any other
    // entry shows a name while the column holds codes, so its name is turned into the code first.
    if (text == tr(all_attributes_text) || text == tr(material_favorites_text) ||
        text == tr(component_favorites_text) || text == tr(formula_favorites_text))
        pattern = text;
    else
        pattern = get_group_code_by_group_name(text);
    // Matched anywhere in the group text, so a code also lists the longer codes it begins.
    select_and_scroll(group_filter, QRegularExpression::escape(pattern));
    return true;
}

QString AttributesWidget::get_group_code_by_group_name(const QString &group_name) const
{
    if (tarvelo != nullptr) {
        // The first group of that name wins; the names are compared exactly, case included.
        for (const auto &[code, name] : tarvelo->group_list()) {
            if (name == group_name)
                return code;
        }
    }
    log_line(QStringLiteral("get_group_code_by_group_name"),
             QStringLiteral("no group named : ") + group_name);
    return QString();
}

// The empty text means that no favourites group is chosen. Import, export, the group menu and file
// drops all use it as their test, so the entry for all attributes allows none of them.
QString AttributesWidget::get_group_name_selected_if_favorite() const
{
    const QListWidgetItem *current = ui->group_list->currentItem();
    if (current == nullptr)
        return QString();
    const QString text = current->text();
    if (text == tr(material_favorites_text) || text == tr(component_favorites_text) ||
        text == tr(formula_favorites_text))
        return text;
    return QString();
}

void AttributesWidget::attribute_header_manage()
{
    QTableView *table = ui->attributes_list;
    table->setColumnHidden(col_attr_datatype, true);
    table->setColumnHidden(col_attr_group, true);
    QHeaderView *header = table->horizontalHeader();
    // This method runs after every filter change, so the height is set only when it differs.
    if (header->height() != 24 || header->minimumHeight() != 24 || header->maximumHeight() != 24)
        header->setFixedHeight(24);
    // Without host rows the column modes are left for a later call; each opening and each filter
    // change comes through here again.
    if (tarvelo == nullptr || tarvelo->attribute_model->rowCount() == 0)
        return;
    header->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The number column is as wide as its content and the name column takes the remaining width.
    header->setSectionResizeMode(col_attr_number, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(col_attr_name, QHeaderView::Stretch);
}

void AttributesWidget::attribute_sort_indicator_changed()
{
    // Sorting can move the current row far out of view; this brings it back to the middle.
    const QModelIndex current = ui->attributes_list->currentIndex();
    if (current.isValid())
        ui->attributes_list->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

// Brings an index of any of the three models down to the host table. mapToSource accepts only
// indexes of its own filter, hence the test of the model before each step. A row shown as 2 may be
// row 5 of the group filter and row 40 of the host table. An invalid or foreign index gives an
// invalid one.
QModelIndex AttributesWidget::attribute_map_to_model(const QModelIndex &qm) const
{
    if (!qm.isValid()) {
        log_line(QStringLiteral("attribute_map_to_model"), QStringLiteral("invalid index"));
        return QModelIndex();
    }
    if (qm.model() == search_filter)
        return group_filter->mapToSource(search_filter->mapToSource(qm));
    if (qm.model() == group_filter)
        return group_filter->mapToSource(qm);
    if (tarvelo != nullptr && qm.model() == tarvelo->attribute_model)
        return qm;
    log_line(QStringLiteral("attribute_map_to_model"), QStringLiteral("index of another model"));
    return QModelIndex();
}

std::optional<AttributesWidget::NumberName>
AttributesWidget::get_number_and_name_by_qm(const QModelIndex &qm_filter) const
{
    const QModelIndex source = attribute_map_to_model(qm_filter);
    if (!source.isValid())
        return std::nullopt;
    // tarvelo needs no test here: a valid source index can only belong to its attribute model.
    const QStandardItem *number = tarvelo->attribute_model->item(source.row(), col_attr_number);
    const QStandardItem *name = tarvelo->attribute_model->item(source.row(), col_attr_name);
    if (number == nullptr || name == nullptr) {
        log_line(QStringLiteral("get_number_and_name_by_qm"), QStringLiteral("missing cell"));
        return std::nullopt;
    }
    // The texts are copied out, so the choice stays usable when closing changes the filters.
    return NumberName{number->text(), name->text()};
}

// -------------------------------------------------------------------------------------------
// Buttons

void AttributesWidget::attribute_buttons_manage()
{
    const QString favorite = get_group_name_selected_if_favorite();
    if (favorite.isEmpty()) {
        for (QPushButton *button : {ui->import_bt, ui->export_bt}) {
            button->setEnabled(false);
            button->setToolTip(tr("Sélectionner un favori"));
        }
    } else {
        // Import is open to a favourites group that is still empty, while export needs at least
        // one row in the table.
        ui->import_bt->setEnabled(true);
        ui->import_bt->setToolTip(tr("Importer favoris : %1").arg(favorite));
        const bool rows_shown = search_filter->rowCount() > 0;
        ui->export_bt->setEnabled(rows_shown);
        ui->export_bt->setToolTip(rows_shown ? tr("Exporter favoris :  %1").arg(favorite)
                                             : QString());
    }

    // With nothing selected the four buttons are disabled and, through the default possibilities,
    // shown unchecked.
    const bool selection = !selected_rows().isEmpty();
    for (QPushButton *button : {ui->ok, ui->material_bt, ui->component_bt, ui->formula_bt})
        button->setEnabled(selection);
    const FavoritePossibilities possibilities =
        selection ? get_favorite_possibilities() : FavoritePossibilities();
    // A checked button means that the next click removes the selected attributes from that
    // favourite. setChecked does not emit clicked, so showing the state changes no favourite.
    ui->material_bt->setChecked(possibilities.material);
    ui->component_bt->setChecked(possibilities.component);
    ui->formula_bt->setChecked(possibilities.formula);
    ui->material_bt->setToolTip(possibilities.material ? tr("Supprimer des favoris Ouvrage")
                                                       : tr("Ajouter aux favoris Ouvrage"));
    ui->component_bt->setToolTip(possibilities.component ? tr("Supprimer des favoris Composant")
                                                         : tr("Ajouter aux favoris Composant"));
    ui->formula_bt->setToolTip(possibilities.formula ? tr("Supprimer des favoris Formule")
                                                     : tr("Ajouter aux favoris Formule"));
}

AttributesWidget::FavoritePossibilities AttributesWidget::get_favorite_possibilities() const
{
    QStringList group_texts;
    // The group column is hidden in the table but still readable in the model. It holds the
    // favourite names looked for below.
    for (const QModelIndex &row : selected_rows())
        group_texts.append(search_filter->index(row.row(), col_attr_group).data().toString());
    FavoritePossibilities possibilities;
    possibilities.material = favorite_majority(group_texts, favorite_material_code);
    possibilities.component = favorite_majority(group_texts, favorite_component_code);
    possibilities.formula = favorite_majority(group_texts, favorite_formula_code);
    return possibilities;
}

// -------------------------------------------------------------------------------------------
// Menus

void AttributesWidget::attribute_menu_show(const QPoint &point)
{
    const QModelIndexList rows = selected_rows();
    // The menu lives on the stack: exec returns only once it is closed, so the actions run while
    // the values they captured still exist.
    MyContextMenu menu;
    connect(&menu, &MyContextMenu::help_request, this, &AttributesWidget::help_request);

    if (!rows.isEmpty()) {
        QString number;
        QString name;
        // Number and name are read only for a single row, as the two copy actions are offered just
        // for that case.
        if (rows.size() == 1) {
            const QModelIndex number_cell =
                search_filter->index(rows.first().row(), col_attr_number);
            const QModelIndex name_cell = search_filter->index(rows.first().row(), col_attr_name);
            if (!number_cell.isValid() || !name_cell.isValid()) {
                log_line(QStringLiteral("attribute_menu_show"), QStringLiteral("row unreadable"));
                return;
            }
            number = number_cell.data().toString();
            name = name_cell.data().toString();
        }
        menu.add_title(tr("Attribut"));
        menu.add_action(
            get_icon(attribute_add_icon), tr("Ajouter attribut"), [this] { attributes_save(); },
            QString(), QString(), help_attribute_new);
        if (rows.size() == 1) {
            menu.addSeparator();
            menu.add_action(get_icon(text_copy_icon), tr("Copier le numéro dans le presse-papier"),
                            [number] { copy_to_clipboard(number); });
            menu.add_action(get_icon(text_copy_icon), tr("Copier le nom dans le presse-papier"),
                            [name] { copy_to_clipboard(name); });
        }
        menu.add_title(tr("Favoris"));
        const FavoritePossibilities possibilities = get_favorite_possibilities();
        // The entry shows what it will do: the delete icon and text when the selection counts as a
        // favourite, the kind's own icon otherwise.
        menu.add_action(
            possibilities.material ? get_icon(delete_icon) : get_icon(material_icon),
            possibilities.material ? tr("Supprimer des favoris Ouvrage")
                                   : tr("Ajouter aux favoris Ouvrage"),
            [this] { favorite_material_change_status(); }, QString(), QString(),
            help_attribute_fav);
        menu.add_action(
            possibilities.component ? get_icon(delete_icon) : get_icon(component_icon),
            possibilities.component ? tr("Supprimer des favoris Composant")
                                    : tr("Ajouter aux favoris Composant"),
            [this] { favorite_component_change_status(); }, QString(), QString(),
            help_attribute_fav);
        menu.add_action(
            possibilities.formula ? get_icon(delete_icon) : get_icon(formula_icon),
            possibilities.formula ? tr("Supprimer des favoris Formule")
                                  : tr("Ajouter aux favoris Formule"),
            [this] { favorite_formula_change_status(); }, QString(), QString(), help_attribute_fav);
    }
    // Added without a selection too, so that an empty favourites group still offers its import.
    menu_add_import_section(&menu, search_filter->rowCount());
    // Nothing is selected and no favourites group is chosen: an empty menu is not shown.
    if (menu.actions().isEmpty())
        return;
    // The point is relative to the table's viewport, below the header; mapping from the table
    // itself would shift the menu.
    menu.exec(ui->attributes_list->viewport()->mapToGlobal(point));
}

void AttributesWidget::menu_add_import_section(MyContextMenu *current_menu, int attribute_count)
{
    const QString favorite = get_group_name_selected_if_favorite();
    if (current_menu == nullptr || favorite.isEmpty())
        return;
    current_menu->add_title(attribute_count == 0 ? tr("Import") : tr("Import / Export"));
    current_menu->add_action(
        get_icon(material_icon), tr("Importer favoris : %1").arg(favorite),
        [this] { favorite_import(); }, QString(), QString(), help_attribute_fav);
    // An empty table leaves only the import, in line with the title chosen above.
    if (attribute_count == 0)
        return;
    current_menu->add_action(
        get_icon(favorite_save_icon), tr("Exporter favoris :  %1").arg(favorite),
        [this] { favorite_export(); }, QString(), QString(), help_attribute_fav);
}

bool AttributesWidget::group_menu_show(const QPoint &point)
{
    if (get_group_name_selected_if_favorite().isEmpty())
        return false;
    MyContextMenu menu(QString(), QIcon(), true, QString(), help_attribute_fav);
    connect(&menu, &MyContextMenu::help_request, this, &AttributesWidget::help_request);
    menu_add_import_section(&menu, search_filter->rowCount());
    menu.exec(ui->group_list->viewport()->mapToGlobal(point));
    return true;
}

// -------------------------------------------------------------------------------------------
// Favourites

bool AttributesWidget::favorite_material_manage()
{
    // The click has already flipped the button when this runs, so the state read is the new one.
    // Now checked means the attributes are to be added; now unchecked means they were favourites
    // and are to be removed.
    return favorite_manage(material_code, !ui->material_bt->isChecked());
}

bool AttributesWidget::favorite_component_manage()
{
    return favorite_manage(component_code, !ui->component_bt->isChecked());
}

bool AttributesWidget::favorite_formula_manage()
{
    return favorite_manage(formula_code, !ui->formula_bt->isChecked());
}

// Lets a menu entry act like a click on the button. setChecked emits no clicked signal, so the
// button is flipped by hand and the matching method is called, which reads the new state as it
// does after a real click. A disabled button means that nothing is selected.
bool AttributesWidget::toggle_change_status(QPushButton *button, bool (AttributesWidget::*manage)())
{
    if (!button->isEnabled())
        return false;
    button->setChecked(!button->isChecked());
    return (this->*manage)();
}

bool AttributesWidget::favorite_material_change_status()
{
    return toggle_change_status(ui->material_bt, &AttributesWidget::favorite_material_manage);
}

bool AttributesWidget::favorite_component_change_status()
{
    return toggle_change_status(ui->component_bt, &AttributesWidget::favorite_component_manage);
}

bool AttributesWidget::favorite_formula_change_status()
{
    return toggle_change_status(ui->formula_bt, &AttributesWidget::favorite_formula_manage);
}

// Adds the selected attributes to one kind of favourites or takes them out. The change stays in
// memory until favorites_write. The result is false without a selection, without host data or for
// an unknown kind.
bool AttributesWidget::favorite_manage(const QString &favorite_type, bool remove)
{
    const QModelIndexList rows = selected_rows();
    if (rows.isEmpty() || tarvelo == nullptr)
        return false;
    QString group_name;
    const QStringList *list = nullptr;
    if (favorite_type == component_code) {
        group_name = favorite_component_code;
        list = &tarvelo->component_favorite_list;
    } else if (favorite_type == formula_code) {
        group_name = favorite_formula_code;
        list = &tarvelo->formula_favorite_list;
        // The completion depends on the formula favourites, so only this kind asks for a reload.
        reload_autocompletion = true;
    } else if (favorite_type == material_code) {
        group_name = favorite_material_code;
        list = &tarvelo->material_favorite_list;
    } else {
        log_line(QStringLiteral("favorite_manage"),
                 QStringLiteral("unknown kind : ") + favorite_type);
        return false;
    }

    // Noted before the change, because removed rows may leave the table and their indexes then no
    // longer count.
    int top_row = rows.first().row();
    QStringList numbers;
    for (const QModelIndex &row : rows) {
        top_row = std::min(top_row, row.row());
        const QString number = search_filter->index(row.row(), col_attr_number).data().toString();
        // Keeps only the numbers the action changes. With 10 and 20 as favourites and 10 and 30
        // selected, adding passes on 30 and removing passes on 10.
        if (list->contains(number) == remove)
            numbers.append(number);
    }
    favorite_modify_action(numbers, group_name, remove);

    if (remove) {
        const int count = search_filter->rowCount();
        if (count > 0) {
            // Selects the row that moved up into the gap, or the last one when the gap was at the
            // end: with a top row of 4 and 3 rows left, min(4, 2) gives row 2.
            const QModelIndex cell = search_filter->index(std::min(top_row, count - 1), 0);
            ui->attributes_list->setCurrentIndex(cell);
            ui->attributes_list->scrollTo(cell, QAbstractItemView::PositionAtTop);
        }
        attribute_header_manage();
        attribute_buttons_manage();
    }
    return true;
}

bool AttributesWidget::favorite_modify_action(const QStringList &numbers_list,
                                              const QString &group_name, bool remove)
{
    return favorites.favorite_modify_action(numbers_list, group_name, remove);
}

QStringList AttributesWidget::get_model_to_list(const QString &favorite_name) const
{
    return favorites.get_model_to_list(favorite_name);
}

QStringList AttributesWidget::picker_shortcuts() const
{
    if (tarvelo == nullptr || tarvelo->tarvelo_paths == nullptr)
        return QStringList();
    return {app_export_path, tarvelo->tarvelo_paths->std_path, tarvelo->tarvelo_paths->prj_path,
            tarvelo->tarvelo_paths->usr_path};
}

bool AttributesWidget::favorite_import()
{
    const QString group_name = get_group_name_selected_if_favorite();
    // The favourites group chosen in the list is the target, so without one there is nothing to
    // import into.
    if (group_name.isEmpty())
        return false;
    const BrowserFile picker(this, application_title, QString(), app_export_path, false, false,
                             attribute_setting_file, QStringLiteral("path_import"), true,
                             PickerFilters{{tr("Fichier CSV"), {csv_extension}}},
                             picker_shortcuts());
    if (picker.result().isEmpty())
        return false;
    return favorite_import_file_loading(picker.result(), group_name);
}

bool AttributesWidget::favorite_import_file_loading(const QString &file_path,
                                                    const QString &group_name)
{
    // A file without a single usable number leaves the favourites untouched and only brings the
    // warning.
    const QStringList numbers = convert_list_attribute_number(read_csv(file_path));
    if (numbers.isEmpty()) {
        MessageDialog(tr("Aucun élément n'a été trouvé"), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      warning_icon);
        return false;
    }
    // The flag is lowered for the time of the import to see whether this import changes the
    // formula favourites. It is then joined with its earlier value, so a change made before and
    // not yet written stays marked. An import into the material favourites after a formula change
    // thus ends with the flag raised, without asking for a reload itself.
    const bool formula_before = favorites.favorite_formula_changed;
    favorites.favorite_formula_changed = false;
    const QStringList missing = favorites.favorite_import_numbers(numbers, group_name);
    // The completion lists the formula favourites first.
    if (favorites.favorite_formula_changed)
        reload_autocompletion = true;
    favorites.favorite_formula_changed = favorites.favorite_formula_changed || formula_before;
    attribute_header_manage();
    attribute_buttons_manage();

    if (missing.isEmpty()) {
        MessageDialog(tr("L'import s'est correctement déroulé !"), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      valid_icon);
    } else {
        // Numbers the host does not define do not undo the import: the others stay added, and the
        // result is still true.
        log_line(QStringLiteral("favorite_import_file_loading"),
                 QStringLiteral("not defined : ") + missing.join(QStringLiteral(", ")));
        MessageDialog(tr("L'import s'est terminé, mais ces numéros ne sont pas définis par "
                         "Tarvelo et ont été ignorés : %1")
                          .arg(missing.join(QStringLiteral(", "))),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), warning_icon);
    }
    return true;
}

bool AttributesWidget::favorite_export()
{
    const QString group_name = get_group_name_selected_if_favorite();
    if (group_name.isEmpty())
        return false;
    // Asked for by the group's name and not read from the table, so a running search does not
    // shorten the export.
    const QStringList members = get_model_to_list(group_name);
    if (members.isEmpty())
        return false;
    const BrowserFile picker(this, application_title, app_export_path + group_name, QString(), true,
                             false, attribute_setting_file, QStringLiteral("path_export"), true,
                             PickerFilters{{tr("Fichier CSV"), {csv_extension}}},
                             picker_shortcuts());
    if (picker.result().isEmpty())
        return false;
    // The write has already shown its own error, so no second message follows.
    if (!favorite_export_action(members, picker.result()))
        return false;
    MessageDialog(tr("L'export s'est correctement déroulé !"), QString(), QMessageBox::Ok,
                  QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                  valid_icon);
    return true;
}

bool AttributesWidget::favorite_export_action(const QStringList &number_list,
                                              const QString &file_path)
{
    QString error;
    // The file holds a single line with a comma and a blank between the numbers, such as "10, 20,
    // 30", in the system's local encoding.
    if (write_file_atomic(file_path, number_list.join(QStringLiteral(", ")).toLocal8Bit(), &error))
        return true;
    log_line(QStringLiteral("favorite_export_action"), file_path + QStringLiteral(" : ") + error);
    MessageDialog(file_write_failure(file_path, error), QString(), QMessageBox::Ok, QMessageBox::Ok,
                  QStringLiteral("Ok"), QString(), QString(), QString(), error_icon);
    return false;
}

bool AttributesWidget::favorites_write(QString *error)
{
    return favorites.favorites_write(error);
}

// -------------------------------------------------------------------------------------------
// A favourites file dropped on the window

QString AttributesWidget::dropped_file(const QMimeData *mime) const
{
    // The common test of the three drag events: exactly one file, a favourites group to receive
    // it, and a file that favorites_import_verification accepts. Any failure gives the empty path,
    // which the events take as a refusal.
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1 ||
        get_group_name_selected_if_favorite().isEmpty())
        return QString();
    const QString path = mime->urls().first().toLocalFile();
    return favorites_import_verification(path) ? path : QString();
}

void AttributesWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (dropped_file(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->accept();
}

void AttributesWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (dropped_file(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Set to copy whatever the source proposes, since a move could lead the source to delete the
    // user's file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void AttributesWidget::dropEvent(QDropEvent *event)
{
    // Tested anew at the drop, because the import below relies on a path and a chosen group.
    const QString path = dropped_file(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    favorite_import_file_loading(path, get_group_name_selected_if_favorite());
    event->acceptProposedAction();
}
