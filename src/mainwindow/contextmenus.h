#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ActionBar;
class ClipboardDatas;
class MyContextMenu;
class QStandardItem;

// The context menus of the catalog tree and of the attribute panel. They hold no logic: each
// entry runs a command of the bar, the document or the main window, and is offered when the
// toolbar button of the same command is enabled. Both menus are refilled at each right click;
// their sub-menus live until the next filling.
class ContextMenus : public QObject
{
    Q_OBJECT

public:
    // One attribute model offered by an add sub-menu.
    struct ModelEntry
    {
        QString name;
        QIcon icon;
        QString tooltip;
        QString kind;
    };

    // The one instance of the bar, made on first use.
    static ContextMenus *of(ActionBar *bar);
    explicit ContextMenus(ActionBar *bar);
    ~ContextMenus() override;

    // Fill the menus for the state of this moment (false when no catalog is open); the
    // context-menu slots then show them at the clicked point.
    bool hierarchie_menu_fill();
    bool attribut_menu_fill();
    void hierarchie_menu_contextuel(const QPoint &point);
    void attribut_menu_contextuel(const QPoint &point);

    MyContextMenu *hierarchie_sous_menu_ajouter(const QString &kind, const QString &help_id);
    MyContextMenu *hierarchie_sous_menu_lien();
    MyContextMenu *hierarchy_sub_menu_paste(const ClipboardDatas &clipboard, const QString &kind,
                                            const QString &title, const QString &help_id);
    // Commands reached through the document or other windows, set to the real ones on
    // construction; an empty one does nothing.
    std::function<void(const QString &title, const QString &kind, const QString &id)> paste_action;
    std::function<void()> material_to_new_folder;
    std::function<bool(const QList<QStandardItem *> &selection)> attribute_paste_is_valid;
    // Models of a kind ("Attribute": of every kind) and adding an element or rows from one.
    std::function<QList<ModelEntry>(const QString &kind)> models_of_kind;
    std::function<void(const QString &kind, const QString &model_name)> model_add;
    std::function<void(const QString &material_name)> search_link;

    // The kind labels shown in the menus.
    static QString kind_label(const QString &kind);

    // The tree's menu as a table (contextmenus.cpp): sections of entries, each offered by the
    // state of its command's button or by a rule of its own.
    struct TreeState;
    struct TreeEntry;
    struct TreeSection;

private:
    static const std::vector<TreeSection> &tree_sections();
    void tree_entry_add(const TreeState &state, const TreeEntry &entry);
    MyContextMenu *new_sub_menu(const QString &help_id);
    // Empties the menu and drops the sub-menus of the last one shown; false without an open
    // catalog, when the menu stays empty.
    bool menu_restart(MyContextMenu *menu);
    bool attribute_clipboard_pastable() const;

    ActionBar *bar;
    std::vector<std::unique_ptr<MyContextMenu>> m_sub_menus;
};
