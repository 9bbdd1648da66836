/*
 * Shows and edits one element's layer, pen, line type and colour through four editable Qt combo
 * boxes, plus three tick boxes whose sum decides which of the last three are hidden. Cells come in
 * through bind, chargement copies them into the widgets, and a commit runs from verification_datas
 * (text to list row) to mise_a_jour (widgets to cells and the change signal). The label beside a
 * combo holds the number of the entry in effect, and later steps read it rather than the cell. The
 * layer must be handled before the tick boxes, because layer "0" clears them and hides their line.
 */
#include "attributelayer.h"

#include "ui_attributelayer.h"
#include "widgetstructure.h"

#include "attributes/attributesdetailloader.h"
#include "attributes/editorrequest.h"
#include "attributes/panelcontext.h"
#include "foundation/apptext.h"
#include "foundation/choiceindex.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/longlistcombo.h"
#include "foundation/ui/looks.h"
#include "foundation/validatordouble.h"
#include "foundation/validatorint.h"
#include "foundation/validatormodel.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogrows.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

const QString number_141 = QStringLiteral("141");
const QString number_349 = QStringLiteral("349");
// Used in two roles: as the number of the standard layer in 141, and as the flags value in 349
// that takes nothing from the layer.
const QString standard_layer = QStringLiteral("0");

// Gives an empty string for a null model, a row or column out of range, or a cell without an item,
// so callers can compare the result directly. In these lists column 0 is read as an entry's number
// and column 1 as its text.
QString cell_text(const QStandardItemModel *model, int row, int column)
{
    const QStandardItem *item = model != nullptr ? model->item(row, column) : nullptr;
    return item != nullptr ? item->text() : QString();
}

} // namespace

AttributeLayer::AttributeLayer(const EditorRequest &request, const PanelContext &context,
                               QWidget *parent)
    : AttributeEditor(parent), tarvelo(context.tarvelo), ui(std::make_unique<Ui::AttributeLayer>()),
      m_empty_list(std::make_unique<QStandardItemModel>(0, 2))
{
    ui->setupUi(this);
    // Picks a list through a pointer to member and gives null without host data; combo_setup later
    // replaces that null with the empty list.
    const auto list = [this](QStandardItemModel *TarveloDatas::*field) {
        return tarvelo != nullptr ? tarvelo->*field : nullptr;
    };
    // The positions are fixed: bind's table of lists and the slots below address these entries as
    // 0 to 3. An entry keeps the addresses of the qs_ pointers, not the cells themselves, so bind
    // can point the form at another element without building this array again.
    m_members = {Member{number_141, ui->value_141, ui->index_141, &qs_141_val, &qs_141_ind,
                        list(&TarveloDatas::model_layers), 0, QString()},
                 Member{QStringLiteral("346"), ui->value_346, ui->index_346, &qs_346_val,
                        &qs_346_ind, list(&TarveloDatas::model_pen), 0, QString()},
                 Member{QStringLiteral("345"), ui->value_345, ui->index_345, &qs_345_val,
                        &qs_345_ind, list(&TarveloDatas::model_line), 2, QString()},
                 Member{QStringLiteral("347"), ui->value_347, ui->index_347, &qs_347_val,
                        &qs_347_ind, list(&TarveloDatas::model_color), 0, QString()}};
    // Runs before the validator and the connections: the validator needs a list that is no longer
    // null, and an index change during setup must not reach a slot that would commit it.
    for (Member &entry : m_members)
        combo_setup(entry);
    get_look_combobox(ui->value_141);
    ui->value_141->setValidator(new ValidatorModel(m_members[0].list, 1, ui->value_141));
    ui->value_346->setValidator(new ValidatorDouble({}, {}, ui->value_346));
    ui->value_345->setValidator(new ValidatorInt({}, {}, ui->value_345));
    ui->value_347->setValidator(new ValidatorInt({}, {}, ui->value_347));
    // The boxes are connected by clicked, which setChecked does not emit. Loading and resetting
    // can therefore tick them from code without starting a commit.
    for (QCheckBox *box : {ui->value_349_stroke, ui->value_349_pen, ui->value_349_color}) {
        box->setStyleSheet(checkbox_style);
        connect(box, &QCheckBox::clicked, this, &AttributeLayer::changement_chb);
    }
    set_appearance_button(ui->lock_141);
    connect(ui->lock_141, &QPushButton::clicked, this, &AttributeLayer::afficher_choix_layer);
    connect(ui->value_141, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeLayer::changement_layer);
    connect(ui->value_346, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeLayer::changement_epaisseur);
    connect(ui->value_345, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeLayer::changement_type);
    connect(ui->value_347, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeLayer::changement_couleur);
    take_form();
    // Inside a constructor this call reaches this class's own bind. It compares the lists with
    // those stored above, so the combos must have been set up first.
    bind(request, context);
}

AttributeLayer::~AttributeLayer() = default;

// Gives all nine cell pointers a fresh empty item owned by this object. The old free items are
// destroyed one by one as their slots are refilled, so no pointer to one may be kept across this
// call.
void AttributeLayer::free_cells_take()
{
    QStandardItem **cells[] = {&qs_141_val, &qs_141_ind, &qs_349,     &qs_346_val, &qs_346_ind,
                               &qs_345_val, &qs_345_ind, &qs_347_val, &qs_347_ind};
    for (size_t index = 0; index < m_free_cells.size(); ++index) {
        m_free_cells[index] = std::make_unique<QStandardItem>();
        *cells[index] = m_free_cells[index].get();
    }
}

// Points the form at another element without rebuilding its widgets. Values are not shown here;
// that is left to chargement.
bool AttributeLayer::bind(const EditorRequest &request, const PanelContext &context)
{
    if (context.tarvelo != tarvelo)
        return false;
    QStandardItemModel *TarveloDatas::*const lists[] = {
        &TarveloDatas::model_layers, &TarveloDatas::model_pen, &TarveloDatas::model_line,
        &TarveloDatas::model_color};
    // The same host object may meanwhile hold other list models, and the combos still show the old
    // ones. The check must stay ahead of the reset and the new cells, so that a refusal leaves the
    // form untouched.
    for (size_t index = 0; index < m_members.size(); ++index) {
        QStandardItemModel *list = tarvelo != nullptr ? tarvelo->*lists[index] : nullptr;
        if (m_members[index].list != (list != nullptr ? list : m_empty_list.get()))
            return false;
    }
    const FormReset reset(this);
    // Cells the element lacks keep free ones: a former element's may hold what the user chose
    // for it.
    free_cells_take();
    for (Member &entry : m_members)
        entry.shown.clear();
    // The element's cells and the members' titles.
    const struct
    {
        const char *number;
        QStandardItem **value;
        QStandardItem **index;
        // 349 has no index cell, hence its null entry in this table.
        QLabel *label;
    } members[] = {
        {"141", &qs_141_val, &qs_141_ind, ui->name_141},
        {"349", &qs_349, nullptr, ui->name_349},
        {"346", &qs_346_val, &qs_346_ind, ui->name_346},
        {"345", &qs_345_val, &qs_345_ind, ui->name_345},
        {"347", &qs_347_val, &qs_347_ind, ui->name_347},
    };
    for (const auto &member : members) {
        const QString number = QString::fromLatin1(member.number);
        // A member the request does not supply keeps its free cells from above, and its title
        // stays as it was.
        if (!request.member_cells(number, member.value, member.index))
            continue;
        const AttributeDatasPtr definition =
            tarvelo != nullptr ? tarvelo->attributes_dict.value(number) : AttributeDatasPtr();
        if (definition) {
            member.label->setText(definition->name);
            member.label->setToolTip(definition->tooltips);
        }
    }
    return true;
}

// The combos are represented by their line edits, so they must be editable; lineEdit() gives null
// otherwise.
QList<QWidget *> AttributeLayer::watched_controls() const
{
    return {ui->value_141->lineEdit(), ui->value_346->lineEdit(),
            ui->value_345->lineEdit(), ui->value_347->lineEdit(),
            ui->value_349_stroke,      ui->value_349_pen,
            ui->value_349_color,       ui->lock_141};
}

AttributeLayer::Member &AttributeLayer::member(const QString &number)
{
    for (Member &entry : m_members) {
        if (entry.number == number)
            return entry;
    }
    return m_members[0];
}

void AttributeLayer::combo_setup(Member &entry)
{
    if (entry.list == nullptr)
        entry.list = m_empty_list.get();
    QComboBox *combo = entry.combo;
    const bool previews = entry.number != number_141;
    show_long_list(combo, entry.list, previews ? QSize(200, 18) : QSize());
    if (previews) {
        // A preview a little narrower than the list's leaves room for the number beside it
        // ("0.50") at the attribute panel's usual width.
        combo->setIconSize(QSize(180, 18));
    }
    combo->installEventFilter(this);
}

// Pen and colour without line type give 1 + 4 = 5; chargement_style takes the sum apart again with
// the same bits.
int AttributeLayer::flags_of(bool pen, bool line_type, bool colour)
{
    return (pen ? 1 : 0) + (line_type ? 2 : 0) + (colour ? 4 : 0);
}

// Shows the stored cells without committing, as the blocked signals keep the index change from the
// slots. The row is searched by the stored text, while the label takes the stored number, which
// lets verification_datas tell apart entries of equal text. A text that is not in the list leaves
// the field empty and the label at "-1"; the cells keep their content.
void AttributeLayer::combo_load(Member &entry)
{
    QComboBox *combo = entry.combo;
    const QSignalBlocker blocker(combo);
    entry.label->setText((*entry.index)->text());
    const int row = ChoiceIndex::of(entry.list)->find_row((*entry.value)->text(), 1);
    combo->setCurrentIndex(row);
    if (row < 0) {
        combo->lineEdit()->clear();
        entry.label->setText(QStringLiteral("-1"));
    }
    entry.shown = combo->currentText();
}

// The layer's label and the 349 label must both be filled before the last two calls, which read
// them to set the boxes and to hide lines.
void AttributeLayer::chargement(int)
{
    combo_load(m_members[0]);
    ui->index_349->setText(qs_349->text());
    for (size_t index = 1; index < m_members.size(); ++index)
        combo_load(m_members[index]);
    gestion_checkbox();
    chargement_style();
}

// The element is found through the layer's value cell, whichever member is being changed. Its guid
// must be stored as a string, since the change signal names the element by it.
QStandardItem *AttributeLayer::owner() const
{
    QStandardItem *element = catalog_parent(qs_141_val);
    const QVariant guid = element != nullptr ? element->data(guid_role) : QVariant();
    if (!CatalogItem::is_element(element) || guid.type() != QVariant::String) {
        logger.print({QStringLiteral("graphic"), QStringLiteral("AttributeLayer"),
                      QStringLiteral("owner"), QStringLiteral("no owner")});
        return nullptr;
    }
    return element;
}

// Turns the combo's text into a list row, sets text and number from that row and commits them. A
// blank text is a valid choice, committed as an empty value with number "-1". An unknown text
// restores the stored value and still returns true; false comes only from mise_a_jour when no
// owner is found.
bool AttributeLayer::verification_datas(Member &entry, const QString &chosen_number)
{
    QComboBox *combo = entry.combo;
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty()) {
        {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(-1);
            combo->lineEdit()->clear();
        }
        entry.label->setText(QStringLiteral("-1"));
        return mise_a_jour(entry);
    }
    QString search = text;
    // With a fill of 2, a typed "5" is looked up as "05"; longer texts and members with a fill of
    // 0 are searched as typed.
    if (entry.fill > 0 && search.size() < entry.fill)
        search = search.rightJustified(entry.fill, QLatin1Char('0'));
    // The entry in effect wins among entries of equal text, so that a stored number never
    // moves to another entry of the same name.
    const QString wanted = chosen_number.isEmpty() ? entry.label->text() : chosen_number;
    // The first row with the right text is kept as a fallback while the search goes on for one
    // that also has the wanted number. With "Wall" at numbers 12 and 40 and 40 in effect, the
    // result is 40; if neither number is wanted, it is 12.
    int row = -1;
    for (int candidate = 0; candidate < entry.list->rowCount(); ++candidate) {
        if (cell_text(entry.list, candidate, 1) != search)
            continue;
        if (row < 0)
            row = candidate;
        if (cell_text(entry.list, candidate, 0) == wanted) {
            row = candidate;
            break;
        }
    }
    if (row < 0) {
        const QSignalBlocker blocker(combo);
        combo->lineEdit()->setText((*entry.value)->text());
        entry.label->setText((*entry.index)->text());
        entry.shown = combo->currentText();
        return true;
    }
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(row);
        combo->lineEdit()->setText(cell_text(entry.list, row, 1));
    }
    // The number must be in the label before the commit, because mise_a_jour takes the new index
    // from there.
    entry.label->setText(cell_text(entry.list, row, 0));
    return mise_a_jour(entry);
}

// Compares the widgets with the cells and writes only a real difference. Old texts are copied
// before the cells are overwritten, since the undo record and the change list need them.
bool AttributeLayer::mise_a_jour(Member &entry)
{
    entry.shown = entry.combo->currentText();
    QStandardItem *value = *entry.value;
    QStandardItem *index = *entry.index;
    const QString old_value = value->text();
    const QString old_index = index->text();
    const QString new_value = entry.combo->currentText();
    const QString new_index = entry.label->text();
    if (old_value == new_value && old_index == new_index)
        return true;
    // A hidden combo commits nothing, so a member taken from the layer keeps its stored value.
    if (!entry.combo->isVisible())
        return true;
    QStandardItem *element = owner();
    if (element == nullptr) {
        // Nothing is written that no undo step could take back.
        const QSignalBlocker blocker(entry.combo);
        entry.combo->lineEdit()->setText(old_value);
        // Restoring the label also matters to changement_layer, whose next steps read it to decide
        // whether the standard layer is in effect.
        entry.label->setText(old_index);
        return false;
    }
    const AttributesDetailLoader::Writing writing(loader());
    value->setText(new_value);
    index->setText(new_index);
    QList<AttributeModifyData> records{AttributeModifyData(entry.number, old_value, old_index)};
    AttributeChanges changes{{entry.number, {old_value, new_value}}};
    // Choosing layer "0" also clears the flags, and both changes travel in one signal so that one
    // undo brings both back. Going from layer "3" with flags "5" reports 141 from "3"'s name to
    // the new one and 349 from "5" to "0". The 349 cell itself is written afterwards by
    // mise_a_jour_chb, so the flags label must still hold the old sum here.
    if (entry.number == number_141 && new_index == standard_layer &&
        ui->index_349->text() != standard_layer) {
        changes.append({number_349, {qs_349->text(), standard_layer}});
        records.append(AttributeModifyData(number_349, qs_349->text()));
    }
    emit attribute_changed_signal(element->data(guid_role).toString(), records, element->text(),
                                  changes, app_text.layer_group_text());
    return true;
}

bool AttributeLayer::changement_layer()
{
    // The commit comes first: gestion_checkbox sets the flags label to "0" for the standard layer,
    // and mise_a_jour would then no longer see that 349 has to join the step.
    const bool done = verification_datas(m_members[0]);
    gestion_checkbox();
    chargement_style();
    return done;
}

bool AttributeLayer::changement_epaisseur()
{
    return verification_datas(m_members[1]);
}

bool AttributeLayer::changement_type()
{
    return verification_datas(m_members[2]);
}

bool AttributeLayer::changement_couleur()
{
    return verification_datas(m_members[3]);
}

// For the standard layer, hides the line of boxes and resets boxes, label and cell to no flags.
// For other layers it only shows the line, leaving the boxes to chargement_style.
void AttributeLayer::gestion_checkbox()
{
    const bool standard = ui->index_141->text() == standard_layer;
    ui->line_349->setVisible(!standard);
    if (!standard)
        return;
    for (QCheckBox *box : {ui->value_349_stroke, ui->value_349_pen, ui->value_349_color})
        box->setChecked(false);
    ui->index_349->setText(standard_layer);
    mise_a_jour_chb();
}

void AttributeLayer::chargement_style()
{
    if (ui->index_141->text() == standard_layer) {
        for (QCheckBox *box : {ui->value_349_stroke, ui->value_349_pen, ui->value_349_color})
            box->setChecked(false);
    } else {
        bool ok = false;
        const int flags = ui->index_349->text().toInt(&ok);
        // Only sums of the three bits are accepted; a text that is no number, or one outside 0 to
        // 7, leaves all boxes clear. A "5" ticks the boxes for 1 and 4 and leaves the one for 2
        // clear.
        const bool known = ok && flags >= 0 && flags <= 7;
        ui->value_349_stroke->setChecked(known && (flags & 1));
        ui->value_349_pen->setChecked(known && (flags & 2));
        ui->value_349_color->setChecked(known && (flags & 4));
    }
    changement_chb();
}

void AttributeLayer::changement_chb()
{
    ui->line_346->setVisible(!ui->value_349_stroke->isChecked());
    ui->line_345->setVisible(!ui->value_349_pen->isChecked());
    ui->line_347->setVisible(!ui->value_349_color->isChecked());
    fit_height();
    ui->index_349->setText(
        QString::number(flags_of(ui->value_349_stroke->isChecked(), ui->value_349_pen->isChecked(),
                                 ui->value_349_color->isChecked())));
    mise_a_jour_chb();
}

void AttributeLayer::mise_a_jour_chb()
{
    const QString old_value = qs_349->text();
    const QString new_value = ui->index_349->text();
    if (old_value == new_value || !isVisible())
        return;
    const AttributesDetailLoader::Writing writing(loader());
    // The cell is brought up to date without a signal, because mise_a_jour has already reported
    // this change together with the layer; a second signal would add another undo step.
    if (ui->index_141->text() == standard_layer) {
        // The reset that goes with the standard layer belongs to the layer's own step.
        qs_349->setText(new_value);
        return;
    }
    QStandardItem *element = owner();
    // Leaves the cell as it was, since the write comes only after the owner is known.
    if (element == nullptr)
        return;
    qs_349->setText(new_value);
    emit attribute_changed_signal(
        element->data(guid_role).toString(), {AttributeModifyData(number_349, old_value)},
        element->text(), {{number_349, {old_value, new_value}}}, app_text.layer_group_text());
}

void AttributeLayer::afficher_choix_layer()
{
    formula_close();
    structure_popup()->widget_structure_show(
        QStringLiteral("layer"), tarvelo != nullptr ? tarvelo->model_layers_view : nullptr,
        m_members[0].list, ui->index_141->text());
}

// Takes a layer chosen in the window. The text is set with the combo's signals blocked, and the
// number is passed along so that, among layers of equal name, the chosen one is committed rather
// than the one in effect. The flags then follow in the same order as in changement_layer.
void AttributeLayer::popup_enregitrer(const QString &numero, const QString &valeur)
{
    {
        const QSignalBlocker blocker(ui->value_141);
        ui->value_141->lineEdit()->setText(valeur);
    }
    verification_datas(m_members[0], numero);
    gestion_checkbox();
    chargement_style();
}

bool AttributeLayer::eventFilter(QObject *watched, QEvent *event)
{
    for (Member &entry : m_members) {
        QComboBox *combo = entry.combo;
        if (watched != combo)
            continue;
        // While the list is open its events belong to the list, so nothing is committed or
        // restored here; the event still goes on to the base class.
        if (combo->view() != nullptr && combo->view()->isVisible())
            break;
        switch (event->type()) {
        case QEvent::FocusOut:
            // Focus alone is no edit: only a changed text is looked up and written.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
                combo->currentText() != entry.shown) {
                // A layer change must go through changement_layer, because the boxes and hidden
                // lines depend on it; the other three need only the lookup and commit.
                if (entry.number == number_141)
                    changement_layer();
                else
                    verification_datas(entry);
            }
            break;
        case QEvent::Wheel:
        case QEvent::KeyPress:
            // The callback reloads the combo from its cells, which discards a typed text that was
            // not committed.
            if (list_event_taken(combo, event, [this, &entry] { combo_load(entry); }))
                return true;
            break;
        default:
            break;
        }
        break;
    }
    return AttributeEditor::eventFilter(watched, event);
}

WidgetStructure *AttributeLayer::structure_popup()
{
    // Made when first asked for: a panel row is rebuilt at every selection, the window rarely
    // opened.
    if (widget_popup == nullptr) {
        // This editor is the parent, so Qt deletes the window with it; the signal is connected
        // once, on creation.
        widget_popup = new WidgetStructure(this);
        connect(widget_popup, &WidgetStructure::layer_modif, this,
                &AttributeLayer::popup_enregitrer);
    }
    return widget_popup;
}
