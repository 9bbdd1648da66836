<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="fr_FR">
<context>
    <name>ActionBar</name>
    <message>
        <source>Modèle d&apos;ensemble d&apos;attributs</source>
        <translation>Шаблон набора атрибутов</translation>
    </message>
    <message>
        <source>Éditer les options de&#xa0;:</source>
        <translation>Изменить параметры:</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Показать шаблоны</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Aucun élément de la hiérarchie n&apos;est sélectionné.</source>
        <translation>Не выбран ни один элемент иерархии.</translation>
    </message>
    <message>
        <source>L&apos;élément actuel ne peut pas recevoir de lien, désolé</source>
        <translation>Текущий элемент не может получить ссылку, извините</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;est présent dans ce catalogue.</source>
        <translation>В этом каталоге нет ссылок.</translation>
    </message>
    <message>
        <source>Voulez-vous afficher les modèles d&apos;attributs&#xa0;?</source>
        <translation>Показать шаблоны атрибутов?</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Материал не найден.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Компонент не найден.</translation>
    </message>
</context>
<context>
    <name>Attribute231</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute232</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute233</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute235</name>
    <message>
        <source> Valider</source>
        <translation> Подтвердить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>Attribute335</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Атрибут Tarvelo</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la texture</source>
        <translation>Показать предпросмотр текстуры</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Выбрать текстуру</translation>
    </message>
    <message>
        <source>La texture choisie ne semble pas exister</source>
        <translation>Выбранная текстура, по-видимому, не существует</translation>
    </message>
    <message>
        <source>Parcourir texture</source>
        <translation>Выбрать файл текстуры</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Часто используемые</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Последние</translation>
    </message>
    <message>
        <source>Fichier SURF</source>
        <translation>Файл SURF</translation>
    </message>
</context>
<context>
    <name>AttributeAdd</name>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Impoter favoris</source>
        <translation>Импортировать избранное</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Экспортировать избранное</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Все атрибуты Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Избранные материалы</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Избранные компоненты</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Избранные формулы</translation>
    </message>
    <message>
        <source>Attribut utilisateur</source>
        <translation>Пользовательский атрибут</translation>
    </message>
    <message>
        <source>Attribut import</source>
        <translation>Атрибут импорта</translation>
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
        <source>Attributs matériau</source>
        <translation>Атрибуты материала</translation>
    </message>
    <message>
        <source>Architecture - quantités</source>
        <translation>Архитектура - объёмы</translation>
    </message>
    <message>
        <source>Architecture - spéciale</source>
        <translation>Архитектура - специальная</translation>
    </message>
    <message>
        <source>Architecture - couverture toit</source>
        <translation>Архитектура - кровельное покрытие</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Двери, окна</translation>
    </message>
    <message>
        <source>DIN 277, surface habitable, BauNVO</source>
        <translation>DIN 277, жилая площадь, BauNVO</translation>
    </message>
    <message>
        <source>Ingénierie</source>
        <translation>Инженерные конструкции</translation>
    </message>
    <message>
        <source>Construction métallique</source>
        <translation>Металлоконструкции</translation>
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
        <source>Calque</source>
        <translation>Чертёж</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Index de plan</source>
        <translation>Индекс чертежа</translation>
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
        <source>Inserts</source>
        <translation>Закладные детали</translation>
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
        <source>Éléments de structure préfa divers</source>
        <translation>Сборные конструктивные элементы, разное</translation>
    </message>
    <message>
        <source>Cadastre des conduites</source>
        <translation>Кадастр трубопроводов</translation>
    </message>
    <message>
        <source>Profils</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Génie civil</source>
        <translation>Гражданское строительство</translation>
    </message>
    <message>
        <source>Module d&apos;extensions internes</source>
        <translation>Внутренние модули расширения</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>Классификация</translation>
    </message>
    <message>
        <source>Projets modèles</source>
        <translation>Образцы проектов</translation>
    </message>
    <message>
        <source>Répartitions intelligentes</source>
        <translation>Интеллектуальные раскладки</translation>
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
        <source>ZAR Ouvrages</source>
        <translation>ZAR Материалы</translation>
    </message>
    <message>
        <source>ZAR Ingénierie</source>
        <translation>ZAR Инженерные конструкции</translation>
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
        <source>Contrôle du chevauchement</source>
        <translation>Проверка пересечений</translation>
    </message>
    <message>
        <source> Ajouter</source>
        <translation> Добавить</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Выход</translation>
    </message>
</context>
<context>
    <name>AttributeCheckbox</name>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
</context>
<context>
    <name>AttributeCode</name>
    <message>
        <source>Titre </source>
        <translation>Название </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>AttributeCombobox</name>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Этот раскрывающийся список можно редактировать</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
</context>
<context>
    <name>AttributeDate</name>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Открыть календарь</translation>
    </message>
    <message>
        <source>Ordre des dates&#xa0;: %1</source>
        <translation>Порядок дат: %1</translation>
    </message>
    <message>
        <source>Date non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Недопустимая дата: она не будет сохранена.</translation>
    </message>
</context>
<context>
    <name>AttributeFilling</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Атрибут Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Hachurage</source>
        <translation>Штриховка</translation>
    </message>
    <message>
        <source>Motif</source>
        <translation>Узор</translation>
    </message>
    <message>
        <source>Remplissage</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Стиль поверхности</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Surface d&apos;image</source>
        <translation>Поверхность изображения</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Afficher l&apos;aperçu de la surface d&apos;image</source>
        <translation>Показать предпросмотр поверхности изображения</translation>
    </message>
    <message>
        <source>Choisir texture</source>
        <translation>Выбрать текстуру</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Tous les fichiers</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Fichier JPEG</source>
        <translation>Файл JPEG</translation>
    </message>
    <message>
        <source>Fichier TIF</source>
        <translation>Файл TIF</translation>
    </message>
    <message>
        <source>Fichier TGA</source>
        <translation>Файл TGA</translation>
    </message>
    <message>
        <source>Fichier BMP</source>
        <translation>Файл BMP</translation>
    </message>
    <message>
        <source>Fichier MAC</source>
        <translation>Файл MAC</translation>
    </message>
    <message>
        <source>Fichier MSP</source>
        <translation>Файл MSP</translation>
    </message>
    <message>
        <source>Fichier PCD</source>
        <translation>Файл PCD</translation>
    </message>
    <message>
        <source>Fichier PCT</source>
        <translation>Файл PCT</translation>
    </message>
    <message>
        <source>Fichier PCX</source>
        <translation>Файл PCX</translation>
    </message>
    <message>
        <source>Fichier PNG</source>
        <translation>Файл PNG</translation>
    </message>
    <message>
        <source>Fichier PSD</source>
        <translation>Файл PSD</translation>
    </message>
    <message>
        <source>Fichier RAS</source>
        <translation>Файл RAS</translation>
    </message>
    <message>
        <source>Fichier WMF</source>
        <translation>Файл WMF</translation>
    </message>
</context>
<context>
    <name>AttributeFormula</name>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Открыть редактор формул</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Открыть избранное</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Раскрасить пары скобок</translation>
    </message>
</context>
<context>
    <name>AttributeLayer</name>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Атрибут Tarvelo</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Liste des layers</source>
        <translation>Список слоёв</translation>
    </message>
    <message>
        <source>Plume</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Тип линии</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
</context>
<context>
    <name>AttributeLineedit</name>
    <message>
        <source>Unité</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Valeur non valide&#xa0;: elle ne sera pas enregistrée.</source>
        <translation>Недопустимое значение: оно не будет сохранено.</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: de %1 à %2</source>
        <translation>Допустимые значения: от %1 до %2</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: à partir de %1</source>
        <translation>Допустимые значения: от %1</translation>
    </message>
    <message>
        <source>Valeurs permises&#xa0;: jusqu&apos;à %1</source>
        <translation>Допустимые значения: до %1</translation>
    </message>
</context>
<context>
    <name>AttributeLineeditStr</name>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>AttributeLink</name>
    <message>
        <source>Afficher l&apos;ouvrage</source>
        <translation>Показать материал</translation>
    </message>
    <message>
        <source>Liste de ses composants</source>
        <translation>Список его компонентов</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Afficher le composant</source>
        <translation>Показать компонент</translation>
    </message>
    <message>
        <source>L&apos;ouvrage n&apos;a pas été trouvé.</source>
        <translation>Материал не найден.</translation>
    </message>
    <message>
        <source>Le composant n&apos;a pas été trouvé.</source>
        <translation>Компонент не найден.</translation>
    </message>
</context>
<context>
    <name>AttributeName</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Выбрать значок</translation>
    </message>
    <message>
        <source>Titre </source>
        <translation>Название </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Gestion Icône</source>
        <translation>Управление значком</translation>
    </message>
    <message>
        <source>Remettre icône Dossier</source>
        <translation>Вернуть значок папки</translation>
    </message>
    <message>
        <source>Aucun icône</source>
        <translation>Без значка</translation>
    </message>
    <message>
        <source>Parcourir icône</source>
        <translation>Выбрать файл значка</translation>
    </message>
    <message>
        <source>Les plus utilisés</source>
        <translation>Часто используемые</translation>
    </message>
    <message>
        <source>Les plus récents</source>
        <translation>Последние</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
</context>
<context>
    <name>AttributePasteQuestions</name>
    <message>
        <source>Voulez-vous vraiment coller l&apos;attribut dans les éléments selectionnés&#xa0;?</source>
        <translation>Вы действительно хотите вставить атрибут в выбранные элементы?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment coller les attributs dans les éléments selectionnés&#xa0;?</source>
        <translation>Вы действительно хотите вставить атрибуты в выбранные элементы?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>existe déjà, voulez-vous le mettre à jour&#xa0;?</source>
        <translation>уже существует, обновить его?</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>AttributeRoom</name>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Attribut Tarvelo</source>
        <translation>Атрибут Tarvelo</translation>
    </message>
    <message>
        <source>Nombre décimal</source>
        <translation>Десятичное число</translation>
    </message>
    <message>
        <source>Nombre entier</source>
        <translation>Целое число</translation>
    </message>
    <message>
        <source>Nom favoris</source>
        <translation>Имя избранного</translation>
    </message>
</context>
<context>
    <name>AttributeRowCommands</name>
    <message>
        <source>Supprimer attribut</source>
        <translation>Удалить атрибут</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Вырезать/Вставить</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
</context>
<context>
    <name>AttributeUnknown</name>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Внимание, неизвестный номер атрибута!</translation>
    </message>
</context>
<context>
    <name>AttributesDetailLoader</name>
    <message>
        <source>Lien</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>AttributesWidget</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Все атрибуты Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Избранные материалы</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Избранные компоненты</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Избранные формулы</translation>
    </message>
    <message>
        <source>Sélectionner un favori</source>
        <translation>Выберите список избранного</translation>
    </message>
    <message>
        <source>Supprimer des favoris Ouvrage</source>
        <translation>Удалить из избранных материалов</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Ouvrage</source>
        <translation>Добавить в избранные материалы</translation>
    </message>
    <message>
        <source>Supprimer des favoris Composant</source>
        <translation>Удалить из избранных компонентов</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Composant</source>
        <translation>Добавить в избранные компоненты</translation>
    </message>
    <message>
        <source>Supprimer des favoris Formule</source>
        <translation>Удалить из избранных формул</translation>
    </message>
    <message>
        <source>Ajouter aux favoris Formule</source>
        <translation>Добавить в избранные формулы</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Copier le numéro dans le presse-papier</source>
        <translation>Скопировать номер в буфер обмена</translation>
    </message>
    <message>
        <source>Copier le nom dans le presse-papier</source>
        <translation>Скопировать имя в буфер обмена</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Импорт / Экспорт</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Файл CSV</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ни один элемент не найден</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Импорт успешно выполнен!</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est terminé, mais ces numéros ne sont pas définis par Tarvelo et ont été ignorés&#xa0;: %1</source>
        <translation>Импорт завершён, но эти номера не определены в Tarvelo и были пропущены: %1</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Экспорт успешно выполнен!</translation>
    </message>
    <message>
        <source>Parcourir les attributs</source>
        <translation>Обзор атрибутов</translation>
    </message>
    <message>
        <source>Importer favoris&#xa0;: %1</source>
        <translation>Импортировать избранное: %1</translation>
    </message>
    <message>
        <source>Exporter favoris&#xa0;:  %1</source>
        <translation>Экспортировать избранное: %1</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <source>Restaurer</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Последнее сохранение</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Копировать путь в буфер обмена</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment restaurer cette sauvegarde&#xa0;?</source>
        <translation>Вы действительно хотите восстановить эту резервную копию?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré.</source>
        <translation>Каталог восстановлен.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Pour annuler cette restauration, vous devez restaurer la sauvegarde n° %1</source>
        <translation>Чтобы отменить это восстановление, восстановите резервную копию № %1</translation>
    </message>
    <message>
        <source>Le catalogue a été restauré, mais pas son fichier d&apos;affichage.</source>
        <translation>Каталог восстановлен, но не его файл отображения.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Ни один каталог не открыт.</translation>
    </message>
    <message>
        <source>Aucune sauvegarde trouvée.</source>
        <translation>Резервные копии не найдены.</translation>
    </message>
</context>
<context>
    <name>BddTypeDetection</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Эта база данных не распознана.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Aucun chemin défini.</source>
        <translation>Путь не задан.</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Этот формат файла не поддерживается.</translation>
    </message>
    <message>
        <source>Si ce fichier est un fichier csv, il est nécessaire de changer l&apos;extension.</source>
        <translation>Если это файл CSV, необходимо изменить его расширение.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu&#xa0;: %1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
</context>
<context>
    <name>BoutonVerif</name>
    <message>
        <source>Formule à modifier directement depuis Tarvelo</source>
        <translation>Формулу следует изменять непосредственно в Tarvelo</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Эта формула выглядит правильной!</translation>
    </message>
    <message>
        <source>Cette formule est une formule &apos;Utilisateur&apos;.</source>
        <translation>Эта формула является формулой &apos;Пользователь&apos;.</translation>
    </message>
    <message>
        <source>Pour la modifier, il faudra le faire depuis Tarvelo.</source>
        <translation>Чтобы изменить её, это нужно сделать в Tarvelo.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Всё в порядке!</translation>
    </message>
</context>
<context>
    <name>BusyWindow</name>
    <message>
        <source>Traitement en cours ...</source>
        <translation>Идёт обработка ...</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Calendrier</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Afficher la date du jour</source>
        <translation>Показать сегодняшнюю дату</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>CatalogDatas</name>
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
        <source>Des erreurs ont été détectées lors de la lecture du catalogue</source>
        <translation>При чтении каталога обнаружены ошибки</translation>
    </message>
    <message>
        <source>Des attributs n&apos;existent pas dans le chemin de données choisi,</source>
        <translation>Некоторые атрибуты отсутствуют в выбранном пути к данным,</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ces attributs du catalogue&#xa0;?</source>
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
        <source>Chargement en cours ...</source>
        <translation>Загрузка ...</translation>
    </message>
    <message>
        <source>Enregistrement du catalogue ...</source>
        <translation>Сохранение каталога ...</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a pu être lu dans la base de données.</source>
        <translation>Не удалось прочитать ни одного элемента из базы данных.</translation>
    </message>
    <message>
        <source>La base de données n&apos;existe pas.</source>
        <translation>База данных не существует.</translation>
    </message>
    <message>
        <source>actuellement&#xa0;: %1</source>
        <translation>в настоящее время: %1</translation>
    </message>
    <message>
        <source>Conversion de la base de données&#xa0;: %1 ...</source>
        <translation>Преобразование базы данных: %1 ...</translation>
    </message>
    <message>
        <source>Le chemin ne nomme pas de fichier dans un dossier.</source>
        <translation>Путь не указывает на файл в папке.</translation>
    </message>
    <message>
        <source>Les dossiers de la version de Tarvelo du catalogue sont introuvables.</source>
        <translation>Папки версии Tarvelo для каталога не найдены.</translation>
    </message>
    <message>
        <source>Le programme ne sait pas lire les bases de données %1.</source>
        <translation>Программа не умеет читать базы данных %1.</translation>
    </message>
    <message>
        <source>Des valeurs ajoutées sont hors des limites que Tarvelo accepte&#xa0;: elles sont gardées telles quelles et marquées dans le panneau.</source>
        <translation>Некоторые добавленные значения выходят за пределы, допустимые в Tarvelo: они сохранены как есть и отмечены на панели.</translation>
    </message>
    <message>
        <source>Des textes ajoutés contenaient des caractères qu&apos;un fichier XML ne peut pas contenir&#xa0;: chaque tabulation verticale est devenue un retour à la ligne, tout autre caractère de contrôle placé entre deux mots un espace, et les autres caractères ont été retirés.</source>
        <translation>Добавленные тексты содержали символы, которые не может содержать файл XML: каждая вертикальная табуляция стала переводом строки, любой другой управляющий символ между двумя словами — пробелом, остальные символы удалены.</translation>
    </message>
    <message>
        <source>Des dates ajoutées ne correspondent à aucun jour du calendrier&#xa0;: ces attributs ont été ajoutés sans valeur.</source>
        <translation>Некоторые добавленные даты не соответствуют ни одному дню календаря: эти атрибуты добавлены без значения.</translation>
    </message>
    <message>
        <source>Des éléments sans code n&apos;ont pas été ajoutés&#xa0;: leur code est vide, fait d&apos;espaces ou de caractères qu&apos;un fichier XML ne peut pas contenir, et le catalogue ne pourrait pas les relire. Ils sont nommés ici par leur description.</source>
        <translation>Некоторые элементы без кода не добавлены: их код пуст или состоит только из пробелов или символов, которые не может содержать файл XML, и каталог не смог бы прочитать их снова. Здесь они названы по описанию.</translation>
    </message>
</context>
<context>
    <name>CatalogFiles</name>
    <message>
        <source>Le dossier ne peut pas être écrit.</source>
        <translation>Невозможно выполнить запись в папку.</translation>
    </message>
    <message>
        <source>Nouveau dossier</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Attention, ce catalogue est déjà utilisé par un autre Quillory Editor</source>
        <translation>Внимание, этот каталог уже используется другим Quillory Editor</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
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
    <message>
        <source>Aucune sauvegarde n&apos;a été choisie.</source>
        <translation>Резервная копия не выбрана.</translation>
    </message>
    <message>
        <source>Son numéro n&apos;est pas valable.</source>
        <translation>Её номер недействителен.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;est ouvert.</source>
        <translation>Ни один каталог не открыт.</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>Voulez-vous sauvegarder votre travail&#xa0;?</source>
        <translation>Сохранить вашу работу?</translation>
    </message>
    <message>
        <source>La sauvegarde %1 n&apos;a pas pu être restaurée&#xa0;: %2</source>
        <translation>Не удалось восстановить резервную копию %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert, et le catalogue %1 n&apos;a pas pu être remis tel qu&apos;il était&#xa0;: %2</source>
        <translation>Не удалось открыть восстановленный каталог, и не удалось вернуть каталог %1 в прежнее состояние: %2</translation>
    </message>
    <message>
        <source>Le catalogue restauré n&apos;a pas pu être ouvert&#xa0;: le catalogue %1 a été remis tel qu&apos;il était.</source>
        <translation>Не удалось открыть восстановленный каталог: каталог %1 возвращён в прежнее состояние.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être échangé avec sa sauvegarde&#xa0;: %2</source>
        <translation>Не удалось поменять местами файл %1 и его резервную копию: %2</translation>
    </message>
    <message>
        <source>Une restauration de sauvegarde interrompue a laissé le fichier %1&#xa0;; il n&apos;a pas pu être remis à sa place.</source>
        <translation>Прерванное восстановление резервной копии оставило файл %1; его не удалось вернуть на место.</translation>
    </message>
    <message>
        <source>Un enregistrement interrompu dans %1 n&apos;a pas pu être achevé&#xa0;: le catalogue n&apos;a peut-être pas été remis entier.</source>
        <translation>Прерванное сохранение в %1 не удалось завершить: каталог, возможно, восстановлен не полностью.</translation>
    </message>
    <message>
        <source>Le catalogue %1 a été modifié sur le disque depuis son ouverture. Voulez-vous l&apos;écraser&#xa0;?</source>
        <translation>Каталог %1 был изменён на диске после открытия. Перезаписать его?</translation>
    </message>
    <message>
        <source>Écraser</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>CatalogLoad</name>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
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
        <source>Liens&#xa0;: Boucle détéctée&#xa0;: %1</source>
        <translation>Ссылки: обнаружен цикл: %1</translation>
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
    <name>CatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Nom du catalogue</source>
        <translation>Имя каталога</translation>
    </message>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Используемая версия Tarvelo</translation>
    </message>
    <message>
        <source>Où enregistrer le catalogue</source>
        <translation>Где сохранить каталог</translation>
    </message>
    <message>
        <source>Dossier STD (conseillé)</source>
        <translation>Папка STD (рекомендуется)</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Données issues du</source>
        <translation>Данные из</translation>
    </message>
    <message>
        <source>Projet Tarvelo</source>
        <translation>Проект Tarvelo</translation>
    </message>
    <message>
        <source>Choisir le projet Tarvelo (Fichier VXP)</source>
        <translation>Выбрать проект Tarvelo (файл VXP)</translation>
    </message>
    <message>
        <source>Chemin base de données</source>
        <translation>Путь к базе данных</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Показать дополнительные параметры</translation>
    </message>
    <message>
        <source>Attribut par défaut</source>
        <translation>Атрибут по умолчанию</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CatalogRecent</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Catalogue de démo</source>
        <translation>Демонстрационный каталог</translation>
    </message>
    <message>
        <source>Afficher ce catalogue dans votre explorateur de fichier</source>
        <translation>Показать этот каталог в проводнике</translation>
    </message>
    <message>
        <source>Supprimer ce catalogue de la liste</source>
        <translation>Удалить этот каталог из списка</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue de démo</source>
        <translation>Удаление невозможно: демонстрационный каталог</translation>
    </message>
    <message>
        <source>Suppression impossible&#xa0;: Catalogue actif</source>
        <translation>Удаление невозможно: активный каталог</translation>
    </message>
</context>
<context>
    <name>CatalogSaver</name>
    <message>
        <source>«&#xa0;%1&#xa0;» (%2, attribut %3)</source>
        <translation>«%1» (%2, атрибут %3)</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» contient un caractère qu&apos;un fichier XML ne peut pas contenir (%2)&#xa0;: le catalogue n&apos;est pas enregistré, le fichier %3 reste tel qu&apos;il était.</source>
        <translation>Элемент «%1» содержит символ, который не может содержать файл XML (%2): каталог не сохранён, файл %3 остаётся прежним.</translation>
    </message>
    <message numerus="yes">
        <source>%1 et %n autres</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dates ne sont pas écrites dans l&apos;ordre %1 du catalogue&#xa0;: %2. Elles sont enregistrées telles quelles et pourraient désigner un autre jour&#xa0;; vérifiez-les.</source>
        <translation>
            <numerusform>%n дата записана не в порядке %1 каталога: %2. Она сохраняется как есть и может обозначать другой день; проверьте её.</numerusform>
            <numerusform>%n даты записаны не в порядке %1 каталога: %2. Они сохраняются как есть и могут обозначать другой день; проверьте их.</numerusform>
            <numerusform>%n дат записаны не в порядке %1 каталога: %2. Они сохраняются как есть и могут обозначать другой день; проверьте их.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un élément sans nom %1 ne peut pas être enregistré&#xa0;: le catalogue ne pourrait pas le relire. Le catalogue n&apos;est pas enregistré, le fichier %2 reste tel qu&apos;il était&#xa0;; donnez un nom à cet élément.</source>
        <translation>Элемент без имени %1 не может быть сохранён: каталог не смог бы прочитать его снова. Каталог не сохранён, файл %2 остался прежним; дайте этому элементу имя.</translation>
    </message>
</context>
<context>
    <name>CatalogUpdate</name>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Обновить каталоги</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CatalogUpdaterWidget</name>
    <message>
        <source>Nom projet</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Le Dossier PRJ n&apos;est pas valide</source>
        <translation>Папка PRJ недействительна</translation>
    </message>
    <message>
        <source>n&apos;a pas été trouvé</source>
        <translation>не найден</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Aucun projet n&apos;utilise ce catalogue.</source>
        <translation>Ни один проект не использует этот каталог.</translation>
    </message>
    <message>
        <source>Aucun catalogue n&apos;a été mis à jour.</source>
        <translation>Ни один каталог не был обновлён.</translation>
    </message>
    <message>
        <source>Certains catalogues ont été ignoré parce qu&apos;ils sont en cours d&apos;utilisation.</source>
        <translation>Некоторые каталоги пропущены, так как они используются.</translation>
    </message>
    <message>
        <source>Tarvelo vous proposera de le mettre à jour</source>
        <translation>Tarvelo предложит вам их обновить</translation>
    </message>
    <message>
        <source>Mise à jour de catalogues terminée</source>
        <translation>Обновление каталогов завершено</translation>
    </message>
    <message>
        <source>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Не удалось прочитать каталог %1: %2</translation>
    </message>
    <message>
        <source>Le projet %1 n&apos;a pas été mis à jour&#xa0;: %2</source>
        <translation>Проект %1 не обновлён: %2</translation>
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
    <name>ContextMenus</name>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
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
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues</source>
        <translation>Обновить каталоги</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Afficher / Masquer les descriptions de la hiérarchie</source>
        <translation>Показать / скрыть описания иерархии</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Déplacer les ouvrages dans un nouveau dossier</source>
        <translation>Переместить материалы в новую папку</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Afficher les liens</source>
        <translation>Показать ссылки</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Afficher les modèles</source>
        <translation>Показать шаблоны</translation>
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
        <source>Afficher bibliothèque externe</source>
        <translation>Показать внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Classement</source>
        <translation>Порядок сортировки</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Управление пользовательским порядком</translation>
    </message>
    <message>
        <source>Ajouter un nouvel attribut</source>
        <translation>Добавить новый атрибут</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Без атрибутов</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Нет атрибутов</translation>
    </message>
</context>
<context>
    <name>ConvertCSV</name>
    <message>
        <source>Définir le type de base de données</source>
        <translation>Укажите тип базы данных</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Le fichier %1 demanderait environ %2 Mo de mémoire pour être lu, quand cet ordinateur en a %3 Mo de disponibles&#xa0;: fermez d&apos;autres programmes, ou partagez la liste en plusieurs fichiers.</source>
        <translation>Для чтения файла %1 потребуется около %2 МБ памяти, а на этом компьютере доступно %3 МБ: закройте другие программы или разделите список на несколько файлов.</translation>
    </message>
    <message>
        <source>La ligne %1 dépasse %2 Mo&#xa0;: un guillemet y est sans doute resté ouvert. Corrigez le fichier pour qu&apos;il puisse être lu.</source>
        <translation>Строка %1 длиннее %2 МБ: вероятно, в ней осталась незакрытая кавычка. Исправьте файл, чтобы его можно было прочитать.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: un guillemet ouvert n&apos;est jamais refermé, et la suite du fichier est lue comme un seul texte. Refermez-le dans le fichier.</source>
        <translation>Строка %1: открытая кавычка так и не закрыта, и остаток файла читается как один текст. Закройте её в файле.</translation>
    </message>
    <message>
        <source>Le fichier %1 a moins de deux lignes&#xa0;: il lui faut une ligne de titres, puis une ligne par élément.</source>
        <translation>В файле %1 меньше двух строк: нужна строка заголовков, а затем по строке на каждый элемент.</translation>
    </message>
    <message>
        <source>La première ligne du fichier %1 ne contient aucun séparateur (tabulation, «&#xa0;;&#xa0;», «&#xa0;|&#xa0;» ou «&#xa0;,&#xa0;»)&#xa0;: elle doit porter les titres des colonnes, séparés comme les valeurs des lignes suivantes.</source>
        <translation>Первая строка файла %1 не содержит разделителя (табуляция, «;», «|» или «,»): в ней должны стоять заголовки столбцов, разделённые так же, как значения следующих строк.</translation>
    </message>
</context>
<context>
    <name>ConvertExtern</name>
    <message>
        <source>La balise n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Тег не является текстом в «%1»</translation>
    </message>
    <message>
        <source>Type d&apos;élément impossible ici&#xa0;: %1 dans «&#xa0;%2&#xa0;»</source>
        <translation>Здесь невозможен тип элемента: %1 в «%2»</translation>
    </message>
    <message>
        <source>Dossier sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Папка без имени пропущена в «%1»</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut manquant&#xa0;: «&#xa0;%1&#xa0;» ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Отсутствует номер атрибута: «%1» пропущен в «%2»</translation>
    </message>
    <message>
        <source>Attribut %1 inconnu de Tarvelo ignoré dans «&#xa0;%2&#xa0;»</source>
        <translation>Атрибут %1, неизвестный Tarvelo, пропущен в «%2»</translation>
    </message>
    <message>
        <source>Élément sans nom ignoré dans «&#xa0;%1&#xa0;»</source>
        <translation>Элемент без имени пропущен в «%1»</translation>
    </message>
    <message>
        <source>Le nom du dossier n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Имя папки не является текстом в «%1»</translation>
    </message>
    <message>
        <source>Le nom du composant n&apos;est pas un texte dans «&#xa0;%1&#xa0;»</source>
        <translation>Имя компонента не является текстом в «%1»</translation>
    </message>
    <message>
        <source>L&apos;attribut %1 est donné deux fois pour «&#xa0;%2&#xa0;»&#xa0;: seule sa première valeur est gardée.</source>
        <translation>Атрибут %1 указан дважды для «%2»: сохраняется только его первое значение.</translation>
    </message>
    <message>
        <source>Une balise «&#xa0;%1&#xa0;» se trouve là où seules des balises de dossier et de composant sont lues&#xa0;: elle est ignorée.</source>
        <translation>Тег «%1» стоит там, где читаются только теги папок и компонентов: он пропускается.</translation>
    </message>
</context>
<context>
    <name>ConvertFavorite</name>
    <message>
        <source>Favoris Tarvelo</source>
        <translation>Избранное Tarvelo</translation>
    </message>
    <message>
        <source>Le fichier %1 déclare des entités XML, que le programme ne lit pas&#xa0;: enregistrez-le de nouveau depuis Tarvelo.</source>
        <translation>Файл %1 объявляет сущности XML, которые программа не читает: сохраните его заново из Tarvelo.</translation>
    </message>
</context>
<context>
    <name>ConvertMXDB</name>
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
        <translation>Подпозиции %1 не предшествует ни один материал</translation>
    </message>
    <message>
        <source>Le prix du sous-article %1 n&apos;est pas un nombre</source>
        <translation>Цена подпозиции %1 не является числом</translation>
    </message>
    <message>
        <source>La base de données %1 est introuvable&#xa0;: vérifiez qu&apos;elle existe toujours à cet emplacement.</source>
        <translation>База данных %1 не найдена: проверьте, что она по-прежнему находится в этом месте.</translation>
    </message>
    <message>
        <source>La base de données %1 ne peut pas être lue&#xa0;: elle est endommagée, ou ce n&apos;est pas une base de ce format.</source>
        <translation>Не удаётся прочитать базу данных %1: она повреждена или не является базой данных этого формата.</translation>
    </message>
    <message>
        <source>Le niveau %1 («&#xa0;%2&#xa0;») n&apos;a pas de code&#xa0;: il est ignoré, avec ce qu&apos;il contient.</source>
        <translation>У уровня %1 («%2») нет кода: он пропускается вместе с содержимым.</translation>
    </message>
    <message>
        <source>Le niveau %1 a pour parent le niveau %2, que la base ne contient pas avant lui&#xa0;: il est ignoré.</source>
        <translation>Родителем уровня %1 указан уровень %2, которого нет в базе данных перед ним: уровень пропускается.</translation>
    </message>
    <message>
        <source>L&apos;identifiant du niveau n&apos;est pas un nombre entier&#xa0;: %1</source>
        <translation>Идентификатор уровня не является целым числом: %1</translation>
    </message>
</context>
<context>
    <name>ConvertPendrixXml</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: la ligne du tableau n&apos;a pas le style d&apos;un niveau Pendrix&#xa0;; elle est ignorée.</source>
        <translation>Строка %1 файла: строка таблицы не имеет стиля уровня Pendrix; она пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: le numéro de cellule «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; il est ignoré.</source>
        <translation>Строка %1 файла: номер ячейки «%2» не является целым числом; он пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: une position ou un lien suit «&#xa0;%2&#xa0;», qui ne peut pas en contenir&#xa0;; la ligne est ignorée.</source>
        <translation>Строка %1 файла: позиция или ссылка следует за «%2», который не может их содержать; строка пропускается.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 porte le nom d&apos;un ouvrage lu avant lui&#xa0;: il est renommé %2.</source>
        <translation>Материал %1 носит имя материала, прочитанного перед ним: он переименовывается в %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne suit aucun élément du niveau au-dessus du sien, où il se placerait&#xa0;; il est ignoré.</source>
        <translation>«%1» не следует ни за одним элементом уровня выше своего, куда он мог бы войти; он пропускается.</translation>
    </message>
    <message>
        <source>Le lien %1 ne renvoie à aucun ouvrage du fichier&#xa0;: il est ignoré.</source>
        <translation>Ссылка %1 не указывает ни на один материал файла: она пропускается.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;a pas de type de ligne Pendrix (Element, Position ou Link)&#xa0;; il est ignoré.</source>
        <translation>У «%1» нет типа строки Pendrix (Element, Position или Link); он пропускается.</translation>
    </message>
</context>
<context>
    <name>ConvertTemplate</name>
    <message>
        <source>La mémoire ne suffit pas pour lire le fichier %1.</source>
        <translation>Недостаточно памяти для чтения файла %1.</translation>
    </message>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Чтение файла %1 прервано непредвиденной ошибкой: подробности записаны в журнал программы.</translation>
    </message>
</context>
<context>
    <name>ConvertXpwe</name>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas de code (Tariffa)&#xa0;; il est ignoré.</source>
        <translation>Строка %1 файла: у статьи нет кода (Tariffa); она пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1 du fichier&#xa0;: l&apos;article n&apos;a pas d&apos;élément %2&#xa0;; cette valeur reste vide.</source>
        <translation>Строка %1 файла: у статьи нет элемента %2; это значение остаётся пустым.</translation>
    </message>
    <message>
        <source>Le dossier %1 ne suit aucun dossier de premier niveau, dont le code n&apos;a qu&apos;un caractère, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Папка %1 не следует ни за одной папкой первого уровня (с кодом из одного символа), которая могла бы её содержать; она пропускается.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage %1 ne suit aucun dossier de second niveau, dont le code a de deux à quatre caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Материал %1 не следует ни за одной папкой второго уровня (с кодом из двух–четырёх символов), которая могла бы его содержать; он пропускается.</translation>
    </message>
    <message>
        <source>Le composant %1 ne suit aucun ouvrage, dont le code a de cinq à sept caractères, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>Компонент %1 не следует ни за одним материалом (с кодом из пяти–семи символов), который мог бы его содержать; он пропускается.</translation>
    </message>
</context>
<context>
    <name>CreateMenuPlugin</name>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout dans le menu Plugin.</source>
        <translation>Произошла ошибка при добавлении в меню Plugin.</translation>
    </message>
    <message>
        <source>Veuillez lancer ce programme en mode Administrateur.</source>
        <translation>Запустите эту программу от имени администратора.</translation>
    </message>
    <message>
        <source>Ajout terminé&#xa0;!</source>
        <translation>Добавление завершено!</translation>
    </message>
    <message>
        <source>Ajout dans le menu Plugin est terminé&#xa0;!</source>
        <translation>Добавление в меню Plugin завершено!</translation>
    </message>
    <message>
        <source>Erreur&#xa0;! </source>
        <translation>Ошибка! </translation>
    </message>
</context>
<context>
    <name>Creation</name>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Недопустимый индекс!</translation>
    </message>
    <message>
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
        <translation>Добавленное значение -&gt; не найдено в раскрывающемся списке!</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Version Tarvelo à utiliser</source>
        <translation>Используемая версия Tarvelo</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs Tarvelo</source>
        <translation>Отчёт об ошибках Tarvelo</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Supprimer le fichier</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Aucun rapport d&apos;erreurs trouvées.</source>
        <translation>Отчёт об ошибках не найден.</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce rapport&#xa0;?</source>
        <translation>Удалить этот отчёт?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Дата: %1</translation>
    </message>
</context>
<context>
    <name>ExportExcel</name>
    <message>
        <source>Exporter vers Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>L&apos;export s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Экспорт успешно выполнен!</translation>
    </message>
    <message>
        <source>Le classeur a été écrit mais n&apos;a pas pu être ouvert.</source>
        <translation>Книга записана, но её не удалось открыть.</translation>
    </message>
    <message>
        <source>Le classeur %1 n&apos;a pas pu être préparé dans le dossier temporaire %2&#xa0;: %3</source>
        <translation>Не удалось подготовить книгу %1 во временной папке %2: %3</translation>
    </message>
    <message>
        <source>Fichier Excel</source>
        <translation>Файл Excel</translation>
    </message>
</context>
<context>
    <name>Finishing</name>
    <message>
        <source>Second-Œuvre</source>
        <translation>Отделочные работы</translation>
    </message>
    <message>
        <source>Type Second-Œuvre </source>
        <translation>Тип отделки </translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Плинтус</translation>
    </message>
    <message>
        <source>Paroi verticale (mur)</source>
        <translation>Вертикальная поверхность (стена)</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Matériaux supplémentaires</source>
        <translation>Дополнительные материалы</translation>
    </message>
    <message>
        <source>Information / Attribut à récupérer</source>
        <translation>Информация / считываемый атрибут</translation>
    </message>
    <message>
        <source>Couches à évaluer</source>
        <translation>Оцениваемые слои</translation>
    </message>
    <message>
        <source>Supérieure</source>
        <translation>Верхний</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Remarques sur le second-œuvre</source>
        <translation>Замечания об отделочных работах</translation>
    </message>
    <message>
        <source>En cas de sélection de plusieurs couches, celles-ci sont additionnées ou listées de manière alphanumérique (caractère séparateur &apos;/&apos;)</source>
        <translation>Если выбрано несколько слоёв, они суммируются или перечисляются в алфавитно-цифровом порядке (разделитель &apos;/&apos;)</translation>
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
        <translation>Код</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos;</source>
        <translation>Взять текст атрибута &apos;Код&apos;</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Majuscule</source>
        <translation>Взять текст атрибута &apos;Код&apos; в верхнем регистре</translation>
    </message>
    <message>
        <source>Reprendre le texte de l&apos;attribut &apos;Code&apos; en Minuscule</source>
        <translation>Взять текст атрибута &apos;Код&apos; в нижнем регистре</translation>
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
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Créer votre formule</source>
        <translation>Создать формулу</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Opérateur</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Second-Œuvre</source>
        <translation>Отделочные работы</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Afficher Aide</source>
        <translation>Показать справку</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Ouvrir les favoris</source>
        <translation>Открыть избранное</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Раскрасить пары скобок</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Portes, Fenêtre</source>
        <translation>Двери, окна</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>caractère</source>
        <translation>символ</translation>
    </message>
    <message>
        <source>caractères</source>
        <translation>символов</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>FormulaErrors</name>
    <message>
        <source>Avant</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Формулы с ошибками не найдены!</translation>
    </message>
    <message>
        <source>Correction des formules</source>
        <translation>Исправление формул</translation>
    </message>
    <message numerus="yes">
        <source>Voulez-vous corriger les %n formules identiques&#xa0;?</source>
        <translation>
            <numerusform>Исправить %n одинаковую формулу?</numerusform>
            <numerusform>Исправить %n одинаковые формулы?</numerusform>
            <numerusform>Исправить %n одинаковых формул?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FormulaFavorite</name>
    <message>
        <source>Gestionnaire de formules</source>
        <translation>Менеджер формул</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Сохранить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Le fichier de vos formules favorites ne peut pas être lu&#xa0;:</source>
        <translation>Не удаётся прочитать файл избранных формул:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Он оставлен без изменений: исправьте или удалите его.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteMenu</name>
    <message>
        <source>Favoris Formule</source>
        <translation>Избранные формулы</translation>
    </message>
    <message>
        <source>Ouvrir le gestionnaire de vos favoris</source>
        <translation>Открыть менеджер избранного</translation>
    </message>
    <message>
        <source>Enregistrer cette formule dans</source>
        <translation>Сохранить эту формулу в</translation>
    </message>
    <message>
        <source>La formule a bien été ajoutée à vos favoris</source>
        <translation>Формула добавлена в избранное</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir le gestionnaire de favoris de formules&#xa0;?</source>
        <translation>Открыть менеджер избранных формул?</translation>
    </message>
    <message>
        <source>La formule est gardée dans le gestionnaire de favoris de formules, d&apos;où vous pourrez l&apos;enregistrer.</source>
        <translation>Формула остаётся в менеджере избранных формул, откуда её можно сохранить.</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Выбрать значок</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Удалить значок</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FormulaFavoriteTab</name>
    <message>
        <source>Nouveau</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Informations formules sélectionnés</source>
        <translation>Сведения о выбранной формуле</translation>
    </message>
    <message>
        <source>Famille</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Открыть редактор формул</translation>
    </message>
    <message>
        <source>Coloriser les couples de parenthèses</source>
        <translation>Раскрасить пары скобок</translation>
    </message>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Это название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Это название корректно, всё в порядке!</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris formule&#xa0;?</source>
        <translation>Удалить эту избранную формулу?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Дублировать</translation>
    </message>
</context>
<context>
    <name>FormulaTool</name>
    <message>
        <source>Mathématiques Générales</source>
        <translation>Общая математика</translation>
    </message>
    <message>
        <source>Trigonométrie</source>
        <translation>Тригонометрия</translation>
    </message>
    <message>
        <source>Unités et Conversion d&apos;Angles</source>
        <translation>Единицы и преобразование углов</translation>
    </message>
    <message>
        <source>Analyse de Données et Texte</source>
        <translation>Анализ данных и текста</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Прочие</translation>
    </message>
    <message>
        <source>Fonctions Obj_</source>
        <translation>Функции Obj_</translation>
    </message>
    <message>
        <source>Evalue la formule sur %1 et additionne ou concatène avec &apos;/&apos;</source>
        <translation>Вычисляет формулу на %1 и суммирует результаты или объединяет их через &apos;/&apos;</translation>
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
        <source>Carré d&apos;un nombre</source>
        <translation>Квадрат числа</translation>
    </message>
    <message>
        <source>Logarithme népérien (base e)</source>
        <translation>Натуральный логарифм (основание e)</translation>
    </message>
    <message>
        <source>Logarithme décimal (base 10)</source>
        <translation>Десятичный логарифм (основание 10)</translation>
    </message>
    <message>
        <source>Fonction exponentielle de base e</source>
        <translation>Экспоненциальная функция по основанию e</translation>
    </message>
    <message>
        <source>Détermine signe -&gt; retourne 1 si &gt;0 | 0 si égal à 0 | -1 si &lt;0</source>
        <translation>Определяет знак -&gt; возвращает 1 если &gt;0 | 0 если равно 0 | -1 если &lt;0</translation>
    </message>
    <message>
        <source>Fonction trigonométrique sinus</source>
        <translation>Тригонометрическая функция синус</translation>
    </message>
    <message>
        <source>Fonction trigonométrique cosinus</source>
        <translation>Тригонометрическая функция косинус</translation>
    </message>
    <message>
        <source>Fonction trigonométrique tangente</source>
        <translation>Тригонометрическая функция тангенс</translation>
    </message>
    <message>
        <source>Renvoie l’arcsinus ou le sinus inverse d’un nombre</source>
        <translation>Возвращает арксинус (обратный синус) числа</translation>
    </message>
    <message>
        <source>Renvoie l’arccosinus, ou inverse du cosinus d’un nombre</source>
        <translation>Возвращает арккосинус (обратный косинус) числа</translation>
    </message>
    <message>
        <source>Renvoie l’arctangente ou la tangente inverse d’un nombre</source>
        <translation>Возвращает арктангенс (обратный тангенс) числа</translation>
    </message>
    <message>
        <source>Renvoie le sinus hyperbolique d’un nombre</source>
        <translation>Возвращает гиперболический синус числа</translation>
    </message>
    <message>
        <source>Renvoie le cosinus hyperbolique d’un nombre</source>
        <translation>Возвращает гиперболический косинус числа</translation>
    </message>
    <message>
        <source>Renvoie la tangente hyperbolique d’un nombre</source>
        <translation>Возвращает гиперболический тангенс числа</translation>
    </message>
    <message>
        <source>Arrondit à l&apos;entier le plus proche</source>
        <translation>Округляет до ближайшего целого</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière inférieure</source>
        <translation>Округляет до меньшего целого</translation>
    </message>
    <message>
        <source>Arrondit à la valeur entière supérieure</source>
        <translation>Округляет до большего целого</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en degré</source>
        <translation>Радианы в градусы</translation>
    </message>
    <message>
        <source>Degré en mesure d&apos;arc</source>
        <translation>Градусы в радианы</translation>
    </message>
    <message>
        <source>Mesure d&apos;arc en grade</source>
        <translation>Радианы в грады</translation>
    </message>
    <message>
        <source>Grade en mesure d&apos;arc</source>
        <translation>Грады в радианы</translation>
    </message>
    <message>
        <source>Moyenne de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Среднее (не более) 10 аргументов, разделённых точкой с запятой</translation>
    </message>
    <message>
        <source>Minimum de 10 arguments (au plus) séparés par des points-virgules</source>
        <translation>Минимум (не более) 10 аргументов, разделённых точкой с запятой</translation>
    </message>
    <message>
        <source>Maximum de 10 arguments au plus séparés par des points-virgules</source>
        <translation>Не более 10 аргументов, разделённых точкой с запятой</translation>
    </message>
    <message>
        <source>Analyse binaire</source>
        <translation>Двоичный анализ</translation>
    </message>
    <message>
        <source>Arrondissement d&apos;une valeur numérique quelconque au nombre de dix décimales spécifiées</source>
        <translation>Округляет любое числовое значение до указанного числа знаков после запятой</translation>
    </message>
    <message>
        <source>Filtre plusieurs valeurs numériques d&apos;un attribut et retourne à 0 ou 1.</source>
        <translation>Фильтрует несколько числовых значений атрибута и возвращает 0 или 1.</translation>
    </message>
    <message>
        <source>Détermine des valeurs quelconques à partir de textes</source>
        <translation>Извлекает произвольные значения из текстов</translation>
    </message>
    <message>
        <source>STR_TEST = &quot;Ma maison a 6 chambres et 2 salles de bains&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</source>
        <translation>STR_TEST = &quot;В моём доме 6 спален и 2 ванные&quot; --&gt; VALUE(STR_TEST;1) + VALUE(STR_TEST;2) =&gt; 8</translation>
    </message>
    <message>
        <source>Renvoie un nombre donné de caractères d&apos;une chaîne de caractères à partir d&apos;un point donné</source>
        <translation>Возвращает заданное число символов строки, начиная с заданной позиции</translation>
    </message>
    <message>
        <source>MID(&quot;Ma maison a 6 chambres et 2 salles de bains&quot; ; 13 ; 10) =&gt; 6 chambres</source>
        <translation>MID(&quot;В моём доме 6 спален и 2 ванные&quot; ; 13 ; 8) =&gt; 6 спален</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la sortie formatée de valeurs</source>
        <translation>Позволяет получить форматированный вывод значений</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut du parent de l&apos;objet</source>
        <translation>Позволяет получить значение атрибута родителя объекта</translation>
    </message>
    <message>
        <source>Permet d&apos;obtenir la valeur de l&apos;attribut de l&apos;enfant de l&apos;objet</source>
        <translation>Позволяет получить значение атрибута дочернего объекта</translation>
    </message>
    <message>
        <source>toutes les surfaces de sol adjacentes</source>
        <translation>всех смежных поверхностях пола</translation>
    </message>
    <message>
        <source>toutes les surfaces de plafond adjacentes</source>
        <translation>всех смежных поверхностях потолка</translation>
    </message>
    <message>
        <source>toutes les faces verticales adjacentes</source>
        <translation>всех смежных вертикальных поверхностях</translation>
    </message>
    <message>
        <source>toutes les plinthes adjacentes</source>
        <translation>всех смежных плинтусах</translation>
    </message>
    <message>
        <source>tous les matériaux adjacents</source>
        <translation>всех смежных материалах</translation>
    </message>
    <message>
        <source>toutes les ouvertures adjacentes</source>
        <translation>всех смежных проёмах</translation>
    </message>
    <message>
        <source>toutes les ouvertures de toit adjacentes</source>
        <translation>всех смежных проёмах кровли</translation>
    </message>
    <message>
        <source>toutes les ouvertures de porte adjacentes</source>
        <translation>всех смежных дверных проёмах</translation>
    </message>
    <message>
        <source>toutes les niches adjacentes</source>
        <translation>всех смежных нишах</translation>
    </message>
    <message>
        <source>tous les murs adjacents</source>
        <translation>всех смежных стенах</translation>
    </message>
    <message>
        <source>toutes les pièces adjacentes</source>
        <translation>всех смежных помещениях</translation>
    </message>
    <message>
        <source>tous les poteaux adjacents</source>
        <translation>всех смежных колоннах</translation>
    </message>
    <message>
        <source>toutes les macros de fenêtre adjacentes</source>
        <translation>всех смежных макросах окон</translation>
    </message>
    <message>
        <source>toutes les macros de porte adjacentes</source>
        <translation>всех смежных макросах дверей</translation>
    </message>
    <message>
        <source>toutes les fenêtres de toit adjacentes</source>
        <translation>всех смежных мансардных окнах</translation>
    </message>
    <message>
        <source>toutes les fenêtres adjacentes</source>
        <translation>всех смежных окнах</translation>
    </message>
    <message>
        <source>toutes les portes adjacentes</source>
        <translation>всех смежных дверях</translation>
    </message>
    <message>
        <source>toutes les toitures adjacentes</source>
        <translation>всех смежных кровлях</translation>
    </message>
    <message>
        <source>toutes les couches de toitures adjacentes</source>
        <translation>всех смежных слоях кровли</translation>
    </message>
    <message>
        <source>Evalue la formule sur l&apos;objet topologique souhaité</source>
        <translation>Вычисляет формулу для нужного топологического объекта</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir les éléments PARENT d&apos;une armature.</source>
        <translation>[PRECAST] Позволяет получить элементы PARENT арматуры.</translation>
    </message>
    <message>
        <source>IMPRRE(@attribut@; valeur_1; valeur_2; valeur_x)</source>
        <translation>IMPRRE(@атрибут@; значение_1; значение_2; значение_x)</translation>
    </message>
    <message>
        <source>[PRECAST] Permet d&apos;obtenir combien de pièces portant un nom spécifique sont incluses dans un élément préfabriqué.</source>
        <translation>[PRECAST] Позволяет узнать, сколько деталей с заданным именем входит в сборный элемент.</translation>
    </message>
    <message>
        <source>Renvoie le texte correspondant à partir de groupes dont la valeur (plage) correspont au nombre.</source>
        <translation>Возвращает текст группы, диапазон значений которой содержит число.</translation>
    </message>
    <message>
        <source>Nombre de macros d&apos;ouverture (optionnel avec condition.</source>
        <translation>Количество макросов проёмов (необязательно с условием).</translation>
    </message>
    <message>
        <source>Permet de faire la somme de plusieurs valeurs</source>
        <translation>Позволяет суммировать несколько значений</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Nom objet</source>
        <translation>Имя объекта</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aide</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Aide et Support</source>
        <translation>Справка и поддержка</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source> Quitter</source>
        <translation> Выход</translation>
    </message>
</context>
<context>
    <name>HelpWidget</name>
    <message>
        <source>Présentation du Quillory Editor</source>
        <translation>Знакомство с Quillory Editor</translation>
    </message>
    <message>
        <source>Interface&#xa0;: ActionBar</source>
        <translation>Интерфейс: ActionBar</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Hiérarchie</source>
        <translation>Интерфейс: Иерархия</translation>
    </message>
    <message>
        <source>Interface&#xa0;: Attributs</source>
        <translation>Интерфейс: Атрибуты</translation>
    </message>
    <message>
        <source>Changer la langue</source>
        <translation>Смена языка</translation>
    </message>
    <message>
        <source>Connecter un catalogue à un projet</source>
        <translation>Подключение каталога к проекту</translation>
    </message>
    <message>
        <source>Configurer l&apos;affichage de votre catalogue dans Tarvelo</source>
        <translation>Настройка отображения каталога в Tarvelo</translation>
    </message>
    <message>
        <source>Choisir un ouvrage de votre catalogue dans Tarvelo</source>
        <translation>Выбор материала каталога в Tarvelo</translation>
    </message>
    <message>
        <source>Créer un quantitatif</source>
        <translation>Создание ведомости объёмов работ</translation>
    </message>
    <message>
        <source>Rafraichir les données Tarvelo</source>
        <translation>Обновить данные Tarvelo</translation>
    </message>
    <message>
        <source>Lire les rapports d&apos;erreurs d&apos;Tarvelo</source>
        <translation>Чтение отчётов об ошибках Tarvelo</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un catalogue</source>
        <translation>Что такое каталог</translation>
    </message>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Convertir une base de données Zorv en catalogue</source>
        <translation>Преобразование базы данных Zorv в каталог</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue</source>
        <translation>Открыть каталог</translation>
    </message>
    <message>
        <source>Modifier les paramètres du catalogue</source>
        <translation>Изменение параметров каталога</translation>
    </message>
    <message>
        <source>Gérer la liste des catalogues récents</source>
        <translation>Управление списком последних каталогов</translation>
    </message>
    <message>
        <source>Enregistrer un catalogue</source>
        <translation>Сохранение каталога</translation>
    </message>
    <message>
        <source>Dupliquer un catalogue</source>
        <translation>Дублирование каталога</translation>
    </message>
    <message>
        <source>Mettre à jour les catalogues de vos projets</source>
        <translation>Обновление каталогов проектов</translation>
    </message>
    <message>
        <source>Restaurer une sauvegarde</source>
        <translation>Восстановить резервную копию</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un dossier</source>
        <translation>Что такое папка</translation>
    </message>
    <message>
        <source>Créer un nouveau dossier</source>
        <translation>Создание новой папки</translation>
    </message>
    <message>
        <source>Supprimer un dossier</source>
        <translation>Удаление папки</translation>
    </message>
    <message>
        <source>Couper/Copier un dossier</source>
        <translation>Вырезание/копирование папки</translation>
    </message>
    <message>
        <source>Coller un dossier</source>
        <translation>Вставка папки</translation>
    </message>
    <message>
        <source>Changer icône dossier</source>
        <translation>Смена значка папки</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un ouvrage</source>
        <translation>Что такое материал</translation>
    </message>
    <message>
        <source>Créer un nouvel ouvrage</source>
        <translation>Создание нового материала</translation>
    </message>
    <message>
        <source>Supprimer un ouvrage</source>
        <translation>Удаление материала</translation>
    </message>
    <message>
        <source>Couper/Copier un ouvrage</source>
        <translation>Вырезание/копирование материала</translation>
    </message>
    <message>
        <source>Coller un ouvrage</source>
        <translation>Вставка материала</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un composant</source>
        <translation>Что такое компонент</translation>
    </message>
    <message>
        <source>Créer un nouveau composant</source>
        <translation>Создание нового компонента</translation>
    </message>
    <message>
        <source>Supprimer un composant</source>
        <translation>Удаление компонента</translation>
    </message>
    <message>
        <source>Couper/Copier un composant</source>
        <translation>Вырезание/копирование компонента</translation>
    </message>
    <message>
        <source>Coller un composant</source>
        <translation>Вставка компонента</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un lien</source>
        <translation>Что такое ссылка</translation>
    </message>
    <message>
        <source>Créer un nouveau lien</source>
        <translation>Создание новой ссылки</translation>
    </message>
    <message>
        <source>Supprimer un lien</source>
        <translation>Удаление ссылки</translation>
    </message>
    <message>
        <source>Couper/Copier un lien</source>
        <translation>Вырезание/копирование ссылки</translation>
    </message>
    <message>
        <source>Coller un lien</source>
        <translation>Вставка ссылки</translation>
    </message>
    <message>
        <source>Qu&apos;est-ce qu&apos;un attribut</source>
        <translation>Что такое атрибут</translation>
    </message>
    <message>
        <source>Ajouter un attribut</source>
        <translation>Добавление атрибута</translation>
    </message>
    <message>
        <source>Gérer vos favoris d&apos;attributs</source>
        <translation>Управление избранными атрибутами</translation>
    </message>
    <message>
        <source>Supprimer un attribut</source>
        <translation>Удаление атрибута</translation>
    </message>
    <message>
        <source>Couper/Copier un attribut</source>
        <translation>Вырезание/копирование атрибута</translation>
    </message>
    <message>
        <source>Coller un attribut</source>
        <translation>Вставка атрибута</translation>
    </message>
    <message>
        <source>Gérer l&apos;ordre d&apos;affichage des attributs</source>
        <translation>Управление порядком отображения атрибутов</translation>
    </message>
    <message>
        <source>Fonctionnement des formules</source>
        <translation>Как работают формулы</translation>
    </message>
    <message>
        <source>L&apos;éditeur de formules</source>
        <translation>Редактор формул</translation>
    </message>
    <message>
        <source>Créer une formule</source>
        <translation>Создание формулы</translation>
    </message>
    <message>
        <source>Rechercher les formules contenant des erreurs</source>
        <translation>Поиск формул с ошибками</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les fonctions</source>
        <translation>Справка Tarvelo: функции</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les attributs</source>
        <translation>Справка Tarvelo: атрибуты</translation>
    </message>
    <message>
        <source>Aide Tarvelo&#xa0;: Les Portes et fenêtres</source>
        <translation>Справка Tarvelo: двери и окна</translation>
    </message>
    <message>
        <source>Enregistrer une formule dans mes favoris</source>
        <translation>Сохранение формулы в избранном</translation>
    </message>
    <message>
        <source>Utiliser une formule de vos favoris</source>
        <translation>Использование формулы из избранного</translation>
    </message>
    <message>
        <source>Gérer vos favoris de formule</source>
        <translation>Управление избранными формулами</translation>
    </message>
    <message>
        <source>Rechercher dans votre catalogue</source>
        <translation>Поиск в каталоге</translation>
    </message>
    <message>
        <source>Gérer les filtres de la recherche</source>
        <translation>Управление фильтрами поиска</translation>
    </message>
    <message>
        <source>Rechercher et remplacer</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;un modèle</source>
        <translation>Что такое шаблон</translation>
    </message>
    <message>
        <source>Créer un modèle</source>
        <translation>Создание шаблона</translation>
    </message>
    <message>
        <source>Gérer les attributs d&apos;un modèle</source>
        <translation>Управление атрибутами шаблона</translation>
    </message>
    <message>
        <source>Gérer les modèles</source>
        <translation>Управление шаблонами</translation>
    </message>
    <message>
        <source>Importer/exporter un modèle</source>
        <translation>Импорт/экспорт шаблона</translation>
    </message>
    <message>
        <source>Qu&apos;est ce qu&apos;une bible externe</source>
        <translation>Что такое внешняя библиотека</translation>
    </message>
    <message>
        <source>Ajouter une bible externe</source>
        <translation>Добавление внешней библиотеки</translation>
    </message>
    <message>
        <source>Gérer vos bibles externes</source>
        <translation>Управление внешними библиотеками</translation>
    </message>
    <message>
        <source>Importer des éléments dans votre catalogue</source>
        <translation>Импорт элементов в каталог</translation>
    </message>
    <message>
        <source>Synchroniser les éléments de votre catalogue</source>
        <translation>Синхронизация элементов каталога</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Введение</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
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
        <source>Favoris de formule</source>
        <translation>Избранные формулы</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Статья</translation>
    </message>
    <message>
        <source>Afficher l&apos;article</source>
        <translation>Показать статью</translation>
    </message>
    <message>
        <source>Copier le lien dans le presse-papier</source>
        <translation>Копировать ссылку в буфер обмена</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Déplier tous</source>
        <translation>Развернуть все</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Replier tous</source>
        <translation>Свернуть все</translation>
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
        <translation>Весь каталог (материалы)</translation>
    </message>
    <message>
        <source>Sélection (Ouvrages)</source>
        <translation>Выделение (материалы)</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ни один элемент не найден</translation>
    </message>
</context>
<context>
    <name>HistoryRecorder</name>
    <message>
        <source>Vide</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Вырезать/Вставить</translation>
    </message>
    <message>
        <source>Changement icône</source>
        <translation>Смена значка</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Удалить атрибут</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Couper attribut</source>
        <translation>Вырезать атрибут</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>modification attribut&#xa0;: %1</source>
        <translation>изменение атрибута: %1</translation>
    </message>
    <message>
        <source>modification&#xa0;: %1</source>
        <translation>изменение: %1</translation>
    </message>
    <message>
        <source>Déplacement vers dossier&#xa0;: %1</source>
        <translation>Перемещение в папку: %1</translation>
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
            <numerusform>%1: %n элемент</numerusform>
            <numerusform>%1: %n элемента</numerusform>
            <numerusform>%1: %n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ktlg</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Назначенная библиотека</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Импортировать избранное</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Назначить этот каталог</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Восстановить параметры по умолчанию</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>KtlgFile</name>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
</context>
<context>
    <name>KtlgLight</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Назначенная библиотека</translation>
    </message>
    <message>
        <source>Configuration rapide</source>
        <translation>Быстрая настройка</translation>
    </message>
    <message>
        <source>Définir ce catalogue</source>
        <translation>Назначить этот каталог</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Восстановить параметры по умолчанию</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Импортировать избранное</translation>
    </message>
    <message>
        <source>Plus d&apos;options</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>KtlgLightWidget</name>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Эта база данных не распознана.</translation>
    </message>
</context>
<context>
    <name>KtlgPicker</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Назначенная библиотека</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Файл XML</translation>
    </message>
</context>
<context>
    <name>KtlgTables</name>
    <message>
        <source>Élément de construction</source>
        <translation>Строительный элемент</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Поверхность</translation>
    </message>
    <message>
        <source>Plinthe</source>
        <translation>Плинтус</translation>
    </message>
    <message>
        <source>Pièce</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Parcelle</source>
        <translation>Участок</translation>
    </message>
    <message>
        <source>Escalier</source>
        <translation>Лестница</translation>
    </message>
    <message>
        <source>Macro d&apos;appui de fenêtre</source>
        <translation>Макрос подоконника</translation>
    </message>
    <message>
        <source>Objet surfacique</source>
        <translation>Площадный объект</translation>
    </message>
    <message>
        <source>Objet linéaire</source>
        <translation>Линейный объект</translation>
    </message>
</context>
<context>
    <name>KtlgWidget</name>
    <message>
        <source>Bibliothèque assignée</source>
        <translation>Назначенная библиотека</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Modification effectuée</source>
        <translation>Изменение выполнено</translation>
    </message>
    <message>
        <source>Sélection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Sélectionner tous</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Sélectionner les défauts</source>
        <translation>Выбрать значения по умолчанию</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Catalogues récents</source>
        <translation>Недавние каталоги</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Эта база данных не распознана.</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Le fichier ne semble pas être un Catalogue, désolé&#xa0;!</source>
        <translation>К сожалению, файл не похож на каталог!</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Больше не использовать</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Ne plus utiliser la bibliothèque «&#xa0;%1&#xa0;»&#xa0;?
Elle reste dans la liste de l&apos;onglet «&#xa0;%2&#xa0;», d&apos;où vous pourrez l&apos;utiliser de nouveau.</source>
        <translation>Больше не использовать библиотеку «%1»?
Она остаётся в списке вкладки «%2», откуда её можно снова использовать.</translation>
    </message>
</context>
<context>
    <name>LibraryModify</name>
    <message>
        <source>Chemin</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Добавить внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>уже существует</translation>
    </message>
    <message>
        <source>Fichier bibliothèque</source>
        <translation>Файл библиотеки</translation>
    </message>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Файл каталога</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Файл DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Файл ARA</translation>
    </message>
    <message>
        <source>Fichier XLSX</source>
        <translation>Файл XLSX</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Файл CSV</translation>
    </message>
    <message>
        <source>Fichier FIC</source>
        <translation>Файл FIC</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Файл KAT</translation>
    </message>
    <message>
        <source>Fichier MXDB</source>
        <translation>Файл MXDB</translation>
    </message>
    <message>
        <source>Fichier XPWE</source>
        <translation>Файл XPWE</translation>
    </message>
    <message>
        <source>Favori %1</source>
        <translation>Избранное — %1</translation>
    </message>
</context>
<context>
    <name>LibrarySynchro</name>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Tous les éléments de la librarie</source>
        <translation>Все элементы библиотеки</translation>
    </message>
    <message>
        <source>Les éléments sélectionnés dans la librairie</source>
        <translation>Элементы, выбранные в библиотеке</translation>
    </message>
    <message>
        <source>Création des attributs manquants</source>
        <translation>Создавать отсутствующие атрибуты</translation>
    </message>
    <message>
        <source>Attributs à synchroniser</source>
        <translation>Атрибуты для синхронизации</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Нет элементов для экспорта.</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Файл INI</translation>
    </message>
</context>
<context>
    <name>LibraryTab</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Развернуть все элементы</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Свернуть все элементы</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Synchroniser</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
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
        <source>Aucun ajout possible</source>
        <translation>Нельзя добавить</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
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
        <source>Valeur</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Ajouter les éléments sélectionnés</source>
        <translation>Добавить выбранные элементы</translation>
    </message>
    <message>
        <source>Choisir</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Choisir un attribut</source>
        <translation>Выбрать атрибут</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Chargement en cours ...</source>
        <translation>Загрузка ...</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées</source>
        <translation>Обнаружены одна или несколько ошибок</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Déplier</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Replier</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Copier la valeur dans le presse-papier</source>
        <translation>Копировать значение в буфер обмена</translation>
    </message>
    <message>
        <source>est désormais dans votre presse-papier&#xa0;!</source>
        <translation>теперь в буфере обмена!</translation>
    </message>
    <message>
        <source>Rien n&apos;a été ajouté&#xa0;: un dossier du catalogue ne peut pas contenir de composants. Ajoutez les composants de %1 dans un ouvrage.</source>
        <translation>Ничего не добавлено: папка каталога не может содержать компоненты. Добавьте компоненты из %1 в материал.</translation>
    </message>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>il est nécessaire de choisir un attribut</source>
        <translation>необходимо выбрать атрибут</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été synchronisé.</source>
        <translation>Ни один элемент не был синхронизирован.</translation>
    </message>
    <message>
        <source>Pour la fonction&#xa0;: &apos;%1&apos;</source>
        <translation>Для функции: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Ajout possible&#xa0;:</source>
        <translation>Можно добавить:</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments ont été actualisés.</source>
        <translation>
            <numerusform>%n элемент обновлён.</numerusform>
            <numerusform>%n элемента обновлено.</numerusform>
            <numerusform>%n элементов обновлено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTabManage</name>
    <message>
        <source>Ajouter une bibliothèque externe</source>
        <translation>Добавить внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Supprimer la bibliothèque externe sélectionnée</source>
        <translation>Удалить выбранную внешнюю библиотеку</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;aide</source>
        <translation>Открыть справку</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Правка</translation>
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
        <source>Gestion</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Активна</translation>
    </message>
    <message>
        <source>Toutes</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Autres</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée et une copie a été faite.</source>
        <translation>Список внешних библиотек не читается: он не был изменён, создана копия.</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer la bibliothèque&#xa0;?</source>
        <translation>Удалить библиотеку?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Vous avez atteint le nombre maximun de bibliothèques externes.</source>
        <translation>Достигнуто максимальное число внешних библиотек.</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Справка недоступна.</translation>
    </message>
    <message>
        <source>Comment créer une bible externe XML</source>
        <translation>Как создать внешнюю библиотеку XML</translation>
    </message>
    <message>
        <source>Comment créer une bible externe Excel</source>
        <translation>Как создать внешнюю библиотеку Excel</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ne plus utiliser</source>
        <translation>Больше не использовать</translation>
    </message>
    <message>
        <source>Utiliser</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Копировать путь в буфер обмена</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>La liste des bibliothèques externes est illisible&#xa0;: elle n&apos;a pas été modifiée, mais sa copie n&apos;a pas pu être faite.</source>
        <translation>Список внешних библиотек не читается: он не был изменён, но его копию создать не удалось.</translation>
    </message>
    <message>
        <source>Attention&#xa0;: Le format de fichier Fic de GIMI n&apos;est plus pris en charge.
Vous pouvez désormais exporter votre bibliothèque GIMI au format XML.
Pour plus d&apos;informations, contactez la société Euriciel.</source>
        <translation>Внимание: формат файлов Fic программы GIMI больше не поддерживается.
Теперь вы можете экспортировать библиотеку GIMI в формате XML.
За дополнительной информацией обратитесь в компанию Euriciel.</translation>
    </message>
</context>
<context>
    <name>LinKAddAgain</name>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Ссылка невозможна: цикл</translation>
    </message>
</context>
<context>
    <name>LinkAdd</name>
    <message>
        <source>Ajouter un nouveau lien</source>
        <translation>Добавить новую ссылку</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ouvrage - Actuel</source>
        <translation>Материал - текущий</translation>
    </message>
    <message>
        <source>Lien Impossible&#xa0;: boucle</source>
        <translation>Ссылка невозможна: цикл</translation>
    </message>
</context>
<context>
    <name>LinkAddAgain</name>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MainBar</name>
    <message>
        <source>Fichier Catalogue</source>
        <translation>Файл каталога</translation>
    </message>
    <message>
        <source>Une erreur est survenue.</source>
        <translation>Произошла ошибка.</translation>
    </message>
    <message>
        <source>Le catalogue affiché n&apos;est pas le catalogue ouvert.</source>
        <translation>Отображаемый каталог не является открытым каталогом.</translation>
    </message>
    <message>
        <source>Voulez-vous ouvrir ce nouveau catalogue&#xa0;?</source>
        <translation>Открыть этот новый каталог?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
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
        <source>À propos</source>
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
        <source>Éditer fichier de règles de calcul</source>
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
    <message>
        <source>Rechercher mise à jour</source>
        <translation>Проверить обновления</translation>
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
        <translation>Создать новый каталог (Ctrl+N)</translation>
    </message>
    <message>
        <source>Ouvrir un catalogue (CTRL+O)</source>
        <translation>Открыть каталог (Ctrl+O)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory (CTRL+S)</source>
        <translation>Сохранить каталог (Ctrl+S)</translation>
    </message>
    <message>
        <source>Enregistrer le Quillory dans un nouveau dossier (CTRL + MAJ + S)</source>
        <translation>Сохранить каталог в новой папке (Ctrl + Shift + S)</translation>
    </message>
    <message>
        <source>Modifier le chemin de données</source>
        <translation>Изменить путь к данным</translation>
    </message>
    <message>
        <source>Mettre à jour les projets utilisant ce catalogue (CTRL+M)</source>
        <translation>Обновить проекты, использующие этот каталог (Ctrl+M)</translation>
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
        <translation>Поиск</translation>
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
        <translation>Развернуть все папки и материалы</translation>
    </message>
    <message>
        <source>Replier l&apos;ensemble des dossiers et des ouvrages</source>
        <translation>Свернуть все папки и материалы</translation>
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
        <translation>Добавить папку (Ctrl + щелчок = добавить несколько папок)</translation>
    </message>
    <message>
        <source>Ajouter un nouvel ouvrage (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Добавить новый материал (Ctrl + щелчок = добавить несколько материалов)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs ouvrages selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs ouvrages)</source>
        <translation>Добавить один или несколько материалов по шаблону атрибутов (Ctrl + щелчок = добавить несколько материалов)</translation>
    </message>
    <message>
        <source>Ajouter un nouveau composant (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Добавить новый компонент (Ctrl + щелчок = добавить несколько компонентов)</translation>
    </message>
    <message>
        <source>Ajouter un ou plusieurs composants selon un modèle d&apos;attributs (CTRL + clic = Ajouter plusieurs composants)</source>
        <translation>Добавить один или несколько компонентов по шаблону атрибутов (Ctrl + щелчок = добавить несколько компонентов)</translation>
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
        <translation>Вырезать (Ctrl + X)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Копировать (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (Ctrl + V)</translation>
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
        <translation>Отображение</translation>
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
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Шаблоны</translation>
    </message>
</context>
<context>
    <name>Mainwindow</name>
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
        <translation>Материал</translation>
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
        <source>Application créée par</source>
        <translation>Автор приложения</translation>
    </message>
    <message>
        <source>Aide non disponible.</source>
        <translation>Справка недоступна.</translation>
    </message>
    <message>
        <source>Pas encore enregistré</source>
        <translation>Ещё не сохранено</translation>
    </message>
    <message>
        <source>Version actuelle&#xa0;: %1</source>
        <translation>Текущая версия: %1</translation>
    </message>
    <message>
        <source>Dernier enregistrement&#xa0;: %1</source>
        <translation>Последнее сохранение: %1</translation>
    </message>
    <message>
        <source>Les paramètres n&apos;ont pas pu être enregistrés.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Quitter sans les enregistrer</source>
        <translation>Выйти без сохранения</translation>
    </message>
    <message>
        <source>Réessayer</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Attribut existant -&gt; Mise à jour&#xa0;?</source>
        <translation>Показывать сообщение: атрибут существует -&gt; обновить?</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Sauvegarde tous -&gt; OK</source>
        <translation>Показывать сообщение: сохранить всё -&gt; OK</translation>
    </message>
    <message>
        <source>Afficher message&#xa0;: Hiérarchie = Demande avant suppression</source>
        <translation>Показывать сообщение: иерархия = спрашивать перед удалением</translation>
    </message>
</context>
<context>
    <name>ManageMenu</name>
    <message>
        <source>Le chemin de l&apos;application ne peut pas être écrit dans le menu Plugin.</source>
        <translation>Путь к приложению не удаётся записать в меню Plugin.</translation>
    </message>
    <message>
        <source>La suppression du menu Plugin est terminée&#xa0;!</source>
        <translation>Удаление меню Plugin завершено!</translation>
    </message>
    <message>
        <source>L&apos;ajout du menu Plugin est terminé&#xa0;!</source>
        <translation>Добавление меню Plugin завершено!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la suppression du menu Plugin&#xa0;!</source>
        <translation>Произошла ошибка при удалении меню Plugin!</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de l&apos;ajout du menu Plugin&#xa0;!</source>
        <translation>Произошла ошибка при добавлении меню Plugin!</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Не удалось удалить файл %1: %2</translation>
    </message>
    <message>
        <source>Vous devez être administrateur pour effectuer cette action&#xa0;!</source>
        <translation>Для этого действия нужны права администратора!</translation>
    </message>
</context>
<context>
    <name>MaterialRegistry</name>
    <message>
        <source>Liens&#xa0;: Boucle détéctée</source>
        <translation>Ссылки: обнаружен цикл</translation>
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
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MessageExisting</name>
    <message>
        <source>Appliquer aux éléments suivants</source>
        <translation>Применить к следующим элементам</translation>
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
    <message>
        <source>%1 l&apos;élément et ses enfants&#xa0;:</source>
        <translation>%1 элемент и его дочерние элементы:</translation>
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
    <name>Model</name>
    <message>
        <source>Modèles</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Сохранить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>ModelModify</name>
    <message>
        <source>Choisir un icone</source>
        <translation>Выбрать значок</translation>
    </message>
    <message>
        <source>Supprimer l&apos;icône</source>
        <translation>Удалить значок</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Тип </translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Удалить атрибут</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Копировать (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (Ctrl + V)</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
</context>
<context>
    <name>Models</name>
    <message>
        <source>Modèle</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Sans attribut</source>
        <translation>Без атрибутов</translation>
    </message>
    <message>
        <source>Aucun attribut</source>
        <translation>Нет атрибутов</translation>
    </message>
    <message>
        <source>Liste des attributs&#xa0;:</source>
        <translation>Список атрибутов:</translation>
    </message>
    <message>
        <source>Le fichier de vos modèles ne peut pas être lu&#xa0;:</source>
        <translation>Не удаётся прочитать файл ваших шаблонов:</translation>
    </message>
    <message>
        <source>Il a été laissé tel quel&#xa0;: corrigez-le ou supprimez-le.</source>
        <translation>Он оставлен без изменений: исправьте или удалите его.</translation>
    </message>
</context>
<context>
    <name>ModelsTab</name>
    <message>
        <source>Numéro</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (Ctrl + V)</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Supprimer attribut</source>
        <translation>Удалить атрибут</translation>
    </message>
    <message>
        <source>Copier attribut</source>
        <translation>Копировать атрибут</translation>
    </message>
    <message>
        <source>Coller attribut</source>
        <translation>Вставить атрибут</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Импорт / Экспорт</translation>
    </message>
    <message>
        <source>Importer favoris</source>
        <translation>Импортировать избранное</translation>
    </message>
    <message>
        <source>Exporter favoris</source>
        <translation>Экспортировать избранное</translation>
    </message>
    <message>
        <source>L&apos;import s&apos;est correctement déroulé&#xa0;!</source>
        <translation>Импорт успешно выполнен!</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ни один элемент не найден</translation>
    </message>
    <message>
        <source>Aucun élément à exporter.</source>
        <translation>Нет элементов для экспорта.</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Файл CSV</translation>
    </message>
</context>
<context>
    <name>ModelsTabModify</name>
    <message>
        <source>Sans attribut</source>
        <translation>Без атрибутов</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Это название защищено.</translation>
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
        <translation>Классификация ваших папок или материалов</translation>
    </message>
    <message>
        <source>Un dossier peut contenir des dossiers OU des Ouvrages</source>
        <translation>Папка может содержать папки ИЛИ материалы</translation>
    </message>
</context>
<context>
    <name>NestingDepth</name>
    <message>
        <source>Le catalogue imbriquerait ses éléments sur plus de %1 niveaux&#xa0;: il ne pourrait plus être ouvert. Rien n&apos;a été modifié.</source>
        <translation>Каталог вложил бы свои элементы более чем на %1 уровней: его больше нельзя было бы открыть. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>Ajout multiple</source>
        <translation>Множественное добавление</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Titres &amp; Description</source>
        <translation>Названия &amp; Описание</translation>
    </message>
    <message>
        <source>Avec description -&gt; Séparateur&#xa0;:</source>
        <translation>С описанием -&gt; Разделитель:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Ici, vous pouvez écrire les titres dès maintenant</source>
        <translation>Здесь можно сразу ввести названия</translation>
    </message>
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
    <name>Order</name>
    <message>
        <source>Classement</source>
        <translation>Порядок сортировки</translation>
    </message>
    <message>
        <source>Ajouter attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Ajouter tous les attributs de ce catalogue</source>
        <translation>Добавить все атрибуты этого каталога</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Couper</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Par numéro croissant</source>
        <translation>По номеру по возрастанию</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>По номеру по убыванию</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>По имени по возрастанию</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>По имени по убыванию</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Déplacer</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Éditer</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Autres attributs</source>
        <translation>Прочие атрибуты</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>OrderWidget</name>
    <message>
        <source>Numéro</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Fichier CSV</source>
        <translation>Файл CSV</translation>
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
        <translation>Код</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Attributs additionnels</source>
        <translation>Дополнительные атрибуты</translation>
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
    <name>Progress</name>
    <message>
        <source>Téléchargement ...</source>
        <translation>Загрузка ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fichier TXT</source>
        <translation>Файл TXT</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>Rechercher et Remplacer</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Type élément</source>
        <translation>Тип элемента</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Numéro d&apos;attribut</source>
        <translation>Номер атрибута</translation>
    </message>
    <message>
        <source>Ajout attribut</source>
        <translation>Добавить атрибут</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Valeur recherchée</source>
        <translation>Искомое значение</translation>
    </message>
    <message>
        <source>Remplacer par</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Ouvrir le calendrier</source>
        <translation>Открыть календарь</translation>
    </message>
    <message>
        <source>Index de l&apos;élément choisi</source>
        <translation>Индекс выбранного элемента</translation>
    </message>
    <message>
        <source>Cette liste déroulante est éditable</source>
        <translation>Этот раскрывающийся список можно редактировать</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Remplacer tout</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Удалить этот атрибут из списка</translation>
    </message>
    <message>
        <source>Aucun élément n&apos;a été trouvé</source>
        <translation>Ни один элемент не найден</translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Voir l&apos;élément dans la hiérarchie</source>
        <translation>Показать элемент в иерархии</translation>
    </message>
    <message>
        <source>Copier le chemin dans le presse-papier</source>
        <translation>Копировать путь в буфер обмена</translation>
    </message>
    <message>
        <source>Cette liste déroulante n&apos;est pas éditable</source>
        <translation>Этот раскрывающийся список нельзя редактировать</translation>
    </message>
    <message>
        <source>Index non valide&#xa0;!</source>
        <translation>Недопустимый индекс!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment remplacer tous les éléments&#xa0;?</source>
        <translation>Вы действительно хотите заменить все элементы?</translation>
    </message>
    <message>
        <source>La valeur a correctement été remplacée par «&#xa0;%1&#xa0;».</source>
        <translation>Значение успешно заменено на «%1».</translation>
    </message>
    <message>
        <source>Afficher les détails pour plus d&apos;informations</source>
        <translation>Покажите подробности для получения дополнительной информации</translation>
    </message>
    <message>
        <source>Réussite&#xa0;:</source>
        <translation>Успешно:</translation>
    </message>
    <message>
        <source>Echec&#xa0;:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Une ou des erreurs ont été détectées&#xa0;!</source>
        <translation>Обнаружена одна или несколько ошибок!</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <source>Pièce</source>
        <translation>Помещение</translation>
    </message>
    <message>
        <source>Attribut DIN277</source>
        <translation>Атрибут DIN277</translation>
    </message>
    <message>
        <source>Attribut 231</source>
        <translation>Атрибут 231</translation>
    </message>
    <message>
        <source>Pourtour de la salle</source>
        <translation>Ограждение помещения</translation>
    </message>
    <message>
        <source>Pourtour ...</source>
        <translation>Ограждение ...</translation>
    </message>
    <message>
        <source>Attribut 235</source>
        <translation>Атрибут 235</translation>
    </message>
    <message>
        <source>Utilisation</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Utilisation ...</source>
        <translation>Назначение ...</translation>
    </message>
    <message>
        <source>Attribut 232</source>
        <translation>Атрибут 232</translation>
    </message>
    <message>
        <source>Type de surface Din277</source>
        <translation>Тип площади DIN277</translation>
    </message>
    <message>
        <source>Type de surface ...</source>
        <translation>Тип площади ...</translation>
    </message>
    <message>
        <source>Attribut 266</source>
        <translation>Атрибут 266</translation>
    </message>
    <message>
        <source>Facteur DIN277</source>
        <translation>Коэффициент DIN277</translation>
    </message>
    <message>
        <source>Attributs surface habitable</source>
        <translation>Атрибуты жилой площади</translation>
    </message>
    <message>
        <source>Attribut 233</source>
        <translation>Атрибут 233</translation>
    </message>
    <message>
        <source>Type de surface de base</source>
        <translation>Тип основной площади</translation>
    </message>
    <message>
        <source>attribut 264</source>
        <translation>атрибут 264</translation>
    </message>
    <message>
        <source>Facteur pour calcul de la surface habitable</source>
        <translation>Коэффициент для расчёта жилой площади</translation>
    </message>
    <message>
        <source>Sélection rapide attributs</source>
        <translation>Быстрый выбор атрибутов</translation>
    </message>
    <message>
        <source>Liste de vos favoris</source>
        <translation>Список вашего избранного</translation>
    </message>
    <message>
        <source>Renommer ce favori</source>
        <translation>Переименовать это избранное</translation>
    </message>
    <message>
        <source>Ajouter ou mettre à jour un favoris avec la configuration actuelle</source>
        <translation>Добавить или обновить избранное с текущими настройками</translation>
    </message>
    <message>
        <source>Supprimer ce favoris</source>
        <translation>Удалить это избранное</translation>
    </message>
    <message>
        <source> Enregistrer</source>
        <translation> Сохранить</translation>
    </message>
    <message>
        <source> Annuler</source>
        <translation> Отмена</translation>
    </message>
</context>
<context>
    <name>RoomFavoriteModify</name>
    <message>
        <source>Définir nom du favoris</source>
        <translation>Задать имя избранного</translation>
    </message>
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
    <name>SearchBar</name>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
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
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Формулы с ошибками не найдены!</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Arrêter la recherche des Formules contenant des erreurs</source>
        <translation>Остановить поиск формул с ошибками</translation>
    </message>
</context>
<context>
    <name>SearchFilter</name>
    <message>
        <source>Type d&apos;élément</source>
        <translation>Тип элемента</translation>
    </message>
    <message>
        <source>Rechercher des Dossiers</source>
        <translation>Искать папки</translation>
    </message>
    <message>
        <source>Rechercher des Ouvrages</source>
        <translation>Искать материалы</translation>
    </message>
    <message>
        <source>Rechercher des Composants</source>
        <translation>Искать компоненты</translation>
    </message>
    <message>
        <source>Rechercher des Liens</source>
        <translation>Искать ссылки</translation>
    </message>
    <message>
        <source>Sélectionner tous les types.</source>
        <translation>Выбрать все типы.</translation>
    </message>
    <message>
        <source>Vous devez choisir 1 élément minimum.</source>
        <translation>Необходимо выбрать хотя бы 1 элемент.</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Dans les titres</source>
        <translation>В названиях</translation>
    </message>
    <message>
        <source>Dans tous les attributs</source>
        <translation>Во всех атрибутах</translation>
    </message>
    <message>
        <source>Dans un attribut spécifique</source>
        <translation>В определённом атрибуте</translation>
    </message>
    <message>
        <source>Un numéro d&apos;attributs</source>
        <translation>Номер атрибута</translation>
    </message>
    <message>
        <source>Le texte actuel n&apos;est pas un nombre.</source>
        <translation>Текущий текст не является числом.</translation>
    </message>
    <message>
        <source>Mode de recherche</source>
        <translation>Режим поиска</translation>
    </message>
    <message>
        <source>Contient</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Correspondance exacte</source>
        <translation>Точное совпадение</translation>
    </message>
    <message>
        <source>Commençant par</source>
        <translation>Начинается с</translation>
    </message>
    <message>
        <source>Finissant par</source>
        <translation>Заканчивается на</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Enregistrer favoris</source>
        <translation>Сохранить избранное</translation>
    </message>
    <message>
        <source>Charger favoris</source>
        <translation>Загрузить избранное</translation>
    </message>
    <message>
        <source>Mettre les paramètres par défaut</source>
        <translation>Восстановить параметры по умолчанию</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>Déplier tous les éléments</source>
        <translation>Развернуть все элементы</translation>
    </message>
    <message>
        <source>Replier tous les éléments</source>
        <translation>Свернуть все элементы</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source> Aucun</source>
        <translation> Нет</translation>
    </message>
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
    <name>TabDeleteQuestion</name>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer l&apos;onglet&#xa0;?</source>
        <translation>Вы действительно хотите удалить вкладку?</translation>
    </message>
</context>
<context>
    <name>TabEditPopup</name>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>Fichier image</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Titre valide</source>
        <translation>Допустимое название</translation>
    </message>
</context>
<context>
    <name>TabStoreFile</name>
    <message>
        <source>JSON non valide</source>
        <translation>недопустимый JSON</translation>
    </message>
    <message>
        <source>le contenu n&apos;est pas un objet JSON</source>
        <translation>содержимое не является объектом JSON</translation>
    </message>
</context>
<context>
    <name>TabStoreWindow</name>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Сохранить изменения?</translation>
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
        <source>Si</source>
        <translation>Если</translation>
    </message>
    <message>
        <source>Sinon</source>
        <translation>Иначе</translation>
    </message>
    <message>
        <source>Sélectionner un attribut &apos;@xxx@&apos; et l&apos;info-bulle affichera son nom&#xa0;!</source>
        <translation>Выделите атрибут &apos;@xxx@&apos;, и подсказка покажет его имя!</translation>
    </message>
    <message>
        <source>Aucun numéro trouvé dans le texte.</source>
        <translation>В тексте не найдено ни одного номера.</translation>
    </message>
    <message>
        <source>Attention, Numéro d&apos;attribut Inconnu&#xa0;!</source>
        <translation>Внимание, неизвестный номер атрибута!</translation>
    </message>
    <message>
        <source>Tous les attributs Tarvelo</source>
        <translation>Все атрибуты Tarvelo</translation>
    </message>
    <message>
        <source>Favoris Ouvrage</source>
        <translation>Избранные материалы</translation>
    </message>
    <message>
        <source>Favoris Composant</source>
        <translation>Избранные компоненты</translation>
    </message>
    <message>
        <source>Favoris Formule</source>
        <translation>Избранные формулы</translation>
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
        <translation>ZAR Материалы</translation>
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
        <source>Valeur ajoutée -&gt; introuvable ds liste déroulante&#xa0;!</source>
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
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Недопустимый синтаксис: %1</translation>
    </message>
    <message>
        <source>Caractère problématique&#xa0;: %1</source>
        <translation>Проблемный символ: %1</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Argument&#xa0;: %1</source>
        <translation>Аргумент: %1</translation>
    </message>
    <message>
        <source>Détail de la fonction&#xa0;:</source>
        <translation>Описание функции:</translation>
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
        <translation>По номеру по возрастанию</translation>
    </message>
    <message>
        <source>Par numéro décroissant</source>
        <translation>По номеру по убыванию</translation>
    </message>
    <message>
        <source>Par nom croissant</source>
        <translation>По имени по возрастанию</translation>
    </message>
    <message>
        <source>Par nom décroissant</source>
        <translation>По имени по убыванию</translation>
    </message>
    <message>
        <source>Ordre personnalisé</source>
        <translation>Пользовательский порядок</translation>
    </message>
    <message>
        <source>Gestion ordre personnalisé</source>
        <translation>Управление пользовательским порядком</translation>
    </message>
</context>
<context>
    <name>TitleCheck</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Это название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>Ce titre est réservé au repère du dernier enregistrement.</source>
        <translation>Это название зарезервировано для отметки последнего сохранения.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Всё в порядке!</translation>
    </message>
</context>
<context>
    <name>TitleRow</name>
    <message>
        <source>Ce titre est correct, pas de soucis&#xa0;!</source>
        <translation>Это название корректно, всё в порядке!</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>VOB</name>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Редактировать файл правил расчёта</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Открыть</translation>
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
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Supprimer (Suppr)</source>
        <translation>Удалить (Del)</translation>
    </message>
    <message>
        <source>Copier (CTRL + C)</source>
        <translation>Копировать (Ctrl + C)</translation>
    </message>
    <message>
        <source>Coller (CTRL+ V)</source>
        <translation>Вставить (Ctrl + V)</translation>
    </message>
    <message>
        <source>Restaurer le fichier des règles de calculs</source>
        <translation>Восстановить файл правил расчёта</translation>
    </message>
    <message>
        <source>Outils</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Type d&apos;objet</source>
        <translation>Тип объекта</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Метод расчёта</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Lancer la recherche des Formules contenant des erreurs</source>
        <translation>Найти формулы, содержащие ошибки</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;éditeur de formules</source>
        <translation>Открыть редактор формул</translation>
    </message>
    <message>
        <source>Traduction</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Tous supprimer</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>VobCodeTables</name>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Поверхность</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>Plafond</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Surface latérale</source>
        <translation>Боковая поверхность</translation>
    </message>
    <message>
        <source>Surface médiane</source>
        <translation>Средняя поверхность</translation>
    </message>
</context>
<context>
    <name>VobFileData</name>
    <message>
        <source>Pays</source>
        <translation>Страна</translation>
    </message>
</context>
<context>
    <name>VobFormulaChecker</name>
    <message>
        <source>le nombre de guillemets n&apos;est pas correct</source>
        <translation>неверное количество кавычек</translation>
    </message>
    <message>
        <source>le nombre de &apos;@&apos; n&apos;est pas correct</source>
        <translation>неверное количество &apos;@&apos;</translation>
    </message>
    <message>
        <source>Attribut inconnu</source>
        <translation>Неизвестный атрибут</translation>
    </message>
    <message>
        <source>le nombre de parenthèses n&apos;est pas correct</source>
        <translation>неверное количество скобок</translation>
    </message>
    <message>
        <source>n&apos;est pas correct</source>
        <translation>неверно</translation>
    </message>
    <message>
        <source>La formule se termine par un caractère non valide</source>
        <translation>Формула заканчивается недопустимым символом</translation>
    </message>
    <message>
        <source>La syntaxe est invalide&#xa0;: %1</source>
        <translation>Недопустимый синтаксис: %1</translation>
    </message>
</context>
<context>
    <name>VobRuleFile</name>
    <message>
        <source>Listes, rapports, définition des quantités</source>
        <translation>Списки, отчёты, определение объёмов</translation>
    </message>
    <message>
        <source>Définition des quantités conforme au norme VOB</source>
        <translation>Определение объёмов по стандарту VOB</translation>
    </message>
    <message>
        <source>un saut de ligne</source>
        <translation>перенос строки</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>La règle %1 contient %2 dans %3&#xa0;: le fichier des règles ne pourrait pas la relire. Retirez-le puis enregistrez à nouveau.</source>
        <translation>Правило %1 содержит %2 в %3: файл правил не сможет прочитать его снова. Удалите это и сохраните ещё раз.</translation>
    </message>
</context>
<context>
    <name>VobTranslation</name>
    <message>
        <source>Pour tous les types d&apos;objets</source>
        <translation>Для всех типов объектов</translation>
    </message>
    <message>
        <source>Avec n&apos;importe quel métier</source>
        <translation>С любым видом работ</translation>
    </message>
    <message>
        <source>Et avec n&apos;importe quelle unité</source>
        <translation>И с любой единицей</translation>
    </message>
    <message>
        <source>Cet objet sera toujours ignoré du quantitatif</source>
        <translation>Этот объект всегда будет исключён из ведомости объёмов</translation>
    </message>
    <message>
        <source>Le calcul sera toujours effectué</source>
        <translation>Расчёт будет выполняться всегда</translation>
    </message>
    <message>
        <source>Sinon, cet objet sera ignoré du quantitatif.</source>
        <translation>Иначе этот объект будет исключён из ведомости объёмов.</translation>
    </message>
    <message>
        <source>Pour les objets de type&#xa0;: %1</source>
        <translation>Для объектов типа: %1</translation>
    </message>
    <message>
        <source>Avec un métier&#xa0;: %1</source>
        <translation>С видом работ: %1</translation>
    </message>
    <message>
        <source>Et avec une unité&#xa0;: %1</source>
        <translation>И с единицей: %1</translation>
    </message>
    <message>
        <source>Le calcul sera effectué si&#xa0;: %1</source>
        <translation>Расчёт будет выполнен, если: %1</translation>
    </message>
</context>
<context>
    <name>VobWidget</name>
    <message>
        <source>Défaut</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Métier</source>
        <translation>Вид работ</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Unité</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Méthode de calcul</source>
        <translation>Метод расчёта</translation>
    </message>
    <message>
        <source>Formule</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Éditer fichier de règles de calcul</source>
        <translation>Редактировать файл правил расчёта</translation>
    </message>
    <message>
        <source>Le fichier n&apos;a pas été enregistré.</source>
        <translation>Файл не сохранён.</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Ouvrir le fichier</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Ce format de fichier n&apos;est pas pris en charge.</source>
        <translation>Этот формат файла не поддерживается.</translation>
    </message>
    <message>
        <source>Le fichier des règles de calculs n&apos;a pas été trouvé.</source>
        <translation>Файл правил расчёта не найден.</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Cette formule paraît correcte&#xa0;!</source>
        <translation>Эта формула выглядит правильной!</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Вы действительно хотите удалить эти элементы?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rafraichir</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Aucune formule avec erreur trouvée&#xa0;!</source>
        <translation>Формулы с ошибками не найдены!</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Fichier VOB</source>
        <translation>Файл VOB</translation>
    </message>
    <message>
        <source>Fichier VOB %1</source>
        <translation>Файл VOB %1</translation>
    </message>
    <message>
        <source>Fichier DAT</source>
        <translation>Файл DAT</translation>
    </message>
</context>
<context>
    <name>WidgetCatalogNew</name>
    <message>
        <source>Nouveau catalogue</source>
        <translation>Новый каталог</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Изменить параметры</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Ce catalogue existe déjà.</source>
        <translation>Этот каталог уже существует.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Le Nom du dossier choisi doit finir par &apos;.prj&apos;, désolé</source>
        <translation>К сожалению, имя выбранной папки должно заканчиваться на &apos;.prj&apos;</translation>
    </message>
    <message>
        <source>L&apos;ensemble des paramètres de ce projet est en STD.</source>
        <translation>Все параметры этого проекта взяты из STD.</translation>
    </message>
    <message>
        <source>Masquer les options supplémentaires</source>
        <translation>Скрыть дополнительные параметры</translation>
    </message>
    <message>
        <source>Afficher plus d&apos;options</source>
        <translation>Показать дополнительные параметры</translation>
    </message>
    <message>
        <source>Bible externe</source>
        <translation>Внешняя библиотека</translation>
    </message>
    <message>
        <source>Cette base de données est une base composant.</source>
        <translation>Эта база данных является базой компонентов.</translation>
    </message>
    <message>
        <source>Cette base de données est déjà un Quillory.</source>
        <translation>Эта база данных уже является каталогом Quillory.</translation>
    </message>
    <message>
        <source>Attention, une mauvaise configuration de la version d&apos;Tarvelo et du chemin de données</source>
        <translation>Внимание, неверная настройка версии Tarvelo и пути к данным</translation>
    </message>
    <message>
        <source>peut entrainer la perte d&apos;informations ou la corruption du catalogue</source>
        <translation>может привести к потере данных или повреждению каталога</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Le dossier n&apos;existe pas</source>
        <translation>Папка не существует</translation>
    </message>
    <message>
        <source>Cette base de données n&apos;a pas été reconnue.</source>
        <translation>Эта база данных не распознана.</translation>
    </message>
    <message>
        <source>Cette base de données ne peut pas être convertie en catalogue.</source>
        <translation>Эту базу данных нельзя преобразовать в каталог.</translation>
    </message>
    <message>
        <source>Voulez-vous continuer&#xa0;?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Fichier Tarvelo</source>
        <translation>Файл Tarvelo</translation>
    </message>
    <message>
        <source>Fichier DBF</source>
        <translation>Файл DBF</translation>
    </message>
    <message>
        <source>Fichier ARA</source>
        <translation>Файл ARA</translation>
    </message>
    <message>
        <source>Fichier KAT</source>
        <translation>Файл KAT</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>Файл XML</translation>
    </message>
</context>
<context>
    <name>WidgetFormulaTool</name>
    <message>
        <source>Rechercher</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Supprimer la recherche</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>WidgetPaste</name>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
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
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>WidgetRoom</name>
    <message>
        <source>Attribut</source>
        <translation>Атрибут</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer ce favoris&#xa0;?</source>
        <translation>Удалить это избранное?</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer les modifications&#xa0;?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>WidgetRoomFavoriteModify</name>
    <message>
        <source>Impossible de laisser ce titre sans texte.</source>
        <translation>Это название не может быть пустым.</translation>
    </message>
    <message>
        <source>Le caractère &apos; | &apos; est interdit, désolé&#xa0;!</source>
        <translation>Символ &apos; | &apos; запрещён, извините!</translation>
    </message>
    <message>
        <source>Ce titre existe déjà, ses paramètres seront mis à jour&#xa0;!</source>
        <translation>Этот заголовок уже существует, его параметры будут обновлены!</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Ce titre est déjà utilisé.</source>
        <translation>Это название уже используется.</translation>
    </message>
    <message>
        <source>C&apos;est tout bon&#xa0;!</source>
        <translation>Всё в порядке!</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>WidgetStructure</name>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Style de surface</source>
        <translation>Стиль поверхности</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Le disque est plein.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>Le quota d&apos;espace disque est atteint.</source>
        <translation>Достигнута квота дискового пространства.</translation>
    </message>
    <message>
        <source>L&apos;accès est refusé.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <source>Le fichier est en lecture seule.</source>
        <translation>Файл доступен только для чтения.</translation>
    </message>
    <message>
        <source>Le support est en lecture seule.</source>
        <translation>Носитель доступен только для чтения.</translation>
    </message>
    <message>
        <source>Erreur de lecture ou d&apos;écriture du support.</source>
        <translation>Ошибка чтения или записи носителя.</translation>
    </message>
    <message>
        <source>Le fichier ou le dossier n&apos;existe pas.</source>
        <translation>Файл или папка не существует.</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier.</source>
        <translation>Часть пути не является папкой.</translation>
    </message>
    <message>
        <source>Le chemin désigne un dossier.</source>
        <translation>Путь указывает на папку.</translation>
    </message>
    <message>
        <source>Le nom du fichier est trop long.</source>
        <translation>Имя файла слишком длинное.</translation>
    </message>
    <message>
        <source>Trop de fichiers sont ouverts.</source>
        <translation>Открыто слишком много файлов.</translation>
    </message>
    <message>
        <source>Le fichier est trop grand.</source>
        <translation>Файл слишком велик.</translation>
    </message>
    <message>
        <source>Le fichier et sa destination sont sur des supports différents.</source>
        <translation>Файл и место назначения находятся на разных носителях.</translation>
    </message>
    <message>
        <source>Le fichier est utilisé par un autre programme.</source>
        <translation>Файл используется другой программой.</translation>
    </message>
    <message>
        <source>Un fichier de ce nom existe déjà.</source>
        <translation>Файл с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Erreur système %1 (%2).</source>
        <translation>Системная ошибка %1 (%2).</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être supprimé&#xa0;: %2</source>
        <translation>Не удалось удалить файл %1: %2</translation>
    </message>
    <message>
        <source>Le contenu du fichier ne peut pas être lu.</source>
        <translation>Не удаётся прочитать содержимое файла.</translation>
    </message>
</context>
<context>
    <name>hierarchie_qs</name>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Correspond à la Désignation/Matériaux dans Tarvelo</source>
        <translation>Соответствует обозначению/материалам в Tarvelo</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir des composants ou des liens</source>
        <translation>Материал может содержать компоненты или ссылки</translation>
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
        <translation>Ярлык на компоненты другого материала</translation>
    </message>
    <message>
        <source>Un Lien ne peut pas contenir d&apos;enfants</source>
        <translation>Ссылка не может содержать дочерние элементы</translation>
    </message>
    <message>
        <source>Un Ouvrage peut contenir UNIQUEMENT des composants</source>
        <translation>Материал может содержать ТОЛЬКО компоненты</translation>
    </message>
    <message>
        <source>Cette ouvrage est utilisé</source>
        <translation>Этот материал используется</translation>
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
        <translation>Группа слоёв</translation>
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
        <source>Le fichier semble être vide, désolé</source>
        <translation>Файл, к сожалению, пуст</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas laisser le titre vide.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Ce titre est protégé.</source>
        <translation>Это название защищено.</translation>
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
        <source>Le numéro du jour est non valide (supérieur à %1), désolé&#xa0;!</source>
        <translation>Недопустимый номер дня (больше %1), к сожалению!</translation>
    </message>
    <message>
        <source>Le fichier &apos;.prj&apos; n&apos;existe pas dans le dossier PRJ</source>
        <translation>Файл &apos;.prj&apos; отсутствует в папке PRJ</translation>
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
    <message>
        <source>Le fichier est trop volumineux&#xa0;: %1 Mo, quand le programme en lit au plus %2 Mo.</source>
        <translation>Файл слишком велик: %1 МБ, а программа читает не более %2 МБ.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux&#xa0;: il ne peut pas être lu.</source>
        <translation>Каталог вкладывает свои элементы более чем на %1 уровней: его нельзя прочитать.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: plusieurs de ses fichiers partagent les mêmes données.</source>
        <translation>Архив отклонён: несколько его файлов используют одни и те же данные.</translation>
    </message>
    <message>
        <source>L&apos;archive est refusée&#xa0;: décompressée, elle occuperait plus de %1 Mo.</source>
        <translation>Архив отклонён: в распакованном виде он занял бы более %1 МБ.</translation>
    </message>
    <message>
        <source>Vous devez créer une liaison du projet dans Tarvelo&#xa0;:</source>
        <translation>Необходимо создать связь с проектом в Tarvelo:</translation>
    </message>
    <message>
        <source>Ouvrir ce catalogue demanderait environ %1 Mo de mémoire, quand cet ordinateur en a %2 Mo de disponibles&#xa0;: il peut ouvrir des catalogues d&apos;au plus %3 Mo.</source>
        <translation>Для открытия этого каталога потребуется около %1 МБ памяти, а на этом компьютере доступно %2 МБ: он может открывать каталоги размером не более %3 МБ.</translation>
    </message>
    <message>
        <source>Le fichier est introuvable.</source>
        <translation>Файл не найден.</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un catalogue&#xa0;: son élément racine n&apos;est pas TarveloCatalog.</source>
        <translation>Файл не является каталогом: его корневой элемент не TarveloCatalog.</translation>
    </message>
    <message>
        <source>Le catalogue imbrique ses éléments sur plus de %1 niveaux à la ligne %2&#xa0;: il ne peut pas être lu.</source>
        <translation>Каталог вкладывает свои элементы более чем на %1 уровней в строке %2: его нельзя прочитать.</translation>
    </message>
    <message>
        <source>Le fichier s&apos;arrête à la ligne %1, avant la fin du catalogue.</source>
        <translation>Файл обрывается на строке %1, до конца каталога.</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: erreur à la ligne %1.</source>
        <translation>Файл не является правильно построенным XML: ошибка в строке %1.</translation>
    </message>
    <message>
        <source>L&apos;icône choisie mesure plus de %1 × %1 pixels</source>
        <translation>Выбранный значок больше %1 × %1 пикселей</translation>
    </message>
    <message>
        <source>La copie de sauvegarde de %1 a échoué&#xa0;: %2</source>
        <translation>Не удалось создать резервную копию %1: %2</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde %1 a échoué&#xa0;: %2</source>
        <translation>Не удалось создать папку резервных копий %1: %2</translation>
    </message>
    <message>
        <source>octets hors de l&apos;encodage déclaré (%1)</source>
        <translation>байты вне объявленной кодировки (%1)</translation>
    </message>
    <message>
        <source>«&#xa0;&amp;&#xa0;» isolé (à écrire &amp;amp;)</source>
        <translation>одиночный «&amp;» (следует писать &amp;amp;)</translation>
    </message>
    <message>
        <source>entité inconnue «&#xa0;%1&#xa0;»</source>
        <translation>неизвестная сущность «%1»</translation>
    </message>
    <message>
        <source>balise de fin «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</source>
        <translation>закрывающий тег «%1» вместо «%2»</translation>
    </message>
    <message>
        <source>Le fichier n&apos;est pas un XML bien formé&#xa0;: %1 à la ligne %2.</source>
        <translation>Файл не является правильно построенным XML: %1 в строке %2.</translation>
    </message>
    <message>
        <source>commentaires</source>
        <translation>комментарии</translation>
    </message>
    <message>
        <source>instructions de traitement</source>
        <translation>инструкции обработки</translation>
    </message>
    <message>
        <source>sections CDATA</source>
        <translation>разделы CDATA</translation>
    </message>
    <message>
        <source>texte entre les éléments</source>
        <translation>текст между элементами</translation>
    </message>
    <message>
        <source>déclaration de type de document</source>
        <translation>объявление типа документа</translation>
    </message>
    <message>
        <source>éléments XML inconnus</source>
        <translation>неизвестные элементы XML</translation>
    </message>
    <message>
        <source>attributs XML inconnus</source>
        <translation>неизвестные атрибуты XML</translation>
    </message>
    <message>
        <source>Ce catalogue contient des données que l&apos;éditeur ne conserve pas&#xa0;: %1 (la première à la ligne %2). Elles seront perdues au premier enregistrement&#xa0;; d&apos;ici là, le fichier reste tel quel.</source>
        <translation>Этот каталог содержит данные, которые редактор не сохраняет: %1 (первые в строке %2). Они будут потеряны при первом сохранении; до тех пор файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>Dernier enregistrement</source>
        <translation>Последнее сохранение</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 ne peut pas garder toutes les copies de %2&#xa0;: des copies précédentes sont remplacées ou mises à la corbeille.</source>
        <translation>Папка резервных копий %1 не может хранить все копии %2: предыдущие копии заменяются или перемещаются в корзину.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir %1.</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть %1.</translation>
    </message>
    <message>
        <source>Aucun programme de cet ordinateur n&apos;a pu ouvrir le manuel. Ouvrez-le avec un lecteur de PDF, il se trouve ici&#xa0;: %1</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть руководство. Откройте его программой для просмотра PDF, оно находится здесь: %1</translation>
    </message>
    <message>
        <source>Le fichier est encodé en UTF-32, que l&apos;éditeur ne lit pas&#xa0;: enregistrez-le en UTF-8 ou en UTF-16.</source>
        <translation>Файл в кодировке UTF-32, которую редактор не читает: сохраните его в UTF-8 или UTF-16.</translation>
    </message>
    <message>
        <source>Le fichier utilise à la ligne %1 l&apos;entité «&#xa0;%2&#xa0;», qu&apos;il déclare lui-même&#xa0;: l&apos;éditeur ne lit pas les entités déclarées dans un fichier.</source>
        <translation>В строке %1 файл использует сущность «%2», которую объявляет сам: редактор не читает сущности, объявленные в файле.</translation>
    </message>
    <message>
        <source>La copie de sauvegarde %1 n&apos;a pas pu être renommée&#xa0;: %2</source>
        <translation>Не удалось переименовать резервную копию %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être mis à la corbeille&#xa0;: %2</source>
        <translation>Не удалось переместить файл %1 в корзину: %2</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>дд/мм/гггг</translation>
    </message>
    <message>
        <source>mm/jj/aaaa</source>
        <translation>мм/дд/гггг</translation>
    </message>
    <message>
        <source>Le nombre de &apos; / &apos; n&apos;est pas correct, désolé&#xa0;!</source>
        <translation>Неверное количество &apos; / &apos;, к сожалению!</translation>
    </message>
    <message>
        <source>Le numéro du jour est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Недопустимый номер дня (равен 0), к сожалению!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (égal à 0), désolé&#xa0;!</source>
        <translation>Недопустимый номер месяца (равен 0), к сожалению!</translation>
    </message>
    <message>
        <source>Le numéro du mois est non valide (supérieur à 12), désolé&#xa0;!</source>
        <translation>Недопустимый номер месяца (больше 12), к сожалению!</translation>
    </message>
    <message>
        <source>encodage «&#xa0;%1&#xa0;» inconnu de l&apos;éditeur</source>
        <translation>неизвестная редактору кодировка «%1»</translation>
    </message>
    <message>
        <source>version XML «&#xa0;%1&#xa0;» inconnue de l&apos;éditeur</source>
        <translation>неизвестная редактору версия XML «%1»</translation>
    </message>
    <message>
        <source>nom d&apos;encodage vide</source>
        <translation>пустое имя кодировки</translation>
    </message>
    <message>
        <source>%1 (manuel en français)</source>
        <translation>%1 (руководство на французском)</translation>
    </message>
</context>
<context>
    <name>ConvertExcel</name>
    <message>
        <source>Le classeur %1 n&apos;a aucune feuille de calcul à lire&#xa0;: ajoutez-y la feuille de la liste.</source>
        <translation>В книге %1 нет листа для чтения: добавьте в неё лист со списком.</translation>
    </message>
    <message>
        <source>La feuille active du classeur %1 est vide&#xa0;: affichez la feuille de la liste avant d&apos;enregistrer le classeur, c&apos;est celle qui est lue.</source>
        <translation>Активный лист книги %1 пуст: откройте лист со списком перед сохранением книги, так как читается именно он.</translation>
    </message>
    <message>
        <source>Le titre de la colonne %1 n&apos;est pas un texte&#xa0;: la première ligne doit porter, en texte, le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms d&apos;attributs).</source>
        <translation>Заголовок столбца %1 не является текстом: первая строка должна содержать в виде текста заголовок каждого столбца (Type, Parent, Attribute и Value или номера и имена атрибутов).</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: aucun dossier, ouvrage ou composant ne précède cet attribut&#xa0;; il est ignoré.</source>
        <translation>Строка %1: этому атрибуту не предшествует ни папка, ни материал, ни компонент; он пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le numéro d&apos;attribut «&#xa0;%2&#xa0;» n&apos;est pas un nombre entier&#xa0;; la ligne est ignorée.</source>
        <translation>Строка %1: номер атрибута «%2» не является целым числом; строка пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le parent «&#xa0;%2&#xa0;» ne se trouve pas parmi les éléments des lignes au-dessus&#xa0;; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent.</source>
        <translation>Строка %1: родитель «%2» не найден среди элементов строк выше; строка пропускается. Проверьте имя в столбце Parent.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Строка %1: </translation>
    </message>
</context>
<context>
    <name>ConvertPendrixExcel</name>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de neuf colonnes, quand une liste Pendrix en a au moins neuf&#xa0;; la ligne est ignorée.</source>
        <translation>Строка %1: на листе меньше девяти столбцов, а в списке Pendrix их не меньше девяти; строка пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la cellule du type (colonne %2) ne contient pas de texte&#xa0;; la ligne est ignorée.</source>
        <translation>Строка %1: ячейка типа (столбец %2) не содержит текста; строка пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: le type «&#xa0;%2&#xa0;» n&apos;est pas un type de ligne Pendrix (Element, Position, Link, Hinweis ou Raumelement)&#xa0;; la ligne est ignorée.</source>
        <translation>Строка %1: тип «%2» не является типом строки Pendrix (Element, Position, Link, Hinweis или Raumelement); строка пропускается.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXlsx</name>
    <message>
        <source>Ligne %1&#xa0;: la cellule du code (colonne %2) est vide ou n&apos;est pas un texte&#xa0;; la ligne est ignorée.</source>
        <translation>Строка %1: ячейка кода (столбец %2) пуста или не является текстом; строка пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: </source>
        <translation>Строка %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la feuille a moins de six colonnes, quand une liste de prix TeamSystem en a au moins six&#xa0;; la ligne est ignorée.</source>
        <translation>Строка %1: на листе меньше шести столбцов, а в прайс-листе TeamSystem их не меньше шести; строка пропускается.</translation>
    </message>
</context>
<context>
    <name>ConvertTeamSystemXml</name>
    <message>
        <source>Produit %1&#xa0;: il n&apos;a pas de code&#xa0;; il est ignoré.</source>
        <translation>Продукт %1: у него нет кода; он пропускается.</translation>
    </message>
    <message>
        <source>Produit %1&#xa0;: </source>
        <translation>Продукт %1: </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: une unité de mesure n&apos;a pas d&apos;identifiant (unitaDiMisuraId)&#xa0;; elle est ignorée, et les produits qui s&apos;y réfèrent restent sans unité.</source>
        <translation>Строка %1: у единицы измерения нет идентификатора (unitaDiMisuraId); она пропускается, и продукты, ссылающиеся на неё, остаются без единицы.</translation>
    </message>
</context>
<context>
    <name>ConvertVelkor</name>
    <message>
        <source>Le fichier %1, sommaire du catalogue Velkor, est introuvable&#xa0;: choisissez le dossier du catalogue qui le contient.</source>
        <translation>Файл %1, оглавление каталога Velkor, не найден: выберите папку каталога, в которой он находится.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne contient aucun chapitre&#xa0;: le catalogue Velkor est vide ou endommagé.</source>
        <translation>Файл %1 не содержит ни одной главы: каталог Velkor пуст или повреждён.</translation>
    </message>
    <message>
        <source>La ligne %1 du fichier %2 dépasse %3 Mo&#xa0;: le fichier est endommagé, et la suite n&apos;en est pas lue.</source>
        <translation>Строка %1 файла %2 длиннее %3 МБ: файл повреждён, и остаток его не читается.</translation>
    </message>
    <message>
        <source>Le chapitre «&#xa0;%1&#xa0;» nomme un fichier hors du dossier du catalogue&#xa0;: il est ignoré.</source>
        <translation>Глава «%1» указывает файл вне папки каталога: она пропускается.</translation>
    </message>
    <message>
        <source>Le chapitre %1 renvoie au fichier %2, déjà lu pour un autre chapitre&#xa0;: il n&apos;est pas lu une seconde fois.</source>
        <translation>Глава %1 ссылается на файл %2, уже прочитанный для другой главы: повторно он не читается.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvComposants</name>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement racine (de type X)&#xa0;: ce n&apos;est pas une base de composants Zorv complète.</source>
        <translation>В таблице %1 нет корневой записи (типа X): это не полная база данных компонентов Zorv.</translation>
    </message>
    <message>
        <source>La racine de la table %1 ne contient aucun élément&#xa0;: il n&apos;y a rien à lire.</source>
        <translation>Корень таблицы %1 не содержит ни одного элемента: читать нечего.</translation>
    </message>
    <message>
        <source>Le dossier «&#xa0;%1&#xa0;» ne contient aucun élément&#xa0;: il est laissé de côté.</source>
        <translation>Папка «%1» не содержит ни одного элемента: она пропускается.</translation>
    </message>
</context>
<context>
    <name>ConvertZorvMaterial</name>
    <message>
        <source>Enregistrement %1&#xa0;: le composant %2 est placé à la racine de la base, où seuls des dossiers peuvent se trouver&#xa0;; il est ignoré.</source>
        <translation>Запись %1: компонент %2 находится в корне базы данных, где могут быть только папки; он пропускается.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» mêle des éléments de types différents, dont «&#xa0;%2&#xa0;»&#xa0;: le catalogue devra être corrigé avant d&apos;être utilisé.</source>
        <translation>«%1» смешивает элементы разных видов, в том числе «%2»: каталог нужно будет исправить перед использованием.</translation>
    </message>
    <message>
        <source>Le lien «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est retiré&#xa0;: la base ne contient aucun ouvrage de ce nom.</source>
        <translation>Ссылка «%1» из «%2» удаляется: в базе данных нет материала с таким именем.</translation>
    </message>
</context>
<context>
    <name>DbfTable</name>
    <message>
        <source>La table %1 est introuvable&#xa0;: vérifiez que le fichier existe toujours à cet emplacement.</source>
        <translation>Таблица %1 не найдена: проверьте, что файл по-прежнему находится в этом месте.</translation>
    </message>
    <message>
        <source>La table %1 ne peut pas être lue&#xa0;: %2</source>
        <translation>Не удаётся прочитать таблицу %1: %2</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas une table dBase lisible&#xa0;: il est endommagé ou d&apos;un autre format. Enregistrez-le de nouveau depuis le programme qui l&apos;a écrit.</source>
        <translation>Файл %1 не является читаемой таблицей dBase: он повреждён или имеет другой формат. Сохраните его заново из программы, которая его записала.</translation>
    </message>
    <message>
        <source>La table %1 annonce un jeu de caractères inconnu (%2)&#xa0;: ses textes sont lus en windows-1252, et leurs lettres accentuées peuvent être fausses. Enregistrez la table en UTF-8 ou en windows-1252.</source>
        <translation>Таблица %1 указывает неизвестную кодировку (%2): её тексты читаются как windows-1252, и буквы вне латиницы могут оказаться неверными. Сохраните таблицу в UTF-8 или windows-1252.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 est introuvable&#xa0;: ces textes restent vides. Placez-le à côté de la table.</source>
        <translation>Файл длинных текстов %1 таблицы %2 не найден: эти тексты остаются пустыми. Поместите его рядом с таблицей.</translation>
    </message>
    <message>
        <source>Le fichier %1 des textes longs de la table %2 ne peut pas être lu ou est endommagé&#xa0;: ces textes restent vides.</source>
        <translation>Файл длинных текстов %1 таблицы %2 не удаётся прочитать или он повреждён: эти тексты остаются пустыми.</translation>
    </message>
    <message>
        <source>Autres valeurs illisibles de la table %1&#xa0;: %2.</source>
        <translation>Прочие нечитаемые значения таблицы %1: %2.</translation>
    </message>
    <message>
        <source>La valeur du champ %1 de l&apos;enregistrement %2 de la table %3 ne peut pas être lue&#xa0;: elle reste vide.</source>
        <translation>Не удаётся прочитать значение поля %1 записи %2 таблицы %3: оно остаётся пустым.</translation>
    </message>
    <message>
        <source>La table %1 n&apos;a pas d&apos;enregistrement %2.</source>
        <translation>В таблице %1 нет записи %2.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 de la table %2 ne peut pas être lu&#xa0;: la table est coupée ou endommagée. Enregistrez-la de nouveau depuis le programme qui l&apos;a écrite.</source>
        <translation>Не удаётся прочитать запись %1 таблицы %2: таблица обрезана или повреждена. Сохраните её заново из программы, которая её записала.</translation>
    </message>
    <message>
        <source>Le champ %1 de l&apos;enregistrement %2 de la table %3 contient des caractères que son jeu de caractères (%4) ne définit pas&#xa0;: corrigez ce texte dans le programme qui a écrit la table.</source>
        <translation>Поле %1 записи %2 таблицы %3 содержит символы, которых нет в его кодировке (%4): исправьте этот текст в программе, которая записала таблицу.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 contient des caractères que son jeu de caractères (%3) ne définit pas, la première fois à l&apos;enregistrement %4&#xa0;: ils sont laissés de côté. Corrigez ces textes dans le programme qui a écrit la table.</source>
        <translation>Поле %1 таблицы %2 содержит символы, которых нет в его кодировке (%3), впервые в записи %4: они пропускаются. Исправьте эти тексты в программе, которая записала таблицу.</translation>
    </message>
    <message>
        <source>Le champ %1 de la table %2 est d&apos;un type que le programme ne lit pas (%3)&#xa0;: il reste vide.</source>
        <translation>Поле %1 таблицы %2 имеет тип, который программа не читает (%3): оно остаётся пустым.</translation>
    </message>
</context>
<context>
    <name>ReaderMessages</name>
    <message>
        <source>La lecture du fichier %1 s&apos;est arrêtée sur une erreur inattendue&#xa0;: le détail est écrit dans le journal du programme.</source>
        <translation>Чтение файла %1 прервано непредвиденной ошибкой: подробности записаны в журнал программы.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être ouvert&#xa0;: vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Не удаётся открыть файл %1: проверьте, что он по-прежнему существует и что у вас есть право его читать.</translation>
    </message>
    <message>
        <source>Le classeur %1 ne peut pas être lu&#xa0;: il est endommagé, ou ce n&apos;est pas un classeur Excel (.xlsx). Ouvrez-le dans votre tableur et enregistrez-le de nouveau au format .xlsx.</source>
        <translation>Не удаётся прочитать книгу %1: она повреждена или не является книгой Excel (.xlsx). Откройте её в своей программе электронных таблиц и сохраните заново в формате .xlsx.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu&#xa0;: il est vide, endommagé, ou ce n&apos;est pas un fichier XML.</source>
        <translation>Не удаётся прочитать файл %1: он пуст, повреждён или не является файлом XML.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas de colonne de code&#xa0;: donnez à la colonne des codes le titre %2, le numéro de l&apos;attribut du code, ou le nom de cet attribut.</source>
        <translation>В файле %1 нет столбца кода: дайте столбцу с кодами заголовок %2 (номер атрибута кода) или имя этого атрибута.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: le titre «&#xa0;%2&#xa0;» n&apos;est ni un numéro ni un nom d&apos;attribut connu&#xa0;; la colonne est ignorée.</source>
        <translation>Столбец %1: заголовок «%2» не является ни номером, ни известным именем атрибута; столбец пропускается.</translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: l&apos;attribut %2 a déjà une colonne&#xa0;; celle-ci est ignorée.</source>
        <translation>Столбец %1: у атрибута %2 уже есть столбец; этот пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne %2&#xa0;; cet attribut est laissé de côté.</source>
        <translation>Строка %1: строка заканчивается перед столбцом %2; этот атрибут пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne s&apos;arrête avant la colonne du code ou de la description&#xa0;; elle est ignorée.</source>
        <translation>Строка %1: строка заканчивается перед столбцом кода или описания; она пропускается.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est imbriqué sur plus de %2 niveaux, plus qu&apos;un catalogue n&apos;en admet&#xa0;: ce qui se trouve en dessous est ignoré.</source>
        <translation>«%1» вложен глубже %2 уровней, больше, чем допускает каталог: всё, что ниже, пропускается.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» se contient lui-même&#xa0;: il est ignoré. Corrigez son parent dans la base.</source>
        <translation>«%1» содержит сам себя: он пропускается. Исправьте его родителя в базе данных.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas se trouver dans «&#xa0;%2&#xa0;» (un dossier contient des éléments d&apos;un même type, un ouvrage des composants)&#xa0;: il est ignoré.</source>
        <translation>«%1» не может находиться в «%2» (папка содержит элементы одного вида, материал — компоненты): он пропускается.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas être au premier niveau, qui ne contient que des dossiers&#xa0;: il est ignoré.</source>
        <translation>«%1» не может находиться на первом уровне, где бывают только папки: он пропускается.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres lignes</source>
        <translation>
            <numerusform>… и ещё %Ln строка</numerusform>
            <numerusform>… и ещё %Ln строки</numerusform>
            <numerusform>… и ещё %Ln строк</numerusform>
        </translation>
    </message>
    <message>
        <source>Colonne %1&#xa0;: Tarvelo ne définit pas d&apos;attribut %2&#xa0;; ses valeurs sont lues telles quelles.</source>
        <translation>Столбец %1: в Tarvelo нет атрибута %2; его значения читаются как есть.</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autres colonnes</source>
        <translation>
            <numerusform>… и ещё %Ln столбец</numerusform>
            <numerusform>… и ещё %Ln столбца</numerusform>
            <numerusform>… и ещё %Ln столбцов</numerusform>
        </translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: la ligne ne contient aucun séparateur&#xa0;; elle est ignorée.</source>
        <translation>Строка %1: в строке нет разделителя; она пропускается.</translation>
    </message>
    <message>
        <source>Ligne %1&#xa0;: tous les champs de la ligne sont vides&#xa0;; elle est ignorée.</source>
        <translation>Строка %1: все поля строки пусты; она пропускается.</translation>
    </message>
</context>
<context>
    <name>TeamSystemPlacement</name>
    <message>
        <source>le composant %1 ne suit aucun ouvrage, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>компонент %1 не следует ни за одним материалом с более коротким кодом, который мог бы его содержать; он пропускается.</translation>
    </message>
    <message>
        <source>l&apos;élément %1 ne suit aucun dossier, dont le code serait plus court, qui le contiendrait&#xa0;; il est ignoré.</source>
        <translation>элемент %1 не следует ни за одной папкой с более коротким кодом, которая могла бы его содержать; он пропускается.</translation>
    </message>
</context>
<context>
    <name>ZorvTable</name>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un nombre entier&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Запись %1: поле %2 отсутствует или не содержит целого числа; запись пропускается.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: le champ %2 manque ou ne contient pas un texte&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Запись %1: поле %2 отсутствует или не содержит текста; запись пропускается.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son identifiant (champ VWCID) est vide&#xa0;; l&apos;enregistrement est ignoré.</source>
        <translation>Запись %1: её идентификатор (поле VWCID) пуст; запись пропускается.</translation>
    </message>
    <message>
        <source>Enregistrement %1&#xa0;: son numéro d&apos;ordre (champ VWSRT) vaut -1, qui écarte un enregistrement&#xa0;; il est ignoré.</source>
        <translation>Запись %1: её порядковый номер (поле VWSRT) равен -1, что исключает запись; она пропускается.</translation>
    </message>
</context>
<context>
    <name>CatalogReadMessages</name>
    <message>
        <source>au premier niveau du catalogue</source>
        <translation>на верхнем уровне каталога</translation>
    </message>
    <message>
        <source>dans le dossier «&#xa0;%1&#xa0;»</source>
        <translation>в папке «%1»</translation>
    </message>
    <message>
        <source>dans l&apos;ouvrage «&#xa0;%1&#xa0;»</source>
        <translation>в материале «%1»</translation>
    </message>
    <message>
        <source>dans «&#xa0;%1&#xa0;»</source>
        <translation>в «%1»</translation>
    </message>
    <message>
        <source>Un dossier sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: donnez-lui un nom dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Папка без имени %1 пропускается вместе со всем содержимым: задайте ей имя в файле, чтобы она была прочитана.</translation>
    </message>
    <message>
        <source>Un lien sans nom %1 est ignoré&#xa0;: donnez-lui dans le fichier le nom de l&apos;ouvrage qu&apos;il désigne.</source>
        <translation>Ссылка без имени %1 пропускается: задайте ей в файле имя материала, на который она указывает.</translation>
    </message>
    <message>
        <source>Un élément sans nom %1 est ignoré avec tout ce qu&apos;il contient&#xa0;: son code (l&apos;attribut %2) est vide ou absent. Donnez-lui un code dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Элемент без имени %1 пропускается вместе со всем содержимым: его код (атрибут %2) пуст или отсутствует. Задайте ему код в файле, чтобы он был прочитан.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: l&apos;un de ses attributs n&apos;a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour que l&apos;élément soit lu.</source>
        <translation>Элемент «%1» %2 пропускается вместе со всем содержимым: у одного из его атрибутов нет номера. Задайте этому атрибуту номер (id) в файле, чтобы элемент был прочитан.</translation>
    </message>
    <message>
        <source>L&apos;attribut «&#xa0;%1&#xa0;» de l&apos;élément «&#xa0;%2&#xa0;» est ignoré&#xa0;: son numéro n&apos;est pas un nombre entier. Corrigez-le dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Атрибут «%1» элемента «%2» пропускается: его номер не является целым числом. Исправьте его в файле, чтобы он был прочитан.</translation>
    </message>
    <message>
        <source>L&apos;élément «&#xa0;%1&#xa0;» %2 est ignoré avec tout ce qu&apos;il contient&#xa0;: il n&apos;a aucun attribut. Donnez-lui au moins son code (l&apos;attribut %3) dans le fichier pour qu&apos;il soit lu.</source>
        <translation>Элемент «%1» %2 пропускается вместе со всем содержимым: у него нет ни одного атрибута. Задайте ему в файле хотя бы код (атрибут %3), чтобы он был прочитан.</translation>
    </message>
    <message>
        <source>L&apos;ouvrage «&#xa0;%1&#xa0;» %2 porte le nom d&apos;un autre ouvrage du catalogue (aux majuscules près)&#xa0;: il est renommé «&#xa0;%3&#xa0;». Donnez-lui un autre nom si celui-ci ne convient pas.</source>
        <translation>Материал «%1» %2 носит имя другого материала каталога (без учёта регистра): он переименован в «%3». Задайте ему другое имя, если это не подходит.</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être lu. %2</source>
        <translation>Не удаётся прочитать каталог %1. %2</translation>
    </message>
    <message>
        <source>Le catalogue %1 ne peut pas être ouvert. %2 Vérifiez qu&apos;il existe toujours et que vous avez le droit de le lire.</source>
        <translation>Не удаётся открыть каталог %1. %2 Проверьте, что он всё ещё существует и что у вас есть право его читать.</translation>
    </message>
</context>
<context>
    <name>ElementCommands</name>
    <message>
        <source>Dossier</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ouvrage</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Composant</source>
        <translation>Компонент</translation>
    </message>
    <message>
        <source>Ajout</source>
        <translation>Добавление</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Déplacement vers dossier</source>
        <translation>Перемещение в папку</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer cet élément&#xa0;?</source>
        <translation>Вы действительно хотите удалить этот элемент?</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments&#xa0;?</source>
        <translation>Вы действительно хотите удалить эти элементы?</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été supprimé, il est encore utilisé en tant que lien.</source>
        <translation>Один элемент не удалён: он ещё используется как ссылка.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été supprimés, il sont encore utilisé en tant que lien.</source>
        <translation>Некоторые элементы не удалены: они ещё используются как ссылки.</translation>
    </message>
    <message>
        <source>Couper/Coller</source>
        <translation>Вырезать/Вставить</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>ElementPasteMessages</name>
    <message>
        <source>Un élément coupé ne peut pas être collé dans lui-même ni dans l&apos;un de ses enfants.</source>
        <translation>Вырезанный элемент нельзя вставить в него самого или в один из его дочерних элементов.</translation>
    </message>
    <message>
        <source>Un élément n&apos;a pas été remplacé, il est encore utilisé en tant que lien&#xa0;: sa copie a été ajoutée à côté.</source>
        <translation>Один элемент не заменён: он ещё используется как ссылка. Его копия добавлена рядом.</translation>
    </message>
    <message>
        <source>Des éléments n&apos;ont pas été remplacés, ils sont encore utilisés en tant que lien&#xa0;: leurs copies ont été ajoutées à côté.</source>
        <translation>Некоторые элементы не заменены: они ещё используются как ссылки. Их копии добавлены рядом.</translation>
    </message>
    <message>
        <source>Des liens n&apos;ont pas été collés&#xa0;: le catalogue n&apos;a plus d&apos;ouvrage de ce nom.</source>
        <translation>Некоторые ссылки не вставлены: в каталоге больше нет материала с таким именем.</translation>
    </message>
</context>
<context>
    <name>ElementPasteQuestions</name>
    <message>
        <source>Où voulez-vous ajouter cet élément&#xa0;?</source>
        <translation>Куда добавить этот элемент?</translation>
    </message>
    <message>
        <source>Où voulez-vous ajouter ces éléments&#xa0;?</source>
        <translation>Куда добавить эти элементы?</translation>
    </message>
    <message>
        <source>Racine de la hiérarchie</source>
        <translation>Корень иерархии</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient 1 enfant. Voulez-vous l&apos;ajouter également&#xa0;?</source>
        <translation>«%1» содержит 1 дочерний элемент. Добавить и его?</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» contient des enfants. Voulez-vous les ajouter également&#xa0;?</source>
        <translation>«%1» содержит дочерние элементы. Добавить и их?</translation>
    </message>
    <message>
        <source>Avec l&apos;enfant</source>
        <translation>С дочерним элементом</translation>
    </message>
    <message>
        <source>Avec les enfants</source>
        <translation>С дочерними элементами</translation>
    </message>
    <message>
        <source>Sans l&apos;enfant</source>
        <translation>Без дочернего элемента</translation>
    </message>
    <message>
        <source>Sans les enfants</source>
        <translation>Без дочерних элементов</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» existe déjà&#xa0;!</source>
        <translation>«%1» уже существует!</translation>
    </message>
    <message>
        <source>Que souhaitez-vous faire&#xa0;?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message numerus="yes">
        <source>%n éléments existent déjà&#xa0;!</source>
        <translation>
            <numerusform>%n элемент уже существует!</numerusform>
            <numerusform>%n элемента уже существуют!</numerusform>
            <numerusform>%n элементов уже существуют!</numerusform>
        </translation>
    </message>
    <message>
        <source>Mettre à jour et ses enfants</source>
        <translation>Обновить вместе с дочерними</translation>
    </message>
    <message>
        <source>Remplacer et ses enfants</source>
        <translation>Заменить вместе с дочерними</translation>
    </message>
    <message>
        <source>Dupliquer et ses enfants</source>
        <translation>Дублировать вместе с дочерними</translation>
    </message>
</context>
<context>
    <name>SearchFilterWidget</name>
    <message>
        <source>Supprimer cet attribut de la liste</source>
        <translation>Удалить этот атрибут из списка</translation>
    </message>
    <message>
        <source>Fichier INI</source>
        <translation>Файл INI</translation>
    </message>
</context>
</TS>
