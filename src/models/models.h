#pragma once

#include "modelconfig.h"

#include "foundation/ui/tabstorewindow.h"

#include <QString>
#include <QStringList>

#include <memory>

class AttributesWidget;
class ModelsTab;
class TabDeleteQuestion;
class ModelsTabModify;
class TarveloDatas;

namespace Ui {
class Model;
}

// The attribute models window, one per main window: the stored models as tabs (the two
// built-in models first, a "+" tab last), added, edited, moved, deleted and saved here.
class Models : public TabStoreWindow
{
    Q_OBJECT

public:
    // Index of the first user model.
    static constexpr int depart_onglet = 2;

    Models(TarveloDatas *tarvelo, AttributesWidget *widget_attribut, QWidget *parent = nullptr);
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

    // The stored models as tabs; false, the user told and the file left alone, when it
    // cannot be read.
    bool onglets_chargement();
    QString ajouter_onglet_action(const QString &title, const QString &icon, const QString &type,
                                  const QStringList &attributes, int position = -1, int order = 0,
                                  int order_col = 0);
    void onglet_ajouter();
    void onglet_renommer_afficher(int index);
    void onglet_renommer_action(const QString &ancien_titre, const QString &nouveau_titre,
                                const QString &icone, const QString &type);
    void onglet_suppression_action(int index);
    void onglet_afficher_menu(const QPoint &point);
    void tab_redefine_shortcut();
    bool model_save_config();
    // Saves the models and closes; stays open when they could not be written.
    void model_save() { save_and_close(); }
    bool model_save_check() const;
    ModelsTab *model_tab(int index) const;

    std::unique_ptr<Ui::Model> ui;
    // The model titles in the bar's order, built-in ones first.
    const QStringList &liste_onglets = m_store.titles();
    QStringList model_clipboard;
    ModelsTabModify *model_tab_modify = nullptr;
    TabDeleteQuestion *model_tab_del = nullptr;

public slots:
    void retranslate();

protected:
    void tab_new() override { onglet_ajouter(); }
    void tab_edit(int index) override { onglet_renommer_afficher(index); }
    void tab_clicked(int index) override;
    void tab_menu(const QPoint &point) override { onglet_afficher_menu(point); }
    void tab_delete(int index) override { onglet_suppression_action(index); }
    void tab_moved() override { change_made = true; }
    bool tabs_save() override { return model_save_config(); }
    bool tabs_changed() override { return model_save_check(); }
    void settings_fill(nlohmann::ordered_json &setting, bool saved) override;

private:
    TarveloDatas *tarvelo = nullptr;
    AttributesWidget *widget_attribut = nullptr;
};
