/*
 * Edits six room values and keeps the selected favourite in step with them. chargement() fills the
 * fields and clears the change flags before the dialog is shown. Choosing a favourite runs
 * favoris_change(), which writes its values into the fields; a changed field runs field_check(),
 * which searches for the favourite that fits. modification_en_cours decides whether closing asks a
 * question, modification_favoris whether saving also emits save_favoris. Fields, accepted texts
 * and value lists share one room order, indexed by the room_pos_ constants.
 */
#include "widgetroom.h"
#include "ui_widgetroom.h"

#include "roomfavorites.h"
#include "roomfieldtools.h"
#include "widgetattribute231.h"
#include "widgetattribute232.h"
#include "widgetattribute233.h"
#include "widgetattribute235.h"
#include "widgetroomfavoritemodify.h"

#include "foundation/apptext.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/roomtables.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/popupplacement.h"
#include "foundation/validatordouble.h"
#include "host/tarvelodatas.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace RoomFieldTools;

WidgetRoom::WidgetRoom(TarveloDatas *tarvelo, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::Room>()), tarvelo(tarvelo)
{
    ui->setupUi(this);
    bind_button_keys(this);
    setWindowFlags(Qt::Window);
    setWindowModality(Qt::ApplicationModal);

    // The three lists of one language, English when one of them lacks it.
    const QString language = app_text.language();
    room_names_list = translation_room(language);
    room_231_list = translation_231(language);
    room_235_list = translation_235(language);
    // All three lists change together: get_title() joins an entry of each into one label, which
    // would otherwise mix two languages.
    if (room_names_list.isEmpty() || room_231_list.isEmpty() || room_235_list.isEmpty()) {
        room_names_list = translation_room(QStringLiteral("EN"));
        room_231_list = translation_231(QStringLiteral("EN"));
        room_235_list = translation_235(QStringLiteral("EN"));
    }

    // The place in this list is the room index that get_title() reads in both room_names_list and
    // room_config_list: bt_bain is 2, and the two bt_balcon_ buttons share 3. An entry added in
    // the middle would shift the names of those after it.
    const QList<QList<QPushButton *>> quick = {
        {ui->bt_aeration}, {ui->bt_air_frais},
        {ui->bt_bain},     {ui->bt_balcon_1, ui->bt_balcon_2},
        {ui->bt_bureau},   {ui->bt_chauffage},
        {ui->bt_comble},   {ui->bt_couloir},
        {ui->bt_cour},     {ui->bt_debarras},
        {ui->bt_escalier}, {ui->bt_hall},
        {ui->bt_loggias},  {ui->bt_sejour}};
    for (int room = 0; room < quick.size(); ++room) {
        const QPair<QString, QString> title = get_title(room);
        for (QPushButton *button : quick.at(room)) {
            button->setText(title.second);
            connect(button, &QPushButton::clicked, this, charger_favoris(title.first));
        }
    }

    const QString attribute = tr("Attribut");
    const struct
    {
        QLabel *label;
        const char *number;
    } titles[] = {{ui->titre_231, "231"}, {ui->titre_235, "235"}, {ui->titre_232, "232"},
                  {ui->titre_266, "266"}, {ui->titre_233, "233"}, {ui->titre_264, "264"}};
    for (const auto &title : titles)
        title.label->setToolTip(attribute + QLatin1Char(' ') + QLatin1String(title.number));

    model_room_favoris = new QStandardItemModel(0, col_nb, this);
    filtre_room_favoris = setup_favorites(ui->valeur_fav, model_room_favoris);
    connect(ui->valeur_fav, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &WidgetRoom::favoris_change);
    ui->valeur_fav->installEventFilter(this);

    // The pickers are children of the dialog, which deletes them; the pointers here and in
    // m_fields do not own them.
    ui_231 = new WidgetAttribute231(this);
    ui_235 = new WidgetAttribute235(this);
    ui_232 = new WidgetAttribute232(this);
    ui_233 = new WidgetAttribute233(this);
    m_fields[room_pos_231] = {ui->valeur_231, ui->bt_231, ui_231};
    m_fields[room_pos_235] = {ui->valeur_235, ui->bt_235, ui_235};
    m_fields[room_pos_232] = {ui->valeur_232, ui->bt_232, ui_232};
    m_fields[room_pos_233] = {ui->valeur_233, ui->bt_233, ui_233};
    // A factor has only its line: field_check() tells the two kinds apart by the null combo.
    m_fields[room_pos_266].line = ui->valeur_266;
    m_fields[room_pos_264].line = ui->valeur_264;
    for (int position = 0; position < room_value_count; ++position) {
        const Field &field = m_fields[std::size_t(position)];
        if (field.line != nullptr) {
            field.line->setValidator(new ValidatorDouble(std::nullopt, std::nullopt, field.line));
            connect(field.line, &QLineEdit::editingFinished, this,
                    [this, position] { field_check(position); });
            continue;
        }
        QComboBox *combo = field.combo;
        // The choice is checked when the field loses the focus.
        connect(field.picker, &RoomPicker::modif_termine, combo,
                [combo](const QString &code) { combo->setEditText(code); });
        // Slots run in the order of connection, so the text is in place when the focus arrives.
        // setEditText() leaves the current index alone, so the check waits for the focus-out that
        // eventFilter() sees, and for that the combo needs the focus first.
        connect(field.picker, &RoomPicker::modif_termine, combo, [combo] { combo->setFocus(); });
        setup_enumeration(combo, host_list(tarvelo, position));
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, position] { field_check(position); });
        connect(field.button, &QPushButton::clicked, this,
                [this, position] { picker_show(position); });
        combo->installEventFilter(this);
    }

    widget_room_favoris = std::make_unique<WidgetRoomFavoriteModify>();
    connect(widget_room_favoris.get(), &WidgetRoomFavoriteModify::creation_termine, this,
            &WidgetRoom::ajouter_favoris_action);
    connect(widget_room_favoris.get(), &WidgetRoomFavoriteModify::modif_termine, this,
            &WidgetRoom::renommer_favoris_action);

    connect(ui->bt_ajouter, &QPushButton::clicked, this, &WidgetRoom::ajouter_favoris);
    connect(ui->bt_renommer, &QPushButton::clicked, this, &WidgetRoom::renommer_favoris);
    connect(ui->bt_supprimer, &QPushButton::clicked, this, &WidgetRoom::supprimer_favoris);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &WidgetRoom::enregistrer);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
    modification_en_cours = false;
}

// Defined here because the unique_ptr members need the full types of Ui::Room and
// WidgetRoomFavoriteModify, which the header only declares.
WidgetRoom::~WidgetRoom() = default;

QString WidgetRoom::favorite_label() const
{
    return QCoreApplication::translate("AttributeRoom", "Nom favoris");
}

QPair<QString, QString> WidgetRoom::get_title(int room_index) const
{
    // Names and configuration must both hold the index. On failure the pair is empty, so the
    // constructor gives the button an empty text instead of reading past a list.
    if (room_index < 0 || room_index >= room_names_list.size() || room_index >= room_config_count) {
        logger.print({QStringLiteral("room"), QStringLiteral("get_title"),
                      QStringLiteral("error : index ") + QString::number(room_index)});
        return {};
    }
    const RoomConfig &row = room_config_list[room_index];
    if (row.index_231 < 0 || row.index_231 >= room_231_list.size() || row.index_235 < 0 ||
        row.index_235 >= room_235_list.size()) {
        logger.print({QStringLiteral("room"), QStringLiteral("get_title"),
                      QStringLiteral("error : codes of ") + QString::number(room_index)});
        return {};
    }
    const QString name = room_names_list.at(room_index);
    return {name, name + QLatin1Char('\n') + room_235_list.at(row.index_235) + QLatin1Char(' ') +
                      room_231_list.at(row.index_231)};
}

std::function<void()> WidgetRoom::charger_favoris(const QString &room_name)
{
    // The name is captured by value: the constructor's title pair is gone by the time a button is
    // clicked.
    return [this, room_name] {
        set_current_texte(ui->valeur_fav, room_name);
        modification_en_cours = true;
    };
}

void WidgetRoom::chargement(const QString &name, const QString &value_231, const QString &value_235,
                            const QString &value_232, const QString &value_266,
                            const QString &value_233, const QString &value_264)
{
    // The combo works on the model itself, not on the filter, so a combo index is also a model
    // row; supprimer_favoris() and renommer_favoris_action() rely on that.
    ui->valeur_fav->setModel(model_room_favoris);
    filtre_room_favoris->setSourceModel(model_room_favoris);
    const QStringList values = {value_231, value_235, value_232, value_266, value_233, value_264};
    const QString found =
        search_favorite(ui->valeur_fav, model_room_favoris, name, values, favorite_label());
    // Stored before the fields are filled: index signals raised below reach verification_datas(),
    // which on a hidden dialog hands these texts back unchanged.
    for (int position = 0; position < room_value_count; ++position)
        m_fields[std::size_t(position)].accepted = values.at(position);
    set_current_texte(ui->valeur_fav, found, true);
    show_value(ui->valeur_231, value_231);
    show_value(ui->valeur_235, value_235);
    show_value(ui->valeur_232, value_232);
    show_value(ui->valeur_233, value_233);
    ui->valeur_266->setText(value_266);
    ui->valeur_264->setText(value_264);
    gestion_bouton_favoris();
    // Cleared last, so that nothing done by the filling above counts as a change by the user.
    modification_en_cours = false;
    modification_favoris = false;
}

void WidgetRoom::gestion_bouton_favoris()
{
    QStringList defaults = translation_room(app_text.language());
    if (defaults.isEmpty())
        defaults = translation_room(QStringLiteral("EN"));
    // Without the complete list of default names it cannot be told which favourites are fixed, so
    // renaming and deleting are switched off.
    if (defaults.size() != translation_room_count) {
        ui->bt_supprimer->setEnabled(false);
        ui->bt_renommer->setEnabled(false);
        return;
    }
    const QString name = ui->valeur_fav->currentText();
    // An empty name counts as fixed, like the default room names: there is nothing to rename or
    // delete.
    const bool fixed = name.isEmpty() || defaults.contains(name);
    ui->bt_supprimer->setEnabled(!fixed);
    ui->bt_renommer->setEnabled(!fixed);
    ui->bt_ajouter->setEnabled(true);
}

void WidgetRoom::ajouter_favoris()
{
    charger_widget_room_favoris(ui->valeur_fav->currentText(), WidgetRoomFavoriteModify::creation);
}

void WidgetRoom::charger_widget_room_favoris(const QString &name, int mode)
{
    WidgetRoomFavoriteModify *popup = widget_room_favoris.get();
    // The popup is reused, so the names from its last use go first. Both lists are then filled in
    // the same pass and share their indexes.
    popup->liste_favoris.clear();
    popup->liste_favoris_upper.clear();
    popup->valeur_actuelle = name;
    for (int row = 0; row < model_room_favoris->rowCount(); ++row) {
        const QStandardItem *cell = model_room_favoris->item(row, col_favoris);
        if (cell == nullptr)
            continue;
        popup->liste_favoris.append(cell->text());
        popup->liste_favoris_upper.append(cell->text().toUpper());
    }
    move_widget_under_button(ui->bt_ajouter, popup);
    popup->personnaliser(WidgetRoomFavoriteModify::Mode(mode));
}

// Answers creation_termine. A negative row adds a favourite with the values now in the fields;
// another row is overwritten with them and keeps its place.
void WidgetRoom::ajouter_favoris_action(const QString &name, int row)
{
    const QStringList values = recherche_valeurs();
    const QString tooltip = RoomFavorites::creation_tooltips(favorite_label(), name, values);
    if (row < 0) {
        model_room_favoris->appendRow(RoomFavorites::favorite_row(name, values, favorite_label()));
        model_room_favoris->sort(col_favoris, Qt::AscendingOrder);
    } else {
        // Each cell is checked before the first is written, so a row with a gap is left untouched
        // instead of half updated.
        for (int column = 0; column < col_nb; ++column) {
            if (model_room_favoris->item(row, column) == nullptr)
                return;
        }
        model_room_favoris->item(row, col_favoris)->setText(name);
        model_room_favoris->item(row, col_favoris)->setToolTip(tooltip);
        // The value columns start at col_231 and follow the room order: position 2 writes column
        // col_231 + 2.
        for (int position = 0; position < room_value_count; ++position)
            model_room_favoris->item(row, col_231 + position)->setText(values.at(position));
    }
    // Selected by name, since the sort can have moved the new row.
    set_current_texte(ui->valeur_fav, name);
    ui->valeur_fav->setFocus();
    modification_favoris = true;
    modification_en_cours = true;
}

void WidgetRoom::supprimer_favoris()
{
    const int row = ui->valeur_fav->currentIndex();
    if (row < 0)
        return;
    MessageDialog question(tr("Voulez-vous supprimer ce favoris ?"), QString(),
                           QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                           QStringLiteral("Ok"), QString(), QString(), tr("Annuler"), help_icon);
    if (question.response() != QMessageBox::Ok)
        return;
    // The model changes at once; the owner hears of it through save_favoris when enregistrer()
    // runs.
    model_room_favoris->removeRow(row);
    modification_favoris = true;
    modification_en_cours = true;
}

void WidgetRoom::renommer_favoris()
{
    QStringList defaults = translation_room(app_text.language());
    if (defaults.isEmpty())
        defaults = translation_room(QStringLiteral("EN"));
    if (defaults.isEmpty()) {
        ui->bt_supprimer->setEnabled(false);
        ui->bt_renommer->setEnabled(false);
        return;
    }
    if (ui->valeur_fav->currentIndex() < 0)
        return;
    const QString name = ui->valeur_fav->currentText();
    // Default names are refused here as well as by the disabled button, since this public method
    // can be called directly.
    if (defaults.contains(name))
        return;
    charger_widget_room_favoris(name, WidgetRoomFavoriteModify::renommer);
}

void WidgetRoom::renommer_favoris_action(const QString &old_name, const QString &new_name)
{
    const int row = ui->valeur_fav->findText(old_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        return;
    QStandardItem *cell = model_room_favoris->item(row, col_favoris);
    if (cell == nullptr)
        return;
    cell->setText(new_name);
    cell->setToolTip(
        RoomFavorites::creation_tooltips(favorite_label(), new_name, recherche_valeurs()));
    // Sorted last: afterwards the row found above may no longer be that of the renamed favourite.
    model_room_favoris->sort(col_favoris, Qt::AscendingOrder);
    ui->valeur_fav->setFocus();
    modification_en_cours = true;
    modification_favoris = true;
}

void WidgetRoom::enregistrer()
{
    if (modification_favoris) {
        emit save_favoris();
        modification_favoris = false;
    }
    const QStringList values = recherche_valeurs();
    emit modif_termine(ui->valeur_fav->currentText(), values.at(room_pos_231),
                       values.at(room_pos_235), values.at(room_pos_232), values.at(room_pos_266),
                       values.at(room_pos_233), values.at(room_pos_264));
    // Must precede close(): closeEvent() would otherwise ask whether to save what has just been
    // sent. It also covers the nested close() when the save itself started from closeEvent().
    modification_en_cours = false;
    close();
}

void WidgetRoom::enregistrer_question()
{
    if (!modification_en_cours)
        return;
    MessageDialog question(tr("Voulez-vous enregistrer les modifications ?"), QString(),
                           QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok, QStringLiteral("Ok"),
                           tr("Non"), QString(), QString(), save_icon);
    if (question.response() == QMessageBox::Ok)
        enregistrer();
}

void WidgetRoom::closeEvent(QCloseEvent *event)
{
    enregistrer_question();
    // Cleared whatever the answer, so refused changes are not asked about again. The question
    // cannot keep the dialog open: the event goes on to QWidget, which accepts it.
    modification_en_cours = false;
    QWidget::closeEvent(event);
}

void WidgetRoom::recherche_favoris_auto()
{
    const QString name = ui->valeur_fav->currentText();
    const QString found = search_favorite(ui->valeur_fav, model_room_favoris, name,
                                          recherche_valeurs(), favorite_label());
    // An unchanged name ends the search here: going on would mark the dialog as modified after a
    // check that changed nothing.
    if (found == name)
        return;
    set_current_texte(ui->valeur_fav, found);
    modification_en_cours = true;
}

QStringList WidgetRoom::recherche_valeurs() const
{
    // This is the room order, with 266 between 232 and 233. Readers take the values by position,
    // so it must match the list built in chargement().
    return {ui->valeur_231->currentText(), ui->valeur_235->currentText(),
            ui->valeur_232->currentText(), ui->valeur_266->text(),
            ui->valeur_233->currentText(), ui->valeur_264->text()};
}

void WidgetRoom::favoris_change()
{
    // Nothing is loaded while the list is open or when no row is current; the focus-out seen by
    // eventFilter() calls this again later.
    if (popup_open(ui->valeur_fav) || ui->valeur_fav->currentIndex() < 0)
        return;
    const QStringList values = chosen_favorite(ui->valeur_fav, model_room_favoris);
    if (!values.isEmpty())
        chargement_favoris(values);
    gestion_bouton_favoris();
}

void WidgetRoom::chargement_favoris(const QStringList &values)
{
    const QString version = tarvelo != nullptr ? tarvelo->version_tarvelo_current : QString();
    const struct
    {
        QComboBox *combo;
        int position;
    } combos[] = {{ui->valeur_231, room_pos_231},
                  {ui->valeur_235, room_pos_235},
                  {ui->valeur_232, room_pos_232},
                  {ui->valeur_233, room_pos_233}};
    for (const auto &field : combos) {
        const QString value = values.value(field.position);
        const int row = find_entry(field.combo, value);
        // A value that names no entry leaves the field as it is.
        if (!value.isEmpty() && row < 0)
            continue;
        // Blocked because an index change would run field_check(), and its favourite search would
        // compare a mix of old and new values.
        const bool blocked = field.combo->blockSignals(true);
        field.combo->setCurrentIndex(row);
        if (row < 0)
            field.combo->setEditText(QString());
        field.combo->blockSignals(blocked);
    }
    ui->valeur_266->setText(RoomFavorites::factor_text(values.value(room_pos_266), version));
    ui->valeur_264->setText(RoomFavorites::factor_text(values.value(room_pos_264), version));
    // setText() does not emit editingFinished, so factor_check() has not run; storing the new
    // texts keeps it from counting them as a change when the user leaves the field.
    m_fields[room_pos_266].accepted = ui->valeur_266->text();
    m_fields[room_pos_264].accepted = ui->valeur_264->text();
}

QString WidgetRoom::verification_datas(QComboBox *combo, const QString &last_valid)
{
    // A text is not judged while it is still being chosen or while chargement() fills a hidden
    // dialog.
    if (popup_open(combo) || !isVisible())
        return last_valid;
    const QString text = combo->currentText();
    const int row = find_entry(combo, text);
    if (row < 0) {
        // With "R" accepted last, a text that find_entry() cannot match puts "R" back, and
        // field_check() stores "R" again.
        set_current_texte(combo, last_valid);
        recherche_favoris_auto();
        return last_valid;
    }
    // Selecting the row could emit currentIndexChanged and enter field_check() a second time from
    // within this one.
    const bool blocked = combo->blockSignals(true);
    combo->setCurrentIndex(row);
    combo->blockSignals(blocked);
    // The entry's text is returned, not the typed one, so the accepted text is one the list
    // contains.
    const QString accepted = combo->itemText(row);
    if (accepted != last_valid)
        modification_en_cours = true;
    recherche_favoris_auto();
    return accepted;
}

void WidgetRoom::field_check(int position)
{
    // A reference, as both kinds write accepted back: the combo through the return value, the
    // factor through its last_text parameter.
    Field &field = m_fields[std::size_t(position)];
    if (field.combo != nullptr)
        field.accepted = verification_datas(field.combo, field.accepted);
    else
        factor_check(field.line, field.accepted);
}

void WidgetRoom::picker_show(int position)
{
    // For the four enumeration positions only: a factor has neither picker nor combo, and combo is
    // dereferenced here.
    const Field &field = m_fields[std::size_t(position)];
    charger_gestion_surfaces(field.picker, field.button, field.combo->currentText());
}

void WidgetRoom::factor_check(QLineEdit *field, QString &last_text)
{
    if (!isVisible())
        return;
    const QString version = tarvelo != nullptr ? tarvelo->version_tarvelo_current : QString();
    const QString text = field->text();
    const QString normalised = RoomFavorites::factor_text(text, version);
    if (normalised != text)
        field->setText(normalised);
    // The comparison uses the normalised text, so a new spelling that factor_text() brings back to
    // last_text does not count as a change.
    if (normalised == last_text)
        return;
    last_text = normalised;
    modification_en_cours = true;
    recherche_favoris_auto();
}

bool WidgetRoom::eventFilter(QObject *watched, QEvent *event)
{
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (combo == nullptr || !isVisible() || popup_open(combo))
        return QWidget::eventFilter(watched, event);
    switch (classify(combo, event)) {
    case FieldEvent::focus_out:
        if (combo == ui->valeur_fav) {
            // valeur_fav is not in m_fields: leaving it loads the favourite instead of checking a
            // value.
            favoris_change();
            break;
        }
        for (int position = 0; position < room_value_count; ++position) {
            if (m_fields[std::size_t(position)].combo == combo)
                field_check(position);
        }
        // The check only listens: the event still goes on, so the combo handles its own focus-out.
        break;
    case FieldEvent::refuse:
        // Kept from the combo; a wheel turn goes on to the window.
        if (event->type() == QEvent::Wheel && combo->parentWidget() != nullptr)
            QCoreApplication::sendEvent(combo->parentWidget(), event);
        return true;
    case FieldEvent::pass:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
