#include "modelstabmodify.h"

#include "ui_modelstabmodify.h"

#include "modelconfig.h"

#include "foundation/elementkinds.h"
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
const QString material_file = QStringLiteral("material.png");
const QString component_file = QStringLiteral("component.png");
const QString field_style = QStringLiteral(
    "QLineEdit { padding-left: 5px; border: 1px solid #8f8f91; border-radius: 5px;"
    " background-color: %1; }");

} // namespace

ModelsTabModify::ModelsTabModify(QWidget *parent_actuel, TarveloDatas *tarvelo)
    : QWidget(parent_actuel, Qt::Popup), ui(std::make_unique<Ui::ModelModify>()),
      tarvelo(tarvelo)
{
    ui->setupUi(this);
    connect(ui->onglet_texte, &QLineEdit::textEdited, this, &ModelsTabModify::verification);
    connect(ui->icone, &QPushButton::clicked, this, &ModelsTabModify::choisir_icone);
    connect(ui->icone_clear, &QPushButton::clicked, this, &ModelsTabModify::supprimer_icone);
    connect(ui->ouvrage, &QCheckBox::clicked, this, &ModelsTabModify::changer_icone);
    connect(ui->composant, &QCheckBox::clicked, this, &ModelsTabModify::changer_icone);
    connect(ui->bt_enregistrer, &QPushButton::clicked, this, &ModelsTabModify::enregistrer);
    connect(ui->bt_quitter, &QPushButton::clicked, this, &QWidget::close);
}

ModelsTabModify::~ModelsTabModify() = default;

void ModelsTabModify::retranslate()
{
    ui->retranslateUi(this);
}

void ModelsTabModify::icon_show()
{
    ui->icone->setIcon(icone_actuel.isEmpty() ? QIcon() : get_icon(icone_actuel));
}

void ModelsTabModify::model_modifier_personnaliser(const QString &nom_onglet,
                                                   const QString &icone_onglet,
                                                   const QString &type_onglet,
                                                   const QStringList &onglets)
{
    ancien_titre = nom_onglet;
    ui->onglet_texte->setText(nom_onglet);
    icone_actuel = icone_onglet;
    icon_show();
    if (type_onglet.compare(component_code, Qt::CaseInsensitive) == 0)
        ui->composant->setChecked(true);
    else if (type_onglet.compare(material_code, Qt::CaseInsensitive) == 0)
        ui->ouvrage->setChecked(true);
    liste_onglets = onglets;
    show();
    verification();
    ui->onglet_texte->selectAll();
    ui->onglet_texte->setFocus();
}

bool ModelsTabModify::verification()
{
    const QString text = ui->onglet_texte->text();
    QString reason;
    if (text != ancien_titre) {
        if (text.trimmed().isEmpty())
            reason = tr("Vous ne pouvez pas laisser le titre vide.");
        else if (text == tr("Sans attribut") || text == model_none_title() ||
                 material_code_list.contains(text.toLower()) ||
                 component_code_list.contains(text.toLower()))
            reason = tr("Ce titre est protégé.");
        else if (liste_onglets.contains(text))
            reason = tr("Ce titre est déjà utilisé.");
    }
    const bool valid = reason.isEmpty();
    ui->onglet_texte->setStyleSheet(
        field_style.arg(valid ? QStringLiteral("#FFFFFF") : QStringLiteral("orange")));
    ui->bt_enregistrer->setToolTip(reason);
    ui->bt_enregistrer->setEnabled(valid);
    return valid;
}

void ModelsTabModify::changer_icone()
{
    QString candidate;
    if (icone_actuel.endsWith(material_file) && ui->composant->isChecked())
        candidate = QString(icone_actuel).replace(material_file, component_file);
    else if (icone_actuel.endsWith(component_file) && ui->ouvrage->isChecked())
        candidate = QString(icone_actuel).replace(component_file, material_file);
    if (candidate.isEmpty())
        return;
    if (!candidate.startsWith(resource_prefix) && !QFileInfo(candidate).isFile())
        return;
    icone_actuel = candidate;
    icon_show();
}

void ModelsTabModify::choisir_icone()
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
                             app_setting_file, QStringLiteral("path_icons"), false, filters,
                             shortcuts);
    choix_icone_actif = false;
    if (picker.result().isEmpty())
        return;
    icone_actuel = QFileInfo(picker.result()).absoluteFilePath();
    icon_show();
}

void ModelsTabModify::supprimer_icone()
{
    icone_actuel.clear();
    ui->icone->setIcon(QIcon());
}

void ModelsTabModify::enregistrer()
{
    if (!verification())
        return;
    const QString type = ui->ouvrage->isChecked() ? QStringLiteral("material")
                                                  : QStringLiteral("component");
    const QString old_title = ancien_titre;
    const QString icon = icone_actuel;
    const QString new_title = ui->onglet_texte->text();
    close();
    emit appliquer_modifications(old_title, new_title, icon, type);
}

void ModelsTabModify::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        enregistrer();
    else if (event->key() == Qt::Key_Escape)
        close();
}

void ModelsTabModify::closeEvent(QCloseEvent *event)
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
