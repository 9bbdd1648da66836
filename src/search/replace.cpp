/*
 * Searches the open catalog for materials or components by the value of a chosen attribute, and
 * writes a replacement into the selected hits or into all of them. A new attribute goes through
 * attribute_changed, which prepares the matching editor, refills the searched value and searches
 * again. search_launch fills both found and results_model, and the guid stored in each path cell
 * ties the two together. replace_action collects these guids, runs the change and takes the
 * handled rows out of both. Results can outlive the tree they came from, so found.outdated is
 * asked before they are used. Settings are read at construction and written on closing.
 */
#include "replace.h"

#include "replaceaction.h"
#include "replacesearch.h"
#include "ui_replace.h"

#include "attributes/widgetcalendar.h"
#include "document/ui/catalogdatas.h"
#include "host/attributedatas.h"
#include "host/tarvelodatas.h"
#include "models/attributeswidget.h"
#include "tree/catalogitem.h"
#include "tree/view/hierarchy.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/formatting.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "foundation/validatordate.h"
#include "foundation/validatordouble.h"
#include "foundation/validatorint.h"
#include "foundation/validatormodel.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

using json = nlohmann::ordered_json;

namespace {

const QString material_image = QStringLiteral(":/Images/material.png");
const QString component_image = QStringLiteral(":/Images/component.png");
const QString attribute_image = QStringLiteral(":/Images/attribute.png");
const QString search_style_normal =
    QStringLiteral("QPushButton#search_bt { border: 1px solid #8f8f91; border-radius: 5px; }");
const QString search_style_flag =
    QStringLiteral("QPushButton#search_bt { border: 2px solid orange; border-radius: 5px; }");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("search"), QStringLiteral("Replace"), function, detail});
}

// A missing key and a value that is no string both give the fallback. This matters for
// "attribute", which replace_settings_save writes as null when no attribute is chosen.
QString setting_text(const json &group, const char *key, const QString &fallback)
{
    const auto found = group.find(key);
    return found != group.end() && found->is_string() ? json_text(*found) : fallback;
}

// The number text of a list entry: empty for no whole number, longer than 5 characters, or 0.
QString list_number(const QString &entry)
{
    bool ok = false;
    // The text is rebuilt from the parsed number, so " 0083 " and "83" both become "83" and lead
    // to the same attribute.
    const qlonglong value = entry.trimmed().toLongLong(&ok);
    const QString text = ok ? QString::number(value) : QString();
    // The limit counts characters, not digits: 99999 passes, 100000 does not, and a minus sign
    // uses up one place.
    return text.size() > 5 || text == QLatin1String("0") ? QString() : text;
}

const QRegularExpression whole_number_pattern(QStringLiteral("^[+-]?\\d+$"));
// Takes "12", "12." and ".5", but not a lone dot. Whole numbers match as well, so replace_by_save
// has to try whole_number_pattern first.
const QRegularExpression decimal_pattern(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));

} // namespace

Replace::Replace(TarveloDatas *tarvelo, CatalogDatas *catalog, AttributesWidget *attribute_widget)
    : QWidget(nullptr, Qt::Window), ui(std::make_unique<Ui::Replace>()), tarvelo(tarvelo),
      catalog(catalog), attribute_widget(attribute_widget)
{
    // 1. The form.
    ui->setupUi(this);
    bind_button_keys(this);
    changer_selection_apparence(ui->results_view);
    ui->search_bt->setStyleSheet(search_style_normal);

    // 3. The settings.
    const json group = settings_read(replace_setting_file);
    m_size.read(group, QSize(450, 600));
    // From the first change of its state on, the placement service sees it.
    m_size.flag_for_placement();
    // Set before textChanged is connected below: the slot ends in replace_buttons_manage, which
    // reads results_model, and that model does not exist yet.
    ui->lineedit_value->setText(setting_text(group, "replace_by", QString()));
    const bool component = setting_text(group, "ele_type", material_code) == component_code;
    ui->component_bt->setChecked(component);
    // Both buttons are set by hand, because the exclusive group that would uncheck the other one
    // is only made afterwards.
    ui->material_bt->setChecked(!component);
    auto *type_group = new QButtonGroup(this);
    type_group->setExclusive(true);
    type_group->addButton(ui->material_bt);
    type_group->addButton(ui->component_bt);
    QStringList numbers = json_text_list(group.value("attributes_list", json::array()));
    // An absent or empty list falls back to this pair. attribute_model_reset uses the same pair,
    // so the two places must be changed together.
    if (numbers.isEmpty())
        numbers = QStringList{QStringLiteral("83"), QStringLiteral("207")};
    const QString saved_attribute = setting_text(group, "attribute", QStringLiteral("83"));

    // 4. The chooser, the popups and the widgets.
    if (attribute_widget != nullptr)
        connect(attribute_widget, &AttributesWidget::replace_signal, this,
                &Replace::attribute_changed);
    formatting_widget = new Formatting();
    // The flags are passed again because setParent with a parent alone would clear them and turn
    // the window into an embedded child. The parent also takes over deleting it.
    formatting_widget->setParent(this, formatting_widget->windowFlags());
    connect(formatting_widget, &Formatting::save_modif_formatage, ui->lineedit_value,
            &QLineEdit::setText);
    calendar_widget = new WidgetCalendar(this);
    connect(calendar_widget, &WidgetCalendar::date_changed, ui->lineedit_value,
            &QLineEdit::setText);
    // The listed results answer the former text, so any edit of the searched value drops them
    // until the next search.
    connect(ui->value_search, &QLineEdit::textChanged, this, &Replace::results_clear);
    connect(ui->value_reset, &QPushButton::clicked, this, &Replace::value_reset);
    connect(ui->material_bt, &QPushButton::clicked, this, &Replace::results_clear);
    connect(ui->component_bt, &QPushButton::clicked, this, &Replace::results_clear);
    connect(ui->ele_reset_bt, &QPushButton::clicked, this, &Replace::ele_type_reset);
    connect(ui->attribute_show_bt, &QPushButton::clicked, this, &Replace::attribut_show);
    connect(ui->attribute_reset, &QPushButton::clicked, this, &Replace::attribute_reset);
    // Only the click asks for the message on an empty result; the searches started by
    // attribute_changed and results_outdated pass false and stay silent.
    connect(ui->search_bt, &QPushButton::clicked, this, [this] { search_launch(true); });
    connect(ui->results_view, &QAbstractItemView::doubleClicked, this, &Replace::show_selected_qs);
    connect(ui->results_view, &QWidget::customContextMenuRequested, this,
            &Replace::replace_menu_show);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lineedit_value, &QLineEdit::textChanged, this,
            &Replace::replace_by_lineedit_changed);
    connect(ui->lineedit_value, &QLineEdit::editingFinished, this,
            &Replace::lineedit_float_formatting);
    connect(ui->lineedit_format_bt, &QPushButton::clicked, this, [this] {
        formatting_widget->formatting_show(ui->lineedit_format_bt, ui->value_search->text(),
                                           ui->lineedit_value->text(), false, true);
    });
    connect(ui->calendar_bt, &QPushButton::clicked, this, &Replace::calendar_show);
    connect(ui->library_show_bt, &QPushButton::clicked, this, &Replace::library_show);
    connect(ui->replace_bt, &QPushButton::clicked, this, &Replace::replace_selected);
    connect(ui->replace_all_bt, &QPushButton::clicked, this, &Replace::replace_all);
    // The filter is needed for focus, wheel and arrow keys, which reach the combo without passing
    // through a signal used here.
    ui->combo_value->installEventFilter(this);
    connect(ui->combo_value, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Replace::replace_by_combo_changed);
    connect(&found, &ReplaceResults::results_outdated, this, &Replace::results_outdated);

    // 5. The models.
    results_model = new QStandardItemModel(this);
    ui->results_view->setModel(results_model);
    // setModel gives the view a new selection model, so this connection has to come after it.
    // results_clear empties the model but keeps the same object, which keeps the connection alive.
    connect(ui->results_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Replace::replace_buttons_manage);
    attribute_model = new QStandardItemModel(this);
    attribute_model->setHorizontalHeaderLabels({QString(), QString()});
    // The combo works on this sorted proxy, so its indexes are proxy rows and not rows of
    // attribute_model. attribute_get_index converts from one to the other, and number_of_proxy_row
    // takes proxy rows only.
    attribute_filter = new QSortFilterProxyModel(this);
    attribute_filter->setSourceModel(attribute_model);
    tableview = new QTableView(this);
    tableview->horizontalHeader()->hide();
    tableview->verticalHeader()->hide();
    tableview->setAlternatingRowColors(true);
    tableview->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->attribute_combo->setModel(attribute_filter);
    // A table serves as the drop-down list so that the second column, with its delete buttons, is
    // visible beside the names.
    ui->attribute_combo->setView(tableview);
    ui->attribute_combo->setModelColumn(0);
    attribute_model_creation(numbers);
    // Setting a mode for one column needs that section to exist. It does here, because the two
    // header labels gave the model its two columns.
    tableview->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tableview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    tableview->setColumnWidth(1, 24);
    // This proxy narrows the suggestions of the editable list as the user types. A fixed string
    // matches anywhere in the value, so "oi" keeps "Bois", which a plain prefix completer would
    // miss.
    replace_by_filter = new QSortFilterProxyModel(this);
    replace_by_filter->setFilterKeyColumn(col_enum_value);
    replace_by_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    if (QLineEdit *line = ui->combo_value->lineEdit())
        connect(line, &QLineEdit::textEdited, replace_by_filter,
                &QSortFilterProxyModel::setFilterFixedString);
    // Connected only after the list is filled, since each index change would otherwise run
    // attribute_changed and a search during construction.
    connect(ui->attribute_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Replace::attribute_combo_changed);

    // 6. The saved attribute, without running anything.
    const AttributeDatasPtr saved =
        tarvelo ? tarvelo->attributes_dict.value(saved_attribute) : AttributeDatasPtr();
    if (saved) {
        const int row = attribute_get_index(saved->name);
        if (row >= 0) {
            // Without the blocker, choosing the saved row would run attribute_changed, which
            // overwrites the searched value and searches.
            const QSignalBlocker blocker(ui->attribute_combo);
            ui->attribute_combo->setCurrentIndex(row);
        }
    }
    // Prepares the editor for the chosen attribute, which attribute_changed would have done had
    // the signal not been blocked.
    replace_by_manage(get_combo_current_number());
    results_clear();
}

Replace::~Replace() = default;

Hierarchy *Replace::hierarchy() const
{
    return catalog != nullptr ? catalog->hierarchy() : nullptr;
}

// Null without a catalog or without its hierarchy. Callers pass the result on to found.outdated or
// test it before they read the tree.
CatalogModel *Replace::cat_model() const
{
    Hierarchy *view = hierarchy();
    return view != nullptr ? view->cat_model() : nullptr;
}

QString Replace::code_number() const
{
    // This number stands for the text of the element's own cell and not for a stored attribute:
    // get_catalog_current_value answers it with cell_text.
    return attribut_default_obj.current;
}

void Replace::retranslate()
{
    ui->retranslateUi(this);
    // The rows carry translated tool tips and titles from the dictionary, so they are built again.
    // This comes first because the calls below read the combo's current number.
    attribute_model_reset();
    // The form's texts are back to those of the designer: the kind labels follow the attribute.
    replace_by_manage(get_combo_current_number());
    results_model->setHorizontalHeaderLabels({QString(), tr("Chemin")});
    replace_buttons_manage();
}

// -------------------------------------------------------------------------------------------
// Showing and element type

void Replace::replace_show()
{
    // Has to run before attribute_changed below: it picks the element type from the tree's current
    // item, and both the searched value and the search depend on that type.
    ele_type_reset();
    windows_mover.move_center_main(this);
    m_size.show_normal();
    attribute_changed(get_catalog_current_number());
    ui->attribute_reset->setEnabled(true);
    // isVisibleTo asks whether the editor would show inside this window, whatever the state of the
    // window itself.
    if (ui->lineedit_widget->isVisibleTo(this))
        ui->lineedit_value->setFocus();
    else if (ui->combo_widget->isVisibleTo(this))
        ui->combo_value->setFocus();
    else
        ui->checkbox_value->setFocus();
}

void Replace::ele_type_reset()
{
    Hierarchy *view = hierarchy();
    const QStandardItem *current = view != nullptr ? view->get_current_qs() : nullptr;
    if (const CatalogItem *cell = CatalogItem::from(current)) {
        ui->value_search->setText(cell->cell_text());
        // setChecked does not emit clicked, so results_clear is not run through these buttons
        // here. An item of another kind leaves the choice as it was.
        if (cell->kind() == ItemKind::material)
            ui->material_bt->setChecked(true);
        else if (cell->kind() == ItemKind::component)
            ui->component_bt->setChecked(true);
    }
    replace_buttons_manage();
}

// -------------------------------------------------------------------------------------------
// Searched value and attribute

void Replace::value_reset()
{
    ui->value_search->setText(get_catalog_current_value(get_combo_current_number()));
}

QString Replace::get_catalog_current_value(const QString &number)
{
    Hierarchy *view = hierarchy();
    const CatalogItem *element = CatalogItem::from(view ? view->get_current_qs() : nullptr);
    // The current item only supplies a value when it is of the checked kind. With "component"
    // checked and a material selected, the result is empty and the reset button goes off.
    const ItemKind wanted =
        ui->component_bt->isChecked() ? ItemKind::component : ItemKind::material;
    if (element == nullptr || element->kind() != wanted) {
        ui->value_reset->setEnabled(false);
        return QString();
    }
    ui->value_reset->setEnabled(true);
    if (number == code_number())
        return element->cell_text();
    // With no attribute chosen in the combo, the attribute selected in the catalog takes its
    // place.
    const QString used = number.isEmpty() ? get_catalog_current_number() : number;
    return element->get_attribute_value_by_number(used);
}

QString Replace::get_catalog_current_number() const
{
    if (catalog != nullptr) {
        const QList<QListWidgetItem *> rows =
            catalog->attribute_rows().get_attribute_selection_list();
        // Only a single selected attribute row is a clear choice. None, several, or a row without
        // a number all lead to the code number.
        if (rows.size() == 1) {
            const QString number = rows.first()->data(user_data_number).toString();
            if (!number.isEmpty())
                return number;
        }
    }
    return code_number();
}

QString Replace::get_combo_current_number() const
{
    const int row = ui->attribute_combo->currentIndex();
    return row < 0 ? QString() : number_of_proxy_row(row);
}

QString Replace::number_of_proxy_row(int row) const
{
    // The number is kept as the tool tip of the first column. A row outside the list gives an
    // empty string, which callers treat as no attribute.
    const QModelIndex index = attribute_filter->index(row, 0);
    return index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
}

QStringList Replace::get_combo_numbers_list() const
{
    QStringList numbers;
    for (int row = 0; row < attribute_model->rowCount(); ++row)
        numbers.append(attribute_model->item(row, 0)->toolTip());
    return numbers;
}

void Replace::attribute_model_reset()
{
    // Emptying and refilling the list moves the combo's index several times, and each move would
    // otherwise start a search.
    const QSignalBlocker blocker(ui->attribute_combo);
    // Must be read before the rows go, as the number is stored in them.
    const QString current = get_combo_current_number();
    attribute_model->removeRows(0, attribute_model->rowCount());
    const json group = settings_read(replace_setting_file);
    QStringList numbers = json_text_list(group.value("attributes_list", json::array()));
    if (numbers.isEmpty())
        numbers = QStringList{QStringLiteral("83"), QStringLiteral("207")};
    attribute_model_creation(numbers);
    // The former choice is found again by its number, because the title may differ once the list
    // is rebuilt.
    const int row = attribute_get_index(QString(), current);
    if (row >= 0)
        ui->attribute_combo->setCurrentIndex(row);
}

void Replace::attribute_model_creation(const QStringList &numbers)
{
    for (const QString &entry : numbers) {
        const QString number = list_number(entry);
        // The empty name makes attribute_model_add read the title from the dictionary, so a saved
        // number that the dictionary does not know is left out. Buttons wait until every row is in
        // place.
        if (!number.isEmpty())
            attribute_model_add(number, QString(), false);
    }
    // Once sorted, the proxy keeps later additions in order too. The buttons are made after this,
    // since each belongs to a proxy row.
    attribute_filter->sort(0, Qt::AscendingOrder);
    button_refresh();
    replace_buttons_manage();
}

bool Replace::attribute_model_add(const QString &number_str, const QString &name, bool add_button)
{
    QString title = name;
    if (title.isEmpty()) {
        const AttributeDatasPtr datas =
            tarvelo ? tarvelo->attributes_dict.value(number_str) : AttributeDatasPtr();
        if (!datas)
            return false;
        title = datas->name;
    }
    const QString number = list_number(number_str);
    // Titles are unique in the list, so a second attribute with the same title is refused even
    // under another number. The source row is enough here, as only its presence counts.
    if (number.isEmpty() || attribute_get_index(title, QString(), false) >= 0)
        return false;
    attribute_model_add_item(number, title);
    if (add_button)
        button_refresh();
    return true;
}

void Replace::attribute_model_add_item(const QString &number, const QString &name)
{
    auto *cell = new QStandardItem(get_icon(attribute_image), name);
    // The tool tip is more than a hint: number_of_proxy_row, attribute_get_index and
    // get_combo_numbers_list all read the attribute number from it, so it must hold nothing else.
    cell->setToolTip(number);
    auto *delete_cell = new QStandardItem();
    delete_cell->setToolTip(tr("Supprimer cet attribut de la liste"));
    attribute_model->appendRow({cell, delete_cell});
}

int Replace::attribute_get_index(const QString &name, const QString &number, bool on_filter) const
{
    if (name.isEmpty() && number.isEmpty())
        return -1;
    for (int row = 0; row < attribute_model->rowCount(); ++row) {
        const QStandardItem *cell = attribute_model->item(row, 0);
        // The name decides when both are given; the number is compared only when the name is
        // empty.
        const bool match = !name.isEmpty() ? cell->text() == name : cell->toolTip() == number;
        if (!match)
            continue;
        if (!on_filter)
            return row;
        // Example: the source holds "Zone" then "Aire", and the proxy sorts "Aire" first. Looking
        // for "Aire" gives 1 without on_filter, and 0 with it, which is the index the combo needs.
        return attribute_filter->mapFromSource(attribute_model->index(row, 0)).row();
    }
    return -1;
}

void Replace::button_refresh()
{
    // Every button is made again, because adding or removing one row can shift the others.
    for (int row = 0; row < attribute_filter->rowCount(); ++row)
        button_creation(row);
}

void Replace::button_creation(int proxy_row)
{
    const QString number = number_of_proxy_row(proxy_row);
    auto *button = new QPushButton(tableview);
    button->setFlat(true);
    button->setIcon(get_icon(delete_icon));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(tr("Supprimer cet attribut de la liste"));
    // The code attribute cannot be removed, so the list keeps the number that
    // get_catalog_current_number falls back to.
    button->setEnabled(number != code_number());
    // The button remembers the number and not its row, because sorting and removals move rows
    // after the button is made. The row is looked up at the time of the click.
    connect(button, &QPushButton::clicked, this, [this, number] {
        const int row = attribute_get_index(QString(), number, false);
        if (row < 0)
            return;
        attribute_model->removeRow(row);
        button_refresh();
    });
    // The view owns the button, and setting a new one on the same cell deletes the former, so
    // repeated refreshes do not pile up widgets.
    tableview->setIndexWidget(attribute_filter->index(proxy_row, 1), button);
}

void Replace::attribute_combo_changed(int row)
{
    if (row < 0) {
        ui->lineedit_widget->show();
        ui->combo_widget->hide();
        ui->checkbox_widget->hide();
        return;
    }
    attribute_changed(number_of_proxy_row(row));
}

void Replace::attribut_show()
{
    if (attribute_widget != nullptr)
        attribute_widget->attribute_show(QStringLiteral("Replace"), this);
}

void Replace::attribute_reset()
{
    attribute_changed(get_catalog_current_number());
}

void Replace::attribute_changed(const QString &number_str)
{
    const AttributeDatasPtr datas =
        tarvelo ? tarvelo->attributes_dict.value(number_str) : AttributeDatasPtr();
    // An unknown number changes neither the chosen attribute nor the editor.
    if (!datas) {
        log_line(QStringLiteral("attribute_changed"), QStringLiteral("unknown : ") + number_str);
        // Results of a tree no longer open must not stay listed.
        if (found.outdated(cat_model()))
            results_clear();
        return;
    }
    // The return value is ignored on purpose: an attribute already listed is refused, and the
    // lookup below finds it either way.
    attribute_model_add(number_str, datas->name, true);
    const int row = attribute_get_index(datas->name);
    if (row < 0)
        return;
    {
        // The index change would call attribute_combo_changed, which calls this method again and
        // would search twice.
        const QSignalBlocker blocker(ui->attribute_combo);
        ui->attribute_combo->setCurrentIndex(row);
    }
    // The order counts: the editor is prepared first, then the searched value is read for the new
    // attribute, then the search uses that value.
    replace_by_manage(number_str);
    value_reset();
    search_launch(false);
    if (!line_edit_shown())
        return;
    // Keep a replace-by text of the new attribute's kind.
    const int kind = replace_by_save();
    const QString option = datas->option;
    // The last text, whole number and decimal are each remembered. Example: "abc" is saved on
    // leaving a text attribute for a whole-number one, which shows int_save; on the way back the
    // field holds a whole number, kind is 1, and "abc" returns.
    if (option == code_attr_str || option == code_attr_formula_str) {
        if (kind != 0)
            ui->lineedit_value->setText(str_save);
    } else if (option == code_attr_int || option == code_attr_formula_int) {
        if (kind != 1)
            ui->lineedit_value->setText(QString::number(int_save));
    } else if (option == code_attr_float || option == code_attr_formula_float) {
        if (kind != 2)
            ui->lineedit_value->setText(QString::number(float_save, 'f', 3));
        // Runs even when the text was kept, so that a decimal carried over from another attribute
        // also gets the three-digit form.
        lineedit_float_formatting();
    }
}

// -------------------------------------------------------------------------------------------
// Search and results

QString Replace::get_path_txt(const QStandardItem *qs)
{
    return ReplaceSearch::get_path_txt(qs);
}

void Replace::search_launch(bool message_show)
{
    // Clearing comes first, so that an empty value or a missing catalog leaves no former results
    // on screen.
    results_clear();
    const QString value = ui->value_search->text();
    CatalogModel *model = cat_model();
    if (value.isEmpty() || model == nullptr) {
        replace_buttons_manage();
        return;
    }
    const bool component = ui->component_bt->isChecked();
    // The search reads every element of the catalog.
    BusyWindow busy(catalog ? catalog->loading() : nullptr, model->element_count());
    const QList<ReplaceResult> list = ReplaceSearch::search(
        model->root(), {value, get_combo_current_number(), code_number(), component});
    // The results are stored together with the model they came from, which lets outdated compare
    // it with the catalog's model later.
    found.set_results(model, list);
    const QIcon icon = get_icon(component ? component_image : material_image);
    for (const ReplaceResult &result : list) {
        auto *icon_cell = new QStandardItem(icon, QString());
        auto *path_cell = new QStandardItem(result.path);
        // The row holds the element's guid and no pointer, so it stays harmless to read after the
        // tree has changed. Only the path column carries it, which is why other code reads
        // col_path.
        path_cell->setData(result.guid, guid_role);
        results_model->appendRow({icon_cell, path_cell});
    }
    replace_buttons_manage();
    // The busy window ends before the message opens, as the message waits for the user.
    busy.end();
    if (list.isEmpty() && isVisible() && message_show)
        MessageDialog(tr("Aucun élément n'a été trouvé"));
}

void Replace::results_clear()
{
    results_model->clear();
    found.clear();
    // clear also removes the header and its columns, so the labels and the icon width have to be
    // set each time.
    results_model->setHorizontalHeaderLabels({QString(), tr("Chemin")});
    ui->results_view->setColumnWidth(col_icon, 30);
    replace_buttons_manage();
}

void Replace::results_outdated()
{
    // Called while the tree changes: the new search waits until the change is over.
    QTimer::singleShot(0, this, [this] {
        // Visibility and text are read when the timer fires, not when the signal came. A window
        // closed in the meantime just loses its results.
        if (isVisible() && !ui->value_search->text().isEmpty())
            search_launch(false);
        else
            results_clear();
    });
    // Switched off at once, so that nothing can be replaced between the change and the deferred
    // search.
    ui->replace_bt->setEnabled(false);
    ui->replace_all_bt->setEnabled(false);
}

bool Replace::show_selected_qs(const QModelIndex &index)
{
    // A double click on the icon column does nothing, because that cell has no guid. Outdated
    // results are refused before any lookup.
    if (!index.isValid() || index.column() != col_path || found.outdated(cat_model()))
        return false;
    const ReplaceResult *result = found.result(index.data(guid_role).toUuid());
    Hierarchy *view = hierarchy();
    if (result == nullptr || view == nullptr)
        return false;
    return view->tree_select_list({result->guid.toString(QUuid::WithoutBraces)}, false);
}

void Replace::replace_menu_show(const QPoint &point)
{
    const QModelIndex index = ui->results_view->indexAt(point);
    if (!index.isValid())
        return;
    MyContextMenu menu;
    menu.add_title(windowTitle());
    menu.add_action(get_icon(hierarchy_show_item_icon), tr("Voir l'élément dans la hiérarchie"),
                    [this, index] { show_selected_qs(index); });
    menu.add_action(get_icon(text_copy_icon), tr("Copier le chemin dans le presse-papier"),
                    [index] {
                        if (index.column() == col_path)
                            copy_to_clipboard(index.data().toString());
                    });
    menu.exec(ui->results_view->viewport()->mapToGlobal(point + QPoint(0, 35)));
}

bool Replace::line_edit_shown() const
{
    // isHidden tells whether this editor was itself hidden. isVisible would be false as long as
    // the window is closed, and this is also called before the first showing.
    return !ui->lineedit_widget->isHidden();
}

void Replace::replace_buttons_manage()
{
    const bool search_empty = ui->value_search->text().isEmpty();
    const auto all_off = [this] {
        ui->search_bt->setEnabled(false);
        ui->replace_bt->setEnabled(false);
        ui->replace_all_bt->setEnabled(false);
        ui->search_bt->setStyleSheet(search_style_normal);
    };
    // With neither a searched value nor a replacement, even the library is off. A replacement
    // alone goes on to the later tests, where the empty search still keeps the search button off.
    if (search_empty && ui->lineedit_value->text().isEmpty()) {
        all_off();
        ui->library_show_bt->setEnabled(false);
        return;
    }
    if (ui->attribute_combo->currentIndex() < 0) {
        all_off();
        return;
    }
    // Rows of a tree that is no longer the current one count as no results for replacing, although
    // they may still be listed for a moment.
    const bool has_results = results_model->rowCount() > 0 && !found.outdated(cat_model());
    ui->search_bt->setEnabled(!search_empty);
    ui->library_show_bt->setEnabled(!search_empty);
    // The orange border marks a searched value for which no result is listed, either because no
    // search has run since the edit or because it found nothing.
    ui->search_bt->setStyleSheet(
        !search_empty && results_model->rowCount() == 0 ? search_style_flag : search_style_normal);
    // The check box is missing here because both of its states are values; only the text field and
    // the list can be empty.
    const bool editor_empty =
        (line_edit_shown() && ui->lineedit_value->text().isEmpty()) ||
        (!ui->combo_widget->isHidden() && ui->combo_value->currentText().isEmpty());
    if (!has_results || editor_empty) {
        ui->replace_bt->setEnabled(false);
        ui->replace_all_bt->setEnabled(false);
        return;
    }
    ui->replace_all_bt->setEnabled(true);
    const QItemSelectionModel *selection = ui->results_view->selectionModel();
    ui->replace_bt->setEnabled(selection != nullptr && selection->hasSelection());
}

// -------------------------------------------------------------------------------------------
// Replace-by editor

void Replace::replace_by_manage(const QString &number_str)
{
    const AttributeDatasPtr datas =
        tarvelo ? tarvelo->attributes_dict.value(number_str) : AttributeDatasPtr();
    // With all three editors hidden, replace_action finds no replacement to read and returns
    // without a change.
    if (!datas) {
        ui->lineedit_widget->hide();
        ui->combo_widget->hide();
        ui->checkbox_widget->hide();
        current_kind.clear();
        return;
    }
    const QString option = datas->option;
    current_kind = option;
    const bool check = option == code_attr_chk;
    const bool combo = option == code_attr_combo_str_edit || option == code_attr_combo_int_edit ||
                       option == code_attr_combo_float_edit || option == code_attr_combo_int;
    // One editor at most is shown, and the rest of the class asks which one is hidden to know
    // where the replacement comes from. Showing two at once would make replace_action take the
    // first it tests.
    ui->checkbox_widget->setVisible(check);
    ui->combo_widget->setVisible(combo);
    ui->lineedit_widget->setVisible(!check && !combo);
    if (check) {
        ui->checkbox_type->setText(QStringLiteral("123"));
        return;
    }
    if (!combo) {
        // Dates use the text label, but they get the calendar button in place of the formatting
        // one.
        const bool date = AttributeDatas::date_kind(option);
        set_appearence_type(ui->lineedit_type, date ? code_attr_str : option);
        ui->lineedit_format_bt->setVisible(!date);
        ui->calendar_bt->setVisible(date);
        // A text attribute keeps the null validator and so takes any input.
        QValidator *validator = nullptr;
        if (option == code_attr_int || option == code_attr_formula_int)
            validator = new ValidatorInt(std::nullopt, std::nullopt, ui->lineedit_value);
        else if (option == code_attr_float || option == code_attr_formula_float)
            validator = new ValidatorDouble(std::nullopt, std::nullopt, ui->lineedit_value);
        else if (date)
            validator = new ValidatorDate(ui->lineedit_value);
        // setValidator does not delete the validator it replaces, and the field as parent would
        // keep each one until it is destroyed itself. The former is therefore fetched before the
        // change and deleted after it.
        const QValidator *former = ui->lineedit_value->validator();
        ui->lineedit_value->setValidator(validator);
        delete former;
        return;
    }
    const bool locked = option == code_attr_combo_int;
    ui->combo_type->setIcon(get_icon(locked ? lock_icon : attribute_editable_icon));
    ui->combo_type->setToolTip(locked ? tr("Cette liste déroulante n'est pas éditable")
                                      : tr("Cette liste déroulante est éditable"));
    // The combo shows the attribute's own list and not a copy, so replace_by_combo_changed adds
    // rows to the attribute's data. The pointer can be null, hence the tests below.
    QStandardItemModel *list = datas->enumeration.get();
    replace_by_filter->setSourceModel(list);
    // Text typed for the previous attribute would otherwise go on hiding rows of the new list.
    replace_by_filter->setFilterFixedString(QString());
    {
        // The new model moves the current index, and the slot would run before the completer, the
        // validator and the first row are set. It is called once at the end instead.
        const QSignalBlocker blocker(ui->combo_value);
        ui->combo_value->setModel(list);
        ui->combo_value->setModelColumn(col_enum_value);
    }
    auto *completer = new QCompleter(replace_by_filter, ui->combo_value);
    completer->setCompletionColumn(col_enum_value);
    // The completer shows all it is given, because replace_by_filter has already done the
    // filtering. Another mode would match a second time, by prefix.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    ui->combo_value->setCompleter(completer);
    QValidator *validator = nullptr;
    if (option == code_attr_combo_int_edit)
        validator = new ValidatorInt(std::nullopt, std::nullopt, ui->combo_value);
    else if (option == code_attr_combo_float_edit)
        validator = new ValidatorDouble(std::nullopt, std::nullopt, ui->combo_value);
    else if (locked && list != nullptr)
        validator = new ValidatorModel(list, col_enum_value, ui->combo_value);
    const QValidator *former = ui->combo_value->validator();
    ui->combo_value->setValidator(validator);
    delete former;
    ui->combo_value->setCurrentIndex(list != nullptr && list->rowCount() > 0 ? 0 : -1);
    // Called by hand because setCurrentIndex emits nothing when the index already has that value,
    // and combo_index would keep the text of the former attribute.
    replace_by_combo_changed();
}

int Replace::replace_by_save()
{
    const QString text = ui->lineedit_value->text();
    // An empty field counts as text, but it does not overwrite the text saved before.
    if (text.isEmpty())
        return 0;
    // The result names the kind: "42" gives 1 and goes to int_save, "4.5" gives 2 and goes to
    // float_save, "abc" gives 0 and goes to str_save.
    if (whole_number_pattern.match(text).hasMatch()) {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (ok) {
            int_save = value;
            return 1;
        }
    }
    // Also catches whole numbers too large for an int: "3000000000" fails toInt above, matches
    // here and is saved as a decimal.
    if (decimal_pattern.match(text).hasMatch()) {
        float_save = text.toDouble();
        return 2;
    }
    str_save = text;
    return 0;
}

void Replace::replace_by_lineedit_changed(const QString &text)
{
    // For a decimal attribute a typed "1.5" becomes "1,5". The setText below calls this slot
    // again, now without a dot, and that inner call updates the buttons, so the outer one can
    // return.
    if (ui->lineedit_type->text() == QLatin1String("0,0") && text.contains(QLatin1Char('.'))) {
        QString commas = text;
        commas.replace(QLatin1Char('.'), QLatin1Char(','));
        ui->lineedit_value->setText(commas);
        return;
    }
    replace_buttons_manage();
}

void Replace::lineedit_float_formatting()
{
    if (ui->lineedit_type->text() != QLatin1String("0,0"))
        return;
    QString text = ui->lineedit_value->text();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    QString shown = ok ? QString::number(value, 'f', 3) : text;
    shown.replace(QLatin1Char('.'), QLatin1Char(','));
    // Writing the same text again would still move the cursor to the end.
    if (shown != ui->lineedit_value->text())
        ui->lineedit_value->setText(shown);
}

void Replace::calendar_show()
{
    // A date written into the catalog takes the order of its dates.
    const CatalogModel *model = cat_model();
    // Without an open catalog, or when it names no region, the language of the application
    // decides.
    calendar_widget->set_region(model && !model->region().isEmpty() ? model->region()
                                                                    : app_text.language());
    move_widget_under_button(ui->calendar_bt, calendar_widget, true);
    calendar_widget->calendar_loading(ui->lineedit_value->text());
}

void Replace::replace_by_combo_set_index(int row_index)
{
    const QAbstractItemModel *list = ui->combo_value->model();
    // Row -1 gives an invalid index and the text "-1", the same value replace_action sends for
    // editors that have no list.
    const QModelIndex index = list ? list->index(row_index, col_enum_index) : QModelIndex();
    ui->combo_index->setText(index.isValid() ? index.data().toString() : QStringLiteral("-1"));
}

void Replace::replace_by_combo_changed()
{
    auto *list = qobject_cast<QStandardItemModel *>(ui->combo_value->model());
    // Nothing is settled while the drop-down list is open, or when there is no list to settle on.
    if (list == nullptr || list->rowCount() == 0 || ui->combo_value->view()->isVisible())
        return;
    const QString shown = ui->combo_value->currentText();
    // The row changes below move the combo's index, which would call this method again in the
    // middle of its work.
    const QSignalBlocker blocker(ui->combo_value);
    if (ui->combo_value->currentIndex() < 0 || shown.trimmed().isEmpty()) {
        // An empty choice goes to the list's own empty entry. Without one, the row is -1 and the
        // index text becomes "-1".
        const int empty = ui->combo_value->findText(QString(), Qt::MatchExactly);
        ui->combo_value->setCurrentIndex(empty);
        replace_by_combo_set_index(empty);
        return;
    }
    // Case counts, so "Oui" typed where the list holds "oui" is a value of its own.
    int row = ui->combo_value->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0) {
        // A typed value joins the attribute's list until the host data is loaded again.
        const int count = list->rowCount();
        list->appendRow({new QStandardItem(QString::number(count)), new QStandardItem(shown)});
        row = count;
    }
    // The marker row goes as soon as a real value is chosen. Example: the marker at 0, A and B,
    // with C typed. C is added as row 3 with index text "3"; removing row 0 moves it to row 2, and
    // its index text stays "3".
    const int invalid = ui->combo_value->findText(tr("Index non valide !"), Qt::MatchExactly);
    if (invalid >= 0) {
        list->removeRow(invalid);
        if (invalid < row)
            --row;
    }
    ui->combo_value->setCurrentIndex(row);
    // Reads the index from the row's first column data and not from its position, as the two can
    // differ after a removal.
    replace_by_combo_set_index(row);
}

bool Replace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->combo_value || ui->combo_value->view()->isVisible())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut:
        // Typing by itself does not change the current index, so a typed value is looked up or
        // added when the field loses focus.
        replace_by_combo_changed();
        break;
    case QEvent::Wheel:
        // Scrolling over the combo must not change its value by accident. Ignoring the event lets
        // it travel on to the parent, and returning true keeps it from the combo.
        if (!ui->combo_value->hasFocus()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With the list closed, the arrow keys would step through the values and change the
        // replacement, so they are swallowed.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Replace::library_show()
{
    // The request carries no data; this flag is what later tells library_chosen that the answer is
    // meant for this window.
    library_waiting = true;
    emit library_requested();
}

void Replace::library_chosen(const QString &number, const QString &value)
{
    // A choice that was not requested here is ignored, and each request accepts a single answer.
    if (!library_waiting)
        return;
    library_waiting = false;
    library_changed(number, value);
}

void Replace::library_changed(const QString &number, const QString &value)
{
    // Has to come first: it selects the editor for the attribute and may write a remembered text
    // into the field, which the chosen value then replaces.
    attribute_changed(number);
    if (line_edit_shown()) {
        ui->lineedit_value->setText(value);
    } else if (!ui->combo_widget->isHidden()) {
        // A value missing from the list leaves the first row chosen by replace_by_manage; unlike a
        // typed value, it is not added.
        const int row = ui->combo_value->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0)
            ui->combo_value->setCurrentIndex(row);
    } else if (!ui->checkbox_widget->isHidden()) {
        ui->checkbox_value->setChecked(value == QLatin1String("1"));
    }
}

// -------------------------------------------------------------------------------------------
// Replacement

void Replace::replace_selected()
{
    const QItemSelectionModel *selection = ui->results_view->selectionModel();
    if (results_model->rowCount() == 0 || selection == nullptr)
        return;
    QList<int> rows;
    // Gives one index for each fully selected row, so a row is not taken once per column.
    for (const QModelIndex &index : selection->selectedRows(col_path))
        rows.append(index.row());
    if (!rows.isEmpty())
        replace_action(rows);
}

void Replace::replace_all()
{
    const int count = results_model->rowCount();
    if (count == 0)
        return;
    // A single result is replaced without a question. For more, any response other than Ok, Cancel
    // being the default, stops before a change is made.
    if (count > 1) {
        const MessageDialog question(tr("Voulez-vous vraiment remplacer tous les éléments ?"),
                                     QString(), QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Cancel, QStringLiteral("Ok"), QString(),
                                     QString(), QString(), warning_icon);
        if (question.response() != QMessageBox::Ok)
            return;
    }
    QList<int> rows;
    for (int row = 0; row < count; ++row)
        rows.append(row);
    replace_action(rows);
}

void Replace::replace_action(const QList<int> &rows)
{
    const QString number = get_combo_current_number();
    const bool component = ui->component_bt->isChecked();
    QString replacement;
    QString index = QStringLiteral("-1");
    // The visible editor supplies the replacement. Only the list has an index to go with the
    // value; the others send "-1".
    if (!ui->checkbox_widget->isHidden()) {
        replacement = ui->checkbox_value->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    } else if (line_edit_shown()) {
        replacement = ui->lineedit_value->text();
    } else if (!ui->combo_widget->isHidden()) {
        replacement = ui->combo_value->currentText();
        index = ui->combo_index->text();
    } else {
        return;
    }
    const ReplaceCriteria criteria{ui->value_search->text(), number, code_number(), component};
    const ReplaceAction action(criteria, replacement, index);
    // Stops before anything in the catalog is touched.
    if (!action.valid())
        return;
    QList<QUuid> guids;
    for (int row : rows) {
        const QModelIndex cell = results_model->index(row, col_path);
        if (cell.isValid())
            guids.append(cell.data(guid_role).toUuid());
    }
    Hierarchy *view = hierarchy();
    const CatalogItem *current = CatalogItem::from(view ? view->get_current_qs() : nullptr);
    // Only the guid of the current element is kept across the run; the item pointer is not used
    // after it.
    const QUuid current_guid = current ? current->uuid() : QUuid();
    CatalogModel *model = cat_model();
    // The last test before the change. The tree may have changed while the deferred search of
    // results_outdated has not run yet, and such results are dropped, not replaced.
    if (found.outdated(model)) {
        results_clear();
        return;
    }
    BusyWindow busy(catalog ? catalog->loading() : nullptr, guids.size());
    const ReplaceReport report =
        action.run(found, guids, model != nullptr ? model->root() : nullptr);
    // The report tells what the run changed in materials, and the registry is informed afterwards,
    // with the old and the new code for each renaming.
    if (catalog != nullptr) {
        for (const auto &[before, after] : report.renamed_materials)
            catalog->registry().material_code_renamed(before, after);
        // The links show their material's description.
        for (const QString &title : report.described_materials)
            catalog->registry().material_desc_changed(title, replacement);
        // The replacement is no command of the history: it marks the catalog itself, when it
        // changed an element.
        if (!report.ok_list.isEmpty())
            catalog->mark_modified();
    }
    // Must come before the results are removed below, because the test needs the current element
    // still present in found.
    if (view != nullptr && !current_guid.isNull() && guids.contains(current_guid) &&
        found.result(current_guid) != nullptr)
        view->tree_select_list({current_guid.toString(QUuid::WithoutBraces)}, false);
    busy.end();
    show_end_message(report.ok_list, report.error_list, replacement);
    // When every listed row was handled, the whole list is cleared in one step. Rows leave the
    // list whether their replacement succeeded or failed; the message has already named the
    // failures.
    if (rows.size() >= results_model->rowCount()) {
        results_clear();
        return;
    }
    found.remove(guids);
    QList<int> sorted = rows;
    // Removed from the highest row down. For rows 1 and 3, removing 1 first would move the other
    // to 2, and the next removal would hit the wrong row.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    for (int row : sorted)
        results_model->removeRow(row);
    replace_buttons_manage();
}

void Replace::show_end_message(const QStringList &ok_list, const QStringList &error_list,
                               const QString &replacement)
{
    // One failure is enough for the error message, whose details list the successes as well.
    if (error_list.isEmpty()) {
        MessageDialog(tr("La valeur a correctement été remplacée par « %1 ».").arg(replacement),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), valid_icon, ok_list);
        return;
    }
    const QString details = tr("Réussite :") + QStringLiteral(" \n") +
                            ok_list.join(QStringLiteral("\n - ")) + QStringLiteral("\n\n") +
                            tr("Echec :") + QStringLiteral(" \n") +
                            error_list.join(QStringLiteral("\n - "));
    MessageDialog(tr("Une ou des erreurs ont été détectées !") + QStringLiteral(" \n") +
                      tr("Afficher les détails pour plus d'informations"),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), error_icon, details);
}

// -------------------------------------------------------------------------------------------
// Closing and window state

void Replace::replace_settings_save()
{
    // Read again before writing, so that keys this window does not know survive the save.
    json group = settings_read(replace_setting_file);
    // Setting a key on an array or a plain value would throw, so anything that is no object is
    // replaced by an empty one.
    if (!group.is_object())
        group = json::object();
    group["replace_by"] = ui->lineedit_value->text();
    group["ele_type"] = ui->component_bt->isChecked() ? component_code : material_code;
    const QString current = get_combo_current_number();
    // Null stands for no chosen attribute; the constructor reads it back as its default, since
    // setting_text accepts strings only.
    group["attribute"] = current.isEmpty() ? json() : json(current);
    json list = json::array();
    for (const QString &number : get_combo_numbers_list())
        list.push_back(number);
    group["attributes_list"] = list;
    m_size.write(group);
    // A failed save is only logged, and the window closes all the same.
    if (!settings_save(replace_setting_file, group))
        log_line(QStringLiteral("replace_settings_save"), QStringLiteral("not written"));
}

void Replace::closeEvent(QCloseEvent *event)
{
    replace_settings_save();
    event->accept();
}

void Replace::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    // Escape goes through close, so closeEvent saves the settings as it does for the quit button.
    if (event->key() == Qt::Key_Escape)
        close();
}
