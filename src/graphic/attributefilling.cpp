/*
 * Edits an element's filling, held in four attributes: 118 gives the kind, 111 the hatching,
 * pattern, style or lone colour, 252 the colour behind a hatching or pattern, and 336 a texture
 * path. bind points the members at the element's cells, chargement fills the form from them, and a
 * click on a box rewrites the whole group through group_write. A change within a list goes through
 * verification_datas and mise_a_jour, which write one attribute; a new path goes through
 * mise_a_jour_surface. These writers ask owner for the element first, then set the cells and emit
 * the old values.
 */
#include "attributefilling.h"

#include "ui_attributefilling.h"
#include "widgetapercu.h"
#include "widgetstructure.h"

#include "attributes/attributesdetailloader.h"
#include "attributes/editorrequest.h"
#include "attributes/panelcontext.h"
#include "foundation/apptext.h"
#include "foundation/choiceindex.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/ui/browserfile.h"
#include "foundation/ui/longlistcombo.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/popupplacement.h"
#include "foundation/validatorint.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"
#include "tree/catalogitem.h"
#include "tree/catalogrows.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <array>
#include <utility>

namespace {

// The index that means no choice, in the cells as in the labels. For the background colour,
// chargement takes an empty index the same way.
const QString none_index = QStringLiteral("-1");

// A null model, a row outside it and a cell never filled all give the empty text, so callers need
// no test of their own.
QString cell_text(const QStandardItemModel *model, int row, int column)
{
    const QStandardItem *item = model != nullptr ? model->item(row, column) : nullptr;
    return item != nullptr ? item->text() : QString();
}

// Changes the text without moving the current index, so the two may differ. That is why
// verification_datas works from currentText, which on an editable combo is the text of its line.
// With the combo's signals blocked, nothing is looked up or stored.
void edit_text_set(QComboBox *combo, const QString &text)
{
    const QSignalBlocker blocker(combo);
    combo->lineEdit()->setText(text);
}

} // namespace

AttributeFilling::AttributeFilling(const EditorRequest &request, const PanelContext &context,
                                   QWidget *parent)
    : AttributeEditor(parent), tarvelo(context.tarvelo), paths(TexturePaths::of(tarvelo)),
      ui(std::make_unique<Ui::AttributeFilling>()),
      m_empty_list(std::make_unique<QStandardItemModel>(0, 2))
{
    ui->setupUi(this);
    // Takes the list as a pointer to member, so that a missing host gives null for each of the
    // four; combo_setup then puts the empty list in its place.
    const auto host = [this](QStandardItemModel *TarveloDatas::*field) {
        return tarvelo != nullptr ? tarvelo->*field : nullptr;
    };
    combo_setup(ui->hachurage, host(&TarveloDatas::model_haching));
    combo_setup(ui->motif, host(&TarveloDatas::model_pattern));
    combo_setup(ui->couleur, host(&TarveloDatas::model_color));
    combo_setup(ui->style, host(&TarveloDatas::model_style));
    ui->couleur->setIconSize(QSize(200, 18));
    // The style list is left out: its text is not held to integers here, and
    // verification_datas_style looks it up unpadded.
    for (QComboBox *combo : {ui->hachurage, ui->motif, ui->couleur})
        combo->setValidator(new ValidatorInt({}, {}, combo));
    // Connected after the combos have their models: setting a model can move the current index,
    // and the handlers read cells that exist only once bind has run.
    connect(ui->hachurage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeFilling::verification_datas_hachurage);
    connect(ui->motif, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeFilling::verification_datas_motif);
    connect(ui->couleur, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeFilling::verification_datas_couleur);
    connect(ui->style, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttributeFilling::verification_datas_style);

    for (QCheckBox *box :
         {ui->chb_hachurage, ui->chb_motif, ui->chb_couleur, ui->chb_surface, ui->chb_style})
        box->setStyleSheet(checkbox_style);
    // clicked answers the user and, unlike toggled, is not emitted by setChecked, so a box ticked
    // from code writes nothing.
    connect(ui->chb_hachurage, &QCheckBox::clicked, this, &AttributeFilling::chb_hachurage_clic);
    connect(ui->chb_motif, &QCheckBox::clicked, this, &AttributeFilling::chb_motif_clic);
    connect(ui->chb_couleur, &QCheckBox::clicked, this, &AttributeFilling::chb_couleur_clic);
    connect(ui->chb_surface, &QCheckBox::clicked, this, &AttributeFilling::chb_surface_clic);
    connect(ui->chb_style, &QCheckBox::clicked, this, &AttributeFilling::chb_style_clic);

    set_appearance_button(ui->browser_bt);
    set_appearance_button(ui->bt_option);
    connect(ui->browser_bt, &QPushButton::clicked, this, &AttributeFilling::parcourir_surface);
    connect(ui->preview_bt, &QPushButton::clicked, this, &AttributeFilling::afficher_apercu);
    connect(ui->bt_option, &QPushButton::clicked, this, &AttributeFilling::afficher_choix_surface);

    for (QWidget *watched :
         {static_cast<QWidget *>(ui->surface), static_cast<QWidget *>(ui->chb_surface)})
        watched->installEventFilter(this);
    take_form();
    bind(request, context);
}

AttributeFilling::~AttributeFilling() = default;

// Points all six cell members at fresh, empty items that belong to no model. The form's code can
// thus read and write through them without testing for null, even when the element has only some
// of the attributes.
void AttributeFilling::free_cells_take()
{
    // Needs at least as many entries as m_free_cells, whose size bounds the loop. Each replaced
    // item is destroyed, so its pointer has to be renewed in the same pass.
    QStandardItem **cells[] = {&qs_118,     &qs_111_val, &qs_111_ind,
                               &qs_252_val, &qs_252_ind, &qs_336};
    for (size_t index = 0; index < m_free_cells.size(); ++index) {
        m_free_cells[index] = std::make_unique<QStandardItem>();
        *cells[index] = m_free_cells[index].get();
    }
}

// Moves the editor to another element, but only for the host data and the lists its combos were
// built on. Otherwise it gives false, and because these tests come first, the form and its cells
// are then still as they were. It sets cells and titles; the choices themselves are shown by
// chargement.
bool AttributeFilling::bind(const EditorRequest &request, const PanelContext &context)
{
    if (context.tarvelo != tarvelo)
        return false;
    const struct
    {
        QComboBox *combo;
        QStandardItemModel *TarveloDatas::*list;
    } lists[] = {{ui->hachurage, &TarveloDatas::model_haching},
                 {ui->motif, &TarveloDatas::model_pattern},
                 {ui->couleur, &TarveloDatas::model_color},
                 {ui->style, &TarveloDatas::model_style}};
    for (const auto &entry : lists) {
        QStandardItemModel *list = tarvelo != nullptr ? tarvelo->*entry.list : nullptr;
        // A list the host lacks is matched by the empty one, as combo_setup arranged. A host that
        // has since put another model in place of one of the four is refused here.
        if (list_of(entry.combo) != (list != nullptr ? list : m_empty_list.get()))
            return false;
    }
    const FormReset reset(this);
    // Cells the element lacks keep free ones: a former element's may hold what the user chose
    // for it.
    free_cells_take();
    paths = TexturePaths::of(tarvelo);
    // Emptied first, since an element without 252, or a host that does not know it, would
    // otherwise show the title of the former element.
    titre_couleur_2.clear();
    // The element's cells and the members' titles.
    const struct
    {
        const char *number;
        QStandardItem **value;
        QStandardItem **index;
    } members[] = {
        {"118", &qs_118, nullptr},
        {"111", &qs_111_val, &qs_111_ind},
        {"252", &qs_252_val, &qs_252_ind},
        {"336", &qs_336, nullptr},
    };
    for (const auto &member : members) {
        const QString number = QString::fromLatin1(member.number);
        if (!request.member_cells(number, member.value, member.index))
            continue;
        const AttributeDatasPtr known =
            tarvelo != nullptr ? tarvelo->attributes_dict.value(number) : AttributeDatasPtr();
        if (!known)
            continue;
        if (number == QLatin1String("118")) {
            ui->titre_infos->setText(known->name);
            ui->titre_infos->setToolTip(known->tooltips);
        } else if (number == QLatin1String("111")) {
            // Hatching, pattern and style share attribute 111, so all three rows bear its name.
            for (QLabel *label : {ui->titre_hachurage, ui->titre_motif, ui->titre_style}) {
                label->setText(known->name);
                label->setToolTip(known->tooltips);
            }
        } else if (number == QLatin1String("252")) {
            // Kept aside and not shown yet: the colour row stands for 111 or 252 depending on the
            // ticked boxes, and chb_change picks the title.
            titre_couleur_2 = known->name;
        } else {
            ui->titre_surface->setText(known->name);
            ui->titre_surface->setToolTip(known->tooltips);
        }
    }
    return true;
}

QList<QWidget *> AttributeFilling::watched_controls() const
{
    return {ui->hachurage->lineEdit(),
            ui->motif->lineEdit(),
            ui->couleur->lineEdit(),
            ui->style->lineEdit(),
            ui->surface,
            ui->chb_hachurage,
            ui->chb_motif,
            ui->chb_style,
            ui->chb_couleur,
            ui->chb_surface,
            ui->browser_bt,
            ui->preview_bt};
}

void AttributeFilling::combo_setup(QComboBox *combo, QStandardItemModel *list)
{
    if (list == nullptr)
        list = m_empty_list.get();
    show_long_list(combo, list, QSize(200, 18));
    get_look_combobox(combo);
    // The filter sits on the combo and not on its line: an editable QComboBox is the focus proxy
    // of its line edit, so focus and key events arrive at the combo.
    combo->installEventFilter(this);
}

QStandardItemModel *AttributeFilling::list_of(QComboBox *combo) const
{
    return qobject_cast<QStandardItemModel *>(combo->model());
}

void AttributeFilling::check(QCheckBox *box, bool ticked)
{
    const QSignalBlocker blocker(box);
    box->setChecked(ticked);
}

// Shows the colour of a stored index. With signals blocked the change of row does not come back
// through verification_datas_couleur as an edit.
void AttributeFilling::colour_row(const QString &index)
{
    bool ok = false;
    const int number = index.toInt(&ok);
    const QSignalBlocker blocker(ui->couleur);
    // A colour's row is its index plus one: index 0 is row 1, and in a list of 256 rows the last
    // index accepted is 254, at row 255. The index -1, an empty text or a number past the end
    // gives row -1, which selects nothing.
    const int row = ok && number >= 0 && number + 1 < ui->couleur->count() ? number + 1 : -1;
    ui->couleur->setCurrentIndex(row);
    ui->couleur->lineEdit()->setText(row >= 0 ? ui->couleur->itemText(row) : QString());
    // The label keeps the stored index even when no row matches it, so the number is not lost from
    // the form.
    ui->numero_couleur->setText(index);
}

// Fills the form from the cells according to the kind in 118. Boxes are ticked here but not
// cleared, so ticks from an earlier element would remain if the form were not reset first. A kind
// such as 0 or an empty text ticks nothing, and chb_change then hides the rows of the boxes left
// clear.
void AttributeFilling::chargement(int)
{
    const QString type = qs_118->text();
    ui->numero_identification->setText(type);
    if (type == QLatin1String("1") || type == QLatin1String("2")) {
        const bool hatching = type == QLatin1String("1");
        check(hatching ? ui->chb_hachurage : ui->chb_motif, true);
        edit_text_set(hatching ? ui->hachurage : ui->motif, qs_111_val->text());
        (hatching ? ui->numero_hachurage : ui->numero_motif)->setText(qs_111_ind->text());
        // With 118 at 1, a 252 index of 3 also ticks the colour box and selects row 4; with -1 or
        // nothing there, the hatching stands without a background.
        const QString colour = qs_252_ind->text();
        if (colour != none_index && !colour.isEmpty()) {
            check(ui->chb_couleur, true);
            colour_row(colour);
        }
    } else if (type == QLatin1String("3")) {
        check(ui->chb_couleur, true);
        colour_row(qs_111_ind->text());
    } else if (type == QLatin1String("6")) {
        check(ui->chb_surface, true);
        ui->surface->setText(qs_336->text());
    } else if (type == QLatin1String("5")) {
        check(ui->chb_style, true);
        edit_text_set(ui->style, qs_111_val->text());
        ui->numero_style->setText(qs_111_ind->text());
    }
    chb_change();
    charger_icone();
}

// Puts the stored choice back into a list without writing. A colour comes from 111 when it is the
// whole filling (118 at 3) and from 252 otherwise; the other lists have their value in 111.
void AttributeFilling::combo_restore(QComboBox *combo)
{
    if (combo == ui->couleur) {
        colour_row(qs_118->text() == QLatin1String("3") ? qs_111_ind->text() : qs_252_ind->text());
        return;
    }
    QLabel *label = combo == ui->hachurage ? ui->numero_hachurage
                    : combo == ui->motif   ? ui->numero_motif
                                           : ui->numero_style;
    edit_text_set(combo, qs_111_val->text());
    label->setText(qs_111_ind->text());
}

// Brings the rows in line with the boxes. It has to run after each change of a box, because
// mise_a_jour and mise_a_jour_surface take a hidden field as not in use and store nothing from it.
bool AttributeFilling::chb_change()
{
    ui->line_hatching->setVisible(ui->chb_hachurage->isChecked());
    ui->line_pattern->setVisible(ui->chb_motif->isChecked());
    ui->line_color->setVisible(ui->chb_couleur->isChecked());
    ui->line_picture->setVisible(ui->chb_surface->isChecked());
    ui->line_style->setVisible(ui->chb_style->isChecked());
    // A colour ticked beside a hatching or pattern is a background and goes by 252 and its name;
    // ticked alone it is the filling itself and goes by 111, whose name is read back from the
    // hatching title.
    const bool background = ui->chb_couleur->isChecked() &&
                            (ui->chb_hachurage->isChecked() || ui->chb_motif->isChecked());
    ui->num_attr_couleur->setText(background ? QStringLiteral("252") : QStringLiteral("111"));
    ui->titre_couleur->setText(background ? titre_couleur_2 : ui->titre_hachurage->text());
    fit_height();
    return true;
}

// Finds the element through the 118 cell, whichever attribute is to be written. Null means that
// the change could not be reported under a guid, and callers must then leave the cells untouched.
QStandardItem *AttributeFilling::owner() const
{
    QStandardItem *element = catalog_parent(qs_118);
    const QVariant guid = element != nullptr ? element->data(guid_role) : QVariant();
    if (!CatalogItem::is_element(element) || guid.type() != QVariant::String) {
        logger.print({QStringLiteral("graphic"), QStringLiteral("AttributeFilling"),
                      QStringLiteral("owner"), QStringLiteral("no owner")});
        return nullptr;
    }
    return element;
}

// Writes all four attributes and reports them in a single signal, so the kind never goes out apart
// from the values it governs. There is no comparison with the old texts: the signal is sent even
// if nothing differs.
bool AttributeFilling::group_write(const Group &group)
{
    QStandardItem *element = owner();
    if (element == nullptr)
        return false;
    // Read before any cell is set, as the records need the old texts. The six strings go by
    // position (118, 111 and its index, 252 and its index, 336), and an exchange of two would
    // still compile.
    const Group old{qs_118->text(),     qs_111_val->text(), qs_111_ind->text(),
                    qs_252_val->text(), qs_252_ind->text(), qs_336->text()};
    const AttributesDetailLoader::Writing writing(loader());
    qs_118->setText(group.v118);
    qs_111_val->setText(group.v111);
    qs_111_ind->setText(group.i111);
    qs_252_val->setText(group.v252);
    qs_252_ind->setText(group.i252);
    qs_336->setText(group.v336);
    ui->numero_identification->setText(group.v118);
    // The records hold the old values with their indexes; the changes below pair old and new texts
    // and carry no index.
    const QList<AttributeModifyData> records{
        AttributeModifyData(QStringLiteral("118"), old.v118),
        AttributeModifyData(QStringLiteral("111"), old.v111, old.i111),
        AttributeModifyData(QStringLiteral("252"), old.v252, old.i252),
        AttributeModifyData(QStringLiteral("336"), old.v336)};
    const AttributeChanges changes{{QStringLiteral("118"), {old.v118, group.v118}},
                                   {QStringLiteral("111"), {old.v111, group.v111}},
                                   {QStringLiteral("252"), {old.v252, group.v252}},
                                   {QStringLiteral("336"), {old.v336, group.v336}}};
    emit attribute_changed_signal(element->data(guid_role).toString(), records, element->text(),
                                  changes, app_text.fill_group_text());
    return true;
}

// Stores the empty filling: kind 0, no texts, both indexes at -1. Only the cells are emptied. The
// lists and their number labels keep what they showed, so ticking a box again writes its former
// choice back.
bool AttributeFilling::aucun_clic()
{
    if (!ui->chb_style->isChecked())
        ui->style->setEnabled(false);
    chb_change();
    return group_write(
        {QStringLiteral("0"), QString(), none_index, QString(), none_index, QString()});
}

bool AttributeFilling::chb_hachurage_clic()
{
    if (!ui->chb_hachurage->isVisible())
        return true;
    if (!ui->chb_hachurage->isChecked())
        return aucun_clic();
    // The colour box is not among those cleared, because a colour may stay as the background. An
    // element with kind 3 and colour index 5 in 111 becomes kind 1, with the hatching in 111 and
    // index 5 moved to 252.
    for (QCheckBox *box : {ui->chb_motif, ui->chb_surface, ui->chb_style})
        check(box, false);
    chb_change();
    const bool colour = ui->chb_couleur->isChecked();
    const bool done =
        group_write({QStringLiteral("1"), ui->hachurage->currentText(),
                     ui->numero_hachurage->text(), colour ? ui->couleur->currentText() : QString(),
                     colour ? ui->numero_couleur->text() : none_index, QString()});
    ui->hachurage->setFocus();
    return done;
}

bool AttributeFilling::chb_motif_clic()
{
    if (!ui->chb_motif->isVisible())
        return true;
    if (!ui->chb_motif->isChecked())
        return aucun_clic();
    // Leaves the colour box alone for the same reason as the hatching does: the colour then goes
    // into 252 behind the pattern.
    for (QCheckBox *box : {ui->chb_hachurage, ui->chb_surface, ui->chb_style})
        check(box, false);
    chb_change();
    const bool colour = ui->chb_couleur->isChecked();
    const bool done =
        group_write({QStringLiteral("2"), ui->motif->currentText(), ui->numero_motif->text(),
                     colour ? ui->couleur->currentText() : QString(),
                     colour ? ui->numero_couleur->text() : none_index, QString()});
    ui->motif->setFocus();
    return done;
}

// The colour's place depends on its company: beside a hatching or pattern it goes into 252 and the
// kind stays 1 or 2; alone it goes into 111 with kind 3. Those two boxes clear each other when
// ticked, so testing the hatching first is enough to tell which one applies.
bool AttributeFilling::chb_couleur_clic()
{
    if (!ui->chb_couleur->isVisible())
        return true;
    const bool hatching = ui->chb_hachurage->isChecked();
    const bool pattern = ui->chb_motif->isChecked();
    if (!ui->chb_couleur->isChecked()) {
        if (!hatching && !pattern)
            return aucun_clic();
        // The background colour goes; the hatching or pattern stays as it is.
        chb_change();
        return group_write({hatching ? QStringLiteral("1") : QStringLiteral("2"),
                            hatching ? ui->hachurage->currentText() : ui->motif->currentText(),
                            hatching ? ui->numero_hachurage->text() : ui->numero_motif->text(),
                            QString(), none_index, QString()});
    }
    // Texture and style admit no background, so they give way to the colour; hatching and pattern
    // are kept.
    for (QCheckBox *box : {ui->chb_surface, ui->chb_style})
        check(box, false);
    chb_change();
    Group group;
    if (hatching || pattern) {
        group = {hatching ? QStringLiteral("1") : QStringLiteral("2"),
                 hatching ? ui->hachurage->currentText() : ui->motif->currentText(),
                 hatching ? ui->numero_hachurage->text() : ui->numero_motif->text(),
                 ui->couleur->currentText(),
                 ui->numero_couleur->text(),
                 QString()};
    } else {
        group = {QStringLiteral("3"),
                 ui->couleur->currentText(),
                 ui->numero_couleur->text(),
                 QString(),
                 none_index,
                 QString()};
    }
    const bool done = group_write(group);
    ui->couleur->setFocus();
    return done;
}

// A texture stands alone: the other four boxes are cleared, 111 and 252 are emptied, and the path
// goes into 336 with kind 6. An empty line is stored as an empty path, and the focus moves to the
// browse button.
bool AttributeFilling::chb_surface_clic()
{
    if (!ui->chb_surface->isVisible())
        return true;
    if (!ui->chb_surface->isChecked())
        return aucun_clic();
    for (QCheckBox *box : {ui->chb_hachurage, ui->chb_motif, ui->chb_couleur, ui->chb_style})
        check(box, false);
    chb_change();
    const bool done = group_write(
        {QStringLiteral("6"), QString(), none_index, QString(), none_index, ui->surface->text()});
    ui->browser_bt->setFocus();
    return done;
}

bool AttributeFilling::chb_style_clic()
{
    if (!ui->chb_style->isVisible())
        return true;
    if (!ui->chb_style->isChecked())
        return aucun_clic();
    for (QCheckBox *box : {ui->chb_hachurage, ui->chb_motif, ui->chb_couleur, ui->chb_surface})
        check(box, false);
    // aucun_clic disables this list when the style box is clear, so it has to be enabled again
    // before it takes the focus below.
    ui->style->setEnabled(true);
    chb_change();
    const bool done = group_write({QStringLiteral("5"), ui->style->currentText(),
                                   ui->numero_style->text(), QString(), none_index, QString()});
    ui->style->setFocus();
    return done;
}

// While the drop-down list is open this gives false, and nothing is looked up or stored.
bool AttributeFilling::verification_datas_hachurage()
{
    if (ui->hachurage->view() != nullptr && ui->hachurage->view()->isVisible())
        return false;
    return verification_datas(ui->hachurage, ui->numero_hachurage, false, 3);
}

bool AttributeFilling::verification_datas_motif()
{
    return verification_datas(ui->motif, ui->numero_motif, false, 3);
}

// A lone colour (118 at 3) belongs to 111, any other to 252. eventFilter chooses the cell it
// compares by the same test, so the two have to change together.
bool AttributeFilling::verification_datas_couleur()
{
    return verification_datas(ui->couleur, ui->numero_couleur, qs_118->text() != QLatin1String("3"),
                              -1);
}

bool AttributeFilling::verification_datas_style()
{
    return verification_datas(ui->style, ui->numero_style, false, -1);
}

// Turns the text of a list into a value and its index, then hands them to mise_a_jour. Column 1 of
// the model is searched and column 0 gives the index. A positive nb_caractere pads shorter texts
// with zeros on the left: with 3, "5" is searched as "005", while "1234" is searched as it is. The
// padding serves the lookup only.
bool AttributeFilling::verification_datas(QComboBox *combo, QLabel *label, bool attribut_252,
                                          int nb_caractere)
{
    QStandardItem *value = attribut_252 ? qs_252_val : qs_111_val;
    QStandardItem *index = attribut_252 ? qs_252_ind : qs_111_ind;
    const QString number = attribut_252 ? QStringLiteral("252") : QStringLiteral("111");
    const QString text = combo->currentText();
    // An empty text is a valid choice: the index becomes -1 and both are stored, which clears the
    // attribute.
    if (text.isEmpty()) {
        edit_text_set(combo, QString());
        label->setText(none_index);
        return mise_a_jour(value, index, number, combo, label);
    }
    // A typed text is looked up whatever entry the list had in effect.
    const QString search = nb_caractere > 0 && text.size() < nb_caractere
                               ? text.rightJustified(nb_caractere, QLatin1Char('0'))
                               : text;
    const QStandardItemModel *list = list_of(combo);
    const int row = list != nullptr ? ChoiceIndex::of(list)->find_row(search, 1) : -1;
    // A text the list does not hold is dropped: the stored value and index come back into view and
    // nothing is written.
    if (row < 0) {
        edit_text_set(combo, value->text());
        label->setText(index->text());
        return true;
    }
    label->setText(cell_text(list, row, 0));
    return mise_a_jour(value, index, number, combo, label);
}

// Writes one attribute, where group_write writes four. False comes only from a missing owner; an
// unchanged or skipped value counts as done.
bool AttributeFilling::mise_a_jour(QStandardItem *value, QStandardItem *index,
                                   const QString &number, QComboBox *combo, QLabel *label)
{
    const QString new_value = combo->currentText();
    const QString new_index = label->text();
    const QString old_value = value->text();
    const QString old_index = index->text();
    // The index is compared as well, so a value that keeps its text but gets another index is
    // still written. A hidden list does not describe the current filling and is passed over.
    if ((new_value == old_value && new_index == old_index) || !combo->isVisible())
        return true;
    QStandardItem *element = owner();
    if (element == nullptr)
        return false;
    const AttributesDetailLoader::Writing writing(loader());
    value->setText(new_value);
    index->setText(new_index);
    emit attribute_changed_signal(element->data(guid_role).toString(),
                                  {AttributeModifyData(number, old_value, old_index)},
                                  element->text(), {{number, {old_value, new_value}}}, QString());
    return true;
}

// The converted path is put in the line first, because both calls that follow read it from there.
// The picture is refreshed even when the store fails.
bool AttributeFilling::surface_choose(const QString &path)
{
    ui->surface->setText(paths.convert(path));
    const bool done = mise_a_jour_surface();
    charger_icone();
    return done;
}

bool AttributeFilling::parcourir_surface()
{
    formula_close();
    PickerFilters filters{{tr("Fichier image"),
                           {".jpg", ".jff", ".jtf", ".jpeg", ".tif", ".tga", ".bmp", ".mac", ".msp",
                            ".pcd", ".pct", ".pcx", ".png", ".psd", ".ras", ".wmf"}},
                          {tr("Fichier JPEG"), {".jpg", ".jff", ".jtf", ".jpeg"}}};
    // Each format's filter is one text, which each language words as it must.
    static const std::array<std::pair<const char *, const char *>, 12> formats = {{
        {QT_TR_NOOP("Fichier TIF"), ".tif"},
        {QT_TR_NOOP("Fichier TGA"), ".tga"},
        {QT_TR_NOOP("Fichier BMP"), ".bmp"},
        {QT_TR_NOOP("Fichier MAC"), ".mac"},
        {QT_TR_NOOP("Fichier MSP"), ".msp"},
        {QT_TR_NOOP("Fichier PCD"), ".pcd"},
        {QT_TR_NOOP("Fichier PCT"), ".pct"},
        {QT_TR_NOOP("Fichier PCX"), ".pcx"},
        {QT_TR_NOOP("Fichier PNG"), ".png"},
        {QT_TR_NOOP("Fichier PSD"), ".psd"},
        {QT_TR_NOOP("Fichier RAS"), ".ras"},
        {QT_TR_NOOP("Fichier WMF"), ".wmf"},
    }};
    // The static table is built once and keeps the source texts; tr runs here at each opening, so
    // the filters follow the language then in use.
    for (const auto &format : formats)
        filters.append({tr(format.first), {QString::fromLatin1(format.second)}});
    filters.append({tr("Tous les fichiers"), {".*"}});
    QStringList shortcuts;
    const TarveloPaths *host = tarvelo != nullptr ? tarvelo->tarvelo_paths : nullptr;
    if (host != nullptr) {
        shortcuts << host->std_path << host->prj_path << host->tmp_path;
        const QString user_design = tarvelo->catalog_user_path + QStringLiteral("Design/");
        if (tarvelo->catalog_user_path != paths.standard_design && QFileInfo(user_design).isDir())
            shortcuts << user_design;
    }
    // The filters appear in the order they were added: the group of all picture formats first, the
    // single formats after it, and every file last.
    BrowserFile picker(this, application_title, paths.proposed_file(ui->surface->text()), QString(),
                       false, false, attribute_setting_file, QStringLiteral("path_bitmap_area"),
                       true, filters, shortcuts);
    if (picker.result().isEmpty())
        return false;
    return surface_choose(picker.result());
}

bool AttributeFilling::mise_a_jour_surface()
{
    const QString old_value = qs_336->text();
    const QString new_value = ui->surface->text();
    // A path in a hidden line is not stored from here; chb_surface_clic writes the line's text
    // when the texture box is ticked.
    if (old_value == new_value || !ui->surface->isVisible())
        return true;
    QStandardItem *element = owner();
    if (element == nullptr)
        return false;
    const AttributesDetailLoader::Writing writing(loader());
    qs_336->setText(new_value);
    const QString number = QStringLiteral("336");
    emit attribute_changed_signal(element->data(guid_role).toString(),
                                  {AttributeModifyData(number, old_value)}, element->text(),
                                  {{number, {old_value, new_value}}}, QString());
    return true;
}

// The preview button is there only while the path resolves to a file. It is hidden otherwise, so
// the icon it still carries is not seen.
bool AttributeFilling::charger_icone()
{
    const QString file = paths.resolve(ui->surface->text(), QString());
    ui->preview_bt->setVisible(!file.isEmpty());
    if (!file.isEmpty())
        ui->preview_bt->setIcon(QIcon(picture_loading(file)));
    return !file.isEmpty();
}

bool AttributeFilling::afficher_apercu()
{
    formula_close();
    const QString file = paths.resolve(ui->surface->text(), QString());
    if (file.isEmpty())
        return false;
    auto *popup = new WidgetApercu(this, file);
    popup->show();
    move_widget_under_button(ui->preview_bt, popup);
    return true;
}

// Offers the style window only while the style is the chosen filling. The current index goes with
// it, and the choice comes back through popup_enregitrer.
bool AttributeFilling::afficher_choix_surface()
{
    formula_close();
    if (!ui->chb_style->isChecked())
        return false;
    structure_popup()->widget_structure_show(
        QStringLiteral("remp"), tarvelo != nullptr ? tarvelo->model_style_view : nullptr,
        list_of(ui->style), ui->numero_style->text());
    return true;
}

// Receives the choice made in the style window. The number set here is provisional:
// verification_datas_style finds the text in the list and sets the label from the row it finds. A
// number of -1 empties the text instead, so the lookup is skipped and the style is cleared.
void AttributeFilling::popup_enregitrer(const QString &numero, const QString &valeur)
{
    ui->numero_style->setText(numero);
    edit_text_set(ui->style, numero == none_index ? QString() : valeur);
    verification_datas_style();
}

bool AttributeFilling::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->surface && event->type() == QEvent::MouseButtonDblClick &&
        ui->surface->isEnabled()) {
        parcourir_surface();
        return AttributeEditor::eventFilter(watched, event);
    }
    auto *combo = qobject_cast<QComboBox *>(watched);
    // Events of the texture line and its box end here, as neither is a combo. An open drop-down
    // list also gets its events untouched, so that moving through it stores nothing.
    if (combo == nullptr || (combo->view() != nullptr && combo->view()->isVisible()))
        return AttributeEditor::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut: {
        // The focus went to a popup, such as the combo's own list, so the user has not finished
        // with the field.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        // Focus alone is no edit: a list whose text is the stored one writes nothing.
        const bool background = combo == ui->couleur && qs_118->text() != QLatin1String("3");
        const QStandardItem *value = background ? qs_252_val : qs_111_val;
        if (combo->currentText() == value->text())
            break;
        // Catches texts that raised no currentIndexChanged: one that was typed, or an entry chosen
        // again while it was already the current index.
        if (combo == ui->hachurage)
            verification_datas_hachurage();
        else if (combo == ui->motif)
            verification_datas_motif();
        else if (combo == ui->couleur)
            verification_datas_couleur();
        else
            verification_datas_style();
        break;
    }
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // The callback lets list_event_taken bring back the stored choice. When it takes the
        // event, true keeps the event from the combo.
        if (list_event_taken(combo, event, [this, combo] { combo_restore(combo); }))
            return true;
        break;
    default:
        break;
    }
    return AttributeEditor::eventFilter(watched, event);
}

WidgetStructure *AttributeFilling::structure_popup()
{
    // Made when first asked for: a panel row is rebuilt at every selection, the window rarely
    // opened.
    if (widget_popup == nullptr) {
        // The panel is the parent and deletes the window with itself. The connection is made only
        // here, next to the creation, since one made at each call would store a choice several
        // times.
        widget_popup = new WidgetStructure(this);
        connect(widget_popup, &WidgetStructure::remp_modif, this,
                &AttributeFilling::popup_enregitrer);
    }
    return widget_popup;
}
