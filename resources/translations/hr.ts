<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Predložak skupa atributa</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo atribut</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Prikaži pregled teksture</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Odaberi teksturu</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Čini se da odabrana tekstura ne postoji</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Pretraži teksturu</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najčešće korišteno</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovije</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Naslov </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabrane stavke</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ovaj padajući popis može se uređivati</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otvori kalendar</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo atribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Šrafura</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Uzorak</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Ispuna</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil površine</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabrane stavke</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Slikovna površina</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Prikaži pregled slikovne površine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Odaberi teksturu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Slikovna datoteka</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Sve datoteke</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo atribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabrane stavke</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Popis slojeva</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Vrsta linije</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Jedinica</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Prikaži stavku</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Popis njezinih sastavnica</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Prikaži sastavnicu</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Stavka nije pronađena.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Sastavnica nije pronađena.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Odaberi ikonu</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Naslov </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Upravljanje ikonom</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Vrati ikonu mape</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Bez ikone</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Pretraži ikonu</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najčešće korišteno</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovije</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Pozor, nepoznat broj atributa!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ova baza podataka nije prepoznata.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Putanja nije definirana.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ovaj format datoteke nije podržan.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extention.</source>
        <translation>Ako je ova datoteka CSV datoteka, potrebno je promijeniti njezin nastavak.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Kalendar</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Prikaži današnji datum</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Danas</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Upozorenje, ovaj katalog već koristi drugi Quillory Editor</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>Katalog se ne može otvoriti.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo ga neće prikazati</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Ne preporučuje se korištenje naziva &apos;test&apos; za katalog</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Naziv kataloga ne smije biti dulji od 27 znakova</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>trenutačno</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Pri čitanju kataloga otkrivene su pogreške</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Neki atributi ne postoje u odabranoj putanji podataka,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Želite li izbrisati te atribute iz kataloga?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši sve</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Promijeni putanju podataka</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Pretvorba baze podataka</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Učitavanje ...</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Želite li spremiti svoj rad?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Prikazani katalog nije otvoreni katalog.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Spremanje kataloga ...</translation>
    </message>
</context>
<context>
    <name>CatalogLinks</name>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Poveznice: otkrivena petlja</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznati atribut</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Otkriveni duplikati u mapi</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Mapa bez naziva preskočena u &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Poveznica bez naziva preskočena u &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Element bez naziva preskočen u &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut sans numéro : &apos;%1&apos; ignoré dans &apos;%2&apos;</source>
        <translation>Atribut bez broja: &apos;%1&apos; preskočen u &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Attribut &apos;%1&apos; ignoré dans &apos;%2&apos; : numéro non valide</source>
        <translation>Atribut &apos;%1&apos; preskočen u &apos;%2&apos;: nevažeći broj</translation>
    </message>
    <message>
        <source>Élément sans attributs ignoré : &apos;%1&apos; dans &apos;%2&apos;</source>
        <translation>Element bez atributa preskočen: &apos;%1&apos; u &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Ovaj katalog koristi poveznice, koje nisu kompatibilne s Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 odbit će otvoriti ovaj katalog.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Poveznice: otkrivena petlja</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Novi katalog</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Naziv kataloga</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Verzija programa Tarvelo za korištenje</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Gdje spremiti katalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Mapa STD (preporučeno)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Podaci iz</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Tarvelo projekt</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Odaberite Tarvelo projekt (VXP datoteka)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Putanja baze podataka</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Više opcija</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Prikaži više opcija</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Zadani atribut</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Izradi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Demo katalog</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Prikaži ovaj katalog u pregledniku datoteka</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Ukloni ovaj katalog s popisa</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue de démo</source>
        <translation>Uklanjanje nije moguće: demo katalog</translation>
    </message>
    <message>
        <source>Suppression impossible : Catalogue actif</source>
        <translation>Uklanjanje nije moguće: aktivni katalog</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Odredite vrstu baze podataka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source> a été renommé : </source>
        <translation> je preimenovan: </translation>
    </message>
    <message>
        <source> est orphenlin</source>
        <translation> je bez cilja</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Erreur ! </source>
        <translation>Greška! </translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Došlo je do pogreške prilikom dodavanja u izbornik Plugin.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Pokrenite ovaj program kao administrator.</translation>
    </message>
    <message>
        <source>Ajout terminé !</source>
        <translation>Dodavanje završeno!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé !</source>
        <translation>Dodavanje u izbornik Plugin je završeno!</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Nevažeći indeks!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Dodana vrijednost -&gt; nije pronađena u padajućem popisu!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Verzija Tarvelo za korištenje</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Izvješće o pogreškama Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Izbriši datoteku</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nije pronađeno izvješće o pogreškama.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport?</source>
        <translation>Želite li izbrisati ovo izvješće?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>Formatting</name>
    <message>
        <source>Format</source>
        <translation>Oblik</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Velika slova</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Mala slova</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zamijeni velika i mala slova</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prvo slovo veliko</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Početna slova velika</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Preuzmi tekst atributa &apos;Code&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Preuzmi tekst atributa &apos;Code&apos; velikim slovima</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Preuzmi tekst atributa &apos;Code&apos; malim slovima</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Preuzmi traženu vrijednost</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Preuzmi traženu vrijednost velikim slovima</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Preuzmi traženu vrijednost malim slovima</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Želite li spremiti promjene?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Pomoć i podrška</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Očisti pretraživanje</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izlaz</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Predstavljanje programa Quillory Editor</translation>
    </message>
    <message>
        <source>Interface : ActionBar</source>
        <translation>Sučelje: ActionBar</translation>
    </message>
    <message>
        <source>Interface : Hiérarchie</source>
        <translation>Sučelje: Hijerarhija</translation>
    </message>
    <message>
        <source>Interface : Attributs</source>
        <translation>Sučelje: Atributi</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Promjena jezika</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Povezivanje kataloga s projektom</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Postavljanje prikaza kataloga u programu Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Odabir materijala iz kataloga u programu Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Izrada troškovnika</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Osvježavanje podataka Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Čitanje izvješća o pogreškama programa Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Što je katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Novi katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Pretvaranje baze podataka Zorv u katalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvaranje kataloga</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Izmjena postavki kataloga</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Upravljanje popisom nedavnih kataloga</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Spremanje kataloga</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Udvostručavanje kataloga</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Ažuriranje kataloga vaših projekata</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Vraćanje sigurnosne kopije</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Što je mapa</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Izrada nove mape</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Brisanje mape</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Izrezivanje/kopiranje mape</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Lijepljenje mape</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Promjena ikone mape</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Što je materijal</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Izrada novog materijala</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Brisanje materijala</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Izrezivanje/kopiranje materijala</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Lijepljenje materijala</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Što je komponenta</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Izrada nove komponente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Brisanje komponente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Izrezivanje/kopiranje komponente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Lijepljenje komponente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Što je poveznica</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Izrada nove poveznice</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Brisanje poveznice</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Izrezivanje/kopiranje poveznice</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Lijepljenje poveznice</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Što je atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Dodavanje atributa</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Upravljanje omiljenim atributima</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Brisanje atributa</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Izrezivanje/kopiranje atributa</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Lijepljenje atributa</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Upravljanje redoslijedom prikaza atributa</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Kako rade formule</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Uređivač formula</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Izrada formule</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Traženje formula s pogreškama</translation>
    </message>
    <message>
        <source>Aide Tarvelo : Les fonctions</source>
        <translation>Pomoć za Tarvelo: funkcije</translation>
    </message>
    <message>
        <source>Aide Tarvelo : Les attributs</source>
        <translation>Pomoć za Tarvelo: atributi</translation>
    </message>
    <message>
        <source>Aide Tarvelo : Les Portes et fenêtres</source>
        <translation>Pomoć za Tarvelo: vrata i prozori</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Spremanje formule u favorite</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Korištenje formule iz favorita</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Upravljanje omiljenim formulama</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Pretraživanje kataloga</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Upravljanje filtrima pretraživanja</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Traži i zamijeni</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Što je predložak</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Izrada predloška</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Upravljanje atributima predloška</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Upravljanje predlošcima</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Uvoz/izvoz predloška</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Što je vanjska biblioteka</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Dodavanje vanjske biblioteke</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Upravljanje vanjskim bibliotekama</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Uvoz elemenata u katalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sinkronizacija elemenata kataloga</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Uvod</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Omiljene formule</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Predložak</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Članak</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Prikaži članak</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopiraj poveznicu u međuspremnik</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Proširi</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Proširi sve</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sažmi</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Sažmi sve</translation>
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
        <translation>Cijeli katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Cijeli katalog (mape)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Cijeli katalog (mape 1. razine)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Odabir</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Odabir (mape)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Odabir (1. razina)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Cijeli katalog (građevni elementi)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Odabir (građevni elementi)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>modification attribut</source>
        <translation>izmjena atributa</translation>
    </message>
    <message>
        <source>modification</source>
        <translation>izmjena</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Dodavanje</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premještanje</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Zalijepi</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Premještanje u mapu</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Promjena ikone</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Izbriši atribut</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Izreži atribut</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sinkronizacija</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodijeljena biblioteka</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Poveznica nije moguća: petlja</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novu poveznicu</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izađi</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Stavka - Trenutna</translation>
    </message>
    <message>
        <source>Lien Impossible : boucle</source>
        <translation>Poveznica nije moguća: petlja</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Datoteka kataloga</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Prikazani katalog nije otvoreni katalog.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue?</source>
        <translation>Želite li otvoriti ovaj novi katalog?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Novi katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Uvezi bazu podataka</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvori katalog</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Spremi kao</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Promijeni putanju podataka</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Ažuriraj kataloge</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Vrati sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedavni katalozi</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Promijeni jezik</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Izvezi u Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Otvori mapu aplikacije</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Otvori mapu izvoza</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Otvori mapu postavki</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Otvori mapu kataloga</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Otvori odabranu mapu podataka</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Otvori katalog u uređivaču teksta</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Otvori datoteku jedinica</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Osvježi podatke Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Izvješće o pogreškama Tarvelo</translation>
    </message>
    <message>
        <source>Editer fichier de règles de calcul</source>
        <translation>Uredi datoteku pravila izračuna</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodijeljena biblioteka</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Prilagodi mape Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Vrati mape Quillory na zadano</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Otvori mapu STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Otvori mapu PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Otvori mapu PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Otvori mapu ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Otvori mapu USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Otvori mapu TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Poništi postavke &apos;Ne prikazuj više&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Male ikone</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Srednje ikone</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Velike ikone</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Vrlo velike ikone</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Putanja podataka</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Otvori putanju podataka</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Otvori katalog</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Statistika</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Prikaži glavni izbornik</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Stvori novi Quillory (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Otvori katalog (CTRL+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Spremi Quillory (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Spremi Quillory u novu mapu (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Promijeni putanju podataka</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Ažuriraj projekte koji koriste ovaj katalog (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Poništi (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Ponovi (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Pokreni pretraživanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Traži formule koje sadrže pogreške</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Traži i zamijeni</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Proširi sve mape i građevne elemente</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Sažmi sve mape i građevne elemente</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Pomakni element(e) gore u hijerarhiji (Ctrl + klik = postavi na prvo mjesto)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Pomakni element(e) dolje u hijerarhiji (Ctrl + klik = postavi na zadnje mjesto)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Dodaj mapu (CTRL + klik = dodaj više mapa)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Dodaj novi građevni element (CTRL + klik = dodaj više građevnih elemenata)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Dodaj jedan ili više građevnih elemenata prema predlošku atributa (CTRL + klik = dodaj više građevnih elemenata)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Dodaj novu komponentu (CTRL + klik = dodaj više komponenti)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Dodaj jednu ili više komponenti prema predlošku atributa (CTRL + klik = dodaj više komponenti)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novu poveznicu</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Dodaj postojeću poveznicu</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj novi atribut</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Dodaj jedan ili više atributa prema predlošku atributa</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Izbriši (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Izreži (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Zalijepi (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Prikaži predloške i upravljaj njima</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Spremi trenutačne atribute kao novi predložak</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premjesti</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Predlošci</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Prikaži poruku: postojeći atribut -&gt; ažurirati?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Prikaži poruku: spremi sve -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Prikaži poruku: hijerarhija = pitaj prije brisanja</translation>
    </message>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 za otvaranje pomoći</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Zatvorite Tarvelo prije pokretanja ove funkcije.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Datoteka nije pronađena.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Građevni element</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Odabrana postavka je vraćena na zadano</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Trenutačna verzija</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplikaciju je izradio</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomoć nije dostupna.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posljednje spremanje</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Još nije spremljeno</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action !</source>
        <translation>Za ovu radnju morate biti administrator!</translation>
    </message>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Putanja aplikacije ne može se upisati u izbornik Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée !</source>
        <translation>Uklanjanje izbornika Plugin je završeno!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé !</source>
        <translation>Dodavanje izbornika Plugin je završeno!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin !</source>
        <translation>Došlo je do pogreške pri uklanjanju izbornika Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin !</source>
        <translation>Došlo je do pogreške pri dodavanju izbornika Plugin!</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Ne prikazuj više ovu informaciju</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Prikaži pojedinosti</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Primijeni na sljedeće elemente</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Primijeni na sljedeće elemente</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>element i njegova djeca</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Djeca i atributi koji nisu u međuspremniku</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>ne brišu se</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>brišu se</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Dodaj u</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Brat</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bit će brat od</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Dodaj iza</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Dijete</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bit će dijete od</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Dodaj kao 1. dijete</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Razvrstavanje vaših mapa ili vaših građevnih elemenata</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Mapa može sadržavati mape ILI građevne elemente</translation>
    </message>
</context>
<context>
    <name>PanelFiller</name>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Dodatni atributi</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Primijeni na sljedeće elemente</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Preuzimanje ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Proširi sve stavke</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sažmi sve stavke</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Pretraži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Nijedan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Nije pronađena nijedna verzija programa Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Nijedna mapa Quillory nije prilagođena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Mape Quillory su prilagođene.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Nijedna mapa Quillory nije vraćena na zadano.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Mape Quillory su vraćene na zadano.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nije ispravan</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>broj navodnika nije ispravan</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>broj znakova &apos;@&apos; nije ispravan</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Sintaksa nije valjana</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Problematičan znak</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>broj zagrada nije ispravan</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Uvjet se mora pisati _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Uvjet se mora pisati _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Uvjet se mora pisati _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula završava nevažećim znakom</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funkcija Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funkcija Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funkcija VBS</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Détail de la fonction</source>
        <translation>Pojedinosti funkcije</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Ako</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Inače</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Odaberite atribut &apos;@xxx@&apos; i opis alata prikazat će njegov naziv!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>U tekstu nije pronađen nijedan broj.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Upozorenje, nepoznati broj atributa!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Svi atributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Favoriti građevni element</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Favoriti komponenta</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoriti formula</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Korisnički atribut</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitektura - količine</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Općenito</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Opća arhitektura</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indeks nacrta</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, stambena površina, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Crtež</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženjerstvo</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajobrazno uređenje</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizam</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Toplinska izolacija</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Nacrt</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arhitektura - posebno</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modeler terena</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitektura - pokrov krova</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentni rasporedi</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Ugradni dijelovi</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Razni montažni konstrukcijski elementi</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalacije - grijanje</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalacije - ventilacija</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalacije - elektrika</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalacije - vodovod i odvodnja</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalacije - dodaci</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Upravitelj objekata</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Katastar vodova</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interni moduli proširenja</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributi materijala</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Građevni elementi</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Švicarska</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Građevinski atributi AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Ogledni projekti</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, prozori</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Čelične konstrukcije</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikacija</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Posebni montažni konstrukcijski elementi 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Posebni montažni konstrukcijski elementi 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inženjerstvo</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Niskogradnja</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Provjera preklapanja</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut uvoza</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>dodatni element</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>dodatni elementi</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>POPIS IZBORA</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Naslov u BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>POPIS IZBORA U BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Broj atributa</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Naziv atributa</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Vrsta atributa</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Nijedna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinamička</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fiksna</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedefinirano</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Dodana vrijednost -&gt; nije pronađena u padajućem popisu!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nijedan</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Podna obloga</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Površina stropa</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Površina zida</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Zidna letvica</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materijali</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>ZBROJ</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Par numéro croissant</source>
        <translation>Po broju uzlazno</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Po broju silazno</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Po nazivu uzlazno</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Po nazivu silazno</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Prilagođeni redoslijed</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje prilagođenim redoslijedom</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Ovaj naslov ne može ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Ovaj naslov rezerviran je za oznaku posljednjeg spremanja.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Sve je u redu!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis!</source>
        <translation>Ovaj naslov je ispravan, nema problema!</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Novi katalog</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Izradi</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Promijeni postavke</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Promijeni</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Pretvori</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Uvezi</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Ovaj katalog već postoji.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nijedan</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Nažalost, naziv odabrane mape mora završavati s &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Sve postavke ovog projekta dolaze iz STD.</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Sakrij dodatne opcije</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Prikaži više opcija</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Ova baza podataka je baza komponenti.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Ova baza podataka već je Quillory katalog.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Pozor, pogrešna postavka verzije programa Tarvelo i putanje podataka</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>može uzrokovati gubitak podataka ili oštećenje kataloga</translation>
    </message>
    <message>
        <source>Voulez-vous continuer</source>
        <translation>Želite li nastaviti</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Mapa ne postoji</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Slojevi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardni</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stil površine</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nijedan</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation>Građevni element</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation>Odgovara oznaci/materijalima u programu Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Građevni element može sadržavati komponente ili poveznice</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Odgovara izračunatim elementima koji se prikazuju u izvješćima programa Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponenta ne može sadržavati djecu</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Prečac do komponenti drugog građevnog elementa</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Poveznica ne može sadržavati djecu</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Građevni element može sadržavati SAMO komponente</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Ovaj građevni element koristi se</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>puta kao poveznica</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkcija_Površina_poda</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkcija_Površina_stropa</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkcija_Površina_zida</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkcija_Površina_letvice</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkcija_Dodatni_materijali</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Apsolutna vrijednost</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Kvadratni korijen</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokruživanje na najbliži cijeli broj</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokruživanje na manji cijeli broj</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokruživanje na veći cijeli broj</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Vrijednost teksta</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Decimalno zaokruživanje</translation>
    </message>
    <message>
        <source>et</source>
        <translation>i</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>ili</translation>
    </message>
    <message>
        <source>non</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Brat</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Dijete</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznati atribut</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Grupa Layer</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grupa Ispuna</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grupa Prostorija</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalni broj</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Potvrdni okvir</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Uređivi kombinirani okvir - Tekst</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Uređivi kombinirani okvir - Decimalni broj</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Uređivi kombinirani okvir - Cijeli broj</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neuređivi kombinirani okvir - Cijeli broj</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Tekst - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Cijeli broj - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Decimalni broj - Formula</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>grebenjak</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>kutija za roletu</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>dimnjak</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>izmjena</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>rog</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>pokrov</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>ploča</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>instalacijski element</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>proizvoljni element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvostruka kliješta</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>jednostruka kliješta</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>etaža</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>nadvoj</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>zid</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>podrožnica</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>podrožnica-rog</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>prostorije</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>prostorije - pod</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>prostorije - zid</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>prostorije - zidna letvica</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>prostorije - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>stup krovišta</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>stup</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>greda</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>temeljna ploča</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>završni radovi</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>temelj samac</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>gredica</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>peta</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Stvaranje mape sigurnosnih kopija nije uspjelo.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Datoteka je izgleda prazna, nažalost</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne smije ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ovaj naslov je zaštićen.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>spada među nazive datoteka zabranjene u sustavu Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>spada među znakove zabranjene u sustavu Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Naziv kataloga ne smije biti dulji od 27 znakova</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Naziv datoteke ne smije biti dulji od 27 znakova, naziv datoteke je skraćen.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posljednje spremanje</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé!</source>
        <translation>Broj dana nije valjan (veći od %1), nažalost!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Datoteka &apos;.prj&apos; ne postoji u mapi PRJ</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo</source>
        <translation>Morate stvoriti vezu projekta u programu Tarvelo</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Napredno upravljanje resursima</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Moji projekti</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>desni klik</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>poveži postojeći projekt</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Ovom projektu trenutačno nije dodijeljen nijedan katalog.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>katalog dodijeljen ovom projektu nije pronađen</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Projekt ne postoji u privremenoj mapi programa Tarvelo.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Isteklo je vrijeme pristupa poslužitelju.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>Nije moguće pristupiti poslužitelju.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Određivanje veličine slike nije uspjelo, nažalost.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Odabrana ikona veća je od 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Odaberite manju ikonu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Korisnički atribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atribut uvoza</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznati atribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalni broj</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Datoteka nije dostupna</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>U datoteci je otkrivena pogreška</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Sve</translation>
    </message>
</context>
</TS>
