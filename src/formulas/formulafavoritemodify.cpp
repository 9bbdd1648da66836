#include "formulafavoritemodify.h"

#include "ui_formulafavoritemodify.h"

#include "foundation/icons.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/ui/browserfile.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>

namespace {

const QString resource_prefix = QStringLiteral(":/Images/");

} // namespace

FormulaFavoriteModify::FormulaFavoriteModify(QWidget *parent, TarveloDatas *tarvelo)
    : QWidget(parent, Qt::Popup), ui(std::make_unique<Ui::FormulaFavoriteModify>()),
      tarvelo(tarvelo)
{
    ui->setupUi(this);
    connect(ui->icone, &QPushButton::clicked, this, &FormulaFavoriteModify::choisir_icone);
    connect(ui->icone_clear, &QPushButton::clicked, this, &FormulaFavoriteModify::supprimer_icone);
    connect(ui->onglet_texte, &QLineEdit::textEdited, this, &FormulaFavoriteModify::verification);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &FormulaFavoriteModify::enregistrer);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

FormulaFavoriteModify::~FormulaFavoriteModify() = default;

void FormulaFavoriteModify::retranslate()
{
    ui->retranslateUi(this);
}

void FormulaFavoriteModify::icon_show()
{
    ui->icone->setIcon(get_icon(icone_actuel));
}

void FormulaFavoriteModify::formulas_fav_personnaliser(const QString &nom_onglet,
                                                       const QString &icone_onglet,
                                                       const QStringList &onglets)
{
    ancien_titre = nom_onglet;
    ui->onglet_texte->setText(nom_onglet);
    icone_actuel = icone_onglet;
    icon_show();
    liste_onglets = onglets;
    show();
    verification();
    ui->onglet_texte->selectAll();
    ui->onglet_texte->setFocus();
}

bool FormulaFavoriteModify::verification()
{
    const QString text = ui->onglet_texte->text();
    QString reason;
    if (text != ancien_titre) {
        if (text.trimmed().isEmpty())
            reason = tr("Vous ne pouvez pas laisser le titre vide.");
        else if (liste_onglets.contains(text))
            reason = tr("Ce titre est déjà utilisé.");
    }
    const bool valid = reason.isEmpty();
    ui->onglet_texte->setStyleSheet(
        valid ? QStringLiteral("QLineEdit { background-color: white; }")
              : QStringLiteral("QLineEdit { background-color: orange; }"));
    ui->bt_enregistrer->setToolTip(reason);
    ui->bt_enregistrer->setEnabled(valid);
    return valid;
}

void FormulaFavoriteModify::choisir_icone()
{
    choix_icone_actif = true;
    QStringList shortcuts{app_icon_path};
    if (tarvelo != nullptr && tarvelo->tarvelo_paths != nullptr) {
        shortcuts.append(tarvelo->tarvelo_paths->std_cat_path);
        shortcuts.append(tarvelo->tarvelo_paths->prj_path);
    }
    const QString current = icone_actuel.startsWith(resource_prefix)
                                ? app_icon_path + icone_actuel.mid(resource_prefix.size())
                                : icone_actuel;
    const PickerFilters filters{
        {tr("Fichier image"), {QStringLiteral(".png"), QStringLiteral(".jpg")}}};
    const BrowserFile picker(this, application_title, current, QString(), false, false,
                             QStringLiteral("path_icons"), app_setting_file, false, filters,
                             shortcuts);
    choix_icone_actif = false;
    if (picker.result().isEmpty())
        return;
    icone_actuel = QFileInfo(picker.result()).absoluteFilePath();
    icon_show();
}

void FormulaFavoriteModify::supprimer_icone()
{
    icone_actuel.clear();
    ui->icone->setIcon(QIcon());
}

void FormulaFavoriteModify::enregistrer()
{
    if (!verification())
        return;
    const QString old_title = ancien_titre;
    const QString icon = icone_actuel;
    const QString new_title = ui->onglet_texte->text();
    close();
    emit appliquer_modifications(old_title, new_title, icon);
}

void FormulaFavoriteModify::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        enregistrer();
    else if (event->key() == Qt::Key_Escape)
        close();
}

void FormulaFavoriteModify::closeEvent(QCloseEvent *event)
{
    // The picker takes the focus away: that is no click outside.
    if (choix_icone_actif) {
        event->ignore();
        return;
    }
    ancien_titre.clear();
    icone_actuel.clear();
    ui->onglet_texte->setStyleSheet(QString());
    ui->onglet_texte->setToolTip(tr("Titre valide"));
    event->accept();
}
