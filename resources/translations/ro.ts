<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Șablon set de atribute</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Editare opțiuni pentru:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Afișare șabloane</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Niciun element al ierarhiei nu este selectat.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Elementul curent nu poate primi o legătură, ne pare rău</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>Nu există nicio legătură în acest catalog.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Doriți să afișați șabloanele de atribute?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materialul nu a fost găsit.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Componenta nu a fost găsită.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Confirmare</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulare</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Confirmare</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulare</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Confirmare</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulare</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Confirmare</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulare</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribut Tarvelo</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Afișare previzualizare textură</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Alegere textură</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Textura aleasă nu pare să existe</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Căutare textură</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Cele mai utilizate</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Cele mai recente</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>Fișier SURF</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation>Import favorite</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Export favorite</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Toate atributele Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materiale favorite</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Componente favorite</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule favorite</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atribut utilizator</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut import</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Arhitectură generală</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atribute material</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitectură - cantități</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arhitectură - special</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitectură - învelitoare acoperiș</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Uși, ferestre</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, suprafață locuibilă, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inginerie</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Construcții metalice</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Amenajare peisagistică</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanism</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Izolație termică</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Desen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Index de plan</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Proiect</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modelator de teren 3D</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Piese înglobate</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elemente structurale prefabricate speciale 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elemente structurale prefabricate speciale 2</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elemente structurale prefabricate diverse</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Cadastrul conductelor</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inginerie civilă</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Module de extensie interne</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Clasificare</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Proiecte model</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Repartizări inteligente</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalații - încălzire</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalații - ventilație</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalații - electrice</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalații - sanitare</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalații - suplimente</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiale</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inginerie</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Elveția</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Atribute de construcție AT</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Verificarea suprapunerilor</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Adăugare</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ieșire</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Titlu </translation>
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
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Această listă derulantă este editabilă</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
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
        <translation>Deschidere calendar</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Ordinea datelor: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Dată nevalidă: nu va fi salvată.</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribut Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Hașură</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Umplere</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil de suprafață</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Suprafață imagine</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Afișare previzualizare suprafață imagine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Alegere textură</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschidere ajutor</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Fișier imagine</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>Fișier JPEG</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>Fișier TIF</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>Fișier TGA</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>Fișier BMP</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>Fișier MAC</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>Fișier MSP</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>Fișier PCD</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>Fișier PCT</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>Fișier PCX</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>Fișier PNG</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>Fișier PSD</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>Fișier RAS</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>Fișier WMF</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Deschidere editor de formule</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Deschidere favorite</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorare perechi de paranteze</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribut Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Lista straturilor</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Peniță</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Tip de linie</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Valoare nevalidă: nu va fi salvată.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Valori permise: de la %1 la %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Valori permise: de la %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Valori permise: până la %1</translation>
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
        <translation>Afișare material</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Lista componentelor sale</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Afișare componentă</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materialul nu a fost găsit.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Componenta nu a fost găsită.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Alegere pictogramă</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Titlu </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Gestionare pictogramă</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Restabilire pictogramă dosar</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Fără pictogramă</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Căutare pictogramă</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Cele mai utilizate</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Cele mai recente</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Sigur doriți să lipiți atributul în elementele selectate?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Sigur doriți să lipiți atributele în elementele selectate?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>există deja, doriți să îl actualizați?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschidere ajutor</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribut Tarvelo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Număr zecimal</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Nume favorit</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Ștergere atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Decupare/Lipire</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Atenție, număr de atribut necunoscut!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Toate atributele Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materiale favorite</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Componente favorite</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule favorite</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Selectare listă de favorite</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Eliminare din materialele favorite</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Adăugare la materialele favorite</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Eliminare din componentele favorite</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Adăugare la componentele favorite</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Eliminare din formulele favorite</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Adăugare la formulele favorite</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copiere număr în clipboard</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copiere nume în clipboard</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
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
        <translation>Fișier CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu a fost găsit niciun element</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Importul s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>Importul s-a încheiat, dar aceste numere nu sunt definite de Tarvelo și au fost ignorate: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Exportul s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Răsfoire atribute</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Import favorite: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Export favorite: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurare copie de rezervă</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultima salvare</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschidere dosar</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiere cale în clipboard</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Sigur doriți să restaurați această copie de rezervă?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Catalogul a fost restaurat.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Pentru a anula această restaurare, restaurați copia de rezervă nr. %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Catalogul a fost restaurat, dar nu și fișierul său de afișare.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Niciun catalog nu este deschis.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Nu a fost găsită nicio copie de rezervă.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Această bază de date nu a fost recunoscută.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nicio cale definită.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Acest format de fișier nu este acceptat.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Dacă acest fișier este un fișier CSV, trebuie schimbată extensia.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Fișierul nu poate fi citit: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Formula trebuie modificată direct din Tarvelo</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Această formulă pare corectă!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Această formulă este o formulă &apos;Utilizator&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Pentru a o modifica, trebuie să o faceți din Tarvelo.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Totul este în regulă!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Procesare în curs ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 din %2</translation>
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
        <translation>Afișare data de azi</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Astăzi</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>Catalogul nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo nu îl va afișa</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Nu se recomandă folosirea &apos;test&apos; ca nume de catalog</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Numele catalogului nu trebuie să depășească 27 de caractere</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Au fost detectate erori la citirea catalogului</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Unele atribute nu există în calea de date aleasă,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>Doriți să ștergeți aceste atribute din catalog?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Ștergere toate</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modificare cale de date</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Se încarcă ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Se salvează catalogul ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Niciun element nu a putut fi citit din baza de date.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>Baza de date nu există.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>în prezent: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Conversia bazei de date: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Calea nu numește un fișier dintr-un dosar.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Dosarele versiunii Tarvelo a catalogului nu pot fi găsite.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Programul nu știe să citească baze de date %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Unele valori adăugate sunt în afara limitelor acceptate de Tarvelo: sunt păstrate așa cum sunt și marcate în panou.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Textele adăugate conțineau caractere pe care un fișier XML nu le poate conține: fiecare tabulator vertical a devenit un salt de linie, orice alt caracter de control aflat între două cuvinte un spațiu, iar celelalte caractere au fost eliminate.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Unele date adăugate nu corespund niciunei zile din calendar: aceste atribute au fost adăugate fără valoare.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Unele elemente fără cod nu au fost adăugate: codul lor este gol sau format doar din spații ori din caractere pe care un fișier XML nu le poate conține, iar catalogul nu le-ar putea reciti. Sunt numite aici după descrierea lor.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>Nu se poate scrie în dosar.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Atenție, acest catalog este deja folosit de un alt Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Catalogul afișat nu este catalogul deschis.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Se salvează catalogul ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Nu a fost aleasă nicio copie de rezervă.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Numărul său nu este valid.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Niciun catalog nu este deschis.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Dosarul %1 nu a putut fi creat: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Copia de rezervă %1 nu a putut fi restaurată: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Catalogul restaurat nu a putut fi deschis, iar catalogul %1 nu a putut fi readus la starea anterioară: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Catalogul restaurat nu a putut fi deschis: catalogul %1 a fost readus la starea anterioară.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Fișierul %1 nu a putut fi schimbat cu copia sa de rezervă: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>O restaurare întreruptă a unei copii de rezervă a lăsat fișierul %1; nu a putut fi pus la locul său.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>O salvare întreruptă în %1 nu a putut fi finalizată: este posibil ca catalogul să nu fi fost readus în întregime.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Catalogul %1 a fost modificat pe disc de la deschidere. Doriți să îl suprascrieți?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Suprascriere</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvare ca</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Acest catalog folosește legături, care nu sunt compatibile cu Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 va refuza să deschidă acest catalog.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Legături: buclă detectată: %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Catalog nou</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Numele catalogului</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Versiunea Tarvelo de utilizat</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Unde se salvează catalogul</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Dosarul STD (recomandat)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altul</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Date provenite din</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Proiect Tarvelo</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Alegere proiect Tarvelo (fișier VXP)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Calea bazei de date</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Mai multe opțiuni</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Afișare mai multe opțiuni</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Atribut implicit</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altul</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Catalog demo</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Afișare catalog în exploratorul de fișiere</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Eliminare catalog din listă</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Eliminare imposibilă: catalog demo</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Eliminare imposibilă: catalog activ</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>„%1” (%2, atributul %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>Elementul „%1” conține un caracter pe care un fișier XML nu îl poate conține (%2): catalogul nu este salvat, fișierul %3 rămâne așa cum era.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 și încă %n</numerusform>
            <numerusform>%1 și încă %n</numerusform>
            <numerusform>%1 și încă %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n dată nu este scrisă în ordinea %1 a catalogului: %2. Este salvată așa cum este și ar putea indica o altă zi; verificați-o.</numerusform>
            <numerusform>%n date nu sunt scrise în ordinea %1 a catalogului: %2. Sunt salvate așa cum sunt și ar putea indica o altă zi; verificați-le.</numerusform>
            <numerusform>%n de date nu sunt scrise în ordinea %1 a catalogului: %2. Sunt salvate așa cum sunt și ar putea indica o altă zi; verificați-le.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Un element fără nume %1 nu poate fi salvat: catalogul nu l-ar putea reciti. Catalogul nu este salvat, fișierul %2 rămâne așa cum era; dați un nume acestui element.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizare cataloage</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Nume proiect</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Dosarul PRJ nu este valid</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>nu a fost găsit</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Niciun proiect nu utilizează acest catalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Niciun catalog nu a fost actualizat.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Unele cataloage au fost ignorate deoarece sunt în uz.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo vă va propune actualizarea lor</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Actualizarea cataloagelor s-a încheiat</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Dosarul %1 nu a putut fi creat: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Catalogul %1 nu a putut fi citit: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Proiectul %1 nu a fost actualizat: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizare cataloage</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Afișare / ascundere descrieri ale ierarhiei</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Extindere</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Restrângere</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Mutare în sus</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Mutare în jos</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Mutare materiale într-un dosar nou</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Afișare legături</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Șabloane</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Afișare șabloane</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salvare atribute actuale ca șablon nou</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Afișare bibliotecă externă</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Ordonare</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestionare ordine personalizată</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Adăugare atribut nou</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Fără atribut</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Niciun atribut</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definire tip bază de date</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Citirea fișierului %1 ar necesita aproximativ %2 MB de memorie, iar acest calculator are %3 MB disponibili: închideți alte programe sau împărțiți lista în mai multe fișiere.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Rândul %1 depășește %2 MB: probabil au rămas ghilimele deschise în el. Corectați fișierul ca să poată fi citit.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Rândul %1: ghilimelele deschise nu sunt închise niciodată, iar restul fișierului este citit ca un singur text. Închideți-le în fișier.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>Fișierul %1 are mai puțin de două rânduri: îi trebuie un rând de titluri, apoi câte un rând pentru fiecare element.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>Primul rând al fișierului %1 nu conține niciun separator (tabulator, „;”, „|” sau „,”): trebuie să poarte titlurile coloanelor, separate ca valorile rândurilor următoare.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Eticheta nu este un text în „%1”</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Tip de element imposibil aici: %1 în „%2”</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Dosar fără nume ignorat în „%1”</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Număr de atribut lipsă: „%1” ignorat în „%2”</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Atributul %1 necunoscut de Tarvelo ignorat în „%2”</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Element fără nume ignorat în „%1”</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Numele dosarului nu este un text în „%1”</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Numele componentei nu este un text în „%1”</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>Atributul %1 este dat de două ori pentru „%2”: se păstrează doar prima sa valoare.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>O etichetă „%1” se află acolo unde sunt citite doar etichete de dosar și de componentă: este ignorată.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Favorite Tarvelo</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Fișierul %1 declară entități XML, pe care programul nu le citește: salvați-l din nou din Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Codul nivelului %1 nu este un text</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>Identificatorul nivelului părinte al nivelului %1 nu este un număr întreg</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Codul articolului nu este un text</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Nivelul articolului %1 nu este un număr întreg</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Dosarul nivelului %1 al articolului %2 nu a fost găsit</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Niciun material nu precedă subarticolul %1</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Prețul subarticolului %1 nu este un număr</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>Baza de date %1 nu a fost găsită: verificați dacă mai există în acest loc.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>Baza de date %1 nu poate fi citită: este deteriorată sau nu este o bază de date în acest format.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>Nivelul %1 („%2”) nu are cod: este ignorat, împreună cu ce conține.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Nivelul %1 are ca părinte nivelul %2, pe care baza de date nu îl conține înaintea lui: este ignorat.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>Identificatorul nivelului nu este un număr întreg: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Linia %1 a fișierului: rândul tabelului nu are stilul unui nivel Pendrix; este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Linia %1 a fișierului: numărul de celulă „%2” nu este un număr întreg; este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Linia %1 a fișierului: o poziție sau o legătură urmează după „%2”, care nu le poate conține; rândul este ignorat.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Materialul %1 poartă numele unui material citit înaintea lui: este redenumit %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>„%1” nu urmează după niciun element de pe nivelul de deasupra celui propriu, în care s-ar plasa; este ignorat.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Legătura %1 nu trimite la niciun material din fișier: este ignorată.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>„%1” nu are un tip de rând Pendrix (Element, Position sau Link); este ignorat.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>Memoria nu ajunge pentru a citi fișierul %1.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Citirea fișierului %1 s-a oprit din cauza unei erori neașteptate: detaliile sunt scrise în jurnalul programului.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Linia %1 a fișierului: articolul nu are cod (Tariffa); este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Linia %1 a fișierului: articolul nu are elementul %2; această valoare rămâne goală.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Dosarul %1 nu urmează după niciun dosar de prim nivel, al cărui cod are un singur caracter, care să îl conțină; este ignorat.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Materialul %1 nu urmează după niciun dosar de al doilea nivel, al cărui cod are între două și patru caractere, care să îl conțină; este ignorat.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Componenta %1 nu urmează după niciun material, al cărui cod are între cinci și șapte caractere, care să o conțină; este ignorată.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>A apărut o eroare la adăugarea în meniul Plugin.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Rulați acest program ca administrator.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Adăugare finalizată!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>Adăugarea în meniul Plugin s-a încheiat!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Eroare! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Index nevalid!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Valoare adăugată -&gt; negăsită în lista derulantă!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Versiunea Tarvelo de utilizat</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Raport de erori Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschidere dosar</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Ștergere fișier</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nu a fost găsit niciun raport de erori.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Doriți să ștergeți acest raport?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Data: %1</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportare în Excel</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Exportul s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>Registrul de lucru a fost scris, dar nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Registrul de lucru %1 nu a putut fi pregătit în folderul temporar %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Fișier Excel</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finisaje</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Tip de finisaj </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pardoseală</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Plintă</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Suprafață verticală (perete)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Tavan</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiale suplimentare</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informație / atribut de preluat</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Straturi de evaluat</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Observații privind finisajele</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Dacă sunt selectate mai multe straturi, acestea sunt adunate sau listate alfanumeric (separator &apos;/&apos;)</translation>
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
        <translation>Majuscule</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Minuscule</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Inversare majuscule și minuscule</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prima literă majusculă</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Inițiale majuscule</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Preluare text din atributul &apos;Cod&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Preluare text din atributul &apos;Cod&apos; cu majuscule</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Preluare text din atributul &apos;Cod&apos; cu minuscule</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Preluare valoare căutată</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Preluare valoare căutată cu majuscule</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Preluare valoare căutată cu minuscule</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Creare formulă</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finisaje</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Obiect</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Afișare ajutor</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Deschidere favorite</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorare perechi de paranteze</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschidere ajutor</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Uși, ferestre</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>caracter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caractere</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>După</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nu a fost găsită nicio formulă cu erori!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Corectarea formulelor</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Doriți să corectați %n formulă identică?</numerusform>
            <numerusform>Doriți să corectați cele %n formule identice?</numerusform>
            <numerusform>Doriți să corectați cele %n de formule identice?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Manager de formule</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salvare</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulare</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Fișierul formulelor favorite nu poate fi citit:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>A fost lăsat așa cum este: corectați-l sau ștergeți-l.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule favorite</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Deschidere manager de favorite</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Salvare această formulă în</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Formula a fost adăugată la favorite</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Doriți să deschideți managerul de formule favorite?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>Formula este păstrată în managerul de formule favorite, de unde o puteți salva.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Alegere pictogramă</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Eliminare pictogramă</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informații despre formula selectată</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Deschidere editor de formule</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorare perechi de paranteze</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Acest titlu nu poate rămâne gol.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja folosit.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Acest titlu este corect, nicio problemă!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Doriți să ștergeți această formulă favorită?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicare</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Matematică generală</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Unități și conversia unghiurilor</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analiza datelor și a textului</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funcții Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evaluează formula pe %1 și adună rezultatele sau le concatenează cu &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valoare absolută</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Rădăcină pătrată</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre</source>
        <translation>Pătratul unui număr</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Logaritm natural (baza e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Logaritm zecimal (baza 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Funcție exponențială cu baza e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determină semnul -&gt; returnează 1 dacă &gt;0 | 0 dacă este egal cu 0 | -1 dacă &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Funcția trigonometrică sinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Funcția trigonometrică cosinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Funcția trigonometrică tangentă</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Returnează arcsinusul, sau sinusul invers, al unui număr</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Returnează arccosinusul, sau cosinusul invers, al unui număr</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Returnează arctangenta, sau tangenta inversă, a unui număr</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Returnează sinusul hiperbolic al unui număr</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Returnează cosinusul hiperbolic al unui număr</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Returnează tangenta hiperbolică a unui număr</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Rotunjește la cel mai apropiat număr întreg</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Rotunjește la întregul inferior</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Rotunjește la întregul superior</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radiani în grade</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Grade în radiani</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Radiani în grade centesimale</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Grade centesimale în radiani</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Media a (cel mult) 10 argumente separate prin punct și virgulă</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimul a (cel mult) 10 argumente separate prin punct și virgulă</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Cel mult 10 argumente separate prin punct și virgulă</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Analiză binară</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Rotunjește orice valoare numerică la numărul de zecimale specificat</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtrează mai multe valori numerice ale unui atribut și returnează 0 sau 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Determină valori oarecare din texte</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;Casa mea are 6 dormitoare și 2 băi&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Returnează un număr dat de caractere dintr-un șir începând de la o poziție dată</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;Casa mea are 6 dormitoare și 2 băi&quot; ; 14 ; 12) =&gt; 6 dormitoare</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Permite obținerea ieșirii formatate a valorilor</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Permite obținerea valorii atributului părintelui obiectului</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Permite obținerea valorii atributului copilului obiectului</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>toate suprafețele de pardoseală adiacente</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>toate suprafețele de tavan adiacente</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>toate fețele verticale adiacente</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>toate plintele adiacente</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>toate materialele adiacente</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>toate golurile adiacente</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>toate golurile de acoperiș adiacente</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>toate golurile de ușă adiacente</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>toate nișele adiacente</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>toți pereții adiacenți</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>toate încăperile adiacente</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>toți stâlpii adiacenți</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>toate macrourile de fereastră adiacente</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>toate macrourile de ușă adiacente</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>toate ferestrele de acoperiș adiacente</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>toate ferestrele adiacente</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>toate ușile adiacente</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>toate acoperișurile adiacente</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>toate straturile de acoperiș adiacente</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Evaluează formula pe obiectul topologic dorit</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Permite obținerea elementelor PARENT ale unei armături.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; valoare_1; valoare_2; valoare_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Permite aflarea numărului de piese cu un nume anume incluse într-un element prefabricat.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Returnează textul grupului al cărui interval de valori conține numărul.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Numărul de macrouri de gol (opțional cu condiție).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Permite însumarea mai multor valori</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Obiect</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Nume obiect</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Ajutor și asistență</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ieșire</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Prezentarea Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Interfață: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Interfață: Ierarhie</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Interfață: Atribute</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Schimbarea limbii</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Conectarea unui catalog la un proiect</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Configurarea afișării catalogului în Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Alegerea unui material din catalog în Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Crearea unei antemăsurători</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Reîmprospătare date Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Citirea rapoartelor de erori Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Ce este un catalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Catalog nou</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Conversia unei baze de date Zorv în catalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Deschidere catalog</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Modificarea setărilor catalogului</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Gestionarea listei de cataloage recente</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Salvarea unui catalog</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicarea unui catalog</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Actualizarea cataloagelor proiectelor</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurare copie de rezervă</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Ce este un dosar</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Crearea unui dosar nou</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Ștergerea unui dosar</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Decuparea/copierea unui dosar</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Lipirea unui dosar</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Schimbarea pictogramei dosarului</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Ce este un material</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Crearea unui material nou</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Ștergerea unui material</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Decuparea/copierea unui material</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Lipirea unui material</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Ce este o componentă</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Crearea unei componente noi</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Ștergerea unei componente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Decuparea/copierea unei componente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Lipirea unei componente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Ce este o legătură</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Crearea unei legături noi</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Ștergerea unei legături</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Decuparea/copierea unei legături</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Lipirea unei legături</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Ce este un atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Adăugarea unui atribut</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Gestionarea atributelor favorite</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Ștergerea unui atribut</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Decuparea/copierea unui atribut</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Lipirea unui atribut</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Gestionarea ordinii de afișare a atributelor</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funcționarea formulelor</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Editorul de formule</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Crearea unei formule</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Căutarea formulelor care conțin erori</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Ajutor Tarvelo: funcțiile</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Ajutor Tarvelo: atributele</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Ajutor Tarvelo: uși și ferestre</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Salvarea unei formule în favorite</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Utilizarea unei formule din favorite</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Gestionarea formulelor favorite</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Căutarea în catalog</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Gestionarea filtrelor de căutare</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Căutare și înlocuire</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Ce este un șablon</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Crearea unui șablon</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Gestionarea atributelor unui șablon</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Gestionarea șabloanelor</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Importul/exportul unui șablon</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Ce este o bibliotecă externă</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Adăugarea unei biblioteci externe</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Gestionarea bibliotecilor externe</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Importul elementelor în catalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sincronizarea elementelor catalogului</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducere</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Formule favorite</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Șablon</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Articol</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Afișare articol</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copiere link în clipboard</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Extindere</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Extindere tot</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Restrângere</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Restrângere tot</translation>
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
        <translation>Tot catalogul</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Tot catalogul (dosare)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Tot catalogul (dosare de nivelul 1)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selecție (dosare)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selecție (nivelul 1)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Tot catalogul (materiale)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selecție (materiale)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu a fost găsit niciun element</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Decupare/Lipire</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Schimbare pictogramă</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Ștergere atribut</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Decupare atribut</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>modificare atribut: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>modificare: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Mutare în dosar: %1</translation>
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
            <numerusform>%1: %n elemente</numerusform>
            <numerusform>%1: %n de elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Bibliotecă atribuită</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvare favorite</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deselectare</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Atribuire catalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restabilire setări implicite</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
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
        <translation>Bibliotecă atribuită</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Configurare rapidă</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Atribuire catalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restabilire setări implicite</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favorite</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Mai multe opțiuni</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Această bază de date nu a fost recunoscută.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Bibliotecă atribuită</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Fișier XML</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Element de construcție</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Suprafață</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Plintă</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Încăpere</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Parcelă</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Scară</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Macro pervaz fereastră</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Obiect de suprafață</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Obiect liniar</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Bibliotecă atribuită</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Modificare efectuată</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selecție</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Selectare tot</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Selectare valori implicite</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Cataloage recente</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Această bază de date nu a fost recunoscută.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschidere dosar</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Ne pare rău, fișierul nu pare să fie un catalog!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nu mai utiliza</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschidere dosar</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Nu mai utilizați biblioteca „%1”?
Aceasta rămâne în lista filei „%2”, de unde o puteți utiliza din nou.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificare parametri</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Adăugare bibliotecă externă</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>există deja</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Fișier bibliotecă</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Fișier catalog</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Nu puteți lăsa titlul gol.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja folosit.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Fișier DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Fișier ARA</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>Fișier XLSX</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Fișier CSV</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>Fișier FIC</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Fișier KAT</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>Fișier MXDB</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>Fișier XPWE</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Favorit %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Toate elementele bibliotecii</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Elementele selectate în bibliotecă</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Creare atribute lipsă</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atribute de sincronizat</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încărcare favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvare favorite</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Niciun element de exportat.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Fișier INI</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Extindere toate elementele</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Restrângere toate elementele</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornire căutare</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Nu se poate adăuga</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Adăugare elemente selectate</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Alegere</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Alegere atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Se încarcă ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Au fost detectate una sau mai multe erori</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Extindere</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Restrângere</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copiere valoare în clipboard</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>se află acum în clipboard!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Nu s-a adăugat nimic: un dosar al catalogului nu poate conține componente. Adăugați componentele din %1 într-un material.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Căutare și înlocuire</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>este necesar să alegeți un atribut</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Niciun element nu a fost sincronizat.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Pentru funcția: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Se poate adăuga:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n element a fost actualizat.</numerusform>
            <numerusform>%n elemente au fost actualizate.</numerusform>
            <numerusform>%n de elemente au fost actualizate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Adăugare bibliotecă externă</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificare parametri</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Ștergere bibliotecă externă selectată</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Deschidere ajutor</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Gestionare</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Activă</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>Lista bibliotecilor externe nu poate fi citită: nu a fost modificată și s-a făcut o copie.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Doriți să ștergeți biblioteca?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Ați atins numărul maxim de biblioteci externe.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Ajutor indisponibil.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Cum se creează o bibliotecă externă XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Cum se creează o bibliotecă externă Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nu mai utiliza</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschidere dosar</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiere cale în clipboard</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>Lista bibliotecilor externe nu poate fi citită: nu a fost modificată, dar copia ei nu a putut fi făcută.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Atenție: formatul de fișier Fic al GIMI nu mai este acceptat.
Acum puteți exporta biblioteca GIMI în format XML.
Pentru mai multe informații, contactați firma Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Legătură imposibilă: buclă</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Adăugare legătură nouă</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material - Curent</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Legătură imposibilă: buclă</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Fișier catalog</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Catalogul afișat nu este catalogul deschis.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Doriți să deschideți acest catalog nou?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Catalog nou</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importare bază de date</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Deschidere catalog</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modificare cale de date</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizare cataloage</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurare copie de rezervă</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Cataloage recente</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Schimbare limbă</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportare în Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Deschidere dosar aplicație</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Deschidere dosar exporturi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Deschidere dosar setări</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Deschidere dosar catalog</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Deschidere dosar de date ales</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Deschidere catalog într-un editor de text</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Deschidere fișier unități</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Reîmprospătare date Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Raport de erori Tarvelo</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Editare fișier reguli de calcul</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Bibliotecă atribuită</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Personalizare dosare Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Reinițializare dosare Quillory</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Deschidere dosar STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Deschidere dosar PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Deschidere dosar PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Deschidere dosar ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Deschidere dosar USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Deschidere dosar TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Resetare setări &apos;Nu mai afișa&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Pictograme mici</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Pictograme medii</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Pictograme mari</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Pictograme foarte mari</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Cale de date</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Deschidere cale de date</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Deschidere catalog</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Căutare actualizări</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Afișare meniu principal</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Creare catalog nou (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Deschidere catalog (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Salvare catalog (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Salvare catalog într-un dosar nou (Ctrl + Shift + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modificare cale de date</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Actualizare proiecte care folosesc acest catalog (Ctrl+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Anulare (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Refacere (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornire căutare</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Căutare formule care conțin erori</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Căutare și înlocuire</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Extindere toate dosarele și materialele</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Restrângere toate dosarele și materialele</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Mutare element(e) în sus în ierarhie (Ctrl + clic = plasare pe primul loc)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Mutare element(e) în jos în ierarhie (Ctrl + clic = plasare pe ultimul loc)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Adăugare dosar (Ctrl + clic = adăugare mai multe dosare)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Adăugare material nou (Ctrl + clic = adăugare mai multe materiale)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Adăugare unul sau mai multe materiale după un șablon de atribute (Ctrl + clic = adăugare mai multe materiale)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Adăugare componentă nouă (Ctrl + clic = adăugare mai multe componente)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Adăugare una sau mai multe componente după un șablon de atribute (Ctrl + clic = adăugare mai multe componente)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Adăugare legătură nouă</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Adăugare legătură existentă</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Adăugare atribut nou</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Adăugare unul sau mai multe atribute după un șablon de atribute</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Ștergere (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Decupare (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiere (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Lipire (Ctrl + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Afișare și gestionare șabloane</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salvare atribute actuale ca șablon nou</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Șabloane</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 pentru deschiderea ajutorului</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Închideți Tarvelo înainte de a lansa această funcție.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Fișierul nu a fost găsit.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Resetarea setării alese s-a încheiat</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplicație creată de</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Ajutor indisponibil.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Nesalvat încă</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Versiunea actuală: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Ultima salvare: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Setările nu au putut fi salvate.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Ieșire fără a le salva</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reîncercare</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Afișare mesaj: atribut existent -&gt; actualizare?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Afișare mesaj: salvare toate -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Afișare mesaj: ierarhie = întrebare înainte de ștergere</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Calea aplicației nu poate fi scrisă în meniul Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>Eliminarea meniului Plugin s-a încheiat!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>Adăugarea meniului Plugin s-a încheiat!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>A apărut o eroare la eliminarea meniului Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>A apărut o eroare la adăugarea meniului Plugin!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Fișierul %1 nu a putut fi șters: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>Trebuie să fiți administrator pentru a efectua această acțiune!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Legături: buclă detectată</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Nu mai afișa această informație</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Afișare detalii</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplicare la elementele următoare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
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
        <translation>Aplicare la elementele următoare</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Copiii și atributele care nu se află în clipboard</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>nu sunt șterse</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>sunt șterse</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 elementul și copiii săi:</translation>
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
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Adăugare în</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Frate</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Va fi frate cu</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Adăugare după</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Copil</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Va fi copil al</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Adăugare ca primul copil</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Șabloane</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salvare</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulare</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Alegere pictogramă</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Eliminare pictogramă</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tip </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Ștergere atribut</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiere (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Lipire (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încărcare favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvare favorite</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Șablon</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Fără atribut</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Niciun atribut</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Lista atributelor:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Fișierul șabloanelor dvs. nu poate fi citit:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>A fost lăsat așa cum este: corectați-l sau ștergeți-l.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Lipire (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Ștergere atribut</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copiere atribut</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Lipire atribut</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Import favorite</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Export favorite</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Importul s-a încheiat cu succes!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu a fost găsit niciun element</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Niciun element de exportat.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Fișier CSV</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Fără atribut</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Acest titlu este protejat.</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Clasificarea dosarelor sau a materialelor</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Un dosar poate conține dosare SAU materiale</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Catalogul și-ar imbrica elementele pe mai mult de %1 niveluri: nu ar mai putea fi deschis. Nu s-a modificat nimic.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Adăugare multiplă</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titluri &amp; Descriere</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>Cu descriere -&gt; Separator:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Aici puteți scrie titlurile de acum</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Ordonare</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Adăugare toate atributele acestui catalog</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Mutare în sus</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Mutare în jos</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>După număr crescător</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>După număr descrescător</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>După nume crescător</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>După nume descrescător</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încărcare favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvare favorite</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Alte atribute</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Fișier CSV</translation>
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
        <translation>Cod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Atribute suplimentare</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplicare la elementele următoare</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Descărcare ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>Fișier TXT</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Căutare și înlocuire</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Tip element</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Număr atribut</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Adăugare atribut</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Valoare căutată</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Înlocuire cu</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Deschidere calendar</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indexul elementului ales</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Această listă derulantă este editabilă</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornire căutare</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Înlocuire</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Înlocuire totală</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Eliminare atribut din listă</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nu a fost găsit niciun element</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Afișare element în ierarhie</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiere cale în clipboard</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Această listă derulantă nu este editabilă</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Index nevalid!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Sigur doriți să înlocuiți toate elementele?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Valoarea a fost înlocuită corect cu „%1”.</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Afișați detaliile pentru mai multe informații</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Reușit:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Eșuat:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Au fost detectate una sau mai multe erori!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Încăpere</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atribut DIN277</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Atribut 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Perimetrul încăperii</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Perimetru ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atribut 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Utilizare ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atribut 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Tip de suprafață DIN277</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Tip de suprafață ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Atribut 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Factor DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atribute suprafață locuibilă</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atribut 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Tip de suprafață de bază</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>atribut 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Factor pentru calculul suprafeței locuibile</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Selecție rapidă atribute</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Lista favoritelor dvs.</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Redenumire favorit</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Adăugare sau actualizare favorit cu configurația actuală</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Ștergere favorit</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salvare</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Anulare</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Definire nume favorit</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pornire căutare</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Căutare formule care conțin erori</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nu a fost găsită nicio formulă cu erori!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Oprire căutare formule care conțin erori</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Tip element</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Căutare dosare</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Căutare materiale</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Căutare componente</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Căutare legături</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Selectare toate tipurile.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Trebuie să alegeți cel puțin 1 element.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>În titluri</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>În toate atributele</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>Într-un atribut anume</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Un număr de atribut</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Textul actual nu este un număr.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Mod de căutare</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Conține</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Potrivire exactă</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Începe cu</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Se termină cu</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Expresie regulată</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Potrivire majuscule/minuscule</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salvare favorite</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Încărcare favorite</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restabilire setări implicite</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Extindere toate elementele</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Restrângere toate elementele</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Afișare</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Niciunul</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Sigur doriți să ștergeți fila?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Nu puteți lăsa titlul gol.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja folosit.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Fișier imagine</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Titlu valid</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>JSON nevalid</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>conținutul nu este un obiect JSON</translation>
    </message>
</context>
<context>
    <name>TabStoreWindow</name>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Nu a putut fi găsită nicio versiune Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Niciun dosar Quillory nu a fost personalizat.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Dosarele Quillory au fost personalizate.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Niciun dosar Quillory nu a fost reinițializat.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Dosarele Quillory au fost reinițializate.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nu este corect</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>numărul de ghilimele nu este corect</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>numărul de &apos;@&apos; nu este corect</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>numărul de paranteze nu este corect</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Condiția trebuie scrisă _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Condiția trebuie scrisă _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Condiția trebuie scrisă _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se termină cu un caracter nevalid</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funcție Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funcție Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funcție VBS</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Dacă</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Altfel</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Selectați un atribut &apos;@xxx@&apos; și sfatul ecran îi va afișa numele!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>Niciun număr găsit în text.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Atenție, număr de atribut necunoscut!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Toate atributele Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materiale favorite</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Componente favorite</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule favorite</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atribut utilizator</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitectură - cantități</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Arhitectură generală</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Index de plan</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, suprafață locuibilă, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Desen</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inginerie</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Amenajare peisagistică</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanism</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Izolație termică</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arhitectură - special</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Proiect</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modelator de teren 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitectură - învelitoare acoperiș</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Repartizări inteligente</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Piese înglobate</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elemente structurale prefabricate diverse</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalații - încălzire</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalații - ventilație</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalații - electrice</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalații - sanitare</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalații - suplimente</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Manager de obiecte</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Cadastrul conductelor</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Module de extensie interne</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atribute material</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiale</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Elveția</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Atribute de construcție AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Proiecte model</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Uși, ferestre</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Construcții metalice</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Clasificare</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elemente structurale prefabricate speciale 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elemente structurale prefabricate speciale 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inginerie</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inginerie civilă</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Verificarea suprapunerilor</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut import</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>element suplimentar</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>elemente suplimentare</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>LISTĂ DE OPȚIUNI</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Titlu în BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>LISTĂ DE OPȚIUNI ÎN BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Număr atribut</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Nume atribut</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Tip atribut</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fixă</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedefinit</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Valoare adăugată -&gt; negăsită în lista derulantă!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Pardoseală</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Suprafață tavan</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Suprafață perete</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Plintă</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiale suplimentare</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUMĂ</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Sintaxa este nevalidă: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Caracter problematic: %1</translation>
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
        <translation>Detaliile funcției:</translation>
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
        <translation>După număr crescător</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>După număr descrescător</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>După nume crescător</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>După nume descrescător</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Ordine personalizată</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestionare ordine personalizată</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Acest titlu nu poate rămâne gol.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja folosit.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Acest titlu este rezervat marcajului ultimei salvări.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Totul este în regulă!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Acest titlu este corect, nicio problemă!</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Editare fișier reguli de calcul</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Ștergere (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiere (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Lipire (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Restaurează fișierul regulilor de calcul</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Tip de obiect</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodă de calcul</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Căutare formule care conțin erori</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Deschidere editor de formule</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Traducere</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Ștergere toate</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>VobCodeTables</name>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Suprafață</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pardoseală</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Tavan</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Suprafață laterală</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Suprafață mediană</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Țară</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>numărul de ghilimele nu este corect</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>numărul de &apos;@&apos; nu este corect</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>numărul de paranteze nu este corect</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nu este corect</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se termină cu un caracter nevalid</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Sintaxa este nevalidă: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Liste, rapoarte, definirea cantităților</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definirea cantităților conform normei VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>o întrerupere de rând</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Regula %1 conține %2 în %3: fișierul de reguli nu ar putea-o citi din nou. Eliminați-l, apoi salvați din nou.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Pentru toate tipurile de obiecte</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Cu orice meserie</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>Și cu orice unitate</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Acest obiect va fi întotdeauna ignorat în antemăsurătoare</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Calculul va fi efectuat întotdeauna</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Altfel, acest obiect va fi ignorat în antemăsurătoare.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Pentru obiectele de tipul: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>Cu meseria: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>Și cu unitatea: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Calculul va fi efectuat dacă: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Meserie</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Obiect</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodă de calcul</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Editare fișier reguli de calcul</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Fișierul nu a fost salvat.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Acest format de fișier nu este acceptat.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Fișierul regulilor de calcul nu a fost găsit.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Această formulă pare corectă!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Sigur doriți să ștergeți aceste elemente?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Deschidere dosar</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nu a fost găsită nicio formulă cu erori!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>Fișier VOB</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>Fișier VOB %1</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>Fișier DAT</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Catalog nou</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificare parametri</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Conversie</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importare</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Acest catalog există deja.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Ne pare rău, numele dosarului ales trebuie să se termine cu &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Toate setările acestui proiect provin din STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Ascundere opțiuni suplimentare</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Afișare mai multe opțiuni</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Bibliotecă externă</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Această bază de date este o bază de componente.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Această bază de date este deja un catalog Quillory.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Atenție, o configurare greșită a versiunii Tarvelo și a căii de date</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>poate duce la pierderea informațiilor sau la coruperea catalogului</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Dosarul nu există</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Această bază de date nu a fost recunoscută.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Această bază de date nu poate fi convertită în catalog.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Doriți să continuați?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Fișier Tarvelo</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Fișier DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Fișier ARA</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Fișier KAT</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Fișier XML</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Ștergere căutare</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation>Doriți să ștergeți acest favorit?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Doriți să salvați modificările?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Acest titlu nu poate rămâne gol.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Caracterul &apos; | &apos; este interzis, ne pare rău!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Acest titlu există deja, parametrii săi vor fi actualizați!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Acest titlu este deja folosit.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Totul este în regulă!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creare</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Redenumire</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Straturi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil de suprafață</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Niciunul</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Discul este plin.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>Cota de spațiu pe disc a fost atinsă.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Accesul este refuzat.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Fișierul este doar în citire.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Suportul este doar în citire.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Eroare de citire sau scriere a suportului.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Fișierul sau dosarul nu există.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>O parte a căii nu este un dosar.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Calea desemnează un dosar.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Numele fișierului este prea lung.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Sunt deschise prea multe fișiere.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Fișierul este prea mare.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Fișierul și destinația sa se află pe suporturi diferite.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Fișierul este folosit de alt program.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Există deja un fișier cu acest nume.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Eroare de sistem %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Fișierul %1 nu a putut fi scris: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Fișierul %1 nu a putut fi șters: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Conținutul fișierului nu poate fi citit.</translation>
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
        <translation>Corespunde denumirii/materialelor din Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Un material poate conține componente sau legături</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Corespunde elementelor calculate care apar în rapoartele Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>O componentă nu poate conține copii</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Legătură</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Scurtătură către componentele altui material</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>O legătură nu poate conține copii</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Un material poate conține NUMAI componente</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Acest material este folosit de</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>ori ca legătură</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funcție_Suprafață_pardoseală</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funcție_Suprafață_tavan</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funcție_Suprafață_perete</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funcție_Suprafață_plintă</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funcție_Materiale_suplimentare</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valoare absolută</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Rădăcină pătrată</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Rotunjire la cel mai apropiat întreg</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Rotunjire la întregul inferior</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Rotunjire la întregul superior</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Valoarea textului</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Rotunjire zecimală</translation>
    </message>
    <message>
        <source>et</source>
        <translation>și</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>sau</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Frate</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Copil</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Grup straturi</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grup Umplere</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grup Încăpere</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Număr zecimal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casetă de selectare</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Casetă combinată editabilă - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Casetă combinată editabilă - Număr zecimal</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Casetă combinată editabilă - Număr întreg</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Casetă combinată needitabilă - Număr întreg</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Formulă</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Număr întreg - Formulă</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Număr zecimal - Formulă</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>căprior de coamă</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>casetă de rulou</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>coș de fum</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>ramă de schimb</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>căprior</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>învelitoare</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>placă</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>element de instalație</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>element oarecare</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>clește dublu</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>clește simplu</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>etaj</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>buiandrug</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>perete</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>pană</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>pană-căprior</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>încăperi</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>încăperi - pardoseală</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>încăperi - perete</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>încăperi - plintă</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>încăperi - tavan</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>popou</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>stâlp</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>grindă</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>radier general</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>lucrări de finisaj</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>fundație izolată</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>grindă de planșeu</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>călcâi</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>A apărut o eroare.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Fișierul pare să fie gol, ne pare rău</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Nu puteți lăsa titlul gol.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Acest titlu este protejat.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>face parte din numele de fișiere interzise în Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>caracterul</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>face parte din caracterele interzise în Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Numele catalogului nu trebuie să depășească 27 de caractere</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Numele fișierului nu poate depăși 27 de caractere, numele fișierului a fost scurtat.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Numărul zilei este nevalid (mai mare decât %1), ne pare rău!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Fișierul &apos;.prj&apos; nu există în dosarul PRJ</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Gestionare avansată a resurselor</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Proiectele mele</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>clic dreapta</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>legare proiect existent</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Niciun catalog nu este atribuit în prezent acestui proiect.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>catalogul atribuit acestui proiect nu a fost găsit</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Proiectul nu există în dosarul temporar Tarvelo.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Timpul de acces la server a expirat.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>Nu se poate accesa serverul.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Determinarea dimensiunii imaginii a eșuat, ne pare rău.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Dimensiunea pictogramei alese depășește 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Alegeți o pictogramă mai mică</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atribut utilizator</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atribut import</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atribut necunoscut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Număr întreg</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Număr zecimal</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Fișierul nu este accesibil</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>A fost detectată o eroare în fișier</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Fișierul este prea mare: %1 MB, iar programul citește cel mult %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Catalogul își imbrică elementele pe mai mult de %1 niveluri: nu poate fi citit.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>Arhiva este refuzată: mai multe dintre fișierele sale au aceleași date.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>Arhiva este refuzată: dezarhivată, ar ocupa mai mult de %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>Trebuie să creați o legătură a proiectului în Tarvelo:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Deschiderea acestui catalog ar necesita aproximativ %1 MB de memorie, iar acest calculator are %2 MB disponibili: poate deschide cataloage de cel mult %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Fișierul nu poate fi găsit.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Fișierul nu poate fi citit.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Fișierul nu este un catalog: elementul său rădăcină nu este TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Catalogul își imbrică elementele pe mai mult de %1 niveluri la linia %2: nu poate fi citit.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Fișierul se oprește la linia %1, înainte de sfârșitul catalogului.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Fișierul nu este un XML bine format: eroare la linia %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>Pictograma aleasă măsoară mai mult de %1 × %1 pixeli</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>Copia de rezervă a fișierului %1 a eșuat: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Dosarul de copii de rezervă %1 nu a putut fi creat: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>octeți în afara codificării declarate (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>„&amp;” izolat (de scris &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>entitate necunoscută „%1”</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>etichetă de închidere „%1” în loc de „%2”</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Fișierul nu este un XML bine format: %1 la linia %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>comentarii</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>instrucțiuni de procesare</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>secțiuni CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>text între elemente</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>declarație de tip de document</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>elemente XML necunoscute</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>atribute XML necunoscute</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Acest catalog conține date pe care editorul nu le păstrează: %1 (primele la linia %2). Se vor pierde la prima salvare; până atunci, fișierul rămâne neschimbat.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultima salvare</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>Folderul de copii de rezervă %1 nu poate păstra toate copiile lui %2: copiile anterioare sunt înlocuite sau mutate în coșul de reciclare.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Niciun program de pe acest computer nu a putut deschide %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Niciun program de pe acest computer nu a putut deschide manualul. Deschideți-l cu un cititor PDF; se află aici: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Fișierul este codificat în UTF-32, pe care editorul nu îl citește: salvați-l în UTF-8 sau în UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>La linia %1 fișierul folosește entitatea „%2”, pe care o declară el însuși: editorul nu citește entitățile declarate într-un fișier.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Copia de rezervă %1 nu a putut fi redenumită: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Fișierul %1 nu a putut fi mutat în coșul de gunoi: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>zz/ll/aaaa</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>ll/zz/aaaa</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>Numărul de &apos; / &apos; nu este corect, ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Numărul zilei este nevalid (egal cu 0), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Numărul lunii este nevalid (egal cu 0), ne pare rău!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Numărul lunii este nevalid (mai mare decât 12), ne pare rău!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>codificare „%1” necunoscută editorului</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>versiune XML „%1” necunoscută editorului</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>nume de codificare gol</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (manual în franceză)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>Registrul de lucru %1 nu are nicio foaie de calcul de citit: adăugați-i foaia listei.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Foaia activă a registrului de lucru %1 este goală: afișați foaia listei înainte de a salva registrul, deoarece ea este cea citită.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Titlul coloanei %1 nu este un text: primul rând trebuie să poarte, ca text, titlul fiecărei coloane (Type, Parent, Attribute și Value sau numere și nume de atribute).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Rândul %1: niciun dosar, material sau componentă nu precede acest atribut; este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Rândul %1: numărul de atribut „%2” nu este un număr întreg; rândul este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Rândul %1: părintele „%2” nu se află printre elementele rândurilor de deasupra; rândul este ignorat. Verificați numele scris în coloana Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Rândul %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Rândul %1: foaia are mai puțin de nouă coloane, iar o listă Pendrix are cel puțin nouă; rândul este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Rândul %1: celula tipului (coloana %2) nu conține text; rândul este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Rândul %1: tipul „%2” nu este un tip de rând Pendrix (Element, Position, Link, Hinweis sau Raumelement); rândul este ignorat.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Rândul %1: celula codului (coloana %2) este goală sau nu este un text; rândul este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Rândul %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Rândul %1: foaia are mai puțin de șase coloane, iar o listă de prețuri TeamSystem are cel puțin șase; rândul este ignorat.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Produsul %1: nu are cod; este ignorat.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Produsul %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Linia %1: o unitate de măsură nu are identificator (unitaDiMisuraId); este ignorată, iar produsele care se referă la ea rămân fără unitate.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Fișierul %1, cuprinsul catalogului Velkor, nu a fost găsit: alegeți dosarul catalogului care îl conține.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Fișierul %1 nu conține niciun capitol: catalogul Velkor este gol sau deteriorat.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Linia %1 a fișierului %2 depășește %3 MB: fișierul este deteriorat, iar restul lui nu este citit.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Capitolul „%1” numește un fișier din afara dosarului catalogului: este ignorat.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Capitolul %1 trimite la fișierul %2, deja citit pentru alt capitol: nu este citit a doua oară.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>Tabelul %1 nu are înregistrare rădăcină (de tip X): nu este o bază de date de componente Zorv completă.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>Rădăcina tabelului %1 nu conține niciun element: nu este nimic de citit.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>Dosarul „%1” nu conține niciun element: este lăsat deoparte.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Înregistrarea %1: componenta %2 este plasată la rădăcina bazei de date, unde pot fi doar dosare; este ignorată.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>„%1” amestecă elemente de tipuri diferite, printre care „%2”: catalogul va trebui corectat înainte de a fi folosit.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Legătura „%1” din „%2” este eliminată: baza de date nu conține niciun material cu acest nume.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>Tabelul %1 nu a fost găsit: verificați dacă fișierul mai există în acest loc.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>Tabelul %1 nu poate fi citit: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Fișierul %1 nu este un tabel dBase lizibil: este deteriorat sau are alt format. Salvați-l din nou din programul care l-a scris.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>Tabelul %1 indică un set de caractere necunoscut (%2): textele lui sunt citite în windows-1252, iar literele cu diacritice pot fi greșite. Salvați tabelul în UTF-8 sau în windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Fișierul cu texte lungi %1 al tabelului %2 nu a fost găsit: aceste texte rămân goale. Puneți-l lângă tabel.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Fișierul cu texte lungi %1 al tabelului %2 nu poate fi citit sau este deteriorat: aceste texte rămân goale.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Alte valori ilizibile ale tabelului %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Valoarea câmpului %1 din înregistrarea %2 a tabelului %3 nu poate fi citită: rămâne goală.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>Tabelul %1 nu are înregistrarea %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Înregistrarea %1 a tabelului %2 nu poate fi citită: tabelul este trunchiat sau deteriorat. Salvați-l din nou din programul care l-a scris.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Câmpul %1 din înregistrarea %2 a tabelului %3 conține caractere pe care setul său de caractere (%4) nu le definește: corectați acest text în programul care a scris tabelul.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Câmpul %1 al tabelului %2 conține caractere pe care setul său de caractere (%3) nu le definește, prima dată în înregistrarea %4: sunt omise. Corectați aceste texte în programul care a scris tabelul.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Câmpul %1 al tabelului %2 este de un tip pe care programul nu îl citește (%3): rămâne gol.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Citirea fișierului %1 s-a oprit din cauza unei erori neașteptate: detaliile sunt scrise în jurnalul programului.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Fișierul %1 nu poate fi deschis: verificați dacă mai există și dacă aveți dreptul să îl citiți.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>Registrul de lucru %1 nu poate fi citit: este deteriorat sau nu este un registru Excel (.xlsx). Deschideți-l în programul de calcul tabelar și salvați-l din nou în formatul .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Fișierul %1 nu poate fi citit: este gol, deteriorat sau nu este un fișier XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>Fișierul %1 nu are o coloană de cod: dați coloanei codurilor titlul %2, numărul atributului codului, sau numele acestui atribut.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Coloana %1: titlul „%2” nu este nici un număr, nici un nume de atribut cunoscut; coloana este ignorată.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Coloana %1: atributul %2 are deja o coloană; aceasta este ignorată.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Rândul %1: rândul se termină înainte de coloana %2; acest atribut este omis.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Rândul %1: rândul se termină înainte de coloana codului sau a descrierii; este ignorat.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>„%1” este imbricat pe mai mult de %2 niveluri, mai mult decât admite un catalog: ce se află sub el este ignorat.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>„%1” se conține pe sine: este ignorat. Corectați-i părintele în baza de date.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>„%1” nu se poate afla în „%2” (un dosar conține elemente de același tip, un material conține componente): este ignorat.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>„%1” nu poate fi pe primul nivel, care conține doar dosare: este ignorat.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… și încă %Ln rând</numerusform>
            <numerusform>… și încă %Ln rânduri</numerusform>
            <numerusform>… și încă %Ln de rânduri</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Coloana %1: Tarvelo nu definește atributul %2; valorile ei sunt citite așa cum sunt.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… și încă %Ln coloană</numerusform>
            <numerusform>… și încă %Ln coloane</numerusform>
            <numerusform>… și încă %Ln de coloane</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Rândul %1: rândul nu conține niciun separator; este ignorat.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Rândul %1: toate câmpurile rândului sunt goale; este ignorat.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>componenta %1 nu urmează după niciun material, cu un cod mai scurt, care să o conțină; este ignorată.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>elementul %1 nu urmează după niciun dosar, cu un cod mai scurt, care să îl conțină; este ignorat.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Înregistrarea %1: câmpul %2 lipsește sau nu conține un număr întreg; înregistrarea este ignorată.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Înregistrarea %1: câmpul %2 lipsește sau nu conține un text; înregistrarea este ignorată.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Înregistrarea %1: identificatorul ei (câmpul VWCID) este gol; înregistrarea este ignorată.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Înregistrarea %1: numărul ei de ordine (câmpul VWSRT) este -1, ceea ce scoate o înregistrare deoparte; este ignorată.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>la primul nivel al catalogului</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>în dosarul „%1”</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>în materialul „%1”</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>în „%1”</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Un dosar fără nume %1 este ignorat cu tot ce conține: dați-i un nume în fișier ca să fie citit.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>O legătură fără nume %1 este ignorată: dați-i în fișier numele materialului pe care îl desemnează.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Un element fără nume %1 este ignorat cu tot ce conține: codul său (atributul %2) este gol sau lipsește. Dați-i un cod în fișier ca să fie citit.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>Elementul „%1” %2 este ignorat cu tot ce conține: unul dintre atributele sale nu are număr. Dați acelui atribut numărul său (id) în fișier ca elementul să fie citit.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Atributul „%1” al elementului „%2” este ignorat: numărul său nu este un număr întreg. Corectați-l în fișier ca să fie citit.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Elementul „%1” %2 este ignorat cu tot ce conține: nu are niciun atribut. Dați-i cel puțin codul (atributul %3) în fișier ca să fie citit.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Materialul „%1” %2 poartă numele altui material din catalog (fără a ține cont de majuscule): este redenumit „%3”. Dați-i alt nume dacă acesta nu convine.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Catalogul %1 nu poate fi citit. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Catalogul %1 nu poate fi deschis. %2 Verificați că există în continuare și că aveți dreptul să-l citiți.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componentă</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Mutare</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Mutare în dosar</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Sigur doriți să ștergeți acest element?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Sigur doriți să ștergeți aceste elemente?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Un element nu a fost șters, este încă folosit ca legătură.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Unele elemente nu au fost șterse, sunt încă folosite ca legături.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Decupare/Lipire</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Lipire</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Un element decupat nu poate fi lipit în el însuși sau într-unul dintre copiii săi.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Un element nu a fost înlocuit, este încă folosit ca legătură: copia lui a fost adăugată alături.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Unele elemente nu au fost înlocuite, sunt încă folosite ca legături: copiile lor au fost adăugate alături.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Unele legături nu au fost lipite: catalogul nu mai conține niciun material cu acest nume.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Unde doriți să adăugați acest element?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Unde doriți să adăugați aceste elemente?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Rădăcina ierarhiei</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>„%1” conține 1 copil. Doriți să îl adăugați și pe acesta?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>„%1” conține copii. Doriți să îi adăugați și pe aceștia?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Cu copilul</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Cu copiii</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Fără copil</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Fără copii</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>„%1” există deja!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Ce doriți să faceți?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n element există deja!</numerusform>
            <numerusform>%n elemente există deja!</numerusform>
            <numerusform>%n de elemente există deja!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Actualizare, cu copiii</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Înlocuire, cu copiii</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplicare, cu copiii</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Eliminare atribut din listă</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Fișier INI</translation>
    </message>
</context>
</TS>
