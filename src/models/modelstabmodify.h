#pragma once

#include "foundation/ui/tabeditpopup.h"

#include <memory>

class TarveloDatas;

namespace Ui {
class ModelModify;
}

// The popup in which a user model gets its title, its icon and its element kind; the models
// window applies what appliquer_modifications hands back.
class ModelsTabModify : public TabEditPopup
{
    Q_OBJECT

public:
    ModelsTabModify(QWidget *parent_actuel, TarveloDatas *tarvelo);
    ~ModelsTabModify() override;

    void model_modifier_personnaliser(const QString &nom_onglet, const QString &icone_onglet,
                                      const QString &type_onglet, const QStringList &liste_onglets);
    // The standard icon follows the element kind.
    void changer_icone();

    std::unique_ptr<Ui::ModelModify> ui;

public slots:
    void retranslate();

signals:
    void appliquer_modifications(const QString &ancien_titre, const QString &nouveau_titre,
                                 const QString &icone, const QString &type);

protected:
    QString title_refusal(const QString &text) const override;
    void apply(const QString &old_title, const QString &new_title, const QString &icon) override;
};
