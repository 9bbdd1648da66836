/*
 * Edits six room values of one catalog element, one by one or all at once from a favourite.
 * set_cells() ties the fields to the element's cells, and chargement() then fills the widgets from
 * them, so they are called in that order. A single edit goes through field_check() to
 * verification_datas() or factor_change(), which settle the text and have it written to the cell.
 * A favourite goes through chargement_favoris(), which writes the cells without recording each one
 * and reports them together in one signal. The position of a field in m_fields is also the
 * position of its value in every list of values passed around here.
 */
#include "attributeroom.h"

#include "ui_attributeroom.h"

#include "roomfavorites.h"
#include "roomfieldtools.h"
#include "widgetattribute231.h"
#include "widgetattribute232.h"
#include "widgetattribute233.h"
#include "widgetattribute235.h"
#include "widgetroom.h"

#include "attributes/attributesdetailloader.h"
#include "foundation/apptext.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/roomtables.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/looks.h"
#include "foundation/usermessage.h"
#include "foundation/validatordouble.h"
#include "host/tarvelodatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace RoomFieldTools;

AttributeRoom::AttributeRoom(TarveloDatas *tarvelo, std::function<void()> formula_close,
                             QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeRoom>()), tarvelo(tarvelo),
      m_formula_close(std::move(formula_close))
{
    ui->setupUi(this);

    fichier_config = RoomFavorites::settings_name(app_text.language());
    model_room_favoris = new QStandardItemModel(0, col_nb, this);
    RoomFavorites::read_file(model_room_favoris, fichier_config, app_text.language(),
                             favorite_label());

    widget_room = new WidgetRoom(tarvelo, this);
    connect(widget_room, &WidgetRoom::save_favoris, this, &AttributeRoom::favoris_enregistrement);
    connect(widget_room, &WidgetRoom::modif_termine, this, &AttributeRoom::update_datas);

    // The favourites are read and handed to the combo before its signal is connected, so the
    // filling does not run favoris_change() and write to an element.
    setup_favorites(ui->valeur_fav, model_room_favoris);
    connect(ui->valeur_fav, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AttributeRoom::favoris_change);
    connect(ui->formatting_bt, &QPushButton::clicked, this, &AttributeRoom::favoris_ouvrir_aide);
    connect(ui->formatting_2_bt, &QPushButton::clicked, this, &AttributeRoom::favoris_ouvrir_aide);
    ui->valeur_fav->installEventFilter(this);

    ui_231 = new WidgetAttribute231(this);
    ui_235 = new WidgetAttribute235(this);
    ui_232 = new WidgetAttribute232(this);
    ui_233 = new WidgetAttribute233(this);
    // The order of these rows is that of a favourite's values: moving a row would send stored
    // values to the wrong field. A row has either a combo with its index label, button and picker,
    // or a line edit alone, and the rest of the code tells the two kinds apart by which pointer is
    // null.
    m_fields = {{
        {QStringLiteral("231"), ui->valeur_231, ui->numero_231, ui->bt_231, nullptr, ui->titre_231,
         ui_231},
        {QStringLiteral("235"), ui->valeur_235, ui->numero_235, ui->bt_235, nullptr, ui->titre_235,
         ui_235},
        {QStringLiteral("232"), ui->valeur_232, ui->numero_232, ui->bt_232, nullptr, ui->titre_232,
         ui_232},
        {QStringLiteral("266"), nullptr, nullptr, nullptr, ui->valeur_266, ui->titre_266, nullptr},
        {QStringLiteral("233"), ui->valeur_233, ui->numero_233, ui->bt_233, nullptr, ui->titre_233,
         ui_233},
        {QStringLiteral("264"), nullptr, nullptr, nullptr, ui->valeur_264, ui->titre_264, nullptr},
    }};
    for (int position = 0; position < room_value_count; ++position) {
        Field &entry = field(position);
        if (entry.line != nullptr) {
            // Factor fields end here: they have no picker or button to connect below.
            entry.line->setValidator(new ValidatorDouble(std::nullopt, std::nullopt, entry.line));
            connect(entry.line, &QLineEdit::editingFinished, this,
                    [this, position] { field_check(position); });
            continue;
        }
        QComboBox *combo = entry.combo;
        // Qt runs the slots of a signal in the order they were connected: the picked code is put
        // in the combo first, then field_check() reads it from there, then the focus returns.
        connect(entry.picker, &RoomPicker::modif_termine, combo,
                [combo](const QString &code) { combo->setEditText(code); });
        connect(entry.picker, &RoomPicker::modif_termine, this,
                [this, position] { field_check(position); });
        connect(entry.picker, &RoomPicker::modif_termine, combo, [combo] { combo->setFocus(); });
        // The list is filled before the index signal is connected, so that the filling starts no
        // check.
        setup_enumeration(combo, host_list(tarvelo, position));
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, position] { field_check(position); });
        combo->installEventFilter(this);
        connect(entry.button, &QPushButton::clicked, this,
                [this, position] { picker_show(position); });
    }
}

// Defined here because the unique_ptr needs the complete generated class to delete it, which the
// form's header included above provides.
AttributeRoom::~AttributeRoom() = default;

QString AttributeRoom::favorite_label() const
{
    return tr("Nom favoris");
}

QString AttributeRoom::version() const
{
    return tarvelo != nullptr ? tarvelo->version_tarvelo_current : QString();
}

void AttributeRoom::set_cells(QStandardItem *element, const QMap<QString, int> &rows)
{
    // The cells are borrowed from the element: the pointers hold only as long as its rows do, and
    // a null element clears them all.
    m_element = element;
    for (Field &entry : m_fields) {
        entry.value = nullptr;
        entry.index = nullptr;
        if (element == nullptr || !rows.contains(entry.number))
            continue;
        const int row = rows.value(entry.number);
        entry.value = element->child(row, col_cat_value);
        if (entry.combo != nullptr)
            entry.index = element->child(row, col_cat_index);
        // A combo field gets both cells or neither. Code that has found `value` set relies on this
        // when it reads `index` without a test, as chargement_favoris() does.
        if (entry.value == nullptr || (entry.combo != nullptr && entry.index == nullptr)) {
            entry.value = nullptr;
            entry.index = nullptr;
            continue;
        }
        const AttributeDatasPtr definition =
            tarvelo != nullptr ? tarvelo->attributes_dict.value(entry.number) : AttributeDatasPtr();
        if (definition) {
            // The fitted title may come out shorter than the name; comparing the two afterwards
            // tells, and the full name then heads the tooltip.
            set_text_fitted(entry.title, definition->name);
            const bool cut = entry.title->text() != definition->name;
            entry.title->setToolTip(cut ? definition->name + QLatin1Char('\n') +
                                              definition->tooltips
                                        : definition->tooltips);
        }
    }
}

QList<QWidget *> AttributeRoom::watched_controls() const
{
    return {ui->valeur_fav->lineEdit(),
            ui->valeur_231->lineEdit(),
            ui->valeur_235->lineEdit(),
            ui->valeur_232->lineEdit(),
            ui->valeur_233->lineEdit(),
            ui->valeur_266,
            ui->valeur_264,
            ui->formatting_bt,
            ui->formatting_2_bt,
            ui->bt_231,
            ui->bt_235,
            ui->bt_232,
            ui->bt_233};
}

void AttributeRoom::chargement()
{
    QStringList values;
    for (Field &entry : m_fields) {
        // A missing cell adds an empty text instead of being left out, so the values after it keep
        // their positions.
        values.append(entry.value != nullptr ? entry.value->text() : QString());
        // A number the element lacks has nowhere to go: its field takes no input.
        const bool present = entry.value != nullptr;
        for (QWidget *widget :
             {static_cast<QWidget *>(entry.combo), static_cast<QWidget *>(entry.index_label),
              static_cast<QWidget *>(entry.button), static_cast<QWidget *>(entry.line)}) {
            if (widget != nullptr)
                widget->setEnabled(present);
        }
    }
    // The element's present values enter the model as row 0 under an empty name before the search
    // below, which is given the same values.
    model_room_favoris->insertRow(0,
                                  RoomFavorites::favorite_row(QString(), values, favorite_label()));
    const QString found =
        search_favorite(ui->valeur_fav, model_room_favoris, QString(), values, favorite_label());
    set_current_texte(ui->valeur_fav, found, true);
    for (Field &entry : m_fields) {
        if (entry.line != nullptr) {
            entry.line->setText(entry.value != nullptr ? entry.value->text() : QString());
            continue;
        }
        // A missing cell shows as an empty text with index -1, the pair verification_datas() also
        // sets for a field the user empties.
        show_value(entry.combo, entry.value != nullptr ? entry.value->text() : QString());
        entry.index_label->setText(entry.index != nullptr ? entry.index->text()
                                                          : QStringLiteral("-1"));
    }
}

void AttributeRoom::recherche_favoris_auto()
{
    // Run after an edit, to bring the favourite shown into line with the values now in the fields;
    // the combo is touched only when the name differs.
    const QString name = ui->valeur_fav->currentText();
    const QString found = search_favorite(ui->valeur_fav, model_room_favoris, name,
                                          recherche_valeurs(), favorite_label());
    if (found != name)
        set_current_texte(ui->valeur_fav, found);
}

QStringList AttributeRoom::recherche_valeurs() const
{
    // Read from the widgets, not the cells, so a text typed but not yet accepted is included. The
    // order of m_fields is what lets favoris_ouvrir_aide() pick values by the room_pos constants.
    QStringList values;
    for (const Field &entry : m_fields)
        values.append(entry.combo != nullptr ? entry.combo->currentText() : entry.line->text());
    return values;
}

void AttributeRoom::favoris_change()
{
    // Both a new index and the loss of focus lead here, so the same favourite may be applied
    // twice. The second time changes nothing, as chargement_favoris() passes over values already
    // in place.
    const QStringList values = chosen_favorite(ui->valeur_fav, model_room_favoris);
    if (!values.isEmpty())
        chargement_favoris(values);
}

QString AttributeRoom::element_guid() const
{
    // An empty result tells chargement_favoris() to leave the element alone. An element without a
    // text is refused as well, since the signal sent there carries that text.
    const QVariant guid = m_element != nullptr ? m_element->data(guid_role) : QVariant();
    if (!CatalogItem::is_element(m_element) || guid.type() != QVariant::String ||
        guid.toString().isEmpty() || m_element->text().isEmpty())
        return QString();
    return guid.toString();
}

void AttributeRoom::chargement_favoris(const QStringList &values)
{
    if (!ui->valeur_fav->isVisible())
        return;
    const QString guid = element_guid();
    // Tested before any cell is written: without the guid the changes could not be reported
    // afterwards.
    if (guid.isEmpty()) {
        logger.print({QStringLiteral("room_attribute"), QStringLiteral("chargement_favoris"),
                      QStringLiteral("no element")});
        return;
    }
    // Lives until the method returns, so it spans the cell writes below and the signal at the end.
    const AttributesDetailLoader::Writing writing(loader());
    QList<AttributeModifyData> restore;
    AttributeChanges changes;
    for (int position = 0; position < room_value_count; ++position) {
        Field &entry = field(position);
        if (entry.value == nullptr)
            continue;
        // Taken before the write, because the signal must carry the value to go back to.
        const QString kept = entry.value->text();
        const QString wanted = values.value(position);
        if (entry.line != nullptr) {
            // Equal numbers keep the stored text.
            if (RoomFavorites::factor_same(kept, wanted)) {
                entry.line->setText(kept);
                continue;
            }
            const QString text = RoomFavorites::factor_text(wanted, version());
            entry.line->setText(text);
            // With `record` false the cell is written without a record of its own; the change
            // joins the lists sent at the end.
            if (mise_a_jour_lineedit(entry, text, false)) {
                restore.append(AttributeModifyData(entry.number, kept));
                changes.append({entry.number, {kept, text}});
            }
            continue;
        }
        const int row = find_entry(entry.combo, wanted);
        // A favourite value that names no entry leaves the field alone.
        if (!wanted.isEmpty() && row < 0)
            continue;
        const QString kept_index = entry.index->text();
        // Unblocked, the new index would start field_check(), which would handle this field as an
        // edit of its own and search the favourites again while the later fields still hold their
        // old values.
        const bool blocked = entry.combo->blockSignals(true);
        entry.combo->setCurrentIndex(row);
        // Only an empty wanted value comes this far without a row, so the field is emptied.
        if (row < 0)
            entry.combo->setEditText(QString());
        entry.combo->blockSignals(blocked);
        // Set before the call below, which takes the text from the combo and the index from this
        // label.
        entry.index_label->setText(entry_index(entry.combo, row));
        if (mise_a_jour_combo(entry, false)) {
            // The index is kept beside the text for going back. The cell also counts as changed
            // when only its index differs: the same text moving from index 3 to 5 is listed in
            // `changes` with equal old and new texts.
            restore.append(AttributeModifyData(entry.number, kept, kept_index));
            changes.append({entry.number, {kept, entry.value->text()}});
        }
    }
    // A favourite equal to the element's values sends no signal, so no empty change is reported.
    if (changes.isEmpty())
        return;
    // One signal for the whole favourite: if 231 and 266 changed, both lists hold two items, under
    // one guid.
    emit attribute_changed_signal(guid, restore, m_element->text(), changes,
                                  app_text.room_group_text());
}

bool AttributeRoom::mise_a_jour_combo(Field &entry, bool record)
{
    // A hidden combo writes nothing, so values left in a panel out of use do not reach the
    // element.
    if (entry.value == nullptr || entry.index == nullptr || !entry.combo->isVisible())
        return false;
    const QString text = entry.combo->currentText();
    const QString index = entry.index_label->text();
    if (record)
        return commit_value(entry.number, entry.value, text, entry.index, index);
    // Reached only without recording. True means that a cell was altered, which is how
    // chargement_favoris() knows what to list.
    if (entry.value->text() == text && entry.index->text() == index)
        return false;
    entry.value->setText(text);
    entry.index->setText(index);
    return true;
}

bool AttributeRoom::mise_a_jour_lineedit(Field &entry, const QString &text, bool record)
{
    if (entry.value == nullptr || !entry.line->isVisible())
        return false;
    if (record)
        return commit_value(entry.number, entry.value, text);
    // The texts are compared as they stand; whether two spellings are the same number is settled
    // by the callers beforehand.
    if (entry.value->text() == text)
        return false;
    entry.value->setText(text);
    return true;
}

// Settles the combo's text in one of four ways: unchanged, it is left; empty, it clears the cell;
// naming no entry, it gives way to the stored value; naming an entry, it is written with that
// entry's index.
void AttributeRoom::verification_datas(Field &entry)
{
    QComboBox *combo = entry.combo;
    // Hidden (the panel being cleared), the block edits nothing.
    if (entry.value == nullptr || !isVisible() || popup_open(combo))
        return;
    const QString text = combo->currentText();
    const int row = find_entry(combo, text);
    // The same text can still be a change: if the stored index is 3 and the entry found has 5, the
    // check goes on and writes 5.
    const QString stored = entry.value->text();
    // Unchanged, a stored text that names no entry included.
    if (text == stored && (row < 0 || entry_index(combo, row) == entry.index->text()))
        return;
    if (text.isEmpty()) {
        // Changing the index with signals on would call this method again from within itself,
        // before the label and the text agree.
        const bool blocked = combo->blockSignals(true);
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        combo->blockSignals(blocked);
        entry.index_label->setText(QStringLiteral("-1"));
        mise_a_jour_combo(entry);
        // Comes last, since the search reads the widgets and must find the emptied field.
        recherche_favoris_auto();
        return;
    }
    if (row < 0) {
        // A text that names no entry: the element's value again.
        show_value(combo, stored);
        // The label is taken from the cell, so that it goes with the restored text and not with
        // the one refused.
        entry.index_label->setText(entry.index->text());
        recherche_favoris_auto();
        return;
    }
    const bool blocked = combo->blockSignals(true);
    // Besides the index this sets the entry's own text in the edit line, and mise_a_jour_combo()
    // then stores that text rather than the one typed.
    combo->setCurrentIndex(row);
    combo->blockSignals(blocked);
    entry.index_label->setText(entry_index(combo, row));
    mise_a_jour_combo(entry);
    recherche_favoris_auto();
}

void AttributeRoom::factor_change(Field &entry)
{
    if (entry.value == nullptr || !isVisible())
        return;
    const QString text = entry.line->text();
    const QString stored = entry.value->text();
    // Put in the form for the host's version before the comparison, so what is compared is what
    // would be stored.
    const QString normalised = RoomFavorites::factor_text(text, version());
    if (RoomFavorites::factor_same(normalised, stored)) {
        // The same number: the stored text stays, nothing is recorded.
        if (text != stored)
            entry.line->setText(stored);
        return;
    }
    // setText() does not emit editingFinished, so this does not start another check.
    entry.line->setText(normalised);
    mise_a_jour_lineedit(entry, normalised);
    recherche_favoris_auto();
}

void AttributeRoom::field_check(int position)
{
    Field &entry = field(position);
    if (entry.line != nullptr)
        factor_change(entry);
    else
        verification_datas(entry);
}

void AttributeRoom::picker_show(int position)
{
    show_picker(field(position));
}

void AttributeRoom::show_picker(Field &entry)
{
    // Calling an empty std::function throws, and the callback may not have been given.
    if (m_formula_close)
        m_formula_close();
    // The picker's answer comes back through modif_termine, connected in the constructor, and is
    // checked there like a typed text.
    charger_gestion_surfaces(entry.picker, entry.button, entry.combo->currentText());
}

void AttributeRoom::favoris_ouvrir_aide()
{
    if (m_formula_close)
        m_formula_close();
    // The dialog works on a copy of the favourites: what is changed in it reaches this model only
    // through favoris_enregistrement().
    RoomFavorites::copie_model1_to_model2(model_room_favoris, widget_room->model_room_favoris);
    const QStringList values = recherche_valeurs();
    widget_room->chargement(ui->valeur_fav->currentText(), values.at(room_pos_231),
                            values.at(room_pos_235), values.at(room_pos_232),
                            values.at(room_pos_266), values.at(room_pos_233),
                            values.at(room_pos_264));
    windows_mover.move_center_main(widget_room);
    widget_room->show();
}

bool AttributeRoom::favoris_enregistrement()
{
    // Taken over before the file is written: when the write fails, the panel still shows the
    // dialog's favourites, while the file was not updated and false is returned.
    RoomFavorites::copie_model1_to_model2(widget_room->model_room_favoris, model_room_favoris);
    // One message: a refused backup and the failed write together.
    const UserMessageGroup group;
    QString error;
    if (RoomFavorites::write_file(model_room_favoris, fichier_config, &error))
        return true;
    logger.print({QStringLiteral("rooms"), QStringLiteral("AttributeRoom"),
                  QStringLiteral("favoris_enregistrement"), error});
    // A failure without a text is only logged.
    if (!error.isEmpty())
        show_user_message(error, error_icon);
    return false;
}

void AttributeRoom::update_datas(const QString &name, const QString &value_231,
                                 const QString &value_235, const QString &value_232,
                                 const QString &value_266, const QString &value_233,
                                 const QString &value_264)
{
    set_current_texte(ui->valeur_fav, name);
    // chargement_favoris() reads this list by position, so it must follow m_fields: 266 stands
    // fourth, between 232 and 233.
    chargement_favoris({value_231, value_235, value_232, value_266, value_233, value_264});
}

bool AttributeRoom::eventFilter(QObject *watched, QEvent *event)
{
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (combo == nullptr || !isVisible())
        return AttributeEditor::eventFilter(watched, event);
    switch (classify(combo, event)) {
    case FieldEvent::focus_out:
        // Leaving the favourites combo applies its choice, leaving another combo checks its text.
        // The event then goes on to the base class, so the combo still learns that it lost the
        // focus.
        if (combo == ui->valeur_fav) {
            favoris_change();
        } else {
            for (Field &entry : m_fields) {
                if (entry.combo == combo)
                    verification_datas(entry);
            }
        }
        break;
    case FieldEvent::refuse: {
        // The panel scrolls or moves its current row instead.
        QWidget *target = parentWidget();
        // Climbs to the nearest item view among the parents, if there is one.
        while (target != nullptr && qobject_cast<QAbstractItemView *>(target) == nullptr)
            target = target->parentWidget();
        // Scroll areas take wheel events on their viewport, while keys are handled by the view
        // itself.
        if (auto *view = qobject_cast<QAbstractItemView *>(target))
            QCoreApplication::sendEvent(event->type() == QEvent::Wheel ? view->viewport() : view,
                                        event);
        // Stops the event before the combo, whose value it would otherwise change; without a view
        // above, it is simply dropped.
        return true;
    }
    case FieldEvent::pass:
        break;
    }
    return AttributeEditor::eventFilter(watched, event);
}
