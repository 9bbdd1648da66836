<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Plantilla de conjunto de atributos</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Editar las opciones de:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Mostrar las plantillas</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>No hay ningún elemento de la jerarquía seleccionado.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>El elemento actual no puede recibir un vínculo, lo sentimos</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>No hay ningún vínculo en este catálogo.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>¿Desea mostrar las plantillas de atributos?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el material.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el componente.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Confirmar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Confirmar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Confirmar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Confirmar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atributo Tarvelo</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Mostrar la vista previa de la textura</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Elegir textura</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>La textura elegida no parece existir</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Buscar textura</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Los más usados</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Los más recientes</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>Archivo SURF</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportar favoritos</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Todos los atributos de Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Favoritos de material</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Favoritos de componente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoritos de fórmula</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atributo de usuario</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atributo de importación</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Arquitectura general</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributos de material</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arquitectura - cantidades</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arquitectura - especial</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arquitectura - cubierta de tejado</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Puertas, ventanas</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, superficie habitable, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingeniería</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Construcción metálica</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Paisajismo</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanismo</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Aislamiento térmico</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Archivo de dibujo</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Índice de plano</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modelador de terreno 3D</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Piezas empotradas</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elementos estructurales prefabricados especiales 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elementos estructurales prefabricados especiales 2</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elementos estructurales prefabricados varios</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Catastro de conducciones</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Ingeniería civil</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Módulos de extensión internos</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Proyectos modelo</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Distribuciones inteligentes</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalaciones - calefacción</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalaciones - ventilación</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalaciones - electricidad</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalaciones - fontanería</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalaciones - suplementos</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiales</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Ingeniería</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Suiza</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Atributos de construcción AT</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Control de solapes</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Añadir</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Salir</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Título </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice de la entrada elegida</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Esta lista desplegable es editable</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir el calendario</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Orden de las fechas: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Fecha no válida: no se guardará.</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atributo Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Rayado</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Estilo de superficie</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice de la entrada elegida</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Superficie de imagen</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Mostrar la vista previa de la superficie de imagen</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Elegir textura</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>Archivo JPEG</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>Archivo TIF</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>Archivo TGA</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>Archivo BMP</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>Archivo MAC</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>Archivo MSP</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>Archivo PCD</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>Archivo PCT</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>Archivo PCX</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>Archivo PNG</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>Archivo PSD</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>Archivo RAS</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>Archivo WMF</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Abrir el editor de fórmulas</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Abrir los favoritos</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorear los pares de paréntesis</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atributo Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice de la entrada elegida</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Lista de capas</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Pluma</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Tipo de línea</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Valor no válido: no se guardará.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Valores permitidos: de %1 a %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Valores permitidos: desde %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Valores permitidos: hasta %1</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Mostrar el material</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Lista de sus componentes</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Mostrar el componente</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el material.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el componente.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Elegir un icono</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Título </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Gestión del icono</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Restablecer el icono de carpeta</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Ningún icono</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Buscar un icono</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Los más usados</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Los más recientes</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>¿Desea realmente pegar el atributo en los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>¿Desea realmente pegar los atributos en los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>ya existe, ¿desea actualizarlo?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice de la entrada elegida</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Atributo Tarvelo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Nombre del favorito</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Eliminar atributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cortar/Pegar</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>¡Atención, número de atributo desconocido!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Todos los atributos de Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Favoritos de material</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Favoritos de componente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoritos de fórmula</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Seleccione una lista de favoritos</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Quitar de favoritos de material</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Añadir a favoritos de material</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Quitar de favoritos de componente</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Añadir a favoritos de componente</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Quitar de favoritos de fórmula</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Añadir a favoritos de fórmula</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Copiar el número al portapapeles</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Copiar el nombre al portapapeles</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>¡La importación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>La importación ha terminado, pero estos números no están definidos en Tarvelo y se han omitido: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>¡La exportación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Examinar atributos</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Importar favoritos: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Exportar favoritos: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiar la ruta al portapapeles</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>¿Desea realmente restaurar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>El catálogo se ha restaurado.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Para deshacer esta restauración, restaure la copia de seguridad n.º %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>El catálogo se ha restaurado, pero no su archivo de visualización.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>No hay ningún catálogo abierto.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>No se ha encontrado ninguna copia de seguridad.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>No se ha reconocido esta base de datos.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>No se ha definido ninguna ruta.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Este formato de archivo no es compatible.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Si este archivo es un archivo CSV, es necesario cambiar su extensión.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Fórmula que se modifica directamente en Tarvelo</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>¡Esta fórmula parece correcta!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Esta fórmula es una fórmula &apos;Usuario&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Para modificarla, hay que hacerlo desde Tarvelo.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>¡Todo correcto!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Procesando ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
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
        <translation>Mostrar la fecha de hoy</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>No se puede abrir el catálogo.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo no lo mostrará</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>No se recomienda usar &apos;test&apos; como nombre de catálogo</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>El nombre del catálogo no debe superar 27 caracteres</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>Se han detectado errores al leer el catálogo</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Algunos atributos no existen en la ruta de datos elegida,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
        <translation>¿Desea eliminar estos atributos del catálogo?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Eliminar todos</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Cambiar la ruta de datos</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Cargando ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Guardando el catálogo ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>No se ha podido leer ningún elemento de la base de datos.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>La base de datos no existe.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>actualmente: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Conversión de la base de datos: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>La ruta no indica un archivo dentro de una carpeta.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>No se encuentran las carpetas de la versión de Tarvelo del catálogo.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>El programa no sabe leer las bases de datos %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Algunos valores añadidos están fuera de los límites que Tarvelo acepta: se conservan tal cual y se marcan en el panel.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Los textos añadidos contenían caracteres que un archivo XML no puede contener: cada tabulación vertical se ha convertido en un salto de línea, cualquier otro carácter de control entre dos palabras en un espacio, y los demás caracteres se han eliminado.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Algunas fechas añadidas no corresponden a ningún día del calendario: estos atributos se han añadido sin valor.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Algunos elementos sin código no se han añadido: su código está vacío o solo contiene espacios o caracteres que un archivo XML no puede contener, y el catálogo no podría volver a leerlos. Aquí se nombran por su descripción.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>No se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Atención, este catálogo ya está en uso por otro Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>El catálogo mostrado no es el catálogo abierto.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Guardando el catálogo ...</translation>
    </message>
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>No se ha elegido ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Su número no es válido.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>No hay ningún catálogo abierto.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>No se ha podido crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>¿Desea guardar su trabajo?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>No se ha podido restaurar la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>No se ha podido abrir el catálogo restaurado, y no se ha podido devolver el catálogo %1 a su estado anterior: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>No se ha podido abrir el catálogo restaurado: el catálogo %1 se ha devuelto a su estado anterior.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>No se ha podido intercambiar el archivo %1 con su copia de seguridad: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Una restauración de copia de seguridad interrumpida ha dejado el archivo %1; no se ha podido volver a colocar en su sitio.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>No se pudo completar un guardado interrumpido en %1: es posible que el catálogo no se haya restablecido entero.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>El catálogo %1 se ha modificado en el disco desde que se abrió. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Este catálogo usa vínculos, que no son compatibles con Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 se negará a abrir este catálogo.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Vínculos: bucle detectado: %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuevo catálogo</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Nombre del catálogo</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Versión de Tarvelo a utilizar</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Dónde guardar el catálogo</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Carpeta STD (recomendada)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Datos procedentes de</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Proyecto Tarvelo</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Elegir el proyecto Tarvelo (archivo VXP)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Ruta de la base de datos</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Mostrar más opciones</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Atributo predeterminado</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Catálogo de demostración</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Mostrar este catálogo en el explorador de archivos</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Quitar este catálogo de la lista</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>No se puede quitar: catálogo de demostración</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>No se puede quitar: catálogo activo</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>«%1» (%2, atributo %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>El elemento «%1» contiene un carácter que un archivo XML no puede contener (%2): el catálogo no se guarda, el archivo %3 queda como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n fecha no está escrita en el orden %1 del catálogo: %2. Se guarda tal como está y podría indicar otro día; compruébela.</numerusform>
            <numerusform>%n fechas no están escritas en el orden %1 del catálogo: %2. Se guardan tal como están y podrían indicar otro día; compruébelas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Un elemento sin nombre %1 no se puede guardar: el catálogo no podría volver a leerlo. El catálogo no se guarda, el archivo %2 queda como estaba; dé un nombre a este elemento.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizar los catálogos</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>La carpeta PRJ no es válida</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>no se ha encontrado</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Ningún proyecto utiliza este catálogo.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>No se ha actualizado ningún catálogo.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Algunos catálogos se han omitido porque están en uso.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo le propondrá actualizarlos</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Actualización de los catálogos finalizada</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>No se ha podido crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>No se ha podido leer el catálogo %1: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>El proyecto %1 no se ha actualizado: %2</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizar los catálogos</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Mostrar / ocultar las descripciones de la jerarquía</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Desplegar</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Plegar</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Mover los materiales a una carpeta nueva</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Mostrar los vínculos</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Mostrar las plantillas</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Guardar los atributos actuales como nueva plantilla</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Afficher bibliothèque externe</source>
        <translation>Mostrar la biblioteca externa</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestión del orden personalizado</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Añadir un nuevo atributo</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Sin atributo</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Ningún atributo</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Definir el tipo de base de datos</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Leer el archivo %1 requeriría unos %2 MB de memoria, cuando este ordenador tiene %3 MB disponibles: cierre otros programas o divida la lista en varios archivos.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>La fila %1 supera %2 MB: probablemente se ha quedado abierta una comilla en ella. Corrija el archivo para que se pueda leer.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Fila %1: una comilla abierta nunca se cierra, y el resto del archivo se lee como un solo texto. Ciérrela en el archivo.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>El archivo %1 tiene menos de dos líneas: necesita una fila de títulos y luego una fila por elemento.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>La primera línea del archivo %1 no contiene ningún separador (tabulación, «;», «|» o «,»): debe llevar los títulos de las columnas, separados como los valores de las líneas siguientes.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>La etiqueta no es un texto en «%1»</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Tipo de elemento no posible aquí: %1 en «%2»</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Carpeta sin nombre omitida en «%1»</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Falta el número de atributo: «%1» omitido en «%2»</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Atributo %1 desconocido para Tarvelo omitido en «%2»</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Elemento sin nombre omitido en «%1»</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>El nombre de la carpeta no es un texto en «%1»</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>El nombre del componente no es un texto en «%1»</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>El atributo %1 aparece dos veces para «%2»: solo se conserva su primer valor.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Una etiqueta «%1» está donde solo se leen etiquetas de carpeta y de componente: se ignora.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Favoritos de Tarvelo</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>El archivo %1 declara entidades XML, que el programa no lee: guárdelo de nuevo desde Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>El código del nivel %1 no es un texto</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>El identificador del nivel padre del nivel %1 no es un número entero</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>El código del artículo no es un texto</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>El nivel del artículo %1 no es un número entero</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>No se encuentra la carpeta del nivel %1 del artículo %2</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Ningún material precede al subartículo %1</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>El precio del subartículo %1 no es un número</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>No se encuentra la base de datos %1: compruebe que sigue existiendo en esta ubicación.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>No se puede leer la base de datos %1: está dañada o no es una base de datos de este formato.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>El nivel %1 («%2») no tiene código: se ignora, con lo que contiene.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>El nivel %1 tiene como padre el nivel %2, que la base de datos no contiene antes de él: se ignora.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>El identificador del nivel no es un número entero: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Línea %1 del archivo: la fila de la tabla no tiene el estilo de un nivel Pendrix; se ignora.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Línea %1 del archivo: el número de celda «%2» no es un número entero; se ignora.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Línea %1 del archivo: una posición o un vínculo sigue a «%2», que no puede contenerlos; se ignora la fila.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>El material %1 lleva el nombre de un material leído antes: se renombra como %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>«%1» no sigue a ningún elemento del nivel superior al suyo, donde se colocaría; se ignora.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>El vínculo %1 no remite a ningún material del archivo: se ignora.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>«%1» no tiene tipo de fila Pendrix (Element, Position o Link); se ignora.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>No hay memoria suficiente para leer el archivo %1.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>La lectura del archivo %1 se detuvo por un error inesperado: el detalle está escrito en el registro del programa.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Línea %1 del archivo: el artículo no tiene código (Tariffa); se ignora.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Línea %1 del archivo: el artículo no tiene el elemento %2; este valor queda vacío.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>La carpeta %1 no sigue a ninguna carpeta de primer nivel, cuyo código tiene un solo carácter, que la contenga; se ignora.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>El material %1 no sigue a ninguna carpeta de segundo nivel, cuyo código tiene de dos a cuatro caracteres, que lo contenga; se ignora.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>El componente %1 no sigue a ningún material, cuyo código tiene de cinco a siete caracteres, que lo contenga; se ignora.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Se ha producido un error al añadir la entrada al menú Plugin.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Ejecute este programa como administrador.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>¡Entrada añadida!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>¡Se ha añadido la entrada al menú Plugin!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>¡Error! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>¡Índice no válido!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Valor agregado -&gt; ¡no encontrado en la lista desplegable!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Versión de Tarvelo a utilizar</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Informe de errores de Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Eliminar el archivo</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>No se ha encontrado ningún informe de errores.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>¿Desea eliminar este informe?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Fecha: %1</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>¡La exportación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>El libro se ha escrito, pero no se ha podido abrir.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>No se ha podido preparar el libro %1 en la carpeta temporal %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Archivo Excel</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Acabados</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Tipo de acabado </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Rodapié</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Paramento vertical (muro)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiales adicionales</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Información / atributo que se recupera</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Capas que se evalúan</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Observaciones sobre los acabados</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Si se seleccionan varias capas, se suman o se enumeran de forma alfanumérica (separador &apos;/&apos;)</translation>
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
        <translation>Poner en mayúsculas</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Poner en minúsculas</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Invertir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Poner la 1.ª letra en mayúscula</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Poner las iniciales en mayúscula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Tomar el texto del atributo &apos;Código&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Tomar el texto del atributo &apos;Código&apos; en mayúsculas</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Tomar el texto del atributo &apos;Código&apos; en minúsculas</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Tomar el valor buscado</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Tomar el valor buscado en mayúsculas</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Tomar el valor buscado en minúsculas</translation>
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
        <translation>Crear su fórmula</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Acabados</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Abrir los favoritos</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorear los pares de paréntesis</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Puertas, ventanas</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>carácter</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>¡No se ha encontrado ninguna fórmula con errores!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Corrección de las fórmulas</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>¿Desea corregir la %n fórmula idéntica?</numerusform>
            <numerusform>¿Desea corregir las %n fórmulas idénticas?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Gestor de fórmulas</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>No se puede leer el archivo de sus fórmulas favoritas:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Se ha dejado tal cual: corríjalo o elimínelo.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoritos de fórmula</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Abrir el gestor de favoritos</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Guardar esta fórmula en</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>La fórmula se ha añadido a sus favoritos</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>¿Desea abrir el gestor de fórmulas favoritas?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>La fórmula se conserva en el gestor de fórmulas favoritas, desde donde podrá guardarla.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Elegir un icono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Quitar el icono</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Información de la fórmula seleccionada</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Abrir el editor de fórmulas</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Colorear los pares de paréntesis</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Este título no puede quedar vacío.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Este título es correcto, ¡sin problema!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>¿Desea eliminar esta fórmula favorita?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Matemáticas generales</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Trigonometría</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Unidades y conversión de ángulos</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Análisis de datos y texto</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Funciones Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Evalúa la fórmula en %1 y suma los resultados o los concatena con &apos;/&apos;</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Carré d&apos;un nombre</source>
        <translation>Cuadrado de un número</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Logaritmo natural (base e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Logaritmo decimal (base 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Función exponencial de base e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Determina el signo -&gt; devuelve 1 si &gt;0 | 0 si es igual a 0 | -1 si &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Función trigonométrica seno</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Función trigonométrica coseno</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Función trigonométrica tangente</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Devuelve el arcoseno, o seno inverso, de un número</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Devuelve el arcocoseno, o coseno inverso, de un número</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Devuelve la arcotangente, o tangente inversa, de un número</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Devuelve el seno hiperbólico de un número</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Devuelve el coseno hiperbólico de un número</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Devuelve la tangente hiperbólica de un número</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Redondea al entero más próximo</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Redondea al entero inferior</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Redondea al entero superior</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Radianes a grados</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Grados a radianes</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Radianes a gradianes</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Gradianes a radianes</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Media de (como máximo) 10 argumentos separados por punto y coma</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Mínimo de (como máximo) 10 argumentos separados por punto y coma</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Como máximo 10 argumentos separados por punto y coma</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Análisis binario</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Redondea cualquier valor numérico al número de decimales indicado</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Filtra varios valores numéricos de un atributo y devuelve 0 o 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Obtiene valores cualesquiera a partir de textos</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;Mi casa tiene 6 dormitorios y 2 baños&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Devuelve un número dado de caracteres de una cadena a partir de una posición dada</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;Mi casa tiene 6 dormitorios y 2 baños&quot; ; 15 ; 13) =&gt; 6 dormitorios</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Permite obtener la salida formateada de valores</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Permite obtener el valor del atributo del padre del objeto</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Permite obtener el valor del atributo del hijo del objeto</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>todas las superficies de suelo adyacentes</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>todas las superficies de techo adyacentes</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>todas las caras verticales adyacentes</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>todos los rodapiés adyacentes</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>todos los materiales adyacentes</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>todas las aberturas adyacentes</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>todas las aberturas de cubierta adyacentes</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>todas las aberturas de puerta adyacentes</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>todos los nichos adyacentes</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>todos los muros adyacentes</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>todos los locales adyacentes</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>todos los pilares adyacentes</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>todas las macros de ventana adyacentes</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>todas las macros de puerta adyacentes</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>todas las ventanas de tejado adyacentes</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>todas las ventanas adyacentes</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>todas las puertas adyacentes</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>todas las cubiertas adyacentes</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>todas las capas de cubierta adyacentes</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Evalúa la fórmula en el objeto topológico deseado</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Permite obtener los elementos PARENT de una armadura.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@atributo@; valor_1; valor_2; valor_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Permite saber cuántas piezas con un nombre específico contiene un elemento prefabricado.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Devuelve el texto del grupo cuyo intervalo de valores contiene el número.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Número de macros de abertura (opcional con condición).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Permite sumar varios valores</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Salir</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Presentación de Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Interfaz: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Interfaz: Jerarquía</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Interfaz: Atributos</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Cambiar el idioma</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Conectar un catálogo a un proyecto</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Configurar la visualización de su catálogo en Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Elegir un material de su catálogo en Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Crear una medición</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Actualizar los datos de Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Leer los informes de errores de Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>¿Qué es un catálogo?</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuevo catálogo</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Convertir una base de datos Zorv en catálogo</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Abrir un catálogo</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Modificar la configuración del catálogo</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Gestionar la lista de catálogos recientes</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Guardar un catálogo</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Duplicar un catálogo</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Actualizar los catálogos de sus proyectos</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>¿Qué es una carpeta?</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Crear una nueva carpeta</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Eliminar una carpeta</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Cortar/Copiar una carpeta</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Pegar una carpeta</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Cambiar el icono de la carpeta</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>¿Qué es un material?</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Crear un nuevo material</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Eliminar un material</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Cortar/Copiar un material</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Pegar un material</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>¿Qué es un componente?</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Crear un nuevo componente</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Eliminar un componente</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Cortar/Copiar un componente</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Pegar un componente</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>¿Qué es un vínculo?</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Crear un nuevo vínculo</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Eliminar un vínculo</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Cortar/Copiar un vínculo</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Pegar un vínculo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>¿Qué es un atributo?</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Añadir un atributo</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Gestionar sus atributos favoritos</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Eliminar un atributo</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Cortar/Copiar un atributo</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Pegar un atributo</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Gestionar el orden de visualización de los atributos</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Funcionamiento de las fórmulas</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>El editor de fórmulas</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Crear una fórmula</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Buscar las fórmulas con errores</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Ayuda de Tarvelo: las funciones</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Ayuda de Tarvelo: los atributos</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Ayuda de Tarvelo: puertas y ventanas</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Guardar una fórmula en mis favoritos</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Utilizar una fórmula de sus favoritos</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Gestionar sus fórmulas favoritas</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Buscar en su catálogo</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Gestionar los filtros de búsqueda</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>¿Qué es una plantilla?</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Crear una plantilla</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Gestionar los atributos de una plantilla</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Gestionar las plantillas</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Importar/exportar una plantilla</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>¿Qué es una biblioteca externa?</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Añadir una biblioteca externa</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Gestionar sus bibliotecas externas</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Importar elementos a su catálogo</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Sincronizar los elementos de su catálogo</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Favoris de formule</source>
        <translation>Fórmulas favoritas</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Mostrar el artículo</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Copiar el enlace al portapapeles</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Desplegar</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Desplegar todo</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Plegar</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Plegar todo</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Todo el catálogo</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Todo el catálogo (carpetas)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Todo el catálogo (carpetas del 1.er nivel)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Selección (carpetas)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Selección (1.er nivel)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Todo el catálogo (materiales)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Selección (materiales)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Adición</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cortar/Pegar</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Cambio de icono</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Eliminar atributo</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Cortar atributo</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>modificación de atributo: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>modificación: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Desplazamiento a carpeta: %1</translation>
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
            <numerusform>%1: %n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Biblioteca asignada</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Asignar este catálogo</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Biblioteca asignada</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Configuración rápida</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Asignar este catálogo</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>No se ha reconocido esta base de datos.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Biblioteca asignada</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Archivo XML</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Elemento constructivo</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Rodapié</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Macro de alféizar</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Objeto de superficie</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Objeto lineal</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Biblioteca asignada</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Modificación realizada</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Seleccionar los predeterminados</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Catálogos recientes</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>No se ha reconocido esta base de datos.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>Lo sentimos, ¡el archivo no parece ser un catálogo!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Dejar de usar</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>¿Dejar de usar la biblioteca «%1»?
Sigue en la lista de la pestaña «%2», desde donde podrá volver a usarla.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificar los parámetros</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Añadir una biblioteca externa</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Archivo de biblioteca</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Archivo de catálogo</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>No puede dejar el título vacío.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Archivo DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Archivo ARA</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>Archivo XLSX</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Archivo CSV</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>Archivo FIC</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Archivo KAT</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>Archivo MXDB</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>Archivo XPWE</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Favorito %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Todos los elementos de la biblioteca</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Los elementos seleccionados en la biblioteca</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Crear los atributos que faltan</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Atributos a sincronizar</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Ningún elemento para exportar.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Archivo INI</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Desplegar todos los elementos</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Plegar todos los elementos</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Aucun ajout possible</source>
        <translation>No se puede añadir</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Añadir los elementos seleccionados</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Elegir un atributo</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Cargando ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Se han detectado uno o varios errores</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Desplegar</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Plegar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Copiar el valor al portapapeles</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>¡ahora está en su portapapeles!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>No se ha añadido nada: una carpeta del catálogo no puede contener componentes. Añada los componentes de %1 a un material.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>es necesario elegir un atributo</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>No se ha sincronizado ningún elemento.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Para la función: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Se puede añadir:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n elemento se ha actualizado.</numerusform>
            <numerusform>%n elementos se han actualizado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Añadir una biblioteca externa</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificar los parámetros</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Eliminar la biblioteca externa seleccionada</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Gestion</source>
        <translation>Gestión</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>La lista de bibliotecas externas no se puede leer: no se ha modificado y se ha hecho una copia.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>¿Desea eliminar la biblioteca?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Ha alcanzado el número máximo de bibliotecas externas.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Ayuda no disponible.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Cómo crear una biblioteca externa XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Cómo crear una biblioteca externa Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Dejar de usar</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiar la ruta al portapapeles</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>La lista de bibliotecas externas no se puede leer: no se ha modificado, pero no se ha podido hacer su copia.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Atención: el formato de archivo Fic de GIMI ya no es compatible.
Ahora puede exportar su biblioteca GIMI en formato XML.
Para más información, póngase en contacto con la empresa Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Vínculo imposible: bucle</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Añadir un nuevo vínculo</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Material - Actual</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Vínculo imposible: bucle</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Archivo de catálogo</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>El catálogo mostrado no es el catálogo abierto.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>¿Desea abrir este nuevo catálogo?</translation>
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
        <translation>Nuevo catálogo</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Importar una base de datos</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Abrir un catálogo</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Cambiar la ruta de datos</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Actualizar los catálogos</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Catálogos recientes</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Cambiar de idioma</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Abrir la carpeta de la aplicación</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Abrir la carpeta de exportaciones</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Abrir la carpeta de configuración</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Abrir la carpeta del catálogo</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Abrir la carpeta de datos elegida</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Abrir el catálogo en un editor de texto</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Abrir el archivo de unidades</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Actualizar los datos de Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Informe de errores de Tarvelo</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Editar el archivo de reglas de cálculo</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Biblioteca asignada</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Personalizar carpetas Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Restablecer carpetas Quillory</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Abrir la carpeta STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Abrir la carpeta PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Abrir la carpeta PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Abrir la carpeta ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Abrir la carpeta USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Abrir la carpeta TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Restablecer la configuración &apos;No volver a mostrar&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Iconos pequeños</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Iconos medianos</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Iconos grandes</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Iconos muy grandes</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Ruta de datos</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Abrir la ruta de datos</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Abrir el catálogo</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Mostrar el menú principal</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Crear un nuevo catálogo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Abrir un catálogo (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Guardar el catálogo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Guardar el catálogo en una carpeta nueva (Ctrl + Mayús + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Cambiar la ruta de datos</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Actualizar los proyectos que usan este catálogo (Ctrl+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Deshacer (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Rehacer (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Buscar las fórmulas que contienen errores</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Desplegar todas las carpetas y materiales</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Plegar todas las carpetas y materiales</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Subir elemento(s) en la jerarquía (Ctrl + clic = colocar en primer lugar)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Bajar elemento(s) en la jerarquía (Ctrl + clic = colocar en último lugar)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Añadir una carpeta (Ctrl + clic = añadir varias carpetas)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Añadir un nuevo material (Ctrl + clic = añadir varios materiales)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Añadir uno o varios materiales según una plantilla de atributos (Ctrl + clic = añadir varios materiales)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Añadir un nuevo componente (Ctrl + clic = añadir varios componentes)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Añadir uno o varios componentes según una plantilla de atributos (Ctrl + clic = añadir varios componentes)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Añadir un nuevo vínculo</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Añadir un vínculo existente</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Añadir un nuevo atributo</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Añadir uno o varios atributos según una plantilla de atributos</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Cortar (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiar (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Pegar (Ctrl + V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Mostrar y gestionar las plantillas</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Guardar los atributos actuales como nueva plantilla</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Plantillas</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 para abrir la ayuda</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Cierre Tarvelo antes de ejecutar esta función.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el archivo.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Se ha restablecido el parámetro elegido</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Aplicación creada por</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Ayuda no disponible.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Aún no guardado</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Versión actual: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Último guardado: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>No se ha podido guardar la configuración.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Salir sin guardarla</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Mostrar mensaje: atributo existente -&gt; ¿actualizar?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Mostrar mensaje: guardar todo -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Mostrar mensaje: jerarquía = preguntar antes de eliminar</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>La ruta de la aplicación no se puede escribir en el menú Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>¡Se ha eliminado el menú Plugin!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>¡Se ha añadido el menú Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>¡Se ha producido un error al eliminar el menú Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>¡Se ha producido un error al añadir el menú Plugin!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>No se ha podido eliminar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>¡Debe ser administrador para realizar esta acción!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Vínculos: bucle detectado</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> No volver a mostrar esta información</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Mostrar los detalles</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplicar a los elementos siguientes</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplicar a los elementos siguientes</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Los hijos y los atributos que no están en el portapapeles</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>no se eliminan</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>se eliminan</translation>
    </message>
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 el elemento y sus hijos:</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; &lt;u&gt;%2&lt;/u&gt;&#xa0;!</source>
        <translation>¡&lt;b&gt;%1&lt;/b&gt; &lt;u&gt;%2&lt;/u&gt;!</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Añadir en</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Será hermano de</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Añadir después</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Hijo</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Será hijo de</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Añadir como 1.er hijo</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Elegir un icono</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Quitar el icono</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Tipo </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Eliminar atributo</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiar (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Pegar (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Sin atributo</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Ningún atributo</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Lista de atributos:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>No se puede leer el archivo de sus plantillas:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Se ha dejado tal cual: corríjalo o elimínelo.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Pegar (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Eliminar atributo</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Copiar atributo</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Pegar atributo</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / Exportar</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Importar favoritos</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Exportar favoritos</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>¡La importación se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Ningún elemento para exportar.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Archivo CSV</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Sin atributo</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Este título está protegido.</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Clasificación de sus carpetas o de sus materiales</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Una carpeta puede contener carpetas O materiales</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>El catálogo anidaría sus elementos en más de %1 niveles: ya no podría abrirse. No se ha modificado nada.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Adición múltiple</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Títulos &amp; Descripción</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>Con descripción -&gt; Separador:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Aquí puede escribir los títulos directamente</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Añadir todos los atributos de este catálogo</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>Por número ascendente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Por número descendente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Por nombre ascendente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Por nombre descendente</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Otros atributos</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Archivo CSV</translation>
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
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Atributos adicionales</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Aplicar a los elementos siguientes</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Descargando ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>Archivo TXT</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Número de atributo</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Añadir atributo</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Valor buscado</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Abrir el calendario</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Índice de la entrada elegida</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Esta lista desplegable es editable</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Quitar este atributo de la lista</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>No se ha encontrado ningún elemento</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Ver el elemento en la jerarquía</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Copiar la ruta al portapapeles</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Esta lista desplegable no es editable</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>¡Índice no válido!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>¿Desea realmente reemplazar todos los elementos?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>El valor se ha reemplazado correctamente por «%1».</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Mostrar los detalles para más información</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Correcto:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>¡Se han detectado uno o varios errores!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Atributo DIN277</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Atributo 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Perímetro del local</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Perímetro ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Atributo 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Uso ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Atributo 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Tipo de superficie DIN277</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Tipo de superficie ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Atributo 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Factor DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Atributos de superficie habitable</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Atributo 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Tipo de superficie base</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>atributo 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Factor para el cálculo de la superficie habitable</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Selección rápida de atributos</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Lista de sus favoritos</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Renombrar este favorito</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Añadir o actualizar un favorito con la configuración actual</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Eliminar este favorito</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Guardar</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Cancelar</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Definir el nombre del favorito</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Iniciar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Buscar las fórmulas que contienen errores</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>¡No se ha encontrado ninguna fórmula con errores!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Detener la búsqueda de fórmulas con errores</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Buscar carpetas</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Buscar materiales</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Buscar componentes</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Buscar vínculos</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Seleccionar todos los tipos.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Debe elegir al menos 1 elemento.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>En los títulos</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>En todos los atributos</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>En un atributo concreto</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Un número de atributo</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>El texto actual no es un número.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Modo de búsqueda</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Coincidencia exacta</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Que empieza por</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Que termina en</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Guardar favoritos</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Cargar favoritos</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Desplegar todos los elementos</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Plegar todos los elementos</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Ninguno</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>¿Desea realmente eliminar la pestaña?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>No puede dejar el título vacío.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Título válido</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>JSON no válido</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>el contenido no es un objeto JSON</translation>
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
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>No se ha encontrado ninguna versión de Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>No se ha personalizado ninguna carpeta Quillory.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Las carpetas Quillory se han personalizado.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>No se ha restablecido ninguna carpeta Quillory.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Las carpetas Quillory se han restablecido.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>no es correcto</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>el número de comillas no es correcto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>el número de &apos;@&apos; no es correcto</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>el número de paréntesis no es correcto</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>La condición debe escribirse _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>La condición debe escribirse _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>La condición debe escribirse _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La fórmula termina con un carácter no válido</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Función de Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Función de Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Función de VBS</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Si no</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>¡Seleccione un atributo &apos;@xxx@&apos; y la información sobre herramientas mostrará su nombre!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>No se ha encontrado ningún número en el texto.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>¡Atención, número de atributo desconocido!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Todos los atributos de Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Favoritos de material</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Favoritos de componente</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Favoritos de fórmula</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atributo de usuario</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Arquitectura - cantidades</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Arquitectura general</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Índice de plano</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, superficie habitable, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Archivo de dibujo</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Ingeniería</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Paisajismo</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Urbanismo</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Aislamiento térmico</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Arquitectura - especial</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>Modelador de terreno 3D</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Arquitectura - cubierta de tejado</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Distribuciones inteligentes</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Piezas empotradas</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Elementos estructurales prefabricados varios</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Instalaciones - calefacción</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Instalaciones - ventilación</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Instalaciones - electricidad</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Instalaciones - fontanería</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Instalaciones - suplementos</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Administrador de objetos</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Catastro de conducciones</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Módulos de extensión internos</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Atributos de material</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Materiales</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Suiza</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Atributos de construcción AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Proyectos modelo</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Puertas, ventanas</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Construcción metálica</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Elementos estructurales prefabricados especiales 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Elementos estructurales prefabricados especiales 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Ingeniería</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Ingeniería civil</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Control de solapes</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Atributo de importación</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>elemento adicional</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>elementos adicionales</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>LISTA DE OPCIONES</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Título en BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>LISTA DE OPCIONES EN BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Número de atributo</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Nombre de atributo</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Tipo de atributo</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Dinámica</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Valor agregado -&gt; ¡no encontrado en la lista desplegable!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Revestimiento de suelo</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Superficie de techo</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Superficie de pared</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Rodapié</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Materiales adicionales</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>SUMA</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>La sintaxis no es válida: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Carácter problemático: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Argument&#xa0;: %1</source>
        <translation>Argumento: %1</translation>
    </message>
    <message>
        <source>Détail de la fonction&#xa0;:</source>
        <translation>Detalle de la función:</translation>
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
        <translation>Por número ascendente</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>Por número descendente</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>Por nombre ascendente</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>Por nombre descendente</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Orden personalizado</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Gestión del orden personalizado</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Este título no puede quedar vacío.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Este título está reservado a la marca del último guardado.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>¡Todo correcto!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Este título es correcto, ¡sin problema!</translation>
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
        <translation>Editar el archivo de reglas de cálculo</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Copiar (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Pegar (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Restaurar el archivo de reglas de cálculo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Tipo de objeto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Método de cálculo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Buscar las fórmulas que contienen errores</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Abrir el editor de fórmulas</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Eliminar todos</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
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
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Superficie lateral</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Superficie media</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>el número de comillas no es correcto</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>el número de &apos;@&apos; no es correcto</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>el número de paréntesis no es correcto</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>no es correcto</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>La fórmula termina con un carácter no válido</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>La sintaxis no es válida: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Listas, informes, definición de cantidades</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Definición de cantidades según la norma VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>La regla %1 contiene %2 en %3: el archivo de reglas no podría volver a leerla. Elimínelo y vuelva a guardar.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Para todos los tipos de objeto</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>Con cualquier oficio</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>Y con cualquier unidad</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Este objeto siempre se excluirá de las mediciones</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>El cálculo se realizará siempre</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>De lo contrario, este objeto se excluirá de las mediciones.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Para los objetos de tipo: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>Con el oficio: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>Y con la unidad: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>El cálculo se realizará si: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Oficio</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Método de cálculo</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Editar el archivo de reglas de cálculo</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>El archivo no se ha guardado.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Este formato de archivo no es compatible.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>No se ha encontrado el archivo de reglas de cálculo.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>¡Esta fórmula parece correcta!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>¿Desea realmente eliminar estos elementos?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>¡No se ha encontrado ninguna fórmula con errores!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>Archivo VOB</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>Archivo VOB %1</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>Archivo DAT</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Nuevo catálogo</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Modificar los parámetros</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Este catálogo ya existe.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>Lo sentimos, el nombre de la carpeta elegida debe terminar en &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Todos los parámetros de este proyecto proceden de STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Ocultar las opciones adicionales</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Mostrar más opciones</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Biblioteca externa</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Esta base de datos es una base de componentes.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Esta base de datos ya es un catálogo Quillory.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Atención, una configuración incorrecta de la versión de Tarvelo y de la ruta de datos</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>puede provocar la pérdida de información o la corrupción del catálogo</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>No se ha reconocido esta base de datos.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Esta base de datos no se puede convertir en catálogo.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Archivo Tarvelo</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Archivo DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Archivo ARA</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Archivo KAT</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Archivo XML</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Atributo</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation>¿Desea eliminar este favorito?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>¿Desea guardar los cambios?</translation>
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
        <translation>Este título no puede quedar vacío.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>El carácter &apos; | &apos; no está permitido, ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Este título ya existe, ¡sus parámetros se actualizarán!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Este título ya está en uso.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>¡Todo correcto!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Estilo de superficie</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>Se ha alcanzado la cuota de espacio en disco.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>El soporte es de solo lectura.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Error de lectura o escritura del soporte.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>El archivo o la carpeta no existe.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Una parte de la ruta no es una carpeta.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>La ruta designa una carpeta.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>El archivo y su destino están en soportes distintos.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>El archivo está siendo usado por otro programa.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Error del sistema %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>No se ha podido escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>No se ha podido eliminar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>No se puede leer el contenido del archivo.</translation>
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
        <translation>Corresponde a la Designación/Materiales en Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Un material puede contener componentes o vínculos</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Corresponde a los elementos calculados que aparecen en los informes de Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Un componente no puede contener hijos</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Vínculo</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Acceso directo a los componentes de otro material</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Un vínculo no puede contener hijos</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Un material puede contener ÚNICAMENTE componentes</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Este material se usa</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>veces como vínculo</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Función_Superficie_suelo</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Función_Superficie_techo</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Función_Superficie_pared</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Función_Superficie_rodapié</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Función_Materiales_adicionales</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Redondeo al entero más próximo</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Redondeo al entero inferior</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Redondeo al entero superior</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Valor del texto</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Redondeo decimal</translation>
    </message>
    <message>
        <source>et</source>
        <translation>y</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>o</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Hijo</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Grupo de capas</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Grupo Relleno</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Grupo Local</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Casilla de verificación</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Cuadro combinado editable - Texto</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Cuadro combinado editable - Número decimal</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Cuadro combinado editable - Número entero</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Cuadro combinado no editable - Número entero</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Texto - Fórmula</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Número entero - Fórmula</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Número decimal - Fórmula</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>limatesa</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>cajón de persiana</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>chimenea</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>brochal</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>cabio</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>cubierta</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>losa</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>elemento de instalación</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>elemento cualquiera</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>tirante doble</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>tirante simple</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>planta</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>dintel</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>muro</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>correa</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>correa-cabio</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>locales</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>locales - suelo</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>locales - pared</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>locales - rodapié</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>locales - techo</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>pendolón</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>pilar</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>viga</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>losa de cimentación</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>acabados</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>zapata aislada</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>vigueta</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>talón</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>El archivo parece estar vacío, lo sentimos</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>No puede dejar el título vacío.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Este título está protegido.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>es uno de los nombres de archivo prohibidos en Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>el carácter</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>es uno de los caracteres prohibidos en Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>El nombre del catálogo no debe superar 27 caracteres</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>El nombre del archivo no puede superar 27 caracteres, el nombre del archivo se ha recortado.</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>El número del día no es válido (mayor que %1), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>El archivo &apos;.prj&apos; no existe en la carpeta PRJ</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Gestión avanzada de recursos</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Mis proyectos</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>clic derecho</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>vincular un proyecto existente</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Actualmente no hay ningún catálogo asignado a este proyecto.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>no se ha encontrado el catálogo asignado a este proyecto</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>El proyecto no existe en la carpeta temporal de Tarvelo.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Se ha superado el tiempo de acceso al servidor.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>No se puede acceder al servidor.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>No se ha podido determinar el tamaño de la imagen, lo sentimos.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>El tamaño del icono elegido supera 10 KB</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Elija un icono más pequeño</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Atributo de usuario</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Atributo de importación</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Atributo desconocido</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Número entero</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>No se puede acceder al archivo</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>Se ha detectado un error en el archivo</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>El archivo es demasiado grande: %1 MB, cuando el programa lee como máximo %2 MB.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>El catálogo anida sus elementos en más de %1 niveles: no se puede leer.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>El archivo comprimido se rechaza: varios de sus ficheros comparten los mismos datos.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>El archivo comprimido se rechaza: descomprimido, ocuparía más de %1 MB.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>Debe crear un vínculo del proyecto en Tarvelo:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Abrir este catálogo requeriría unos %1 MB de memoria, cuando este ordenador tiene %2 MB disponibles: puede abrir catálogos de como máximo %3 MB.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>No se encuentra el archivo.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>El archivo no es un catálogo: su elemento raíz no es TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>El catálogo anida sus elementos en más de %1 niveles en la línea %2: no se puede leer.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>El archivo se interrumpe en la línea %1, antes del final del catálogo.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>El archivo no es un XML bien formado: error en la línea %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>El icono elegido mide más de %1 × %1 píxeles</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>La copia de seguridad de %1 ha fallado: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>No se ha podido crear la carpeta de copias de seguridad %1: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>bytes ajenos a la codificación declarada (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>«&amp;» suelto (debe escribirse &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>entidad desconocida «%1»</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>etiqueta de cierre «%1» en lugar de «%2»</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>El archivo no es un XML bien formado: %1 en la línea %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>comentarios</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>instrucciones de procesamiento</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>secciones CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>texto entre los elementos</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>declaración de tipo de documento</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>elementos XML desconocidos</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>atributos XML desconocidos</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Este catálogo contiene datos que el editor no conserva: %1 (los primeros en la línea %2). Se perderán al primer guardado; hasta entonces, el archivo queda tal cual.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>La carpeta de copias de seguridad %1 no puede conservar todas las copias de %2: las copias anteriores se sustituyen o se envían a la papelera de reciclaje.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Ningún programa de este equipo ha podido abrir %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Ningún programa de este equipo ha podido abrir el manual. Ábralo con un lector de PDF; se encuentra aquí: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>El archivo está codificado en UTF-32, que el editor no lee: guárdelo en UTF-8 o en UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>En la línea %1 el archivo usa la entidad «%2», que declara él mismo: el editor no lee las entidades declaradas en un archivo.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>No se ha podido cambiar el nombre de la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>No se ha podido mover el archivo %1 a la papelera: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/aaaa</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>mm/dd/aaaa</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>El número de &apos; / &apos; no es correcto, ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>El número del día no es válido (igual a 0), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>El número del mes no es válido (igual a 0), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>El número del mes no es válido (mayor que 12), ¡lo sentimos!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>codificación «%1» desconocida para el editor</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>versión XML «%1» desconocida para el editor</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>nombre de codificación vacío</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (manual en francés)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>El libro %1 no tiene ninguna hoja de cálculo que leer: añádale la hoja de la lista.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>La hoja activa del libro %1 está vacía: muestre la hoja de la lista antes de guardar el libro, ya que es la que se lee.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>El título de la columna %1 no es un texto: la primera fila debe llevar, como texto, el título de cada columna (Type, Parent, Attribute y Value, o números y nombres de atributos).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Fila %1: ninguna carpeta, material ni componente precede a este atributo; se ignora.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Fila %1: el número de atributo «%2» no es un número entero; se ignora la fila.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Fila %1: el padre «%2» no está entre los elementos de las filas de arriba; se ignora la fila. Compruebe el nombre escrito en la columna Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Fila %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Fila %1: la hoja tiene menos de nueve columnas, cuando una lista Pendrix tiene al menos nueve; se ignora la fila.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Fila %1: la celda del tipo (columna %2) no contiene texto; se ignora la fila.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Fila %1: el tipo «%2» no es un tipo de fila Pendrix (Element, Position, Link, Hinweis o Raumelement); se ignora la fila.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Fila %1: la celda del código (columna %2) está vacía o no es un texto; se ignora la fila.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Fila %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Fila %1: la hoja tiene menos de seis columnas, cuando una lista de precios TeamSystem tiene al menos seis; se ignora la fila.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Producto %1: no tiene código; se ignora.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Producto %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Línea %1: una unidad de medida no tiene identificador (unitaDiMisuraId); se ignora, y los productos que remiten a ella quedan sin unidad.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>No se encuentra el archivo %1, índice del catálogo Velkor: elija la carpeta del catálogo que lo contiene.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>El archivo %1 no contiene ningún capítulo: el catálogo Velkor está vacío o dañado.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>La línea %1 del archivo %2 supera %3 MB: el archivo está dañado y el resto no se lee.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>El capítulo «%1» nombra un archivo fuera de la carpeta del catálogo: se ignora.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>El capítulo %1 remite al archivo %2, ya leído para otro capítulo: no se lee una segunda vez.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>La tabla %1 no tiene registro raíz (de tipo X): no es una base de datos de componentes Zorv completa.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>La raíz de la tabla %1 no contiene ningún elemento: no hay nada que leer.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>La carpeta «%1» no contiene ningún elemento: se deja de lado.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Registro %1: el componente %2 está en la raíz de la base de datos, donde solo puede haber carpetas; se ignora.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>«%1» mezcla elementos de tipos distintos, entre ellos «%2»: habrá que corregir el catálogo antes de usarlo.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Se quita el vínculo «%1» de «%2»: la base de datos no contiene ningún material con ese nombre.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>No se encuentra la tabla %1: compruebe que el archivo sigue existiendo en esta ubicación.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>No se puede leer la tabla %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>El archivo %1 no es una tabla dBase legible: está dañado o tiene otro formato. Guárdelo de nuevo desde el programa que lo escribió.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>La tabla %1 indica un juego de caracteres desconocido (%2): sus textos se leen en windows-1252 y sus letras acentuadas pueden ser erróneas. Guarde la tabla en UTF-8 o en windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>No se encuentra el archivo de textos largos %1 de la tabla %2: esos textos quedan vacíos. Colóquelo junto a la tabla.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>El archivo de textos largos %1 de la tabla %2 no se puede leer o está dañado: esos textos quedan vacíos.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Otros valores ilegibles de la tabla %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>No se puede leer el valor del campo %1 del registro %2 de la tabla %3: queda vacío.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>La tabla %1 no tiene registro %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>No se puede leer el registro %1 de la tabla %2: la tabla está cortada o dañada. Guárdela de nuevo desde el programa que la escribió.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>El campo %1 del registro %2 de la tabla %3 contiene caracteres que su juego de caracteres (%4) no define: corrija este texto en el programa que escribió la tabla.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>El campo %1 de la tabla %2 contiene caracteres que su juego de caracteres (%3) no define, por primera vez en el registro %4: se omiten. Corrija esos textos en el programa que escribió la tabla.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>El campo %1 de la tabla %2 es de un tipo que el programa no lee (%3): queda vacío.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>La lectura del archivo %1 se detuvo por un error inesperado: el detalle está escrito en el registro del programa.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>No se puede abrir el archivo %1: compruebe que sigue existiendo y que tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>No se puede leer el libro %1: está dañado o no es un libro de Excel (.xlsx). Ábralo en su hoja de cálculo y guárdelo de nuevo en formato .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>No se puede leer el archivo %1: está vacío, dañado o no es un archivo XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>El archivo %1 no tiene columna de código: dé a la columna de los códigos el título %2, el número del atributo del código, o el nombre de ese atributo.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Columna %1: el título «%2» no es ni un número ni un nombre de atributo conocido; se ignora la columna.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Columna %1: el atributo %2 ya tiene una columna; esta se ignora.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Fila %1: la fila termina antes de la columna %2; se omite este atributo.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Fila %1: la fila termina antes de la columna del código o de la descripción; se ignora.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>«%1» está anidado en más de %2 niveles, más de los que admite un catálogo: lo que está debajo se ignora.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>«%1» se contiene a sí mismo: se ignora. Corrija su padre en la base de datos.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>«%1» no puede estar en «%2» (una carpeta contiene elementos de un mismo tipo, un material contiene componentes): se ignora.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>«%1» no puede estar en el primer nivel, que solo contiene carpetas: se ignora.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… y %Ln línea más</numerusform>
            <numerusform>… y %Ln líneas más</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Columna %1: Tarvelo no define ningún atributo %2; sus valores se leen tal cual.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… y %Ln columna más</numerusform>
            <numerusform>… y %Ln columnas más</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Fila %1: la fila no contiene ningún separador; se ignora.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Fila %1: todos los campos de la fila están vacíos; se ignora.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>el componente %1 no sigue a ningún material, de código más corto, que lo contenga; se ignora.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>el elemento %1 no sigue a ninguna carpeta, de código más corto, que lo contenga; se ignora.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Registro %1: el campo %2 falta o no contiene un número entero; se ignora el registro.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Registro %1: el campo %2 falta o no contiene un texto; se ignora el registro.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Registro %1: su identificador (campo VWCID) está vacío; se ignora el registro.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Registro %1: su número de orden (campo VWSRT) vale -1, lo que aparta un registro; se ignora.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>en el primer nivel del catálogo</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>en la carpeta «%1»</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>en el material «%1»</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>en «%1»</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Una carpeta sin nombre %1 se ignora con todo lo que contiene: dele un nombre en el archivo para que se lea.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Un vínculo sin nombre %1 se ignora: dele en el archivo el nombre del material al que remite.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Un elemento sin nombre %1 se ignora con todo lo que contiene: su código (el atributo %2) está vacío o falta. Dele un código en el archivo para que se lea.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>El elemento «%1» %2 se ignora con todo lo que contiene: uno de sus atributos no tiene número. Dé a ese atributo su número (id) en el archivo para que el elemento se lea.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>El atributo «%1» del elemento «%2» se ignora: su número no es un número entero. Corríjalo en el archivo para que se lea.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>El elemento «%1» %2 se ignora con todo lo que contiene: no tiene ningún atributo. Dele al menos su código (el atributo %3) en el archivo para que se lea.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>El material «%1» %2 tiene el nombre de otro material del catálogo (sin distinguir mayúsculas y minúsculas): se le cambia el nombre a «%3». Dele otro nombre si este no le conviene.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>No se puede leer el catálogo %1. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>No se puede abrir el catálogo %1. %2 Compruebe que sigue existiendo y que tiene permiso para leerlo.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Adición</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Desplazamiento a carpeta</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>¿Desea realmente eliminar este elemento?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>¿Desea realmente eliminar estos elementos?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Un elemento no se ha eliminado: todavía se usa como vínculo.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Algunos elementos no se han eliminado: todavía se usan como vínculos.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Cortar/Pegar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Un elemento cortado no se puede pegar en sí mismo ni en uno de sus hijos.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Un elemento no se ha sustituido: todavía se usa como vínculo. Su copia se ha añadido a su lado.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Algunos elementos no se han sustituido: todavía se usan como vínculos. Sus copias se han añadido a su lado.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Algunos vínculos no se han pegado: el catálogo ya no contiene ningún material con ese nombre.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>¿Dónde desea añadir este elemento?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>¿Dónde desea añadir estos elementos?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Raíz de la jerarquía</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>«%1» contiene 1 hijo. ¿Desea añadirlo también?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>«%1» contiene hijos. ¿Desea añadirlos también?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>Con el hijo</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>Con los hijos</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Sin el hijo</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Sin los hijos</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>¡«%1» ya existe!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>¡%n elemento ya existe!</numerusform>
            <numerusform>¡%n elementos ya existen!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Actualizar, con sus hijos</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Reemplazar, con sus hijos</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Duplicar, con sus hijos</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Quitar este atributo de la lista</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Archivo INI</translation>
    </message>
</context>
</TS>
