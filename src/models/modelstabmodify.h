#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class TarveloDatas;

namespace Ui {
class ModelModify;
}

// The popup in which a user model gets its title, its icon and its element kind. It checks
// the title as it is typed and hands the result back through appliquer_modifications; the
// models window applies it.
class ModelsTabModify : public QWidget
{
    Q_OBJECT

public:
    ModelsTabModify(QWidget *parent_actuel, TarveloDatas *tarvelo);
    ~ModelsTabModify() override;

    void model_modifier_personnaliser(const QString &nom_onglet, const QString &icone_onglet,
                                      const QString &type_onglet, const QStringList &liste_onglets);
    bool verification();
    void choisir_icone();
    void supprimer_icone();
    void changer_icone();
    void enregistrer();

    QString ancien_titre;
    QStringList liste_onglets;
    QString icone_actuel;
    bool choix_icone_actif = false;
    std::unique_ptr<Ui::ModelModify> ui;

public slots:
    void retranslate();

signals:
    void appliquer_modifications(const QString &ancien_titre, const QString &nouveau_titre,
                                 const QString &icone, const QString &type);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void icon_show();

    TarveloDatas *tarvelo = nullptr;
};
