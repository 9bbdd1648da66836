<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Attribute set template</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Edit the options of:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Show the templates</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>No element of the hierarchy is selected.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>The current element cannot receive a link, sorry</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>There is no link in this catalog.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Do you want to show the attribute templates?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>The material was not found.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>The component was not found.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Confirm</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo attribute</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Show the texture preview</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Choose a texture</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>The chosen texture does not seem to exist</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Browse for a texture</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Most used</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Most recent</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>SURF file</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation>Import favourites</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Export favourites</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>All Tarvelo attributes</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Material favourites</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Component favourites</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formula favourites</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>User attribute</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Import attribute</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>General architecture</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Material attributes</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architecture - quantities</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architecture - special</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architecture - roof covering</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Doors, windows</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, living area, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Engineering</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Steel construction</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Landscaping</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urban planning</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Thermal insulation</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Drawing file</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Plan index</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D terrain modeller</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserts</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Special precast structural elements 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Special precast structural elements 2</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Miscellaneous precast structural elements</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Utility network register</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Civil engineering</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Internal add-in modules</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Template projects</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Smart placements</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Building services - heating</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Building services - ventilation</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Building services - electrical</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Building services - plumbing</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Building services - extras</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materials</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Engineering</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Switzerland</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>AT construction attributes</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Overlap check</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Add</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Quit</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Title </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen entry</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>This drop-down list is editable</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Open the calendar</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Date order: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Invalid date: it will not be saved.</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo attribute</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Surface style</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen entry</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Image surface</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Show the image surface preview</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Choose a texture</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>JPEG file</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>TIF file</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>TGA file</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>BMP file</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>MAC file</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>MSP file</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>PCD file</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>PCT file</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>PCX file</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>PNG file</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>PSD file</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>RAS file</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>WMF file</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Open the formula editor</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Open the favourites</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colour the bracket pairs</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo attribute</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen entry</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>List of layers</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Invalid value: it will not be saved.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Allowed values: from %1 to %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Allowed values: from %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Allowed values: up to %1</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Show the material</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>List of its components</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Show the component</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>The material was not found.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>The component was not found.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Title </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Icon management</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Restore the folder icon</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>No icon</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Browse for an icon</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Most used</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Most recent</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Do you really want to paste the attribute into the selected elements?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Do you really want to paste the attributes into the selected elements?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>already exists, do you want to update it?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen entry</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo attribute</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Favourite name</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cut/Paste</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Warning, unknown attribute number!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>All Tarvelo attributes</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Material favourites</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Component favourites</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formula favourites</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Select a favourites list</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Remove from material favourites</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Add to material favourites</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Remove from component favourites</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Add to component favourites</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Remove from formula favourites</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Add to formula favourites</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copy the number to the clipboard</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copy the name to the clipboard</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>The import was successful!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>The import is complete, but these numbers are not defined by Tarvelo and were skipped: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>The export completed successfully!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Browse attributes</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Import favourites: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Export favourites: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copy the path to the clipboard</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Do you really want to restore this backup?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>The catalog has been restored.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>To undo this restore, restore backup no. %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>The catalog has been restored, but not its display file.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>No catalog is open.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>No backup found.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>This database was not recognised.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>No path defined.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>This file format is not supported.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>If this file is a CSV file, its extension must be changed.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Formula to be edited directly in Tarvelo</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>This formula looks correct!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>This formula is a &apos;User&apos; formula.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>To change it, you will have to do so in Tarvelo.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>All good!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Processing ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Show today&apos;s date</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>The catalog cannot be opened.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo will not display it</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Using &apos;test&apos; as a catalog name is not recommended</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>The catalog name must not exceed 27 characters</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Errors were found while reading the catalog</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Some attributes do not exist in the chosen data path,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>Do you want to remove these attributes from the catalog?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Change the data path</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Loading ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Saving the catalog ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>No element could be read from the database.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>The database does not exist.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>currently: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Converting the database: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>The path does not name a file in a folder.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>The folders of the catalog&apos;s Tarvelo version cannot be found.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>The program cannot read %1 databases.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Some added values are outside the limits Tarvelo accepts: they are kept as they are and marked in the panel.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Added texts held characters that an XML file cannot hold: each vertical tab became a line break, any other control character between two words a space, and the other characters were removed.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Some added dates are no day of the calendar: these attributes were added without a value.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Some elements without a code were not added: their code is empty, or made only of blanks or of characters an XML file cannot hold, and the catalog could not read them back. They are named here by their description.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>The folder cannot be written to.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Warning, this catalog is already in use by another Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>The catalog shown is not the open catalog.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Saving the catalog ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>No backup was chosen.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Its number is not valid.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>No catalog is open.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>The folder %1 could not be created: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Do you want to save your work?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>The backup %1 could not be restored: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>The restored catalog could not be opened, and the catalog %1 could not be put back as it was: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>The restored catalog could not be opened: the catalog %1 has been put back as it was.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>The file %1 could not be exchanged with its backup: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>An interrupted backup restore left the file %1; it could not be put back in its place.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>An interrupted save in %1 could not be completed: the catalog may not have been put back whole.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>The catalog %1 has been changed on disk since it was opened. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>This catalog uses links, which are not compatible with Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 will refuse to open this catalog.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Links: loop detected: %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>New catalog</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Catalog name</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Tarvelo version to use</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Where to save the catalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>STD folder (recommended)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Data taken from</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Tarvelo project</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Choose the Tarvelo project (VXP file)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Database path</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Show more options</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Default attribute</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Demo catalog</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Show this catalog in your file explorer</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Remove this catalog from the list</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Cannot be removed: demo catalog</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Cannot be removed: active catalog</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>&quot;%1&quot; (%2, attribute %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>The element “%1” holds a character that an XML file cannot hold (%2): the catalog is not saved, the file %3 stays as it was.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 and %n other</numerusform>
            <numerusform>%1 and %n others</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n date is not written in the catalog&apos;s order %1: %2. It is saved as it is and could name another day; please check it.</numerusform>
            <numerusform>%n dates are not written in the catalog&apos;s order %1: %2. They are saved as they are and could name another day; please check them.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>An element without a name %1 cannot be saved: the catalog could not read it back. The catalog is not saved, the file %2 stays as it was; give this element a name.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Update the catalogs</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>The PRJ folder is not valid</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>was not found</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>No project uses this catalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>No catalog has been updated.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Some catalogs were skipped because they are in use.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo will offer to update them</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Catalog update completed</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>The folder %1 could not be created: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>The catalog %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>The project %1 was not updated: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Update the catalogs</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Show / hide the descriptions of the hierarchy</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Move the materials into a new folder</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Show the links</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Show the templates</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Save the current attributes as a new template</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Show the external library</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Manage custom order</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Add a new attribute</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>No attribute</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>No attribute</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Define the type of database</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Reading the file %1 would take about %2 MB of memory, while this computer has %3 MB available: close other programs, or split the list into several files.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Row %1 is longer than %2 MB: a quotation mark was probably left open in it. Correct the file so that it can be read.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Row %1: an opening quotation mark is never closed, and the rest of the file is read as one text. Close it in the file.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>The file %1 has fewer than two lines: it needs a row of titles, then one row per element.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>The first line of the file %1 holds no separator (tab, &quot;;&quot;, &quot;|&quot; or &quot;,&quot;): it must hold the column titles, separated as the values of the following lines are.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>The tag is not text in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Element type not possible here: %1 in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Unnamed folder skipped in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Attribute number missing: &quot;%1&quot; skipped in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Attribute %1 unknown to Tarvelo skipped in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Unnamed element skipped in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>The folder name is not text in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>The component name is not text in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>The attribute %1 is given twice for &quot;%2&quot;: only its first value is kept.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>A &quot;%1&quot; tag stands where only folder and component tags are read: it is ignored.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Tarvelo favourites</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>The file %1 declares XML entities, which the program does not read: save it again from Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>The code of level %1 is not text</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>The parent identifier of level %1 is not a whole number</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>The article code is not text</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>The level of article %1 is not a whole number</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>The folder of level %1 of article %2 cannot be found</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>No material precedes sub-article %1</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>The price of sub-article %1 is not a number</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>The database %1 cannot be found: check that it still exists at this location.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>The database %1 cannot be read: it is damaged, or it is not a database of this format.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>The level %1 (&quot;%2&quot;) has no code: it is ignored, with what it holds.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>The level %1 has the level %2 as its parent, which the database does not hold before it: it is ignored.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>The level identifier is not a whole number: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Line %1 of the file: the table row does not have the style of a Pendrix level; it is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Line %1 of the file: the cell number &quot;%2&quot; is not a whole number; it is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Line %1 of the file: a position or a link follows &quot;%2&quot;, which cannot hold one; the row is ignored.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>The material %1 bears the name of a material read before it: it is renamed %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>&quot;%1&quot; follows no element of the level above its own, where it would go; it is ignored.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>The link %1 refers to no material of the file: it is ignored.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>&quot;%1&quot; has no Pendrix row type (Element, Position or Link); it is ignored.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>There is not enough memory to read the file %1.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Reading the file %1 stopped on an unexpected error: the details are written in the program&apos;s log.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Line %1 of the file: the item has no code (Tariffa); it is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Line %1 of the file: the item has no %2 element; this value stays empty.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>The folder %1 follows no top-level folder, whose code has a single character, to hold it; it is ignored.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>The material %1 follows no second-level folder, whose code has two to four characters, to hold it; it is ignored.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>The component %1 follows no material, whose code has five to seven characters, to hold it; it is ignored.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>An error occurred while adding the entry to the plug-in menu.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Please run this program as administrator.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Entry added!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>The entry has been added to the plug-in menu!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Error! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Invalid index!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Value added -&gt; not found in the drop-down list!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Tarvelo version to use</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Tarvelo error report</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Delete the file</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>No error report found.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Do you want to delete this report?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Date: %1</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>The export completed successfully!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>The workbook was written but could not be opened.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>The workbook %1 could not be prepared in the temporary folder %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Excel file</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finishing works</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Finishing type </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Baseboard</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Vertical surface (wall)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Additional materials</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Information / attribute to read</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Layers to evaluate</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Notes on finishing works</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>When several layers are selected, they are added up or listed alphanumerically (separator &apos;/&apos;)</translation>
    </message>
</context>
<context>
    <name>Formatting</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Upper case</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Lower case</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Swap upper and lower case</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Capitalise the first letter</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Capitalise each word</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Use the text of the &apos;Code&apos; attribute</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Use the text of the &apos;Code&apos; attribute in upper case</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Use the text of the &apos;Code&apos; attribute in lower case</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Use the value to find</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Use the value to find in upper case</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Use the value to find in lower case</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Create your formula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finishing works</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Show help</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Open the favourites</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colour the bracket pairs</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Doors, windows</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>character</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>No formula with an error found!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Formula correction</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Do you want to correct the %n identical formula?</numerusform>
            <numerusform>Do you want to correct the %n identical formulas?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Formula manager</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Save</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>The file of your favourite formulas cannot be read:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>It was left as it is: correct it or delete it.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Formula favourites</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Open your favourites manager</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Save this formula in</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>The formula was added to your favourites</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Do you want to open the favourite formulas manager?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>The formula is kept in the favourite formulas manager, from where you can save it.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Remove the icon</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Selected formula information</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Open the formula editor</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colour the bracket pairs</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>This title cannot be left empty.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>This title is correct, no problem!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Do you want to delete this favourite formula?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>General mathematics</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometry</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Units and angle conversion</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Data and text analysis</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Obj_ functions</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluates the formula on %1 and adds the results or joins them with &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre</source>
        <translation>Square of a number</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Natural logarithm (base e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Common logarithm (base 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Exponential function with base e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determines the sign -&gt; returns 1 if &gt;0 | 0 if equal to 0 | -1 if &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Trigonometric sine function</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Trigonometric cosine function</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Trigonometric tangent function</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Returns the arcsine, or inverse sine, of a number</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Returns the arccosine, or inverse cosine, of a number</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Returns the arctangent, or inverse tangent, of a number</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Returns the hyperbolic sine of a number</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Returns the hyperbolic cosine of a number</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Returns the hyperbolic tangent of a number</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Rounds to the nearest integer</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Rounds down to the next lower integer</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Rounds up to the next higher integer</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radians to degrees</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Degrees to radians</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Radians to gradians</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Gradians to radians</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Average of (at most) 10 arguments separated by semicolons</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum of (at most) 10 arguments separated by semicolons</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>At most 10 arguments, separated by semicolons</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binary analysis</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Rounds any numeric value to the specified number of decimal places</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filters several numeric values of an attribute and returns 0 or 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Extracts any numeric values from texts</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;My house has 6 bedrooms and 2 bathrooms&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Returns a given number of characters of a string from a given position</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;My house has 6 bedrooms and 2 bathrooms&quot; ; 14 ; 10) =&gt; 6 bedrooms</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Gives the formatted output of values</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Gives the value of the attribute of the object&apos;s parent</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Gives the value of the attribute of the object&apos;s child</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>all adjacent floor surfaces</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>all adjacent ceiling surfaces</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>all adjacent vertical surfaces</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>all adjacent baseboards</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>all adjacent materials</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>all adjacent openings</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>all adjacent roof openings</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>all adjacent door openings</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>all adjacent niches</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>all adjacent walls</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>all adjacent rooms</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>all adjacent columns</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>all adjacent window macros</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>all adjacent door macros</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>all adjacent roof windows</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>all adjacent windows</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>all adjacent doors</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>all adjacent roofs</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>all adjacent roof layers</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Evaluates the formula on the chosen topological object</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Gives the PARENT elements of a reinforcement.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@attribute@; value_1; value_2; value_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Gives how many parts with a given name a precast element contains.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Returns the text of the group whose value range contains the number.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Number of opening macros (optionally with a condition).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Adds up several values</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Help and support</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Quit</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Introducing Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Interface: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Interface: Hierarchy</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Interface: Attributes</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Change the language</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Connect a catalog to a project</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Configure how your catalog is displayed in Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Choose a material of your catalog in Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Create a bill of quantities</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Refresh the Tarvelo data</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Read the Tarvelo error reports</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>What is a catalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>New catalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Convert a Zorv database into a catalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Open a catalog</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Change the catalog settings</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Manage the list of recent catalogs</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Save a catalog</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicate a catalog</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Update the catalogs of your projects</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>What is a folder</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Create a new folder</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Delete a folder</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Cut/Copy a folder</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Paste a folder</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Change a folder&apos;s icon</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>What is a material</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Create a new material</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Delete a material</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Cut/Copy a material</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Paste a material</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>What is a component</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Create a new component</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Delete a component</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Cut/Copy a component</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Paste a component</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>What is a link</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Create a new link</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Delete a link</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Cut/Copy a link</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Paste a link</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>What is an attribute</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Add an attribute</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Manage your favourite attributes</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Delete an attribute</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Cut/Copy an attribute</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Paste an attribute</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Manage the display order of attributes</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>How formulas work</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>The formula editor</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Create a formula</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Find formulas containing errors</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Tarvelo help: functions</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Tarvelo help: attributes</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Tarvelo help: doors and windows</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Save a formula to my favourites</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Use a formula from your favourites</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Manage your favourite formulas</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Search your catalog</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Manage the search filters</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>What is a template</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Create a template</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Manage the attributes of a template</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Manage the templates</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Import/export a template</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>What is an external library</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Add an external library</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Manage your external libraries</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Import items into your catalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Synchronise the items of your catalog</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Favourite formulas</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Show the article</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copy the link to the clipboard</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Collapse all</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Whole catalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Whole catalog (folders)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Whole catalog (first-level folders)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selection (folders)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selection (first level)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Whole catalog (materials)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selection (materials)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cut/Paste</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Icon change</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Cut attribute</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>attribute change: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>change: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Move to folder: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2&#xa0;: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1&#xa0;: %n éléments</source>
        <translation>
            <numerusform>%1: %n element</numerusform>
            <numerusform>%1: %n elements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Assigned library</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favourites</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favourites</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Assign this catalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Assigned library</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Quick setup</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Assign this catalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favourites</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>This database was not recognised.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Assigned library</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML file</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Building element</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Baseboard</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Stair</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Window sill macro</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Area object</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Linear object</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Assigned library</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Change made</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Select the defaults</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Recent catalogs</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>This database was not recognised.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Sorry, the file does not seem to be a catalog!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Stop using</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Stop using the library &quot;%1&quot;?
It stays in the list of the &quot;%2&quot; tab, from where you can use it again.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modify the settings</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Add an external library</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Library file</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Catalog file</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>The title cannot be left empty.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>DBF file</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>ARA file</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>XLSX file</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>FIC file</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>KAT file</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>MXDB file</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>XPWE file</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Favourite %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>All elements of the library</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>The elements selected in the library</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Create missing attributes</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Attributes to synchronise</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favourites</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favourites</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nothing to export.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>INI file</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Expand all elements</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Collapse all elements</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronise</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Cannot be added</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Add the selected elements</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Choose an attribute</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Loading ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>One or more errors were detected</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copy the value to the clipboard</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>is now in your clipboard!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Nothing was added: a folder of the catalog cannot hold components. Add the components of %1 to a material.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>an attribute must be chosen</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>No element was synchronised.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>For the function: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Can be added:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n element has been updated.</numerusform>
            <numerusform>%n elements have been updated.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Add an external library</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modify the settings</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Delete the selected external library</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Open the help</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>The list of external libraries cannot be read: it was left unchanged and a copy was made.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Do you want to delete the library?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>You have reached the maximum number of external libraries.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Help not available.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>How to create an XML external library</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>How to create an Excel external library</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Stop using</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copy the path to the clipboard</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>The list of external libraries cannot be read: it was left unchanged, but its copy could not be made.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Warning: the GIMI Fic file format is no longer supported.
You can now export your GIMI library in XML format.
For more information, contact Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Link impossible: loop</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Add a new link</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material - Current</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Link impossible: loop</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Catalog file</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>The catalog shown is not the open catalog.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Do you want to open this new catalog?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>New catalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Import a database</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Open a catalog</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Change the data path</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Update the catalogs</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Recent catalogs</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Open the application folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Open the exports folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Open the settings folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Open the catalog folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Open the chosen data folder</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Open the catalog in a text editor</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Open the units file</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Refresh the Tarvelo data</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Tarvelo error report</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Edit the calculation rules file</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Assigned library</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Customise Quillory folders</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Reset Quillory folders</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Open the STD folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Open the PRJ folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Open the PRG folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Open the ETC folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Open the USR folder</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Open the TMP folder</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Reset &apos;Do not show again&apos; settings</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Small icons</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Medium icons</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Large icons</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Very large icons</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Data path</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Open the data path</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Open the catalog</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Check for updates</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Show the main menu</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Create a new catalog (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Open a catalog (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Save the catalog (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Save the catalog in a new folder (Ctrl + Shift + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Change the data path</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Update the projects using this catalog (Ctrl+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Undo (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Redo (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Search for formulas containing errors</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Expand all folders and materials</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Collapse all folders and materials</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Move element(s) up in the hierarchy (Ctrl + click = place first)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Move element(s) down in the hierarchy (Ctrl + click = place last)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Add a folder (Ctrl + click = add several folders)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Add a new material (Ctrl + click = add several materials)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Add one or more materials from an attribute template (Ctrl + click = add several materials)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Add a new component (Ctrl + click = add several components)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Add one or more components from an attribute template (Ctrl + click = add several components)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Add a new link</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Add an existing link</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Add a new attribute</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Add one or more attributes from an attribute template</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Cut (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copy (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Paste (Ctrl + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Show and manage the templates</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Save the current attributes as a new template</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 to open the help</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Please close Tarvelo before running this function.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>The chosen setting has been reset</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Application created by</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Help not available.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Not saved yet</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Current version: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Last saved: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Quit without saving them</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Show message: existing attribute -&gt; update?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Show message: save all -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Show message: hierarchy = ask before deleting</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>The application path cannot be written into the plug-in menu.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>The plug-in menu has been removed!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>The plug-in menu has been added!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>An error occurred while removing the plug-in menu!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>An error occurred while adding the plug-in menu!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>The file %1 could not be deleted: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>You must be an administrator to perform this action!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Links: loop detected</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Do not show this information again</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Show details</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Apply to the following elements</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Apply to the following elements</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Children and attributes not in the clipboard</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>are not deleted</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>are deleted</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 the element and its children:</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &lt;u&gt;%2&lt;/u&gt;&#xa0;!</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; &lt;u&gt;%2&lt;/u&gt;!</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Add to</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sibling</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Will be a sibling of</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Add after</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Will be a child of</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Add as first child</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Save</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Remove the icon</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Type </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copy (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Paste (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favourites</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favourites</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>No attribute</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>No attribute</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Attribute list:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>The file of your templates cannot be read:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>It was left as it is: correct it or delete it.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Paste (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Delete attribute</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copy attribute</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Paste attribute</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favourites</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Export favourites</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>The import was successful!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nothing to export.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV file</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>No attribute</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>This title is protected.</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Classification of your folders or your materials</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>A folder can contain folders OR materials</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>The catalog would nest its elements more than %1 levels deep: it could no longer be opened. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Multiple add</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titles &amp; Description</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>With description -&gt; Separator:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>You can type the titles here right away</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Add all attributes of this catalog</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>By number, ascending</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>By number, descending</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>By name, ascending</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>By name, descending</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favourites</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favourites</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Other attributes</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV file</translation>
    </message>
</context>
<context>
    <name>OutOfBoundsValues</name>
    <message>
        <source>%1&#xa0;: %2 = %3</source>
        <translation>%1: %2 = %3</translation>
    </message>
</context>
<context>
    <name>PanelFiller</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Additional attributes</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Apply to the following elements</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Downloading ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>TXT file</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Element type</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attribute number</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Add attribute</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Value to find</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Open the calendar</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index of the chosen entry</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>This drop-down list is editable</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Remove this attribute from the list</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No item was found</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Show the element in the hierarchy</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copy the path to the clipboard</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>This drop-down list is not editable</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Invalid index!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Do you really want to replace all the elements?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>The value was correctly replaced with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Show the details for more information</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Succeeded:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Failed:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>One or more errors were detected!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>DIN277 attribute</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Attribute 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Room enclosure</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Enclosure ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Attribute 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Usage ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Attribute 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>DIN277 area type</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Area type ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Attribute 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>DIN277 factor</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Living area attributes</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Attribute 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Base area type</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>attribute 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Factor for the living area calculation</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Quick attribute selection</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>List of your favourites</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Rename this favourite</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Add or update a favourite with the current settings</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Delete this favourite</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Save</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancel</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Set the favourite&apos;s name</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Search for formulas containing errors</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>No formula with an error found!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Stop the search for formulas containing errors</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Element type</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Search folders</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Search materials</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Search components</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Search links</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Select all types.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>You must choose at least 1 element.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>In the titles</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>In all attributes</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>In one attribute</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>An attribute number</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>The current text is not a number.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Search mode</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Exact match</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Save favourites</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Load favourites</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restore the default settings</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Expand all elements</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Collapse all elements</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> None</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Do you really want to delete the tab?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>The title cannot be left empty.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Valid title</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>invalid JSON</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>the content is not a JSON object</translation>
    </message>
</context>
<context>
    <name>TabStoreWindow</name>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>No Tarvelo version could be found.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>No Quillory folder was customised.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>The Quillory folders have been customised.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>No Quillory folder was reset.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>The Quillory folders have been reset.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>is not correct</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>the number of quotation marks is not correct</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>the number of &apos;@&apos; is not correct</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>the number of brackets is not correct</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>The condition must be written _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>The condition must be written _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>The condition must be written _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>The formula ends with an invalid character</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Excel function</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Python function</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>VBS function</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>If</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Else</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Select an attribute &apos;@xxx@&apos; and the tooltip will show its name!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>No number found in the text.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Warning, unknown attribute number!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>All Tarvelo attributes</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Material favourites</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Component favourites</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formula favourites</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>User attribute</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architecture - quantities</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>General architecture</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Plan index</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, living area, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Drawing file</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Engineering</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Landscaping</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urban planning</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Thermal insulation</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architecture - special</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D terrain modeller</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architecture - roof covering</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Smart placements</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserts</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Miscellaneous precast structural elements</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Building services - heating</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Building services - ventilation</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Building services - electrical</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Building services - plumbing</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Building services - extras</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Object manager</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Utility network register</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Internal add-in modules</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Material attributes</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materials</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Switzerland</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>AT construction attributes</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Template projects</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Doors, windows</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Steel construction</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Special precast structural elements 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Special precast structural elements 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Engineering</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Civil engineering</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Overlap check</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Import attribute</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>additional element</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>additional elements</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>CHOICE LIST</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Title in BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>CHOICE LIST IN BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attribute number</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Attribute name</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Attribute type</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Value added -&gt; not found in the drop-down list!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Floor covering</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Ceiling area</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Wall area</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Baseboard</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Additional materials</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>The syntax is invalid: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Problem character: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Argument&#xa0;: %1</source>
        <translation>Argument: %1</translation>
    </message>
    <message>
        <source>Détail de la fonction&#xa0;:</source>
        <translation>Function details:</translation>
    </message>
    <message>
        <source>%1&#xa0;: </source>
        <translation>%1: </translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>By number, ascending</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>By number, descending</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>By name, ascending</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>By name, descending</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Custom order</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Manage custom order</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>This title cannot be left empty.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>This title is reserved for the last-save marker.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>All good!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>This title is correct, no problem!</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Edit the calculation rules file</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copy (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Paste (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Restore the calculation rule file</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Object type</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Calculation method</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Search for formulas containing errors</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Open the formula editor</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>VobCodeTables</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Side surface</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Centre-line surface</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>the number of quotation marks is not correct</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>the number of &apos;@&apos; is not correct</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>the number of brackets is not correct</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>is not correct</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>The formula ends with an invalid character</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>The syntax is invalid: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Lists, reports, quantity definition</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Quantity definition according to the VOB standard</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Rule %1 contains %2 in %3: the rule file could not read it back. Remove it, then save again.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>For all object types</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>With any trade</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>And with any unit</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>This object will always be left out of the quantities</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>The calculation will always be made</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Otherwise, this object will be left out of the quantities.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>For objects of type: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>With the trade: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>And with the unit: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>The calculation will be made if: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Calculation method</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Edit the calculation rules file</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>The file was not saved.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>This file format is not supported.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>The calculation rule file was not found.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>This formula looks correct!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Do you really want to delete these elements?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open the folder</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>No formula with an error found!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>VOB file</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>VOB %1 file</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>DAT file</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>New catalog</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modify the settings</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>This catalog already exists.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Sorry, the name of the chosen folder must end with &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>All the settings of this project come from STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Hide the extra options</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Show more options</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>External library</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>This database is a component database.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>This database is already a Quillory catalog.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Warning, a wrong setting of the Tarvelo version and of the data path</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>can lead to lost information or a corrupted catalog</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>This database was not recognised.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>This database cannot be converted into a catalog.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Tarvelo file</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>DBF file</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>ARA file</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>KAT file</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML file</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation>Do you want to delete this favourite?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>This title cannot be left empty.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>The character &apos; | &apos; is not allowed, sorry!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>This title already exists, its settings will be updated!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>This title is already in use.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>All good!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Surface style</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>The disk quota has been reached.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Access is denied.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>The medium is read-only.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Read or write error on the medium.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>The path names a folder.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>The file and its destination are on different media.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>A file of that name already exists.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>System error %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>The file %1 could not be deleted: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>The content of the file cannot be read.</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation>Corresponds to the Designation/Materials in Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>A material can contain components or links</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Corresponds to the calculated elements shown in the Tarvelo reports</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>A component cannot contain children</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Shortcut to the components of another material</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>A link cannot contain children</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>A material can contain ONLY components</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>This material is used</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>times as a link</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Function_Floor_surface</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Function_Ceiling_surface</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Function_Wall_surface</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Function_Baseboard_surface</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Function_Additional_materials</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolute value</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Round to nearest integer</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Round down to integer</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Round up to integer</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Value of the text</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Decimal rounding</translation>
    </message>
    <message>
        <source>et</source>
        <translation>and</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>or</translation>
    </message>
    <message>
        <source>non</source>
        <translation>not</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sibling</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Layer group</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Fill group</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Room group</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Check box</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Editable drop-down list - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Editable drop-down list - Decimal number</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Editable drop-down list - Integer</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Read-only drop-down list - Integer</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Integer - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Decimal number - Formula</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>hip rafter</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>blind box</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>chimney</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>trimmer</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>rafter</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>roofing</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>installation element</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>generic element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>double collar tie</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>collar tie</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>storey</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>lintel</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>wall</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>purlin</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>purlin-rafter</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>rooms</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>rooms - floor</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>rooms - wall</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>rooms - baseboard</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>rooms - ceiling</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>king post</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>column</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>beam</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>raft foundation</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>finishing works</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>pad footing</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>joist</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>heel</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>An error has occurred.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>The file seems to be empty, sorry</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>The title cannot be left empty.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>This title is protected.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>is one of the file names forbidden in Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>the character</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>is one of the characters forbidden in Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>The catalog name must not exceed 27 characters</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>The file name cannot exceed 27 characters, the file name has been shortened.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>The day number is invalid (greater than %1), sorry!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>The &apos;.prj&apos; file does not exist in the PRJ folder</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Advanced resource management</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>My projects</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>right-click</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>link an existing project</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>No catalog is currently assigned to this project.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>the catalog assigned to this project was not found</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>The project does not exist in the Tarvelo temporary folder.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>The server access timed out.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>Cannot access the server.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Reading the image size failed, sorry.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>The chosen icon is larger than 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Please choose a smaller icon</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>User attribute</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Import attribute</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unknown attribute</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>The file cannot be accessed</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>An error was found in the file</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>The file is too large: %1 MB, while the program reads at most %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>The catalog nests its elements more than %1 levels deep: it cannot be read.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>The archive is refused: several of its files share the same data.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>The archive is refused: unpacked, it would take more than %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>You must create a project link in Tarvelo:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Opening this catalog would take about %1 MB of memory, while this computer has %2 MB available: it can open catalogs of at most %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>The file is not a catalog: its root element is not TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>The catalog nests its elements more than %1 levels deep at line %2: it cannot be read.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>The file stops at line %1, before the end of the catalog.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>The file is not well-formed XML: error at line %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>The chosen icon is larger than %1 × %1 pixels</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>The backup copy of %1 failed: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>The backup folder %1 could not be created: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>bytes outside the declared encoding (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>lone “&amp;” (to be written &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>unknown entity “%1”</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>end tag “%1” instead of “%2”</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>The file is not well-formed XML: %1 at line %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>comments</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>processing instructions</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>CDATA sections</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>text between elements</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>document type declaration</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>unknown XML elements</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>unknown XML attributes</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>This catalog holds data the editor does not keep: %1 (the first at line %2). They will be lost at the first save; until then, the file stays as it is.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>The backup folder %1 cannot keep all the copies of %2: earlier copies are replaced or moved to the recycle bin.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>No program on this computer could open %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>No program on this computer could open the manual. Open it with a PDF reader; it is here: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>The file is encoded in UTF-32, which the editor does not read: save it in UTF-8 or UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>At line %1 the file uses the entity “%2”, which it declares itself: the editor does not read entities declared in a file.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>The backup copy %1 could not be renamed: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>The file %1 could not be moved to the recycle bin: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>mm/dd/yyyy</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>The number of &apos; / &apos; is not correct, sorry!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>The day number is invalid (equal to 0), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>The month number is invalid (equal to 0), sorry!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>The month number is invalid (greater than 12), sorry!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>encoding “%1” unknown to the editor</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>XML version “%1” unknown to the editor</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>empty encoding name</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (manual in French)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>The workbook %1 has no worksheet to read: add the sheet of the list to it.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>The active sheet of the workbook %1 is empty: show the sheet of the list before saving the workbook, as it is the one read.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>The title of column %1 is not a text: the first row must hold, as text, the title of each column (Type, Parent, Attribute and Value, or attribute numbers and names).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Row %1: no folder, material or component comes before this attribute; it is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Row %1: the attribute number &quot;%2&quot; is not a whole number; the row is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Row %1: the parent &quot;%2&quot; is not among the elements of the rows above; the row is ignored. Check the name written in the Parent column.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Row %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Row %1: the sheet has fewer than nine columns, while a Pendrix list has at least nine; the row is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Row %1: the type cell (column %2) holds no text; the row is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Row %1: the type &quot;%2&quot; is not a Pendrix row type (Element, Position, Link, Hinweis or Raumelement); the row is ignored.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Row %1: the code cell (column %2) is empty or not a text; the row is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Row %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Row %1: the sheet has fewer than six columns, while a TeamSystem price list has at least six; the row is ignored.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Product %1: it has no code; it is ignored.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Product %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Line %1: a unit of measure has no identifier (unitaDiMisuraId); it is ignored, and the products that refer to it remain without a unit.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>The file %1, the contents of the Velkor catalog, cannot be found: choose the catalog folder that holds it.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>The file %1 holds no chapter: the Velkor catalog is empty or damaged.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Line %1 of the file %2 is longer than %3 MB: the file is damaged, and the rest of it is not read.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>The chapter &quot;%1&quot; names a file outside the catalog folder: it is ignored.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>The chapter %1 refers to the file %2, already read for another chapter: it is not read a second time.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>The table %1 has no root record (of type X): it is not a complete Zorv component database.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>The root of the table %1 holds no element: there is nothing to read.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>The folder &quot;%1&quot; holds no element: it is left out.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Record %1: the component %2 is placed at the root of the database, where only folders can stand; it is ignored.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>&quot;%1&quot; mixes elements of different kinds, among them &quot;%2&quot;: the catalog will have to be corrected before it is used.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>The link &quot;%1&quot; of &quot;%2&quot; is removed: the database holds no material of that name.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>The table %1 cannot be found: check that the file still exists at this location.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>The table %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>The file %1 is not a readable dBase table: it is damaged or of another format. Save it again from the program that wrote it.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>The table %1 names an unknown character set (%2): its texts are read as windows-1252, and their accented letters may be wrong. Save the table in UTF-8 or windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>The long-text file %1 of the table %2 cannot be found: these texts stay empty. Place it beside the table.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>The long-text file %1 of the table %2 cannot be read or is damaged: these texts stay empty.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Other unreadable values of the table %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>The value of the field %1 of record %2 of the table %3 cannot be read: it stays empty.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>The table %1 has no record %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Record %1 of the table %2 cannot be read: the table is cut short or damaged. Save it again from the program that wrote it.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>The field %1 of record %2 of the table %3 holds characters its character set (%4) does not define: correct this text in the program that wrote the table.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>The field %1 of the table %2 holds characters its character set (%3) does not define, first in record %4: they are left out. Correct these texts in the program that wrote the table.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>The field %1 of the table %2 is of a type the program does not read (%3): it stays empty.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Reading the file %1 stopped on an unexpected error: the details are written in the program&apos;s log.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>The file %1 cannot be opened: check that it still exists and that you are allowed to read it.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>The workbook %1 cannot be read: it is damaged, or it is not an Excel workbook (.xlsx). Open it in your spreadsheet program and save it again in the .xlsx format.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>The file %1 cannot be read: it is empty, damaged, or not an XML file.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>The file %1 has no code column: give the column of the codes the title %2, the number of the code attribute, or the name of that attribute.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Column %1: the title &quot;%2&quot; is neither a number nor a known attribute name; the column is ignored.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Column %1: the attribute %2 already has a column; this one is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Row %1: the row ends before column %2; this attribute is left out.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Row %1: the row ends before the code or description column; it is ignored.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>&quot;%1&quot; is nested more than %2 levels deep, more than a catalog allows: what lies below it is ignored.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>&quot;%1&quot; contains itself: it is ignored. Correct its parent in the database.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>&quot;%1&quot; cannot stand in &quot;%2&quot; (a folder holds elements of one kind, a material holds components): it is ignored.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>&quot;%1&quot; cannot stand at the top level, which holds folders only: it is ignored.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… and %Ln more line</numerusform>
            <numerusform>… and %Ln more lines</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Column %1: Tarvelo defines no attribute %2; its values are read as they stand.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… and %Ln more column</numerusform>
            <numerusform>… and %Ln more columns</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Row %1: the row holds no separator; it is ignored.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Row %1: every field of the row is empty; it is ignored.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>the component %1 follows no material, with a shorter code, to hold it; it is ignored.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>the element %1 follows no folder, with a shorter code, to hold it; it is ignored.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Record %1: the field %2 is missing or does not hold a whole number; the record is ignored.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Record %1: the field %2 is missing or does not hold a text; the record is ignored.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Record %1: its identifier (field VWCID) is empty; the record is ignored.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Record %1: its sort number (field VWSRT) is -1, which sets a record aside; it is ignored.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>at the top level of the catalog</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>in the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>in the material &quot;%1&quot;</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>An unnamed folder %1 is ignored with everything it holds: give it a name in the file so that it is read.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>An unnamed link %1 is ignored: give it, in the file, the name of the material it points to.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>An unnamed element %1 is ignored with everything it holds: its code (attribute %2) is empty or missing. Give it a code in the file so that it is read.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>The element &quot;%1&quot; %2 is ignored with everything it holds: one of its attributes has no number. Give that attribute its number (id) in the file so that the element is read.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>The attribute &quot;%1&quot; of the element &quot;%2&quot; is ignored: its number is not a whole number. Correct it in the file so that it is read.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>The element &quot;%1&quot; %2 is ignored with everything it holds: it has no attribute. Give it at least its code (attribute %3) in the file so that it is read.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>The material &quot;%1&quot; %2 has the name of another material of the catalog (letter case aside): it is renamed &quot;%3&quot;. Give it another name if this one does not suit.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>The catalog %1 cannot be read. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>The catalog %1 cannot be opened. %2 Check that it still exists and that you are allowed to read it.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Move to folder</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Do you really want to delete this element?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Do you really want to delete these elements?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>One element was not deleted: it is still used as a link.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Some elements were not deleted: they are still used as links.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cut/Paste</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>A cut element cannot be pasted into itself or into one of its children.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>One element was not replaced: it is still used as a link. Its copy was added beside it.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Some elements were not replaced: they are still used as links. Their copies were added beside them.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Some links were not pasted: the catalog no longer holds a material of that name.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Where do you want to add this element?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Where do you want to add these elements?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Root of the tree</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>&quot;%1&quot; contains 1 child. Do you want to add it too?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>&quot;%1&quot; contains children. Do you want to add them too?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>With the child</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>With the children</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Without the child</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Without the children</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>&quot;%1&quot; already exists!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>What do you want to do?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n element already exists!</numerusform>
            <numerusform>%n elements already exist!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Update, with its children</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Replace, with its children</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplicate, with its children</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Remove this attribute from the list</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>INI file</translation>
    </message>
</context>
</TS>
