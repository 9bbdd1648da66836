/*
 * Edits the attribute numbers of one model in a two-column table of number and name. Numbers from
 * the stored model, the chooser, the clipboard or a CSV file all pass through charger_model, which
 * filters them, lets creation_line look up each name and adds the rows. The source model keeps
 * rows in order of arrival, while a proxy sorts them for the view only. creation_liste_model and
 * stored_numbers read the source model back for export and saving. The clipboard lives in the
 * owning Models window, so numbers can be copied from one tab to another.
 */
#include "modelstab.h"

#include "ui_modelstab.h"

#include "attributeswidget.h"
#include "choosermodes.h"
#include "modelconfig.h"
#include "models.h"

#include "foundation/atomicwrite.h"
#include "foundation/attributenumberlists.h"
#include "foundation/attributetables.h"
#include "foundation/fileerrors.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/textfiles.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "tree/proxies/numericsortproxymodel.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOption>

namespace {

const QString csv_extension = QStringLiteral(".csv");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("models"), QStringLiteral("ModelsTab"), function, detail});
}

// Gives the whole group, the number itself included, or an empty list for a number that belongs to
// none of the three.
QStringList group_members(const QString &number)
{
    for (const QStringList &group :
         {attribute_numbers(attribute_val_layer), attribute_numbers(attribute_val_fill),
          attribute_numbers(attribute_val_room)}) {
        if (group.contains(number))
            return group;
    }
    return {};
}

void message_show(const QString &text, const QString &icon, const QString &details = QString())
{
    MessageDialog(text, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), icon,
                  details.isEmpty() ? QVariant() : QVariant(details));
}

} // namespace

ModelsTab::ModelsTab(Models *widget_onglet, TarveloDatas *tarvelo,
                     AttributesWidget *widget_attribut, const QString &nom_onglet,
                     const QString &icone_onglet, const QString &type_onglet,
                     const QStringList &attributes_list, int order, int order_col)
    : ui(std::make_unique<Ui::ModelTab>()), nom_onglet(nom_onglet), icone_onglet(icone_onglet),
      type_onglet(type_onglet), order(order), order_col(order_col), tarvelo(tarvelo),
      widget_models(widget_onglet), widget_attribut(widget_attribut)
{
    ui->setupUi(this);
    bind_button_keys(this);
    get_look_tableview(ui->liste_items);

    tab_attributes_model = new QStandardItemModel(this);
    // Names sort as the chooser sorts them, in the interface language ("Épaisseur" before
    // "Utilisation"); numbers as numbers.
    attributes_filter = new NumericSortProxyModel(-1, this);
    attributes_filter->setSourceModel(tab_attributes_model);
    // One role serves both columns, because creation_line stores an integer under it for the
    // number and a text for the name.
    attributes_filter->setSortRole(Qt::UserRole);
    attributes_filter->setSortLocaleAware(true);
    attributes_filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    ui->liste_items->setModel(attributes_filter);

    charger_model(attributes_list);

    connect(ui->bt_attributs, &QPushButton::clicked, this, &ModelsTab::ouvrir_attributs);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &ModelsTab::supprimer);
    connect(ui->copy_bt, &QPushButton::clicked, this, &ModelsTab::model_copy_attribute);
    connect(ui->paste_bt, &QPushButton::clicked, this, &ModelsTab::model_paste_attribute);
    connect(ui->bt_exporter, &QPushButton::clicked, this, &ModelsTab::favoris_exporter);
    connect(ui->bt_importer, &QPushButton::clicked, this, &ModelsTab::favoris_importer);
    // Has to come after setModel: the view has no selection model before that, and setModel
    // installs a new one.
    connect(ui->liste_items->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ModelsTab::gestion_bouton);
    connect(ui->liste_items, &QWidget::customContextMenuRequested, this, &ModelsTab::afficher_menu);
    connect(ui->liste_items->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &ModelsTab::order_changed);
    if (widget_attribut != nullptr)
        connect(widget_attribut, &AttributesWidget::add_options, this,
                &ModelsTab::model_ajouter_attribut);

    modification_en_cours = false;
    gestion_bouton();
}

ModelsTab::~ModelsTab() = default;

void ModelsTab::retranslate()
{
    ui->retranslateUi(this);
    // The paste tooltip is built in code from a translated text and the clipboard, so
    // retranslateUi alone would not bring it up to date.
    gestion_bouton();
}

// --- Table

QStringList ModelsTab::table_numbers() const
{
    // Reads the source model, so the numbers come in order of arrival whatever sorting the view
    // shows.
    QStringList numbers;
    for (int row = 0; row < tab_attributes_model->rowCount(); ++row)
        numbers.append(tab_attributes_model->item(row, col_opt_numero)->text());
    return numbers;
}

// With reset_model the list replaces the table; without it only numbers not yet present are added.
// For ungrouped numbers, adding 20 and 30 to a table of 10 and 20 appends 30 alone. Both ways pass
// through attribute_list_analyse, so one member of a group brings in the others.
// modification_en_cours is left to the caller, since the first load is no edit.
void ModelsTab::charger_model(const QStringList &numbers_list, bool reset_model)
{
    const QStringList numbers = attribute_list_analyse(numbers_list);
    QStringList collected;
    if (reset_model) {
        m_undefined.clear();
        tab_attributes_model->clear();
        // clear() removes the column headers along with the rows, so the labels are set again at
        // each reset.
        tab_attributes_model->setHorizontalHeaderLabels({tr("Numéro"), tr("Nom")});
        attributes_filter->setSourceModel(tab_attributes_model);
    } else {
        collected = table_numbers();
    }
    for (const QString &number : numbers) {
        // collected starts with the rows already shown and grows with each number handled, which
        // keeps every number in the table at most once.
        if (collected.contains(number))
            continue;
        collected.append(number);
        // An empty line means the number can't be shown. On a full load it is kept in m_undefined
        // so that saving still writes it; a number that was merely added is dropped.
        const QList<QStandardItem *> line = creation_line(number);
        if (!line.isEmpty())
            tab_attributes_model->appendRow(line);
        else if (reset_model)
            m_undefined.append(number);
    }
    // The direction is fixed before the header is touched, because setSortIndicator can call
    // order_changed, which writes order and order_col. It then writes back the direction just
    // applied.
    const Qt::SortOrder sort_order = order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    gestion_header();
    ui->liste_items->horizontalHeader()->setSortIndicator(order_col, sort_order);
    ui->liste_items->sortByColumn(order_col, sort_order);
}

// Builds the two cells of a row, or gives an empty list when the text is no number, the host has
// no attribute of that number, or its name is empty. A missing tarvelo counts as an unknown
// attribute. The items belong to the caller until a model takes them.
QList<QStandardItem *> ModelsTab::creation_line(const QString &number_str) const
{
    bool ok = false;
    const int number = number_str.toInt(&ok);
    if (!ok) {
        log_line(QStringLiteral("creation_line"), QStringLiteral("not a number : ") + number_str);
        return {};
    }
    const AttributeDatasPtr datas =
        tarvelo != nullptr ? tarvelo->attributes_dict.value(number_str) : AttributeDatasPtr();
    if (!datas) {
        log_line(QStringLiteral("creation_line"), QStringLiteral("not defined : ") + number_str);
        return {};
    }
    if (datas->name.isEmpty()) {
        log_line(QStringLiteral("creation_line"), QStringLiteral("empty name : ") + number_str);
        return {};
    }
    auto *number_item = new QStandardItem(number_str);
    // Stored as an integer so that 90 sorts before 207; compared as texts, "207" would come first.
    number_item->setData(number, Qt::UserRole);
    auto *name_item = new QStandardItem(datas->name);
    name_item->setData(datas->name, Qt::UserRole);
    return {number_item, name_item};
}

// Called again after each load, because clearing the model also removes the header sections, and
// the resize mode of the number column goes with them.
void ModelsTab::gestion_header()
{
    ui->bt_exporter->setEnabled(tab_attributes_model->rowCount() > 0);
    QHeaderView *header = ui->liste_items->horizontalHeader();
    header->setFixedHeight(24);
    header->setSectionResizeMode(col_opt_numero, QHeaderView::ResizeToContents);
}

// Derives the button states from the selection, the row count and the window's clipboard.
// afficher_menu reads these states, so a change here changes the context menu too. A copy in one
// tab updates that tab at once; the others catch up when Models calls this on showing them.
void ModelsTab::gestion_bouton()
{
    const bool selection = ui->liste_items->selectionModel() != nullptr &&
                           !ui->liste_items->selectionModel()->selectedRows().isEmpty();
    ui->bt_supprimer->setEnabled(selection);
    ui->copy_bt->setEnabled(selection);
    ui->bt_exporter->setEnabled(tab_attributes_model->rowCount() > 0);
    const QStringList clipboard =
        widget_models != nullptr ? widget_models->model_clipboard : QStringList();
    ui->paste_bt->setEnabled(!clipboard.isEmpty());
    QString tooltip = tr("Coller (CTRL+ V)");
    if (!clipboard.isEmpty())
        tooltip += QLatin1Char('\n') + clipboard.join(QLatin1Char('\n'));
    ui->paste_bt->setToolTip(tooltip);
}

// Offers the same actions as the buttons, each only while its button is enabled, and a section
// title only if at least one of its entries can follow.
void ModelsTab::afficher_menu(const QPoint &point)
{
    MyContextMenu menu;
    if (ui->bt_attributs->isEnabled() || ui->bt_supprimer->isEnabled())
        menu.add_title(tr("Édition"));
    if (ui->bt_attributs->isEnabled())
        menu.add_action(get_icon(attribute_add_icon), tr("Ajouter attribut"),
                        [this] { ouvrir_attributs(); });
    if (ui->bt_supprimer->isEnabled())
        menu.add_action(get_icon(delete_icon), tr("Supprimer attribut"), [this] { supprimer(); });
    if (ui->copy_bt->isEnabled())
        menu.add_action(get_icon(copy_icon), tr("Copier attribut"),
                        [this] { model_copy_attribute(); });
    if (ui->paste_bt->isEnabled())
        menu.add_action(get_icon(paste_icon), tr("Coller attribut"),
                        [this] { model_paste_attribute(); });
    if (ui->bt_importer->isEnabled() || ui->bt_exporter->isEnabled())
        menu.add_title(tr("Import / Export"));
    if (ui->bt_importer->isEnabled())
        menu.add_action(get_icon(favorite_open_icon), tr("Importer favoris"),
                        [this] { favoris_importer(); });
    if (ui->bt_exporter->isEnabled())
        menu.add_action(get_icon(favorite_save_icon), tr("Exporter favoris"),
                        [this] { favoris_exporter(); });
    // The view is a scroll area, so the point it reports is relative to its viewport and must be
    // mapped from there; mapping from the view would shift the menu by the header's height.
    menu.exec(ui->liste_items->viewport()->mapToGlobal(point));
}

// --- Editing

void ModelsTab::ouvrir_attributs()
{
    if (widget_attribut == nullptr)
        return;
    // Hands over the numbers already in the model. The user's choice comes back later through the
    // add_options signal, into model_ajouter_attribut.
    widget_attribut->attribute_show(chooser_mode_model, widget_models, creation_liste_model());
}

void ModelsTab::model_ajouter_attribut(const QStringList &numbers_list)
{
    // The chooser's signal reaches every tab: only the one on show takes the numbers.
    if (!isVisible() || numbers_list.isEmpty())
        return;
    // Merges instead of replacing. The tab counts as modified afterwards even if all the numbers
    // were already there.
    charger_model(numbers_list, false);
    modification_en_cours = true;
}

// Removes the selected rows together with the rest of their groups. A group can't stay incomplete,
// since attribute_list_analyse would bring all of it back from any remaining member at the next
// load.
void ModelsTab::supprimer()
{
    ui->liste_items->setFocus();
    QStringList numbers;
    // Collects number texts and not row indexes: the selection speaks of sorted proxy rows, the
    // removal works on the source model, and indexes shift with each row removed.
    for (const QModelIndex &index : ui->liste_items->selectionModel()->selectedRows(col_opt_numero))
        numbers.append(index.data().toString());
    // The list grows while it is walked, hence the index loop, which reads size() afresh.
    // Selecting one member of a group of three appends the other two; their own turns find nothing
    // new, and the loop ends.
    for (int position = 0; position < numbers.size(); ++position) {
        for (const QString &member : group_members(numbers.at(position))) {
            if (!numbers.contains(member))
                numbers.append(member);
        }
    }
    for (const QString &number : qAsConst(numbers)) {
        for (int row = 0; row < tab_attributes_model->rowCount(); ++row) {
            // A number has at most one row, so the search stops at the first match. A group member
            // that is not in the table simply finds no row.
            if (tab_attributes_model->item(row, col_opt_numero)->text() == number) {
                tab_attributes_model->removeRow(row);
                break;
            }
        }
    }
    ui->liste_items->clearSelection();
    ui->liste_items->setFocus();
    gestion_header();
    gestion_bouton();
    modification_en_cours = true;
}

void ModelsTab::model_copy_attribute()
{
    if (widget_models == nullptr)
        return;
    const QModelIndexList rows = ui->liste_items->selectionModel()->selectedRows(col_opt_numero);
    // Leaving before the clear keeps the earlier clipboard when nothing is selected.
    if (rows.isEmpty())
        return;
    widget_models->model_clipboard.clear();
    // Only the selected numbers are copied, without their groups; the paste completes a group when
    // charger_model analyses the list.
    for (const QModelIndex &index : rows)
        widget_models->model_clipboard.append(index.data().toString());
    gestion_bouton();
}

void ModelsTab::model_paste_attribute()
{
    if (widget_models == nullptr || widget_models->model_clipboard.isEmpty())
        return;
    // Takes the same path as numbers from the chooser, so duplicates are skipped and the tab must
    // be visible.
    model_ajouter_attribut(widget_models->model_clipboard);
}

void ModelsTab::order_changed(int column, Qt::SortOrder sort_order)
{
    // The header can also report a section that is neither column, such as -1 for no sorting; the
    // last usable choice is then kept.
    if (column != col_opt_numero && column != col_opt_nom)
        return;
    order_col = column;
    // Same coding as charger_model reads and model_save_config stores: 1 for descending, 0 for
    // ascending. A new sort does not raise modification_en_cours.
    order = sort_order == Qt::DescendingOrder ? 1 : 0;
}

// Gives the numbers in the order of attributes_order_list, then those it does not name in order of
// arrival. If that list held 10 and 20, a table of 30, 20, 10 would give 10, 20, 30. The sorting
// of the view has no influence.
QStringList ModelsTab::creation_liste_model() const
{
    const QStringList numbers = table_numbers();
    QStringList result;
    for (const QString &number : attributes_order_list) {
        if (numbers.contains(number))
            result.append(number);
    }
    for (const QString &number : numbers) {
        if (!result.contains(number))
            result.append(number);
    }
    return result;
}

// The list for saving: the table's numbers, then the ones the last full load could not show.
// Export uses creation_liste_model instead and leaves those out.
QStringList ModelsTab::stored_numbers() const
{
    QStringList numbers = creation_liste_model();
    for (const QString &number : m_undefined) {
        if (!numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

// --- Files

QStringList ModelsTab::picker_shortcuts() const
{
    QStringList shortcuts{app_export_path};
    if (tarvelo != nullptr && tarvelo->tarvelo_paths != nullptr)
        shortcuts << tarvelo->tarvelo_paths->std_path << tarvelo->tarvelo_paths->prj_path
                  << tarvelo->tarvelo_paths->usr_path;
    return shortcuts;
}

void ModelsTab::favoris_importer()
{
    const BrowserFile picker(this, application_title, QString(), app_export_path, false, false,
                             model_setting_file, QStringLiteral("path_import"), true,
                             PickerFilters{{tr("Fichier CSV"), {csv_extension}}},
                             picker_shortcuts());
    if (picker.result().isEmpty())
        return;
    // The success message belongs to the button and menu path; a dropped file goes straight to
    // favoris_lecture and is read without it.
    if (favoris_lecture(picker.result()))
        message_show(tr("L'import s'est correctement déroulé !"), valid_icon);
}

// Replaces the model's list with the one in the file. The content is checked before the table is
// touched, so a false result means the model is unchanged.
bool ModelsTab::favoris_lecture(const QString &file_path)
{
    if (!QFileInfo(file_path).isFile()) {
        log_line(QStringLiteral("favoris_lecture"), QStringLiteral("no file : ") + file_path);
        return false;
    }
    QString text = read_file_to_text(file_path);
    // A byte order mark would stay attached to the first number, which would then no longer read
    // as one.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A list of one number has no comma; a final separator or line end is no entry.
    QStringList pieces;
    // Splits at the separator favoris_ecriture writes, a comma and a space. "12, 34, " followed by
    // a line end gives three pieces, of which the last is blank after trimming and is dropped.
    for (const QString &piece : text.split(QStringLiteral(", "))) {
        if (!piece.trimmed().isEmpty())
            pieces.append(piece.trimmed());
    }
    const QStringList read = model_verification(pieces);
    QStringList usable;
    // usable only answers whether at least one row would appear. charger_model gets the full list
    // and does its own filtering.
    for (const QString &number : attribute_list_analyse(read)) {
        if (!creation_line(number).isEmpty())
            usable.append(number);
    }
    if (usable.isEmpty()) {
        // Nothing the table could show: keep the model as it is.
        log_line(QStringLiteral("favoris_lecture"), QStringLiteral("no number : ") + file_path);
        message_show(tr("Aucun élément n'a été trouvé"), warning_icon);
        return false;
    }
    charger_model(read);
    // The imported list replaces the model's: what the host does not define is left out.
    m_undefined.clear();
    modification_en_cours = true;
    return true;
}

void ModelsTab::favoris_exporter()
{
    // Taken before the picker opens and handed to favoris_ecriture as it is, so an empty model is
    // refused before a file name is asked for.
    const QStringList numbers = creation_liste_model();
    if (numbers.isEmpty()) {
        message_show(tr("Aucun élément à exporter."), warning_icon);
        return;
    }
    const BrowserFile picker(
        this, application_title, app_export_path + nom_onglet + csv_extension, QString(), true,
        false, model_setting_file, QStringLiteral("path_export"), true,
        PickerFilters{{tr("Fichier CSV"), {csv_extension}}}, picker_shortcuts());
    if (picker.result().isEmpty())
        return;
    favoris_ecriture(numbers, picker.result());
}

bool ModelsTab::favoris_ecriture(const QStringList &numbers, const QString &file_path)
{
    QString error;
    // Latin-1 loses nothing here, since the texts in the table have all passed toInt.
    if (write_file_atomic(file_path, numbers.join(QStringLiteral(", ")).toLatin1(), &error))
        return true;
    log_line(QStringLiteral("favoris_ecriture"), file_path + QStringLiteral(" : ") + error);
    message_show(file_write_failure(file_path, error), error_icon);
    return false;
}

// --- Drop

QString ModelsTab::dropped_file(const QMimeData *mime) const
{
    // The one rule the three drag handlers share: exactly one URL, pointing to a local file that
    // favorites_import_verification accepts. An address that is not local gives an empty path from
    // toLocalFile.
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1)
        return QString();
    const QString path = mime->urls().first().toLocalFile();
    return favorites_import_verification(path) ? path : QString();
}

void ModelsTab::dragEnterEvent(QDragEnterEvent *event)
{
    if (dropped_file(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Without this acceptance Qt sends the widget neither the move events nor the drop.
    event->acceptProposedAction();
}

void ModelsTab::dragMoveEvent(QDragMoveEvent *event)
{
    if (dropped_file(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Forces a copy whatever the source proposes, so that a file manager does not treat the drop
    // as a move and remove the file.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ModelsTab::dropEvent(QDropEvent *event)
{
    const QString path = dropped_file(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    // The drop is accepted whatever the reading gives; when a file holds no usable number,
    // favoris_lecture tells the user itself.
    favoris_lecture(path);
    event->accept();
}

// A QWidget subclass does not paint a style sheet background by itself; drawing PE_Widget through
// the style makes it appear.
void ModelsTab::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
