/*
 * Ties the widgets of the generated form to TabEditPopup, which runs the editing. Opening goes
 * through open_on(), and the result comes back through apply(), which only passes it on as a
 * signal.
 */
#include "formulafavoritemodify.h"

#include "ui_formulafavoritemodify.h"

#include "host/tarvelodatas.h"
#include "host/tarvelopaths.h"

FormulaFavoriteModify::FormulaFavoriteModify(QWidget *parent, TarveloDatas *tarvelo)
    : TabEditPopup(parent), ui(std::make_unique<Ui::FormulaFavoriteModify>())
{
    ui->setupUi(this);
    // The folders are looked up at each call, not once here, so the tarvelo object must outlive
    // the popup; without it or its paths the list is empty.
    const auto icon_places = [tarvelo] {
        const TarveloPaths *paths = tarvelo != nullptr ? tarvelo->tarvelo_paths : nullptr;
        return paths != nullptr ? QStringList{paths->std_cat_path, paths->prj_path} : QStringList();
    };
    fields_set({ui->onglet_texte, ui->icone, ui->icone_clear, ui->bt_enregistrer, ui->bt_quitter,
                QStringLiteral("QLineEdit { background-color: %1; }"), icon_places});
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
FormulaFavoriteModify::~FormulaFavoriteModify() = default;

void FormulaFavoriteModify::retranslate()
{
    ui->retranslateUi(this);
}

void FormulaFavoriteModify::formulas_fav_personnaliser(const QString &nom_onglet,
                                                       const QString &icone_onglet,
                                                       const QStringList &onglets)
{
    open_on(nom_onglet, icone_onglet, onglets);
}

void FormulaFavoriteModify::apply(const QString &old_title, const QString &new_title,
                                  const QString &icon)
{
    emit appliquer_modifications(old_title, new_title, icon);
}
