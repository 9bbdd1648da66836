<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n date n&apos;est pas écrite dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elle est enregistrée telle quelle et pourrait désigner un autre jour&#xa0;; vérifiez-la.</numerusform>
            <numerusform>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Exporter vers Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formatting</name>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Après</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Voulez-vous corriger la formule identique&#xa0;?</numerusform>
            <numerusform>Voulez-vous corriger les %n formules identiques&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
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
        <source>Carré d&apos;un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2&#xa0;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1&#xa0;: %n éléments</source>
        <translation>
            <numerusform>%1&#xa0;: %n élément</numerusform>
            <numerusform>%1&#xa0;: %n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n élément a été actualisé.</numerusform>
            <numerusform>%n éléments ont été actualisés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &lt;u&gt;%2&lt;/u&gt;&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutOfBoundsValues</name>
    <message>
        <source>%1&#xa0;: %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelFiller</name>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabStoreWindow</name>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détail de la fonction&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobCodeTables</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Métier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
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
        <source>Le fichier est inaccessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… et %Ln autre ligne</numerusform>
            <numerusform>… et %Ln autres lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… et %Ln autre colonne</numerusform>
            <numerusform>… et %Ln autres colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n élément existe déjà&#xa0;!</numerusform>
            <numerusform>%n éléments existent déjà&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
