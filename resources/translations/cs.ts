<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Šablona sady atributů</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Upravit možnosti:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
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
        <translation>Zobrazit šablony</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Není vybrán žádný prvek hierarchie.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Aktuální prvek bohužel nemůže přijmout odkaz</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>V tomto katalogu není žádný odkaz.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Chcete zobrazit šablony atributů?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiál nebyl nalezen.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponenta nebyla nalezena.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Potvrdit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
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
        <translation>Zobrazit náhled textury</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrat texturu</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Zdá se, že vybraná textura neexistuje</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Procházet texturu</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Nejpoužívanější</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Nejnovější</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>Soubor SURF</translation>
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
        <translation>Importovat oblíbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovat oblíbené</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Všechny atributy Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Oblíbené materiály</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Oblíbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uživatelský atribut</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut importu</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architektura obecně</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributy materiálu</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektura - množství</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektura - speciální</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektura - krytina střechy</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dveře, okna</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, obytná plocha, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Inženýrské stavby</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Ocelové konstrukce</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinářské úpravy</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanismus</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Tepelná izolace</translation>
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
        <translation>3D modelář terénu</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Zabudované díly</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Speciální prefabrikované konstrukční prvky 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Speciální prefabrikované konstrukční prvky 2</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Různé prefabrikované konstrukční prvky</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Katastr vedení</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inženýrské stavitelství</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interní rozšiřující moduly</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikace</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorové projekty</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentní rozmístění</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TZB - vytápění</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TZB - větrání</translation>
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
        <translation>TZB - doplňky</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiály</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inženýrské stavby</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Švýcarsko</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Stavební atributy AT</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Kontrola překrytí</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Přidat</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončit</translation>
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
        <translation>Název </translation>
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
        <translation>Index vybrané položky</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozevírací seznam lze upravovat</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam nelze upravovat</translation>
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
        <translation>Otevřít kalendář</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Pořadí v datu: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Neplatné datum: nebude uloženo.</translation>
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
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Šrafování</translation>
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
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Styl povrchu</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybrané položky</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam nelze upravovat</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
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
        <translation>Zobrazit náhled obrazové plochy</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Vybrat texturu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Soubor obrázku</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>Soubor JPEG</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>Soubor TIF</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>Soubor TGA</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>Soubor BMP</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>Soubor MAC</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>Soubor MSP</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>Soubor PCD</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>Soubor PCT</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>Soubor PCX</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>Soubor PNG</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>Soubor PSD</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>Soubor RAS</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>Soubor WMF</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otevřít editor vzorců</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otevřít oblíbené</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvit páry závorek</translation>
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
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybrané položky</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Seznam hladin</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Typ čáry</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam nelze upravovat</translation>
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
        <translation>Neplatná hodnota: nebude uložena.</translation>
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
        <translation>Zobrazit materiál</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Seznam jeho komponent</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Zobrazit komponentu</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Materiál nebyl nalezen.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Komponenta nebyla nalezena.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vybrat ikonu</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Název </translation>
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
        <translation>Obnovit ikonu složky</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Žádná ikona</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Procházet ikonu</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Nejpoužívanější</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Nejnovější</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Opravdu chcete vložit atribut do vybraných prvků?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Opravdu chcete vložit atributy do vybraných prvků?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>již existuje, chcete jej aktualizovat?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybrané položky</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atribut Tarvelo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desetinné číslo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Název oblíbené položky</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstranit atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vyjmout/Vložit</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Pozor, neznámé číslo atributu!</translation>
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
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Všechny atributy Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Oblíbené materiály</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Oblíbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Vyberte seznam oblíbených</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Odebrat z oblíbených materiálů</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Přidat do oblíbených materiálů</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Odebrat z oblíbených komponent</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Přidat do oblíbených komponent</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Odebrat z oblíbených vzorců</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Přidat do oblíbených vzorců</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Kopírovat číslo do schránky</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Kopírovat název do schránky</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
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
        <translation>Soubor CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>Import je dokončen, ale tato čísla nejsou v Tarvelu definována a byla přeskočena: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Export proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Procházet atributy</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Importovat oblíbené: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Exportovat oblíbené: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovit zálohu</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Poslední uložení</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovat cestu do schránky</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Opravdu chcete obnovit tuto zálohu?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Katalog byl obnoven.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Chcete-li toto obnovení vrátit, obnovte zálohu č. %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Katalog byl obnoven, jeho soubor zobrazení však ne.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Není otevřen žádný katalog.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Nebyla nalezena žádná záloha.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Tato databáze nebyla rozpoznána.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Není zadána žádná cesta.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát souboru není podporován.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Pokud je tento soubor ve formátu CSV, je nutné změnit jeho příponu.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Soubor nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Vzorec je nutné upravit přímo v Tarvelu</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Tento vzorec se zdá být správný!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Tento vzorec je &apos;uživatelský&apos; vzorec.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Chcete-li jej změnit, musíte to udělat v Tarvelu.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vše v pořádku!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Probíhá zpracování ...</translation>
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
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Zobrazit dnešní datum</translation>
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
        <translation>Katalog nelze otevřít.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo jej nezobrazí</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Nedoporučuje se používat &apos;test&apos; jako název katalogu</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Název katalogu nesmí přesáhnout 27 znaků</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Při čtení katalogu byly zjištěny chyby</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Některé atributy ve zvolené datové cestě neexistují,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>Chcete tyto atributy z katalogu odstranit?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Změnit datovou cestu</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítání ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Ukládání katalogu ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Z databáze nebylo možné načíst žádný prvek.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>Databáze neexistuje.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>aktuálně: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Převod databáze: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Cesta neoznačuje soubor ve složce.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Složky verze Tarvelo katalogu nelze najít.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Program neumí číst databáze %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Některé přidané hodnoty jsou mimo meze, které Tarvelo přijímá: jsou ponechány beze změny a označeny v panelu.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Přidané texty obsahovaly znaky, které soubor XML nemůže obsahovat: každý svislý tabulátor se stal zalomením řádku, každý jiný řídicí znak mezi dvěma slovy mezerou a ostatní znaky byly odstraněny.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Některá přidaná data neodpovídají žádnému dni v kalendáři: tyto atributy byly přidány bez hodnoty.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Některé prvky bez kódu nebyly přidány: jejich kód je prázdný nebo obsahuje jen mezery či znaky, které soubor XML nemůže obsahovat, a katalog by je nemohl znovu načíst. Jsou zde uvedeny podle svého popisu.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>Do složky nelze zapisovat.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Pozor, tento katalog již používá jiný Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Zobrazený katalog není otevřený katalog.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Ukládání katalogu ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Nebyla vybrána žádná záloha.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Její číslo není platné.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Není otevřen žádný katalog.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Složku %1 se nepodařilo vytvořit: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Chcete uložit svou práci?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Zálohu %1 nebylo možné obnovit: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Obnovený katalog nebylo možné otevřít a katalog %1 nebylo možné vrátit do původního stavu: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Obnovený katalog nebylo možné otevřít: katalog %1 byl vrácen do původního stavu.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Soubor %1 nebylo možné vyměnit s jeho zálohou: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Přerušené obnovení zálohy zanechalo soubor %1; nebylo možné jej vrátit na jeho místo.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>Přerušené uložení v %1 nebylo možné dokončit: katalog možná nebyl obnoven celý.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Katalog %1 byl od otevření změněn na disku. Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložit jako</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Tento katalog používá odkazy, které nejsou kompatibilní s Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 odmítne tento katalog otevřít.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Odkazy: zjištěna smyčka: %1</translation>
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
        <translation>Nový katalog</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Název katalogu</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Verze Tarvelo k použití</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Kam uložit katalog</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Složka STD (doporučeno)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Data převzatá z</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Projekt Tarvelo</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Vyberte projekt Tarvelo (soubor VXP)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Cesta k databázi</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Další možnosti</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Zobrazit další možnosti</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Výchozí atribut</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Ukázkový katalog</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Zobrazit tento katalog v průzkumníku souborů</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Odebrat tento katalog ze seznamu</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Nelze odebrat: ukázkový katalog</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Nelze odebrat: aktivní katalog</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>„%1“ (%2, atribut %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>Prvek „%1“ obsahuje znak, který soubor XML nemůže obsahovat (%2): katalog není uložen, soubor %3 zůstává, jaký byl.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 a %n další</numerusform>
            <numerusform>%1 a %n další</numerusform>
            <numerusform>%1 a %n dalších</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n datum není zapsáno v pořadí %1 katalogu: %2. Ukládá se tak, jak je, a mohlo by označovat jiný den; zkontrolujte ho.</numerusform>
            <numerusform>%n data nejsou zapsána v pořadí %1 katalogu: %2. Ukládají se tak, jak jsou, a mohla by označovat jiný den; zkontrolujte je.</numerusform>
            <numerusform>%n dat není zapsáno v pořadí %1 katalogu: %2. Ukládají se tak, jak jsou, a mohla by označovat jiný den; zkontrolujte je.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Prvek bez názvu %1 nelze uložit: katalog by jej nemohl znovu načíst. Katalog není uložen, soubor %2 zůstává beze změny; pojmenujte tento prvek.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovat katalogy</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Název projektu</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Složka PRJ není platná</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>nebyl nalezen</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Žádný projekt nepoužívá tento katalog.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Žádný katalog nebyl aktualizován.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Některé katalogy byly vynechány, protože se právě používají.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo vám nabídne jejich aktualizaci</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aktualizace katalogů dokončena</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Složku %1 se nepodařilo vytvořit: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Katalog %1 nebylo možné přečíst: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Projekt %1 nebyl aktualizován: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovat katalogy</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Zobrazit / skrýt popisy hierarchie</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Přesun</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Přesunout materiály do nové složky</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Zobrazit odkazy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Zobrazit šablony</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložit aktuální atributy jako novou šablonu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Zobrazit externí knihovnu</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Řazení</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastního pořadí</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Přidat nový atribut</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atributu</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Žádný atribut</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Určete typ databáze</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Čtení souboru %1 by vyžadovalo asi %2 MB paměti, tento počítač má ale k dispozici %3 MB: zavřete jiné programy nebo rozdělte seznam do několika souborů.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Řádek %1 přesahuje %2 MB: pravděpodobně v něm zůstaly neuzavřené uvozovky. Opravte soubor, aby jej bylo možné přečíst.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Řádek %1: otevřené uvozovky nejsou nikdy uzavřeny a zbytek souboru se čte jako jediný text. Uzavřete je v souboru.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>Soubor %1 má méně než dva řádky: potřebuje řádek s nadpisy a pak jeden řádek na každý prvek.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>První řádek souboru %1 neobsahuje žádný oddělovač (tabulátor, „;“, „|“ nebo „,“): musí nést nadpisy sloupců, oddělené stejně jako hodnoty následujících řádků.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Značka není text v „%1“</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Typ prvku zde není možný: %1 v „%2“</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Složka bez názvu v „%1“ přeskočena</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Chybí číslo atributu: „%1“ v „%2“ přeskočen</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Atribut %1 neznámý pro Tarvelo v „%2“ přeskočen</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Prvek bez názvu v „%1“ přeskočen</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Název složky není text v „%1“</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Název komponenty není text v „%1“</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>Atribut %1 je pro „%2“ uveden dvakrát: zachová se jen jeho první hodnota.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Značka „%1“ je tam, kde se čtou jen značky složek a komponent: je ignorována.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Oblíbené Tarvelo</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Soubor %1 deklaruje entity XML, které program nečte: uložte jej znovu z programu Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Kód úrovně %1 není text</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>Identifikátor nadřazené úrovně pro úroveň %1 není celé číslo</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Kód položky není text</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Úroveň položky %1 není celé číslo</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Složka úrovně %1 položky %2 nebyla nalezena</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Podpoložce %1 nepředchází žádný materiál</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Cena podpoložky %1 není číslo</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>Databáze %1 nebyla nalezena: zkontrolujte, zda na tomto místě stále existuje.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>Databázi %1 nelze přečíst: je poškozená, nebo to není databáze tohoto formátu.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>Úroveň %1 („%2“) nemá kód: je ignorována i s tím, co obsahuje.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Úroveň %1 má jako nadřazenou úroveň %2, kterou databáze před ní neobsahuje: je ignorována.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>Identifikátor úrovně není celé číslo: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Řádek %1 souboru: řádek tabulky nemá styl úrovně Pendrix; je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Řádek %1 souboru: číslo buňky „%2“ není celé číslo; je ignorováno.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Řádek %1 souboru: pozice nebo odkaz následuje po „%2“, který je nemůže obsahovat; řádek je ignorován.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Materiál %1 nese název materiálu načteného před ním: je přejmenován na %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>„%1“ nenásleduje po žádném prvku úrovně nad svou vlastní, do kterého by patřil; je ignorován.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Odkaz %1 neodkazuje na žádný materiál souboru: je ignorován.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>„%1“ nemá typ řádku Pendrix (Element, Position nebo Link); je ignorován.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>Na načtení souboru %1 nestačí paměť.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Čtení souboru %1 se zastavilo na neočekávané chybě: podrobnosti jsou zapsány v protokolu programu.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Řádek %1 souboru: položka nemá kód (Tariffa); je ignorována.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Řádek %1 souboru: položka nemá prvek %2; tato hodnota zůstává prázdná.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Složka %1 nenásleduje po žádné složce první úrovně (s jednoznakovým kódem), která by ji obsahovala; je ignorována.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Materiál %1 nenásleduje po žádné složce druhé úrovně (s kódem o dvou až čtyřech znacích), která by jej obsahovala; je ignorován.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Komponenta %1 nenásleduje po žádném materiálu (s kódem o pěti až sedmi znacích), který by ji obsahoval; je ignorována.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Při přidávání do nabídky Plugin došlo k chybě.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Spusťte tento program jako správce.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Přidání dokončeno!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>Přidání do nabídky Plugin je dokončeno!</translation>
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
        <translation>Přidaná hodnota -&gt; nenalezena v rozevíracím seznamu!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Verze Tarvelo k použití</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Protokol chyb Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Odstranit soubor</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nebyl nalezen žádný protokol chyb.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Chcete odstranit tento protokol?</translation>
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
        <translation>Exportovat do Excelu</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Export proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>Sešit byl zapsán, ale nepodařilo se jej otevřít.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Sešit %1 nebylo možné připravit v dočasné složce %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Soubor Excel</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovací práce</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Typ dokončovacích prací </translation>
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
        <translation>Svislá plocha (stěna)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplňkové materiály</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informace / atribut k načtení</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Vrstvy k vyhodnocení</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Horní</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Poznámky k dokončovacím pracím</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Při výběru více vrstev se sečtou nebo vypíší alfanumericky (oddělovač &apos;/&apos;)</translation>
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
        <translation>Velká písmena</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Malá písmena</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Zaměnit velká a malá písmena</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>První písmeno velké</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Počáteční písmena velká</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Převzít text atributu &apos;Kód&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Převzít text atributu &apos;Kód&apos; velkými písmeny</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Převzít text atributu &apos;Kód&apos; malými písmeny</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Převzít hledanou hodnotu</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Převzít hledanou hodnotu velkými písmeny</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Převzít hledanou hodnotu malými písmeny</translation>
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
        <translation>Vytvořit vzorec</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operátor</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Dokončovací práce</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Zobrazit nápovědu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Otevřít oblíbené</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvit páry závorek</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dveře, okna</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>znaků</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Před</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nebyl nalezen žádný vzorec s chybou!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Oprava vzorců</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Chcete opravit %n shodný vzorec?</numerusform>
            <numerusform>Chcete opravit %n shodné vzorce?</numerusform>
            <numerusform>Chcete opravit %n shodných vzorců?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Správce vzorců</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Soubor oblíbených vzorců nelze přečíst:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Byl ponechán beze změny: opravte jej nebo jej odstraňte.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Otevřít správce oblíbených</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Uložit tento vzorec do</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Vzorec byl přidán do oblíbených</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Chcete otevřít správce oblíbených vzorců?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>Vzorec zůstává ve správci oblíbených vzorců, odkud jej můžete uložit.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vybrat ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odebrat ikonu</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informace o vybraném vzorci</translation>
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
        <translation>Otevřít editor vzorců</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Obarvit páry závorek</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Tento název nemůže zůstat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Tento název je správný, žádný problém!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Chcete odstranit tento oblíbený vzorec?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplikovat</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Obecná matematika</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Jednotky a převod úhlů</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analýza dat a textu</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funkce Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Vyhodnotí vzorec na %1 a výsledky sečte nebo spojí pomocí &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutní hodnota</translation>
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
        <translation>Přirozený logaritmus (základ e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Dekadický logaritmus (základ 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Exponenciální funkce o základu e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Určí znaménko -&gt; vrací 1 pokud &gt;0 | 0 pokud je rovno 0 | -1 pokud &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Goniometrická funkce sinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Goniometrická funkce kosinus</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Goniometrická funkce tangens</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Vrací arkussinus, neboli inverzní sinus čísla</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Vrací arkuskosinus, neboli inverzní kosinus čísla</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Vrací arkustangens, neboli inverzní tangens čísla</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Vrací hyperbolický sinus čísla</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Vrací hyperbolický kosinus čísla</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Vrací hyperbolický tangens čísla</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Zaokrouhlí na nejbližší celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Zaokrouhlí dolů na celé číslo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Zaokrouhlí nahoru na celé číslo</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radiány na stupně</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Stupně na radiány</translation>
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
        <translation>Průměr (nejvýše) 10 argumentů oddělených středníky</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimum (nejvýše) 10 argumentů oddělených středníky</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Nejvýše 10 argumentů oddělených středníky</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Binární analýza</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Zaokrouhlí libovolnou číselnou hodnotu na zadaný počet desetinných míst</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtruje několik číselných hodnot atributu a vrací 0 nebo 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Zjistí libovolné hodnoty z textů</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;Můj dům má 6 ložnic a 2 koupelny&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Vrací zadaný počet znaků řetězce od zadané pozice</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;Můj dům má 6 ložnic a 2 koupelny&quot; ; 12 ; 8) =&gt; 6 ložnic</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Umožňuje získat formátovaný výstup hodnot</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Umožňuje získat hodnotu atributu nadřazeného objektu</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Umožňuje získat hodnotu atributu podřízeného objektu</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>všech sousedních podlahových plochách</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>všech sousedních stropních plochách</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>všech sousedních svislých plochách</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>všech sousedních soklových lištách</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>všech sousedních materiálech</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>všech sousedních otvorech</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>všech sousedních střešních otvorech</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>všech sousedních dveřních otvorech</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>všech sousedních nikách</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>všech sousedních stěnách</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>všech sousedních místnostech</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>všech sousedních sloupech</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>všech sousedních makrech oken</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>všech sousedních makrech dveří</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>všech sousedních střešních oknech</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>všech sousedních oknech</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>všech sousedních dveřích</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>všech sousedních střechách</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>všech sousedních vrstvách střech</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Vyhodnotí vzorec na požadovaném topologickém objektu</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Umožňuje získat prvky PARENT výztuže.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atribut@; hodnota_1; hodnota_2; hodnota_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Umožňuje zjistit, kolik dílů s daným názvem obsahuje prefabrikovaný prvek.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Vrací text skupiny, jejíž rozsah hodnot obsahuje číslo.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Počet maker otvorů (volitelně s podmínkou).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Umožňuje sečíst několik hodnot</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Použití</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Název objektu</translation>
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
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Nápověda a podpora</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Ukončit</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Představení Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Rozhraní: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Rozhraní: Hierarchie</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Rozhraní: Atributy</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Změna jazyka</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Připojení katalogu k projektu</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Nastavení zobrazení katalogu v Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Výběr materiálu z katalogu v Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Vytvoření výkazu výměr</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Obnovit data Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Čtení protokolů chyb Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Co je katalog</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalog</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Převod databáze Zorv na katalog</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otevřít katalog</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Změna nastavení katalogu</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Správa seznamu posledních katalogů</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Uložení katalogu</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplikování katalogu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Aktualizace katalogů vašich projektů</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovit zálohu</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Co je složka</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Vytvoření nové složky</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Odstranění složky</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Vyjmutí/kopírování složky</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Vložení složky</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Změna ikony složky</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Co je materiál</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Vytvoření nového materiálu</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Odstranění materiálu</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Vyjmutí/kopírování materiálu</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Vložení materiálu</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Co je komponenta</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Vytvoření nové komponenty</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Odstranění komponenty</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Vyjmutí/kopírování komponenty</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Vložení komponenty</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Co je odkaz</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Vytvoření nového odkazu</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Odstranění odkazu</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Vyjmutí/kopírování odkazu</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Vložení odkazu</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Co je atribut</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Přidání atributu</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Správa oblíbených atributů</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Odstranění atributu</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Vyjmutí/kopírování atributu</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Vložení atributu</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Správa pořadí zobrazení atributů</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Jak fungují vzorce</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Editor vzorců</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Vytvoření vzorce</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Hledání vzorců obsahujících chyby</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Nápověda Tarvelo: funkce</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Nápověda Tarvelo: atributy</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Nápověda Tarvelo: dveře a okna</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Uložení vzorce do oblíbených</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Použití vzorce z oblíbených</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Správa oblíbených vzorců</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Hledání v katalogu</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Správa filtrů hledání</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Najít a nahradit</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Co je šablona</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Vytvoření šablony</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Správa atributů šablony</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Správa šablon</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Import/export šablony</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Co je externí knihovna</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Přidání externí knihovny</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Správa externích knihoven</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Import prvků do katalogu</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Synchronizace prvků katalogu</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Úvod</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Článek</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Zobrazit článek</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Kopírovat odkaz do schránky</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Rozbalit vše</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Sbalit vše</translation>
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
        <translation>Celý katalog</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Celý katalog (složky)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Celý katalog (složky 1. úrovně)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Výběr (složky)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Výběr (1. úroveň)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Celý katalog (materiály)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Výběr (materiály)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Přidání</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Přesun</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vyjmout/Vložit</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Změna ikony</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstranit atribut</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Vyjmout atribut</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>změna atributu: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>změna: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Přesun do složky: %1</translation>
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
            <numerusform>%1: %n prvek</numerusform>
            <numerusform>%1: %n prvky</numerusform>
            <numerusform>%1: %n prvků</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Přiřazená knihovna</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovat oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Přiřadit tento katalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnovit výchozí nastavení</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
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
        <translation>Přiřazená knihovna</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Rychlá konfigurace</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Přiřadit tento katalog</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnovit výchozí nastavení</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovat oblíbené</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Další možnosti</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Tato databáze nebyla rozpoznána.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Přiřazená knihovna</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Soubor XML</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Stavební prvek</translation>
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
        <translation>Místnost</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Pozemek</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Schodiště</translation>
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
        <translation>Liniový objekt</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Přiřazená knihovna</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Změna provedena</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Výběr</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Vybrat výchozí</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedávné katalogy</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Tato databáze nebyla rozpoznána.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Soubor bohužel nevypadá jako katalog!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Přestat používat</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Přestat používat knihovnu „%1“?
Zůstane v seznamu karty „%2“, odkud ji můžete znovu použít.</translation>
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
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upravit parametry</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Přidat externí knihovnu</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>již existuje</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Soubor knihovny</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Soubor katalogu</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Název nesmí zůstat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vše v pořádku!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Soubor DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Soubor ARA</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>Soubor XLSX</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Soubor CSV</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>Soubor FIC</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Soubor KAT</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>Soubor MXDB</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>Soubor XPWE</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Oblíbená položka – %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Všechny prvky knihovny</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Prvky vybrané v knihovně</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Vytvořit chybějící atributy</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributy k synchronizaci</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žádné prvky k exportu.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Soubor INI</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbalit všechny prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sbalit všechny prvky</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Nelze přidat</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Přidat vybrané prvky</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Vybrat atribut</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Načítání ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Byla zjištěna jedna nebo více chyb</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Kopírovat hodnotu do schránky</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>je nyní ve vaší schránce!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Nic nebylo přidáno: složka katalogu nemůže obsahovat komponenty. Přidejte komponenty z %1 do materiálu.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Najít a nahradit</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>je nutné vybrat atribut</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Žádný prvek nebyl synchronizován.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Pro funkci: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Lze přidat:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n prvek byl aktualizován.</numerusform>
            <numerusform>%n prvky byly aktualizovány.</numerusform>
            <numerusform>%n prvků bylo aktualizováno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Přidat externí knihovnu</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upravit parametry</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Odstranit vybranou externí knihovnu</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Otevřít nápovědu</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Název</translation>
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
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>Seznam externích knihoven nelze přečíst: nebyl změněn a byla vytvořena kopie.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Chcete odstranit knihovnu?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Dosáhli jste maximálního počtu externích knihoven.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Nápověda není k dispozici.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Jak vytvořit externí knihovnu XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Jak vytvořit externí knihovnu Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Přestat používat</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovat cestu do schránky</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>Seznam externích knihoven nelze přečíst: nebyl změněn, ale jeho kopii se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Upozornění: formát souborů Fic programu GIMI již není podporován.
Nyní můžete knihovnu GIMI exportovat ve formátu XML.
Další informace vám poskytne společnost Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Odkaz nelze vytvořit: smyčka</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Přidat nový odkaz</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Materiál - Aktuální</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Odkaz nelze vytvořit: smyčka</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Soubor katalogu</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Zobrazený katalog není otevřený katalog.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Chcete otevřít tento nový katalog?</translation>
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
        <translation>Nový katalog</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importovat databázi</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Otevřít katalog</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Změnit datovou cestu</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aktualizovat katalogy</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Obnovit zálohu</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Nedávné katalogy</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Změnit jazyk</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportovat do Excelu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Otevřít složku aplikace</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Otevřít složku exportů</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Otevřít složku nastavení</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Otevřít složku katalogu</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Otevřít zvolenou datovou složku</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Otevřít katalog v textovém editoru</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Otevřít soubor jednotek</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Obnovit data Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Protokol chyb Tarvelo</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Upravit soubor pravidel výpočtu</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Přiřazená knihovna</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Přizpůsobit složky Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Obnovit výchozí složky Quillory</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Otevřít složku STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Otevřít složku PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Otevřít složku PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Otevřít složku ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Otevřít složku USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Otevřít složku TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Obnovit nastavení &apos;Již nezobrazovat&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Malé ikony</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Střední ikony</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Velké ikony</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Velmi velké ikony</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Datová cesta</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Otevřít datovou cestu</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Otevřít katalog</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Zobrazit hlavní nabídku</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Vytvořit nový katalog (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Otevřít katalog (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Uložit katalog (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Uložit katalog do nové složky (Ctrl + Shift + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Změnit datovou cestu</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Aktualizovat projekty používající tento katalog (Ctrl+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Zpět (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Znovu (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Hledat vzorce obsahující chyby</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Najít a nahradit</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Rozbalit všechny složky a materiály</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Sbalit všechny složky a materiály</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Posunout prvek(y) v hierarchii nahoru (Ctrl + klik = umístit na začátek)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Posunout prvek(y) v hierarchii dolů (Ctrl + klik = umístit na konec)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Přidat složku (Ctrl + klik = přidat více složek)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Přidat nový materiál (Ctrl + klik = přidat více materiálů)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Přidat jeden nebo více materiálů podle šablony atributů (Ctrl + klik = přidat více materiálů)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Přidat novou komponentu (Ctrl + klik = přidat více komponent)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Přidat jednu nebo více komponent podle šablony atributů (Ctrl + klik = přidat více komponent)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Přidat nový odkaz</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Přidat existující odkaz</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Přidat nový atribut</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Přidat jeden nebo více atributů podle šablony atributů</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstranit (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Vyjmout (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovat (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložit (Ctrl + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Zobrazit a spravovat šablony</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Uložit aktuální atributy jako novou šablonu</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Šablony</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 otevře nápovědu</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Před spuštěním této funkce zavřete Tarvelo.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Soubor nebyl nalezen.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Obnovení zvoleného nastavení je dokončeno</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Autor aplikace</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Nápověda není k dispozici.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Dosud neuloženo</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Aktuální verze: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Poslední uložení: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Nastavení se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Ukončit bez uložení</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Zobrazit zprávu: existující atribut -&gt; aktualizovat?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Zobrazit zprávu: uložit vše -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Zobrazit zprávu: hierarchie = dotaz před odstraněním</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Cestu k aplikaci nelze zapsat do nabídky Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>Odebrání nabídky Plugin je dokončeno!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>Přidání nabídky Plugin je dokončeno!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>Při odebírání nabídky Plugin došlo k chybě!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>Při přidávání nabídky Plugin došlo k chybě!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Soubor %1 nebylo možné odstranit: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>K provedení této akce musíte být správce!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Odkazy: zjištěna smyčka</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Tuto informaci již nezobrazovat</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Zobrazit podrobnosti</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použít na následující prvky</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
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
        <translation>Použít na následující prvky</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Podřízené prvky a atributy, které nejsou ve schránce,</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>nejsou odstraněny</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>jsou odstraněny</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 prvek a jeho podřízené prvky:</translation>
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
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Přidat do</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sourozenec</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Bude sourozencem</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Přidat za</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podřízený prvek</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Bude podřízeným prvkem</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Přidat jako 1. podřízený prvek</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Vybrat ikonu</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Odebrat ikonu</translation>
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
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstranit atribut</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovat (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložit (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Šablona</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atributu</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Žádný atribut</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Seznam atributů:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Soubor vašich šablon nelze přečíst:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Byl ponechán beze změny: opravte jej nebo jej odstraňte.</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložit (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Odstranit atribut</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Kopírovat atribut</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Vložit atribut</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importovat oblíbené</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportovat oblíbené</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Import proběhl úspěšně!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Žádné prvky k exportu.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Soubor CSV</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Bez atributu</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento název je chráněn.</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Třídění vašich složek nebo materiálů</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Složka může obsahovat složky NEBO materiály</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Katalog by vnořil své prvky do více než %1 úrovní: už by nešel otevřít. Nic nebylo změněno.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Hromadné přidání</translation>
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
        <translation>S popisem -&gt; Oddělovač:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Zde můžete rovnou napsat názvy</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Řazení</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Přidat všechny atributy tohoto katalogu</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Podle čísla vzestupně</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podle čísla sestupně</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podle názvu vzestupně</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podle názvu sestupně</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Ostatní atributy</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Soubor CSV</translation>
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
        <translation>Další atributy</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Použít na následující prvky</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Stahování ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>Soubor TXT</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Najít a nahradit</translation>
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
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atributu</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Přidat atribut</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Hledaná hodnota</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Nahradit čím</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Otevřít kalendář</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Index vybrané položky</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Tento rozevírací seznam lze upravovat</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odebrat tento atribut ze seznamu</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nebyl nalezen žádný prvek</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Zobrazit prvek v hierarchii</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Kopírovat cestu do schránky</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Tento rozevírací seznam nelze upravovat</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Neplatný index!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Opravdu chcete nahradit všechny prvky?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Hodnota byla správně nahrazena hodnotou „%1“.</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Zobrazit podrobnosti pro více informací</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Úspěch:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Neúspěch:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Byla zjištěna jedna nebo více chyb!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Místnost</translation>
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
        <translation>Uzavření místnosti</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Uzavření ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atribut 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Využití</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Využití ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atribut 232</translation>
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
        <translation>Atribut 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Koeficient DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atributy obytné plochy</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atribut 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Druh základní plochy</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>atribut 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Koeficient pro výpočet obytné plochy</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Rychlý výběr atributů</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Seznam vašich oblíbených</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Přejmenovat tuto oblíbenou položku</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Přidat nebo aktualizovat oblíbenou položku s aktuálním nastavením</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Odstranit tuto oblíbenou položku</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Uložit</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Zrušit</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Zadat název oblíbené položky</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Spustit hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Hledat vzorce obsahující chyby</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nebyl nalezen žádný vzorec s chybou!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Zastavit hledání vzorců obsahujících chyby</translation>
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
        <translation>Hledat složky</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Hledat materiály</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Hledat komponenty</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Hledat odkazy</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Vybrat všechny typy.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Musíte zvolit alespoň 1 prvek.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>V názvech</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>Ve všech atributech</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>V určitém atributu</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Číslo atributu</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Aktuální text není číslo.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Režim hledání</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Obsahuje</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Přesná shoda</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Začíná na</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Končí na</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regulární výraz</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Rozlišovat velikost písmen</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Uložit oblíbené</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Načíst oblíbené</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Obnovit výchozí nastavení</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Rozbalit všechny prvky</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Sbalit všechny prvky</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Žádný</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Opravdu chcete odstranit kartu?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Název nesmí zůstat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Soubor obrázku</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Platný název</translation>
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
        <translation>obsah není objekt JSON</translation>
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
        <translation>Chcete uložit změny?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Nebyla nalezena žádná verze Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Žádná složka Quillory nebyla přizpůsobena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Složky Quillory byly přizpůsobeny.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Žádná složka Quillory nebyla obnovena.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Složky Quillory byly obnoveny.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>není správné</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet uvozovek není správný</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znaků &apos;@&apos; není správný</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet závorek není správný</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Podmínka se musí psát _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Podmínka se musí psát _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Podmínka se musí psát _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakem</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funkce Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funkce Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funkce VBS</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Když</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Jinak</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Vyberte atribut &apos;@xxx@&apos; a bublinová nápověda zobrazí jeho název!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>V textu nebylo nalezeno žádné číslo.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Pozor, neznámé číslo atributu!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Všechny atributy Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Oblíbené materiály</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Oblíbené komponenty</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Oblíbené vzorce</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uživatelský atribut</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architektura - množství</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architektura obecně</translation>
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
        <translation>Inženýrské stavby</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Krajinářské úpravy</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanismus</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Tepelná izolace</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architektura - speciální</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D modelář terénu</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architektura - krytina střechy</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Inteligentní rozmístění</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Zabudované díly</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Různé prefabrikované konstrukční prvky</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>TZB - vytápění</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>TZB - větrání</translation>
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
        <translation>TZB - doplňky</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Správce objektů</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Katastr vedení</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Interní rozšiřující moduly</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributy materiálu</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiály</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Švýcarsko</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Stavební atributy AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Vzorové projekty</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Dveře, okna</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Ocelové konstrukce</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Klasifikace</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profily</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Speciální prefabrikované konstrukční prvky 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Speciální prefabrikované konstrukční prvky 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Inženýrské stavby</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Inženýrské stavitelství</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Kontrola překrytí</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atribut importu</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Název</translation>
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
        <translation>další prvek</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>další prvky</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>SEZNAM VOLEB</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Titulek v BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>SEZNAM VOLEB V BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Číslo atributu</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Název atributu</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Typ atributu</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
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
        <translation>Žádná</translation>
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
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Přidaná hodnota -&gt; nenalezena v rozevíracím seznamu!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žádný</translation>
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
        <translation>Plocha stěny</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Soklová lišta</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Doplňkové materiály</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUMA</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Syntaxe je neplatná: %1</translation>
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
        <translation>Podrobnosti funkce:</translation>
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
        <translation>Podle čísla vzestupně</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Podle čísla sestupně</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Podle názvu vzestupně</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Podle názvu sestupně</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Vlastní pořadí</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Správa vlastního pořadí</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Tento název nemůže zůstat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Tento název je vyhrazen pro značku posledního uložení.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vše v pořádku!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Tento název je správný, žádný problém!</translation>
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
        <translation>Upravit soubor pravidel výpočtu</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Odstranit (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Kopírovat (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Vložit (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Obnovit soubor pravidel výpočtu</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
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
        <translation>Metoda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Hledat vzorce obsahující chyby</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Hledání</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Otevřít editor vzorců</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Překlad</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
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
        <translation>Boční plocha</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Střední plocha</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Země</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>počet uvozovek není správný</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>počet znaků &apos;@&apos; není správný</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>počet závorek není správný</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>není správné</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Vzorec končí neplatným znakem</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Syntaxe je neplatná: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Seznamy, výkazy, definice množství</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definice množství podle normy VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>zalomení řádku</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Pravidlo %1 obsahuje %2 v %3: soubor pravidel by ho nedokázal znovu načíst. Odstraňte to a uložte znovu.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Pro všechny typy objektů</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>S libovolnou profesí</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>A s libovolnou jednotkou</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Tento objekt bude z výkazu výměr vždy vynechán</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Výpočet bude proveden vždy</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Jinak bude tento objekt z výkazu výměr vynechán.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Pro objekty typu: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>S profesí: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>A s jednotkou: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Výpočet bude proveden, pokud: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Profese</translation>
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
        <translation>Metoda výpočtu</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Upravit soubor pravidel výpočtu</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Soubor nebyl uložen.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Tento formát souboru není podporován.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Soubor pravidel výpočtu nebyl nalezen.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vše v pořádku!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Tento vzorec se zdá být správný!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Opravdu chcete odstranit tyto prvky?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nebyl nalezen žádný vzorec s chybou!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>Soubor VOB</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>Soubor VOB %1</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>Soubor DAT</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nový katalog</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Upravit parametry</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Převést</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Tento katalog již existuje.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vše v pořádku!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Název zvolené složky bohužel musí končit na &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Veškerá nastavení tohoto projektu pocházejí z STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Skrýt další možnosti</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Zobrazit další možnosti</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Externí knihovna</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Tato databáze je databáze komponent.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Tato databáze už je katalog Quillory.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Pozor, chybné nastavení verze Tarvelo a cesty k datům</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>může vést ke ztrátě údajů nebo poškození katalogu</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Složka neexistuje</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Tato databáze nebyla rozpoznána.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Tuto databázi nelze převést na katalog.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Soubor Tarvelo</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Soubor DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Soubor ARA</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Soubor KAT</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Soubor XML</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atribut</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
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
        <translation>Chcete odstranit tuto oblíbenou položku?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Chcete uložit změny?</translation>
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
        <translation>Tento název nemůže zůstat prázdný.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Znak &apos; | &apos; není povolen, omlouváme se!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Tento název již existuje, jeho nastavení bude aktualizováno!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Tento název se již používá.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Vše v pořádku!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Hladiny</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Styl povrchu</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Žádný</translation>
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
        <translation>Byla dosažena kvóta místa na disku.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Přístup byl odepřen.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Soubor je pouze pro čtení.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Médium je pouze pro čtení.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Chyba čtení nebo zápisu média.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Soubor nebo složka neexistuje.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Část cesty není složka.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Cesta označuje složku.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Název souboru je příliš dlouhý.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Je otevřeno příliš mnoho souborů.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Soubor je příliš velký.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Soubor a jeho cíl jsou na různých médiích.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Soubor používá jiný program.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Soubor tohoto názvu již existuje.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Systémová chyba %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Soubor %1 nebylo možné zapsat: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Soubor %1 nebylo možné odstranit: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Obsah souboru nelze přečíst.</translation>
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
        <translation>Odpovídá označení/materiálům v Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Materiál může obsahovat komponenty nebo odkazy</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Odpovídá vypočteným prvkům zobrazovaným ve výkazech Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Komponenta nemůže obsahovat podřízené prvky</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Zástupce komponent jiného materiálu</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Odkaz nemůže obsahovat podřízené prvky</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Materiál může obsahovat POUZE komponenty</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Tento materiál je použit</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>krát jako odkaz</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funkce_Plocha_podlahy</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funkce_Plocha_stropu</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funkce_Plocha_stěny</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funkce_Plocha_soklové_lišty</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funkce_Doplňkové_materiály</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Absolutní hodnota</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Druhá odmocnina</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Zaokrouhlení na nejbližší celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Zaokrouhlení dolů na celé číslo</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Zaokrouhlení nahoru na celé číslo</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Hodnota textu</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Desetinné zaokrouhlení</translation>
    </message>
    <message>
        <source>et</source>
        <translation>a</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>non</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Sourozenec</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Podřízený prvek</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Skupina hladin</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Skupina Výplň</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Skupina Místnost</translation>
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
        <translation>Desetinné číslo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Zaškrtávací políčko</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Upravitelný rozbalovací seznam - Text</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Upravitelný rozbalovací seznam - Desetinné číslo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Upravitelný rozbalovací seznam - Celé číslo</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Neupravitelný rozbalovací seznam - Celé číslo</translation>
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
        <translation>Desetinné číslo - Vzorec</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>nárožní krokev</translation>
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
        <translation>výměna</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>krokev</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>střešní krytina</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>deska</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>instalační prvek</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>libovolný prvek</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>dvojité kleštiny</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>jednoduché kleštiny</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>podlaží</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>překlad</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>stěna</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>vaznice</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>vaznice-krokev</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>místnosti</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>místnosti - podlaha</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>místnosti - stěna</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>místnosti - soklová lišta</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>místnosti - strop</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>sloupek</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>sloup</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>nosník</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>základová deska</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>dokončovací práce</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>patka</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>trám</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>pata</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Došlo k chybě.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Soubor je bohužel zřejmě prázdný</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Název nesmí zůstat prázdný.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Tento název je chráněn.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>patří mezi názvy souborů zakázané ve Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>znak</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>patří mezi znaky zakázané ve Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Název katalogu nesmí přesáhnout 27 znaků</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Název souboru nesmí přesáhnout 27 znaků, název souboru byl zkrácen.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Číslo dne je neplatné (větší než %1), bohužel!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Soubor &apos;.prj&apos; ve složce PRJ neexistuje</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Rozšířená správa zdrojů</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Moje projekty</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>pravé tlačítko</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>propojit existující projekt</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>K tomuto projektu není aktuálně přiřazen žádný katalog.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>katalog přiřazený k tomuto projektu nebyl nalezen</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Projekt v dočasné složce Tarvelo neexistuje.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Vypršel časový limit přístupu k serveru.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>K serveru nelze přistoupit.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Zjištění velikosti obrázku se bohužel nezdařilo.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Velikost zvolené ikony přesahuje 10 kB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Zvolte prosím menší ikonu</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Uživatelský atribut</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atribut importu</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Neznámý atribut</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Celé číslo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Desetinné číslo</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Soubor není přístupný</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>V souboru byla zjištěna chyba</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Soubor je příliš velký: %1 MB, program čte nejvýše %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalog vnořuje své prvky do více než %1 úrovní: nelze jej přečíst.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>Archiv je odmítnut: několik jeho souborů sdílí stejná data.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>Archiv je odmítnut: po rozbalení by zabral více než %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>Musíte v Tarvelo vytvořit propojení projektu:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Otevření tohoto katalogu by vyžadovalo asi %1 MB paměti, tento počítač má ale k dispozici %2 MB: může otevírat katalogy o velikosti nejvýše %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Soubor nelze najít.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Soubor není katalog: jeho kořenový prvek není TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Katalog vnořuje své prvky do více než %1 úrovní na řádku %2: nelze jej přečíst.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Soubor končí na řádku %1, před koncem katalogu.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Soubor není správně utvořený XML: chyba na řádku %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>Zvolená ikona je větší než %1 × %1 pixelů</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>Záložní kopie souboru %1 se nezdařila: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Složku záloh %1 se nepodařilo vytvořit: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>bajty mimo deklarované kódování (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>osamocený „&amp;“ (je třeba psát &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>neznámá entita „%1“</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>koncová značka „%1“ místo „%2“</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Soubor není správně utvořený XML: %1 na řádku %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>komentáře</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>instrukce pro zpracování</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>sekce CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>text mezi prvky</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>deklarace typu dokumentu</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>neznámé prvky XML</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>neznámé atributy XML</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Tento katalog obsahuje data, která editor nezachovává: %1 (první na řádku %2). Při prvním uložení budou ztracena; do té doby zůstává soubor beze změny.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Poslední uložení</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>Složka záloh %1 nemůže uchovat všechny kopie souboru %2: předchozí kopie jsou nahrazovány nebo přesouvány do koše.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Žádný program v tomto počítači nedokázal otevřít %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Žádný program v tomto počítači nedokázal otevřít příručku. Otevřete ji v prohlížeči PDF, nachází se zde: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Soubor je kódován v UTF-32, které editor nečte: uložte jej v UTF-8 nebo UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>Soubor na řádku %1 používá entitu „%2“, kterou sám deklaruje: editor nečte entity deklarované v souboru.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Záložní kopii %1 nebylo možné přejmenovat: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Soubor %1 nebylo možné přesunout do koše: %2</translation>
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
        <translation>Počet znaků &apos; / &apos; není správný, bohužel!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Číslo dne je neplatné (rovno 0), bohužel!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Číslo měsíce je neplatné (rovno 0), bohužel!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Číslo měsíce je neplatné (větší než 12), bohužel!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>editoru neznámé kódování „%1“</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>editoru neznámá verze XML „%1“</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>prázdný název kódování</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (příručka ve francouzštině)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>Sešit %1 nemá žádný list ke čtení: přidejte do něj list se seznamem.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Aktivní list sešitu %1 je prázdný: před uložením sešitu zobrazte list se seznamem, protože čte se právě ten.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Nadpis sloupce %1 není text: první řádek musí jako text nést nadpis každého sloupce (Type, Parent, Attribute a Value nebo čísla a názvy atributů).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Řádek %1: tomuto atributu nepředchází žádná složka, materiál ani komponenta; je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Řádek %1: číslo atributu „%2“ není celé číslo; řádek je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Řádek %1: nadřazený prvek „%2“ není mezi prvky řádků výše; řádek je ignorován. Zkontrolujte název zapsaný ve sloupci Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Řádek %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Řádek %1: list má méně než devět sloupců, přičemž seznam Pendrix jich má nejméně devět; řádek je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Řádek %1: buňka typu (sloupec %2) neobsahuje text; řádek je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Řádek %1: typ „%2“ není typ řádku Pendrix (Element, Position, Link, Hinweis nebo Raumelement); řádek je ignorován.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Řádek %1: buňka kódu (sloupec %2) je prázdná nebo není text; řádek je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Řádek %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Řádek %1: list má méně než šest sloupců, přičemž ceník TeamSystem jich má nejméně šest; řádek je ignorován.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Produkt %1: nemá kód; je ignorován.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Produkt %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Řádek %1: měrná jednotka nemá identifikátor (unitaDiMisuraId); je ignorována a produkty, které na ni odkazují, zůstanou bez jednotky.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Soubor %1, obsah katalogu Velkor, nebyl nalezen: vyberte složku katalogu, která jej obsahuje.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Soubor %1 neobsahuje žádnou kapitolu: katalog Velkor je prázdný nebo poškozený.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Řádek %1 souboru %2 přesahuje %3 MB: soubor je poškozený a jeho zbytek se nečte.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Kapitola „%1“ uvádí soubor mimo složku katalogu: je ignorována.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Kapitola %1 odkazuje na soubor %2, již načtený pro jinou kapitolu: podruhé se nečte.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>Tabulka %1 nemá kořenový záznam (typu X): není to úplná databáze komponent Zorv.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>Kořen tabulky %1 neobsahuje žádný prvek: není co číst.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>Složka „%1“ neobsahuje žádný prvek: je vynechána.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Záznam %1: komponenta %2 je umístěna v kořeni databáze, kde mohou být jen složky; je ignorována.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>„%1“ mísí prvky různých druhů, mezi nimi „%2“: katalog bude nutné před použitím opravit.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Odkaz „%1“ v „%2“ je odstraněn: databáze neobsahuje žádný materiál tohoto názvu.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>Tabulka %1 nebyla nalezena: zkontrolujte, zda soubor na tomto místě stále existuje.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>Tabulku %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Soubor %1 není čitelná tabulka dBase: je poškozený nebo má jiný formát. Uložte jej znovu z programu, který jej zapsal.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>Tabulka %1 uvádí neznámou znakovou sadu (%2): její texty se čtou jako windows-1252 a písmena s diakritikou mohou být chybná. Uložte tabulku v UTF-8 nebo windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Soubor dlouhých textů %1 tabulky %2 nebyl nalezen: tyto texty zůstávají prázdné. Umístěte jej vedle tabulky.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Soubor dlouhých textů %1 tabulky %2 nelze přečíst nebo je poškozený: tyto texty zůstávají prázdné.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Další nečitelné hodnoty tabulky %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Hodnotu pole %1 záznamu %2 tabulky %3 nelze přečíst: zůstává prázdná.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>Tabulka %1 nemá záznam %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Záznam %1 tabulky %2 nelze přečíst: tabulka je zkrácená nebo poškozená. Uložte ji znovu z programu, který ji zapsal.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Pole %1 záznamu %2 tabulky %3 obsahuje znaky, které jeho znaková sada (%4) nedefinuje: opravte tento text v programu, který tabulku zapsal.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Pole %1 tabulky %2 obsahuje znaky, které jeho znaková sada (%3) nedefinuje, poprvé v záznamu %4: jsou vynechány. Opravte tyto texty v programu, který tabulku zapsal.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Pole %1 tabulky %2 je typu, který program nečte (%3): zůstává prázdné.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Čtení souboru %1 se zastavilo na neočekávané chybě: podrobnosti jsou zapsány v protokolu programu.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Soubor %1 nelze otevřít: zkontrolujte, zda stále existuje a zda jej smíte číst.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>Sešit %1 nelze přečíst: je poškozený, nebo to není sešit aplikace Excel (.xlsx). Otevřete jej v tabulkovém procesoru a uložte jej znovu ve formátu .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Soubor %1 nelze přečíst: je prázdný, poškozený, nebo to není soubor XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>Soubor %1 nemá sloupec kódu: dejte sloupci s kódy nadpis %2, číslo atributu kódu, nebo název tohoto atributu.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Sloupec %1: nadpis „%2“ není číslo ani známý název atributu; sloupec je ignorován.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Sloupec %1: atribut %2 už má sloupec; tento je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Řádek %1: řádek končí před sloupcem %2; tento atribut je vynechán.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Řádek %1: řádek končí před sloupcem kódu nebo popisu; je ignorován.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>„%1“ je vnořen do více než %2 úrovní, víc, než katalog připouští: co je pod ním, je ignorováno.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>„%1“ obsahuje sám sebe: je ignorován. Opravte jeho nadřazený prvek v databázi.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>„%1“ nemůže být v „%2“ (složka obsahuje prvky jednoho druhu, materiál komponenty): je ignorován.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>„%1“ nemůže být na první úrovni, která obsahuje jen složky: je ignorován.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… a %Ln další řádek</numerusform>
            <numerusform>… a %Ln další řádky</numerusform>
            <numerusform>… a %Ln dalších řádků</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Sloupec %1: Tarvelo nedefinuje atribut %2; jeho hodnoty se čtou tak, jak jsou.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… a %Ln další sloupec</numerusform>
            <numerusform>… a %Ln další sloupce</numerusform>
            <numerusform>… a %Ln dalších sloupců</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Řádek %1: řádek neobsahuje žádný oddělovač; je ignorován.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Řádek %1: všechna pole řádku jsou prázdná; je ignorován.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>komponenta %1 nenásleduje po žádném materiálu s kratším kódem, který by ji obsahoval; je ignorována.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>prvek %1 nenásleduje po žádné složce s kratším kódem, která by jej obsahovala; je ignorován.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Záznam %1: pole %2 chybí nebo neobsahuje celé číslo; záznam je ignorován.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Záznam %1: pole %2 chybí nebo neobsahuje text; záznam je ignorován.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Záznam %1: jeho identifikátor (pole VWCID) je prázdný; záznam je ignorován.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Záznam %1: jeho pořadové číslo (pole VWSRT) je -1, čímž se záznam vyřazuje; je ignorován.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>na nejvyšší úrovni katalogu</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>ve složce „%1“</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>v materiálu „%1“</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>v „%1“</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Složka bez názvu %1 je ignorována se vším, co obsahuje: dejte jí v souboru název, aby byla načtena.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Odkaz bez názvu %1 je ignorován: dejte mu v souboru název materiálu, na který odkazuje.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Prvek bez názvu %1 je ignorován se vším, co obsahuje: jeho kód (atribut %2) je prázdný nebo chybí. Dejte mu v souboru kód, aby byl načten.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>Prvek „%1“ %2 je ignorován se vším, co obsahuje: jeden z jeho atributů nemá číslo. Dejte tomuto atributu v souboru jeho číslo (id), aby byl prvek načten.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Atribut „%1“ prvku „%2“ je ignorován: jeho číslo není celé číslo. Opravte je v souboru, aby byl načten.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Prvek „%1“ %2 je ignorován se vším, co obsahuje: nemá žádný atribut. Dejte mu v souboru alespoň jeho kód (atribut %3), aby byl načten.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Materiál „%1“ %2 nese název jiného materiálu katalogu (bez ohledu na velká a malá písmena): je přejmenován na „%3“. Dejte mu jiný název, pokud tento nevyhovuje.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Katalog %1 nelze přečíst. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Katalog %1 nelze otevřít. %2 Ověřte, že stále existuje a že máte právo jej číst.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Komponenta</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Přidání</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Přesun</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Přesun do složky</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Opravdu chcete odstranit tento prvek?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Opravdu chcete odstranit tyto prvky?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Jeden prvek nebyl odstraněn, stále se používá jako odkaz.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Některé prvky nebyly odstraněny, stále se používají jako odkazy.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Vyjmout/Vložit</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Vložit</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Vyjmutý prvek nelze vložit do sebe sama ani do některého z jeho podřízených prvků.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Jeden prvek nebyl nahrazen, stále se používá jako odkaz: jeho kopie byla přidána vedle něj.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Některé prvky nebyly nahrazeny, stále se používají jako odkazy: jejich kopie byly přidány vedle nich.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Některé odkazy nebyly vloženy: katalog už neobsahuje žádný materiál tohoto názvu.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Kam chcete tento prvek přidat?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Kam chcete tyto prvky přidat?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Kořen hierarchie</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>„%1“ obsahuje 1 podřízený prvek. Chcete jej přidat také?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>„%1“ obsahuje podřízené prvky. Chcete je přidat také?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>S podřízeným prvkem</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>S podřízenými prvky</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Bez podřízeného prvku</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Bez podřízených prvků</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>„%1“ již existuje!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Co chcete udělat?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n prvek již existuje!</numerusform>
            <numerusform>%n prvky již existují!</numerusform>
            <numerusform>%n prvků již existuje!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Aktualizovat i s podřízenými</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Nahradit i s podřízenými</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplikovat i s podřízenými</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Odebrat tento atribut ze seznamu</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Soubor INI</translation>
    </message>
</context>
</TS>
