<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Predložak skupa atributa</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Uredi opcije za:</translation>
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
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Prikaži predloške</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Nijedan element hijerarhije nije odabran.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Trenutni element ne može primiti poveznicu, nažalost</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>U ovom katalogu nema poveznica.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Želite li prikazati predloške atributa?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materijal nije pronađen.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponenta nije pronađena.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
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
        <source>Fichier SURF</source>
        <translation>SURF datoteka</translation>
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
        <translation>Uvezi favorite</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvezi favorite</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Svi atributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Omiljeni materijali</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Omiljene komponente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Omiljene formule</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Korisnički atribut</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut uvoza</translation>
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
        <source>Attributs matériau</source>
        <translation>Atributi materijala</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitektura - količine</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arhitektura - posebno</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitektura - pokrov krova</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, prozori</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, stambena površina, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženjerstvo</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Čelične konstrukcije</translation>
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
        <source>Calque</source>
        <translation>Crtež</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Nacrt</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indeks nacrta</translation>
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
        <source>Inserts</source>
        <translation>Ugradni dijelovi</translation>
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
        <source>Éléments de structure préfa divers</source>
        <translation>Razni montažni konstrukcijski elementi</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Katastar vodova</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Niskogradnja</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interni moduli proširenja</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikacija</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Ogledni projekti</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentni rasporedi</translation>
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
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materijali</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inženjerstvo</translation>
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
        <source>Contrôle du chevauchement</source>
        <translation>Provjera preklapanja</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Dodaj</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izlaz</translation>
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
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Redoslijed datuma: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Nevažeći datum: neće biti spremljen.</translation>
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
        <source>Tous les fichiers</source>
        <translation>Sve datoteke</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>JPEG datoteka</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>TIF datoteka</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>TGA datoteka</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>BMP datoteka</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>MAC datoteka</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>MSP datoteka</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>PCD datoteka</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>PCT datoteka</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>PCX datoteka</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>PNG datoteka</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>PSD datoteka</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>RAS datoteka</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>WMF datoteka</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvori uređivač formula</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvori favorite</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Oboji parove zagrada</translation>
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
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Nevažeća vrijednost: neće biti spremljena.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Dopuštene vrijednosti: od %1 do %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Dopuštene vrijednosti: od %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Dopuštene vrijednosti: do %1</translation>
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
        <translation>Prikaži materijal</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Popis njegovih komponenti</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Prikaži komponentu</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materijal nije pronađen.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponenta nije pronađena.</translation>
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
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Želite li zaista zalijepiti atribut u odabrane elemente?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Želite li zaista zalijepiti atribute u odabrane elemente?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>već postoji, želite li ga ažurirati?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Zanemari</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabrane stavke</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Tarvelo atribut</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalni broj</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Cijeli broj</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Naziv favorita</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Izbriši atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Zalijepi</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Upozorenje, nepoznati broj atributa!</translation>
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
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Svi atributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Omiljeni materijali</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Omiljene komponente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Omiljene formule</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Odaberite popis favorita</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Ukloni iz omiljenih materijala</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Dodaj u omiljene materijale</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Ukloni iz omiljenih komponenti</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Dodaj u omiljene komponente</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Ukloni iz omiljenih formula</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Dodaj u omiljene formule</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopiraj broj u međuspremnik</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopiraj naziv u međuspremnik</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz / Izvoz</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV datoteka</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Uvoz je uspješno završen!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>Uvoz je dovršen, ali ovi brojevi nisu definirani u Tarvelu i preskočeni su: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Izvoz je uspješno dovršen!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Pregledaj atribute</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Uvezi favorite: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Izvezi favorite: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Vrati sigurnosnu kopiju</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posljednje spremanje</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj putanju u međuspremnik</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Želite li zaista vratiti ovu sigurnosnu kopiju?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalog je vraćen.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Da biste poništili ovo vraćanje, vratite sigurnosnu kopiju br. %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Katalog je vraćen, ali ne i njegova datoteka prikaza.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Nijedan katalog nije otvoren.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Nije pronađena nijedna sigurnosna kopija.</translation>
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
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Ako je ova datoteka CSV datoteka, potrebno je promijeniti njezin nastavak.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Datoteka se ne može pročitati: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Formulu treba mijenjati izravno u Tarvelu</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Ova formula izgleda ispravno!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Ova formula je &apos;korisnička&apos; formula.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Da biste je promijenili, to morate učiniti u Tarvelu.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Sve je u redu!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Obrada u tijeku ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 od %2</translation>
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
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Pri čitanju kataloga otkrivene su pogreške</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Neki atributi ne postoje u odabranoj putanji podataka,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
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
        <source>Chargement en cours ...</source>
        <translation>Učitavanje ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Spremanje kataloga ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Iz baze podataka nije se mogao pročitati nijedan element.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>Baza podataka ne postoji.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>trenutačno: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Pretvorba baze podataka: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Putanja ne imenuje datoteku u mapi.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Mape verzije programa Tarvelo za katalog ne mogu se pronaći.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Program ne zna čitati baze podataka %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Neke dodane vrijednosti izvan su granica koje Tarvelo prihvaća: zadržane su kakve jesu i označene u ploči.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Dodani tekstovi sadržavali su znakove koje XML datoteka ne može sadržavati: svaki okomiti tabulator postao je prijelom retka, svaki drugi kontrolni znak između dviju riječi razmak, a ostali znakovi su uklonjeni.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Neki dodani datumi ne odgovaraju nijednom danu u kalendaru: ti su atributi dodani bez vrijednosti.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Neki elementi bez šifre nisu dodani: šifra im je prazna ili se sastoji samo od razmaka ili znakova koje XML datoteka ne može sadržavati, a katalog ih ne bi mogao ponovno pročitati. Ovdje su navedeni prema opisu.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>U mapu se ne može pisati.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Upozorenje, ovaj katalog već koristi drugi Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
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
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Spremanje kataloga ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Nije odabrana nijedna sigurnosna kopija.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Njezin broj nije valjan.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Nijedan katalog nije otvoren.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Mapa %1 nije mogla biti stvorena: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Želite li spremiti svoj rad?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Sigurnosna kopija %1 nije mogla biti vraćena: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Vraćeni katalog nije se mogao otvoriti, a katalog %1 nije se mogao vratiti u prijašnje stanje: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Vraćeni katalog nije se mogao otvoriti: katalog %1 vraćen je u prijašnje stanje.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Datoteka %1 nije mogla biti zamijenjena svojom sigurnosnom kopijom: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Prekinuto vraćanje sigurnosne kopije ostavilo je datoteku %1; nije ju bilo moguće vratiti na njezino mjesto.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>Prekinuto spremanje u %1 nije moglo biti dovršeno: katalog možda nije vraćen u cijelosti.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Katalog %1 promijenjen je na disku otkako je otvoren. Želite li ga prebrisati?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Prebriši</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Spremi kao</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznati atribut</translation>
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
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Poveznice: otkrivena petlja: %1</translation>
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
        <translation>Verzija Tarvelo za korištenje</translation>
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
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Uklanjanje nije moguće: demo katalog</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Uklanjanje nije moguće: aktivni katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>„%1” (%2, atribut %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>Element „%1” sadrži znak koji XML datoteka ne može sadržavati (%2): katalog nije spremljen, datoteka %3 ostaje kakva je bila.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 i još %n</numerusform>
            <numerusform>%1 i još %n</numerusform>
            <numerusform>%1 i još %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n datum nije zapisan redoslijedom %1 kataloga: %2. Sprema se kakav jest i mogao bi označavati drugi dan; provjerite ga.</numerusform>
            <numerusform>%n datuma nisu zapisana redoslijedom %1 kataloga: %2. Spremaju se kakvi jesu i mogli bi označavati drugi dan; provjerite ih.</numerusform>
            <numerusform>%n datuma nije zapisano redoslijedom %1 kataloga: %2. Spremaju se kakvi jesu i mogli bi označavati drugi dan; provjerite ih.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Element bez naziva %1 ne može se spremiti: katalog ga ne bi mogao ponovno pročitati. Katalog nije spremljen, datoteka %2 ostaje kakva je bila; dajte ovom elementu naziv.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Ažuriraj kataloge</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Naziv projekta</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Mapa PRJ nije valjana</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>nije pronađen</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Nijedan projekt ne koristi ovaj katalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Nijedan katalog nije ažuriran.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Neki katalozi su preskočeni jer su u upotrebi.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo će vam ponuditi njihovo ažuriranje</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Ažuriranje kataloga dovršeno</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Mapa %1 nije mogla biti stvorena: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Katalog %1 nije mogao biti pročitan: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Projekt %1 nije ažuriran: %2</translation>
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
    <name>ContextMenus</name>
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
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Ažuriraj kataloge</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Prikaži / sakrij opise hijerarhije</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Proširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sažmi</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premještanje</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Premjesti materijale u novu mapu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Prikaži poveznice</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Predlošci</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Prikaži predloške</translation>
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
        <source>Afficher bibliothèque externe</source>
        <translation>Prikaži vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Redoslijed</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje prilagođenim redoslijedom</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj novi atribut</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atributa</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Nema atributa</translation>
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
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Čitanje datoteke %1 zahtijevalo bi oko %2 MB memorije, a ovo računalo ima %3 MB dostupno: zatvorite druge programe ili podijelite popis u više datoteka.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Redak %1 dulji je od %2 MB: u njemu je vjerojatno ostao otvoren navodnik. Ispravite datoteku kako bi se mogla pročitati.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Redak %1: otvoreni navodnik nikad se ne zatvara pa se ostatak datoteke čita kao jedan tekst. Zatvorite ga u datoteci.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>Datoteka %1 ima manje od dva retka: potreban joj je redak naslova, a zatim po jedan redak za svaki element.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>Prvi redak datoteke %1 ne sadrži nijedan razdjelnik (tabulator, „;”, „|” ili „,”): mora sadržavati naslove stupaca, odvojene kao vrijednosti sljedećih redaka.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Oznaka nije tekst u „%1”</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Vrsta elementa ovdje nije moguća: %1 u „%2”</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Mapa bez naziva preskočena u „%1”</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Nedostaje broj atributa: „%1” preskočen u „%2”</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Atribut %1 nepoznat Tarvelu preskočen u „%2”</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Element bez naziva preskočen u „%1”</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Naziv mape nije tekst u „%1”</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Naziv komponente nije tekst u „%1”</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>Atribut %1 naveden je dvaput za „%2”: zadržava se samo njegova prva vrijednost.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Oznaka „%1” nalazi se ondje gdje se čitaju samo oznake mapa i komponenti: zanemaruje se.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Tarvelo favoriti</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Datoteka %1 deklarira XML entitete, koje program ne čita: ponovno je spremite iz programa Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Šifra razine %1 nije tekst</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>Identifikator nadređene razine za razinu %1 nije cijeli broj</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Šifra stavke nije tekst</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Razina stavke %1 nije cijeli broj</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Mapa razine %1 stavke %2 nije pronađena</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Nijedan materijal ne prethodi podstavci %1</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Cijena podstavke %1 nije broj</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>Baza podataka %1 nije pronađena: provjerite postoji li još na tom mjestu.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>Baza podataka %1 ne može se pročitati: oštećena je ili nije baza podataka ovog formata.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>Razina %1 („%2”) nema šifru: zanemaruje se zajedno sa sadržajem.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Razina %1 kao nadređenu ima razinu %2, koju baza podataka ne sadrži prije nje: zanemaruje se.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>Identifikator razine nije cijeli broj: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Redak %1 datoteke: redak tablice nema stil razine Pendrix; zanemaruje se.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Redak %1 datoteke: broj ćelije „%2” nije cijeli broj; zanemaruje se.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Redak %1 datoteke: pozicija ili poveznica slijedi „%2”, koji ih ne može sadržavati; redak se zanemaruje.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Materijal %1 nosi naziv materijala pročitanog prije njega: preimenuje se u %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>„%1” ne slijedi nijedan element razine iznad svoje, u koji bi se smjestio; zanemaruje se.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Poveznica %1 ne upućuje ni na jedan materijal datoteke: zanemaruje se.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>„%1” nema vrstu retka Pendrix (Element, Position ili Link); zanemaruje se.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>Nema dovoljno memorije za čitanje datoteke %1.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Čitanje datoteke %1 zaustavljeno je zbog neočekivane pogreške: pojedinosti su zapisane u dnevniku programa.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Redak %1 datoteke: stavka nema šifru (Tariffa); zanemaruje se.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Redak %1 datoteke: stavka nema element %2; ta vrijednost ostaje prazna.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Mapa %1 ne slijedi nijednu mapu prve razine, čija šifra ima samo jedan znak, koja bi je sadržavala; zanemaruje se.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Materijal %1 ne slijedi nijednu mapu druge razine, čija šifra ima od dva do četiri znaka, koja bi ga sadržavala; zanemaruje se.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Komponenta %1 ne slijedi nijedan materijal, čija šifra ima od pet do sedam znakova, koji bi je sadržavao; zanemaruje se.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Došlo je do pogreške prilikom dodavanja u izbornik Plugin.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Pokrenite ovaj program kao administrator.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Dodavanje završeno!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>Dodavanje u izbornik Plugin je završeno!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Greška! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Nevažeći indeks!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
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
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Želite li izbrisati ovo izvješće?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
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
        <translation>Izvezi u Excel</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Izvoz je uspješno dovršen!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>Radna knjiga je zapisana, ali se nije mogla otvoriti.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Radna knjiga %1 nije se mogla pripremiti u privremenoj mapi %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Excel datoteka</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Završni radovi</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Vrsta završnih radova </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pod</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Podna letvica</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Vertikalna ploha (zid)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materijali</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informacija / atribut koji se preuzima</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Slojevi za izračun</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Gornji</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Napomene o završnim radovima</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Ako je odabrano više slojeva, oni se zbrajaju ili navode alfanumerički (znak razdjelnika &apos;/&apos;)</translation>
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
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Preuzmi tekst atributa &apos;Šifra&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Preuzmi tekst atributa &apos;Šifra&apos; velikim slovima</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Preuzmi tekst atributa &apos;Šifra&apos; malim slovima</translation>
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
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Izradite formulu</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Završni radovi</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Vrsta radova</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Prikaži pomoć</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvori favorite</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Oboji parove zagrada</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, prozori</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znakova</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Želite li spremiti promjene?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Prije</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>Poslije</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nije pronađena nijedna formula s pogreškom!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Ispravak formula</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Želite li ispraviti %n istovjetnu formulu?</numerusform>
            <numerusform>Želite li ispraviti %n istovjetne formule?</numerusform>
            <numerusform>Želite li ispraviti %n istovjetnih formula?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Upravitelj formula</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Spremi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Datoteka omiljenih formula ne može se pročitati:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Ostavljena je kakva jest: ispravite je ili izbrišite.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Omiljene formule</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Otvori upravitelj favorita</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Spremi ovu formulu u</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Formula je dodana u vaše favorite</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Želite li otvoriti upravitelj omiljenih formula?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>Formula je sačuvana u upravitelju omiljenih formula, odakle je možete spremiti.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Odaberi ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Ukloni ikonu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Podaci o odabranoj formuli</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Obitelj</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvori uređivač formula</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Oboji parove zagrada</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Ovaj naslov ne može ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Ovaj naslov je ispravan, nema problema!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Želite li izbrisati ovu omiljenu formulu?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliciraj</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Opća matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrija</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Jedinice i pretvorba kutova</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analiza podataka i teksta</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funkcije Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Izračunava formulu na %1 te zbraja rezultate ili ih spaja s &apos;/&apos;</translation>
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
        <source>Carré d&apos;un nombre</source>
        <translation>Kvadrat broja</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Prirodni logaritam (baza e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Dekadski logaritam (baza 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Eksponencijalna funkcija s bazom e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Određuje predznak -&gt; vraća 1 ako je &gt;0 | 0 ako je jednako 0 | -1 ako je &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Trigonometrijska funkcija sinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Trigonometrijska funkcija kosinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Trigonometrijska funkcija tangens</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Vraća arkus sinus, odnosno inverzni sinus broja</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Vraća arkus kosinus, odnosno inverzni kosinus broja</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Vraća arkus tangens, odnosno inverzni tangens broja</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Vraća hiperbolni sinus broja</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Vraća hiperbolni kosinus broja</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Vraća hiperbolni tangens broja</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokružuje na najbliži cijeli broj</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokružuje na niži cijeli broj</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokružuje na viši cijeli broj</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radijani u stupnjeve</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Stupnjevi u radijane</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Radijani u gradijane</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Gradijani u radijane</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Prosjek (najviše) 10 argumenata odvojenih točkom sa zarezom</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum (najviše) 10 argumenata odvojenih točkom sa zarezom</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Najviše 10 argumenata odvojenih točkom sa zarezom</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binarna analiza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokružuje bilo koju brojčanu vrijednost na zadani broj decimala</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtrira više brojčanih vrijednosti atributa i vraća 0 ili 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Određuje bilo koje vrijednosti iz tekstova</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;Moja kuća ima 6 soba i 2 kupaonice&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Vraća zadani broj znakova niza od zadanog mjesta</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;Moja kuća ima 6 soba i 2 kupaonice&quot; ; 15 ; 6) =&gt; 6 soba</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Daje oblikovani ispis vrijednosti</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Daje vrijednost atributa nadređenog objekta</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Daje vrijednost atributa podelementa objekta</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>svim susjednim podnim površinama</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>svim susjednim stropnim površinama</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>svim susjednim vertikalnim plohama</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>svim susjednim podnim letvicama</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>svim susjednim materijalima</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>svim susjednim otvorima</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>svim susjednim krovnim otvorima</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>svim susjednim otvorima vrata</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>svim susjednim nišama</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>svim susjednim zidovima</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>svim susjednim prostorijama</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>svim susjednim stupovima</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>svim susjednim makroima prozora</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>svim susjednim makroima vrata</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>svim susjednim krovnim prozorima</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>svim susjednim prozorima</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>svim susjednim vratima</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>svim susjednim krovovima</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>svim susjednim slojevima krova</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Izračunava formulu na željenom topološkom objektu</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Daje elemente PARENT armature.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; vrijednost_1; vrijednost_2; vrijednost_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Daje koliko je dijelova određenog naziva sadržano u predgotovljenom elementu.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Vraća tekst skupine čiji raspon vrijednosti sadrži broj.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Broj makroa otvora (po izboru s uvjetom).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Zbraja više vrijednosti</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Vrsta radova</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Upotreba</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Naziv objekta</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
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
        <translation>Obriši pretragu</translation>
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
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Sučelje: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Sučelje: Hijerarhija</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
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
        <translation>Osvježi podatke Tarvelo</translation>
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
        <translation>Otvori katalog</translation>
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
        <translation>Vrati sigurnosnu kopiju</translation>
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
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Pomoć za Tarvelo: funkcije</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Pomoć za Tarvelo: atributi</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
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
        <translation>Cijeli katalog (materijali)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Odabir (materijali)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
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
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>izmjena atributa: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>izmjena: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Premještanje u mapu: %1</translation>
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
            <numerusform>%1: %n elementa</numerusform>
            <numerusform>%1: %n elemenata</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodijeljena biblioteka</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvezi favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Poništi odabir</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Dodijeli ovaj katalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Vrati zadane postavke</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Odabir</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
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
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodijeljena biblioteka</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Brza konfiguracija</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Dodijeli ovaj katalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Vrati zadane postavke</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvezi favorite</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Više opcija</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ova baza podataka nije prepoznata.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodijeljena biblioteka</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML datoteka</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Građevni element</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Podna letvica</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Prostorija</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Stubište</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Makro prozorske klupčice</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Površinski objekt</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Linijski objekt</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodijeljena biblioteka</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo je do pogreške.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Izmjena je provedena</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Odabir</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Odaberi zadane</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedavni katalozi</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ova baza podataka nije prepoznata.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Želite li spremiti promjene?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Nažalost, datoteka ne izgleda kao katalog!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Prestani koristiti</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Prestati koristiti biblioteku „%1”?
Ona ostaje na popisu kartice „%2”, odakle je možete ponovno koristiti.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Putanja</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Izmijeni postavke</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>već postoji</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Datoteka biblioteke</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Datoteka kataloga</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne smije ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>DBF datoteka</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>ARA datoteka</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>XLSX datoteka</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV datoteka</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>FIC datoteka</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>KAT datoteka</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>MXDB datoteka</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>XPWE datoteka</translation>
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
        <translation>Sinkronizacija</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Svi elementi biblioteke</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Elementi odabrani u biblioteci</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Stvori atribute koji nedostaju</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributi za sinkronizaciju</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinkroniziraj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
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
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nema elemenata za izvoz.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>INI datoteka</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Proširi sve elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sažmi sve elemente</translation>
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
        <source>Rafraichir</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinkroniziraj</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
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
        <source>Aucun ajout possible</source>
        <translation>Ne može se dodati</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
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
        <source>Valeur</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Dodaj odabrane elemente</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Odaberi</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Odaberite atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Učitavanje ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Otkrivena je jedna ili više pogrešaka</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Proširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sažmi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mogućnosti</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopiraj vrijednost u međuspremnik</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>sada je u vašem međuspremniku!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Ništa nije dodano: mapa kataloga ne može sadržavati komponente. Dodajte komponente iz %1 u materijal.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Traži i zamijeni</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>potrebno je odabrati atribut</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sinkronizacija</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Nijedan element nije sinkroniziran.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Za funkciju: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Može se dodati:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n element je ažuriran.</numerusform>
            <numerusform>%n elementa su ažurirana.</numerusform>
            <numerusform>%n elemenata je ažurirano.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Izmijeni postavke</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Izbriši odabranu vanjsku biblioteku</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvori pomoć</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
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
        <source>Gestion</source>
        <translation>Upravljanje</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Putanja</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktivna</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostale</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>Popis vanjskih biblioteka nije čitljiv: nije izmijenjen i napravljena je kopija.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Želite li izbrisati biblioteku?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosegnuli ste najveći broj vanjskih biblioteka.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomoć nije dostupna.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Kako izraditi vanjsku XML biblioteku</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Kako izraditi vanjsku Excel biblioteku</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Izmijeni</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Prestani koristiti</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Koristi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj putanju u međuspremnik</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>Popis vanjskih biblioteka nije čitljiv: nije izmijenjen, ali njegovu kopiju nije bilo moguće napraviti.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Pozor: format datoteke Fic programa GIMI više nije podržan.
Sada svoju biblioteku GIMI možete izvesti u formatu XML.
Za više informacija obratite se tvrtki Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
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
        <translation>Traži</translation>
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
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Materijal - Trenutni</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Poveznica nije moguća: petlja</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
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
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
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
        <source>À propos</source>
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
        <source>Éditer fichier de règles de calcul</source>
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
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Provjeri ažuriranja</translation>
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
        <translation>Stvori novi katalog (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Otvori katalog (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Spremi katalog (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Spremi katalog u novu mapu (Ctrl + Shift + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Promijeni putanju podataka</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Ažuriraj projekte koji koriste ovaj katalog (Ctrl+M)</translation>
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
        <translation>Proširi sve mape i materijale</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Sažmi sve mape i materijale</translation>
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
        <translation>Dodaj mapu (Ctrl + klik = dodaj više mapa)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Dodaj novi materijal (Ctrl + klik = dodaj više materijala)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Dodaj jedan ili više materijala prema predlošku atributa (Ctrl + klik = dodaj više materijala)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Dodaj novu komponentu (Ctrl + klik = dodaj više komponenti)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Dodaj jednu ili više komponenti prema predlošku atributa (Ctrl + klik = dodaj više komponenti)</translation>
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
        <translation>Izreži (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Zalijepi (Ctrl + V)</translation>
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
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Odabrana postavka je vraćena na zadano</translation>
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
        <source>Pas encore enregistré</source>
        <translation>Još nije spremljeno</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Trenutačna verzija: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Posljednje spremanje: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Postavke nisu mogle biti spremljene.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Izađi bez spremanja</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Pokušaj ponovno</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Prikaži poruku: postojeći atribut -&gt; ažurirati?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Prikaži poruku: spremi sve -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Prikaži poruku: hijerarhija = pitaj prije brisanja</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Putanja aplikacije ne može se upisati u izbornik Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>Uklanjanje izbornika Plugin je završeno!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>Dodavanje izbornika Plugin je završeno!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>Došlo je do pogreške pri uklanjanju izbornika Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>Došlo je do pogreške pri dodavanju izbornika Plugin!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Datoteka %1 nije mogla biti izbrisana: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>Za ovu radnju morate biti administrator!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Poveznice: otkrivena petlja</translation>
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
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Primijeni na sljedeće elemente</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Podelementi i atributi koji nisu u međuspremniku</translation>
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
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 element i njegove podelemente:</translation>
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
        <translation>Susjedni element</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bit će susjedni element od</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Dodaj iza</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podelement</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bit će podelement od</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Dodaj kao 1. podelement</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Predlošci</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Spremi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Odaberi ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Ukloni ikonu</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Vrsta </translation>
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
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Izbriši atribut</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Zalijepi (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Predložak</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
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
        <source>Sans attribut</source>
        <translation>Bez atributa</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Nema atributa</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Popis atributa:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Datoteka vaših predložaka ne može se pročitati:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Ostavljena je kakva jest: ispravite je ili izbrišite.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Zalijepi (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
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
        <source>Copier attribut</source>
        <translation>Kopiraj atribut</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Zalijepi atribut</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz / Izvoz</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvezi favorite</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvezi favorite</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Uvoz je uspješno završen!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nema elemenata za izvoz.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV datoteka</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atributa</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ovaj naslov je zaštićen.</translation>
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
        <translation>Razvrstavanje vaših mapa ili vaših materijala</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Mapa može sadržavati mape ILI materijale</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Katalog bi ugnijezdio svoje elemente u više od %1 razina: više se ne bi mogao otvoriti. Ništa nije promijenjeno.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Višestruko dodavanje</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Naslovi &amp; Opis</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>S opisom -&gt; Razdjelnik:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Razdjelnik</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Ovdje odmah možete upisati naslove</translation>
    </message>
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
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Redoslijed</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Dodaj sve atribute ovog kataloga</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Pomakni gore</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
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
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premjesti</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Ostali atributi</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoriti</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Broj</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Želite li spremiti promjene?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>CSV datoteka</translation>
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
        <source>Fichier TXT</source>
        <translation>TXT datoteka</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Traži i zamijeni</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Vrsta elementa</translation>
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
        <source>Numéro d&apos;attribut</source>
        <translation>Broj atributa</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Vanjska biblioteka</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Tražena vrijednost</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Zamijeni s</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otvori kalendar</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks odabrane stavke</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ovaj padajući popis može se uređivati</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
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
        <source>Résultats</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamijeni</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Zamijeni sve</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Ukloni ovaj atribut s popisa</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nije pronađen nijedan element</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Putanja</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Prikaži element u hijerarhiji</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj putanju u međuspremnik</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Ovaj padajući popis ne može se uređivati</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Nevažeći indeks!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Želite li zaista zamijeniti sve elemente?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Vrijednost je uspješno zamijenjena s „%1”.</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Prikaži pojedinosti za više informacija</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Uspjeh:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Neuspjeh:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Otkrivena je jedna ili više pogrešaka!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Prostorija</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>DIN277 atribut</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Atribut 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Obod prostorije</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Obod ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atribut 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Namjena</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Namjena ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atribut 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Vrsta površine DIN277</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Vrsta površine ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Atribut 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Faktor DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atributi stambene površine</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atribut 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Vrsta osnovne površine</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>atribut 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Faktor za izračun stambene površine</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Brzi odabir atributa</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Popis vaših favorita</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Preimenuj ovaj favorit</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Dodaj ili ažuriraj favorit s trenutnim postavkama</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Izbriši ovaj favorit</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Spremi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Odustani</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Odredi naziv favorita</translation>
    </message>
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
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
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
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nije pronađena nijedna formula s pogreškom!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Zaustavi traženje formula s pogreškama</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Vrsta elementa</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Traži mape</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Traži materijale</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Traži komponente</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Traži poveznice</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Odaberi sve vrste.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Morate odabrati najmanje 1 element.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>U naslovima</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>U svim atributima</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>U određenom atributu</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Broj atributa</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Trenutačni tekst nije broj.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Način pretraživanja</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Sadrži</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Točno podudaranje</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Počinje s</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Završava s</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regularni izraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Razlikuj velika i mala slova</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Spremi favorite</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Učitaj favorite</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Vrati zadane postavke</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Proširi sve elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sažmi sve elemente</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Nijedan</translation>
    </message>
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
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Želite li zaista izbrisati karticu?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslov ne smije ostati prazan.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Slikovna datoteka</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Ispravan naslov</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>neispravan JSON</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>sadržaj nije JSON objekt</translation>
    </message>
</context>
<context>
    <name>TabStoreWindow</name>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Želite li spremiti promjene?</translation>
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
        <translation>nije ispravno</translation>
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
        <source>Si</source>
        <translation>Ako</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Inače</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Odaberite atribut &apos;@xxx@&apos; i opis alata prikazat će njegov naziv!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>U tekstu nije pronađen nijedan broj.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Upozorenje, nepoznati broj atributa!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Svi atributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Omiljeni materijali</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Omiljene komponente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Omiljene formule</translation>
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
        <translation>ZAR Materijali</translation>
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
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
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
        <translation>Podna letvica</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materijali</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>ZBROJ</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Sintaksa nije valjana: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Problematičan znak: %1</translation>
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
        <translation>Pojedinosti funkcije:</translation>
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
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Sve je u redu!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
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
    <name>VOB</name>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Uredi datoteku pravila izračuna</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otvori</translation>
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
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Izbriši (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopiraj (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Zalijepi (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Vrati datoteku pravila izračuna</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Vrsta radova</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Vrsta objekta</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metoda izračuna</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Obriši pretragu</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Traži formule koje sadrže pogreške</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Pretraživanje</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvori uređivač formula</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Prijevod</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši sve</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izlaz</translation>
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
        <translation>Površina</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pod</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Bočna površina</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Srednja površina</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Država</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>broj navodnika nije ispravan</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>broj znakova &apos;@&apos; nije ispravan</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Nepoznati atribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>broj zagrada nije ispravan</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nije ispravno</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula završava nevažećim znakom</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Sintaksa nije valjana: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Popisi, izvješća, definicija količina</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definicija količina prema normi VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>prijelom retka</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Pravilo %1 sadrži %2 u %3: datoteka pravila ne bi ga mogla ponovno pročitati. Uklonite to pa ponovno spremite.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Za sve vrste objekata</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S bilo kojom vrstom radova</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>I s bilo kojom jedinicom</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Ovaj objekt uvijek će biti izostavljen iz troškovnika</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Izračun će se uvijek provesti</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Inače će ovaj objekt biti izostavljen iz troškovnika.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Za objekte vrste: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>S vrstom radova: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>I s jedinicom: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Izračun će se provesti ako: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Vrsta radova</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metoda izračuna</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Uredi datoteku pravila izračuna</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Datoteka nije spremljena.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Pregledaj</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ovaj format datoteke nije podržan.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Datoteka pravila izračuna nije pronađena.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Želite li spremiti promjene?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Spremi kao</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Ova formula izgleda ispravno!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Želite li zaista izbrisati ove elemente?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvori mapu</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nije pronađena nijedna formula s pogreškom!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>VOB datoteka</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>VOB %1 datoteka</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>DAT datoteka</translation>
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
        <translation>Izmijeni postavke</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Izmijeni</translation>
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
        <source>C&apos;est tout bon&#xa0;!</source>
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
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Mapa ne postoji</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ova baza podataka nije prepoznata.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Ova baza podataka ne može se pretvoriti u katalog.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Želite li nastaviti?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Tarvelo datoteka</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>DBF datoteka</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>ARA datoteka</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>KAT datoteka</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML datoteka</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Traži</translation>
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
        <source>Quitter</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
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
        <source>Coller</source>
        <translation>Zalijepi</translation>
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
        <translation>Želite li izbrisati ovaj favorit?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Želite li spremiti promjene?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Ovaj naslov ne može ostati prazan.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Znak &apos; | &apos; nije dopušten, žao nam je!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Ovaj naslov već postoji, njegove postavke bit će ažurirane!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ovaj naslov se već koristi.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Sve je u redu!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Izradi</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Preimenuj</translation>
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
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Disk je pun.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>Dosegnuta je kvota prostora na disku.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Pristup je odbijen.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Datoteka je samo za čitanje.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Medij je samo za čitanje.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Pogreška čitanja ili pisanja na mediju.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Datoteka ili mapa ne postoji.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Dio putanje nije mapa.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Putanja označava mapu.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Naziv datoteke je predug.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Otvoreno je previše datoteka.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Datoteka je prevelika.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Datoteka i njezino odredište nalaze se na različitim medijima.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Datoteku koristi drugi program.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Datoteka tog naziva već postoji.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Pogreška sustava %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Datoteka %1 nije mogla biti zapisana: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Datoteka %1 nije mogla biti izbrisana: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Sadržaj datoteke ne može se pročitati.</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation>Odgovara oznaci/materijalima u programu Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Materijal može sadržavati komponente ili poveznice</translation>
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
        <translation>Komponenta ne može sadržavati podelemente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Poveznica</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Prečac do komponenti drugog materijala</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Poveznica ne može sadržavati podelemente</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Materijal može sadržavati SAMO komponente</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Ovaj materijal koristi se</translation>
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
        <translation>Funkcija_Površina_podne_letvice</translation>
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
        <translation>Susjedni element</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podelement</translation>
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
        <translation>Grupa slojeva</translation>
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
        <translation>prostorije - podna letvica</translation>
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
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Broj dana nije valjan (veći od %1), nažalost!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Datoteka &apos;.prj&apos; ne postoji u mapi PRJ</translation>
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
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Datoteka je prevelika: %1 MB, a program čita najviše %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalog ugnježđuje svoje elemente u više od %1 razina: ne može se pročitati.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>Arhiva je odbijena: nekoliko njezinih datoteka dijeli iste podatke.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>Arhiva je odbijena: raspakirana bi zauzela više od %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>Morate stvoriti vezu projekta u programu Tarvelo:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Otvaranje ovog kataloga zahtijevalo bi oko %1 MB memorije, a ovo računalo ima %2 MB dostupno: može otvoriti kataloge od najviše %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Datoteka se ne može pronaći.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Datoteka se ne može pročitati.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Datoteka nije katalog: njezin korijenski element nije TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalog ugnježđuje svoje elemente u više od %1 razina u retku %2: ne može se pročitati.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Datoteka završava u retku %1, prije kraja kataloga.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Datoteka nije ispravno oblikovan XML: pogreška u retku %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>Odabrana ikona veća je od %1 × %1 piksela</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>Sigurnosna kopija datoteke %1 nije uspjela: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Mapa za sigurnosne kopije %1 nije mogla biti stvorena: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>bajtovi izvan navedenog kodiranja (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>samostalni „&amp;” (treba pisati &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>nepoznati entitet „%1”</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>završna oznaka „%1” umjesto „%2”</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Datoteka nije ispravno oblikovan XML: %1 u retku %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>komentari</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>upute za obradu</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>odjeljci CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>tekst između elemenata</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>deklaracija vrste dokumenta</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>nepoznati XML elementi</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>nepoznati XML atributi</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Ovaj katalog sadrži podatke koje uređivač ne zadržava: %1 (prvi u retku %2). Bit će izgubljeni pri prvom spremanju; do tada datoteka ostaje nepromijenjena.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posljednje spremanje</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>Mapa sigurnosnih kopija %1 ne može zadržati sve kopije datoteke %2: prethodne kopije zamjenjuju se ili premještaju u koš za smeće.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Nijedan program na ovom računalu nije mogao otvoriti %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Nijedan program na ovom računalu nije mogao otvoriti priručnik. Otvorite ga čitačem PDF-a, nalazi se ovdje: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Datoteka je kodirana u UTF-32, koji uređivač ne čita: spremite je u UTF-8 ili UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>Datoteka u retku %1 koristi entitet „%2”, koji sama deklarira: uređivač ne čita entitete deklarirane u datoteci.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Sigurnosna kopija %1 nije mogla biti preimenovana: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Datoteka %1 nije mogla biti premještena u koš za smeće: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/gggg</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>mm/dd/gggg</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>Broj znakova &apos; / &apos; nije ispravan, nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Broj dana nije valjan (jednak 0), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Broj mjeseca nije valjan (jednak 0), nažalost!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Broj mjeseca nije valjan (veći od 12), nažalost!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>uređivaču nepoznato kodiranje „%1”</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>uređivaču nepoznata XML verzija „%1”</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>prazan naziv kodiranja</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (priručnik na francuskom)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>Radna knjiga %1 nema nijedan radni list za čitanje: dodajte joj list s popisom.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Aktivni list radne knjige %1 je prazan: prikažite list s popisom prije spremanja radne knjige jer se čita upravo on.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Naslov stupca %1 nije tekst: prvi redak mora kao tekst sadržavati naslov svakog stupca (Type, Parent, Attribute i Value ili brojeve i nazive atributa).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Redak %1: ovom atributu ne prethodi nijedna mapa, materijal ni komponenta; zanemaruje se.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Redak %1: broj atributa „%2” nije cijeli broj; redak se zanemaruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Redak %1: nadređeni element „%2” ne nalazi se među elementima redaka iznad; redak se zanemaruje. Provjerite naziv upisan u stupcu Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Redak %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Redak %1: list ima manje od devet stupaca, a popis Pendrix ima najmanje devet; redak se zanemaruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Redak %1: ćelija vrste (stupac %2) ne sadrži tekst; redak se zanemaruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Redak %1: vrsta „%2” nije vrsta retka Pendrix (Element, Position, Link, Hinweis ili Raumelement); redak se zanemaruje.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Redak %1: ćelija šifre (stupac %2) prazna je ili nije tekst; redak se zanemaruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Redak %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Redak %1: list ima manje od šest stupaca, a cjenik TeamSystem ima najmanje šest; redak se zanemaruje.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Proizvod %1: nema šifru; zanemaruje se.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Proizvod %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Redak %1: mjerna jedinica nema identifikator (unitaDiMisuraId); zanemaruje se, a proizvodi koji se na nju pozivaju ostaju bez jedinice.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Datoteka %1, sadržaj kataloga Velkor, nije pronađena: odaberite mapu kataloga koja je sadrži.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Datoteka %1 ne sadrži nijedno poglavlje: katalog Velkor prazan je ili oštećen.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Redak %1 datoteke %2 dulji je od %3 MB: datoteka je oštećena pa se njezin ostatak ne čita.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Poglavlje „%1” navodi datoteku izvan mape kataloga: zanemaruje se.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Poglavlje %1 upućuje na datoteku %2, već pročitanu za drugo poglavlje: ne čita se drugi put.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>Tablica %1 nema korijenski zapis (vrste X): nije potpuna baza podataka komponenti Zorv.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>Korijen tablice %1 ne sadrži nijedan element: nema se što pročitati.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>Mapa „%1” ne sadrži nijedan element: izostavlja se.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Zapis %1: komponenta %2 smještena je u korijen baze podataka, gdje mogu biti samo mape; zanemaruje se.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>„%1” miješa elemente različitih vrsta, među njima „%2”: katalog će trebati ispraviti prije upotrebe.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Poveznica „%1” iz „%2” uklanja se: baza podataka ne sadrži nijedan materijal tog naziva.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>Tablica %1 nije pronađena: provjerite postoji li datoteka još na tom mjestu.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>Tablica %1 ne može se pročitati: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Datoteka %1 nije čitljiva tablica dBase: oštećena je ili drugog formata. Ponovno je spremite iz programa koji ju je zapisao.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>Tablica %1 navodi nepoznat skup znakova (%2): njezini se tekstovi čitaju kao windows-1252 pa slova s dijakritičkim znakovima mogu biti pogrešna. Spremite tablicu u UTF-8 ili windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Datoteka dugih tekstova %1 tablice %2 nije pronađena: ti tekstovi ostaju prazni. Smjestite je pokraj tablice.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Datoteka dugih tekstova %1 tablice %2 ne može se pročitati ili je oštećena: ti tekstovi ostaju prazni.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Ostale nečitljive vrijednosti tablice %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Vrijednost polja %1 zapisa %2 tablice %3 ne može se pročitati: ostaje prazna.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>Tablica %1 nema zapis %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Zapis %1 tablice %2 ne može se pročitati: tablica je skraćena ili oštećena. Ponovno je spremite iz programa koji ju je zapisao.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Polje %1 zapisa %2 tablice %3 sadrži znakove koje njegov skup znakova (%4) ne definira: ispravite taj tekst u programu koji je zapisao tablicu.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Polje %1 tablice %2 sadrži znakove koje njegov skup znakova (%3) ne definira, prvi put u zapisu %4: izostavljaju se. Ispravite te tekstove u programu koji je zapisao tablicu.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Polje %1 tablice %2 vrste je koju program ne čita (%3): ostaje prazno.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Čitanje datoteke %1 zaustavljeno je zbog neočekivane pogreške: pojedinosti su zapisane u dnevniku programa.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Datoteka %1 ne može se otvoriti: provjerite postoji li još i imate li je pravo čitati.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>Radna knjiga %1 ne može se pročitati: oštećena je ili nije radna knjiga programa Excel (.xlsx). Otvorite je u svojem programu za proračunske tablice i ponovno spremite u formatu .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Datoteka %1 ne može se pročitati: prazna je, oštećena ili nije datoteka XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>Datoteka %1 nema stupac šifri: stupcu sa šiframa dajte naslov %2, broj atributa šifre, ili naziv tog atributa.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Stupac %1: naslov „%2” nije ni broj ni poznati naziv atributa; stupac se zanemaruje.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Stupac %1: atribut %2 već ima stupac; ovaj se zanemaruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Redak %1: redak završava prije stupca %2; ovaj se atribut izostavlja.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Redak %1: redak završava prije stupca šifre ili opisa; zanemaruje se.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>„%1” ugniježđen je na više od %2 razina, više nego što katalog dopušta: ono što je ispod njega zanemaruje se.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>„%1” sadrži sam sebe: zanemaruje se. Ispravite njegov nadređeni element u bazi podataka.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>„%1” ne može biti u „%2” (mapa sadrži elemente iste vrste, materijal sadrži komponente): zanemaruje se.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>„%1” ne može biti na prvoj razini, koja sadrži samo mape: zanemaruje se.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… i još %Ln redak</numerusform>
            <numerusform>… i još %Ln retka</numerusform>
            <numerusform>… i još %Ln redaka</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Stupac %1: Tarvelo ne definira atribut %2; njegove se vrijednosti čitaju kakve jesu.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… i još %Ln stupac</numerusform>
            <numerusform>… i još %Ln stupca</numerusform>
            <numerusform>… i još %Ln stupaca</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Redak %1: redak ne sadrži nijedan razdjelnik; zanemaruje se.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Redak %1: sva su polja retka prazna; zanemaruje se.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>komponenta %1 ne slijedi nijedan materijal s kraćom šifrom koji bi je sadržavao; zanemaruje se.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>element %1 ne slijedi nijednu mapu s kraćom šifrom koja bi ga sadržavala; zanemaruje se.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Zapis %1: polje %2 nedostaje ili ne sadrži cijeli broj; zapis se zanemaruje.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Zapis %1: polje %2 nedostaje ili ne sadrži tekst; zapis se zanemaruje.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Zapis %1: njegov identifikator (polje VWCID) prazan je; zapis se zanemaruje.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Zapis %1: njegov redni broj (polje VWSRT) iznosi -1, čime se zapis izdvaja; zanemaruje se.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>na najvišoj razini kataloga</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>u mapi „%1”</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>u materijalu „%1”</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>u „%1”</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Mapa bez naziva %1 zanemaruje se sa svime što sadrži: dajte joj naziv u datoteci kako bi se pročitala.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Poveznica bez naziva %1 zanemaruje se: u datoteci joj dajte naziv materijala na koji upućuje.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Element bez naziva %1 zanemaruje se sa svime što sadrži: njegova šifra (atribut %2) prazna je ili nedostaje. Dajte mu šifru u datoteci kako bi se pročitao.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>Element „%1” %2 zanemaruje se sa svime što sadrži: jedan od njegovih atributa nema broj. Dajte tom atributu njegov broj (id) u datoteci kako bi se element pročitao.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Atribut „%1” elementa „%2” zanemaruje se: njegov broj nije cijeli broj. Ispravite ga u datoteci kako bi se pročitao.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Element „%1” %2 zanemaruje se sa svime što sadrži: nema nijedan atribut. Dajte mu barem šifru (atribut %3) u datoteci kako bi se pročitao.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Materijal „%1” %2 nosi naziv drugog materijala kataloga (bez obzira na velika i mala slova): preimenuje se u „%3”. Dajte mu drugi naziv ako ovaj ne odgovara.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Katalog %1 ne može se pročitati. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Katalog %1 ne može se otvoriti. %2 Provjerite postoji li još i imate li pravo čitati ga.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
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
        <source>Ajout</source>
        <translation>Dodavanje</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premještanje</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Premještanje u mapu</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Želite li zaista izbrisati ovaj element?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Želite li zaista izbrisati ove elemente?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Jedan element nije izbrisan jer se još koristi kao poveznica.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Neki elementi nisu izbrisani jer se još koriste kao poveznice.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Zalijepi</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Zalijepi</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Izrezani element ne može se zalijepiti u samog sebe ni u jedan od svojih podelemenata.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Jedan element nije zamijenjen jer se još koristi kao poveznica: njegova je kopija dodana pokraj njega.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Neki elementi nisu zamijenjeni jer se još koriste kao poveznice: njihove su kopije dodane pokraj njih.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Neke poveznice nisu zalijepljene: katalog više nema materijal tog naziva.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Gdje želite dodati ovaj element?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Gdje želite dodati ove elemente?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Korijen hijerarhije</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>„%1” sadrži 1 podelement. Želite li i njega dodati?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>„%1” sadrži podelemente. Želite li i njih dodati?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S podelementom</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S podelementima</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Bez podelementa</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Bez podelemenata</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>„%1” već postoji!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Što želite učiniti?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n element već postoji!</numerusform>
            <numerusform>%n elementa već postoje!</numerusform>
            <numerusform>%n elemenata već postoji!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Ažuriraj, s podelementima</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Zamijeni, s podelementima</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Dupliciraj, s podelementima</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Ukloni ovaj atribut s popisa</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>INI datoteka</translation>
    </message>
</context>
</TS>
