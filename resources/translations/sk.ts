<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Šablóna sady atribútov</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Upraviť možnosti:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Zobraziť šablóny</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Nie je vybraný žiadny prvok hierarchie.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Aktuálny prvok, žiaľ, nemôže prijať odkaz</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>V tomto katalógu nie je žiadny odkaz.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Chcete zobraziť šablóny atribútov?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiál sa nenašiel.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponent sa nenašiel.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribút Tarvelo</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Zobraziť náhľad textúry</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrať textúru</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Zdá sa, že vybraná textúra neexistuje</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Vyhľadať textúru</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpoužívanejšie</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovšie</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>Súbor SURF</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation>Importovať obľúbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovať obľúbené</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hľadanie</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Všetky atribúty Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Obľúbené materiály</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Obľúbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Používateľský atribút</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribút importu</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architektúra všeobecne</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atribúty materiálu</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektúra - množstvá</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektúra - špeciálne</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektúra - krytina strechy</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dvere, okná</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, obytná plocha, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inžinierske stavby</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Oceľové konštrukcie</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinná architektúra</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizmus</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Tepelná izolácia</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Výkres</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Index výkresu</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modelár terénu</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Zabudované diely</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Špeciálne prefabrikované konštrukčné prvky 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Špeciálne prefabrikované konštrukčné prvky 2</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Rôzne prefabrikované konštrukčné prvky</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Kataster vedení</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inžinierske staviteľstvo</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interné rozširujúce moduly</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikácia</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorové projekty</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentné rozmiestnenia</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TZB - vykurovanie</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TZB - vetranie</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>TZB - elektro</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>TZB - zdravotechnika</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>TZB - doplnky</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiály</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inžinierske stavby</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Švajčiarsko</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Stavebné atribúty AT</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Kontrola prekrytia</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Pridať</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončiť</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Názov </translation>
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
        <translation>Index vybranej položky</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozbaľovací zoznam je možné upravovať</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je možné upravovať</translation>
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
        <translation>Otvoriť kalendár</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Poradie v dátume: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Neplatný dátum: nebude uložený.</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribút Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Šrafovanie</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Vzor</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Výplň</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Štýl povrchu</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybranej položky</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je možné upravovať</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Obrazová plocha</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Zobraziť náhľad obrazovej plochy</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrať textúru</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Súbor obrázka</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>Súbor JPEG</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>Súbor TIF</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>Súbor TGA</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>Súbor BMP</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>Súbor MAC</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>Súbor MSP</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>Súbor PCD</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>Súbor PCT</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>Súbor PCX</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>Súbor PNG</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>Súbor PSD</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>Súbor RAS</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>Súbor WMF</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvoriť editor vzorcov</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvoriť obľúbené</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Zafarbiť páry zátvoriek</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribút Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybranej položky</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Zoznam vrstiev</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Typ čiary</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je možné upravovať</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Neplatná hodnota: nebude uložená.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Povolené hodnoty: od %1 do %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Povolené hodnoty: od %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Povolené hodnoty: do %1</translation>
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
        <translation>Zobraziť materiál</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Zoznam jeho komponentov</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Zobraziť komponent</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiál sa nenašiel.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponent sa nenašiel.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vybrať ikonu</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Názov </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Správa ikony</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Obnoviť ikonu priečinka</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Žiadna ikona</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Prehľadávať ikonu</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Najpoužívanejšie</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Najnovšie</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázok</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Naozaj chcete vložiť atribút do vybraných prvkov?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Naozaj chcete vložiť atribúty do vybraných prvkov?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>už existuje, chcete ho aktualizovať?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybranej položky</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribút Tarvelo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desatinné číslo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Názov obľúbenej položky</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstrániť atribút</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vystrihnúť/Vložiť</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Pozor, neznáme číslo atribútu!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Všetky atribúty Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Obľúbené materiály</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Obľúbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Vyberte zoznam obľúbených</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Odstrániť z obľúbených materiálov</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Pridať do obľúbených materiálov</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Odstrániť z obľúbených komponentov</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Pridať do obľúbených komponentov</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Odstrániť z obľúbených vzorcov</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Pridať do obľúbených vzorcov</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopírovať číslo do schránky</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopírovať názov do schránky</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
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
        <translation>Súbor CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>Import je dokončený, ale tieto čísla nie sú v Tarvele definované a boli preskočené: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Export prebehol úspešne!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Prehľadávať atribúty</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Importovať obľúbené: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Exportovať obľúbené: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnoviť zálohu</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posledné uloženie</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovať cestu do schránky</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Naozaj chcete obnoviť túto zálohu?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalóg bol obnovený.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Ak chcete toto obnovenie vrátiť, obnovte zálohu č. %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Katalóg bol obnovený, jeho súbor zobrazenia však nie.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Nie je otvorený žiadny katalóg.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Nenašla sa žiadna záloha.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Táto databáza nebola rozpoznaná.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nie je zadaná žiadna cesta.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát súboru nie je podporovaný.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Ak je tento súbor vo formáte CSV, je potrebné zmeniť jeho príponu.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Súbor nemožno prečítať: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Vzorec treba upraviť priamo v Tarvele</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Tento vzorec sa zdá byť správny!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Tento vzorec je &apos;používateľský&apos; vzorec.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Ak ho chcete zmeniť, musíte to urobiť v Tarvele.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Prebieha spracovanie ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Kalendár</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Zobraziť dnešný dátum</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Dnes</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>Katalóg nemožno otvoriť.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo ho nezobrazí</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Neodporúča sa používať &apos;test&apos; ako názov katalógu</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Názov katalógu nesmie presiahnuť 27 znakov</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Pri čítaní katalógu sa zistili chyby</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Niektoré atribúty vo zvolenej dátovej ceste neexistujú,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>Chcete tieto atribúty z katalógu odstrániť?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstrániť všetky</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Zmeniť dátovú cestu</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítava sa ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Ukladá sa katalóg ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Z databázy nebolo možné načítať žiadny prvok.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>Databáza neexistuje.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>aktuálne: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Prevod databázy: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Cesta neoznačuje súbor v priečinku.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Priečinky verzie Tarvelo katalógu sa nedajú nájsť.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Program nevie čítať databázy %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Niektoré pridané hodnoty sú mimo hraníc, ktoré Tarvelo prijíma: sú ponechané bez zmeny a označené v paneli.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Pridané texty obsahovali znaky, ktoré súbor XML nemôže obsahovať: každý zvislý tabulátor sa stal zalomením riadka, každý iný riadiaci znak medzi dvoma slovami medzerou a ostatné znaky boli odstránené.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Niektoré pridané dátumy nezodpovedajú žiadnemu dňu v kalendári: tieto atribúty boli pridané bez hodnoty.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Niektoré prvky bez kódu neboli pridané: ich kód je prázdny alebo obsahuje iba medzery či znaky, ktoré súbor XML nemôže obsahovať, a katalóg by ich nemohol znova načítať. Sú tu uvedené podľa svojho popisu.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>Do priečinka nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Pozor, tento katalóg už používa iný Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Zobrazený katalóg nie je otvorený katalóg.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Ukladá sa katalóg ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Nebola vybraná žiadna záloha.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Jej číslo nie je platné.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Nie je otvorený žiadny katalóg.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Priečinok %1 sa nepodarilo vytvoriť: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Chcete uložiť svoju prácu?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Zálohu %1 sa nepodarilo obnoviť: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Obnovený katalóg sa nepodarilo otvoriť a katalóg %1 sa nepodarilo vrátiť do pôvodného stavu: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Obnovený katalóg sa nepodarilo otvoriť: katalóg %1 bol vrátený do pôvodného stavu.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Súbor %1 sa nepodarilo vymeniť s jeho zálohou: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Prerušené obnovenie zálohy zanechalo súbor %1; nepodarilo sa ho vrátiť na jeho miesto.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>Prerušené uloženie v %1 sa nepodarilo dokončiť: katalóg možno nebol obnovený celý.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Katalóg %1 bol od otvorenia zmenený na disku. Chcete ho prepísať?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Prepísať</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložiť ako</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Tento katalóg používa odkazy, ktoré nie sú kompatibilné s Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 odmietne tento katalóg otvoriť.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Odkazy: zistená slučka: %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalóg</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Názov katalógu</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Verzia Tarvelo na použitie</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Kam uložiť katalóg</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Priečinok STD (odporúčané)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Údaje prevzaté z</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Projekt Tarvelo</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Vyberte projekt Tarvelo (súbor VXP)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Cesta k databáze</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Ďalšie možnosti</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Zobraziť ďalšie možnosti</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Predvolený atribút</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Ukážkový katalóg</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Zobraziť tento katalóg v prieskumníkovi súborov</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Odstrániť tento katalóg zo zoznamu</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Nie je možné odstrániť: ukážkový katalóg</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Nie je možné odstrániť: aktívny katalóg</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>„%1“ (%2, atribút %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>Prvok „%1“ obsahuje znak, ktorý súbor XML nemôže obsahovať (%2): katalóg nie je uložený, súbor %3 zostáva taký, aký bol.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 a %n ďalší</numerusform>
            <numerusform>%1 a %n ďalšie</numerusform>
            <numerusform>%1 a %n ďalších</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n dátum nie je zapísaný v poradí %1 katalógu: %2. Ukladá sa tak, ako je, a mohol by označovať iný deň; skontrolujte ho.</numerusform>
            <numerusform>%n dátumy nie sú zapísané v poradí %1 katalógu: %2. Ukladajú sa tak, ako sú, a mohli by označovať iný deň; skontrolujte ich.</numerusform>
            <numerusform>%n dátumov nie je zapísaných v poradí %1 katalógu: %2. Ukladajú sa tak, ako sú, a mohli by označovať iný deň; skontrolujte ich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Prvok bez názvu %1 nemožno uložiť: katalóg by ho nemohol znova načítať. Katalóg nie je uložený, súbor %2 zostáva bez zmeny; pomenujte tento prvok.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovať katalógy</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Názov projektu</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Priečinok PRJ nie je platný</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>sa nenašiel</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Žiadny projekt nepoužíva tento katalóg.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Žiadny katalóg nebol aktualizovaný.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Niektoré katalógy boli vynechané, pretože sa práve používajú.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo vám ponúkne ich aktualizáciu</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aktualizácia katalógov dokončená</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Priečinok %1 sa nepodarilo vytvoriť: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Katalóg %1 sa nepodarilo prečítať: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Projekt %1 nebol aktualizovaný: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovať katalógy</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Zobraziť / skryť popisy hierarchie</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Presun</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Presunúť materiály do nového priečinka</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Zobraziť odkazy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablóny</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Zobraziť šablóny</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložiť aktuálne atribúty ako novú šablónu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Zobraziť externú knižnicu</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Zoradenie</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastného poradia</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Pridať nový atribút</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atribútu</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Žiadny atribút</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Určte typ databázy</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Čítanie súboru %1 by vyžadovalo asi %2 MB pamäte, tento počítač má však k dispozícii %3 MB: zatvorte iné programy alebo rozdeľte zoznam do viacerých súborov.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Riadok %1 presahuje %2 MB: pravdepodobne v ňom zostali neuzavreté úvodzovky. Opravte súbor, aby sa dal prečítať.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Riadok %1: otvorené úvodzovky sa nikdy neuzavrú a zvyšok súboru sa číta ako jediný text. Uzavrite ich v súbore.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>Súbor %1 má menej ako dva riadky: potrebuje riadok s nadpismi a potom jeden riadok na každý prvok.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>Prvý riadok súboru %1 neobsahuje žiadny oddeľovač (tabulátor, „;“, „|“ alebo „,“): musí niesť nadpisy stĺpcov, oddelené rovnako ako hodnoty nasledujúcich riadkov.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Značka nie je text v „%1“</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Typ prvku tu nie je možný: %1 v „%2“</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Priečinok bez názvu v „%1“ preskočený</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Chýba číslo atribútu: „%1“ v „%2“ preskočený</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Atribút %1 neznámy pre Tarvelo v „%2“ preskočený</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Prvok bez názvu v „%1“ preskočený</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Názov priečinka nie je text v „%1“</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Názov komponentu nie je text v „%1“</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>Atribút %1 je pre „%2“ uvedený dvakrát: zachová sa iba jeho prvá hodnota.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Značka „%1“ je tam, kde sa čítajú iba značky priečinkov a komponentov: ignoruje sa.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Obľúbené Tarvelo</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Súbor %1 deklaruje entity XML, ktoré program nečíta: uložte ho znova z programu Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Kód úrovne %1 nie je text</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>Identifikátor nadradenej úrovne pre úroveň %1 nie je celé číslo</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Kód položky nie je text</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Úroveň položky %1 nie je celé číslo</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Priečinok úrovne %1 položky %2 sa nenašiel</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Podpoložke %1 nepredchádza žiadny materiál</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Cena podpoložky %1 nie je číslo</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>Databáza %1 sa nenašla: skontrolujte, či na tomto mieste stále existuje.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>Databázu %1 nemožno prečítať: je poškodená alebo to nie je databáza tohto formátu.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>Úroveň %1 („%2“) nemá kód: ignoruje sa spolu s tým, čo obsahuje.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Úroveň %1 má ako nadradenú úroveň %2, ktorú databáza pred ňou neobsahuje: ignoruje sa.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>Identifikátor úrovne nie je celé číslo: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Riadok %1 súboru: riadok tabuľky nemá štýl úrovne Pendrix; ignoruje sa.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Riadok %1 súboru: číslo bunky „%2“ nie je celé číslo; ignoruje sa.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Riadok %1 súboru: pozícia alebo odkaz nasleduje po „%2“, ktorý ich nemôže obsahovať; riadok sa ignoruje.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Materiál %1 nesie názov materiálu načítaného pred ním: premenúva sa na %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>„%1“ nenasleduje po žiadnom prvku úrovne nad svojou vlastnou, do ktorého by patril; ignoruje sa.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Odkaz %1 neodkazuje na žiadny materiál súboru: ignoruje sa.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>„%1“ nemá typ riadka Pendrix (Element, Position alebo Link); ignoruje sa.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>Na načítanie súboru %1 nestačí pamäť.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Čítanie súboru %1 sa zastavilo na neočakávanej chybe: podrobnosti sú zapísané v denníku programu.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Riadok %1 súboru: položka nemá kód (Tariffa); ignoruje sa.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Riadok %1 súboru: položka nemá prvok %2; táto hodnota zostáva prázdna.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Priečinok %1 nenasleduje po žiadnom priečinku prvej úrovne (s jednoznakovým kódom), ktorý by ho obsahoval; ignoruje sa.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Materiál %1 nenasleduje po žiadnom priečinku druhej úrovne (s kódom s dvoma až štyrmi znakmi), ktorý by ho obsahoval; ignoruje sa.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Komponent %1 nenasleduje po žiadnom materiáli (s kódom s piatimi až siedmimi znakmi), ktorý by ho obsahoval; ignoruje sa.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Pri pridávaní do ponuky Plugin došlo k chybe.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Spustite tento program ako správca.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Pridanie dokončené!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>Pridanie do ponuky Plugin je dokončené!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Chyba! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Neplatný index!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Pridaná hodnota -&gt; nenájdená v rozbaľovacom zozname!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Verzia Tarvelo na použitie</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Protokol chýb Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Odstrániť súbor</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nenašiel sa žiadny protokol chýb.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Chcete odstrániť tento protokol?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Dátum: %1</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportovať do Excelu</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Export prebehol úspešne!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>Zošit bol zapísaný, ale nepodarilo sa ho otvoriť.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Zošit %1 sa nepodarilo pripraviť v dočasnom priečinku %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Súbor Excel</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovacie práce</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Typ dokončovacích prác </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Soklová lišta</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Zvislá plocha (stena)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplnkové materiály</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informácia / atribút na načítanie</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Vrstvy na vyhodnotenie</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Horná</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Poznámky k dokončovacím prácam</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Pri výbere viacerých vrstiev sa sčítajú alebo vypíšu alfanumericky (oddeľovač &apos;/&apos;)</translation>
    </message>
</context>
<context>
    <name>Formatting</name>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Veľké písmená</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Malé písmená</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zameniť veľké a malé písmená</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prvé písmeno veľké</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Začiatočné písmená veľké</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Prevziať text atribútu &apos;Kód&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Prevziať text atribútu &apos;Kód&apos; veľkými písmenami</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Prevziať text atribútu &apos;Kód&apos; malými písmenami</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hľadanie</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Prevziať hľadanú hodnotu</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Prevziať hľadanú hodnotu veľkými písmenami</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Prevziať hľadanú hodnotu malými písmenami</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Vytvoriť vzorec</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovacie práce</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Zobraziť pomocníka</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otvoriť obľúbené</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Zafarbiť páry zátvoriek</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dvere, okná</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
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
        <translation>Chcete uložiť zmeny?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Pred</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nenašiel sa žiadny vzorec s chybou!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Oprava vzorcov</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Chcete opraviť %n rovnaký vzorec?</numerusform>
            <numerusform>Chcete opraviť %n rovnaké vzorce?</numerusform>
            <numerusform>Chcete opraviť %n rovnakých vzorcov?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Správca vzorcov</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Súbor obľúbených vzorcov nie je možné prečítať:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Bol ponechaný bez zmeny: opravte ho alebo ho odstráňte.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Otvoriť správcu obľúbených</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Uložiť tento vzorec do</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Vzorec bol pridaný do obľúbených</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Chcete otvoriť správcu obľúbených vzorcov?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>Vzorec zostáva v správcovi obľúbených vzorcov, odkiaľ ho môžete uložiť.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vybrať ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrániť ikonu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informácie o vybranom vzorci</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Rodina</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvoriť editor vzorcov</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Zafarbiť páry zátvoriek</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Tento názov nemôže zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Tento názov je správny, žiadny problém!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Chcete odstrániť tento obľúbený vzorec?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplikovať</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Všeobecná matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Jednotky a prevod uhlov</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analýza údajov a textu</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funkcie Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na %1 a výsledky sčíta alebo spojí pomocou &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolútna hodnota</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre</source>
        <translation>Druhá mocnina čísla</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Prirodzený logaritmus (základ e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Dekadický logaritmus (základ 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Exponenciálna funkcia so základom e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Určí znamienko -&gt; vráti 1 ak &gt;0 | 0 ak sa rovná 0 | -1 ak &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Goniometrická funkcia sínus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Goniometrická funkcia kosínus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Goniometrická funkcia tangens</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Vráti arkussínus, čiže inverzný sínus čísla</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Vráti arkuskosínus, čiže inverzný kosínus čísla</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Vráti arkustangens, čiže inverzný tangens čísla</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Vráti hyperbolický sínus čísla</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Vráti hyperbolický kosínus čísla</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Vráti hyperbolický tangens čísla</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokrúhli na najbližšie celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokrúhli nadol na celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokrúhli nahor na celé číslo</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radiány na stupne</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Stupne na radiány</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Radiány na grady</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Grady na radiány</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Priemer (najviac) 10 argumentov oddelených bodkočiarkami</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum (najviac) 10 argumentov oddelených bodkočiarkami</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Najviac 10 argumentov oddelených bodkočiarkami</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binárna analýza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokrúhli ľubovoľnú číselnú hodnotu na zadaný počet desatinných miest</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtruje niekoľko číselných hodnôt atribútu a vráti 0 alebo 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Zistí ľubovoľné hodnoty z textov</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;Môj dom má 6 spální a 2 kúpeľne&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Vráti zadaný počet znakov reťazca od zadanej pozície</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;Môj dom má 6 spální a 2 kúpeľne&quot; ; 12 ; 8) =&gt; 6 spální</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Umožňuje získať formátovaný výstup hodnôt</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Umožňuje získať hodnotu atribútu nadradeného objektu</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Umožňuje získať hodnotu atribútu podriadeného prvku objektu</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>všetkých susedných podlahových plochách</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>všetkých susedných stropných plochách</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>všetkých susedných zvislých plochách</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>všetkých susedných soklových lištách</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>všetkých susedných materiáloch</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>všetkých susedných otvoroch</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>všetkých susedných strešných otvoroch</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>všetkých susedných dverových otvoroch</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>všetkých susedných nikách</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>všetkých susedných stenách</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>všetkých susedných miestnostiach</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>všetkých susedných stĺpoch</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>všetkých susedných makrách okien</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>všetkých susedných makrách dverí</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>všetkých susedných strešných oknách</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>všetkých susedných oknách</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>všetkých susedných dverách</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>všetkých susedných strechách</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>všetkých susedných vrstvách striech</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Vyhodnotí vzorec na požadovanom topologickom objekte</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Umožňuje získať prvky PARENT výstuže.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribút@; hodnota_1; hodnota_2; hodnota_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Umožňuje zistiť, koľko dielov s daným názvom obsahuje prefabrikovaný prvok.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Vráti text skupiny, ktorej rozsah hodnôt obsahuje číslo.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Počet makier otvorov (voliteľne s podmienkou).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Umožňuje sčítať niekoľko hodnôt</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Použitie</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Názov objektu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Pomocník a podpora</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončiť</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Predstavenie Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Rozhranie: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Rozhranie: Hierarchia</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Rozhranie: Atribúty</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Zmena jazyka</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Pripojenie katalógu k projektu</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Nastavenie zobrazenia katalógu v Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Výber materiálu z katalógu v Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Vytvorenie výkazu výmer</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Obnoviť údaje Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Čítanie protokolov chýb Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Čo je katalóg</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalóg</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Prevod databázy Zorv na katalóg</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvoriť katalóg</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Zmena nastavení katalógu</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Správa zoznamu posledných katalógov</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Uloženie katalógu</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplikovanie katalógu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Aktualizácia katalógov vašich projektov</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnoviť zálohu</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Čo je priečinok</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Vytvorenie nového priečinka</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Odstránenie priečinka</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Vystrihnutie/kopírovanie priečinka</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Vloženie priečinka</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Zmena ikony priečinka</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Čo je materiál</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Vytvorenie nového materiálu</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Odstránenie materiálu</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Vystrihnutie/kopírovanie materiálu</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Vloženie materiálu</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Čo je komponent</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Vytvorenie nového komponentu</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Odstránenie komponentu</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Vystrihnutie/kopírovanie komponentu</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Vloženie komponentu</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Čo je odkaz</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Vytvorenie nového odkazu</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Odstránenie odkazu</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Vystrihnutie/kopírovanie odkazu</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Vloženie odkazu</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Čo je atribút</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Pridanie atribútu</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Správa obľúbených atribútov</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Odstránenie atribútu</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Vystrihnutie/kopírovanie atribútu</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Vloženie atribútu</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Správa poradia zobrazenia atribútov</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Ako fungujú vzorce</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Editor vzorcov</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Vytvorenie vzorca</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Hľadanie vzorcov obsahujúcich chyby</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Pomocník Tarvelo: funkcie</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Pomocník Tarvelo: atribúty</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Pomocník Tarvelo: dvere a okná</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Uloženie vzorca do obľúbených</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Použitie vzorca z obľúbených</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Správa obľúbených vzorcov</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Hľadanie v katalógu</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Správa filtrov hľadania</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Nájsť a nahradiť</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Čo je šablóna</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Vytvorenie šablóny</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Správa atribútov šablóny</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Správa šablón</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Import/export šablóny</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Čo je externá knižnica</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Pridanie externej knižnice</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Správa externých knižníc</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Import prvkov do katalógu</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Synchronizácia prvkov katalógu</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Úvod</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalóg</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Šablóna</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Článok</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Zobraziť článok</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopírovať odkaz do schránky</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Rozbaliť všetko</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Zbaliť všetko</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Catalogue</source>
        <translation>Katalóg</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Celý katalóg</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Celý katalóg (priečinky)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Celý katalóg (priečinky 1. úrovne)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Výber (priečinky)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Výber (1. úroveň)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Celý katalóg (materiály)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Výber (materiály)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Prázdne</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Pridanie</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Presun</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vystrihnúť/Vložiť</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Zmena ikony</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstrániť atribút</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Vystrihnúť atribút</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>zmena atribútu: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>zmena: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Presun do priečinka: %1</translation>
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
            <numerusform>%1: %n prvok</numerusform>
            <numerusform>%1: %n prvky</numerusform>
            <numerusform>%1: %n prvkov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Priradená knižnica</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovať obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Priradiť tento katalóg</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnoviť predvolené nastavenia</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prehľadávať</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalóg</translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Priradená knižnica</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Rýchla konfigurácia</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Priradiť tento katalóg</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnoviť predvolené nastavenia</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovať obľúbené</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Ďalšie možnosti</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Táto databáza nebola rozpoznaná.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Priradená knižnica</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Súbor XML</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Stavebný prvok</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Soklová lišta</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Miestnosť</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Pozemok</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Schodisko</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Makro parapetu okna</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Plošný objekt</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Líniový objekt</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Priradená knižnica</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Zmena vykonaná</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výber</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Vybrať predvolené</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prehľadávať</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedávne katalógy</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Táto databáza nebola rozpoznaná.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Súbor bohužiaľ nevyzerá ako katalóg!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Prestať používať</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Prestať používať knižnicu „%1“?
Zostane v zozname karty „%2“, odkiaľ ju môžete znova použiť.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upraviť parametre</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Pridať externú knižnicu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>už existuje</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Súbor knižnice</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Súbor katalógu</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Názov nesmie zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Súbor DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Súbor ARA</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>Súbor XLSX</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Súbor CSV</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>Súbor FIC</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Súbor KAT</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>Súbor MXDB</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>Súbor XPWE</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Obľúbená položka – %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Všetky prvky knižnice</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Prvky vybrané v knižnici</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Vytvoriť chýbajúce atribúty</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atribúty na synchronizáciu</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žiadne prvky na export.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Súbor INI</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Zbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť hľadanie</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovať</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hľadanie</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Nemožno pridať</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Pridať vybrané prvky</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Vybrať atribút</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítava sa ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Bola zistená jedna alebo viac chýb</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Zbaliť</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopírovať hodnotu do schránky</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>je teraz vo vašej schránke!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Nič nebolo pridané: priečinok katalógu nemôže obsahovať komponenty. Pridajte komponenty z %1 do materiálu.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Nájsť a nahradiť</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>je potrebné vybrať atribút</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizácia</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Žiadny prvok nebol synchronizovaný.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Pre funkciu: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Možno pridať:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n prvok bol aktualizovaný.</numerusform>
            <numerusform>%n prvky boli aktualizované.</numerusform>
            <numerusform>%n prvkov bolo aktualizovaných.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Pridať externú knižnicu</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upraviť parametre</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Odstrániť vybranú externú knižnicu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otvoriť pomocníka</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Aktívna</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>Zoznam externých knižníc nie je čitateľný: nebol zmenený a bola vytvorená kópia.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Chcete odstrániť knižnicu?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosiahli ste maximálny počet externých knižníc.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomocník nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Ako vytvoriť externú knižnicu XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Ako vytvoriť externú knižnicu Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Prestať používať</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovať cestu do schránky</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>Zoznam externých knižníc nie je čitateľný: nebol zmenený, ale jeho kópiu sa nepodarilo vytvoriť.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Upozornenie: formát súborov Fic programu GIMI už nie je podporovaný.
Knižnicu GIMI teraz môžete exportovať vo formáte XML.
Ďalšie informácie vám poskytne spoločnosť Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Odkaz nie je možný: slučka</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Pridať nový odkaz</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Materiál - Aktuálny</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Odkaz nie je možný: slučka</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Súbor katalógu</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Zobrazený katalóg nie je otvorený katalóg.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Chcete otvoriť tento nový katalóg?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalóg</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importovať databázu</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otvoriť katalóg</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Zmeniť dátovú cestu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovať katalógy</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnoviť zálohu</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedávne katalógy</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Zmeniť jazyk</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportovať do Excelu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Otvoriť priečinok aplikácie</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Otvoriť priečinok exportov</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Otvoriť priečinok nastavení</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Otvoriť priečinok katalógu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Otvoriť zvolený dátový priečinok</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Otvoriť katalóg v textovom editore</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Otvoriť súbor jednotiek</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Obnoviť údaje Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Protokol chýb Tarvelo</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Upraviť súbor pravidiel výpočtu</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Priradená knižnica</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Prispôsobiť priečinky Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Obnoviť predvolené priečinky Quillory</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Otvoriť priečinok STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Otvoriť priečinok PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Otvoriť priečinok PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Otvoriť priečinok ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Otvoriť priečinok USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Otvoriť priečinok TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Obnoviť nastavenia &apos;Už nezobrazovať&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Malé ikony</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Stredné ikony</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Veľké ikony</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Veľmi veľké ikony</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Dátová cesta</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Otvoriť dátovú cestu</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalóg</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Otvoriť katalóg</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Zobraziť hlavnú ponuku</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Vytvoriť nový katalóg (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Otvoriť katalóg (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Uložiť katalóg (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Uložiť katalóg do nového priečinka (Ctrl + Shift + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Zmeniť dátovú cestu</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Aktualizovať projekty používajúce tento katalóg (Ctrl+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Späť (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Znova (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť hľadanie</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Hľadať vzorce obsahujúce chyby</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Nájsť a nahradiť</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Rozbaliť všetky priečinky a materiály</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Zbaliť všetky priečinky a materiály</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Posunúť prvok(y) v hierarchii nahor (Ctrl + klik = umiestniť na začiatok)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Posunúť prvok(y) v hierarchii nadol (Ctrl + klik = umiestniť na koniec)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Pridať priečinok (Ctrl + klik = pridať viac priečinkov)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Pridať nový materiál (Ctrl + klik = pridať viac materiálov)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Pridať jeden alebo viac materiálov podľa šablóny atribútov (Ctrl + klik = pridať viac materiálov)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Pridať nový komponent (Ctrl + klik = pridať viac komponentov)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Pridať jeden alebo viac komponentov podľa šablóny atribútov (Ctrl + klik = pridať viac komponentov)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Pridať nový odkaz</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Pridať existujúci odkaz</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Pridať nový atribút</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Pridať jeden alebo viac atribútov podľa šablóny atribútov</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstrániť (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Vystrihnúť (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovať (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepiť (Ctrl + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Zobraziť a spravovať šablóny</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložiť aktuálne atribúty ako novú šablónu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Presunúť</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablóny</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 otvorí pomocníka</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Pred spustením tejto funkcie zatvorte Tarvelo.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Súbor sa nenašiel.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Obnovenie zvoleného nastavenia je dokončené</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Autor aplikácie</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Pomocník nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Zatiaľ neuložené</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Aktuálna verzia: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Posledné uloženie: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Nastavenia sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Ukončiť bez uloženia</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Zobraziť správu: existujúci atribút -&gt; aktualizovať?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Zobraziť správu: uložiť všetko -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Zobraziť správu: hierarchia = opýtať sa pred odstránením</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Cestu k aplikácii nemožno zapísať do ponuky Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>Odstránenie ponuky Plugin je dokončené!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>Pridanie ponuky Plugin je dokončené!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>Pri odstraňovaní ponuky Plugin sa vyskytla chyba!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>Pri pridávaní ponuky Plugin sa vyskytla chyba!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Súbor %1 sa nepodarilo odstrániť: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>Na vykonanie tejto akcie musíte byť správca!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Odkazy: zistená slučka</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Túto informáciu už nezobrazovať</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Zobraziť podrobnosti</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použiť na nasledujúce prvky</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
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
        <translation>Použiť na nasledujúce prvky</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Podriadené prvky a atribúty, ktoré nie sú v schránke,</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>sa neodstránia</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>sa odstránia</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 prvok a jeho podriadené prvky:</translation>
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
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Pridať do</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Súrodenec</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bude súrodencom</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Pridať za</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podriadený prvok</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bude podriadeným prvkom</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Pridať ako 1. podriadený prvok</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Šablóny</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vybrať ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odstrániť ikonu</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Typ </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstrániť atribút</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovať (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepiť (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Šablóna</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atribútu</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Žiadny atribút</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Zoznam atribútov:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Súbor vašich šablón nie je možné prečítať:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Bol ponechaný bez zmeny: opravte ho alebo ho odstráňte.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepiť (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstrániť atribút</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Kopírovať atribút</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Vložiť atribút</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovať obľúbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovať obľúbené</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Import prebehol úspešne!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žiadne prvky na export.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Súbor CSV</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atribútu</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento názov je chránený.</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Triedenie vašich priečinkov alebo materiálov</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Priečinok môže obsahovať priečinky ALEBO materiály</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Katalóg by vnoril svoje prvky do viac ako %1 úrovní: už by sa nedal otvoriť. Nič nebolo zmenené.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Hromadné pridanie</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Názvy &amp; Popis</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>S popisom -&gt; Oddeľovač:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Oddeľovač</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Sem môžete hneď napísať názvy</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Zoradenie</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Pridať všetky atribúty tohto katalógu</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Podľa čísla vzostupne</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podľa čísla zostupne</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podľa názvu vzostupne</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podľa názvu zostupne</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Presunúť</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Ostatné atribúty</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Súbor CSV</translation>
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
        <translation>Kód</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Ďalšie atribúty</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použiť na nasledujúce prvky</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Sťahovanie ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>Súbor TXT</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Nájsť a nahradiť</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Typ prvku</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atribútu</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Pridať atribút</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Hľadaná hodnota</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Nahradiť čím</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otvoriť kalendár</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybranej položky</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozbaľovací zoznam je možné upravovať</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hľadanie</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť hľadanie</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Nahradiť všetko</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrániť tento atribút zo zoznamu</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nenašiel sa žiadny prvok</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Zobraziť prvok v hierarchii</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovať cestu do schránky</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozbaľovací zoznam nie je možné upravovať</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Neplatný index!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Naozaj chcete nahradiť všetky prvky?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Hodnota bola správne nahradená hodnotou „%1“.</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Zobraziť podrobnosti pre viac informácií</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Úspech:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Neúspech:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Zistila sa jedna alebo viac chýb!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Miestnosť</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atribút DIN277</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Atribút 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Uzavretie miestnosti</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Uzavretie ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atribút 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Využitie</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Využitie ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atribút 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Druh plochy DIN277</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Druh plochy ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Atribút 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Koeficient DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atribúty obytnej plochy</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atribút 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Druh základnej plochy</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>atribút 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Koeficient na výpočet obytnej plochy</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Rýchly výber atribútov</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Zoznam vašich obľúbených</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Premenovať túto obľúbenú položku</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Pridať alebo aktualizovať obľúbenú položku s aktuálnym nastavením</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Odstrániť túto obľúbenú položku</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložiť</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušiť</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Zadať názov obľúbenej položky</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustiť hľadanie</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Hľadať vzorce obsahujúce chyby</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nenašiel sa žiadny vzorec s chybou!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Zastaviť hľadanie vzorcov obsahujúcich chyby</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Typ prvku</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Hľadať priečinky</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Hľadať materiály</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Hľadať komponenty</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Hľadať odkazy</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Vybrať všetky typy.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Musíte zvoliť aspoň 1 prvok.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>V názvoch</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>Vo všetkých atribútoch</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>V určitom atribúte</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Číslo atribútu</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Aktuálny text nie je číslo.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Režim hľadania</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Obsahuje</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Presná zhoda</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Začína na</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Končí na</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regulárny výraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Rozlišovať veľkosť písmen</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložiť obľúbené</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načítať obľúbené</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnoviť predvolené nastavenia</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Zbaliť všetky prvky</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hľadanie</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Žiadny</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Naozaj chcete odstrániť kartu?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Názov nesmie zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Súbor obrázka</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Platný názov</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>neplatný JSON</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>obsah nie je objekt JSON</translation>
    </message>
</context>
<context>
    <name>TabStoreWindow</name>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Nenašla sa žiadna verzia Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Žiadny priečinok Quillory nebol prispôsobený.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Priečinky Quillory boli prispôsobené.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Žiadny priečinok Quillory nebol obnovený.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Priečinky Quillory boli obnovené.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nie je správne</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet úvodzoviek nie je správny</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znakov &apos;@&apos; nie je správny</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet zátvoriek nie je správny</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Podmienka sa musí písať _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Podmienka sa musí písať _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Podmienka sa musí písať _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakom</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funkcia Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funkcia Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funkcia VBS</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Ak</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Inak</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Vyberte atribút &apos;@xxx@&apos; a popis zobrazí jeho názov!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>V texte sa nenašlo žiadne číslo.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Pozor, neznáme číslo atribútu!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Všetky atribúty Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Obľúbené materiály</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Obľúbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Obľúbené vzorce</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Používateľský atribút</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektúra - množstvá</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architektúra všeobecne</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Index výkresu</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, obytná plocha, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Výkres</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inžinierske stavby</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinná architektúra</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanizmus</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Tepelná izolácia</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektúra - špeciálne</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modelár terénu</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektúra - krytina strechy</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentné rozmiestnenia</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Zabudované diely</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Rôzne prefabrikované konštrukčné prvky</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TZB - vykurovanie</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TZB - vetranie</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>TZB - elektro</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>TZB - zdravotechnika</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>TZB - doplnky</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Správca objektov</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Kataster vedení</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interné rozširujúce moduly</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atribúty materiálu</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiály</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Švajčiarsko</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Stavebné atribúty AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorové projekty</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dvere, okná</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Oceľové konštrukcie</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikácia</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Špeciálne prefabrikované konštrukčné prvky 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Špeciálne prefabrikované konštrukčné prvky 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inžinierske stavby</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inžinierske staviteľstvo</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Kontrola prekrytia</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribút importu</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>ďalší prvok</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>ďalšie prvky</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>ZOZNAM VOLIEB</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Titulok v BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>ZOZNAM VOLIEB V BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atribútu</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Názov atribútu</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Typ atribútu</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dynamická</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Pevná</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Nedefinované</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Pridaná hodnota -&gt; nenájdená v rozbaľovacom zozname!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Podlahová krytina</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Plocha stropu</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Plocha steny</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Soklová lišta</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplnkové materiály</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUMA</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Syntax je neplatná: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Problematický znak: %1</translation>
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
        <translation>Podrobnosti funkcie:</translation>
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
        <translation>Podľa čísla vzostupne</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podľa čísla zostupne</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podľa názvu vzostupne</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podľa názvu zostupne</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Vlastné poradie</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastného poradia</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Tento názov nemôže zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Tento názov je vyhradený pre značku posledného uloženia.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Tento názov je správny, žiadny problém!</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Upraviť súbor pravidiel výpočtu</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstrániť (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovať (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Prilepiť (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Obnoviť súbor pravidiel výpočtu</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Typ objektu</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metóda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Hľadať vzorce obsahujúce chyby</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hľadanie</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otvoriť editor vzorcov</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Preklad</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstrániť všetky</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>VobCodeTables</name>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Bočná plocha</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Stredná plocha</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Krajina</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet úvodzoviek nie je správny</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znakov &apos;@&apos; nie je správny</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet zátvoriek nie je správny</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>nie je správne</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakom</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Syntax je neplatná: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Zoznamy, výkazy, definícia množstiev</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definícia množstiev podľa normy VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>zalomenie riadku</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Pravidlo %1 obsahuje %2 v %3: súbor pravidiel by ho nedokázal znova načítať. Odstráňte to a uložte znova.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Pre všetky typy objektov</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S ľubovoľnou profesiou</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>A s ľubovoľnou jednotkou</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Tento objekt bude z výkazu výmer vždy vynechaný</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Výpočet sa vykoná vždy</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Inak bude tento objekt z výkazu výmer vynechaný.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Pre objekty typu: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>S profesiou: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>A s jednotkou: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Výpočet sa vykoná, ak: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profesia</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metóda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Upraviť súbor pravidiel výpočtu</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Súbor nebol uložený.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Prehľadávať</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát súboru nie je podporovaný.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Súbor pravidiel výpočtu sa nenašiel.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Tento vzorec sa zdá byť správny!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Naozaj chcete odstrániť tieto prvky?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nenašiel sa žiadny vzorec s chybou!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>Súbor VOB</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>Súbor VOB %1</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>Súbor DAT</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalóg</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upraviť parametre</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Konvertovať</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importovať</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Tento katalóg už existuje.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žiadny</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Názov zvoleného priečinka, žiaľ, musí končiť na &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Všetky nastavenia tohto projektu pochádzajú z STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Skryť ďalšie možnosti</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Zobraziť ďalšie možnosti</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externá knižnica</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Táto databáza je databáza komponentov.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Táto databáza už je katalóg Quillory.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Pozor, nesprávne nastavenie verzie Tarvelo a cesty k údajom</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>môže viesť k strate údajov alebo poškodeniu katalógu</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Priečinok neexistuje</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Táto databáza nebola rozpoznaná.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Túto databázu nemožno previesť na katalóg.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Chcete pokračovať?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Súbor Tarvelo</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Súbor DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Súbor ARA</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Súbor KAT</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Súbor XML</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Atribút</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation>Chcete odstrániť túto obľúbenú položku?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložiť zmeny?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Tento názov nemôže zostať prázdny.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Znak &apos; | &apos; nie je povolený, prepáčte!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Tento názov už existuje, jeho nastavenia budú aktualizované!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento názov sa už používa.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Všetko je v poriadku!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Premenovať</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Vrstvy</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Štandardná</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Štýl povrchu</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žiadny</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>Bola dosiahnutá kvóta miesta na disku.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Prístup bol odmietnutý.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Súbor je iba na čítanie.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Médium je iba na čítanie.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Chyba čítania alebo zápisu média.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Súbor alebo priečinok neexistuje.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Časť cesty nie je priečinok.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Cesta označuje priečinok.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Názov súboru je príliš dlhý.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Je otvorených príliš veľa súborov.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Súbor je príliš veľký.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Súbor a jeho cieľ sú na rôznych médiách.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Súbor používa iný program.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Súbor s týmto názvom už existuje.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Systémová chyba %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Súbor %1 sa nepodarilo zapísať: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Súbor %1 sa nepodarilo odstrániť: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Obsah súboru sa nedá prečítať.</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation>Zodpovedá označeniu/materiálom v Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Materiál môže obsahovať komponenty alebo odkazy</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Zodpovedá vypočítaným prvkom zobrazovaným vo výkazoch Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponent nemôže obsahovať podriadené prvky</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Skratka ku komponentom iného materiálu</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Odkaz nemôže obsahovať podriadené prvky</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Materiál môže obsahovať IBA komponenty</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Tento materiál je použitý</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>krát ako odkaz</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkcia_Plocha_podlahy</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkcia_Plocha_stropu</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkcia_Plocha_steny</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkcia_Plocha_soklovej_lišty</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkcia_Doplnkové_materiály</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolútna hodnota</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokrúhlenie na najbližšie celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokrúhlenie nadol na celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokrúhlenie nahor na celé číslo</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Hodnota textu</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Desatinné zaokrúhlenie</translation>
    </message>
    <message>
        <source>et</source>
        <translation>a</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>alebo</translation>
    </message>
    <message>
        <source>non</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Súrodenec</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podriadený prvok</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina vrstiev</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Výplň</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Miestnosť</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desatinné číslo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Začiarkavacie políčko</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Upraviteľný rozbaľovací zoznam - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Upraviteľný rozbaľovací zoznam - Desatinné číslo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Upraviteľný rozbaľovací zoznam - Celé číslo</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neupraviteľný rozbaľovací zoznam - Celé číslo</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Text - Vzorec</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Celé číslo - Vzorec</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Desatinné číslo - Vzorec</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>nárožná krokva</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>roletový box</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>komín</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>výmena</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>krokva</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>strešná krytina</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>doska</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>inštalačný prvok</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>ľubovoľný prvok</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvojité klieštiny</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>jednoduché klieštiny</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>podlažie</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>preklad</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>stena</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>väznica</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>väznica-krokva</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>miestnosti</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>miestnosti - podlaha</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>miestnosti - stena</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>miestnosti - soklová lišta</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>miestnosti - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>stĺpik</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>stĺp</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>nosník</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>základová doska</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>dokončovacie práce</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>pätka</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>trám</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>päta</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Vyskytla sa chyba.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Súbor je, žiaľ, zrejme prázdny</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Názov nesmie zostať prázdny.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento názov je chránený.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>patrí medzi názvy súborov zakázané vo Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>patrí medzi znaky zakázané vo Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Názov katalógu nesmie presiahnuť 27 znakov</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Názov súboru nesmie presiahnuť 27 znakov, názov súboru bol skrátený.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Číslo dňa je neplatné (väčšie ako %1), žiaľ!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Súbor &apos;.prj&apos; v priečinku PRJ neexistuje</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Rozšírená správa zdrojov</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Moje projekty</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>pravé tlačidlo</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>prepojiť existujúci projekt</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>K tomuto projektu nie je aktuálne priradený žiadny katalóg.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>katalóg priradený k tomuto projektu sa nenašiel</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Projekt v dočasnom priečinku Tarvelo neexistuje.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Vypršal časový limit prístupu na server.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>K serveru nemožno pristúpiť.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Zistenie veľkosti obrázka, žiaľ, zlyhalo.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Veľkosť zvolenej ikony presahuje 10 kB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Zvoľte, prosím, menšiu ikonu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Používateľský atribút</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atribút importu</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámy atribút</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desatinné číslo</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Súbor nie je prístupný</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>V súbore sa zistila chyba</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Súbor je príliš veľký: %1 MB, program číta najviac %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalóg vnára svoje prvky do viac ako %1 úrovní: nedá sa prečítať.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>Archív je odmietnutý: viaceré jeho súbory zdieľajú rovnaké údaje.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>Archív je odmietnutý: po rozbalení by zabral viac ako %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>V Tarvelo musíte vytvoriť prepojenie projektu:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Otvorenie tohto katalógu by vyžadovalo asi %1 MB pamäte, tento počítač má však k dispozícii %2 MB: môže otvárať katalógy s veľkosťou najviac %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Súbor sa nedá nájsť.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Súbor sa nedá prečítať.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Súbor nie je katalóg: jeho koreňový prvok nie je TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalóg vnára svoje prvky do viac ako %1 úrovní na riadku %2: nedá sa prečítať.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Súbor končí na riadku %1, pred koncom katalógu.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Súbor nie je správne utvorený XML: chyba na riadku %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>Zvolená ikona je väčšia ako %1 × %1 pixelov</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>Záložná kópia súboru %1 zlyhala: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Priečinok záloh %1 sa nepodarilo vytvoriť: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>bajty mimo deklarovaného kódovania (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>osamotený „&amp;“ (treba písať &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>neznáma entita „%1“</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>koncová značka „%1“ namiesto „%2“</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Súbor nie je správne utvorený XML: %1 na riadku %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>komentáre</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>inštrukcie na spracovanie</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>sekcie CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>text medzi prvkami</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>deklarácia typu dokumentu</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>neznáme prvky XML</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>neznáme atribúty XML</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Tento katalóg obsahuje údaje, ktoré editor nezachováva: %1 (prvé na riadku %2). Pri prvom uložení sa stratia; dovtedy zostáva súbor nezmenený.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Posledné uloženie</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>Priečinok záloh %1 nemôže uchovať všetky kópie súboru %2: predchádzajúce kópie sa nahrádzajú alebo presúvajú do koša.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Žiadny program v tomto počítači nedokázal otvoriť %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Žiadny program v tomto počítači nedokázal otvoriť príručku. Otvorte ju v prehliadači PDF, nachádza sa tu: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Súbor je kódovaný v UTF-32, ktoré editor nečíta: uložte ho v UTF-8 alebo UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>Súbor na riadku %1 používa entitu „%2“, ktorú sám deklaruje: editor nečíta entity deklarované v súbore.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Záložnú kópiu %1 sa nepodarilo premenovať: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Súbor %1 sa nepodarilo presunúť do koša: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/rrrr</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>mm/dd/rrrr</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>Počet znakov &apos; / &apos; nie je správny, žiaľ!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Číslo dňa je neplatné (rovné 0), žiaľ!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Číslo mesiaca je neplatné (rovné 0), žiaľ!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Číslo mesiaca je neplatné (väčšie ako 12), žiaľ!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>editoru neznáme kódovanie „%1“</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>editoru neznáma verzia XML „%1“</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>prázdny názov kódovania</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (príručka vo francúzštine)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>Zošit %1 nemá žiadny hárok na čítanie: pridajte doň hárok so zoznamom.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Aktívny hárok zošita %1 je prázdny: pred uložením zošita zobrazte hárok so zoznamom, pretože číta sa práve ten.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Nadpis stĺpca %1 nie je text: prvý riadok musí ako text niesť nadpis každého stĺpca (Type, Parent, Attribute a Value alebo čísla a názvy atribútov).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Riadok %1: tomuto atribútu nepredchádza žiadny priečinok, materiál ani komponent; ignoruje sa.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Riadok %1: číslo atribútu „%2“ nie je celé číslo; riadok sa ignoruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Riadok %1: nadradený prvok „%2“ sa nenachádza medzi prvkami riadkov vyššie; riadok sa ignoruje. Skontrolujte názov zapísaný v stĺpci Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Riadok %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Riadok %1: hárok má menej ako deväť stĺpcov, pričom zoznam Pendrix ich má najmenej deväť; riadok sa ignoruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Riadok %1: bunka typu (stĺpec %2) neobsahuje text; riadok sa ignoruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Riadok %1: typ „%2“ nie je typ riadka Pendrix (Element, Position, Link, Hinweis alebo Raumelement); riadok sa ignoruje.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Riadok %1: bunka kódu (stĺpec %2) je prázdna alebo nie je text; riadok sa ignoruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Riadok %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Riadok %1: hárok má menej ako šesť stĺpcov, pričom cenník TeamSystem ich má najmenej šesť; riadok sa ignoruje.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Produkt %1: nemá kód; ignoruje sa.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Produkt %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Riadok %1: merná jednotka nemá identifikátor (unitaDiMisuraId); ignoruje sa a produkty, ktoré na ňu odkazujú, zostanú bez jednotky.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Súbor %1, obsah katalógu Velkor, sa nenašiel: vyberte priečinok katalógu, ktorý ho obsahuje.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Súbor %1 neobsahuje žiadnu kapitolu: katalóg Velkor je prázdny alebo poškodený.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Riadok %1 súboru %2 presahuje %3 MB: súbor je poškodený a jeho zvyšok sa nečíta.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Kapitola „%1“ uvádza súbor mimo priečinka katalógu: ignoruje sa.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Kapitola %1 odkazuje na súbor %2, už načítaný pre inú kapitolu: druhýkrát sa nečíta.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>Tabuľka %1 nemá koreňový záznam (typu X): nie je to úplná databáza komponentov Zorv.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>Koreň tabuľky %1 neobsahuje žiadny prvok: nie je čo čítať.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>Priečinok „%1“ neobsahuje žiadny prvok: vynecháva sa.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Záznam %1: komponent %2 je umiestnený v koreni databázy, kde môžu byť iba priečinky; ignoruje sa.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>„%1“ mieša prvky rôznych druhov, medzi nimi „%2“: katalóg bude potrebné pred použitím opraviť.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Odkaz „%1“ v „%2“ sa odstraňuje: databáza neobsahuje žiadny materiál s týmto názvom.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>Tabuľka %1 sa nenašla: skontrolujte, či súbor na tomto mieste stále existuje.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>Tabuľku %1 nemožno prečítať: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Súbor %1 nie je čitateľná tabuľka dBase: je poškodený alebo má iný formát. Uložte ho znova z programu, ktorý ho zapísal.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>Tabuľka %1 uvádza neznámu znakovú sadu (%2): jej texty sa čítajú ako windows-1252 a písmená s diakritikou môžu byť chybné. Uložte tabuľku v UTF-8 alebo windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Súbor dlhých textov %1 tabuľky %2 sa nenašiel: tieto texty zostávajú prázdne. Umiestnite ho vedľa tabuľky.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Súbor dlhých textov %1 tabuľky %2 nemožno prečítať alebo je poškodený: tieto texty zostávajú prázdne.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Ďalšie nečitateľné hodnoty tabuľky %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Hodnotu poľa %1 záznamu %2 tabuľky %3 nemožno prečítať: zostáva prázdna.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>Tabuľka %1 nemá záznam %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Záznam %1 tabuľky %2 nemožno prečítať: tabuľka je skrátená alebo poškodená. Uložte ju znova z programu, ktorý ju zapísal.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Pole %1 záznamu %2 tabuľky %3 obsahuje znaky, ktoré jeho znaková sada (%4) nedefinuje: opravte tento text v programe, ktorý tabuľku zapísal.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Pole %1 tabuľky %2 obsahuje znaky, ktoré jeho znaková sada (%3) nedefinuje, prvýkrát v zázname %4: vynechávajú sa. Opravte tieto texty v programe, ktorý tabuľku zapísal.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Pole %1 tabuľky %2 je typu, ktorý program nečíta (%3): zostáva prázdne.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Čítanie súboru %1 sa zastavilo na neočakávanej chybe: podrobnosti sú zapísané v denníku programu.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Súbor %1 nemožno otvoriť: skontrolujte, či stále existuje a či ho smiete čítať.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>Zošit %1 nemožno prečítať: je poškodený alebo to nie je zošit programu Excel (.xlsx). Otvorte ho v tabuľkovom procesore a uložte ho znova vo formáte .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Súbor %1 nemožno prečítať: je prázdny, poškodený alebo to nie je súbor XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>Súbor %1 nemá stĺpec kódu: dajte stĺpcu s kódmi nadpis %2, číslo atribútu kódu, alebo názov tohto atribútu.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Stĺpec %1: nadpis „%2“ nie je číslo ani známy názov atribútu; stĺpec sa ignoruje.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Stĺpec %1: atribút %2 už má stĺpec; tento sa ignoruje.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Riadok %1: riadok končí pred stĺpcom %2; tento atribút sa vynecháva.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Riadok %1: riadok končí pred stĺpcom kódu alebo popisu; ignoruje sa.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>„%1“ je vnorený do viac ako %2 úrovní, viac, ako katalóg pripúšťa: čo je pod ním, sa ignoruje.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>„%1“ obsahuje sám seba: ignoruje sa. Opravte jeho nadradený prvok v databáze.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>„%1“ nemôže byť v „%2“ (priečinok obsahuje prvky jedného druhu, materiál komponenty): ignoruje sa.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>„%1“ nemôže byť na prvej úrovni, ktorá obsahuje iba priečinky: ignoruje sa.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… a %Ln ďalší riadok</numerusform>
            <numerusform>… a %Ln ďalšie riadky</numerusform>
            <numerusform>… a %Ln ďalších riadkov</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Stĺpec %1: Tarvelo nedefinuje atribút %2; jeho hodnoty sa čítajú tak, ako sú.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… a %Ln ďalší stĺpec</numerusform>
            <numerusform>… a %Ln ďalšie stĺpce</numerusform>
            <numerusform>… a %Ln ďalších stĺpcov</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Riadok %1: riadok neobsahuje žiadny oddeľovač; ignoruje sa.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Riadok %1: všetky polia riadka sú prázdne; ignoruje sa.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>komponent %1 nenasleduje po žiadnom materiáli s kratším kódom, ktorý by ho obsahoval; ignoruje sa.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>prvok %1 nenasleduje po žiadnom priečinku s kratším kódom, ktorý by ho obsahoval; ignoruje sa.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Záznam %1: pole %2 chýba alebo neobsahuje celé číslo; záznam sa ignoruje.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Záznam %1: pole %2 chýba alebo neobsahuje text; záznam sa ignoruje.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Záznam %1: jeho identifikátor (pole VWCID) je prázdny; záznam sa ignoruje.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Záznam %1: jeho poradové číslo (pole VWSRT) je -1, čím sa záznam vyraďuje; ignoruje sa.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>na najvyššej úrovni katalógu</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>v priečinku „%1“</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>v materiáli „%1“</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>v „%1“</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Priečinok bez názvu %1 sa ignoruje so všetkým, čo obsahuje: dajte mu v súbore názov, aby sa načítal.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Odkaz bez názvu %1 sa ignoruje: dajte mu v súbore názov materiálu, na ktorý odkazuje.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Prvok bez názvu %1 sa ignoruje so všetkým, čo obsahuje: jeho kód (atribút %2) je prázdny alebo chýba. Dajte mu v súbore kód, aby sa načítal.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>Prvok „%1“ %2 sa ignoruje so všetkým, čo obsahuje: jeden z jeho atribútov nemá číslo. Dajte tomuto atribútu v súbore jeho číslo (id), aby sa prvok načítal.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Atribút „%1“ prvku „%2“ sa ignoruje: jeho číslo nie je celé číslo. Opravte ho v súbore, aby sa načítal.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Prvok „%1“ %2 sa ignoruje so všetkým, čo obsahuje: nemá žiadny atribút. Dajte mu v súbore aspoň jeho kód (atribút %3), aby sa načítal.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Materiál „%1“ %2 nesie názov iného materiálu katalógu (bez ohľadu na veľké a malé písmená): premenuje sa na „%3“. Dajte mu iný názov, ak tento nevyhovuje.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Katalóg %1 nemožno prečítať. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Katalóg %1 nemožno otvoriť. %2 Overte, či ešte existuje a či máte právo ho čítať.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Pridanie</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Presun</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Presun do priečinka</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Naozaj chcete odstrániť tento prvok?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Naozaj chcete odstrániť tieto prvky?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Jeden prvok nebol odstránený, stále sa používa ako odkaz.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Niektoré prvky neboli odstránené, stále sa používajú ako odkazy.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vystrihnúť/Vložiť</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Prilepiť</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Vystrihnutý prvok nemožno vložiť do seba samého ani do niektorého z jeho podriadených prvkov.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Jeden prvok nebol nahradený, stále sa používa ako odkaz: jeho kópia bola pridaná vedľa neho.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Niektoré prvky neboli nahradené, stále sa používajú ako odkazy: ich kópie boli pridané vedľa nich.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Niektoré odkazy neboli vložené: katalóg už neobsahuje žiadny materiál tohto názvu.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Kam chcete pridať tento prvok?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Kam chcete pridať tieto prvky?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Koreň hierarchie</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>„%1“ obsahuje 1 podriadený prvok. Chcete ho pridať tiež?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>„%1“ obsahuje podriadené prvky. Chcete ich pridať tiež?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S podriadeným prvkom</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S podriadenými prvkami</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Bez podriadeného prvku</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Bez podriadených prvkov</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>„%1“ už existuje!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Čo chcete urobiť?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n prvok už existuje!</numerusform>
            <numerusform>%n prvky už existujú!</numerusform>
            <numerusform>%n prvkov už existuje!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Aktualizovať aj s podriadenými</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Nahradiť aj s podriadenými</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplikovať aj s podriadenými</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odstrániť tento atribút zo zoznamu</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Súbor INI</translation>
    </message>
</context>
</TS>
