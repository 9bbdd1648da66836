#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QStringList>

class AttributesDetailLoader;
class AttributesWidget;
class CatalogDatas;
class ChoicesWidget;
class Creation;
class Formula;
class Hierarchy;
class LinKAddAgain;
class LinkAdd;
class Mainwindow;
class Models;
class MyContextMenu;
class Number;
class WidgetPaste;
class ClipboardDatas;
class OrderWidget;
class PanelFiller;
class PanelRefresh;
class QPushButton;
class QStandardItem;
class QWidgetAction;
class TarveloDatas;
class Ui_MainWindow;
class WidgetHistory;
struct PanelRecord;

// The edit controller of the main window: gives the action bar's buttons, the catalog tree and
// the attribute panel their behaviour. It owns the popups it shows (model menus, context menus,
// the attribute-set choice, the undo and redo history) for its whole life and borrows
// everything else from the main window, which builds it once after the first catalog is open.
//
// Every change of the tree's selection keeps one element kind and rebuilds the attribute panel
// (a selection changes nothing in the catalog); commands that change attribute rows or their
// order end with hierarchie_selection_change.
class ActionBar : public QObject
{
    Q_OBJECT

public:
    explicit ActionBar(Mainwindow *qly);
    ~ActionBar() override;

    // --- Selection and the attribute panel

    void hierarchie_simple_clic();
    void hierarchie_double_clic(const QModelIndex &index);
    // The tree's selection changed: one kind is kept, then the panel is rebuilt.
    void hierarchie_gestion_selection();
    // Rebuilds the panel for the tree's selection.
    void hierarchie_selection_change();
    // Rebuilds the panel whenever something but its own editors changed the rows it shows.
    PanelRefresh *panel_refresh() const { return m_refresh; }
    // The external library window, when shown, follows the tree's current item.
    void library_selection_changed();
    bool attribute_load_list(const PanelRecord &record, const QModelIndex &element);

    // --- Display order of the panel

    void attributes_order_changed(int order, int column, bool custom);
    void attributes_order_custom_clicked();

    // --- Attributes

    // Opens the attribute chooser for the selected element.
    void attributs_ajouter();
    void attribute_add_list(const QStringList &numbers);
    void attributs_menu_afficher();

    // --- Undo and redo

    void undo_button_pressed();
    void redo_button_pressed();
    // The history popups under their buttons.
    void undo_menu();
    void redo_menu();
    void undo_action(const QList<int> &action_ids);
    void redo_action(const QList<int> &action_ids);

    // --- Tree commands

    void expand_menu_show();
    void collapse_menu_show();
    void monter();
    void descendre();
    // Adds one element per title (name, description) at the selection.
    // Materials and components get the attributes of the model named `model_name`.
    void item_ajouter_action(const QList<QPair<QString, QString>> &titles, const QString &kind,
                             const QString &model_name = QString());
    void folder_add();
    void material_add();
    void material_menu_show();
    void material_add_action(const QString &model_name);
    void component_add_action(const QString &model_name);
    // Adds the attributes of a model to the selected materials and components.
    void attribut_lancer_creation(const QString &model_name);
    // One row of a model menu: the model's name button and its options button.
    QWidgetAction *menu_deroulant_chemin(MyContextMenu *menu, const QString &model_name,
                                         const QString &icon, int row, const QString &kind,
                                         const QString &tooltip);
    void component_add();
    void component_menu_show();
    // The new-link dialog for the current material (a component or link stands for its own).
    void link_add();
    // The links already in the catalog: a popup under its button, or a window of its own.
    void link_menu_show(bool popup = true);
    // The link list button: the popup.
    void link_menu_popup();
    // Inserts the chosen [material, description] links at the selection.
    void lien_ajouter_action(const QList<QStringList> &links);
    void hierarchie_supprimer();
    void hierarchy_cut();
    void hierarchy_copy();
    void hierarchie_coller();
    void hierarchie_coller_menu_afficher();
    // Adds one kind's section to the paste chooser.
    void hierarchie_coller_menu_creation(const ClipboardDatas *clipboard, const QString &kind);
    void hierarchy_modele_save();
    // A choice of the paste chooser or of a context menu: one entry, or the whole clipboard.
    void hierarchy_paste_action(const QString &title, const QString &kind,
                                const QString &id = QStringLiteral("0"), bool whole = false);
    void hierarchie_bible_afficher();
    void hierarchie_menu_contextuel(const QPoint &point);
    void attribut_menu_contextuel(const QPoint &point);

    // Entries of the context menus that carry a submenu run their default action on a click.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Borrowed from the main window.
    Mainwindow *qly;
    Ui_MainWindow *ui;
    Hierarchy *hierarchy;
    CatalogDatas *catalog;
    TarveloDatas *tarvelo;
    Creation *creation;
    Formula *formula_editor_widget;
    AttributesWidget *attributes_widget = nullptr;
    AttributesDetailLoader *attributes_detail_loader = nullptr;
    Models *models_widget = nullptr;

    // Owned, shown when used.
    MyContextMenu *material_menu = nullptr;
    MyContextMenu *component_menu = nullptr;
    MyContextMenu *attribute_menu = nullptr;
    MyContextMenu *hierarchy_menu = nullptr;
    MyContextMenu *detail_menu = nullptr;
    ChoicesWidget *choices_widget = nullptr;
    WidgetHistory *undo_widget = nullptr;
    WidgetHistory *redo_widget = nullptr;
    // The multiple-add dialog (a window of its own, without parent).
    Number *number_widget = nullptr;
    WidgetPaste *paste_widget = nullptr;
    // The display-order dialog, kept for the window's life.
    OrderWidget *order_widget = nullptr;
    // The add-link dialogs (windows of their own, without parent).
    LinkAdd *link_add_widget = nullptr;
    LinKAddAgain *link_again_widget = nullptr;

private:
    void buttons_connect();
    // An add command: one element, or the multiple-add dialog with Control or Shift alone.
    void add_command(const QString &kind, const QString &model_name = QString());
    // Fills a model menu (a title, then one row per model) and shows it under its button.
    void model_menu_show(MyContextMenu *menu, const QString &kind, QPushButton *button, bool modal);
    // Whether an edit button acts on attribute rows rather than tree elements.
    bool edit_on_attributes(const QPushButton *button) const;
    void views_connect();
    void panel_context_set();
    // The link row's jumps: the search ends, then the material (or its component) is selected;
    // the user is told when the tree does not show it.
    void goto_material(const QString &name);
    void goto_component(const QString &material_name, const QString &component_name);
    // The rows the tree shows of the materials of that name.
    QList<QModelIndex> get_qm_filter_by_material_name(const QString &name) const;
    // Shows the pick-one dialog of the pending attribute sets of 18358.
    void attribute_set_choice();
    void history_popup(WidgetHistory *popup, QWidget *button);
    // Replays the records of those ids (newest first) until one is missing; the panel then
    // shows the values the replay left.
    void history_replay(const QList<int> &action_ids, bool undo);
    // Builds the attribute panel for the selection; returns the elements it shows.
    QList<QStandardItem *> panel_fill();
    // Has the panel's editors for the rows of the catalog's first elements built when the
    // event loop is idle, so that the first selections find them ready.
    void panel_stock();
    // After a rebuild: the formula editor moves to the same attribute of the new element.
    void formula_follow(const QString &number);

    // The selection changes of a command or a replay rebuild the panel once, at its end, not
    // at each row of the selection it takes out or puts back.
    bool selection_deferred() const;
    void deferred_selection_follow();
    // After a command of the tree: the panel and the library window follow the selection,
    // unless the command's end built the panel for it (m_ends_followed was `ends_before` before
    // the command) and nothing the panel shows changed since.
    void command_selection_follow(int ends_before);

    PanelFiller *m_filler;
    PanelRefresh *m_refresh;
    bool m_replaying = false;
    bool m_selection_pending = false;
    // The ends of commands and replays whose selection the panel followed.
    int m_ends_followed = 0;
};
