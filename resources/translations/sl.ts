<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Predloga nabora atributov</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Uredi možnosti za:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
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
        <translation>Prikaži predloge</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Noben element hierarhije ni izbran.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Trenutni element žal ne more prejeti povezave</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>V tem katalogu ni nobene povezave.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Ali želite prikazati predloge atributov?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiala ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponente ni bilo mogoče najti.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potrdi</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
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
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Prikaži predogled teksture</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Izberi teksturo</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Zdi se, da izbrana tekstura ne obstaja</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Prebrskaj teksturo</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpogosteje uporabljeni</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovejši</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>Datoteka SURF</translation>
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
        <translation>Uvozi priljubljene</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvozi priljubljene</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Vsi atributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Priljubljeni materiali</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Priljubljene komponente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uporabniški atribut</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut uvoza</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Splošna arhitektura</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributi materiala</translation>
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
        <translation>Arhitektura - kritina strehe</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, okna</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, bivalna površina, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženirstvo</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Jeklene konstrukcije</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinska ureditev</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizem</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Toplotna izolacija</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Risba</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Načrt</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indeks načrta</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modelirnik terena</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vgradni deli</translation>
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
        <translation>Kataster vodov</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Nizke gradnje</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Notranji razširitveni moduli</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikacija</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorčni projekti</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentne razporeditve</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Inštalacije - ogrevanje</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Inštalacije - prezračevanje</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Inštalacije - elektrika</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Inštalacije - sanitarne</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Inštalacije - dodatki</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiali</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inženirstvo</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Švica</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Gradbeni atributi AT</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Preverjanje prekrivanja</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Dodaj</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izhod</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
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
        <translation>Besedilo</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbrane postavke</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ta spustni seznam je mogoče urejati</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Odpri koledar</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Vrstni red v datumu: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Neveljaven datum: ne bo shranjen.</translation>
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
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Šrafura</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Polnilo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Slog površine</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbrane postavke</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Slikovna površina</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Prikaži predogled slikovne površine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Izberi teksturo</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Slikovna datoteka</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Vse datoteke</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>Datoteka JPEG</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>Datoteka TIF</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>Datoteka TGA</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>Datoteka BMP</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>Datoteka MAC</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>Datoteka MSP</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>Datoteka PCD</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>Datoteka PCT</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>Datoteka PCX</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>Datoteka PNG</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>Datoteka PSD</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>Datoteka RAS</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>Datoteka WMF</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Odpri urejevalnik formul</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Odpri priljubljene</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvaj pare oklepajev</translation>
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
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbrane postavke</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Seznam slojev</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Vrsta črte</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Neveljavna vrednost: ne bo shranjena.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Dovoljene vrednosti: od %1 do %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Dovoljene vrednosti: od %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Dovoljene vrednosti: do %1</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Prikaži material</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Seznam njegovih komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Prikaži komponento</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiala ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponente ni bilo mogoče najti.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Izberi ikono</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Naslov </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Upravljanje ikone</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Obnovi ikono mape</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Brez ikone</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Prebrskaj ikono</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpogosteje uporabljeni</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovejši</translation>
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
        <translation>Ali res želite prilepiti atribut v izbrane elemente?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Ali res želite prilepiti atribute v izbrane elemente?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>že obstaja, ali ga želite posodobiti?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Prezri</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbrane postavke</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribut Tarvelo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalno število</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Ime priljubljene</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Prilepi</translation>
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
        <translation>Pozor, neznana številka atributa!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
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
        <translation>Vsi atributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Priljubljeni materiali</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Priljubljene komponente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Izberite seznam priljubljenih</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Odstrani iz priljubljenih materialov</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Dodaj med priljubljene materiale</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Odstrani iz priljubljenih komponent</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Dodaj med priljubljene komponente</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Odstrani iz priljubljenih formul</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Dodaj med priljubljene formule</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopiraj številko v odložišče</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopiraj ime v odložišče</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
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
        <translation>Datoteka CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni bil najden noben element</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Uvoz je uspel!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>Uvoz je končan, vendar te številke v Tarvelu niso določene in so bile izpuščene: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Izvoz je bil uspešno končan!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Prebrskaj atribute</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Uvozi priljubljene: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Izvozi priljubljene: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovi varnostno kopijo</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Zadnje shranjevanje</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj pot v odložišče</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Ali res želite obnoviti to varnostno kopijo?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalog je bil obnovljen.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Če želite razveljaviti to obnovitev, obnovite varnostno kopijo št. %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Katalog je bil obnovljen, njegova datoteka prikaza pa ne.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Noben katalog ni odprt.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Ni najdene nobene varnostne kopije.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ta zbirka podatkov ni bila prepoznana.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Pot ni določena.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ta oblika datoteke ni podprta.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Če je ta datoteka datoteka CSV, je treba spremeniti njeno končnico.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Datoteke ni mogoče prebrati: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Formulo je treba urediti neposredno v Tarvelu</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Ta formula je videti pravilna!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Ta formula je &apos;uporabniška&apos; formula.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Če jo želite spremeniti, morate to storiti v Tarvelu.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vse je v redu!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Obdelava poteka ...</translation>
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
        <translation>Koledar</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Prikaži današnji datum</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Danes</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>Kataloga ni mogoče odpreti.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo ga ne bo prikazal</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Uporaba imena &apos;test&apos; za katalog ni priporočljiva</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Ime kataloga ne sme presegati 27 znakov</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Pri branju kataloga so bile zaznane napake</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Nekateri atributi ne obstajajo v izbrani podatkovni poti,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>Ali želite te atribute izbrisati iz kataloga?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Spremeni podatkovno pot</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Shranjevanje kataloga ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Iz zbirke podatkov ni bilo mogoče prebrati nobenega elementa.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>Zbirka podatkov ne obstaja.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>trenutno: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Pretvorba podatkovne zbirke: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Pot ne navaja datoteke v mapi.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Map različice Tarvelo za katalog ni mogoče najti.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Program ne zna brati podatkovnih zbirk %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Nekatere dodane vrednosti so zunaj meja, ki jih Tarvelo sprejema: ohranjene so takšne, kot so, in označene v plošči.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Dodana besedila so vsebovala znake, ki jih datoteka XML ne more vsebovati: vsak navpični tabulator je postal prelom vrstice, vsak drug krmilni znak med dvema besedama presledek, drugi znaki pa so bili odstranjeni.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Nekateri dodani datumi ne ustrezajo nobenemu dnevu v koledarju: ti atributi so bili dodani brez vrednosti.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Nekateri elementi brez kode niso bili dodani: njihova koda je prazna ali vsebuje le presledke ali znake, ki jih datoteka XML ne more vsebovati, in katalog jih ne bi mogel znova prebrati. Tu so navedeni po opisu.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>V mapo ni mogoče pisati.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Pozor, ta katalog že uporablja drug Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Prikazani katalog ni odprti katalog.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Shranjevanje kataloga ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Izbrana ni bila nobena varnostna kopija.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Njena številka ni veljavna.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Noben katalog ni odprt.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Mape %1 ni bilo mogoče ustvariti: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Ali želite shraniti svoje delo?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Varnostne kopije %1 ni bilo mogoče obnoviti: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Obnovljenega kataloga ni bilo mogoče odpreti, kataloga %1 pa ni bilo mogoče vrniti v prejšnje stanje: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Obnovljenega kataloga ni bilo mogoče odpreti: katalog %1 je bil vrnjen v prejšnje stanje.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Datoteke %1 ni bilo mogoče zamenjati z njeno varnostno kopijo: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Prekinjena obnovitev varnostne kopije je pustila datoteko %1; ni je bilo mogoče vrniti na njeno mesto.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>Prekinjenega shranjevanja v %1 ni bilo mogoče dokončati: katalog morda ni bil v celoti obnovljen.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Katalog %1 je bil od odprtja spremenjen na disku. Ali ga želite prepisati?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Prepiši</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Shrani kot</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Ta katalog uporablja povezave, ki niso združljive s Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 bo zavrnil odpiranje tega kataloga.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Povezave: zaznana zanka: %1</translation>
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
        <translation>Nov katalog</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Ime kataloga</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Različica Tarvelo za uporabo</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Kam shraniti katalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Mapa STD (priporočeno)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Podatki iz</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Projekt Tarvelo</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Izberite projekt Tarvelo (datoteka VXP)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Pot do zbirke podatkov</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Več možnosti</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Prikaži več možnosti</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Privzeti atribut</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Predstavitveni katalog</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Prikaži ta katalog v raziskovalcu datotek</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Odstrani ta katalog s seznama</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Odstranitev ni mogoča: predstavitveni katalog</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Odstranitev ni mogoča: aktivni katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>»%1« (%2, atribut %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>Element »%1« vsebuje znak, ki ga datoteka XML ne more vsebovati (%2): katalog ni shranjen, datoteka %3 ostane, kakršna je bila.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 in še %n</numerusform>
            <numerusform>%1 in še %n</numerusform>
            <numerusform>%1 in še %n</numerusform>
            <numerusform>%1 in še %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n datum ni zapisan v vrstnem redu %1 kataloga: %2. Shrani se takšen, kot je, in bi lahko označeval drug dan; preverite ga.</numerusform>
            <numerusform>%n datuma nista zapisana v vrstnem redu %1 kataloga: %2. Shranita se takšna, kot sta, in bi lahko označevala drug dan; preverite ju.</numerusform>
            <numerusform>%n datumi niso zapisani v vrstnem redu %1 kataloga: %2. Shranijo se takšni, kot so, in bi lahko označevali drug dan; preverite jih.</numerusform>
            <numerusform>%n datumov ni zapisanih v vrstnem redu %1 kataloga: %2. Shranijo se takšni, kot so, in bi lahko označevali drug dan; preverite jih.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Elementa brez imena %1 ni mogoče shraniti: katalog ga ne bi mogel znova prebrati. Katalog ni shranjen, datoteka %2 ostaja nespremenjena; poimenujte ta element.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Posodobi kataloge</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Ime projekta</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Mapa PRJ ni veljavna</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>ni bil najden</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Noben projekt ne uporablja tega kataloga.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Noben katalog ni bil posodobljen.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Nekateri katalogi so bili izpuščeni, ker so v uporabi.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo vam bo ponudil njihovo posodobitev</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Posodobitev katalogov končana</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Mape %1 ni bilo mogoče ustvariti: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Kataloga %1 ni bilo mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Projekt %1 ni bil posodobljen: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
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
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Posodobi kataloge</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Prikaži / skrij opise hierarhije</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premik</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Premakni dol</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Premakni materiale v novo mapo</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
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
        <translation>Prikaži povezave</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Predloge</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Prikaži predloge</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Shrani trenutne atribute kot novo predlogo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Prikaži zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Razvrščanje</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje prilagojenega vrstnega reda</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj nov atribut</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Brez atributa</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Brez atributa</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Določite vrsto podatkovne zbirke</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Branje datoteke %1 bi zahtevalo približno %2 MB pomnilnika, ta računalnik pa ima na voljo %3 MB: zaprite druge programe ali razdelite seznam na več datotek.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Vrstica %1 presega %2 MB: v njej je verjetno ostal odprt narekovaj. Popravite datoteko, da jo bo mogoče prebrati.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Vrstica %1: odprt narekovaj ni nikoli zaprt, zato se preostanek datoteke prebere kot eno besedilo. Zaprite ga v datoteki.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>Datoteka %1 ima manj kot dve vrstici: potrebuje vrstico z naslovi, nato po eno vrstico za vsak element.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>Prva vrstica datoteke %1 ne vsebuje nobenega ločila (tabulator, »;«, »|« ali »,«): vsebovati mora naslove stolpcev, ločene kot vrednosti naslednjih vrstic.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Oznaka ni besedilo v »%1«</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Vrsta elementa tukaj ni mogoča: %1 v »%2«</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Mapa brez imena izpuščena v »%1«</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Manjka številka atributa: »%1« izpuščen v »%2«</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Atribut %1, ki ga Tarvelo ne pozna, izpuščen v »%2«</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Element brez imena izpuščen v »%1«</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Ime mape ni besedilo v »%1«</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Ime komponente ni besedilo v »%1«</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>Atribut %1 je za »%2« naveden dvakrat: ohrani se le njegova prva vrednost.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Oznaka »%1« je tam, kjer se berejo le oznake map in komponent: prezrta je.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Priljubljeni Tarvelo</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Datoteka %1 deklarira entitete XML, ki jih program ne bere: znova jo shranite iz programa Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Koda ravni %1 ni besedilo</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>Identifikator nadrejene ravni za raven %1 ni celo število</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Koda postavke ni besedilo</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Raven postavke %1 ni celo število</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Mape ravni %1 postavke %2 ni mogoče najti</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Podpostavki %1 ne predhodi noben material</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Cena podpostavke %1 ni število</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>Zbirke podatkov %1 ni mogoče najti: preverite, ali na tem mestu še obstaja.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>Zbirke podatkov %1 ni mogoče prebrati: poškodovana je ali pa ni zbirka podatkov te oblike.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>Raven %1 (»%2«) nima kode: prezrta je skupaj s tem, kar vsebuje.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Raven %1 ima za nadrejeno raven %2, ki je zbirka podatkov pred njo ne vsebuje: prezrta je.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>Identifikator ravni ni celo število: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Vrstica %1 datoteke: vrstica tabele nima sloga ravni Pendrix; prezrta je.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Vrstica %1 datoteke: številka celice »%2« ni celo število; prezrta je.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Vrstica %1 datoteke: pozicija ali povezava sledi »%2«, ki je ne more vsebovati; vrstica je prezrta.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Material %1 nosi ime materiala, prebranega pred njim: preimenovan je v %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>»%1« ne sledi nobenemu elementu ravni nad svojo, v katerega bi se uvrstil; prezrt je.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Povezava %1 ne kaže na noben material datoteke: prezrta je.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>»%1« nima vrste vrstice Pendrix (Element, Position ali Link); prezrt je.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>Za branje datoteke %1 ni dovolj pomnilnika.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Branje datoteke %1 se je ustavilo zaradi nepričakovane napake: podrobnosti so zapisane v dnevniku programa.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Vrstica %1 datoteke: postavka nima kode (Tariffa); prezrta je.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Vrstica %1 datoteke: postavka nima elementa %2; ta vrednost ostane prazna.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Mapa %1 ne sledi nobeni mapi prve ravni (s kodo enega znaka), ki bi jo vsebovala; prezrta je.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Material %1 ne sledi nobeni mapi druge ravni (s kodo dveh do štirih znakov), ki bi ga vsebovala; prezrt je.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Komponenta %1 ne sledi nobenemu materialu (s kodo petih do sedmih znakov), ki bi jo vseboval; prezrta je.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Pri dodajanju v meni Plugin je prišlo do napake.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Zaženite ta program kot skrbnik.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Dodajanje končano!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>Dodajanje v meni Plugin je končano!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Napaka! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Neveljaven indeks!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Dodana vrednost -&gt; ni najdena na spustnem seznamu!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Različica Tarvelo za uporabo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Poročilo o napakah Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Izbriši datoteko</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Ni najdenega poročila o napakah.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Ali želite izbrisati to poročilo?</translation>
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
        <translation>Izvozi v Excel</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Izvoz je bil uspešno končan!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>Delovni zvezek je bil zapisan, vendar ga ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Delovnega zvezka %1 ni bilo mogoče pripraviti v začasni mapi %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Datoteka Excel</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Zaključna dela</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Vrsta zaključnih del </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Tla</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Obrobna letev</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Navpična ploskev (stena)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materiali</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informacija / atribut za branje</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Sloji za vrednotenje</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Zgornji</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Vsi</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Opombe o zaključnih delih</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Če je izbranih več slojev, se seštejejo ali navedejo alfanumerično (ločilo &apos;/&apos;)</translation>
    </message>
</context>
<context>
    <name>Formatting</name>
    <message>
        <source>Format</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Velike črke</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Male črke</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zamenjaj velike in male črke</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prva črka velika</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Začetnice velike</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Šifra</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Prevzemi besedilo atributa &apos;Šifra&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Prevzemi besedilo atributa &apos;Šifra&apos; z velikimi črkami</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Prevzemi besedilo atributa &apos;Šifra&apos; z malimi črkami</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Prevzemi iskano vrednost</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Prevzemi iskano vrednost z velikimi črkami</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Prevzemi iskano vrednost z malimi črkami</translation>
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
        <translation>Ustvarite formulo</translation>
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
        <translation>Zaključna dela</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Obrt</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Prikaži pomoč</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Odpri priljubljene</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvaj pare oklepajev</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, okna</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znakov</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Prej</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>Potem</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Ni najdene formule z napako!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Popravek formul</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Ali želite popraviti %n enako formulo?</numerusform>
            <numerusform>Ali želite popraviti %n enaki formuli?</numerusform>
            <numerusform>Ali želite popraviti %n enake formule?</numerusform>
            <numerusform>Ali želite popraviti %n enakih formul?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Upravitelj formul</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Shrani</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Datoteke priljubljenih formul ni mogoče prebrati:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Pustili smo jo nespremenjeno: popravite jo ali izbrišite.</translation>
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
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Odpri upravitelja priljubljenih</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Shrani to formulo v</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Formula je bila dodana med priljubljene</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Ali želite odpreti upravitelja priljubljenih formul?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>Formula ostane v upravitelju priljubljenih formul, od koder jo lahko shranite.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Izberi ikono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrani ikono</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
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
        <translation>Podatki o izbrani formuli</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Družina</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Odpri urejevalnik formul</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvaj pare oklepajev</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Ta naslov ne sme ostati prazen.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Ta naslov je pravilen, ni težav!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Ali želite izbrisati to priljubljeno formulo?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Podvoji</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Splošna matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrija</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Enote in pretvorba kotov</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analiza podatkov in besedila</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funkcije Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Ovrednoti formulo na %1 in rezultate sešteje ali jih združi z &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutna vrednost</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Kvadratni koren</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre</source>
        <translation>Kvadrat števila</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Naravni logaritem (osnova e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Desetiški logaritem (osnova 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Eksponentna funkcija z osnovo e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Določi predznak -&gt; vrne 1 če &gt;0 | 0 če je enako 0 | -1 če &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Trigonometrična funkcija sinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Trigonometrična funkcija kosinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Trigonometrična funkcija tangens</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Vrne arkus sinus oziroma inverzni sinus števila</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Vrne arkus kosinus oziroma inverzni kosinus števila</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Vrne arkus tangens oziroma inverzni tangens števila</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Vrne hiperbolični sinus števila</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Vrne hiperbolični kosinus števila</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Vrne hiperbolični tangens števila</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokroži na najbližje celo število</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokroži navzdol na celo število</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokroži navzgor na celo število</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radiani v stopinje</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Stopinje v radiane</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Radiani v gradiane</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Gradiani v radiane</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Povprečje (največ) 10 argumentov, ločenih s podpičji</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum (največ) 10 argumentov, ločenih s podpičji</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Največ 10 argumentov, ločenih s podpičji</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binarna analiza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokroži poljubno številsko vrednost na podano število decimalnih mest</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtrira več številskih vrednosti atributa in vrne 0 ali 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Določi poljubne vrednosti iz besedil</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;Moja hiša ima 6 spalnic in 2 kopalnici&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Vrne podano število znakov niza od podanega mesta naprej</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;Moja hiša ima 6 spalnic in 2 kopalnici&quot; ; 15 ; 9) =&gt; 6 spalnic</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Omogoča oblikovan izpis vrednosti</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Omogoča pridobitev vrednosti atributa nadrejenega objekta</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Omogoča pridobitev vrednosti atributa podrejenega objekta</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>vseh sosednjih talnih površinah</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>vseh sosednjih stropnih površinah</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>vseh sosednjih navpičnih ploskvah</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>vseh sosednjih obrobnih letvah</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>vseh sosednjih materialih</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>vseh sosednjih odprtinah</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>vseh sosednjih strešnih odprtinah</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>vseh sosednjih odprtinah vrat</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>vseh sosednjih nišah</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>vseh sosednjih stenah</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>vseh sosednjih prostorih</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>vseh sosednjih stebrih</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>vseh sosednjih makrih oken</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>vseh sosednjih makrih vrat</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>vseh sosednjih strešnih oknih</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>vseh sosednjih oknih</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>vseh sosednjih vratih</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>vseh sosednjih strehah</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>vseh sosednjih slojih streh</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Ovrednoti formulo na želenem topološkem objektu</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Omogoča pridobitev elementov PARENT armature.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; vrednost_1; vrednost_2; vrednost_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Omogoča ugotoviti, koliko delov z določenim imenom vsebuje montažni element.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Vrne besedilo skupine, katere obseg vrednosti vsebuje število.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Število makrov odprtin (po izbiri s pogojem).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Omogoča seštevanje več vrednosti</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Obrt</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uporaba</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Ime objekta</translation>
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
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Pomoč in podpora</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Izhod</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Predstavitev programa Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Vmesnik: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Vmesnik: Hierarhija</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Vmesnik: Atributi</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Sprememba jezika</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Povezava kataloga s projektom</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Nastavitev prikaza kataloga v programu Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Izbira materiala iz kataloga v programu Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Izdelava popisa del</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Osveži podatke Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Branje poročil o napakah programa Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Kaj je katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nov katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Pretvorba zbirke podatkov Zorv v katalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Odpri katalog</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Sprememba nastavitev kataloga</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Upravljanje seznama nedavnih katalogov</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Shranjevanje kataloga</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Podvajanje kataloga</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Posodobitev katalogov vaših projektov</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovi varnostno kopijo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Kaj je mapa</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Ustvarjanje nove mape</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Brisanje mape</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Izrezovanje/kopiranje mape</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Lepljenje mape</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Sprememba ikone mape</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Kaj je material</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Ustvarjanje novega materiala</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Brisanje materiala</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Izrezovanje/kopiranje materiala</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Lepljenje materiala</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Kaj je komponenta</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Ustvarjanje nove komponente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Brisanje komponente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Izrezovanje/kopiranje komponente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Lepljenje komponente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Kaj je povezava</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Ustvarjanje nove povezave</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Brisanje povezave</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Izrezovanje/kopiranje povezave</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Lepljenje povezave</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Kaj je atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Dodajanje atributa</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Upravljanje priljubljenih atributov</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Brisanje atributa</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Izrezovanje/kopiranje atributa</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Lepljenje atributa</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Upravljanje vrstnega reda prikaza atributov</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Delovanje formul</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Urejevalnik formul</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Ustvarjanje formule</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Iskanje formul z napakami</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Pomoč za Tarvelo: funkcije</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Pomoč za Tarvelo: atributi</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Pomoč za Tarvelo: vrata in okna</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Shranjevanje formule med priljubljene</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Uporaba formule iz priljubljenih</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Upravljanje priljubljenih formul</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Iskanje po katalogu</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Upravljanje filtrov iskanja</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Najdi in zamenjaj</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Kaj je predloga</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Ustvarjanje predloge</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Upravljanje atributov predloge</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Upravljanje predlog</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Uvoz/izvoz predloge</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Kaj je zunanja knjižnica</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Dodajanje zunanje knjižnice</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Upravljanje zunanjih knjižnic</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Uvoz elementov v katalog</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sinhronizacija elementov kataloga</translation>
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
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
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
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Predloga</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Članek</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Prikaži članek</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopiraj povezavo v odložišče</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Razširi vse</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Strni vse</translation>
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
        <translation>Celoten katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Celoten katalog (mape)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Celoten katalog (mape 1. ravni)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Izbor (mape)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Izbor (1. raven)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Celoten katalog (materiali)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Izbor (materiali)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni bil najden noben element</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Dodajanje</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premik</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Prilepi</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Sprememba ikone</translation>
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
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>sprememba atributa: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>sprememba: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Premik v mapo: %1</translation>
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
            <numerusform>%1: %n elementi</numerusform>
            <numerusform>%1: %n elementov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodeljena knjižnica</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvozi priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Prekliči izbor</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Dodeli ta katalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnovi privzete nastavitve</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prebrskaj</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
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
        <translation>Dodeljena knjižnica</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Hitra nastavitev</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Dodeli ta katalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnovi privzete nastavitve</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvozi priljubljene</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Več možnosti</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ta zbirka podatkov ni bila prepoznana.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodeljena knjižnica</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Datoteka XML</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Gradbeni element</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Obrobna letev</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Prostor</translation>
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
        <translation>Stopnišče</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Makro okenske police</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Ploskovni objekt</translation>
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
        <translation>Dodeljena knjižnica</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Sprememba je izvedena</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Izberi privzete</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prebrskaj</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedavni katalogi</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ta zbirka podatkov ni bila prepoznana.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Žal datoteka ni videti kot katalog!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Ne uporabljaj več</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Ne uporabljati več knjižnice »%1«?
Ostane na seznamu zavihka »%2«, od koder jo lahko znova uporabite.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Pot</translation>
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
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Spremeni nastavitve</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>že obstaja</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Datoteka knjižnice</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Datoteka kataloga</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslova ne smete pustiti praznega.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Datoteka DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Datoteka ARA</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>Datoteka XLSX</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Datoteka CSV</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>Datoteka FIC</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Datoteka KAT</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>Datoteka MXDB</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>Datoteka XPWE</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Priljubljeni – %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Vsi elementi knjižnice</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Elementi, izbrani v knjižnici</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Ustvari manjkajoče atribute</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributi za sinhronizacijo</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinhroniziraj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Ni elementov za izvoz.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Datoteka INI</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Razširi vse elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Strni vse elemente</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sinhroniziraj</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Ni mogoče dodati</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Dodaj izbrane elemente</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Izberite atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Zaznana je bila ena ali več napak</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Razširi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Strni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopiraj vrednost v odložišče</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>je zdaj v vašem odložišču!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Nič ni bilo dodano: mapa kataloga ne more vsebovati komponent. Dodajte komponente iz %1 v material.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Najdi in zamenjaj</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>je treba izbrati atribut</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Noben element ni bil sinhroniziran.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Za funkcijo: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Lahko se doda:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n element je bil posodobljen.</numerusform>
            <numerusform>%n elementa sta bila posodobljena.</numerusform>
            <numerusform>%n elementi so bili posodobljeni.</numerusform>
            <numerusform>%n elementov je bilo posodobljenih.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Dodaj zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Spremeni nastavitve</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Izbriši izbrano zunanjo knjižnico</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Odpri pomoč</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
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
        <translation>Pot</translation>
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
        <translation>Vse</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>Seznama zunanjih knjižnic ni mogoče prebrati: ni bil spremenjen, narejena je bila kopija.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Ali želite izbrisati knjižnico?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosegli ste največje število zunanjih knjižnic.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomoč ni na voljo.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Kako ustvariti zunanjo knjižnico XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Kako ustvariti zunanjo knjižnico Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Ne uporabljaj več</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj pot v odložišče</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>Seznama zunanjih knjižnic ni mogoče prebrati: ni bil spremenjen, vendar njegove kopije ni bilo mogoče narediti.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Pozor: oblika datotek Fic programa GIMI ni več podprta.
Knjižnico GIMI lahko zdaj izvozite v obliki XML.
Za več informacij se obrnite na podjetje Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Povezava ni mogoča: zanka</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novo povezavo</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material - Trenutni</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Povezava ni mogoča: zanka</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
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
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Prikazani katalog ni odprti katalog.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Ali želite odpreti ta novi katalog?</translation>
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
        <translation>Nov katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Uvozi podatkovno zbirko</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Odpri katalog</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Spremeni podatkovno pot</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Posodobi kataloge</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovi varnostno kopijo</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedavni katalogi</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Zamenjaj jezik</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Izvozi v Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Odpri mapo aplikacije</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Odpri mapo izvozov</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Odpri mapo nastavitev</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Odpri mapo kataloga</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Odpri izbrano podatkovno mapo</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Odpri katalog v urejevalniku besedil</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Odpri datoteko enot</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Osveži podatke Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Poročilo o napakah Tarvelo</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Uredi datoteko pravil izračuna</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Dodeljena knjižnica</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Prilagodi mape Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Ponastavi mape Quillory</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Odpri mapo STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Odpri mapo PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Odpri mapo PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Odpri mapo ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Odpri mapo USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Odpri mapo TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Ponastavi nastavitve &apos;Ne prikaži več&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Majhne ikone</translation>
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
        <translation>Zelo velike ikone</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Podatkovna pot</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Odpri podatkovno pot</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Odpri katalog</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Preveri posodobitve</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Prikaži glavni meni</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Ustvari nov katalog (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Odpri katalog (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Shrani katalog (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Shrani katalog v novo mapo (Ctrl + Shift + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Spremeni podatkovno pot</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Posodobi projekte, ki uporabljajo ta katalog (Ctrl+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Razveljavi (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Uveljavi (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Išči formule, ki vsebujejo napake</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Najdi in zamenjaj</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Razširi vse mape in materiale</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Strni vse mape in materiale</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Premakni element(e) navzgor v hierarhiji (Ctrl + klik = postavi na prvo mesto)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Premakni element(e) navzdol v hierarhiji (Ctrl + klik = postavi na zadnje mesto)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Dodaj mapo (Ctrl + klik = dodaj več map)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Dodaj nov material (Ctrl + klik = dodaj več materialov)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Dodaj enega ali več materialov po predlogi atributov (Ctrl + klik = dodaj več materialov)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Dodaj novo komponento (Ctrl + klik = dodaj več komponent)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Dodaj eno ali več komponent po predlogi atributov (Ctrl + klik = dodaj več komponent)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Dodaj novo povezavo</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Dodaj obstoječo povezavo</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Dodaj nov atribut</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Dodaj enega ali več atributov po predlogi atributov</translation>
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
        <translation>Prilepi (Ctrl + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Prikaži in upravljaj predloge</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Shrani trenutne atribute kot novo predlogo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premakni</translation>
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
        <translation>Predloge</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 za odpiranje pomoči</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Pred zagonom te funkcije zaprite Tarvelo.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Datoteke ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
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
        <translation>Ponastavitev izbrane nastavitve je končana</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplikacijo je ustvaril</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomoč ni na voljo.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Še ni shranjeno</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Trenutna različica: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Zadnje shranjevanje: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Nastavitev ni bilo mogoče shraniti.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Zapri brez shranjevanja</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Prikaži sporočilo: obstoječi atribut -&gt; posodobiti?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Prikaži sporočilo: shrani vse -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Prikaži sporočilo: hierarhija = vprašaj pred brisanjem</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Poti aplikacije ni mogoče zapisati v meni Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>Odstranitev menija Plugin je končana!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>Dodajanje menija Plugin je končano!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>Pri odstranjevanju menija Plugin je prišlo do napake!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>Pri dodajanju menija Plugin je prišlo do napake!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Datoteke %1 ni bilo mogoče izbrisati: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>Za to dejanje morate biti skrbnik!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Povezave: zaznana zanka</translation>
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
        <translation>Shrani</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Tega obvestila ne prikaži več</translation>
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
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Prikaži podrobnosti</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Uporabi za naslednje elemente</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Uporabi za naslednje elemente</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Podrejeni in atributi, ki jih ni v odložišču,</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>se ne izbrišejo</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>se izbrišejo</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 element in njegovi podrejeni:</translation>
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
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Dodaj v</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sosednji element</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bo sosednji element od</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Dodaj za</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podrejeni</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bo podrejeni od</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Dodaj kot 1. podrejeni</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Predloge</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Shrani</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Izberi ikono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrani ikono</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Vrsta </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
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
        <translation>Prilepi (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Predloga</translation>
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
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Brez atributa</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Brez atributa</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Seznam atributov:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Datoteke vaših predlog ni mogoče prebrati:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Pustili smo jo nespremenjeno: popravite jo ali izbrišite.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepi (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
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
        <translation>Prilepi atribut</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz / Izvoz</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Uvozi priljubljene</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Izvozi priljubljene</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Uvoz je uspel!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni bil najden noben element</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Ni elementov za izvoz.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Datoteka CSV</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Brez atributa</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ta naslov je zaščiten.</translation>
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
        <translation>Razvrstitev vaših map ali materialov</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Mapa lahko vsebuje mape ALI materiale</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Katalog bi svoje elemente ugnezdil v več kot %1 ravni: ne bi ga bilo več mogoče odpreti. Nič ni bilo spremenjeno.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Večkratno dodajanje</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Število</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Naslovi &amp; Opis</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>Z opisom -&gt; Ločilo:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Ločilo</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Tukaj lahko takoj vpišete naslove</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Razvrščanje</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Dodaj vse atribute tega kataloga</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Premakni dol</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Po številki naraščajoče</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Po številki padajoče</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Po imenu naraščajoče</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Po imenu padajoče</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Premakni</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Drugi atributi</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Priljubljeni</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Datoteka CSV</translation>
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
        <translation>Uporabi za naslednje elemente</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Prenašanje ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>Datoteka TXT</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Najdi in zamenjaj</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Vrsta elementa</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Številka atributa</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Dodaj atribut</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Iskana vrednost</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Zamenjaj z</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Odpri koledar</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indeks izbrane postavke</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Ta spustni seznam je mogoče urejati</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Zamenjaj vse</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrani ta atribut s seznama</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ni bil najden noben element</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Prikaži element v hierarhiji</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopiraj pot v odložišče</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tega spustnega seznama ni mogoče urejati</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Neveljaven indeks!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Ali res želite zamenjati vse elemente?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Vrednost je bila pravilno zamenjana z »%1«.</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Prikaži podrobnosti za več informacij</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Uspeh:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Neuspeh:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Zaznana je bila ena ali več napak!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Prostor</translation>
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
        <translation>Obod prostora</translation>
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
        <translation>Raba</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Raba ...</translation>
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
        <translation>Atributi bivalne površine</translation>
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
        <translation>Faktor za izračun bivalne površine</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Hitra izbira atributov</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Seznam vaših priljubljenih</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Preimenuj to priljubljeno</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Dodaj ali posodobi priljubljeno s trenutnimi nastavitvami</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Izbriši to priljubljeno</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Shrani</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Prekliči</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Določi ime priljubljene</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Zaženi iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Išči formule, ki vsebujejo napake</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Ni najdene formule z napako!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Ustavi iskanje formul z napakami</translation>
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
        <translation>Išči mape</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Išči materiale</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Išči komponente</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Išči povezave</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Izberi vse vrste.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Izbrati morate vsaj 1 element.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>V naslovih</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>V vseh atributih</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>V določenem atributu</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Številka atributa</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Trenutno besedilo ni število.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Način iskanja</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Vsebuje</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Natančno ujemanje</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Se začne z</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Se konča z</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regularni izraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Razlikuj velike in male črke</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Shrani priljubljene</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Naloži priljubljene</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnovi privzete nastavitve</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Razširi vse elemente</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Strni vse elemente</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Brez</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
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
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Ali res želite izbrisati zavihek?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslova ne smete pustiti praznega.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Slikovna datoteka</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Veljaven naslov</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>neveljaven JSON</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>vsebina ni objekt JSON</translation>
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
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Ni bilo mogoče najti nobene različice Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Nobena mapa Quillory ni bila prilagojena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Mape Quillory so bile prilagojene.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Nobena mapa Quillory ni bila ponastavljena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Mape Quillory so bile ponastavljene.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>število narekovajev ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>število znakov &apos;@&apos; ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>število oklepajev ni pravilno</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Pogoj je treba zapisati _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Pogoj je treba zapisati _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Pogoj je treba zapisati _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se konča z neveljavnim znakom</translation>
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
        <translation>Če</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Sicer</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Izberite atribut &apos;@xxx@&apos; in namig bo prikazal njegovo ime!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>V besedilu ni bila najdena nobena številka.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Pozor, neznana številka atributa!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Vsi atributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Priljubljeni materiali</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Priljubljene komponente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Priljubljene formule</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uporabniški atribut</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arhitektura - količine</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Splošna arhitektura</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indeks načrta</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, bivalna površina, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Risba</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženirstvo</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinska ureditev</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizem</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Toplotna izolacija</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Načrt</translation>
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
        <translation>3D modelirnik terena</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arhitektura - kritina strehe</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentne razporeditve</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Vgradni deli</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Razni montažni konstrukcijski elementi</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Inštalacije - ogrevanje</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Inštalacije - prezračevanje</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Inštalacije - elektrika</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Inštalacije - sanitarne</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Inštalacije - dodatki</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Upravitelj objektov</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Kataster vodov</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Notranji razširitveni moduli</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributi materiala</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiali</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Švica</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Gradbeni atributi AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorčni projekti</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Vrata, okna</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Jeklene konstrukcije</translation>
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
        <translation>ZAR Inženirstvo</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Nizke gradnje</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Preverjanje prekrivanja</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut uvoza</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Vrednost</translation>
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
        <translation>SEZNAM IZBIR</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Naslov v BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>SEZNAM IZBIR V BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Neznano</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Številka atributa</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Ime atributa</translation>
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
        <translation>Enota</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Nobena</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinamična</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fiksna</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedoločeno</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Dodana vrednost -&gt; ni najdena na spustnem seznamu!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Noben</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Talna obloga</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Površina stropa</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Površina stene</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Obrobna letev</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Dodatni materiali</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>VSOTA</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Sintaksa ni veljavna: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Težaven znak: %1</translation>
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
        <translation>Podrobnosti funkcije:</translation>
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
        <translation>Po številki naraščajoče</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Po številki padajoče</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Po imenu naraščajoče</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Po imenu padajoče</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Prilagojen vrstni red</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Upravljanje prilagojenega vrstnega reda</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Ta naslov ne sme ostati prazen.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Ta naslov je pridržan za oznako zadnjega shranjevanja.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vse je v redu!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Ta naslov je pravilen, ni težav!</translation>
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
        <translation>Uredi datoteko pravil izračuna</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Shrani kot</translation>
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
        <translation>Prilepi (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Obnovi datoteko s pravili izračuna</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Obrt</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Vrsta objekta</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Enota</translation>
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
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Išči formule, ki vsebujejo napake</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Odpri urejevalnik formul</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Prevod</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Izbriši vse</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>VobCodeTables</name>
    <message>
        <source>Volume</source>
        <translation>Prostornina</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Površina</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Tla</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Stranska površina</translation>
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
        <translation>število narekovajev ni pravilno</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>število znakov &apos;@&apos; ni pravilno</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>število oklepajev ni pravilno</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>ni pravilno</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Formula se konča z neveljavnim znakom</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Sintaksa ni veljavna: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Seznami, poročila, definicija količin</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definicija količin po standardu VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>prelom vrstice</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>»%1«</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Pravilo %1 vsebuje %2 v %3: datoteka pravil ga ne bi mogla znova prebrati. Odstranite to in znova shranite.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Za vse vrste objektov</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S katero koli obrtjo</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>In s katero koli enoto</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Ta objekt bo vedno izpuščen iz popisa količin</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Izračun bo vedno izveden</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Sicer bo ta objekt izpuščen iz popisa količin.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Za objekte vrste: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>Z obrtjo: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>In z enoto: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Izračun bo izveden, če: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Obrt</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Enota</translation>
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
        <translation>Uredi datoteko pravil izračuna</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Datoteka ni bila shranjena.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prebrskaj</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Ta oblika datoteke ni podprta.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Datoteke s pravili izračuna ni bilo mogoče najti.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Ta formula je videti pravilna!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Ali res želite izbrisati te elemente?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Odpri mapo</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Ni najdene formule z napako!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Urejanje</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>Datoteka VOB</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>Datoteka VOB %1</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>Datoteka DAT</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nov katalog</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Ustvari</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Spremeni nastavitve</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Pretvori</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Uvozi</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Ta katalog že obstaja.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Brez</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Žal se mora ime izbrane mape končati z &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Vse nastavitve tega projekta izhajajo iz STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Skrij dodatne možnosti</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Prikaži več možnosti</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Zunanja knjižnica</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Ta zbirka podatkov je zbirka komponent.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Ta zbirka podatkov je že katalog Quillory.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Pozor, napačna nastavitev različice Tarvelo in poti do podatkov</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>lahko povzroči izgubo podatkov ali poškodbo kataloga</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Mapa ne obstaja</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Ta zbirka podatkov ni bila prepoznana.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Te zbirke podatkov ni mogoče pretvoriti v katalog.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Ali želite nadaljevati?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Datoteka Tarvelo</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Datoteka DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Datoteka ARA</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Datoteka KAT</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Datoteka XML</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Izhod</translation>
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
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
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
        <translation>Ali želite izbrisati to priljubljeno?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Ali želite shraniti spremembe?</translation>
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
        <translation>Ta naslov ne sme ostati prazen.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Znak &apos; | &apos; ni dovoljen, žal!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Ta naslov že obstaja, njegove nastavitve bodo posodobljene!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Ta naslov je že v uporabi.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vse je v redu!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Ustvari</translation>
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
        <translation>Sloji</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardni</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Slog površine</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Brez</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Disk je poln.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>Dosežena je kvota prostora na disku.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Dostop je zavrnjen.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Datoteka je samo za branje.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Nosilec je samo za branje.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Napaka pri branju ali pisanju nosilca.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Datoteka ali mapa ne obstaja.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Del poti ni mapa.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Pot označuje mapo.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Ime datoteke je predolgo.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Odprtih je preveč datotek.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Datoteka je prevelika.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Datoteka in njen cilj sta na različnih nosilcih.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Datoteko uporablja drug program.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Datoteka s tem imenom že obstaja.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Sistemska napaka %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Datoteke %1 ni bilo mogoče izbrisati: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Vsebine datoteke ni mogoče prebrati.</translation>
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
        <translation>Ustreza oznaki/materialom v programu Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Material lahko vsebuje komponente ali povezave</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Ustreza izračunanim elementom, ki so prikazani v poročilih programa Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponenta ne more vsebovati podrejenih</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Bližnjica do komponent drugega materiala</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Povezava ne more vsebovati podrejenih</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Material lahko vsebuje SAMO komponente</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Ta material je uporabljen</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>krat kot povezava</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkcija_Površina_tal</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkcija_Površina_stropa</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkcija_Površina_stene</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkcija_Površina_obrobne_letve</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkcija_Dodatni_materiali</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutna vrednost</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Kvadratni koren</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokroževanje na najbližje celo število</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokroževanje navzdol na celo število</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokroževanje navzgor na celo število</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Vrednost besedila</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Decimalno zaokroževanje</translation>
    </message>
    <message>
        <source>et</source>
        <translation>in</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>ali</translation>
    </message>
    <message>
        <source>non</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sosednji element</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podrejeni</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina slojev</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Polnilo</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Prostor</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalno število</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Potrditveno polje</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Urejevalno spustno polje - Besedilo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Urejevalno spustno polje - Decimalno število</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Urejevalno spustno polje - Celo število</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neurejevalno spustno polje - Celo število</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Besedilo - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Celo število - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Decimalno število - Formula</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>grebenski špirovec</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>omarica za roleto</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>dimnik</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>menjalnik</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>špirovec</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>kritina</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>plošča</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>inštalacijski element</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>poljuben element</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvojne klešče</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>enojne klešče</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>etaža</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>preklada</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>stena</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>lega</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>lega-špirovec</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>prostori</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>prostori - tla</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>prostori - stena</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>prostori - obrobna letev</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>prostori - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>stebriček</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>steber</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>nosilec</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>temeljna plošča</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>zaključna dela</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>točkovni temelj</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>tramič</translation>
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
        <translation>Prišlo je do napake.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Datoteka je žal videti prazna</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Naslova ne smete pustiti praznega.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Ta naslov je zaščiten.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>je eno od imen datotek, prepovedanih v sistemu Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>je eden od znakov, prepovedanih v sistemu Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Ime kataloga ne sme presegati 27 znakov</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Ime datoteke ne sme presegati 27 znakov, ime datoteke je bilo skrajšano.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Številka dneva ni veljavna (večja od %1), žal!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Datoteka &apos;.prj&apos; ne obstaja v mapi PRJ</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Napredno upravljanje virov</translation>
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
        <translation>poveži obstoječi projekt</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Temu projektu trenutno ni dodeljen noben katalog.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>kataloga, dodeljenega temu projektu, ni bilo mogoče najti</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Projekt ne obstaja v začasni mapi programa Tarvelo.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Čas za dostop do strežnika je potekel.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>Dostop do strežnika ni mogoč.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Določanje velikosti slike žal ni uspelo.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Velikost izbrane ikone presega 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Izberite manjšo ikono</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uporabniški atribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atribut uvoza</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznan atribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celo število</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Decimalno število</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Datoteka ni dostopna</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>V datoteki je bila zaznana napaka</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Datoteka je prevelika: %1 MB, program pa prebere največ %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalog gnezdi svoje elemente v več kot %1 ravni: ni ga mogoče prebrati.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>Arhiv je zavrnjen: več njegovih datotek si deli iste podatke.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>Arhiv je zavrnjen: razpakiran bi zasedel več kot %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>V programu Tarvelo morate ustvariti povezavo projekta:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Odpiranje tega kataloga bi zahtevalo približno %1 MB pomnilnika, ta računalnik pa ima na voljo %2 MB: odpre lahko kataloge velikosti največ %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Datoteke ni mogoče najti.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Datoteke ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Datoteka ni katalog: njen korenski element ni TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalog gnezdi svoje elemente v več kot %1 ravni v vrstici %2: ni ga mogoče prebrati.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Datoteka se konča v vrstici %1, pred koncem kataloga.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Datoteka ni pravilno oblikovan XML: napaka v vrstici %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>Izbrana ikona je večja od %1 × %1 slikovnih pik</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>Varnostna kopija datoteke %1 ni uspela: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Mape za varnostne kopije %1 ni bilo mogoče ustvariti: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>bajti zunaj navedenega kodiranja (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>osamljen »&amp;« (pisati je treba &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>neznana entiteta »%1«</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>končna oznaka »%1« namesto »%2«</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Datoteka ni pravilno oblikovan XML: %1 v vrstici %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>komentarji</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>navodila za obdelavo</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>razdelki CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>besedilo med elementi</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>deklaracija vrste dokumenta</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>neznani elementi XML</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>neznani atributi XML</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Ta katalog vsebuje podatke, ki jih urejevalnik ne ohrani: %1 (prvi v vrstici %2). Ob prvem shranjevanju bodo izgubljeni; do takrat datoteka ostane nespremenjena.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Zadnje shranjevanje</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>Mapa varnostnih kopij %1 ne more hraniti vseh kopij datoteke %2: prejšnje kopije se zamenjajo ali premaknejo v koš.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Noben program na tem računalniku ni mogel odpreti %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Noben program na tem računalniku ni mogel odpreti priročnika. Odprite ga z bralnikom PDF, nahaja se tukaj: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Datoteka je kodirana v UTF-32, ki ga urejevalnik ne bere: shranite jo v UTF-8 ali UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>Datoteka v vrstici %1 uporablja entiteto »%2«, ki jo deklarira sama: urejevalnik ne bere entitet, deklariranih v datoteki.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Varnostne kopije %1 ni bilo mogoče preimenovati: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Datoteke %1 ni bilo mogoče premakniti v koš: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/llll</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>mm/dd/llll</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>Število znakov &apos; / &apos; ni pravilno, žal!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Številka dneva ni veljavna (enaka 0), žal!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Številka meseca ni veljavna (enaka 0), žal!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Številka meseca ni veljavna (večja od 12), žal!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>urejevalniku neznano kodiranje »%1«</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>urejevalniku neznana različica XML »%1«</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>prazno ime kodiranja</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (priročnik v francoščini)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>Delovni zvezek %1 nima nobenega delovnega lista za branje: dodajte mu list s seznamom.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Aktivni list delovnega zvezka %1 je prazen: pred shranjevanjem delovnega zvezka prikažite list s seznamom, saj se prebere prav ta.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Naslov stolpca %1 ni besedilo: prva vrstica mora kot besedilo vsebovati naslov vsakega stolpca (Type, Parent, Attribute in Value ali številke in imena atributov).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Vrstica %1: pred tem atributom ni nobene mape, materiala ali komponente; prezrt je.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Vrstica %1: številka atributa »%2« ni celo število; vrstica je prezrta.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Vrstica %1: nadrejenega elementa »%2« ni med elementi zgornjih vrstic; vrstica je prezrta. Preverite ime, zapisano v stolpcu Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Vrstica %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Vrstica %1: list ima manj kot devet stolpcev, seznam Pendrix pa jih ima vsaj devet; vrstica je prezrta.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Vrstica %1: celica vrste (stolpec %2) ne vsebuje besedila; vrstica je prezrta.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Vrstica %1: vrsta »%2« ni vrsta vrstice Pendrix (Element, Position, Link, Hinweis ali Raumelement); vrstica je prezrta.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Vrstica %1: celica kode (stolpec %2) je prazna ali ni besedilo; vrstica je prezrta.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Vrstica %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Vrstica %1: list ima manj kot šest stolpcev, cenik TeamSystem pa jih ima vsaj šest; vrstica je prezrta.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Izdelek %1: nima kode; prezrt je.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Izdelek %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Vrstica %1: merska enota nima identifikatorja (unitaDiMisuraId); prezrta je, izdelki, ki se sklicujejo nanjo, pa ostanejo brez enote.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Datoteke %1, kazala kataloga Velkor, ni mogoče najti: izberite mapo kataloga, ki jo vsebuje.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Datoteka %1 ne vsebuje nobenega poglavja: katalog Velkor je prazen ali poškodovan.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Vrstica %1 datoteke %2 presega %3 MB: datoteka je poškodovana, zato preostanek ni prebran.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Poglavje »%1« navaja datoteko zunaj mape kataloga: prezrto je.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Poglavje %1 kaže na datoteko %2, ki je bila že prebrana za drugo poglavje: drugič se ne bere.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>Tabela %1 nima korenskega zapisa (vrste X): ni popolna zbirka podatkov komponent Zorv.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>Koren tabele %1 ne vsebuje nobenega elementa: ni česa prebrati.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>Mapa »%1« ne vsebuje nobenega elementa: izpuščena je.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Zapis %1: komponenta %2 je v korenu zbirke podatkov, kjer so lahko le mape; prezrta je.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>»%1« meša elemente različnih vrst, med njimi »%2«: katalog bo treba pred uporabo popraviti.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Povezava »%1« v »%2« je odstranjena: zbirka podatkov ne vsebuje nobenega materiala s tem imenom.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>Tabele %1 ni mogoče najti: preverite, ali datoteka na tem mestu še obstaja.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>Tabele %1 ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Datoteka %1 ni berljiva tabela dBase: poškodovana je ali druge oblike. Znova jo shranite iz programa, ki jo je zapisal.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>Tabela %1 navaja neznan nabor znakov (%2): njena besedila se berejo kot windows-1252, zato so črke s strešicami lahko napačne. Shranite tabelo v UTF-8 ali windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Datoteke dolgih besedil %1 tabele %2 ni mogoče najti: ta besedila ostanejo prazna. Postavite jo poleg tabele.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Datoteke dolgih besedil %1 tabele %2 ni mogoče prebrati ali pa je poškodovana: ta besedila ostanejo prazna.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Druge neberljive vrednosti tabele %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Vrednosti polja %1 zapisa %2 tabele %3 ni mogoče prebrati: ostane prazna.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>Tabela %1 nima zapisa %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Zapisa %1 tabele %2 ni mogoče prebrati: tabela je okrnjena ali poškodovana. Znova jo shranite iz programa, ki jo je zapisal.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Polje %1 zapisa %2 tabele %3 vsebuje znake, ki jih njegov nabor znakov (%4) ne določa: popravite to besedilo v programu, ki je zapisal tabelo.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Polje %1 tabele %2 vsebuje znake, ki jih njegov nabor znakov (%3) ne določa, prvič v zapisu %4: izpuščeni so. Popravite ta besedila v programu, ki je zapisal tabelo.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Polje %1 tabele %2 je vrste, ki je program ne bere (%3): ostane prazno.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Branje datoteke %1 se je ustavilo zaradi nepričakovane napake: podrobnosti so zapisane v dnevniku programa.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Datoteke %1 ni mogoče odpreti: preverite, ali še obstaja in ali jo smete brati.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>Delovnega zvezka %1 ni mogoče prebrati: poškodovan je ali pa ni delovni zvezek programa Excel (.xlsx). Odprite ga v programu za preglednice in ga znova shranite v obliki .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Datoteke %1 ni mogoče prebrati: prazna je, poškodovana ali pa ni datoteka XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>Datoteka %1 nima stolpca kode: stolpcu s kodami dajte naslov %2, številko atributa kode, ali ime tega atributa.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Stolpec %1: naslov »%2« ni niti številka niti znano ime atributa; stolpec je prezrt.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Stolpec %1: atribut %2 že ima stolpec; ta je prezrt.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Vrstica %1: vrstica se konča pred stolpcem %2; ta atribut je izpuščen.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Vrstica %1: vrstica se konča pred stolpcem kode ali opisa; prezrta je.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>»%1« je ugnezden v več kot %2 ravni, več, kot jih katalog dopušča: kar je pod njim, je prezrto.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>»%1« vsebuje samega sebe: prezrt je. Popravite njegov nadrejeni element v zbirki podatkov.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>»%1« ne more biti v »%2« (mapa vsebuje elemente iste vrste, material komponente): prezrt je.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>»%1« ne more biti na prvi ravni, ki vsebuje le mape: prezrt je.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… in še %Ln vrstica</numerusform>
            <numerusform>… in še %Ln vrstici</numerusform>
            <numerusform>… in še %Ln vrstice</numerusform>
            <numerusform>… in še %Ln vrstic</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Stolpec %1: Tarvelo ne določa atributa %2; njegove vrednosti se berejo takšne, kot so.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… in še %Ln stolpec</numerusform>
            <numerusform>… in še %Ln stolpca</numerusform>
            <numerusform>… in še %Ln stolpci</numerusform>
            <numerusform>… in še %Ln stolpcev</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Vrstica %1: vrstica ne vsebuje nobenega ločila; prezrta je.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Vrstica %1: vsa polja vrstice so prazna; prezrta je.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>komponenta %1 ne sledi nobenemu materialu s krajšo kodo, ki bi jo vseboval; prezrta je.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>element %1 ne sledi nobeni mapi s krajšo kodo, ki bi ga vsebovala; prezrt je.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Zapis %1: polje %2 manjka ali ne vsebuje celega števila; zapis je prezrt.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Zapis %1: polje %2 manjka ali ne vsebuje besedila; zapis je prezrt.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Zapis %1: njegov identifikator (polje VWCID) je prazen; zapis je prezrt.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Zapis %1: njegova zaporedna številka (polje VWSRT) je -1, kar zapis izloči; prezrt je.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>na najvišji ravni kataloga</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>v mapi »%1«</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>v materialu »%1«</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>v »%1«</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Mapa brez imena %1 je prezrta z vsem, kar vsebuje: v datoteki ji dajte ime, da bo prebrana.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Povezava brez imena %1 je prezrta: v datoteki ji dajte ime materiala, na katerega kaže.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Element brez imena %1 je prezrt z vsem, kar vsebuje: njegova koda (atribut %2) je prazna ali manjka. V datoteki mu dajte kodo, da bo prebran.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>Element »%1« %2 je prezrt z vsem, kar vsebuje: eden od njegovih atributov nima številke. V datoteki temu atributu dajte njegovo številko (id), da bo element prebran.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Atribut »%1« elementa »%2« je prezrt: njegova številka ni celo število. Popravite jo v datoteki, da bo prebran.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Element »%1« %2 je prezrt z vsem, kar vsebuje: nima nobenega atributa. V datoteki mu dajte vsaj njegovo kodo (atribut %3), da bo prebran.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Material »%1« %2 nosi ime drugega materiala kataloga (ne glede na velike in male črke): preimenovan je v »%3«. Dajte mu drugo ime, če to ne ustreza.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Kataloga %1 ni mogoče prebrati. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Kataloga %1 ni mogoče odpreti. %2 Preverite, ali še obstaja in ali ga imate pravico brati.</translation>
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
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Dodajanje</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Premik</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Premik v mapo</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Ali res želite izbrisati ta element?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Ali res želite izbrisati te elemente?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>En element ni bil izbrisan, še vedno se uporablja kot povezava.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Nekateri elementi niso bili izbrisani, še vedno se uporabljajo kot povezave.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Izreži/Prilepi</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepi</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Izrezanega elementa ni mogoče prilepiti vanj samega ali v enega od njegovih podrejenih elementov.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>En element ni bil zamenjan, še vedno se uporablja kot povezava: njegova kopija je bila dodana poleg njega.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Nekateri elementi niso bili zamenjani, še vedno se uporabljajo kot povezave: njihove kopije so bile dodane poleg njih.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Nekatere povezave niso bile prilepljene: katalog nima več materiala s tem imenom.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Kam želite dodati ta element?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Kam želite dodati te elemente?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Koren hierarhije</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>»%1« vsebuje 1 podrejeni element. Ali ga želite tudi dodati?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>»%1« vsebuje podrejene elemente. Ali jih želite tudi dodati?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S podrejenim elementom</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S podrejenimi elementi</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Brez podrejenega elementa</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Brez podrejenih elementov</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>»%1« že obstaja!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Kaj želite storiti?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n element že obstaja!</numerusform>
            <numerusform>%n elementa že obstajata!</numerusform>
            <numerusform>%n elementi že obstajajo!</numerusform>
            <numerusform>%n elementov že obstaja!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Posodobi, s podrejenimi</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Zamenjaj, s podrejenimi</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Podvoji, s podrejenimi</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrani ta atribut s seznama</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Datoteka INI</translation>
    </message>
</context>
</TS>
