#pragma once

#include "foundation/ui/tabeditpopup.h"

#include <memory>

class TarveloDatas;

namespace Ui {
class FormulaFavoriteModify;
}

// The popup in which a favourite formula family gets its title and its icon; the manager
// applies what appliquer_modifications hands back.
class FormulaFavoriteModify : public TabEditPopup
{
    Q_OBJECT

public:
    FormulaFavoriteModify(QWidget *parent, TarveloDatas *tarvelo);
    ~FormulaFavoriteModify() override;

    void formulas_fav_personnaliser(const QString &nom_onglet, const QString &icone_onglet,
                                    const QStringList &liste_onglets);

    std::unique_ptr<Ui::FormulaFavoriteModify> ui;

public slots:
    void retranslate();

signals:
    void appliquer_modifications(const QString &ancien_titre, const QString &nouveau_titre,
                                 const QString &icone);

protected:
    void apply(const QString &old_title, const QString &new_title, const QString &icon) override;
};
