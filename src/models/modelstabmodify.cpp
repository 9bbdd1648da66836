/*
 * Fills the tab edit popup with a model's title, icon and element kind, and sends the edited
 * values out again. The base TabEditPopup gets the widgets through fields_set; this class adds the
 * kind, its effect on the icon and the refusal of reserved titles. model_modifier_personnaliser
 * opens the popup, and apply emits the result with the kind as text.
 */
#include "modelstabmodify.h"

#include "ui_modelstabmodify.h"

#include "modelconfig.h"

#include "foundation/elementkinds.h"
#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

#include <QFileInfo>

namespace {

const QString resource_prefix = QStringLiteral(":/Images/");
const QString material_file = QStringLiteral("material.png");
const QString component_file = QStringLiteral("component.png");
const QString field_style =
    QStringLiteral("QLineEdit { padding-left: 5px; border: 1px solid #8f8f91; border-radius: 5px;"
                   " background-color: %1; }");

} // namespace

ModelsTabModify::ModelsTabModify(QWidget *parent_actuel, TarveloDatas *tarvelo)
    : TabEditPopup(parent_actuel), ui(std::make_unique<Ui::ModelModify>())
{
    ui->setupUi(this);
    // The paths are read each time the lambda runs, so tarvelo has to stay valid as long as the
    // lambda is in use; with no host or no paths the list is empty.
    const auto icon_places = [tarvelo] {
        const TarveloPaths *paths = tarvelo != nullptr ? tarvelo->tarvelo_paths : nullptr;
        return paths != nullptr ? QStringList{paths->std_cat_path, paths->prj_path} : QStringList();
    };
    fields_set({ui->onglet_texte, ui->icone, ui->icone_clear, ui->bt_enregistrer, ui->bt_quitter,
                field_style, icon_places});
    // QCheckBox emits clicked for the user's clicks and not for setChecked, so opening on a model
    // does not swap its icon.
    connect(ui->ouvrage, &QCheckBox::clicked, this, &ModelsTabModify::changer_icone);
    connect(ui->composant, &QCheckBox::clicked, this, &ModelsTabModify::changer_icone);
}

ModelsTabModify::~ModelsTabModify() = default;

void ModelsTabModify::retranslate()
{
    ui->retranslateUi(this);
}

void ModelsTabModify::model_modifier_personnaliser(const QString &nom_onglet,
                                                   const QString &icone_onglet,
                                                   const QString &type_onglet,
                                                   const QStringList &onglets)
{
    // A type that matches neither code leaves the boxes as they were.
    if (type_onglet.compare(component_code, Qt::CaseInsensitive) == 0)
        ui->composant->setChecked(true);
    else if (type_onglet.compare(material_code, Qt::CaseInsensitive) == 0)
        ui->ouvrage->setChecked(true);
    open_on(nom_onglet, icone_onglet, onglets);
}

QString ModelsTabModify::title_refusal(const QString &text) const
{
    if (text == tr("Sans attribut") || text == model_none_title() ||
        material_code_list.contains(text.toLower()) || component_code_list.contains(text.toLower()))
        return tr("Ce titre est protégé.");
    return QString();
}

void ModelsTabModify::changer_icone()
{
    QString candidate;
    // ":/Images/material.png" becomes ":/Images/component.png" and back; an icon with another file
    // name leaves the candidate empty and stays.
    if (icone_actuel.endsWith(material_file) && ui->composant->isChecked())
        candidate = QString(icone_actuel).replace(material_file, component_file);
    else if (icone_actuel.endsWith(component_file) && ui->ouvrage->isChecked())
        candidate = QString(icone_actuel).replace(component_file, material_file);
    if (candidate.isEmpty())
        return;
    // A counterpart on disk must exist, or the icon in use is kept; resource icons skip the test.
    if (!candidate.startsWith(resource_prefix) && !QFileInfo(candidate).isFile())
        return;
    icone_actuel = candidate;
    icon_show();
}

void ModelsTabModify::apply(const QString &old_title, const QString &new_title, const QString &icon)
{
    emit appliquer_modifications(old_title, new_title, icon,
                                 ui->ouvrage->isChecked() ? QStringLiteral("material")
                                                          : QStringLiteral("component"));
}
