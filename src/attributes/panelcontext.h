#pragma once

#include "panelorder.h"

#include <QString>

#include <functional>

class AttributesDetailLoader;
class CatalogDatas;
class Hierarchy;
class QListWidget;
class QStandardItem;
class TarveloDatas;

// What the panel's rows reach outside the panel. The main window and its action bar fill it
// once; a hook left empty does nothing.
struct PanelContext
{
    CatalogDatas *catalog = nullptr;
    Hierarchy *hierarchy = nullptr;
    TarveloDatas *tarvelo = nullptr;
    QListWidget *panel = nullptr;
    // The panel's builder (set by itself), whose width_changed signal rows may follow.
    AttributesDetailLoader *loader = nullptr;

    // The main window's refresh of the attribute edit buttons.
    std::function<void()> attribut_clic;
    // The title row's buttons: add attributes, choose an order, open the custom order window.
    std::function<void()> attributs_ajouter;
    std::function<void(int order, int column, bool custom)> attributes_order_changed;
    std::function<void()> attributes_order_custom_clicked;
    // A material's description changed: the links naming it take the new one. Left empty, the
    // panel writes the links of the shown catalog itself.
    std::function<void(const QString &material_name, const QString &description)>
        material_desc_changed;
    // A material's title changed: its links and the catalog's name lists follow. Left empty,
    // the panel renames the links of the shown catalog itself.
    std::function<void(const QString &old_title, const QString &new_title)> material_code_renamed;
    // The code row's number button: the catalog settings dialog.
    std::function<void()> catalog_settings;
    // The link row's jumps to a material, or to a component of a material.
    std::function<void(const QString &material)> goto_material;
    std::function<void(const QString &material, const QString &component)> goto_component;
    // Closes the formula editor window (it first offers to save a changed formula); rows call
    // it before opening a menu, a file picker or a popup of their own.
    std::function<void()> formula_widget_close;
    // The main window's display order.
    std::function<OrderState()> order_state;

    // The loaded host version; empty without host data.
    QString host_version() const;
    // The root of the shown catalog's tree; null without one.
    QStandardItem *shown_root() const;
};
