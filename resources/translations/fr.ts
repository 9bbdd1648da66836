<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr_FR">
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>et</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chevron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>couverture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dalle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>étage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linteau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poteau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poutre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radier général</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
