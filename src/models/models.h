#pragma once

#include "modelconfig.h"

#include "foundation/ui/tabstore.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class AttributesWidget;
class Mainwindow;
class ModelsTab;
class TabDeleteQuestion;
class ModelsTabModify;
class TarveloDatas;

namespace Ui {
class Model;
}

// The attribute models window, one per main window: the stored models as tabs (the two
// built-in models first, a "+" tab last), added, edited, moved, deleted and saved here.
class Models : public QWidget
{
    Q_OBJECT

    // The model tabs; first, as liste_onglets refers to its titles.
    TabStore m_store;

public:
    // Index of the first user model.
    static constexpr int depart_onglet = 2;

    Models(Mainwindow *qly, TarveloDatas *tarvelo, AttributesWidget *widget_attribut,
           QWidget *parent = nullptr);
    ~Models() override;

    // Reloads the model tabs and shows the window on the named model, else the remembered tab.
    void model_personnaliser(const QString &type_element = QString(),
                             const QString &nom_onglet = QString());

    // The services of the stored models; they read the file afresh and need no window.
    static QStringList attribute_list_analyse(const QStringList &values)
    {
        return ::attribute_list_analyse(values);
    }
    static QList<ModelMenuEntry> recherche_type_element(const QString &type_element)
    {
        return ::recherche_type_element(type_element);
    }
    static QStringList creation_liste_attributs(const QString &title)
    {
        return ::creation_liste_attributs(title);
    }

    void onglets_chargement();
    QString ajouter_onglet_action(const QString &title, const QString &icon, const QString &type,
                                  const QStringList &attributes, int position = -1,
                                  int order = 0, int order_col = 0);
    void onglet_ajouter();
    void onglet_renommer_afficher(int index);
    void onglet_renommer_action(const QString &ancien_titre, const QString &nouveau_titre,
                                const QString &icone, const QString &type);
    void onglet_suppression(int index);
    void onglet_suppression_action(int index);
    void onglet_deplacement(int from, int to);
    void onglet_afficher_menu(const QPoint &point);
    void tab_redefine_shortcut();
    bool model_save_config();
    void model_save();
    void model_save_setting(bool tab_index_saved);
    bool model_save_check() const;
    ModelsTab *model_tab(int index) const;

    std::unique_ptr<Ui::Model> ui;
    // The model titles in the bar's order, built-in ones first.
    const QStringList &liste_onglets = m_store.titles();
    QStringList model_clipboard;
    bool change_made = false;
    bool ismaximized_on = false;
    ModelsTabModify *model_tab_modify = nullptr;
    TabDeleteQuestion *model_tab_del = nullptr;

public slots:
    void retranslate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void tab_clicked(int index);
    void tab_double_clicked(int index);

    Mainwindow *qly = nullptr;
    TarveloDatas *tarvelo = nullptr;
    AttributesWidget *widget_attribut = nullptr;
};
