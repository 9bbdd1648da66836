/*
 * Builds the two-level tree of help topics: sections at the top, their articles below. Two
 * constant tables hold the content; each section names a run of consecutive entries in the article
 * table by start index and count. load() walks the sections, translates the titles, has
 * help_add_article() make the article rows and hands the finished tree to the model. An article
 * row carries its help id under type_role, while a section row carries none, which lets a view
 * tell them apart.
 */
#include "helpcontents.h"

#include "foundation/elementkinds.h"
#include "foundation/helpids.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"

#include <QCoreApplication>
#include <QStandardItem>
#include <QStandardItemModel>

#include <array>

namespace {

// Sections and articles share this height in pixels, so the rows of both levels line up evenly.
constexpr int row_height = 30;

struct HelpArticle
{
    // The address of the id, not a copy: the table can be built before the string it points to has
    // been constructed, because the text is read only in load(). That call must therefore come
    // after static initialisation.
    const QString *id;
    // Source text in UTF-8, used as the key for the translation lookup; changing a word here
    // detaches the existing translations of that title.
    const char *title;
};

// A section owns the articles from first up to, but not including, first + count. "Tarvelo" has 5
// and 6, so it takes indexes 5 to 10 and the next section starts at 11.
struct HelpSection
{
    const char *title;
    // Held by address for the same reason as the article id, and dereferenced when the row is
    // made.
    const QString *icon;
    int first; // index of its first article
    int count;
    // False for a title that is a product name: it is shown as written and is not marked for
    // translation.
    bool translated;
};

// The order matters, since sections refer to entries by position. An article added to a section
// goes inside that section's run, and article_count must grow with it: an array longer than its
// list is padded with null pointers, which load() would dereference. QT_TRANSLATE_NOOP only marks
// the text for the translation tools and returns it unchanged, so the titles stay in the source
// language here.
const std::array<HelpArticle, HelpContents::article_count> help_articles = {{
    {&help_interface_presentat, QT_TRANSLATE_NOOP("HelpWidget", "Présentation du Quillory Editor")},
    {&help_interface_actionbar, QT_TRANSLATE_NOOP("HelpWidget", "Interface : ActionBar")},
    {&help_interface_hierarchy, QT_TRANSLATE_NOOP("HelpWidget", "Interface : Hiérarchie")},
    {&help_interface_attribute, QT_TRANSLATE_NOOP("HelpWidget", "Interface : Attributs")},
    {&help_interface_langue, QT_TRANSLATE_NOOP("HelpWidget", "Changer la langue")},
    {&help_tarvelo_connect_prj,
     QT_TRANSLATE_NOOP("HelpWidget", "Connecter un catalogue à un projet")},
    {&help_tarvelo_display,
     QT_TRANSLATE_NOOP("HelpWidget", "Configurer l'affichage de votre catalogue dans Tarvelo")},
    {&help_tarvelo_material,
     QT_TRANSLATE_NOOP("HelpWidget", "Choisir un ouvrage de votre catalogue dans Tarvelo")},
    {&help_tarvelo_report, QT_TRANSLATE_NOOP("HelpWidget", "Créer un quantitatif")},
    {&help_tarvelo_refresh, QT_TRANSLATE_NOOP("HelpWidget", "Rafraichir les données Tarvelo")},
    {&help_tarvelo_error, QT_TRANSLATE_NOOP("HelpWidget", "Lire les rapports d'erreurs d'Tarvelo")},
    {&help_cat_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un catalogue")},
    {&help_cat_new_cat, QT_TRANSLATE_NOOP("HelpWidget", "Nouveau catalogue")},
    {&help_cat_convert,
     QT_TRANSLATE_NOOP("HelpWidget", "Convertir une base de données Zorv en catalogue")},
    {&help_cat_open_cat, QT_TRANSLATE_NOOP("HelpWidget", "Ouvrir un catalogue")},
    {&help_cat_settings, QT_TRANSLATE_NOOP("HelpWidget", "Modifier les paramètres du catalogue")},
    {&help_cat_recent, QT_TRANSLATE_NOOP("HelpWidget", "Gérer la liste des catalogues récents")},
    {&help_cat_save, QT_TRANSLATE_NOOP("HelpWidget", "Enregistrer un catalogue")},
    {&help_cat_save_as, QT_TRANSLATE_NOOP("HelpWidget", "Dupliquer un catalogue")},
    {&help_cat_update,
     QT_TRANSLATE_NOOP("HelpWidget", "Mettre à jour les catalogues de vos projets")},
    {&help_cat_restore, QT_TRANSLATE_NOOP("HelpWidget", "Restaurer une sauvegarde")},
    {&help_folder_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un dossier")},
    {&help_folder_new, QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouveau dossier")},
    {&help_folder_del, QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un dossier")},
    {&help_folder_copy, QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un dossier")},
    {&help_folder_paste, QT_TRANSLATE_NOOP("HelpWidget", "Coller un dossier")},
    {&help_folder_icon, QT_TRANSLATE_NOOP("HelpWidget", "Changer icône dossier")},
    {&help_material_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un ouvrage")},
    {&help_material_new, QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouvel ouvrage")},
    {&help_material_del, QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un ouvrage")},
    {&help_material_copy, QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un ouvrage")},
    {&help_material_paste, QT_TRANSLATE_NOOP("HelpWidget", "Coller un ouvrage")},
    {&help_component_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un composant")},
    {&help_component_new, QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouveau composant")},
    {&help_component_del, QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un composant")},
    {&help_component_copy, QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un composant")},
    {&help_component_paste, QT_TRANSLATE_NOOP("HelpWidget", "Coller un composant")},
    {&help_link_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un lien")},
    {&help_link_new, QT_TRANSLATE_NOOP("HelpWidget", "Créer un nouveau lien")},
    {&help_link_del, QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un lien")},
    {&help_link_copy, QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un lien")},
    {&help_link_paste, QT_TRANSLATE_NOOP("HelpWidget", "Coller un lien")},
    {&help_attribute_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est-ce qu'un attribut")},
    {&help_attribute_new, QT_TRANSLATE_NOOP("HelpWidget", "Ajouter un attribut")},
    {&help_attribute_fav, QT_TRANSLATE_NOOP("HelpWidget", "Gérer vos favoris d'attributs")},
    {&help_attribute_del, QT_TRANSLATE_NOOP("HelpWidget", "Supprimer un attribut")},
    {&help_attribute_copy, QT_TRANSLATE_NOOP("HelpWidget", "Couper/Copier un attribut")},
    {&help_attribute_paste, QT_TRANSLATE_NOOP("HelpWidget", "Coller un attribut")},
    {&help_attribute_order,
     QT_TRANSLATE_NOOP("HelpWidget", "Gérer l'ordre d'affichage des attributs")},
    {&help_formula_what, QT_TRANSLATE_NOOP("HelpWidget", "Fonctionnement des formules")},
    {&help_formula_editor, QT_TRANSLATE_NOOP("HelpWidget", "L'éditeur de formules")},
    {&help_formula_new, QT_TRANSLATE_NOOP("HelpWidget", "Créer une formule")},
    {&help_formula_search,
     QT_TRANSLATE_NOOP("HelpWidget", "Rechercher les formules contenant des erreurs")},
    {&help_formula_function, QT_TRANSLATE_NOOP("HelpWidget", "Aide Tarvelo : Les fonctions")},
    {&help_formula_attribute, QT_TRANSLATE_NOOP("HelpWidget", "Aide Tarvelo : Les attributs")},
    {&help_formula_door, QT_TRANSLATE_NOOP("HelpWidget", "Aide Tarvelo : Les Portes et fenêtres")},
    {&help_formula_fav_save,
     QT_TRANSLATE_NOOP("HelpWidget", "Enregistrer une formule dans mes favoris")},
    {&help_formula_fav_use, QT_TRANSLATE_NOOP("HelpWidget", "Utiliser une formule de vos favoris")},
    {&help_formula_fav_manage, QT_TRANSLATE_NOOP("HelpWidget", "Gérer vos favoris de formule")},
    {&help_search_cat, QT_TRANSLATE_NOOP("HelpWidget", "Rechercher dans votre catalogue")},
    {&help_search_filter, QT_TRANSLATE_NOOP("HelpWidget", "Gérer les filtres de la recherche")},
    {&help_replace_cat, QT_TRANSLATE_NOOP("HelpWidget", "Rechercher et remplacer")},
    {&help_model_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est ce qu'un modèle")},
    {&help_model_new, QT_TRANSLATE_NOOP("HelpWidget", "Créer un modèle")},
    {&help_model_manage, QT_TRANSLATE_NOOP("HelpWidget", "Gérer les attributs d'un modèle")},
    {&help_model_modify, QT_TRANSLATE_NOOP("HelpWidget", "Gérer les modèles")},
    {&help_model_import, QT_TRANSLATE_NOOP("HelpWidget", "Importer/exporter un modèle")},
    {&help_library_what, QT_TRANSLATE_NOOP("HelpWidget", "Qu'est ce qu'une bible externe")},
    {&help_library_new, QT_TRANSLATE_NOOP("HelpWidget", "Ajouter une bible externe")},
    {&help_library_manage, QT_TRANSLATE_NOOP("HelpWidget", "Gérer vos bibles externes")},
    {&help_library_import,
     QT_TRANSLATE_NOOP("HelpWidget", "Importer des éléments dans votre catalogue")},
    {&help_library_sync,
     QT_TRANSLATE_NOOP("HelpWidget", "Synchroniser les éléments de votre catalogue")},
}};

// The runs follow each other without gap or overlap: each first equals the previous first plus its
// count, as in 11 + 10 = 21 for the section after "Catalogue". The last run, 67 + 5, ends at 72,
// the number of articles. Adding one article therefore means raising the count of its section and
// the first of every section after it; otherwise articles slip into a neighbouring section.
const std::array<HelpSection, HelpContents::section_count> help_sections = {{
    {QT_TRANSLATE_NOOP("HelpWidget", "Introduction"), &app_icon, 0, 5, true},
    {"Tarvelo", &tarvelo_icon, 5, 6, false},
    {QT_TRANSLATE_NOOP("HelpWidget", "Catalogue"), &catalog_icon, 11, 10, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Dossier"), &folder_icon, 21, 6, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Ouvrage"), &material_icon, 27, 5, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Composant"), &component_icon, 32, 5, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Lien"), &link_icon, 37, 5, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Attribut"), &attribute_icon, 42, 7, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Formule"), &formula_icon, 49, 7, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Favoris de formule"), &formula_favorite_icon, 56, 3, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Rechercher"), &search_icon, 59, 2, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Rechercher et remplacer"), &search_replace_icon, 61, 1, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Modèle"), &attribute_model_show_icon, 62, 5, true},
    {QT_TRANSLATE_NOOP("HelpWidget", "Bible externe"), &external_bdd_option_icon, 67, 5, true},
}};

} // namespace

// The new item has no parent yet and belongs to the caller until it is appended to a row.
QStandardItem *HelpContents::help_add_article(const QString &title, const QString &link)
{
    auto *item = new QStandardItem(get_icon(help_icon), title);
    // The hint fixes the height only; a width of 0 asks for no space of its own.
    item->setSizeHint(QSize(0, row_height));
    // Without a link the role stays unset, so reading it gives an invalid QVariant rather than an
    // empty string.
    if (!link.isEmpty())
        item->setData(link, type_role);
    return item;
}

// Appends to the model without clearing it, so the caller passes an empty one; a second call on
// the same model would put another column beside the first. The titles are translated at this
// moment, so a change of language shows only after a new load.
void HelpContents::load(QStandardItemModel *model)
{
    QList<QStandardItem *> sections;
    for (const HelpSection &section : help_sections) {
        // The context must be the same "HelpWidget" as in the tables' marks, or the lookup finds
        // nothing and returns the source text.
        const QString title = section.translated
                                  ? QCoreApplication::translate("HelpWidget", section.title)
                                  : QString::fromUtf8(section.title);
        auto *row = new QStandardItem(get_icon(*section.icon), title);
        row->setSizeHint(QSize(0, row_height));
        QList<QStandardItem *> articles;
        for (int i = section.first; i < section.first + section.count; ++i) {
            // at() checks the index, so a section whose run goes past the table throws
            // std::out_of_range instead of reading beyond it.
            const HelpArticle &article = help_articles.at(std::size_t(i));
            articles.append(help_add_article(
                QCoreApplication::translate("HelpWidget", article.title), *article.id));
        }
        // The section row takes ownership of its articles here, and the model later takes the
        // section rows, so nothing needs deleting in this function.
        row->appendRows(articles);
        sections.append(row);
    }
    // One column holding all the sections makes each of them a top-level row, in table order.
    model->appendColumn(sections);
}
