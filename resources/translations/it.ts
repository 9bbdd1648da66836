<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Modello di set di attributi</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Modifica le opzioni di:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Mostra i modelli</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Nessun elemento della gerarchia è selezionato.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>L&apos;elemento attuale non può ricevere un collegamento, spiacenti</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>Nessun collegamento è presente in questo catalogo.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Visualizzare i modelli di attributi?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Il materiale non è stato trovato.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Il componente non è stato trovato.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Conferma</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Attributo Tarvelo</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Mostra l&apos;anteprima della texture</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Scegli la texture</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>La texture scelta non sembra esistere</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Sfoglia texture</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>I più usati</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>I più recenti</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>File SURF</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation>Importa preferiti</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Esporta preferiti</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Tutti gli attributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materiali preferiti</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Componenti preferiti</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule preferite</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Attributo utente</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Attributo importazione</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architettura generale</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Attributi materiale</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architettura - quantità</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architettura - speciale</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architettura - manto di copertura</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Porte, finestre</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, superficie abitabile, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingegneria</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Costruzioni in acciaio</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Architettura del paesaggio</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanistica</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Isolamento termico</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tavola</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indice della tavola</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modellatore del terreno 3D</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserti</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elementi strutturali prefabbricati speciali 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elementi strutturali prefabbricati speciali 2</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elementi strutturali prefabbricati vari</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Catasto delle condotte</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Ingegneria civile</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Moduli di estensione interni</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classificazione</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Progetti modello</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Posa intelligente</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Impianti - riscaldamento</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Impianti - ventilazione</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Impianti - elettrico</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Impianti - idrosanitario</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Impianti - supplementi</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiali</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Ingegneria</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Svizzera</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Attributi costruttivi AT</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Controllo delle sovrapposizioni</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Aggiungi</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Esci</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Titolo </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice della voce scelta</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Questo elenco a discesa è modificabile</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Apri il calendario</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Ordine delle date: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Data non valida: non verrà salvata.</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Attributo Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Tratteggio</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stile di superficie</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice della voce scelta</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Superficie immagine</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Mostra l&apos;anteprima della superficie immagine</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Scegli la texture</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>File JPEG</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>File TIF</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>File TGA</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>File BMP</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>File MAC</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>File MSP</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>File PCD</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>File PCT</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>File PCX</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>File PNG</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>File PSD</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>File RAS</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>File WMF</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Apri l&apos;editor di formule</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Apri i preferiti</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colora le coppie di parentesi</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Attributo Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice della voce scelta</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Elenco dei layer</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Tipo di linea</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Valore non valido: non verrà salvato.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Valori consentiti: da %1 a %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Valori consentiti: da %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Valori consentiti: fino a %1</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Mostra il materiale</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Elenco dei suoi componenti</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Mostra il componente</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Il materiale non è stato trovato.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Il componente non è stato trovato.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Scegli un&apos;icona</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Titolo </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Gestione icona</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Ripristina l&apos;icona cartella</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Nessuna icona</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Sfoglia icona</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>I più usati</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>I più recenti</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Incollare davvero l&apos;attributo negli elementi selezionati?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Incollare davvero gli attributi negli elementi selezionati?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>esiste già, aggiornarlo?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice della voce scelta</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Attributo Tarvelo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Numero decimale</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Nome del preferito</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Elimina attributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Taglia/Incolla</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Attenzione, numero di attributo sconosciuto!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Tutti gli attributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materiali preferiti</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Componenti preferiti</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule preferite</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Selezionare un elenco di preferiti</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Rimuovi dai materiali preferiti</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Aggiungi ai materiali preferiti</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Rimuovi dai componenti preferiti</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Aggiungi ai componenti preferiti</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Rimuovi dalle formule preferite</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Aggiungi alle formule preferite</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copia il numero negli appunti</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copia il nome negli appunti</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importa / Esporta</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>L&apos;importazione è riuscita!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>L&apos;importazione è terminata, ma questi numeri non sono definiti da Tarvelo e sono stati ignorati: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>L&apos;esportazione è stata completata correttamente!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Sfoglia attributi</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Importa preferiti: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Esporta preferiti: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultimo salvataggio</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copia il percorso negli appunti</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Ripristinare davvero questo backup?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Il catalogo è stato ripristinato.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Per annullare questo ripristino, ripristinare il backup n° %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Il catalogo è stato ripristinato, ma non il suo file di visualizzazione.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Nessun catalogo è aperto.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Nessun backup trovato.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Questa banca dati non è stata riconosciuta.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Nessun percorso definito.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Questo formato di file non è supportato.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Se questo file è un file CSV, è necessario cambiarne l&apos;estensione.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Il file non può essere letto: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Formula da modificare direttamente in Tarvelo</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Questa formula sembra corretta!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Questa formula è una formula &apos;Utente&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Per modificarla occorre farlo in Tarvelo.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Tutto a posto!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Elaborazione in corso ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Mostra la data odierna</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>Impossibile aprire il catalogo.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo non lo visualizzerà</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Si sconsiglia di usare &apos;test&apos; come nome del catalogo</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Il nome del catalogo non deve superare 27 caratteri</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Sono stati rilevati errori durante la lettura del catalogo</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Alcuni attributi non esistono nel percorso dati scelto,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>Eliminare questi attributi dal catalogo?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifica il percorso dati</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Caricamento in corso ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Salvataggio del catalogo ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Non è stato possibile leggere alcun elemento dalla banca dati.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>La banca dati non esiste.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>attualmente: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Conversione della banca dati: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Il percorso non indica un file in una cartella.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Le cartelle della versione di Tarvelo del catalogo sono introvabili.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Il programma non sa leggere le banche dati %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Alcuni valori aggiunti sono fuori dai limiti accettati da Tarvelo: sono mantenuti così come sono e segnalati nel pannello.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>I testi aggiunti contenevano caratteri che un file XML non può contenere: ogni tabulazione verticale è diventata un ritorno a capo, ogni altro carattere di controllo tra due parole uno spazio, e gli altri caratteri sono stati rimossi.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Alcune date aggiunte non corrispondono ad alcun giorno del calendario: questi attributi sono stati aggiunti senza valore.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Alcuni elementi senza codice non sono stati aggiunti: il loro codice è vuoto, composto solo da spazi o da caratteri che un file XML non può contenere, e il catalogo non potrebbe rileggerli. Sono indicati qui con la loro descrizione.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>Impossibile scrivere nella cartella.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Attenzione, questo catalogo è già in uso da un altro Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Il catalogo visualizzato non è il catalogo aperto.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Salvataggio del catalogo ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Nessun backup è stato scelto.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Il suo numero non è valido.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Nessun catalogo è aperto.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Salvare il lavoro?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Impossibile ripristinare il backup %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Impossibile aprire il catalogo ripristinato, e impossibile riportare il catalogo %1 com&apos;era: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Impossibile aprire il catalogo ripristinato: il catalogo %1 è stato riportato com&apos;era.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Impossibile scambiare il file %1 con il suo backup: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Un ripristino di backup interrotto ha lasciato il file %1; non è stato possibile rimetterlo al suo posto.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>Un salvataggio interrotto in %1 non è stato completato: il catalogo potrebbe non essere stato ripristinato per intero.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Il catalogo %1 è stato modificato sul disco dopo la sua apertura. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Questo catalogo usa collegamenti, che non sono compatibili con Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 rifiuterà di aprire questo catalogo.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Collegamenti: ciclo rilevato: %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuovo catalogo</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Nome del catalogo</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Versione di Tarvelo da utilizzare</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Dove salvare il catalogo</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Cartella STD (consigliata)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Dati provenienti da</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Progetto Tarvelo</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Scegliere il progetto Tarvelo (file VXP)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Percorso della banca dati</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Mostra altre opzioni</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Attributo predefinito</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Catalogo demo</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Mostra questo catalogo in Esplora file</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Rimuovi questo catalogo dall&apos;elenco</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Impossibile rimuovere: catalogo demo</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Impossibile rimuovere: catalogo attivo</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>«%1» (%2, attributo %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>L&apos;elemento «%1» contiene un carattere che un file XML non può contenere (%2): il catalogo non viene salvato, il file %3 resta com&apos;era.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n data non è scritta nell&apos;ordine %1 del catalogo: %2. Viene salvata così com&apos;è e potrebbe indicare un altro giorno; verificarla.</numerusform>
            <numerusform>%n date non sono scritte nell&apos;ordine %1 del catalogo: %2. Vengono salvate così come sono e potrebbero indicare un altro giorno; verificarle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Un elemento senza nome %1 non può essere salvato: il catalogo non potrebbe rileggerlo. Il catalogo non è salvato, il file %2 resta com&apos;era; date un nome a questo elemento.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aggiorna i cataloghi</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Nome progetto</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>La cartella PRJ non è valida</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>non è stato trovato</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Nessun progetto utilizza questo catalogo.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Nessun catalogo è stato aggiornato.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Alcuni cataloghi sono stati ignorati perché sono in uso.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo proporrà di aggiornarli</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Aggiornamento dei cataloghi completato</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Impossibile leggere il catalogo %1: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Il progetto %1 non è stato aggiornato: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aggiorna i cataloghi</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Mostra / nascondi le descrizioni della gerarchia</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Sposta i materiali in una nuova cartella</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Mostra i collegamenti</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Mostra i modelli</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salva gli attributi attuali come nuovo modello</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Mostra la libreria esterna</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestione ordine personalizzato</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Aggiungi un nuovo attributo</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Senza attributo</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Nessun attributo</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definire il tipo di banca dati</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Leggere il file %1 richiederebbe circa %2 MB di memoria, mentre questo computer ne ha %3 MB disponibili: chiudere altri programmi o dividere l&apos;elenco in più file.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>La riga %1 supera %2 MB: probabilmente vi è rimasta aperta una virgoletta. Correggere il file perché possa essere letto.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Riga %1: una virgoletta aperta non viene mai chiusa, e il resto del file viene letto come un unico testo. Chiuderla nel file.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>Il file %1 ha meno di due righe: servono una riga di titoli, poi una riga per elemento.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>La prima riga del file %1 non contiene alcun separatore (tabulazione, «;», «|» o «,»): deve riportare i titoli delle colonne, separati come i valori delle righe seguenti.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Il tag non è un testo in «%1»</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Tipo di elemento non possibile qui: %1 in «%2»</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Cartella senza nome ignorata in «%1»</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Numero di attributo mancante: «%1» ignorato in «%2»</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Attributo %1 sconosciuto a Tarvelo ignorato in «%2»</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Elemento senza nome ignorato in «%1»</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Il nome della cartella non è un testo in «%1»</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Il nome del componente non è un testo in «%1»</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>L&apos;attributo %1 è indicato due volte per «%2»: viene mantenuto solo il suo primo valore.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Un tag «%1» si trova dove vengono letti solo tag di cartella e di componente: viene ignorato.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Preferiti Tarvelo</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Il file %1 dichiara entità XML, che il programma non legge: salvarlo di nuovo da Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Il codice del livello %1 non è un testo</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>L&apos;identificativo del livello padre del livello %1 non è un numero intero</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Il codice dell&apos;articolo non è un testo</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Il livello dell&apos;articolo %1 non è un numero intero</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Impossibile trovare la cartella del livello %1 dell&apos;articolo %2</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Nessun materiale precede il sottoarticolo %1</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Il prezzo del sottoarticolo %1 non è un numero</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>La banca dati %1 non è stata trovata: verificare che esista ancora in questa posizione.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>La banca dati %1 non può essere letta: è danneggiata, oppure non è una banca dati di questo formato.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>Il livello %1 («%2») non ha codice: viene ignorato, con ciò che contiene.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Il livello %1 ha come padre il livello %2, che la banca dati non contiene prima di esso: viene ignorato.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>L&apos;identificativo del livello non è un numero intero: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Riga %1 del file: la riga della tabella non ha lo stile di un livello Pendrix; viene ignorata.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Riga %1 del file: il numero di cella «%2» non è un numero intero; viene ignorato.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Riga %1 del file: una posizione o un collegamento segue «%2», che non può contenerne; la riga viene ignorata.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Il materiale %1 porta il nome di un materiale letto prima: viene rinominato %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>«%1» non segue alcun elemento del livello superiore al suo, in cui collocarsi; viene ignorato.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Il collegamento %1 non rimanda ad alcun materiale del file: viene ignorato.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>«%1» non ha un tipo di riga Pendrix (Element, Position o Link); viene ignorato.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>La memoria non basta per leggere il file %1.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>La lettura del file %1 si è interrotta per un errore imprevisto: il dettaglio è scritto nel registro del programma.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Riga %1 del file: l&apos;articolo non ha codice (Tariffa); viene ignorato.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Riga %1 del file: l&apos;articolo non ha l&apos;elemento %2; questo valore resta vuoto.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>La cartella %1 non segue alcuna cartella di primo livello, il cui codice ha un solo carattere, che la contenga; viene ignorata.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Il materiale %1 non segue alcuna cartella di secondo livello, il cui codice ha da due a quattro caratteri, che lo contenga; viene ignorato.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Il componente %1 non segue alcun materiale, il cui codice ha da cinque a sette caratteri, che lo contenga; viene ignorato.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Si è verificato un errore durante l&apos;aggiunta al menu Plugin.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Avviare questo programma come amministratore.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Aggiunta completata!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>L&apos;aggiunta al menu Plugin è completata!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Errore! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Indice non valido!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Valore aggiunto -&gt; non trovato nell&apos;elenco a discesa!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Versione di Tarvelo da utilizzare</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Rapporto errori Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Elimina il file</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Nessun rapporto errori trovato.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Eliminare questo rapporto?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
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
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>L&apos;esportazione è stata completata correttamente!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>La cartella di lavoro è stata scritta, ma non è stato possibile aprirla.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Impossibile preparare la cartella di lavoro %1 nella cartella temporanea %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>File Excel</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finiture</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Tipo di finitura </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Battiscopa</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Parete verticale (muro)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiali aggiuntivi</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Informazione / attributo da leggere</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Strati da valutare</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Note sulle finiture</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Se sono selezionati più strati, vengono sommati o elencati in modo alfanumerico (separatore &apos;/&apos;)</translation>
    </message>
</context>
<context>
    <name>Formatting</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Maiuscolo</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Minuscolo</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Inverti maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Prima lettera maiuscola</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Iniziali maiuscole</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Riprendi il testo dell&apos;attributo &apos;Codice&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Riprendi il testo dell&apos;attributo &apos;Codice&apos; in maiuscolo</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Riprendi il testo dell&apos;attributo &apos;Codice&apos; in minuscolo</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Riprendi il valore cercato</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Riprendi il valore cercato in maiuscolo</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Riprendi il valore cercato in minuscolo</translation>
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
        <translation>Crea la formula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Finiture</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Categoria di lavoro</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Apri i preferiti</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colora le coppie di parentesi</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Porte, finestre</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>carattere</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caratteri</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nessuna formula con errori trovata!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Correzione delle formule</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Correggere la %n formula identica?</numerusform>
            <numerusform>Correggere le %n formule identiche?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Gestione formule</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salva</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Il file delle formule preferite non può essere letto:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>È stato lasciato così com&apos;è: correggerlo o eliminarlo.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule preferite</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Apri la gestione dei preferiti</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Salva questa formula in</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>La formula è stata aggiunta ai preferiti</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Aprire la gestione delle formule preferite?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>La formula resta nella gestione delle formule preferite, da dove potrà salvarla.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Scegli un&apos;icona</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Rimuovi l&apos;icona</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Informazioni sulla formula selezionata</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Apri l&apos;editor di formule</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colora le coppie di parentesi</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Questo titolo non può restare vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Questo titolo è corretto, nessun problema!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Eliminare questa formula preferita?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplica</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Matematica generale</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Unità e conversione degli angoli</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Analisi di dati e testo</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funzioni Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Valuta la formula su %1 e somma i risultati o li concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre</source>
        <translation>Quadrato di un numero</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Logaritmo naturale (base e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Logaritmo decimale (base 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Funzione esponenziale in base e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determina il segno -&gt; restituisce 1 se &gt;0 | 0 se uguale a 0 | -1 se &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Funzione trigonometrica seno</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Funzione trigonometrica coseno</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Funzione trigonometrica tangente</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Restituisce l’arcoseno, o seno inverso, di un numero</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Restituisce l’arcocoseno, o coseno inverso, di un numero</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Restituisce l’arcotangente, o tangente inversa, di un numero</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Restituisce il seno iperbolico di un numero</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Restituisce il coseno iperbolico di un numero</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Restituisce la tangente iperbolica di un numero</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Arrotonda all&apos;intero più vicino</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Arrotonda all&apos;intero inferiore</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Arrotonda all&apos;intero superiore</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radianti in gradi</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Gradi in radianti</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Radianti in gradi centesimali</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Gradi centesimali in radianti</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Media di (al massimo) 10 argomenti separati da punto e virgola</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Minimo di (al massimo) 10 argomenti separati da punto e virgola</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Al massimo 10 argomenti separati da punto e virgola</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Analisi binaria</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Arrotonda un valore numerico qualsiasi al numero di decimali indicato</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtra più valori numerici di un attributo e restituisce 0 o 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Ricava valori qualsiasi da testi</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;La mia casa ha 6 camere e 2 bagni&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Restituisce un numero dato di caratteri di una stringa a partire da una posizione data</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;La mia casa ha 6 camere e 2 bagni&quot; ; 16 ; 8) =&gt; 6 camere</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Permette di ottenere l&apos;output formattato dei valori</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Permette di ottenere il valore dell&apos;attributo del padre dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Permette di ottenere il valore dell&apos;attributo del figlio dell&apos;oggetto</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>tutte le superfici di pavimento adiacenti</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>tutte le superfici di soffitto adiacenti</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>tutte le facce verticali adiacenti</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>tutti i battiscopa adiacenti</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>tutti i materiali adiacenti</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>tutte le aperture adiacenti</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>tutte le aperture di copertura adiacenti</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>tutte le aperture di porta adiacenti</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>tutte le nicchie adiacenti</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>tutti i muri adiacenti</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>tutti i locali adiacenti</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>tutti i pilastri adiacenti</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>tutte le macro di finestra adiacenti</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>tutte le macro di porta adiacenti</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>tutte le finestre da tetto adiacenti</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>tutte le finestre adiacenti</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>tutte le porte adiacenti</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>tutte le coperture adiacenti</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>tutti gli strati di copertura adiacenti</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Valuta la formula sull&apos;oggetto topologico desiderato</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Permette di ottenere gli elementi PARENT di un&apos;armatura.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@attributo@; valore_1; valore_2; valore_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Permette di sapere quanti pezzi con un nome specifico sono inclusi in un elemento prefabbricato.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Restituisce il testo del gruppo il cui intervallo di valori comprende il numero.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Numero di macro di apertura (facoltativo con condizione).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Permette di sommare più valori</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Categoria di lavoro</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Nome oggetto</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Guida e assistenza</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Esci</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Presentazione di Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Interfaccia: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Interfaccia: Gerarchia</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Interfaccia: Attributi</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Cambiare la lingua</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Collegare un catalogo a un progetto</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Configurare la visualizzazione del catalogo in Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Scegliere un materiale del catalogo in Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Creare un computo metrico</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Aggiorna i dati Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Leggere i rapporti errori di Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Che cos&apos;è un catalogo</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuovo catalogo</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Convertire una banca dati Zorv in catalogo</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Apri un catalogo</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Modificare le impostazioni del catalogo</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Gestire l&apos;elenco dei cataloghi recenti</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Salvare un catalogo</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicare un catalogo</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Aggiornare i cataloghi dei progetti</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Che cos&apos;è una cartella</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Creare una nuova cartella</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Eliminare una cartella</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Tagliare/Copiare una cartella</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Incollare una cartella</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Cambiare l&apos;icona della cartella</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Che cos&apos;è un materiale</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Creare un nuovo materiale</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Eliminare un materiale</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Tagliare/Copiare un materiale</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Incollare un materiale</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Che cos&apos;è un componente</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Creare un nuovo componente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Eliminare un componente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Tagliare/Copiare un componente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Incollare un componente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Che cos&apos;è un collegamento</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Creare un nuovo collegamento</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Eliminare un collegamento</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Tagliare/Copiare un collegamento</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Incollare un collegamento</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Che cos&apos;è un attributo</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Aggiungere un attributo</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Gestire gli attributi preferiti</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Eliminare un attributo</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Tagliare/Copiare un attributo</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Incollare un attributo</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Gestire l&apos;ordine di visualizzazione degli attributi</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funzionamento delle formule</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>L&apos;editor di formule</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Creare una formula</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Cercare le formule con errori</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Guida Tarvelo: le funzioni</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Guida Tarvelo: gli attributi</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Guida Tarvelo: porte e finestre</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Salvare una formula nei preferiti</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Usare una formula dei preferiti</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Gestire le formule preferite</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Cercare nel catalogo</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Gestire i filtri di ricerca</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Che cos&apos;è un modello</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Creare un modello</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Gestire gli attributi di un modello</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Gestire i modelli</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Importare/esportare un modello</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Che cos&apos;è una libreria esterna</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Aggiungere una libreria esterna</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Gestire le librerie esterne</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Importare elementi nel catalogo</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sincronizzare gli elementi del catalogo</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Formule preferite</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Mostra l&apos;articolo</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copia il link negli appunti</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Comprimi tutto</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Tutto il catalogo</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Tutto il catalogo (cartelle)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Tutto il catalogo (cartelle del 1° livello)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selezione (cartelle)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selezione (1° livello)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Tutto il catalogo (materiali)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selezione (materiali)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Taglia/Incolla</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Cambio icona</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Elimina attributo</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Taglia attributo</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>modifica attributo: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>modifica: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Spostamento nella cartella: %1</translation>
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
            <numerusform>%1: %n elemento</numerusform>
            <numerusform>%1: %n elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Libreria assegnata</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importa preferiti</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Assegna questo catalogo</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Libreria assegnata</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Configurazione rapida</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Assegna questo catalogo</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importa preferiti</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Questa banca dati non è stata riconosciuta.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Libreria assegnata</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>File XML</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Elemento costruttivo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Battiscopa</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Macro davanzale</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Oggetto superficie</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Oggetto lineare</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Libreria assegnata</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Modifica eseguita</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Seleziona tutti</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Seleziona i predefiniti</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Cataloghi recenti</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Questa banca dati non è stata riconosciuta.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Spiacenti, il file non sembra essere un catalogo!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Non usare più</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Non usare più la libreria «%1»?
Resta nell&apos;elenco della scheda «%2», da dove potrà usarla di nuovo.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifica le impostazioni</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Aggiungi una libreria esterna</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>esiste già</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>File di libreria</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>File catalogo</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Il titolo non può restare vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>File DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>File ARA</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>File XLSX</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>File FIC</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>File KAT</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>File MXDB</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>File XPWE</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Preferito %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Tutti gli elementi della libreria</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Gli elementi selezionati nella libreria</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Crea gli attributi mancanti</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Attributi da sincronizzare</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nessun elemento da esportare.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>File INI</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Espandi tutti gli elementi</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Comprimi tutti gli elementi</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>Non si può aggiungere</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Aggiungi gli elementi selezionati</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Scegli un attributo</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Caricamento in corso ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Sono stati rilevati uno o più errori</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copia il valore negli appunti</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>è ora negli appunti!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Non è stato aggiunto nulla: una cartella del catalogo non può contenere componenti. Aggiungere i componenti di %1 a un materiale.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>è necessario scegliere un attributo</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Nessun elemento è stato sincronizzato.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Per la funzione: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Si può aggiungere:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n elemento è stato aggiornato.</numerusform>
            <numerusform>%n elementi sono stati aggiornati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Aggiungi una libreria esterna</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifica le impostazioni</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Elimina la libreria esterna selezionata</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>L&apos;elenco delle librerie esterne è illeggibile: non è stato modificato ed è stata fatta una copia.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Eliminare la libreria?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>È stato raggiunto il numero massimo di librerie esterne.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Guida non disponibile.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Come creare una libreria esterna XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Come creare una libreria esterna Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Non usare più</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copia il percorso negli appunti</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>L&apos;elenco delle librerie esterne è illeggibile: non è stato modificato, ma non è stato possibile farne una copia.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Attenzione: il formato di file Fic di GIMI non è più supportato.
Ora è possibile esportare la libreria GIMI in formato XML.
Per ulteriori informazioni, contattare la società Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Collegamento impossibile: ciclo</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Aggiungi un nuovo collegamento</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Materiale - Attuale</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Collegamento impossibile: ciclo</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>File catalogo</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Il catalogo visualizzato non è il catalogo aperto.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Aprire questo nuovo catalogo?</translation>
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
        <translation>Nuovo catalogo</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importa una banca dati</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Apri un catalogo</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifica il percorso dati</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Aggiorna i cataloghi</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Cataloghi recenti</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Apri la cartella dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Apri la cartella delle esportazioni</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Apri la cartella delle impostazioni</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Apri la cartella del catalogo</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Apri la cartella dati scelta</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Apri il catalogo in un editor di testo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Apri il file delle unità</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Aggiorna i dati Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Rapporto errori Tarvelo</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Modifica il file delle regole di calcolo</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Libreria assegnata</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Personalizza le cartelle Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Ripristina le cartelle Quillory</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Apri la cartella STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Apri la cartella PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Apri la cartella PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Apri la cartella ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Apri la cartella USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Apri la cartella TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Ripristina le impostazioni &apos;Non mostrare più&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Icone piccole</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Icone medie</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Icone grandi</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Icone molto grandi</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Percorso dati</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Apri il percorso dati</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Apri il catalogo</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Mostra il menu principale</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Crea un nuovo catalogo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Apri un catalogo (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Salva il catalogo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Salva il catalogo in una nuova cartella (Ctrl + Maiusc + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Modifica il percorso dati</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Aggiorna i progetti che usano questo catalogo (Ctrl+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Annulla (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Ripeti (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Cerca le formule che contengono errori</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Espandi tutte le cartelle e i materiali</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Comprimi tutte le cartelle e i materiali</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Sposta elemento/i in alto nella gerarchia (Ctrl + clic = metti per primo)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Sposta elemento/i in basso nella gerarchia (Ctrl + clic = metti per ultimo)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Aggiungi una cartella (Ctrl + clic = aggiungi più cartelle)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Aggiungi un nuovo materiale (Ctrl + clic = aggiungi più materiali)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Aggiungi uno o più materiali da un modello di attributi (Ctrl + clic = aggiungi più materiali)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Aggiungi un nuovo componente (Ctrl + clic = aggiungi più componenti)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Aggiungi uno o più componenti da un modello di attributi (Ctrl + clic = aggiungi più componenti)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Aggiungi un nuovo collegamento</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Aggiungi un collegamento esistente</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Aggiungi un nuovo attributo</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Aggiungi uno o più attributi da un modello di attributi</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Taglia (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copia (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Incolla (Ctrl + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Mostra e gestisci i modelli</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Salva gli attributi attuali come nuovo modello</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Modelli</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 per aprire la guida</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Chiudere Tarvelo prima di avviare questa funzione.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Il file non è stato trovato.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Il ripristino dell&apos;impostazione scelta è terminato</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Applicazione creata da</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Guida non disponibile.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Non ancora salvato</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Versione attuale: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Ultimo salvataggio: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Esci senza salvarle</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Mostra messaggio: attributo esistente -&gt; aggiornare?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Mostra messaggio: salva tutto -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Mostra messaggio: gerarchia = chiedi prima di eliminare</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Il percorso dell&apos;applicazione non può essere scritto nel menu Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>La rimozione del menu Plugin è terminata!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>L&apos;aggiunta del menu Plugin è terminata!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>Si è verificato un errore durante la rimozione del menu Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>Si è verificato un errore durante l&apos;aggiunta del menu Plugin!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Impossibile eliminare il file %1: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>Per eseguire questa azione occorre essere amministratore!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Collegamenti: ciclo rilevato</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Non mostrare più questa informazione</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Mostra i dettagli</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Applica ai seguenti elementi</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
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
        <translation>Applica ai seguenti elementi</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>I figli e gli attributi non presenti negli appunti</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>non vengono eliminati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>vengono eliminati</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 l&apos;elemento e i suoi figli:</translation>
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
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Aggiungi in</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Fratello</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Sarà fratello di</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Aggiungi dopo</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Sarà figlio di</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Aggiungi come 1° figlio</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salva</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Scegli un&apos;icona</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Rimuovi l&apos;icona</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tipo </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Elimina attributo</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copia (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Incolla (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Senza attributo</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Nessun attributo</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Elenco attributi:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Il file dei modelli non può essere letto:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>È stato lasciato così com&apos;è: correggerlo o eliminarlo.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Incolla (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Elimina attributo</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copia attributo</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Incolla attributo</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importa / Esporta</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importa preferiti</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Esporta preferiti</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>L&apos;importazione è riuscita!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Nessun elemento da esportare.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>File CSV</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Senza attributo</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Questo titolo è protetto.</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Classificazione delle cartelle o dei materiali</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Una cartella può contenere cartelle OPPURE materiali</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Il catalogo anniderebbe i suoi elementi su più di %1 livelli: non potrebbe più essere aperto. Nulla è stato modificato.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Aggiunta multipla</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Titoli &amp; Descrizione</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>Con descrizione -&gt; Separatore:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Qui è possibile scrivere subito i titoli</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Ordinamento</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Aggiungi tutti gli attributi di questo catalogo</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Per numero crescente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Per numero decrescente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Per nome crescente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Per nome decrescente</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Altri attributi</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>File CSV</translation>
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
        <translation>Codice</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Attributi aggiuntivi</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Applica ai seguenti elementi</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Download in corso ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>File TXT</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Tipo elemento</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Numero attributo</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Aggiungi attributo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Valore cercato</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Apri il calendario</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Indice della voce scelta</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Questo elenco a discesa è modificabile</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Rimuovi questo attributo dall&apos;elenco</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Nessun elemento trovato</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Mostra l&apos;elemento nella gerarchia</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copia il percorso negli appunti</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Questo elenco a discesa non è modificabile</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Indice non valido!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Sostituire davvero tutti gli elementi?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Il valore è stato sostituito correttamente con «%1».</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Mostra i dettagli per ulteriori informazioni</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Riuscito:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Non riuscito:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Sono stati rilevati uno o più errori!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Attributo DIN277</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Attributo 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Perimetro del locale</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Perimetro ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Attributo 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Utilizzo</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Utilizzo ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Attributo 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Tipo di superficie DIN277</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Tipo di superficie ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Attributo 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Fattore DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Attributi superficie abitabile</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Attributo 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Tipo di superficie di base</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>attributo 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Fattore per il calcolo della superficie abitabile</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Selezione rapida attributi</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Elenco dei preferiti</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Rinomina questo preferito</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Aggiungi o aggiorna un preferito con la configurazione attuale</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Elimina questo preferito</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Salva</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Annulla</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Definisci il nome del preferito</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Avvia la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Cerca le formule che contengono errori</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nessuna formula con errori trovata!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Interrompi la ricerca delle formule contenenti errori</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Tipo di elemento</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Cerca cartelle</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Cerca materiali</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Cerca componenti</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Cerca collegamenti</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Seleziona tutti i tipi.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>È necessario scegliere almeno 1 elemento.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>Nei titoli</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>In tutti gli attributi</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>In un attributo specifico</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Un numero di attributo</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Il testo attuale non è un numero.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Modalità di ricerca</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Corrispondenza esatta</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Che inizia con</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Che finisce con</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Salva preferiti</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Carica preferiti</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Espandi tutti gli elementi</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Comprimi tutti gli elementi</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Nessuno</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Eliminare davvero la scheda?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Il titolo non può restare vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Titolo valido</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>JSON non valido</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>il contenuto non è un oggetto JSON</translation>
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
        <translation>Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Non è stata trovata alcuna versione di Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Nessuna cartella Quillory è stata personalizzata.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Le cartelle Quillory sono state personalizzate.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Nessuna cartella Quillory è stata ripristinata.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Le cartelle Quillory sono state ripristinate.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>non è corretto</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>il numero di virgolette non è corretto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>il numero di &apos;@&apos; non è corretto</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>il numero di parentesi non è corretto</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>La condizione deve essere scritta _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>La condizione deve essere scritta _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>La condizione deve essere scritta _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La formula termina con un carattere non valido</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Funzione Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Funzione Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Funzione VBS</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Altrimenti</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Selezionare un attributo &apos;@xxx@&apos; e la descrizione comandi ne mostrerà il nome!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>Nessun numero trovato nel testo.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Attenzione, numero di attributo sconosciuto!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Tutti gli attributi Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Materiali preferiti</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Componenti preferiti</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Formule preferite</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Attributo utente</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Architettura - quantità</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Architettura generale</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Indice della tavola</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, superficie abitabile, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingegneria</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Architettura del paesaggio</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanistica</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Isolamento termico</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Tavola</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Architettura - speciale</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modellatore del terreno 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Architettura - manto di copertura</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Posa intelligente</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Inserti</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elementi strutturali prefabbricati vari</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Impianti - riscaldamento</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Impianti - ventilazione</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Impianti - elettrico</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Impianti - idrosanitario</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Impianti - supplementi</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Gestore oggetti</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Catasto delle condotte</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Moduli di estensione interni</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Attributi materiale</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiali</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Svizzera</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Attributi costruttivi AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Progetti modello</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Porte, finestre</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Costruzioni in acciaio</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Classificazione</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elementi strutturali prefabbricati speciali 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elementi strutturali prefabbricati speciali 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Ingegneria</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Ingegneria civile</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Controllo delle sovrapposizioni</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Attributo importazione</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>elemento aggiuntivo</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>elementi aggiuntivi</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>ELENCO DI SCELTA</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Titolo in BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>ELENCO DI SCELTA IN BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Numero attributo</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Nome attributo</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Tipo attributo</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinamica</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Indefinito</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Valore aggiunto -&gt; non trovato nell&apos;elenco a discesa!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Rivestimento del pavimento</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Superficie soffitto</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Superficie parete</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Battiscopa</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiali aggiuntivi</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SOMMA</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>La sintassi non è valida: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Carattere problematico: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Argument&#xa0;: %1</source>
        <translation>Argomento: %1</translation>
    </message>
    <message>
        <source>Détail de la fonction&#xa0;:</source>
        <translation>Dettaglio della funzione:</translation>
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
        <translation>Per numero crescente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Per numero decrescente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Per nome crescente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Per nome decrescente</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Ordine personalizzato</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestione ordine personalizzato</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Questo titolo non può restare vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Questo titolo è riservato al marcatore dell&apos;ultimo salvataggio.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Tutto a posto!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Questo titolo è corretto, nessun problema!</translation>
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
        <translation>Modifica il file delle regole di calcolo</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copia (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Incolla (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Ripristina il file delle regole di calcolo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Categoria di lavoro</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Tipo di oggetto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodo di calcolo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Cerca le formule che contengono errori</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Apri l&apos;editor di formule</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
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
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Pavimento</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Soffitto</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Superficie laterale</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Superficie mediana</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Paese</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>il numero di virgolette non è corretto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>il numero di &apos;@&apos; non è corretto</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>il numero di parentesi non è corretto</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>non è corretto</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La formula termina con un carattere non valido</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>La sintassi non è valida: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Elenchi, rapporti, definizione delle quantità</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definizione delle quantità secondo la norma VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>un&apos;interruzione di riga</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>La regola %1 contiene %2 in %3: il file delle regole non potrebbe rileggerla. Rimuoverlo, poi salvare di nuovo.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Per tutti i tipi di oggetto</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Con qualsiasi categoria di lavoro</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>E con qualsiasi unità</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Questo oggetto sarà sempre escluso dal computo</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Il calcolo sarà sempre eseguito</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Altrimenti, questo oggetto sarà escluso dal computo.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Per gli oggetti di tipo: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>Con la categoria di lavoro: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>E con l&apos;unità: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Il calcolo sarà eseguito se: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Categoria di lavoro</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Metodo di calcolo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Modifica il file delle regole di calcolo</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Il file non è stato salvato.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Questo formato di file non è supportato.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Il file delle regole di calcolo non è stato trovato.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Questa formula sembra corretta!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Eliminare davvero questi elementi?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Nessuna formula con errori trovata!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>File VOB</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>File VOB %1</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>File DAT</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuovo catalogo</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modifica le impostazioni</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Questo catalogo esiste già.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Spiacenti, il nome della cartella scelta deve terminare con &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Tutte le impostazioni di questo progetto provengono da STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Nascondi le opzioni aggiuntive</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Mostra altre opzioni</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Libreria esterna</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Questa banca dati è una banca dati di componenti.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Questa banca dati è già un catalogo Quillory.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Attenzione, un&apos;errata configurazione della versione di Tarvelo e del percorso dati</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>può causare la perdita di informazioni o il danneggiamento del catalogo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>La cartella non esiste</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Questa banca dati non è stata riconosciuta.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Questa banca dati non può essere convertita in catalogo.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>File Tarvelo</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>File DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>File ARA</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>File KAT</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>File XML</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Attributo</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation>Eliminare questo preferito?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Salvare le modifiche?</translation>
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
        <translation>Questo titolo non può restare vuoto.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Il carattere &apos; | &apos; non è consentito, spiacenti!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Questo titolo esiste già, i suoi parametri saranno aggiornati!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Questo titolo è già utilizzato.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Tutto a posto!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Stile di superficie</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>La quota di spazio su disco è stata raggiunta.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Il file è di sola lettura.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Il supporto è di sola lettura.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Errore di lettura o scrittura del supporto.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Il file o la cartella non esiste.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Un elemento del percorso non è una cartella.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Il percorso indica una cartella.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Troppi file sono aperti.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Il file e la sua destinazione si trovano su supporti diversi.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Il file è in uso da un altro programma.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Esiste già un file con questo nome.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Errore di sistema %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Impossibile eliminare il file %1: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Il contenuto del file non può essere letto.</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation>Corrisponde alla Designazione/Materiali in Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Un materiale può contenere componenti o collegamenti</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Corrisponde agli elementi calcolati che appaiono nei report di Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Un componente non può contenere figli</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Scorciatoia verso i componenti di un altro materiale</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Un collegamento non può contenere figli</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Un materiale può contenere SOLO componenti</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Questo materiale è usato</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>volte come collegamento</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Funzione_Superficie_pavimento</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Funzione_Superficie_soffitto</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Funzione_Superficie_parete</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Funzione_Superficie_battiscopa</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Funzione_Materiali_supplementari</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Arrotondamento all&apos;intero più vicino</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Arrotondamento all&apos;intero inferiore</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Arrotondamento all&apos;intero superiore</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Valore del testo</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Arrotondamento decimale</translation>
    </message>
    <message>
        <source>et</source>
        <translation>e</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>o</translation>
    </message>
    <message>
        <source>non</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Fratello</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Gruppo di layer</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Gruppo Riempimento</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Gruppo Locale</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Numero decimale</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casella di controllo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Casella combinata modificabile - Testo</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Casella combinata modificabile - Numero decimale</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Casella combinata modificabile - Numero intero</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Casella combinata non modificabile - Numero intero</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Testo - Formula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Numero intero - Formula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Numero decimale - Formula</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>puntone d&apos;angolo</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>cassonetto avvolgibile</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>camino</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>trave di cornice</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>puntone</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>copertura</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>solaio</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>elemento d&apos;impianto</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>elemento generico</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>catena doppia</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>catena semplice</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>piano</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>architrave</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>arcareccio</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>arcareccio-puntone</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>locali</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>locali - pavimento</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>locali - parete</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>locali - battiscopa</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>locali - soffitto</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>monaco</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>pilastro</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>trave</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>platea di fondazione</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>finiture</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>plinto isolato</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>travetto</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>tallone</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Il file sembra vuoto, spiacenti</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Il titolo non può restare vuoto.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Questo titolo è protetto.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>è uno dei nomi di file vietati in Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>il carattere</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>è uno dei caratteri vietati in Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Il nome del catalogo non deve superare 27 caratteri</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Il nome del file non può superare 27 caratteri, il nome del file è stato accorciato.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Il numero del giorno non è valido (superiore a %1), spiacenti!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Il file &apos;.prj&apos; non esiste nella cartella PRJ</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Gestione avanzata delle risorse</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>I miei progetti</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>clic destro</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>collegare un progetto esistente</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Nessun catalogo è attualmente assegnato a questo progetto.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>il catalogo assegnato a questo progetto non è stato trovato</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Il progetto non esiste nella cartella temporanea di Tarvelo.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Tempo di accesso al server scaduto.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>Impossibile accedere al server.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Impossibile determinare la dimensione dell&apos;immagine, spiacenti.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>La dimensione dell&apos;icona scelta supera 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Scegliere un&apos;icona più piccola</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Attributo utente</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Attributo importazione</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Attributo sconosciuto</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Numero intero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Numero decimale</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Il file non è accessibile</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>È stato rilevato un errore nel file</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Il file è troppo grande: %1 MB, mentre il programma ne legge al massimo %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Il catalogo annida i suoi elementi su più di %1 livelli: non può essere letto.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>L&apos;archivio è rifiutato: diversi suoi file condividono gli stessi dati.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>L&apos;archivio è rifiutato: decompresso, occuperebbe più di %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>È necessario creare un collegamento al progetto in Tarvelo:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Aprire questo catalogo richiederebbe circa %1 MB di memoria, mentre questo computer ne ha %2 MB disponibili: può aprire cataloghi di al massimo %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Il file è introvabile.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Il file non può essere letto.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Il file non è un catalogo: il suo elemento radice non è TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Il catalogo annida i suoi elementi su più di %1 livelli alla riga %2: non può essere letto.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Il file si interrompe alla riga %1, prima della fine del catalogo.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Il file non è un XML ben formato: errore alla riga %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>L&apos;icona scelta misura più di %1 × %1 pixel</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>La copia di backup di %1 non è riuscita: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Impossibile creare la cartella di backup %1: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>byte estranei alla codifica dichiarata (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>«&amp;» isolato (da scrivere &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>entità sconosciuta «%1»</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>tag di chiusura «%1» invece di «%2»</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Il file non è un XML ben formato: %1 alla riga %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>commenti</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>istruzioni di elaborazione</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>sezioni CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>testo tra gli elementi</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>dichiarazione del tipo di documento</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>elementi XML sconosciuti</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>attributi XML sconosciuti</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Questo catalogo contiene dati che l&apos;editor non conserva: %1 (i primi alla riga %2). Andranno persi al primo salvataggio; fino ad allora il file resta invariato.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Ultimo salvataggio</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>La cartella di backup %1 non può conservare tutte le copie di %2: le copie precedenti vengono sostituite o spostate nel cestino.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Nessun programma di questo computer è riuscito ad aprire %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Nessun programma di questo computer è riuscito ad aprire il manuale. Aprirlo con un lettore PDF, si trova qui: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Il file è codificato in UTF-32, che l&apos;editor non legge: salvarlo in UTF-8 o in UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>Alla riga %1 il file usa l&apos;entità «%2», che dichiara esso stesso: l&apos;editor non legge le entità dichiarate in un file.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Impossibile rinominare la copia di backup %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Impossibile spostare il file %1 nel cestino: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>gg/mm/aaaa</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>mm/gg/aaaa</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>Il numero di &apos; / &apos; non è corretto, spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Il numero del giorno non è valido (uguale a 0), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Il numero del mese non è valido (uguale a 0), spiacenti!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Il numero del mese non è valido (superiore a 12), spiacenti!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>codifica «%1» sconosciuta all&apos;editor</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>versione XML «%1» sconosciuta all&apos;editor</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>nome di codifica vuoto</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (manuale in francese)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>La cartella di lavoro %1 non ha alcun foglio di lavoro da leggere: aggiungervi il foglio dell&apos;elenco.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Il foglio attivo della cartella di lavoro %1 è vuoto: mostrare il foglio dell&apos;elenco prima di salvare la cartella di lavoro, perché è quello che viene letto.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Il titolo della colonna %1 non è un testo: la prima riga deve riportare, come testo, il titolo di ogni colonna (Type, Parent, Attribute e Value, oppure numeri e nomi di attributi).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Riga %1: nessuna cartella, materiale o componente precede questo attributo; viene ignorato.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Riga %1: il numero di attributo «%2» non è un numero intero; la riga viene ignorata.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Riga %1: il padre «%2» non si trova tra gli elementi delle righe sopra; la riga viene ignorata. Controllare il nome scritto nella colonna Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Riga %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Riga %1: il foglio ha meno di nove colonne, mentre un elenco Pendrix ne ha almeno nove; la riga viene ignorata.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Riga %1: la cella del tipo (colonna %2) non contiene testo; la riga viene ignorata.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Riga %1: il tipo «%2» non è un tipo di riga Pendrix (Element, Position, Link, Hinweis o Raumelement); la riga viene ignorata.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Riga %1: la cella del codice (colonna %2) è vuota o non è un testo; la riga viene ignorata.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Riga %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Riga %1: il foglio ha meno di sei colonne, mentre un listino prezzi TeamSystem ne ha almeno sei; la riga viene ignorata.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Prodotto %1: non ha codice; viene ignorato.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Prodotto %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Riga %1: un&apos;unità di misura non ha identificativo (unitaDiMisuraId); viene ignorata, e i prodotti che vi fanno riferimento restano senza unità.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Il file %1, sommario del catalogo Velkor, non è stato trovato: scegliere la cartella del catalogo che lo contiene.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Il file %1 non contiene alcun capitolo: il catalogo Velkor è vuoto o danneggiato.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>La riga %1 del file %2 supera %3 MB: il file è danneggiato e il resto non viene letto.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Il capitolo «%1» indica un file fuori dalla cartella del catalogo: viene ignorato.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Il capitolo %1 rimanda al file %2, già letto per un altro capitolo: non viene letto una seconda volta.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>La tabella %1 non ha un record radice (di tipo X): non è una banca dati di componenti Zorv completa.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>La radice della tabella %1 non contiene alcun elemento: non c&apos;è nulla da leggere.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>La cartella «%1» non contiene alcun elemento: viene tralasciata.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Record %1: il componente %2 è posto alla radice della banca dati, dove possono trovarsi solo cartelle; viene ignorato.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>«%1» mescola elementi di tipi diversi, tra cui «%2»: il catalogo dovrà essere corretto prima di essere usato.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Il collegamento «%1» di «%2» viene rimosso: la banca dati non contiene alcun materiale con questo nome.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>La tabella %1 non è stata trovata: verificare che il file esista ancora in questa posizione.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>La tabella %1 non può essere letta: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Il file %1 non è una tabella dBase leggibile: è danneggiato o di un altro formato. Salvarlo di nuovo dal programma che lo ha scritto.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>La tabella %1 indica un set di caratteri sconosciuto (%2): i suoi testi vengono letti in windows-1252 e le lettere accentate possono essere errate. Salvare la tabella in UTF-8 o in windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Il file dei testi lunghi %1 della tabella %2 non è stato trovato: questi testi restano vuoti. Collocarlo accanto alla tabella.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Il file dei testi lunghi %1 della tabella %2 non può essere letto o è danneggiato: questi testi restano vuoti.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Altri valori illeggibili della tabella %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Il valore del campo %1 del record %2 della tabella %3 non può essere letto: resta vuoto.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>La tabella %1 non ha il record %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Il record %1 della tabella %2 non può essere letto: la tabella è troncata o danneggiata. Salvarla di nuovo dal programma che l&apos;ha scritta.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Il campo %1 del record %2 della tabella %3 contiene caratteri che il suo set di caratteri (%4) non definisce: correggere questo testo nel programma che ha scritto la tabella.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Il campo %1 della tabella %2 contiene caratteri che il suo set di caratteri (%3) non definisce, la prima volta nel record %4: vengono tralasciati. Correggere questi testi nel programma che ha scritto la tabella.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Il campo %1 della tabella %2 è di un tipo che il programma non legge (%3): resta vuoto.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>La lettura del file %1 si è interrotta per un errore imprevisto: il dettaglio è scritto nel registro del programma.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Il file %1 non può essere aperto: verificare che esista ancora e di avere il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>La cartella di lavoro %1 non può essere letta: è danneggiata, oppure non è una cartella di lavoro Excel (.xlsx). Aprirla nel foglio di calcolo e salvarla di nuovo nel formato .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Il file %1 non può essere letto: è vuoto, danneggiato, oppure non è un file XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>Il file %1 non ha una colonna dei codici: dare alla colonna dei codici il titolo %2, il numero dell&apos;attributo del codice, oppure il nome di questo attributo.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Colonna %1: il titolo «%2» non è né un numero né un nome di attributo noto; la colonna viene ignorata.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Colonna %1: l&apos;attributo %2 ha già una colonna; questa viene ignorata.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Riga %1: la riga termina prima della colonna %2; questo attributo viene tralasciato.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Riga %1: la riga termina prima della colonna del codice o della descrizione; viene ignorata.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>«%1» è annidato su più di %2 livelli, più di quanti un catalogo ne ammetta: ciò che si trova al di sotto viene ignorato.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>«%1» contiene se stesso: viene ignorato. Correggere il suo padre nella banca dati.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>«%1» non può trovarsi in «%2» (una cartella contiene elementi di un solo tipo, un materiale dei componenti): viene ignorato.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>«%1» non può trovarsi al primo livello, che contiene solo cartelle: viene ignorato.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… e %Ln altra riga</numerusform>
            <numerusform>… e altre %Ln righe</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Colonna %1: Tarvelo non definisce alcun attributo %2; i suoi valori vengono letti così come sono.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… e %Ln altra colonna</numerusform>
            <numerusform>… e altre %Ln colonne</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Riga %1: la riga non contiene alcun separatore; viene ignorata.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Riga %1: tutti i campi della riga sono vuoti; viene ignorata.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>il componente %1 non segue alcun materiale, con un codice più corto, che lo contenga; viene ignorato.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>l&apos;elemento %1 non segue alcuna cartella, con un codice più corto, che lo contenga; viene ignorato.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Record %1: il campo %2 manca o non contiene un numero intero; il record viene ignorato.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Record %1: il campo %2 manca o non contiene un testo; il record viene ignorato.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Record %1: il suo identificativo (campo VWCID) è vuoto; il record viene ignorato.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Record %1: il suo numero d&apos;ordine (campo VWSRT) vale -1, che esclude un record; viene ignorato.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>al primo livello del catalogo</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>nella cartella «%1»</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>nel materiale «%1»</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>in «%1»</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Una cartella senza nome %1 viene ignorata con tutto ciò che contiene: darle un nome nel file perché venga letta.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Un collegamento senza nome %1 viene ignorato: dargli nel file il nome del materiale a cui rimanda.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Un elemento senza nome %1 viene ignorato con tutto ciò che contiene: il suo codice (l&apos;attributo %2) è vuoto o assente. Dargli un codice nel file perché venga letto.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>L&apos;elemento «%1» %2 viene ignorato con tutto ciò che contiene: uno dei suoi attributi non ha numero. Dare a quell&apos;attributo il suo numero (id) nel file perché l&apos;elemento venga letto.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>L&apos;attributo «%1» dell&apos;elemento «%2» viene ignorato: il suo numero non è un numero intero. Correggerlo nel file perché venga letto.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>L&apos;elemento «%1» %2 viene ignorato con tutto ciò che contiene: non ha alcun attributo. Dargli almeno il suo codice (l&apos;attributo %3) nel file perché venga letto.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Il materiale «%1» %2 ha il nome di un altro materiale del catalogo (a parte maiuscole e minuscole): viene rinominato «%3». Dargli un altro nome se questo non va bene.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Il catalogo %1 non può essere letto. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Il catalogo %1 non può essere aperto. %2 Verificare che esista ancora e di avere il diritto di leggerlo.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Spostamento nella cartella</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Eliminare davvero questo elemento?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Eliminare davvero questi elementi?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Un elemento non è stato eliminato: è ancora usato come collegamento.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Alcuni elementi non sono stati eliminati: sono ancora usati come collegamenti.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Taglia/Incolla</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Un elemento tagliato non può essere incollato in se stesso né in uno dei suoi figli.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Un elemento non è stato sostituito: è ancora usato come collegamento. La sua copia è stata aggiunta accanto.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Alcuni elementi non sono stati sostituiti: sono ancora usati come collegamenti. Le loro copie sono state aggiunte accanto.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Alcuni collegamenti non sono stati incollati: il catalogo non contiene più un materiale con questo nome.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Dove aggiungere questo elemento?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Dove aggiungere questi elementi?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Radice della struttura</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>«%1» contiene 1 figlio. Aggiungere anche questo?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>«%1» contiene dei figli. Aggiungere anche questi?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Con il figlio</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Con i figli</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Senza il figlio</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Senza i figli</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>«%1» esiste già!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Cosa si desidera fare?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n elemento esiste già!</numerusform>
            <numerusform>%n elementi esistono già!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Aggiorna, con i figli</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Sostituisci, con i figli</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplica, con i figli</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Rimuovi questo attributo dall&apos;elenco</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>File INI</translation>
    </message>
</context>
</TS>
