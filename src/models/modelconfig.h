#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// The attribute models as stored in the settings group model_config: the two built-in models
// (kept under the kind codes "Material" and "Component", shown as "Ouvrage" and "Composant")
// first, then the user models. Nothing here keeps state: every call reads the group afresh.

struct ModelEntry
{
    QString title; // display title
    QString icon;  // resolved icon path
    QString type;  // "Material" or "Component" ("material"/"component" for the built-in ones)
    int order = 0;
    int order_col = 0;
    QStringList attributes;
};

struct ModelMenuEntry
{
    QString title;
    QString icon;
    QString tooltip;
};

// Titles shared with the action bar, which finds the built-in models by them.
QString model_material_title();
QString model_component_title();
QString model_none_title();

// Whole-number entries as decimal texts, each once, without 0, 207, the catalog's code
// attribute and texts over five characters; a member of the layer, filling or room group
// brings its whole group at its place. Anything but a list gives an empty list.
QStringList attribute_list_analyse(const nlohmann::ordered_json &values);
QStringList attribute_list_analyse(const QStringList &values);

// The models in reading order, built-in ones first.
QList<ModelEntry> model_config_chargement();
QList<ModelEntry> model_config_chargement(const nlohmann::ordered_json &config);

// The add-menu entries of one element kind ("Material", "Component" or "Attribute").
QList<ModelMenuEntry> recherche_type_element(const QString &type_element);

// The attribute list of the model with that display title; empty for "Sans attribut" or an
// unknown title.
QStringList creation_liste_attributs(const QString &title);

// The stored form of an icon path: a built-in icon as its bare resource name, a file of the
// program's icon folder relative to it, any other path as it stands.
QString icone_supprimer_path(const QString &icon);

// "Material" for any letter case of the material word, likewise for components.
QString model_type_capitalize(const QString &type);
