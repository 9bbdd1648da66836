#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class TarveloDatas;

namespace Ui {
class FormulaFavoriteModify;
}

// The popup in which a favourite formula family gets its title and its icon. It checks the
// title and hands the result back through appliquer_modifications; the manager applies it.
class FormulaFavoriteModify : public QWidget
{
    Q_OBJECT

public:
    FormulaFavoriteModify(QWidget *parent, TarveloDatas *tarvelo);
    ~FormulaFavoriteModify() override;

    void formulas_fav_personnaliser(const QString &nom_onglet, const QString &icone_onglet,
                                    const QStringList &liste_onglets);
    bool verification();
    void choisir_icone();
    void supprimer_icone();
    void enregistrer();

    QString ancien_titre;
    QStringList liste_onglets;
    QString icone_actuel;
    bool choix_icone_actif = false;
    std::unique_ptr<Ui::FormulaFavoriteModify> ui;

public slots:
    void retranslate();

signals:
    void appliquer_modifications(const QString &ancien_titre, const QString &nouveau_titre,
                                 const QString &icone);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void icon_show();

    TarveloDatas *tarvelo = nullptr;
};
