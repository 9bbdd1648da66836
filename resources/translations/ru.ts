<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="fr_FR">
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
    <message>
        <source>Nouveau dossier</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Внимание, этот каталог уже используется другим Quillory Editor</translation>
    </message>
    <message>
        <source>Le catalogue ne peut pas être ouvert.</source>
        <translation>Не удаётся открыть каталог.</translation>
    </message>
    <message>
        <source>Tarvelo ne voudra pas l&apos;afficher</source>
        <translation>Tarvelo не будет его отображать</translation>
    </message>
    <message>
        <source>Il est déconseillé d&apos;utiliser &apos;test&apos; comme nom de catalogue</source>
        <translation>Не рекомендуется использовать &apos;test&apos; в качестве имени каталога</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Имя каталога не должно превышать 27 символов</translation>
    </message>
    <message>
        <source>actuellement</source>
        <translation>в настоящее время</translation>
    </message>
    <message>
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>При чтении каталога обнаружены ошибки</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Некоторые атрибуты отсутствуют в выбранном пути к данным,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue?</source>
        <translation>Удалить эти атрибуты из каталога?</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Изменить путь к данным</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Conversion de la base de données</source>
        <translation>Преобразование базы данных</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Загрузка ...</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail?</source>
        <translation>Сохранить вашу работу?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Отображаемый каталог не является открытым каталогом.</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Сохранение каталога ...</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Détection Doublons dans le dossier</source>
        <translation>Обнаружены дубликаты в папке</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Папка без имени пропущена в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Lien sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Ссылка без имени пропущена в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Элемент без имени пропущен в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Attribut sans numéro : &apos;%1&apos; ignoré dans &apos;%2&apos;</source>
        <translation>Атрибут без номера: &apos;%1&apos; пропущен в &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Attribut &apos;%1&apos; ignoré dans &apos;%2&apos; : numéro non valide</source>
        <translation>Атрибут &apos;%1&apos; пропущен в &apos;%2&apos;: недопустимый номер</translation>
    </message>
    <message>
        <source>Élément sans attributs ignoré : &apos;%1&apos; dans &apos;%2&apos;</source>
        <translation>Элемент без атрибутов пропущен: &apos;%1&apos; в &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022</source>
        <translation>Этот каталог использует ссылки, которые несовместимы с Tarvelo 2022</translation>
    </message>
    <message>
        <source>Tarvelo 2022 refusera d&apos;ouvrir ce catalogue.</source>
        <translation>Tarvelo 2022 откажется открыть этот каталог.</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Liens : Boucle détéctée</source>
        <translation>Ссылки: обнаружен цикл</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>Aucun élément racine n&apos;a pu être lu dans le fichier</source>
        <translation>Не удалось прочитать корневой элемент файла</translation>
    </message>
    <message>
        <source>La balise n&apos;est pas un texte dans &apos;%1&apos;</source>
        <translation>Тег не является текстом в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici : %1 dans &apos;%2&apos;</source>
        <translation>Здесь невозможен тип элемента: %1 в &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Папка без имени пропущена в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant : &apos;%1&apos; ignoré dans &apos;%2&apos;</source>
        <translation>Отсутствует номер атрибута: &apos;%1&apos; пропущен в &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans &apos;%2&apos;</source>
        <translation>Атрибут %1, неизвестный Tarvelo, пропущен в &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans &apos;%1&apos;</source>
        <translation>Элемент без имени пропущен в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans &apos;%1&apos;</source>
        <translation>Имя папки не является текстом в &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans &apos;%1&apos;</source>
        <translation>Имя компонента не является текстом в &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Избранное Tarvelo</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
    <message>
        <source>La base de données n&apos;existe pas : %1</source>
        <translation>База данных не существует: %1</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier : %1</source>
        <translation>Идентификатор уровня не является целым числом: %1</translation>
    </message>
    <message>
        <source>Le code du niveau %1 n&apos;est pas un texte</source>
        <translation>Код уровня %1 не является текстом</translation>
    </message>
    <message>
        <source>L&apos;identifiant du parent du niveau %1 n&apos;est pas un nombre entier</source>
        <translation>Идентификатор родительского уровня для уровня %1 не является целым числом</translation>
    </message>
    <message>
        <source>Le code de l&apos;article n&apos;est pas un texte</source>
        <translation>Код позиции не является текстом</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;article %1 n&apos;est pas un nombre entier</source>
        <translation>Уровень позиции %1 не является целым числом</translation>
    </message>
    <message>
        <source>Le dossier du niveau %1 de l&apos;article %2 est introuvable</source>
        <translation>Папка уровня %1 позиции %2 не найдена</translation>
    </message>
    <message>
        <source>Aucun ouvrage ne précède le sous-article %1</source>
        <translation>Подпозиции %1 не предшествует ни один конструктивный элемент</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Цена подпозиции %1 не является числом</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Aucun élément racine n&apos;a pu être lu dans le fichier</source>
        <translation>Не удалось прочитать корневой элемент файла</translation>
    </message>
    <message>
        <source>Élément &apos;%1&apos; manquant</source>
        <translation>Отсутствует элемент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Aucun dossier de premier niveau pour %1</source>
        <translation>Нет папки первого уровня для %1</translation>
    </message>
    <message>
        <source>Aucun dossier de second niveau pour %1</source>
        <translation>Нет папки второго уровня для %1</translation>
    </message>
    <message>
        <source>Aucun ouvrage pour %1</source>
        <translation>Нет конструктивного элемента для %1</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Erreur ! </source>
        <translation>Ошибка! </translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Произошла ошибка при добавлении в меню Plugin.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Запустите эту программу от имени администратора.</translation>
    </message>
    <message>
        <source>Ajout terminé !</source>
        <translation>Добавление завершено!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé !</source>
        <translation>Добавление в меню Plugin завершено!</translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide !</source>
        <translation>Недопустимый индекс!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Добавленное значение -&gt; не найдено в раскрывающемся списке!</translation>
    </message>
</context>
<context>
    <name>Formatting</name>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Mettre en Majuscule</source>
        <translation>Верхний регистр</translation>
    </message>
    <message>
        <source>Mettre en Minuscule</source>
        <translation>Нижний регистр</translation>
    </message>
    <message>
        <source>Inverser Majuscule et Minuscule</source>
        <translation>Поменять верхний и нижний регистр</translation>
    </message>
    <message>
        <source>Mettre la 1ère lettre en Majuscule</source>
        <translation>Первая буква прописная</translation>
    </message>
    <message>
        <source>Mettre les 1ères lettres en Majuscule</source>
        <translation>Начальные буквы прописные</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Взять текст атрибута &apos;Code&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Взять текст атрибута &apos;Code&apos; в верхнем регистре</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Взять текст атрибута &apos;Code&apos; в нижнем регистре</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée</source>
        <translation>Взять искомое значение</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Majuscule</source>
        <translation>Взять искомое значение в верхнем регистре</translation>
    </message>
    <message>
        <source>Reprendre la valeur recherchée en Minuscule</source>
        <translation>Взять искомое значение в нижнем регистре</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Voulez-vous enregistrer les modifications?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Tous le catalogue</source>
        <translation>Весь каталог</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers)</source>
        <translation>Весь каталог (папки)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Dossiers du 1er niveau)</source>
        <translation>Весь каталог (папки 1-го уровня)</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Sélection (Dossiers)</source>
        <translation>Выделение (папки)</translation>
    </message>
    <message>
        <source>Sélection (1er niveau)</source>
        <translation>Выделение (1-й уровень)</translation>
    </message>
    <message>
        <source>Tous le catalogue (Ouvrages)</source>
        <translation>Весь каталог (конструктивные элементы)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Выделение (конструктивные элементы)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ни один элемент не найден</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Назначенная библиотека</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Importer une base de données</source>
        <translation>Импортировать базу данных</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Изменить путь к данным</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Обновить каталоги</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Недавние каталоги</translation>
    </message>
    <message>
        <source>Changer de langue</source>
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de l&apos;application</source>
        <translation>Открыть папку приложения</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des exports</source>
        <translation>Открыть папку экспорта</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des paramètres</source>
        <translation>Открыть папку настроек</translation>
    </message>
    <message>
        <source>Ouvrir le dossier du catalogue</source>
        <translation>Открыть папку каталога</translation>
    </message>
    <message>
        <source>Ouvrir le dossier de données choisi</source>
        <translation>Открыть выбранную папку данных</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue dans un éditeur de texte</source>
        <translation>Открыть каталог в текстовом редакторе</translation>
    </message>
    <message>
        <source>Ouvrir le fichier des unités</source>
        <translation>Открыть файл единиц измерения</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Обновить данные Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Отчёт об ошибках Tarvelo</translation>
    </message>
    <message>
        <source>Editer fichier de règles de calcul</source>
        <translation>Редактировать файл правил расчёта</translation>
    </message>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Назначенная библиотека</translation>
    </message>
    <message>
        <source>Personnaliser dossiers Quillory</source>
        <translation>Настроить папки Quillory</translation>
    </message>
    <message>
        <source>Réinitialiser dossiers Quillory</source>
        <translation>Сбросить папки Quillory</translation>
    </message>
    <message>
        <source>Ouvrir le dossier STD</source>
        <translation>Открыть папку STD</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRJ</source>
        <translation>Открыть папку PRJ</translation>
    </message>
    <message>
        <source>Ouvrir le dossier PRG</source>
        <translation>Открыть папку PRG</translation>
    </message>
    <message>
        <source>Ouvrir le dossier ETC</source>
        <translation>Открыть папку ETC</translation>
    </message>
    <message>
        <source>Ouvrir le dossier USR</source>
        <translation>Открыть папку USR</translation>
    </message>
    <message>
        <source>Ouvrir le dossier TMP</source>
        <translation>Открыть папку TMP</translation>
    </message>
    <message>
        <source>Reset paramètres &apos;Ne plus afficher&apos;</source>
        <translation>Сбросить параметры &apos;Больше не показывать&apos;</translation>
    </message>
    <message>
        <source>Petit icône</source>
        <translation>Маленькие значки</translation>
    </message>
    <message>
        <source>Moyenne icône</source>
        <translation>Средние значки</translation>
    </message>
    <message>
        <source>Grande icône</source>
        <translation>Большие значки</translation>
    </message>
    <message>
        <source>Très grande icône</source>
        <translation>Очень большие значки</translation>
    </message>
    <message>
        <source>Chemin de données</source>
        <translation>Путь к данным</translation>
    </message>
    <message>
        <source>Ouvrir le chemin de données</source>
        <translation>Открыть путь к данным</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Ouvrir le catalogue</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Stastiques</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Afficher le menu principal</source>
        <translation>Показать главное меню</translation>
    </message>
    <message>
        <source>Créer un nouveau Quillory (CTRL+N)</source>
        <translation>Создать новый Quillory (CTRL+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Открыть каталог (CTRL+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Сохранить Quillory (CTRL+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Сохранить Quillory в новой папке (CTRL + SHIFT + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Изменить путь к данным</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Обновить проекты, использующие этот каталог (CTRL+M)</translation>
    </message>
    <message>
        <source>Annuler (Ctrl + Z)</source>
        <translation>Отменить (Ctrl + Z)</translation>
    </message>
    <message>
        <source>Rétablir (Ctrl + Y)</source>
        <translation>Повторить (Ctrl + Y)</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Найти формулы, содержащие ошибки</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Déplier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Развернуть все папки и конструктивные элементы</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Свернуть все папки и конструктивные элементы</translation>
    </message>
    <message>
        <source>Monter élément(s) dans la hiérarchie (Ctrl + clic = Placer en premier)</source>
        <translation>Переместить элемент(ы) вверх по иерархии (Ctrl + щелчок = поставить первым)</translation>
    </message>
    <message>
        <source>Descendre élément(s) dans la hiérarchie (Ctrl + clic = Placer en dernier)</source>
        <translation>Переместить элемент(ы) вниз по иерархии (Ctrl + щелчок = поставить последним)</translation>
    </message>
    <message>
        <source>Ajout un dossier (CTRL + clic = Ajouter plusieurs dossiers)</source>
        <translation>Добавить папку (CTRL + щелчок = добавить несколько папок)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Добавить новый конструктивный элемент (CTRL + щелчок = добавить несколько конструктивных элементов)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Добавить один или несколько конструктивных элементов по шаблону атрибутов (CTRL + щелчок = добавить несколько конструктивных элементов)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Добавить новый компонент (CTRL + щелчок = добавить несколько компонентов)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Добавить один или несколько компонентов по шаблону атрибутов (CTRL + щелчок = добавить несколько компонентов)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Добавить новую ссылку</translation>
    </message>
    <message>
        <source>Ajouter un lien déjà existant</source>
        <translation>Добавить существующую ссылку</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Добавить новый атрибут</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs attributs selon un modèle d&apos;attributs</source>
        <translation>Добавить один или несколько атрибутов по шаблону атрибутов</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Удалить (Del)</translation>
    </message>
    <message>
        <source>Couper (CTRL + X)</source>
        <translation>Вырезать (CTRL + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Копировать (CTRL + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (CTRL+ V)</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Afficher et gérer les modèles</source>
        <translation>Показать шаблоны и управлять ими</translation>
    </message>
    <message>
        <source>Enregister attributs actuels comme nouveau modèle</source>
        <translation>Сохранить текущие атрибуты как новый шаблон</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Шаблоны</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
    <message>
        <source>Afficher message : Attribut existant -&gt; Mise à jour?</source>
        <translation>Показывать сообщение: атрибут существует -&gt; обновить?</translation>
    </message>
    <message>
        <source>Afficher message : Sauvegarde tous -&gt; OK</source>
        <translation>Показывать сообщение: сохранить всё -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message : Hiérarchie = Demande avant suppression</source>
        <translation>Показывать сообщение: иерархия = спрашивать перед удалением</translation>
    </message>
    <message>
        <source>F1 pour ouvrir l&apos;aide</source>
        <translation>F1 — открыть справку</translation>
    </message>
    <message>
        <source>Veuillez fermer Tarvelo avant de lancer cette fonction.</source>
        <translation>Закройте Tarvelo перед запуском этой функции.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été trouvé.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Конструктивный элемент</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>La remise à zéro du paramètre choisi est terminée</source>
        <translation>Сброс выбранного параметра завершён</translation>
    </message>
    <message>
        <source>Version actuelle</source>
        <translation>Текущая версия</translation>
    </message>
    <message>
        <source>Application créée par</source>
        <translation>Автор приложения</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Справка недоступна.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Последнее сохранение</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Ещё не сохранено</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action !</source>
        <translation>Для этого действия нужны права администратора!</translation>
    </message>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Путь к приложению не удаётся записать в меню Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée !</source>
        <translation>Удаление меню Plugin завершено!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé !</source>
        <translation>Добавление меню Plugin завершено!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin !</source>
        <translation>Произошла ошибка при удалении меню Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin !</source>
        <translation>Произошла ошибка при добавлении меню Plugin!</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Copier</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source> Ne plus afficher cette information</source>
        <translation> Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Afficher les détails</source>
        <translation>Показать подробности</translation>
    </message>
</context>
<context>
    <name>MessageChildren</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Применить к следующим элементам</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Применить к следующим элементам</translation>
    </message>
    <message>
        <source>l&apos;élément et ses enfants</source>
        <translation>элемент и его дочерние элементы</translation>
    </message>
    <message>
        <source>Les enfants et les attributs non présents dans le presse-papier</source>
        <translation>Дочерние элементы и атрибуты, отсутствующие в буфере обмена,</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>ne sont pas supprimés</source>
        <translation>не удаляются</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>sont supprimés</source>
        <translation>удаляются</translation>
    </message>
</context>
<context>
    <name>MessageLocation</name>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ajouter dans</source>
        <translation>Добавить в</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Соседний</translation>
    </message>
    <message>
        <source>Sera frère de</source>
        <translation>Станет соседним для</translation>
    </message>
    <message>
        <source>Ajouter après</source>
        <translation>Добавить после</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Дочерний</translation>
    </message>
    <message>
        <source>Sera enfant de</source>
        <translation>Станет дочерним для</translation>
    </message>
    <message>
        <source>Ajouter comme 1er enfant</source>
        <translation>Добавить первым дочерним</translation>
    </message>
</context>
<context>
    <name>MyQstandarditem</name>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Classement de vos Dossiers ou de vos Ouvrages</source>
        <translation>Классификация ваших папок или конструктивных элементов</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Папка может содержать папки ИЛИ конструктивные элементы</translation>
    </message>
</context>
<context>
    <name>PasteQuestion</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Применить к следующим элементам</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>TarveloDatas</name>
    <message>
        <source>Aucune version d&apos;Tarvelo n&apos;a pu être trouvée.</source>
        <translation>Не найдена ни одна версия Tarvelo.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été personnalisé.</source>
        <translation>Ни одна папка Quillory не была настроена.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été personnalisés.</source>
        <translation>Папки Quillory настроены.</translation>
    </message>
    <message>
        <source>Aucun dossier Quillory n&apos;a été réinitialisé.</source>
        <translation>Ни одна папка Quillory не была сброшена.</translation>
    </message>
    <message>
        <source>Les dossiers Quillory ont bien été réinitialisés.</source>
        <translation>Папки Quillory сброшены.</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>неверное количество кавычек</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>неверное количество &apos;@&apos;</translation>
    </message>
    <message>
        <source>La syntaxe est invalide</source>
        <translation>Недопустимый синтаксис</translation>
    </message>
    <message>
        <source>Caractère problématique</source>
        <translation>Проблемный символ</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>неверное количество скобок</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE__IF_</source>
        <translation>Условие должно записываться как _ELSE__IF_</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _ELSE_(</source>
        <translation>Условие должно записываться как _ELSE_(</translation>
    </message>
    <message>
        <source>La condition doit s&apos;écrire _IF_(</source>
        <translation>Условие должно записываться как _IF_(</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Формула заканчивается недопустимым символом</translation>
    </message>
    <message>
        <source>Fonction Excel</source>
        <translation>Функция Excel</translation>
    </message>
    <message>
        <source>Fonction Python</source>
        <translation>Функция Python</translation>
    </message>
    <message>
        <source>Fonction VBS</source>
        <translation>Функция VBS</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Аргумент</translation>
    </message>
    <message>
        <source>Détail de la fonction</source>
        <translation>Описание функции</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Если</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Иначе</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom !</source>
        <translation>Выделите атрибут &apos;@xxx@&apos;, и подсказка покажет его имя!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>В тексте не найдено ни одного номера.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu !</source>
        <translation>Внимание, неизвестный номер атрибута!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Все атрибуты Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Избранное: конструктивный элемент</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Избранное: компонент</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Избранное: формула</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Пользовательский атрибут</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Архитектура - объёмы</translation>
    </message>
    <message>
        <source>Généralité</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Architecture générale</source>
        <translation>Архитектура общая</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Индекс чертежа</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, жилая площадь, BauNVO</translation>
    </message>
    <message>
        <source>Calque</source>
        <translation>Чертёж</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Инженерные конструкции</translation>
    </message>
    <message>
        <source>Aménagement du paysage</source>
        <translation>Ландшафтное проектирование</translation>
    </message>
    <message>
        <source>Urbanisme</source>
        <translation>Градостроительство</translation>
    </message>
    <message>
        <source>Isolation thermique</source>
        <translation>Теплоизоляция</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Архитектура - специальная</translation>
    </message>
    <message>
        <source>Projet</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Modeleur de terrain 3D</source>
        <translation>3D-моделирование рельефа</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Архитектура - кровельное покрытие</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Интеллектуальные раскладки</translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation>Закладные детали</translation>
    </message>
    <message>
        <source>Éléments de structure préfa divers</source>
        <translation>Сборные конструктивные элементы, разное</translation>
    </message>
    <message>
        <source>Fluides-Chauffage</source>
        <translation>Инженерные системы - отопление</translation>
    </message>
    <message>
        <source>Fluides-Ventilation</source>
        <translation>Инженерные системы - вентиляция</translation>
    </message>
    <message>
        <source>Fluides-Electricité</source>
        <translation>Инженерные системы - электрика</translation>
    </message>
    <message>
        <source>Fluides-Sanitaire</source>
        <translation>Инженерные системы - водоснабжение и канализация</translation>
    </message>
    <message>
        <source>Fluides-Supplément</source>
        <translation>Инженерные системы - дополнения</translation>
    </message>
    <message>
        <source>Gestionnaire objets</source>
        <translation>Диспетчер объектов</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Кадастр трубопроводов</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Внутренние модули расширения</translation>
    </message>
    <message>
        <source>Attributs matériau</source>
        <translation>Атрибуты материала</translation>
    </message>
    <message>
        <source>ZAR Ouvrages</source>
        <translation>ZAR Конструктивные элементы</translation>
    </message>
    <message>
        <source>Tarvelo Suisse</source>
        <translation>Tarvelo Швейцария</translation>
    </message>
    <message>
        <source>Tarvelo International</source>
        <translation>Tarvelo International</translation>
    </message>
    <message>
        <source>Attributs de construction AT</source>
        <translation>Строительные атрибуты AT</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Образцы проектов</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Двери, окна</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Металлоконструкции</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Классификация</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 1</source>
        <translation>Специальные сборные конструктивные элементы 1</translation>
    </message>
    <message>
        <source>Éléments de structure préfa spéci. 2</source>
        <translation>Специальные сборные конструктивные элементы 2</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Инженерные конструкции</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Гражданское строительство</translation>
    </message>
    <message>
        <source>Contrôle du chevauchement</source>
        <translation>Проверка пересечений</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Атрибут импорта</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>élément supplémentaire</source>
        <translation>дополнительный элемент</translation>
    </message>
    <message>
        <source>éléments supplémentaires</source>
        <translation>дополнительные элементы</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX</source>
        <translation>СПИСОК ВЫБОРА</translation>
    </message>
    <message>
        <source>Titre dans BWL</source>
        <translation>Заголовок в BWL</translation>
    </message>
    <message>
        <source>LISTE DES CHOIX DANS BWL</source>
        <translation>СПИСОК ВЫБОРА В BWL</translation>
    </message>
    <message>
        <source>Inconnu</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Номер атрибута</translation>
    </message>
    <message>
        <source>Nom d&apos;attribut</source>
        <translation>Имя атрибута</translation>
    </message>
    <message>
        <source>Type d&apos;attribut</source>
        <translation>Тип атрибута</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation>Динамическая</translation>
    </message>
    <message>
        <source>Fixe</source>
        <translation>Фиксированная</translation>
    </message>
    <message>
        <source>Indéfini</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>STANDARD</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante !</source>
        <translation>Добавленное значение -&gt; не найдено в раскрывающемся списке!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Revêtement de sol</source>
        <translation>Покрытие пола</translation>
    </message>
    <message>
        <source>Surface Plafond</source>
        <translation>Площадь потолка</translation>
    </message>
    <message>
        <source>Surface mur</source>
        <translation>Площадь стены</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Плинтус</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Дополнительные материалы</translation>
    </message>
    <message>
        <source>SOMME</source>
        <translation>СУММА</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation>Конструктивный элемент</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation>Соответствует обозначению/материалам в Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Конструктивный элемент может содержать компоненты или ссылки</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Correspond aux élements calculés s&apos;affichant dans les rapports d&apos;Tarvelo</source>
        <translation>Соответствует рассчитанным элементам, которые выводятся в отчётах Tarvelo</translation>
    </message>
    <message>
        <source>Un Composant ne peut pas contenir d&apos;enfants</source>
        <translation>Компонент не может содержать дочерние элементы</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Raccourci vers les composants d&apos;un autre Ouvrage</source>
        <translation>Ярлык на компоненты другого конструктивного элемента</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Ссылка не может содержать дочерние элементы</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Конструктивный элемент может содержать ТОЛЬКО компоненты</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Этот конструктивный элемент используется</translation>
    </message>
    <message>
        <source>fois en tant que lien</source>
        <translation>раз(а) как ссылка</translation>
    </message>
</context>
<context>
    <name>main_datas</name>
    <message>
        <source>Fonction_Surface_sol</source>
        <translation>Функция_Площадь_пола</translation>
    </message>
    <message>
        <source>Fonction_Surface_Plafond</source>
        <translation>Функция_Площадь_потолка</translation>
    </message>
    <message>
        <source>Fonction_Surface_mur</source>
        <translation>Функция_Площадь_стены</translation>
    </message>
    <message>
        <source>Fonction_Surface_plinthe</source>
        <translation>Функция_Площадь_плинтуса</translation>
    </message>
    <message>
        <source>Fonction_Matériaux_Supplémentaires</source>
        <translation>Функция_Дополнительные_материалы</translation>
    </message>
    <message>
        <source>Valeur absolue</source>
        <translation>Абсолютное значение</translation>
    </message>
    <message>
        <source>Racine carrée</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Arrondi entier plus proche</source>
        <translation>Округление до ближайшего целого</translation>
    </message>
    <message>
        <source>Arrondi entier inférieur</source>
        <translation>Округление до меньшего целого</translation>
    </message>
    <message>
        <source>Arrondi entier supérieur</source>
        <translation>Округление до большего целого</translation>
    </message>
    <message>
        <source>Valeur du texte</source>
        <translation>Значение текста</translation>
    </message>
    <message>
        <source>Arrondi décimal</source>
        <translation>Десятичное округление</translation>
    </message>
    <message>
        <source>et</source>
        <translation>и</translation>
    </message>
    <message>
        <source>ou</source>
        <translation>или</translation>
    </message>
    <message>
        <source>non</source>
        <translation>не</translation>
    </message>
    <message>
        <source>Frère</source>
        <translation>Соседний</translation>
    </message>
    <message>
        <source>Enfant</source>
        <translation>Дочерний</translation>
    </message>
    <message>
        <source>*variable</source>
        <translation>*variable</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Groupe Layer</source>
        <translation>Группа Layer</translation>
    </message>
    <message>
        <source>Groupe Remplissage</source>
        <translation>Группа Заливка</translation>
    </message>
    <message>
        <source>Groupe Pièce</source>
        <translation>Группа Помещение</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Десятичное число</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>Флажок</translation>
    </message>
    <message>
        <source>ComboBox éditable - Texte</source>
        <translation>Редактируемый список - Текст</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre décimal</source>
        <translation>Редактируемый список - Десятичное число</translation>
    </message>
    <message>
        <source>ComboBox éditable - Nombre entier</source>
        <translation>Редактируемый список - Целое число</translation>
    </message>
    <message>
        <source>ComboBox non modifiable - Nombre entier</source>
        <translation>Нередактируемый список - Целое число</translation>
    </message>
    <message>
        <source>Texte - Formule</source>
        <translation>Текст - Формула</translation>
    </message>
    <message>
        <source>Nombre entier - Formule</source>
        <translation>Целое число - Формула</translation>
    </message>
    <message>
        <source>Nombre décimal - Formule</source>
        <translation>Десятичное число - Формула</translation>
    </message>
    <message>
        <source>arêtier</source>
        <translation>диагональная стропильная нога</translation>
    </message>
    <message>
        <source>caisson de store</source>
        <translation>короб рольставни</translation>
    </message>
    <message>
        <source>cheminée</source>
        <translation>дымовая труба</translation>
    </message>
    <message>
        <source>chevêtre</source>
        <translation>ригель проёма</translation>
    </message>
    <message>
        <source>chevron</source>
        <translation>стропило</translation>
    </message>
    <message>
        <source>couverture</source>
        <translation>кровля</translation>
    </message>
    <message>
        <source>dalle</source>
        <translation>плита перекрытия</translation>
    </message>
    <message>
        <source>élément d&apos;installation</source>
        <translation>элемент инженерной системы</translation>
    </message>
    <message>
        <source>élément quelconque</source>
        <translation>произвольный элемент</translation>
    </message>
    <message>
        <source>entrait moisé</source>
        <translation>двойная схватка</translation>
    </message>
    <message>
        <source>entrait simple</source>
        <translation>одинарная схватка</translation>
    </message>
    <message>
        <source>étage</source>
        <translation>этаж</translation>
    </message>
    <message>
        <source>linteau</source>
        <translation>перемычка</translation>
    </message>
    <message>
        <source>mur</source>
        <translation>стена</translation>
    </message>
    <message>
        <source>panne</source>
        <translation>прогон</translation>
    </message>
    <message>
        <source>panne-chevron</source>
        <translation>прогон-стропило</translation>
    </message>
    <message>
        <source>pièces</source>
        <translation>помещения</translation>
    </message>
    <message>
        <source>pièces - sol</source>
        <translation>помещения - пол</translation>
    </message>
    <message>
        <source>pièces - mur</source>
        <translation>помещения - стена</translation>
    </message>
    <message>
        <source>pièces - plinthe</source>
        <translation>помещения - плинтус</translation>
    </message>
    <message>
        <source>pièces - plafond</source>
        <translation>помещения - потолок</translation>
    </message>
    <message>
        <source>poinçon</source>
        <translation>бабка</translation>
    </message>
    <message>
        <source>poteau</source>
        <translation>колонна</translation>
    </message>
    <message>
        <source>poutre</source>
        <translation>балка</translation>
    </message>
    <message>
        <source>radier général</source>
        <translation>фундаментная плита</translation>
    </message>
    <message>
        <source>second-œuvre</source>
        <translation>отделочные работы</translation>
    </message>
    <message>
        <source>semelle isolée</source>
        <translation>отдельный фундамент</translation>
    </message>
    <message>
        <source>solive</source>
        <translation>балка перекрытия</translation>
    </message>
    <message>
        <source>talon</source>
        <translation>пята</translation>
    </message>
</context>
<context>
    <name>tools</name>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde a échoué.</source>
        <translation>Не удалось создать папку резервных копий.</translation>
    </message>
    <message>
        <source>Le fichier semble être vide, désolé</source>
        <translation>Файл, к сожалению, пуст</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Заголовок не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Этот заголовок защищён.</translation>
    </message>
    <message>
        <source>fait parti des noms de fichiers interdits dans Windows</source>
        <translation>входит в число имён файлов, запрещённых в Windows</translation>
    </message>
    <message>
        <source>le caractère</source>
        <translation>символ</translation>
    </message>
    <message>
        <source>fait parti des caractères interdits dans Windows</source>
        <translation>входит в число символов, запрещённых в Windows</translation>
    </message>
    <message>
        <source>Le nom de catalogue ne doit pas dépassé 27 caractères</source>
        <translation>Имя каталога не должно превышать 27 символов</translation>
    </message>
    <message>
        <source>Le nombre de caractères du fichier ne peut pas dépacer 27 caractères,le nom du fichier a été rogné.</source>
        <translation>Имя файла не может превышать 27 символов, имя файла было сокращено.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Последнее сохранение</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (supérieur à %1), désolé!</source>
        <translation>Недопустимый номер дня (больше %1), к сожалению!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Файл &apos;.prj&apos; отсутствует в папке PRJ</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo</source>
        <translation>Необходимо создать связь с проектом в Tarvelo</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Gestion de ressources avancés</source>
        <translation>Расширенное управление ресурсами</translation>
    </message>
    <message>
        <source>Mes projets</source>
        <translation>Мои проекты</translation>
    </message>
    <message>
        <source>clic droit</source>
        <translation>щелчок правой кнопкой</translation>
    </message>
    <message>
        <source>lier un projet existant</source>
        <translation>связать существующий проект</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est actuellement assigné à ce projet.</source>
        <translation>Этому проекту в настоящее время не назначен ни один каталог.</translation>
    </message>
    <message>
        <source>le catalogue assigné à ce projet n&apos;a pas été trouvé</source>
        <translation>каталог, назначенный этому проекту, не найден</translation>
    </message>
    <message>
        <source>Le projet n&apos;existe pas dans le dossier temporaire d&apos;Tarvelo.</source>
        <translation>Проект отсутствует во временной папке Tarvelo.</translation>
    </message>
    <message>
        <source>Le délai d&apos;accès au serveur a été dépassé.</source>
        <translation>Превышено время ожидания доступа к серверу.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accéder au serveur.</source>
        <translation>Нет доступа к серверу.</translation>
    </message>
    <message>
        <source>La recherche du poids de l&apos;image a échouée, désolé.</source>
        <translation>Не удалось определить размер изображения, к сожалению.</translation>
    </message>
    <message>
        <source>La taille de l&apos;icône choisie est supérieure à 10 ko</source>
        <translation>Размер выбранного значка превышает 10 КБ</translation>
    </message>
    <message>
        <source>Veuillez choisir une icône plus petite</source>
        <translation>Выберите значок поменьше</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Пользовательский атрибут</translation>
    </message>
    <message>
        <source>Attribut Import</source>
        <translation>Атрибут импорта</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Десятичное число</translation>
    </message>
    <message>
        <source>Le fichier est inaccessible</source>
        <translation>Файл недоступен</translation>
    </message>
    <message>
        <source>Une erreur a été détecté dans le fichier</source>
        <translation>В файле обнаружена ошибка</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>Все</translation>
    </message>
</context>
</TS>
