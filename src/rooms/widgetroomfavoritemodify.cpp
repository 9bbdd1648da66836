/*
 * Lets the user type a favourite's name and hands it back through one of two signals. The caller
 * sets valeur_actuelle and both lists, then calls personnaliser, which picks the mode, the
 * completer and the starting text. Each text change ends in changement, which switches OK on or
 * off through verdict, and enregistrer relies on that state before it emits and closes.
 */
#include "widgetroomfavoritemodify.h"
#include "ui_widgetroomfavoritemodify.h"

#include "foundation/icons.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/formatting.h"

#include <QCompleter>

namespace {

const QString refused_style =
    QStringLiteral("QLineEdit { border: 2px solid orange; "
                   "border-top-left-radius: 5px; "
                   "border-bottom-left-radius: 5px; padding-left: 5px; }");

} // namespace

WidgetRoomFavoriteModify::WidgetRoomFavoriteModify()
    : QWidget(nullptr, Qt::Popup), ui(std::make_unique<Ui::RoomFavoriteModify>())
{
    ui->setupUi(this);
    bind_button_keys(this);
    // Read after setupUi has applied the form's sheet, so that verdict can put it back once a
    // refused name is corrected.
    m_form_style = ui->favorite_name->styleSheet();
    widget_options = std::make_unique<Formatting>();
    connect(widget_options.get(), &Formatting::save_modif_formatage, this,
            &WidgetRoomFavoriteModify::options_retour_datas);
    connect(ui->format_bt, &QPushButton::clicked, this,
            &WidgetRoomFavoriteModify::options_afficher);
    auto *completer = new QCompleter(liste_favoris, ui->favorite_name);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    ui->favorite_name->setCompleter(completer);
    connect(ui->favorite_name, &QLineEdit::textChanged, this,
            &WidgetRoomFavoriteModify::changement);
    connect(ui->ok, &QPushButton::clicked, this, &WidgetRoomFavoriteModify::enregistrer);
    connect(ui->quit, &QPushButton::clicked, this, &QWidget::close);
}

// Defined here because the unique_ptr members need the complete Ui and Formatting types to delete
// their objects.
WidgetRoomFavoriteModify::~WidgetRoomFavoriteModify() = default;

void WidgetRoomFavoriteModify::personnaliser(Mode mode_current)
{
    mode = mode_current;
    // Each opening brings its own list of names.
    if (QCompleter *old = ui->favorite_name->completer())
        old->deleteLater();
    if (mode == creation) {
        // The completer copies the list as it stands now, so liste_favoris must be filled before
        // this call.
        auto *completer = new QCompleter(liste_favoris, ui->favorite_name);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        ui->favorite_name->setCompleter(completer);
    } else {
        ui->favorite_name->setCompleter(nullptr);
    }
    ui->favorite_name->setText(valeur_actuelle);
    // setText emits nothing when the text stays the same, so the check is run by hand for the new
    // mode and lists.
    changement();
    ui->favorite_name->setFocus();
    show();
}

void WidgetRoomFavoriteModify::verdict(const QString &icon, const QString &tooltip, bool accepted,
                                       bool refused_border)
{
    ui->verification->setIcon(get_icon(icon));
    ui->verification->setToolTip(tooltip);
    ui->ok->setEnabled(accepted);
    ui->favorite_name->setStyleSheet(refused_border ? refused_style : m_form_style);
}

void WidgetRoomFavoriteModify::changement()
{
    const QString name = ui->favorite_name->text().trimmed();
    if (name.isEmpty()) {
        verdict(error_icon, tr("Impossible de laisser ce titre sans texte."), false, true);
        return;
    }
    if (name.contains(QLatin1Char('|'))) {
        verdict(error_icon, tr("Le caractère ' | ' est interdit, désolé !"), false, true);
        return;
    }
    // Comparing upper-case forms makes the test ignore case: "salon" is found when the list holds
    // "SALON".
    if (liste_favoris_upper.contains(name.toUpper())) {
        if (mode == creation) {
            // The error icon is only a warning here: OK stays enabled, and enregistrer sends the
            // row of the existing favourite.
            verdict(error_icon, tr("Ce titre existe déjà, ses paramètres seront mis à jour !"),
                    true, false);
            ui->ok->setText(tr("Mettre à jour"));
        } else {
            verdict(error_icon, tr("Ce titre est déjà utilisé."), false, true);
        }
        return;
    }
    verdict(valid_icon, tr("C'est tout bon !"), true, false);
    ui->ok->setText(mode == creation ? tr("Création") : tr("Renommer"));
}

void WidgetRoomFavoriteModify::options_afficher()
{
    widget_options->formatting_show(ui->format_bt, QString(), ui->favorite_name->text(), false);
}

void WidgetRoomFavoriteModify::options_retour_datas(const QString &text)
{
    ui->favorite_name->setText(text.left(name_length));
    changement();
}

void WidgetRoomFavoriteModify::enregistrer()
{
    if (!ui->ok->isEnabled())
        return;
    const QString text = ui->favorite_name->text();
    if (mode == renommer) {
        emit modif_termine(valeur_actuelle, text);
    } else {
        // The row is -1 for a new name. With {"BAIN", "SALON"}, " salon " gives 1, which points at
        // the same favourite in liste_favoris only if both lists keep one order.
        const int row = liste_favoris_upper.indexOf(text.trimmed().toUpper());
        emit creation_termine(text, row);
    }
    close();
}
