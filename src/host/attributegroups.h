#pragma once

#include "foundation/apptext.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <iterator>

// One of the host's attribute groups: its code (the program's own identifier, never written
// to a file), its French label, and whether the label is translated.
struct AttributeGroup
{
    QStringView code;
    const char *label; // UTF-8
    bool translated;
};

// The groups in bit order: the group at position i stands for bit i of a definition's group
// number.
inline constexpr AttributeGroup attribute_groups[] = {
    {u"ATTR_PRG_BEREICH_BENUTZER", QT_TRANSLATE_NOOP("TarveloDatas", "Attribut utilisateur"), true},
    {u"ATTR_PRG_BEREICH_MENGEN", QT_TRANSLATE_NOOP("TarveloDatas", "Architecture - quantités"),
     true},
    {u"ATTR_PRG_BEREICH_ALLGEMEIN", QT_TRANSLATE_NOOP("TarveloDatas", "Généralité"), true},
    {u"ATTR_PRG_BEREICH_ARCHALLG", QT_TRANSLATE_NOOP("TarveloDatas", "Architecture générale"),
     true},
    {u"ATTR_PRG_BEREICH_PLANHISTORY", QT_TRANSLATE_NOOP("TarveloDatas", "Index de plan"), true},
    {u"ATTR_PRG_BEREICH_RAUMTECH", "Inconnu 0", false},
    {u"ATTR_PRG_BEREICH_DIN277",
     QT_TRANSLATE_NOOP("TarveloDatas", "DIN 277, surface habitable, BauNVO"), true},
    {u"ATTR_PRG_BEREICH_TEILBILD", QT_TRANSLATE_NOOP("TarveloDatas", "Calque"), true},
    {u"ATTR_PRG_BEREICH_ING", QT_TRANSLATE_NOOP("TarveloDatas", "Ingénierie"), true},
    {u"ATTR_PRG_BEREICH_OVRUM", "Ovrum sync", false},
    {u"ATTR_PRG_BEREICH_ARCHINT", "Architecture interne", false},
    {u"ATTR_PRG_BEREICH_LANDBAU", QT_TRANSLATE_NOOP("TarveloDatas", "Aménagement du paysage"),
     true},
    {u"ATTR_PRG_BEREICH_STADT", QT_TRANSLATE_NOOP("TarveloDatas", "Urbanisme"), true},
    {u"ATTR_PRG_BEREICH_WAERME", QT_TRANSLATE_NOOP("TarveloDatas", "Isolation thermique"), true},
    {u"ATTR_PRG_BEREICH_PLAN", QT_TRANSLATE_NOOP("TarveloDatas", "Plan"), true},
    {u"ATTR_PRG_BEREICH_ARCHSPEZ", QT_TRANSLATE_NOOP("TarveloDatas", "Architecture - spéciale"),
     true},
    {u"ATTR_PRG_BEREICH_PROJEKT", QT_TRANSLATE_NOOP("TarveloDatas", "Projet"), true},
    {u"ATTR_PRG_BEREICH_DGM", QT_TRANSLATE_NOOP("TarveloDatas", "Modeleur de terrain 3D"), true},
    {u"ATTR_PRG_BEREICH_DACHHAUT",
     QT_TRANSLATE_NOOP("TarveloDatas", "Architecture - couverture toit"), true},
    {u"ATTR_PRG_BEREICH_INTVERL", QT_TRANSLATE_NOOP("TarveloDatas", "Répartitions intelligentes"),
     true},
    {u"ATTR_PRG_BEREICH_EINBAUTEIL", QT_TRANSLATE_NOOP("TarveloDatas", "Inserts"), true},
    {u"ATTR_PRG_BEREICH_FERTIGTEIL_D",
     QT_TRANSLATE_NOOP("TarveloDatas", "Éléments de structure préfa divers"), true},
    {u"ATTR_PRG_BEREICH_TGA_HEIZUNG", QT_TRANSLATE_NOOP("TarveloDatas", "Fluides-Chauffage"), true},
    {u"ATTR_PRG_BEREICH_TGA_LUEFTUNG", QT_TRANSLATE_NOOP("TarveloDatas", "Fluides-Ventilation"),
     true},
    {u"ATTR_PRG_BEREICH_TGA_ELEKTRO", QT_TRANSLATE_NOOP("TarveloDatas", "Fluides-Electricité"),
     true},
    {u"ATTR_PRG_BEREICH_TGA_SANITAER", QT_TRANSLATE_NOOP("TarveloDatas", "Fluides-Sanitaire"),
     true},
    {u"ATTR_PRG_BEREICH_TGA_EXTRAS", QT_TRANSLATE_NOOP("TarveloDatas", "Fluides-Supplément"), true},
    {u"ATTR_PRG_BEREICH_INT_OBJMAN", QT_TRANSLATE_NOOP("TarveloDatas", "Gestionnaire objets"),
     true},
    {u"ATTR_PRG_BEREICH_INT_KATASTER", QT_TRANSLATE_NOOP("TarveloDatas", "Cadastre des conduites"),
     true},
    {u"ATTR_PRG_BEREICH_ADDIN_MODULE",
     QT_TRANSLATE_NOOP("TarveloDatas", "Module d'extensions internes"), true},
    {u"ATTR_PRG_BEREICH_MATERIAL", QT_TRANSLATE_NOOP("TarveloDatas", "Attributs matériau"), true},
    {u"ATTR_PRG_BEREICH_IFC", "IFC", false},
    {u"ATTR_PRG_BEREICH_ZAR", QT_TRANSLATE_NOOP("TarveloDatas", "ZAR Ouvrages"), true},
    {u"ATTR_PRG_BEREICH_DOZA", "Doza", false},
    {u"ATTR_PRG_BEREICH_WOLVANE", QT_TRANSLATE_NOOP("TarveloDatas", "Tarvelo Suisse"), true},
    {u"ATTR_PRG_BEREICH_INTERNATIONAL", QT_TRANSLATE_NOOP("TarveloDatas", "Tarvelo International"),
     true},
    {u"ATTR_PRG_BEREICH_AUSTRIA", QT_TRANSLATE_NOOP("TarveloDatas", "Attributs de construction AT"),
     true},
    {u"ATTR_PRG_BEREICH_VORLAGE", QT_TRANSLATE_NOOP("TarveloDatas", "Projets modèles"), true},
    {u"ATTR_PRG_BEREICH_NAMINGSYSTEM", "Tarvelo Exchange", false},
    {u"ATTR_PRG_BEREICH_SENDPACKAGE", "Inconnu 1", false},
    {u"ATTR_PRG_BEREICH_USER_LAYOUT", "Inconnu 2", false},
    {u"ATTR_PRG_BEREICH_WIDO", QT_TRANSLATE_NOOP("TarveloDatas", "Portes, Fenêtre"), true},
    {u"ATTR_PRG_BEREICH_STEEL", QT_TRANSLATE_NOOP("TarveloDatas", "Construction métallique"), true},
    {u"ATTR_PRG_BEREICH_PENDRIX", "Pendrix", false},
    {u"ATTR_PRG_BEREICH_KLASSIFIZIERUNG", QT_TRANSLATE_NOOP("TarveloDatas", "Classification"),
     true},
    {u"ATTR_PRG_BEREICH_PROFILE", QT_TRANSLATE_NOOP("TarveloDatas", "Profils"), true},
    {u"ATTR_PRG_BEREICH_FERTIGTEIL_STANDARD",
     QT_TRANSLATE_NOOP("TarveloDatas", "Éléments de structure préfa spéci. 1"), true},
    {u"ATTR_PRG_BEREICH_FERTIGTEIL_USER",
     QT_TRANSLATE_NOOP("TarveloDatas", "Éléments de structure préfa spéci. 2"), true},
    {u"ATTR_PRG_BEREICH_IBDING", QT_TRANSLATE_NOOP("TarveloDatas", "ZAR Ingénierie"), true},
    {u"ATTR_PRG_BEREICH_BRIDGE", "Divove", false},
    {u"ATTR_PRG_BEREICH_?", "Inconnu3", false},
    {u"ATTR_PRG_BEREICH_BAUGRUB", QT_TRANSLATE_NOOP("TarveloDatas", "Génie civil"), true},
    {u"ATTR_PRG_BEREICH_CLASH_DETECTION",
     QT_TRANSLATE_NOOP("TarveloDatas", "Contrôle du chevauchement"), true},
    {u"ATTR_PRG_BEREICH_IMPORT", QT_TRANSLATE_NOOP("TarveloDatas", "Attribut import"), true},
};
inline constexpr int attribute_group_count = int(std::size(attribute_groups));
static_assert(attribute_group_count == 54);

inline const QString group_code_user = QStringLiteral("ATTR_PRG_BEREICH_BENUTZER");
inline const QString group_code_import = QStringLiteral("ATTR_PRG_BEREICH_IMPORT");

// The user's favourite attributes: numbers as text, in numeric order.
struct AttributeFavorites
{
    QStringList material;
    QStringList component;
    QStringList formula;
};

// The attribute groups of the host data: the code-to-label list in the interface language and
// the group text every attribute definition carries, by which the attribute chooser lists it.
class AttributeGroups
{
public:
    // Rebuilds the list with the labels in the current interface language.
    void tarvelo_group_loading();
    // Code to label, in bit order.
    const TextPairs &group_list() const { return m_group_list; }
    // The first code with that label; empty when none.
    QString group_code(const QString &label) const;

    // "Tous les attributs Tarvelo", the favourites labels that apply to the number, then the
    // codes of the bits set in the group number, joined by ", ". An import attribute shows the
    // import code in place of the user code. A group text that is no whole number gives the
    // first label alone.
    QString group_by_number_get(const QString &group_str, const QString &number_str,
                                bool import_number, const AttributeFavorites &favorites);

private:
    TextPairs m_group_list;
    // Group number text to its codes; they depend on neither language nor version, so the
    // cache lives as long as the host data.
    QHash<QString, QStringList> m_group_save_dict;
};
