#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The attribute models of the settings group model_config, as the add commands and their menus
// use them. The built-in models are stored under "Material" and "Component" and shown as
// "Ouvrage" and "Composant".
class ModelConfig
{
    Q_DECLARE_TR_FUNCTIONS(ModelConfig)

public:
    struct Entry
    {
        QString name;
        QString icon;
        QString tooltip;
    };

    // The name shown for a built-in model ("Ouvrage" for "Material"), else the name itself.
    static QString shown_name(const QString &stored_name);
    // "Sans attribut": the model without attributes.
    static QString no_attribute_name();
    // The models of a kind ("Material", "Component"), "Sans attribut" first; every model for
    // "Attribute".
    static QList<Entry> recherche_type_element(const QString &type_element);
    // The model's attribute numbers: whole numbers of at most 5 digits, once each, without 0,
    // the code attribute and 207, a group member standing for its whole group; empty for
    // "Sans attribut" or an unknown name.
    static QStringList creation_liste_attributs(const QString &tab_name);
};
