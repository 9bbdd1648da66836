<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Attributsatz-Vorlage</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Optionen bearbeiten von:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Vorlagen anzeigen</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Kein Element der Hierarchie ist ausgewählt.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Das aktuelle Element kann leider keine Verknüpfung aufnehmen</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>In diesem Katalog ist keine Verknüpfung vorhanden.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Möchten Sie die Attributvorlagen anzeigen?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Das Material wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Die Komponente wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Bestätigen</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo-Attribut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Texturvorschau anzeigen</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Die gewählte Textur scheint nicht zu existieren</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Textur suchen</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Am häufigsten verwendet</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>SURF-Datei</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Alle Tarvelo-Attribute</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materialfavoriten</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Komponentenfavoriten</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formelfavoriten</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Benutzerattribut</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Importattribut</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architektur allgemein</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Materialattribute</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektur - Mengen</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektur - speziell</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektur - Dachhaut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Türen, Fenster</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, Wohnfläche, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingenieurbau</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Stahlbau</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Landschaftsbau</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Städtebau</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Wärmeschutz</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Teilbild</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Planindex</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Geländemodellierer 3D</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Einbauteile</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Fertigteile speziell 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Fertigteile speziell 2</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Fertigteile diverse</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Leitungskataster</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Tiefbau</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interne Erweiterungsmodule</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klassifizierung</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Musterprojekte</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Intelligente Verlegungen</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TGA-Heizung</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TGA-Lüftung</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>TGA-Elektro</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>TGA-Sanitär</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>TGA-Extras</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materialien</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Ingenieurbau</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Schweiz</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Bauattribute AT</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Überschneidungsprüfung</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Hinzufügen</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Beenden</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Ganzzahl</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Titel </translation>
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
        <translation>Index des gewählten Eintrags</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Diese Auswahlliste ist bearbeitbar</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Auswahlliste ist nicht bearbeitbar</translation>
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
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Datumsreihenfolge: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Ungültiges Datum: Es wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo-Attribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Oberflächenstil</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Eintrags</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Auswahlliste ist nicht bearbeitbar</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Bildfläche</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Vorschau der Bildfläche anzeigen</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>JPEG-Datei</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>TIF-Datei</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>TGA-Datei</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>BMP-Datei</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>MAC-Datei</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>MSP-Datei</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>PCD-Datei</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>PCT-Datei</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>PCX-Datei</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>PNG-Datei</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>PSD-Datei</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>RAS-Datei</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>WMF-Datei</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Formeleditor öffnen</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Favoriten öffnen</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Klammerpaare einfärben</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo-Attribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Eintrags</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Ebenenliste</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Auswahlliste ist nicht bearbeitbar</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Ungültiger Wert: Er wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Zulässige Werte: von %1 bis %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Zulässige Werte: ab %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Zulässige Werte: bis %1</translation>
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
        <translation>Material anzeigen</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Liste seiner Komponenten</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Komponente anzeigen</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Das Material wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Die Komponente wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Titel </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Symbolverwaltung</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Ordnersymbol wiederherstellen</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Kein Symbol</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Symbol suchen</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Am häufigsten verwendet</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Möchten Sie das Attribut wirklich in die ausgewählten Elemente einfügen?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Möchten Sie die Attribute wirklich in die ausgewählten Elemente einfügen?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>existiert bereits, möchten Sie es aktualisieren?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Eintrags</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo-Attribut</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Favoritenname</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Ausschneiden/Einfügen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Achtung, unbekannte Attributnummer!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Alle Tarvelo-Attribute</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materialfavoriten</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Komponentenfavoriten</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formelfavoriten</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Eine Favoritenliste auswählen</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Aus den Materialfavoriten entfernen</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Zu den Materialfavoriten hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Aus den Komponentenfavoriten entfernen</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Zu den Komponentenfavoriten hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Aus den Formelfavoriten entfernen</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Zu den Formelfavoriten hinzufügen</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Nummer in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Namen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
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
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Der Import war erfolgreich!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>Der Import ist abgeschlossen, aber diese Nummern sind in Tarvelo nicht definiert und wurden übersprungen: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Der Export wurde erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Attribute durchsuchen</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Favoriten importieren: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Favoriten exportieren: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Zuletzt gespeichert</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Pfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Möchten Sie diese Sicherung wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Der Katalog wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Um diese Wiederherstellung rückgängig zu machen, stellen Sie die Sicherung Nr. %1 wieder her</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Der Katalog wurde wiederhergestellt, seine Anzeigedatei jedoch nicht.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Es ist kein Katalog geöffnet.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Keine Sicherung gefunden.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Diese Datenbank wurde nicht erkannt.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Kein Pfad angegeben.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Wenn es sich um eine CSV-Datei handelt, muss die Dateiendung geändert werden.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Formel nur direkt in Tarvelo bearbeitbar</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Diese Formel scheint korrekt zu sein!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Diese Formel ist eine &apos;Benutzer&apos;-Formel.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Um sie zu ändern, müssen Sie dies in Tarvelo tun.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Verarbeitung läuft ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Heutiges Datum anzeigen</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>Der Katalog kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo wird ihn nicht anzeigen</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Es wird davon abgeraten, &apos;test&apos; als Katalognamen zu verwenden</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Der Katalogname darf 27 Zeichen nicht überschreiten</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Beim Lesen des Katalogs wurden Fehler festgestellt</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Einige Attribute sind im gewählten Datenpfad nicht vorhanden,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>Möchten Sie diese Attribute aus dem Katalog löschen?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Datenpfad ändern</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Katalog wird gespeichert ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Aus der Datenbank konnte kein Element gelesen werden.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>Die Datenbank existiert nicht.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>derzeit: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Konvertierung der Datenbank: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Der Pfad benennt keine Datei in einem Ordner.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Die Ordner der Tarvelo-Version des Katalogs sind nicht auffindbar.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Das Programm kann keine %1-Datenbanken lesen.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Einige hinzugefügte Werte liegen außerhalb der Grenzen, die Tarvelo akzeptiert: Sie bleiben unverändert und werden im Bereich markiert.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Hinzugefügte Texte enthielten Zeichen, die eine XML-Datei nicht enthalten kann: Jeder vertikale Tabulator wurde zu einem Zeilenumbruch, jedes andere Steuerzeichen zwischen zwei Wörtern zu einem Leerzeichen, und die anderen Zeichen wurden entfernt.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Einige hinzugefügte Daten sind kein Tag des Kalenders: Diese Attribute wurden ohne Wert hinzugefügt.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Einige Elemente ohne Code wurden nicht hinzugefügt: Ihr Code ist leer oder besteht nur aus Leerzeichen oder aus Zeichen, die eine XML-Datei nicht enthalten kann, und der Katalog könnte sie nicht wieder lesen. Sie werden hier mit ihrer Beschreibung genannt.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>In den Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Achtung, dieser Katalog wird bereits von einem anderen Quillory Editor verwendet</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Der angezeigte Katalog ist nicht der geöffnete Katalog.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Katalog wird gespeichert ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Es wurde keine Sicherung ausgewählt.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Ihre Nummer ist ungültig.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Es ist kein Katalog geöffnet.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Möchten Sie Ihre Arbeit speichern?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Die Sicherung %1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Der wiederhergestellte Katalog konnte nicht geöffnet werden, und der Katalog %1 konnte nicht in seinen vorherigen Zustand zurückversetzt werden: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Der wiederhergestellte Katalog konnte nicht geöffnet werden: Der Katalog %1 wurde in seinen vorherigen Zustand zurückversetzt.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Die Datei %1 konnte nicht mit ihrer Sicherung getauscht werden: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Eine unterbrochene Wiederherstellung einer Sicherung hat die Datei %1 hinterlassen; sie konnte nicht an ihren Platz zurückgelegt werden.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>Ein unterbrochenes Speichern in %1 konnte nicht abgeschlossen werden: Der Katalog wurde möglicherweise nicht vollständig wiederhergestellt.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Der Katalog %1 wurde seit dem Öffnen auf dem Datenträger geändert. Möchten Sie ihn überschreiben?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Dieser Katalog verwendet Verknüpfungen, die mit Tarvelo 2022 nicht kompatibel sind</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 wird das Öffnen dieses Katalogs verweigern.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Verknüpfungen: Schleife erkannt: %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Katalogname</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Zu verwendende Tarvelo-Version</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Speicherort des Katalogs</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>STD-Ordner (empfohlen)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Daten aus</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Tarvelo-Projekt</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Tarvelo-Projekt wählen (VXP-Datei)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Pfad der Datenbank</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Weitere Optionen anzeigen</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Standardattribut</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Demo-Katalog</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Diesen Katalog im Datei-Explorer anzeigen</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Diesen Katalog aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Entfernen nicht möglich: Demo-Katalog</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Entfernen nicht möglich: aktiver Katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>„%1“ (%2, Attribut %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>Das Element „%1“ enthält ein Zeichen, das eine XML-Datei nicht enthalten kann (%2): Der Katalog wird nicht gespeichert, die Datei %3 bleibt, wie sie war.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n Datum ist nicht in der Reihenfolge %1 des Katalogs geschrieben: %2. Es wird unverändert gespeichert und könnte einen anderen Tag bezeichnen; bitte prüfen Sie es.</numerusform>
            <numerusform>%n Datumsangaben sind nicht in der Reihenfolge %1 des Katalogs geschrieben: %2. Sie werden unverändert gespeichert und könnten einen anderen Tag bezeichnen; bitte prüfen Sie sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Ein Element ohne Namen %1 kann nicht gespeichert werden: Der Katalog könnte es nicht wieder lesen. Der Katalog wird nicht gespeichert, die Datei %2 bleibt unverändert; geben Sie diesem Element einen Namen.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Kataloge aktualisieren</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Der PRJ-Ordner ist ungültig</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Kein Projekt verwendet diesen Katalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Es wurde kein Katalog aktualisiert.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Einige Kataloge wurden übersprungen, weil sie gerade verwendet werden.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo wird Ihnen die Aktualisierung anbieten</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aktualisierung der Kataloge abgeschlossen</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Der Katalog %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Das Projekt %1 wurde nicht aktualisiert: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Kataloge aktualisieren</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Beschreibungen der Hierarchie ein-/ausblenden</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Materialien in einen neuen Ordner verschieben</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Verknüpfungen anzeigen</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Vorlagen anzeigen</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Aktuelle Attribute als neue Vorlage speichern</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Externe Bibliothek anzeigen</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Benutzerdefinierte Reihenfolge verwalten</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Neues Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Ohne Attribut</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Kein Attribut</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Art der Datenbank festlegen</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Das Lesen der Datei %1 würde etwa %2 MB Arbeitsspeicher benötigen, dieser Computer hat aber nur %3 MB verfügbar: schließen Sie andere Programme oder teilen Sie die Liste in mehrere Dateien auf.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Zeile %1 ist länger als %2 MB: Darin ist wohl ein Anführungszeichen offen geblieben. Korrigieren Sie die Datei, damit sie gelesen werden kann.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Zeile %1: Ein geöffnetes Anführungszeichen wird nie geschlossen, und der Rest der Datei wird als ein einziger Text gelesen. Schließen Sie es in der Datei.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>Die Datei %1 hat weniger als zwei Zeilen: Sie braucht eine Zeile mit Titeln, dann eine Zeile je Element.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>Die erste Zeile der Datei %1 enthält kein Trennzeichen (Tabulator, „;“, „|“ oder „,“): Sie muss die Spaltentitel tragen, getrennt wie die Werte der folgenden Zeilen.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Das Tag ist kein Text in „%1“</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Elementtyp hier nicht möglich: %1 in „%2“</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Ordner ohne Namen in „%1“ übersprungen</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Attributnummer fehlt: „%1“ in „%2“ übersprungen</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Attribut %1 ist Tarvelo unbekannt, in „%2“ übersprungen</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Element ohne Namen in „%1“ übersprungen</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Der Ordnername ist kein Text in „%1“</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Der Komponentenname ist kein Text in „%1“</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>Das Attribut %1 ist für „%2“ zweimal angegeben: Nur sein erster Wert wird behalten.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Ein Tag „%1“ steht dort, wo nur Tags für Ordner und Komponenten gelesen werden: Es wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Tarvelo-Favoriten</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Die Datei %1 deklariert XML-Entitäten, die das Programm nicht liest: Speichern Sie sie erneut aus Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Der Code der Ebene %1 ist kein Text</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>Die Kennung der übergeordneten Ebene von Ebene %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Der Artikelcode ist kein Text</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Die Ebene des Artikels %1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Der Ordner der Ebene %1 des Artikels %2 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Vor dem Unterartikel %1 steht kein Material</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Der Preis des Unterartikels %1 ist keine Zahl</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>Die Datenbank %1 wurde nicht gefunden: Prüfen Sie, ob sie an diesem Ort noch vorhanden ist.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden: Sie ist beschädigt oder keine Datenbank dieses Formats.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>Die Ebene %1 („%2“) hat keinen Code: Sie wird mit ihrem Inhalt ignoriert.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Die Ebene %1 hat die Ebene %2 als übergeordnete Ebene, die die Datenbank nicht vor ihr enthält: Sie wird ignoriert.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>Die Kennung der Ebene ist keine ganze Zahl: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Zeile %1 der Datei: Die Tabellenzeile hat nicht den Stil einer Pendrix-Ebene; sie wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Zeile %1 der Datei: Die Zellennummer „%2“ ist keine ganze Zahl; sie wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Zeile %1 der Datei: Eine Position oder eine Verknüpfung folgt auf „%2“, das keine enthalten kann; die Zeile wird ignoriert.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Das Material %1 trägt den Namen eines zuvor gelesenen Materials: Es wird in %2 umbenannt.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>„%1“ folgt keinem Element der Ebene über seiner eigenen, in das es gehören würde; es wird ignoriert.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Die Verknüpfung %1 verweist auf kein Material der Datei: Sie wird ignoriert.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>„%1“ hat keinen Pendrix-Zeilentyp (Element, Position oder Link); es wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>Der Speicher reicht nicht aus, um die Datei %1 zu lesen.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Das Lesen der Datei %1 wurde durch einen unerwarteten Fehler abgebrochen: Die Einzelheiten stehen im Protokoll des Programms.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Zeile %1 der Datei: Der Artikel hat keinen Code (Tariffa); er wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Zeile %1 der Datei: Der Artikel hat kein Element %2; dieser Wert bleibt leer.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Der Ordner %1 folgt keinem Ordner der ersten Ebene (mit einstelligem Code), der ihn enthalten könnte; er wird ignoriert.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Das Material %1 folgt keinem Ordner der zweiten Ebene (mit zwei- bis vierstelligem Code), der es enthalten könnte; es wird ignoriert.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Die Komponente %1 folgt keinem Material (mit fünf- bis siebenstelligem Code), das sie enthalten könnte; sie wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Beim Hinzufügen zum Plugin-Menü ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Bitte starten Sie dieses Programm als Administrator.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Eintrag hinzugefügt!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>Der Eintrag wurde dem Plugin-Menü hinzugefügt!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Fehler! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Ungültiger Index!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Hinzugefügter Wert -&gt; nicht in der Auswahlliste gefunden!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Zu verwendende Tarvelo-Version</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Tarvelo-Fehlerbericht</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Kein Fehlerbericht gefunden.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Möchten Sie diesen Bericht löschen?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Datum: %1</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Der Export wurde erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>Die Arbeitsmappe wurde geschrieben, konnte aber nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Die Arbeitsmappe %1 konnte im temporären Ordner %2 nicht vorbereitet werden: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Excel-Datei</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Ausbau</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Ausbauart </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Sockelleiste</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Vertikale Fläche (Wand)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Zusatzmaterialien</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Information / abzurufendes Attribut</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Auszuwertende Schichten</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Oberste</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Hinweise zum Ausbau</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Bei Auswahl mehrerer Schichten werden diese addiert oder alphanumerisch aufgelistet (Trennzeichen &apos;/&apos;)</translation>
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
        <translation>In Großbuchstaben</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>In Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Groß- und Kleinschreibung umkehren</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Ersten Buchstaben groß schreiben</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Anfangsbuchstaben groß schreiben</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Text des Attributs &apos;Code&apos; übernehmen</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Text des Attributs &apos;Code&apos; in Großbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Text des Attributs &apos;Code&apos; in Kleinbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Gesuchten Wert übernehmen</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Gesuchten Wert in Großbuchstaben übernehmen</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Gesuchten Wert in Kleinbuchstaben übernehmen</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Formel erstellen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Ausbau</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Favoriten öffnen</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Klammerpaare einfärben</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Türen, Fenster</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Keine fehlerhafte Formel gefunden!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Korrektur der Formeln</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Möchten Sie die %n identische Formel korrigieren?</numerusform>
            <numerusform>Möchten Sie die %n identischen Formeln korrigieren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Formelverwaltung</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Speichern</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Die Datei Ihrer Formelfavoriten kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Die Datei wurde unverändert gelassen: Korrigieren oder löschen Sie sie.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Formelfavoriten</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Favoritenverwaltung öffnen</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Diese Formel speichern in</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Die Formel wurde Ihren Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Möchten Sie die Verwaltung der Formelfavoriten öffnen?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>Die Formel bleibt in der Verwaltung der Formelfavoriten erhalten, wo Sie sie speichern können.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informationen zur gewählten Formel</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Formeleditor öffnen</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Klammerpaare einfärben</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Dieser Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Dieser Titel ist korrekt, kein Problem!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Möchten Sie diese Favoritenformel löschen?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplizieren</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Allgemeine Mathematik</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Einheiten und Winkelumrechnung</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Daten- und Textanalyse</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Obj_-Funktionen</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Wertet die Formel an %1 aus und addiert die Ergebnisse oder verkettet sie mit &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutwert</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre</source>
        <translation>Quadrat einer Zahl</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Natürlicher Logarithmus (Basis e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Dekadischer Logarithmus (Basis 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Exponentialfunktion zur Basis e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Bestimmt das Vorzeichen -&gt; gibt 1 zurück wenn &gt;0 | 0 wenn gleich 0 | -1 wenn &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Trigonometrische Sinusfunktion</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Trigonometrische Kosinusfunktion</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Trigonometrische Tangensfunktion</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Gibt den Arkussinus (inversen Sinus) einer Zahl zurück</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Gibt den Arkuskosinus (inversen Kosinus) einer Zahl zurück</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Gibt den Arkustangens (inversen Tangens) einer Zahl zurück</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Gibt den Sinus hyperbolicus einer Zahl zurück</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Gibt den Kosinus hyperbolicus einer Zahl zurück</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Gibt den Tangens hyperbolicus einer Zahl zurück</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Rundet auf die nächste ganze Zahl</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Rundet auf die nächstkleinere ganze Zahl ab</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Rundet auf die nächstgrößere ganze Zahl auf</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Bogenmaß in Grad</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Grad in Bogenmaß</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Bogenmaß in Gon</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Gon in Bogenmaß</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Mittelwert von (höchstens) 10 durch Semikolons getrennten Argumenten</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum von (höchstens) 10 durch Semikolons getrennten Argumenten</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Höchstens 10 durch Semikolons getrennte Argumente</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binäre Auswertung</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Rundet einen beliebigen Zahlenwert auf die angegebene Anzahl von Dezimalstellen</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtert mehrere Zahlenwerte eines Attributs und gibt 0 oder 1 zurück.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Ermittelt beliebige Zahlenwerte aus Texten</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;Mein Haus hat 6 Zimmer und 2 Badezimmer&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Gibt eine bestimmte Anzahl von Zeichen einer Zeichenkette ab einer bestimmten Stelle zurück</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;Mein Haus hat 6 Zimmer und 2 Badezimmer&quot; ; 15 ; 8) =&gt; 6 Zimmer</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Liefert die formatierte Ausgabe von Werten</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Liefert den Wert des Attributs des übergeordneten Objekts</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Liefert den Wert des Attributs eines Unterelements des Objekts</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>allen angrenzenden Bodenflächen</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>allen angrenzenden Deckenflächen</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>allen angrenzenden vertikalen Flächen</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>allen angrenzenden Sockelleisten</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>allen angrenzenden Materialien</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>allen angrenzenden Öffnungen</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>allen angrenzenden Dachöffnungen</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>allen angrenzenden Türöffnungen</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>allen angrenzenden Nischen</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>allen angrenzenden Wänden</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>allen angrenzenden Räumen</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>allen angrenzenden Stützen</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>allen angrenzenden Fenstermakros</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>allen angrenzenden Türmakros</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>allen angrenzenden Dachfenstern</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>allen angrenzenden Fenstern</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>allen angrenzenden Türen</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>allen angrenzenden Dächern</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>allen angrenzenden Dachschichten</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Wertet die Formel am gewünschten topologischen Objekt aus</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Liefert die PARENT-Elemente einer Bewehrung.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@Attribut@; Wert_1; Wert_2; Wert_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Liefert, wie viele Teile mit einem bestimmten Namen in einem Fertigteil enthalten sind.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Gibt den Text der Gruppe zurück, deren Wertebereich die Zahl enthält.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Anzahl der Öffnungsmakros (optional mit Bedingung).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Bildet die Summe mehrerer Werte</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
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
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Hilfe und Support</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Beenden</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Vorstellung des Quillory Editors</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Oberfläche: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Oberfläche: Hierarchie</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Oberfläche: Attribute</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Einen Katalog mit einem Projekt verbinden</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Anzeige Ihres Katalogs in Tarvelo einrichten</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Ein Material Ihres Katalogs in Tarvelo wählen</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Ein Mengenverzeichnis erstellen</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Tarvelo-Daten aktualisieren</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Die Fehlerberichte von Tarvelo lesen</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Was ist ein Katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Eine Zorv-Datenbank in einen Katalog umwandeln</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Katalogeinstellungen ändern</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Liste der zuletzt verwendeten Kataloge verwalten</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Einen Katalog speichern</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Einen Katalog duplizieren</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Die Kataloge Ihrer Projekte aktualisieren</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Was ist ein Ordner</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Einen neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Einen Ordner löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Einen Ordner ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Einen Ordner einfügen</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Ordnersymbol ändern</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Was ist ein Material</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Ein neues Material erstellen</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Ein Material löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Ein Material ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Ein Material einfügen</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Was ist eine Komponente</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Eine neue Komponente erstellen</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Eine Komponente löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Eine Komponente ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Eine Komponente einfügen</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Was ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Eine neue Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Eine Verknüpfung löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Eine Verknüpfung ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Eine Verknüpfung einfügen</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Was ist ein Attribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Ein Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Ihre Attributfavoriten verwalten</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Ein Attribut löschen</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Ein Attribut ausschneiden/kopieren</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Ein Attribut einfügen</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Anzeigereihenfolge der Attribute verwalten</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funktionsweise der Formeln</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Der Formeleditor</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Eine Formel erstellen</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Fehlerhafte Formeln suchen</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Tarvelo-Hilfe: Funktionen</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Tarvelo-Hilfe: Attribute</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Tarvelo-Hilfe: Türen und Fenster</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Eine Formel in meinen Favoriten speichern</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Eine Formel aus Ihren Favoriten verwenden</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Ihre Formelfavoriten verwalten</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>In Ihrem Katalog suchen</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Suchfilter verwalten</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Was ist eine Vorlage</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Eine Vorlage erstellen</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Attribute einer Vorlage verwalten</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Vorlagen verwalten</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Eine Vorlage importieren/exportieren</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Was ist eine externe Bibliothek</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Eine externe Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Ihre externen Bibliotheken verwalten</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Elemente in Ihren Katalog importieren</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Elemente Ihres Katalogs synchronisieren</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Formelfavoriten</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Artikel anzeigen</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Link in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Alle zuklappen</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Gesamter Katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Gesamter Katalog (Ordner)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Gesamter Katalog (Ordner der 1. Ebene)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Auswahl (Ordner)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Auswahl (1. Ebene)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Gesamter Katalog (Materialien)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Auswahl (Materialien)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Ausschneiden/Einfügen</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Symboländerung</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Attribut ausschneiden</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>Attributänderung: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>Änderung: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>In Ordner verschieben: %1</translation>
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
            <numerusform>%1: %n Element</numerusform>
            <numerusform>%1: %n Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Zugewiesene Bibliothek</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Diesen Katalog zuweisen</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Zugewiesene Bibliothek</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Schnellkonfiguration</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Diesen Katalog zuweisen</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Diese Datenbank wurde nicht erkannt.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Zugewiesene Bibliothek</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML-Datei</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Sockelleiste</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Grundstück</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Treppe</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Fensterbankmakro</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Flächenobjekt</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Linienobjekt</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Zugewiesene Bibliothek</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Änderung durchgeführt</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Standardeinträge auswählen</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Zuletzt verwendete Kataloge</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Diese Datenbank wurde nicht erkannt.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Die Datei scheint leider kein Katalog zu sein!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nicht mehr verwenden</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Die Bibliothek „%1“ nicht mehr verwenden?
Sie bleibt in der Liste der Registerkarte „%2“, wo Sie sie wieder verwenden können.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Externe Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Bibliotheksdatei</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Katalogdatei</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Der Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>DBF-Datei</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>ARA-Datei</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>XLSX-Datei</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>FIC-Datei</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>KAT-Datei</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>MXDB-Datei</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>XPWE-Datei</translation>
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
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Alle Elemente der Bibliothek</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Die in der Bibliothek ausgewählten Elemente</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Fehlende Attribute anlegen</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Zu synchronisierende Attribute</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Keine Elemente zum Exportieren.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>INI-Datei</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Alle Elemente aufklappen</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Alle Elemente zuklappen</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Nicht hinzufügbar</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Ausgewählte Elemente hinzufügen</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Ein Attribut auswählen</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Wird geladen ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Es wurden ein oder mehrere Fehler festgestellt</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Wert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>befindet sich jetzt in Ihrer Zwischenablage!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Es wurde nichts hinzugefügt: Ein Ordner des Katalogs kann keine Komponenten enthalten. Fügen Sie die Komponenten von %1 einem Material hinzu.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>muss ein Attribut ausgewählt werden</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Es wurde kein Element synchronisiert.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Für die Funktion: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Hinzufügbar:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n Element wurde aktualisiert.</numerusform>
            <numerusform>%n Elemente wurden aktualisiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Externe Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Ausgewählte externe Bibliothek löschen</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>Die Liste der externen Bibliotheken ist nicht lesbar: Die Liste wurde nicht verändert, und eine Kopie wurde angelegt.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Möchten Sie die Bibliothek löschen?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Sie haben die Höchstzahl externer Bibliotheken erreicht.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Hilfe nicht verfügbar.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>So erstellen Sie eine externe XML-Bibliothek</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>So erstellen Sie eine externe Excel-Bibliothek</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Nicht mehr verwenden</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Pfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>Die Liste der externen Bibliotheken ist nicht lesbar: Die Liste wurde nicht verändert, aber ihre Kopie konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Achtung: Das Fic-Dateiformat von GIMI wird nicht mehr unterstützt.
Sie können Ihre GIMI-Bibliothek jetzt im XML-Format exportieren.
Weitere Informationen erhalten Sie bei der Firma Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Verknüpfung unmöglich: Schleife</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Neue Verknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material - Aktuell</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Verknüpfung unmöglich: Schleife</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Katalogdatei</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Der angezeigte Katalog ist nicht der geöffnete Katalog.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Möchten Sie diesen neuen Katalog öffnen?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Datenbank importieren</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Datenpfad ändern</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Kataloge aktualisieren</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Zuletzt verwendete Kataloge</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Programmordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Exportordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Einstellungsordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Katalogordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Gewählten Datenordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Katalog in einem Texteditor öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Einheitendatei öffnen</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Tarvelo-Daten aktualisieren</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Tarvelo-Fehlerbericht</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Datei der Berechnungsregeln bearbeiten</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Zugewiesene Bibliothek</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Quillory-Ordner anpassen</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Quillory-Ordner zurücksetzen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>STD-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>PRJ-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>PRG-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>ETC-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>USR-Ordner öffnen</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>TMP-Ordner öffnen</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Einstellungen &apos;Nicht mehr anzeigen&apos; zurücksetzen</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Mittlere Symbole</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Sehr große Symbole</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Datenpfad</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Datenpfad öffnen</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Hauptmenü anzeigen</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Neuen Katalog erstellen (Strg+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Katalog öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Katalog speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Katalog in einem neuen Ordner speichern (Strg + Umschalt + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Datenpfad ändern</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Projekte aktualisieren, die diesen Katalog verwenden (Strg+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Rückgängig (Strg + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Wiederherstellen (Strg + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Nach fehlerhaften Formeln suchen</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Alle Ordner und Materialien aufklappen</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Alle Ordner und Materialien zuklappen</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Element(e) in der Hierarchie nach oben verschieben (Strg + Klick = an erste Stelle)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Element(e) in der Hierarchie nach unten verschieben (Strg + Klick = an letzte Stelle)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Ordner hinzufügen (Strg + Klick = mehrere Ordner hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Neues Material hinzufügen (Strg + Klick = mehrere Materialien hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Ein oder mehrere Materialien nach einer Attributvorlage hinzufügen (Strg + Klick = mehrere Materialien hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Neue Komponente hinzufügen (Strg + Klick = mehrere Komponenten hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Eine oder mehrere Komponenten nach einer Attributvorlage hinzufügen (Strg + Klick = mehrere Komponenten hinzufügen)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Neue Verknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Vorhandene Verknüpfung hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Neues Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Ein oder mehrere Attribute nach einer Attributvorlage hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Ausschneiden (Strg + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopieren (Strg + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Einfügen (Strg + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Vorlagen anzeigen und verwalten</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Aktuelle Attribute als neue Vorlage speichern</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 öffnet die Hilfe</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Bitte schließen Sie Tarvelo, bevor Sie diese Funktion starten.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Die gewählte Einstellung wurde zurückgesetzt</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Anwendung erstellt von</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Hilfe nicht verfügbar.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Noch nicht gespeichert</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Aktuelle Version: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Zuletzt gespeichert: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Beenden, ohne sie zu speichern</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Meldung anzeigen: Attribut vorhanden -&gt; Aktualisieren?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Meldung anzeigen: Alle speichern -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Meldung anzeigen: Hierarchie = Vor dem Löschen nachfragen</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Der Programmpfad kann nicht in das Plugin-Menü geschrieben werden.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>Das Plugin-Menü wurde entfernt!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>Das Plugin-Menü wurde hinzugefügt!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>Beim Entfernen des Plugin-Menüs ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>Beim Hinzufügen des Plugin-Menüs ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>Für diese Aktion benötigen Sie Administratorrechte!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Verknüpfungen: Schleife erkannt</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Diese Information nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Details anzeigen</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Auf folgende Elemente anwenden</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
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
        <translation>Auf folgende Elemente anwenden</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Unterelemente und Attribute, die nicht in der Zwischenablage sind,</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>werden nicht gelöscht</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>werden gelöscht</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 – das Element und seine Unterelemente:</translation>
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
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Hinzufügen in</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Geschwisterelement</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Wird Geschwisterelement von</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Danach hinzufügen</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Unterelement</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Wird Unterelement von</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Als 1. Unterelement hinzufügen</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Speichern</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Typ </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopieren (Strg + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Einfügen (Strg + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Ohne Attribut</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Kein Attribut</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Attributliste:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Die Datei Ihrer Vorlagen kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Die Datei wurde unverändert gelassen: Korrigieren oder löschen Sie sie.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Einfügen (Strg + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Attribut löschen</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Attribut kopieren</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Attribut einfügen</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Favoriten importieren</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Der Import war erfolgreich!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Keine Elemente zum Exportieren.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV-Datei</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Ohne Attribut</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Dieser Titel ist geschützt.</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Gliederung Ihrer Ordner oder Ihrer Materialien</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Ein Ordner kann Ordner ODER Materialien enthalten</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Der Katalog würde seine Elemente über mehr als %1 Ebenen verschachteln: Er könnte nicht mehr geöffnet werden. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Mehrfach hinzufügen</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titel &amp; Beschreibung</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>Mit Beschreibung -&gt; Trennzeichen:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Hier können Sie die Titel gleich eingeben</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Alle Attribute dieses Katalogs hinzufügen</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Nach Nummer aufsteigend</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Nach Nummer absteigend</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Nach Name aufsteigend</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Nach Name absteigend</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Weitere Attribute</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV-Datei</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Zusätzliche Attribute</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Auf folgende Elemente anwenden</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Download ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>TXT-Datei</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Elementtyp</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attributnummer</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Attribut hinzufügen</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Gesuchter Wert</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index des gewählten Eintrags</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Diese Auswahlliste ist bearbeitbar</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Dieses Attribut aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Es wurde kein Element gefunden</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Element in der Hierarchie anzeigen</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Pfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Diese Auswahlliste ist nicht bearbeitbar</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Ungültiger Index!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Möchten Sie wirklich alle Elemente ersetzen?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Der Wert wurde korrekt durch „%1“ ersetzt.</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Details für weitere Informationen anzeigen</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Erfolgreich:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Es wurden ein oder mehrere Fehler festgestellt!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>DIN277-Attribut</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Attribut 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Raumumschließung</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Umschließung ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Attribut 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Nutzung ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Attribut 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>DIN277-Flächenart</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Flächenart ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Attribut 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>DIN277-Faktor</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Wohnflächenattribute</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Attribut 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Grundflächenart</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>Attribut 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Faktor für die Wohnflächenberechnung</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Schnellauswahl Attribute</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Liste Ihrer Favoriten</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Diesen Favoriten umbenennen</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Favoriten mit der aktuellen Konfiguration hinzufügen oder aktualisieren</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Diesen Favoriten löschen</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Speichern</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Abbrechen</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Favoritennamen festlegen</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Nach fehlerhaften Formeln suchen</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Keine fehlerhafte Formel gefunden!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Suche nach fehlerhaften Formeln beenden</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Elementtyp</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Materialien suchen</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Komponenten suchen</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Verknüpfungen suchen</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Alle Typen auswählen.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Sie müssen mindestens 1 Element wählen.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>In den Titeln</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>In allen Attributen</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>In einem bestimmten Attribut</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Eine Attributnummer</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Der aktuelle Text ist keine Zahl.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Suchmodus</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Genaue Übereinstimmung</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Beginnt mit</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Endet mit</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Favoriten speichern</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Favoriten laden</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Alle Elemente aufklappen</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Alle Elemente zuklappen</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Kein</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Möchten Sie die Registerkarte wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Der Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Gültiger Titel</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>ungültiges JSON</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>der Inhalt ist kein JSON-Objekt</translation>
    </message>
</context>
<context>
    <name>TabStoreWindow</name>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Es wurde keine Tarvelo-Version gefunden.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Es wurde kein Quillory-Ordner angepasst.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Die Quillory-Ordner wurden angepasst.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Es wurde kein Quillory-Ordner zurückgesetzt.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Die Quillory-Ordner wurden zurückgesetzt.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>die Anzahl der Anführungszeichen ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>die Anzahl der &apos;@&apos; ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>die Anzahl der Klammern ist nicht korrekt</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Die Bedingung muss _ELSE__IF_ geschrieben werden</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Die Bedingung muss _ELSE_( geschrieben werden</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Die Bedingung muss _IF_( geschrieben werden</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Die Formel endet mit einem ungültigen Zeichen</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Excel-Funktion</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Python-Funktion</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>VBS-Funktion</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Wenn</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Sonst</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Wählen Sie ein Attribut &apos;@xxx@&apos; aus, und der Tooltip zeigt seinen Namen an!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>Im Text wurde keine Nummer gefunden.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Achtung, unbekannte Attributnummer!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Alle Tarvelo-Attribute</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materialfavoriten</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Komponentenfavoriten</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formelfavoriten</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Benutzerattribut</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektur - Mengen</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architektur allgemein</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Planindex</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, Wohnfläche, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Teilbild</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingenieurbau</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Landschaftsbau</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Städtebau</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Wärmeschutz</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektur - speziell</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Geländemodellierer 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektur - Dachhaut</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Intelligente Verlegungen</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Einbauteile</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Fertigteile diverse</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TGA-Heizung</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TGA-Lüftung</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>TGA-Elektro</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>TGA-Sanitär</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>TGA-Extras</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Objektmanager</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Leitungskataster</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interne Erweiterungsmodule</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Materialattribute</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materialien</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Schweiz</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Bauattribute AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Musterprojekte</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Türen, Fenster</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Stahlbau</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klassifizierung</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Fertigteile speziell 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Fertigteile speziell 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Ingenieurbau</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Tiefbau</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Überschneidungsprüfung</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Importattribut</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Nummer</translation>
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
        <translation>Wert</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>zusätzliches Element</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>zusätzliche Elemente</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>AUSWAHLLISTE</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Titel in BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>AUSWAHLLISTE IN BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Attributnummer</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Attributtyp</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Hinzugefügter Wert -&gt; nicht in der Auswahlliste gefunden!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Bodenbelag</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Deckenfläche</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Wandfläche</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Sockelleiste</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Zusatzmaterialien</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Die Syntax ist ungültig: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Problematisches Zeichen: %1</translation>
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
        <translation>Funktionsdetails:</translation>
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
        <translation>Nach Nummer aufsteigend</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Nach Nummer absteigend</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Nach Name aufsteigend</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Nach Name absteigend</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Benutzerdefinierte Reihenfolge</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Benutzerdefinierte Reihenfolge verwalten</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Dieser Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Dieser Titel ist der Markierung der letzten Speicherung vorbehalten.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Dieser Titel ist korrekt, kein Problem!</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Datei der Berechnungsregeln bearbeiten</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopieren (Strg + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Einfügen (Strg + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Datei der Berechnungsregeln wiederherstellen</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Berechnungsmethode</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Nach fehlerhaften Formeln suchen</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Formeleditor öffnen</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>VobCodeTables</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Seitenfläche</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Mittelfläche</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>die Anzahl der Anführungszeichen ist nicht korrekt</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>die Anzahl der &apos;@&apos; ist nicht korrekt</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>die Anzahl der Klammern ist nicht korrekt</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>ist nicht korrekt</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Die Formel endet mit einem ungültigen Zeichen</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Die Syntax ist ungültig: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Listen, Berichte, Mengendefinition</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Mengendefinition nach VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Die Regel %1 enthält %2 in %3: Die Regeldatei könnte sie nicht wieder einlesen. Entfernen Sie dieses Zeichen und speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Für alle Objekttypen</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Mit beliebigem Gewerk</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>Und mit beliebiger Einheit</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Dieses Objekt wird in der Mengenermittlung immer ignoriert</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Die Berechnung wird immer durchgeführt</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Andernfalls wird dieses Objekt in der Mengenermittlung ignoriert.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Für Objekte vom Typ: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>Mit dem Gewerk: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>Und mit der Einheit: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Die Berechnung wird durchgeführt, wenn: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Gewerk</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Berechnungsmethode</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Datei der Berechnungsregeln bearbeiten</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Dieses Dateiformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Die Datei der Berechnungsregeln wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Diese Formel scheint korrekt zu sein!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Möchten Sie diese Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Keine fehlerhafte Formel gefunden!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>VOB-Datei</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>VOB %1-Datei</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>DAT-Datei</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Dieser Katalog existiert bereits.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Der Name des gewählten Ordners muss leider auf &apos;.prj&apos; enden</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Alle Einstellungen dieses Projekts stammen aus STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Zusätzliche Optionen ausblenden</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Weitere Optionen anzeigen</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externe Bibliothek</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Diese Datenbank ist eine Komponentendatenbank.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Diese Datenbank ist bereits ein Quillory-Katalog.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Achtung, eine falsche Einstellung der Tarvelo-Version und des Datenpfads</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>kann zu Datenverlust oder einem beschädigten Katalog führen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Diese Datenbank wurde nicht erkannt.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Diese Datenbank kann nicht in einen Katalog umgewandelt werden.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Tarvelo-Datei</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>DBF-Datei</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>ARA-Datei</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>KAT-Datei</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML-Datei</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation>Möchten Sie diesen Favoriten löschen?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Dieser Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Das Zeichen &apos; | &apos; ist leider nicht erlaubt!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Dieser Titel existiert bereits, seine Einstellungen werden aktualisiert!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Alles in Ordnung!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Oberflächenstil</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Kein</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>Das Speicherkontingent ist erschöpft.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Der Zugriff wird verweigert.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Lese- oder Schreibfehler des Datenträgers.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Die Datei oder der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Ein Teil des Pfades ist kein Ordner.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Der Pfad bezeichnet einen Ordner.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Es sind zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Die Datei und ihr Ziel liegen auf verschiedenen Datenträgern.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Die Datei wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Eine Datei dieses Namens existiert bereits.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Systemfehler %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Der Inhalt der Datei kann nicht gelesen werden.</translation>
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
        <translation>Entspricht der Bezeichnung/den Materialien in Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Ein Material kann Komponenten oder Verknüpfungen enthalten</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Entspricht den berechneten Elementen, die in den Tarvelo-Reports erscheinen</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Eine Komponente kann keine Unterelemente enthalten</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Verweis auf die Komponenten eines anderen Materials</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Eine Verknüpfung kann keine Unterelemente enthalten</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Ein Material kann NUR Komponenten enthalten</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Dieses Material wird</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>Mal als Verknüpfung verwendet</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funktion_Bodenfläche</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funktion_Deckenfläche</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funktion_Wandfläche</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funktion_Sockelleistenfläche</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funktion_Zusatzmaterialien</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutwert</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Auf nächste ganze Zahl runden</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Auf ganze Zahl abrunden</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Auf ganze Zahl aufrunden</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Wert des Textes</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Dezimal runden</translation>
    </message>
    <message>
        <source>et</source>
        <translation>und</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nicht</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Geschwisterelement</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Unterelement</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Ebenengruppe</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Gruppe Füllung</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Gruppe Raum</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Kontrollkästchen</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Editierbares Kombinationsfeld - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Editierbares Kombinationsfeld - Dezimalzahl</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Editierbares Kombinationsfeld - Ganzzahl</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Nicht editierbares Kombinationsfeld - Ganzzahl</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Formel</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Ganzzahl - Formel</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Dezimalzahl - Formel</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>Gratsparren</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>Rollladenkasten</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>Schornstein</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>Sparren</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>Dachhaut</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>Installationselement</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>Beliebiges Element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>Doppelzange</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>Kehlbalken</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>Geschoss</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>Sturz</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>Pfette</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>Sparrenpfette</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>Räume - Boden</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>Räume - Wand</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>Räume - Sockelleiste</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>Räume - Decke</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>Stiel</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>Stütze</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>Unterzug</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>Fundamentplatte</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>Ausbau</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>Einzelfundament</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>Aufschiebling</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Es ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Die Datei scheint leider leer zu sein</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Der Titel darf nicht leer bleiben.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Dieser Titel ist geschützt.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>gehört zu den in Windows verbotenen Dateinamen</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>das Zeichen</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>gehört zu den in Windows verbotenen Zeichen</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Der Katalogname darf 27 Zeichen nicht überschreiten</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Der Dateiname darf 27 Zeichen nicht überschreiten, der Dateiname wurde gekürzt.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Die Tagesnummer ist leider ungültig (größer als %1)!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Die Datei &apos;.prj&apos; ist im PRJ-Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Erweiterte Ressourcenverwaltung</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Meine Projekte</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>vorhandenes Projekt verknüpfen</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Diesem Projekt ist derzeit kein Katalog zugewiesen.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>der diesem Projekt zugewiesene Katalog wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Das Projekt ist im temporären Ordner von Tarvelo nicht vorhanden.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Zeitüberschreitung beim Zugriff auf den Server.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>Zugriff auf den Server nicht möglich.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Die Größe des Bildes konnte leider nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Das gewählte Symbol ist größer als 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Bitte wählen Sie ein kleineres Symbol</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Benutzerattribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Importattribut</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Unbekanntes Attribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Auf die Datei kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>In der Datei wurde ein Fehler festgestellt</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Die Datei ist zu groß: %1 MB, das Programm liest höchstens %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Der Katalog verschachtelt seine Elemente über mehr als %1 Ebenen: er kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>Das Archiv wird abgelehnt: mehrere seiner Dateien teilen sich dieselben Daten.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>Das Archiv wird abgelehnt: entpackt würde es mehr als %1 MB belegen.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>Sie müssen in Tarvelo eine Projektverknüpfung erstellen:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Das Öffnen dieses Katalogs würde etwa %1 MB Arbeitsspeicher benötigen, dieser Computer hat aber nur %2 MB verfügbar: er kann Kataloge von höchstens %3 MB öffnen.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Die Datei ist nicht auffindbar.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Die Datei ist kein Katalog: ihr Wurzelelement ist nicht TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Der Katalog verschachtelt seine Elemente in Zeile %2 über mehr als %1 Ebenen: er kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Die Datei endet in Zeile %1, vor dem Ende des Katalogs.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Die Datei ist kein wohlgeformtes XML: Fehler in Zeile %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>Das gewählte Symbol ist größer als %1 × %1 Pixel</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>Die Sicherungskopie von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Der Sicherungsordner %1 konnte nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>Bytes außerhalb der angegebenen Kodierung (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>einzelnes „&amp;“ (als &amp;amp; zu schreiben)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>unbekannte Entität „%1“</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>End-Tag „%1“ statt „%2“</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Die Datei ist kein wohlgeformtes XML: %1 in Zeile %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>Verarbeitungsanweisungen</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>CDATA-Abschnitte</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>Text zwischen den Elementen</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>Dokumenttypdeklaration</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>unbekannte XML-Elemente</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>unbekannte XML-Attribute</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Dieser Katalog enthält Daten, die der Editor nicht beibehält: %1 (die ersten in Zeile %2). Sie gehen beim ersten Speichern verloren; bis dahin bleibt die Datei unverändert.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Zuletzt gespeichert</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>Der Sicherungsordner %1 kann nicht alle Kopien von %2 aufbewahren: Frühere Kopien werden ersetzt oder in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Kein Programm auf diesem Computer konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Kein Programm auf diesem Computer konnte das Handbuch öffnen. Öffnen Sie es mit einem PDF-Betrachter, es liegt hier: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Die Datei ist in UTF-32 kodiert, das der Editor nicht liest: Speichern Sie sie in UTF-8 oder UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>Die Datei verwendet in Zeile %1 die Entität „%2“, die sie selbst deklariert: Der Editor liest keine in einer Datei deklarierten Entitäten.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Die Sicherungskopie %1 konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Die Datei %1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>Die Anzahl der &apos; / &apos; ist leider nicht korrekt!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Die Tagesnummer ist leider ungültig (gleich 0)!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Die Monatsnummer ist leider ungültig (gleich 0)!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Die Monatsnummer ist leider ungültig (größer als 12)!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>dem Editor unbekannte Kodierung „%1“</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>dem Editor unbekannte XML-Version „%1“</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>leerer Kodierungsname</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (Handbuch auf Französisch)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>Die Arbeitsmappe %1 hat kein Tabellenblatt zum Lesen: Fügen Sie ihr das Blatt mit der Liste hinzu.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Das aktive Blatt der Arbeitsmappe %1 ist leer: Zeigen Sie das Blatt mit der Liste an, bevor Sie die Arbeitsmappe speichern, denn dieses wird gelesen.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Der Titel der Spalte %1 ist kein Text: Die erste Zeile muss als Text den Titel jeder Spalte tragen (Type, Parent, Attribute und Value oder Attributnummern und -namen).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Zeile %1: Diesem Attribut geht kein Ordner, kein Material und keine Komponente voraus; es wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Zeile %1: Die Attributnummer „%2“ ist keine ganze Zahl; die Zeile wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Zeile %1: Das übergeordnete Element „%2“ ist nicht unter den Elementen der Zeilen darüber; die Zeile wird ignoriert. Prüfen Sie den Namen in der Spalte Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Zeile %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Zeile %1: Das Blatt hat weniger als neun Spalten, eine Pendrix-Liste hat aber mindestens neun; die Zeile wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Zeile %1: Die Typzelle (Spalte %2) enthält keinen Text; die Zeile wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Zeile %1: Der Typ „%2“ ist kein Pendrix-Zeilentyp (Element, Position, Link, Hinweis oder Raumelement); die Zeile wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Zeile %1: Die Codezelle (Spalte %2) ist leer oder kein Text; die Zeile wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Zeile %1: Das Blatt hat weniger als sechs Spalten, eine TeamSystem-Preisliste hat aber mindestens sechs; die Zeile wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Produkt %1: Es hat keinen Code; es wird ignoriert.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Produkt %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Zeile %1: Eine Maßeinheit hat keine Kennung (unitaDiMisuraId); sie wird ignoriert, und die Produkte, die darauf verweisen, bleiben ohne Einheit.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Die Datei %1, das Inhaltsverzeichnis des Velkor-Katalogs, wurde nicht gefunden: Wählen Sie den Katalogordner, der sie enthält.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Die Datei %1 enthält kein Kapitel: Der Velkor-Katalog ist leer oder beschädigt.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Zeile %1 der Datei %2 ist länger als %3 MB: Die Datei ist beschädigt, und ihr Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Das Kapitel „%1“ nennt eine Datei außerhalb des Katalogordners: Es wird ignoriert.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Das Kapitel %1 verweist auf die Datei %2, die schon für ein anderes Kapitel gelesen wurde: Sie wird nicht ein zweites Mal gelesen.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>Die Tabelle %1 hat keinen Wurzeldatensatz (vom Typ X): Sie ist keine vollständige Zorv-Komponentendatenbank.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>Die Wurzel der Tabelle %1 enthält kein Element: Es gibt nichts zu lesen.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>Der Ordner „%1“ enthält kein Element: Er wird ausgelassen.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Datensatz %1: Die Komponente %2 steht in der Wurzel der Datenbank, wo nur Ordner stehen können; sie wird ignoriert.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>„%1“ mischt Elemente verschiedener Arten, darunter „%2“: Der Katalog muss vor der Verwendung korrigiert werden.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Die Verknüpfung „%1“ von „%2“ wird entfernt: Die Datenbank enthält kein Material dieses Namens.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>Die Tabelle %1 wurde nicht gefunden: Prüfen Sie, ob die Datei an diesem Ort noch vorhanden ist.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>Die Tabelle %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Die Datei %1 ist keine lesbare dBase-Tabelle: Sie ist beschädigt oder hat ein anderes Format. Speichern Sie sie erneut aus dem Programm, das sie geschrieben hat.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>Die Tabelle %1 nennt einen unbekannten Zeichensatz (%2): Ihre Texte werden als windows-1252 gelesen, und ihre Buchstaben mit Akzenten können falsch sein. Speichern Sie die Tabelle in UTF-8 oder windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Die Langtextdatei %1 der Tabelle %2 wurde nicht gefunden: Diese Texte bleiben leer. Legen Sie sie neben die Tabelle.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Die Langtextdatei %1 der Tabelle %2 kann nicht gelesen werden oder ist beschädigt: Diese Texte bleiben leer.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Weitere nicht lesbare Werte der Tabelle %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Der Wert des Feldes %1 im Datensatz %2 der Tabelle %3 kann nicht gelesen werden: Er bleibt leer.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>Die Tabelle %1 hat keinen Datensatz %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Datensatz %1 der Tabelle %2 kann nicht gelesen werden: Die Tabelle ist abgeschnitten oder beschädigt. Speichern Sie sie erneut aus dem Programm, das sie geschrieben hat.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Das Feld %1 im Datensatz %2 der Tabelle %3 enthält Zeichen, die sein Zeichensatz (%4) nicht definiert: Korrigieren Sie diesen Text in dem Programm, das die Tabelle geschrieben hat.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Das Feld %1 der Tabelle %2 enthält Zeichen, die sein Zeichensatz (%3) nicht definiert, zuerst im Datensatz %4: Sie werden ausgelassen. Korrigieren Sie diese Texte in dem Programm, das die Tabelle geschrieben hat.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Das Feld %1 der Tabelle %2 hat einen Typ, den das Programm nicht liest (%3): Es bleibt leer.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Das Lesen der Datei %1 wurde durch einen unerwarteten Fehler abgebrochen: Die Einzelheiten stehen im Protokoll des Programms.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: Prüfen Sie, ob sie noch vorhanden ist und ob Sie sie lesen dürfen.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>Die Arbeitsmappe %1 kann nicht gelesen werden: Sie ist beschädigt oder keine Excel-Arbeitsmappe (.xlsx). Öffnen Sie sie in Ihrer Tabellenkalkulation und speichern Sie sie erneut im Format .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: Sie ist leer, beschädigt oder keine XML-Datei.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>Die Datei %1 hat keine Code-Spalte: Geben Sie der Spalte mit den Codes den Titel %2, die Nummer des Code-Attributs, oder den Namen dieses Attributs.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Spalte %1: Der Titel „%2“ ist weder eine Nummer noch ein bekannter Attributname; die Spalte wird ignoriert.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Spalte %1: Das Attribut %2 hat schon eine Spalte; diese wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Zeile %1: Die Zeile endet vor der Spalte %2; dieses Attribut wird ausgelassen.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Zeile %1: Die Zeile endet vor der Spalte des Codes oder der Beschreibung; sie wird ignoriert.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>„%1“ ist über mehr als %2 Ebenen verschachtelt, mehr als ein Katalog zulässt: Was darunter liegt, wird ignoriert.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>„%1“ enthält sich selbst: Es wird ignoriert. Korrigieren Sie sein übergeordnetes Element in der Datenbank.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>„%1“ kann nicht in „%2“ stehen (ein Ordner enthält Elemente einer einzigen Art, ein Material Komponenten): Es wird ignoriert.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>„%1“ kann nicht auf der obersten Ebene stehen, die nur Ordner enthält: Es wird ignoriert.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… und %Ln weitere Zeile</numerusform>
            <numerusform>… und %Ln weitere Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Spalte %1: Tarvelo definiert kein Attribut %2; ihre Werte werden unverändert gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… und %Ln weitere Spalte</numerusform>
            <numerusform>… und %Ln weitere Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Zeile %1: Die Zeile enthält kein Trennzeichen; sie wird ignoriert.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Zeile %1: Alle Felder der Zeile sind leer; sie wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Die Komponente %1 folgt keinem Material mit kürzerem Code, das sie enthalten könnte; sie wird ignoriert.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Das Element %1 folgt keinem Ordner mit kürzerem Code, der es enthalten könnte; es wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Datensatz %1: Das Feld %2 fehlt oder enthält keine ganze Zahl; der Datensatz wird ignoriert.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Datensatz %1: Das Feld %2 fehlt oder enthält keinen Text; der Datensatz wird ignoriert.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Datensatz %1: Seine Kennung (Feld VWCID) ist leer; der Datensatz wird ignoriert.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Datensatz %1: Seine Sortiernummer (Feld VWSRT) ist -1, was einen Datensatz ausschließt; er wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>auf der obersten Ebene des Katalogs</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>im Ordner „%1“</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>im Material „%1“</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>in „%1“</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Ein Ordner ohne Namen %1 wird mit seinem gesamten Inhalt ignoriert: Geben Sie ihm in der Datei einen Namen, damit er gelesen wird.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Eine Verknüpfung ohne Namen %1 wird ignoriert: Geben Sie ihr in der Datei den Namen des Materials, auf das sie verweist.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Ein Element ohne Namen %1 wird mit seinem gesamten Inhalt ignoriert: Sein Code (Attribut %2) ist leer oder fehlt. Geben Sie ihm in der Datei einen Code, damit es gelesen wird.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>Das Element „%1“ %2 wird mit seinem gesamten Inhalt ignoriert: Eines seiner Attribute hat keine Nummer. Geben Sie diesem Attribut in der Datei seine Nummer (id), damit das Element gelesen wird.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Das Attribut „%1“ des Elements „%2“ wird ignoriert: Seine Nummer ist keine ganze Zahl. Korrigieren Sie sie in der Datei, damit es gelesen wird.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Das Element „%1“ %2 wird mit seinem gesamten Inhalt ignoriert: Es hat kein Attribut. Geben Sie ihm in der Datei mindestens seinen Code (Attribut %3), damit es gelesen wird.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Das Material „%1“ %2 trägt den Namen eines anderen Materials des Katalogs (abgesehen von Groß- und Kleinschreibung): Es wird in „%3“ umbenannt. Geben Sie ihm einen anderen Namen, wenn dieser nicht passt.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Der Katalog %1 kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Der Katalog %1 kann nicht geöffnet werden. %2 Prüfen Sie, ob er noch vorhanden ist und ob Sie ihn lesen dürfen.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>In Ordner verschieben</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Möchten Sie dieses Element wirklich löschen?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Möchten Sie diese Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Ein Element wurde nicht gelöscht, es wird noch als Verknüpfung verwendet.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Einige Elemente wurden nicht gelöscht, sie werden noch als Verknüpfungen verwendet.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Ausschneiden/Einfügen</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Ein ausgeschnittenes Element kann weder in sich selbst noch in eines seiner Unterelemente eingefügt werden.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Ein Element wurde nicht ersetzt, es wird noch als Verknüpfung verwendet: Seine Kopie wurde daneben hinzugefügt.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Einige Elemente wurden nicht ersetzt, sie werden noch als Verknüpfungen verwendet: Ihre Kopien wurden daneben hinzugefügt.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Einige Verknüpfungen wurden nicht eingefügt: Der Katalog enthält kein Material dieses Namens mehr.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Wo möchten Sie dieses Element hinzufügen?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Wo möchten Sie diese Elemente hinzufügen?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Wurzel der Struktur</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>„%1“ enthält 1 Unterelement. Möchten Sie es ebenfalls hinzufügen?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>„%1“ enthält Unterelemente. Möchten Sie sie ebenfalls hinzufügen?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Mit Unterelement</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Mit Unterelementen</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Ohne Unterelement</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Ohne Unterelemente</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>„%1“ existiert bereits!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n Element existiert bereits!</numerusform>
            <numerusform>%n Elemente existieren bereits!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Aktualisieren, mit Unterelementen</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Ersetzen, mit Unterelementen</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplizieren, mit Unterelementen</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Dieses Attribut aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>INI-Datei</translation>
    </message>
</context>
</TS>
