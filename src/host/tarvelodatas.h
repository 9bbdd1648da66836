#pragma once

#include "attributegroups.h"
#include "attributeregistry.h"
#include "attributesettemplates.h"
#include "definitionfolders.h"
#include "hostlists.h"
#include "siblingtitles.h"
#include "tarvelopaths.h"
#include "valuelist.h"
#include "versiondatas.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Creation;
class FormulaServices;
class HostFormulaDefinitions;
class QStandardItem;
class QStandardItemModel;

// The host data object: the installed host versions, and the definitions of the host version of
// the open catalog, reloaded by tarvelo_loading() each time a catalog is opened.
class TarveloDatas : public QObject
{
    Q_OBJECT

public:
    // The loads of tarvelo_loading() that follow the folders, in their fixed order. The order
    // carries their dependencies: the value lists feed the definitions' choice lists, the
    // groups feed the definitions' group texts, the lists are bound to their attributes by the
    // definitions, and the formula functions need the attribute names.
    enum class LoadStep
    {
        row_factory_caches, // the row factory's value and formula caches emptied
        user_value_lists,   // value lists of the catalog's user folder
        layers,             // layers, then pens, then line types
        fillings,           // patterns, then hatchings, then surface styles
        ifc_classes,
        attribute_groups,
        units,        // units of attribute 202
        rooms,        // room lists 231, 232, 233, 235
        enumerations, // attribute 339, then attribute 18358
        attribute_definitions,
        formula_functions, // script and VBScript functions, object names, name pattern, completion
        count
    };
    // A loader logs its own failures and leaves its lists empty or partly filled; it never
    // stops the load.
    using Loader = std::function<void()>;

    // Finds the installed versions. Without any, the user is told (in the log alone when
    // `silent`) and versions_found() is false: the caller must then end the program with a
    // failure code.
    explicit TarveloDatas(bool silent = false, QObject *parent = nullptr);
    ~TarveloDatas() override;

    bool versions_found() const { return !versions_list.isEmpty(); }

    // Installed versions.
    bool chargement_versions();
    void get_all_registry_path(const QString &registry_path);
    // (version number, display name) of the version key at `text`; two empty texts when it
    // names no supported version or no free display name is left.
    QPair<QString, QString> registry_version_extractor(const QString &text) const;

    // Loads every definition of `version_tarvelo_current`, in the fixed order.
    void tarvelo_loading();
    // Makes the current version's folder object current; false when the version is unknown.
    bool load_all_paths();
    // Installs the loader of one step of tarvelo_loading(); an empty loader removes it.
    void set_loader(LoadStep step, Loader loader);

    // The folders the definition loaders read: the current version's and the catalog's.
    DefinitionFolders definition_folders() const;

    // Value lists of the catalog's user folder, attribute groups and favourites.
    bool tarvelo_asw_all_loading();
    static ValueList tarvelo_asw_loading(const QString &asw_file_path);
    void tarvelo_group_loading();
    const TextPairs &group_list() const { return m_groups.group_list(); }
    QString group_by_number_get(const QString &group_str, const QString &number_str,
                                bool import_number = false);
    void favorite_loading();

    // Units and fixed lists.
    void tarvelo_202_loading();
    static QString convert_unit(const QString &unit);
    // UnitList::unit_shown in the interface language.
    static QString unit_shown(const QString &text, const QStandardItemModel *list = nullptr);
    void tarvelo_339_loading();
    void tarvelo_ifc_loading();
    bool tarvelo_18358_loading();
    static QStringList tarvelo_18358_get_xml_list(const QString &folder_path);
    bool tarvelo_18358_add_items(const QStringList &attributes_object_list);

    // Layers, pens, line types and colours.
    bool tarvelo_layer_loading();
    void tarvelo_layer_add_item(const QString &layer_name, const QString &layer_number,
                                const QString &layer_id, QStandardItem *qs_parent = nullptr);
    bool tarvelo_pen_loading();
    bool tarvelo_line_loading();
    void tarvelo_color_loading();

    // Hatchings, patterns and surface styles.
    bool tarvelo_haching_loading();
    bool tarvelo_pattern_loading();
    bool tarvelo_style_loading();
    void tarvelo_style_add_item(const QString &name, const QString &number,
                                QStandardItem *qs_parent = nullptr);
    QString tarvelo_style_get_path() const;

    // Room lists, and a stored room code in the interface language's code.
    void tarvelo_231_loading();
    void tarvelo_232_loading();
    void tarvelo_233_loading();
    void tarvelo_235_loading();
    static QString translate_val_232(const QString &value_current = QString(),
                                     const QString &region = QString(), bool default_value = false);
    static QString translate_val_233(const QString &value_current = QString(),
                                     const QString &region = QString(), bool default_value = false);
    static QString translate_val_235(const QString &value_current = QString(),
                                     const QString &region = QString(), bool default_value = false);

    // The sibling program's attribute titles, from the database its settings name.
    bool bwl_get_attributes();

    // Attribute definitions of the current version, and the registration of one attribute
    // (also of the unknown numbers a catalog holds).
    bool tarvelo_attributes_loading();
    bool tarvelo_attribute_add(const QString &number_str, const QString &name, const QString &group,
                               const QString &value, const QString &datatype, const QString &option,
                               const QString &unit, const QString &uid, bool user,
                               bool import_number, std::optional<bool> modify,
                               std::optional<bool> visible, const QVariant &min_val,
                               const QVariant &max_val,
                               std::shared_ptr<QStandardItemModel> enumeration = nullptr,
                               bool unknown = false);
    // Object type names of the Std file "objekt.000" into the value-name tables "13" and "OBJ";
    // false, keeping the previous tables, without version folders or file.
    bool tarvelo_obj_names_loading();

    // Loaded once, at construction: the favourites, then the colour list.
    void chargements_attributs_fixes();

    // The name of the attribute with that number, and the number of the attribute with that
    // name (exact match first, then without regard to case); empty when none.
    QString find_number_by_number(const QString &number) const;
    QString find_number_by_name(const QString &name) const;

    // Display names of the Etc and Std catalog folders of every version ("Quillory 2025 - ETC"),
    // set and taken away, with a result message. False when no version is installed, and when
    // removing found no name to remove.
    bool tarvelo_customize_folder_name_apply();
    bool tarvelo_customize_folder_name_remove(bool message = true);

    // True when the host program of the current version is running; true as well when no
    // version is current, so that callers refuse.
    bool tarvelo_is_runnig() const;

    // Installed versions and the default catalog.
    VersionDatas version_datas;
    QStringList versions_list; // descending text order: "99", "2026", "2025_verif", "2025"
    QString catlog_default_file_path;

    // The open catalog, set by the catalog document before each load.
    QString version_tarvelo_current;
    TarveloPaths *tarvelo_paths = nullptr; // nothing before the first load
    QString catalog_user_path;
    QString user_attributes_xml_path;

    // Attribute definitions: the registry owns the tables, the fields below name them.
    AttributeRegistry attribute_registry;
    AttributesDict &attributes_dict = attribute_registry.attributes_dict;
    // Number, name (with its tooltip), data type letter, group text.
    QStandardItemModel *const attribute_model = attribute_registry.attribute_model;
    QStringList &attribute_name_list = attribute_registry.attribute_name_list;
    QHash<QString, QString> &conversions_dict = attribute_registry.conversions_dict;
    // Attribute number (or "GW", "OBJ") to its value-name table; overwritten entry by entry,
    // never emptied.
    EnumerationTranslations enumeration_translations;

    // Value lists of the catalog's user folder, and the user's favourite attributes (read once,
    // then edited in place by the attribute chooser).
    AswDict asw_dict;
    AttributeFavorites attribute_favorites;
    QStringList &material_favorite_list = attribute_favorites.material;
    QStringList &component_favorite_list = attribute_favorites.component;
    QStringList &formula_favorite_list = attribute_favorites.formula;

    // The sibling program's titles, read once.
    BwlDict bwl_dict;

    // Host choice lists (column 0 the key, column 1 the text shown).
    QStandardItemModel *model_units = nullptr;
    QStandardItemModel *model_339 = nullptr;
    QStandardItemModel *model_ifc = nullptr;
    QStandardItemModel *model_18358 = nullptr;
    // Attribute sets waiting for the user's choice; empty when none is pending.
    AttributeSetChoices tarvelo_18358_dict;
    QStandardItemModel *model_layers = nullptr;      // number, name, identifier
    QStandardItemModel *model_layers_view = nullptr; // tree: groups, subgroups, layers
    QStandardItemModel *model_line = nullptr;
    QStandardItemModel *model_pen = nullptr;
    QStandardItemModel *model_color = nullptr;
    QStandardItemModel *model_haching = nullptr;
    QStandardItemModel *model_pattern = nullptr;
    QStandardItemModel *model_style = nullptr;
    QStandardItemModel *model_style_view = nullptr; // tree: "Aucun", styles, groups
    QStandardItemModel *model_231 = nullptr;
    QStandardItemModel *model_232 = nullptr;
    QStandardItemModel *model_233 = nullptr;
    QStandardItemModel *model_235 = nullptr;
    // The choice list of attributes that have none: the single row ("-1", "").
    QStandardItemModel *model_none = nullptr;

    // Set by the catalog reader when the catalog's region is the interface language.
    bool formula_convert_name = false;
    // Whether formula boxes colour their brackets; read from the settings at construction.
    bool formula_color = true;
    // The unit list's settings file.
    QString unit_file_path;

    // Use lists of the icon and texture pickers: never cleared.
    QStringList icon_list;
    QStringList surface_all_list;
    QStringList surface_list;
    QStringList recent_icons_list;

    // The row factory through which every reader and command builds catalog rows; its caches
    // are emptied at each load.
    Creation *creation_line = nullptr;
    // The formula language of the current version: script functions, name pattern, completion
    // list, checker, readable form and name conversions.
    FormulaServices *formulas = nullptr;

public slots:
    // The answer of the pick-one dialog offering tarvelo_18358_dict: the chosen set and its
    // names, or an empty name and list when it was closed without a choice.
    bool tarvelo_18358_choise_end(const QString &name_attribut_set,
                                  const QStringList &attributes_object_list);

signals:
    void autocompletion_refresh_signal();
    // At the end of every tarvelo_loading(): tables built from the host data are rebuilt.
    void tarvelo_loaded_signal();

private:
    void install_loaders();

    void default_catalog_find();
    static QString find_in_model(const QStandardItemModel *model, int search_column,
                                 int result_column, const QString &text);

    bool m_silent = false;
    std::array<Loader, std::size_t(LoadStep::count)> m_loaders;
    AttributeGroups m_groups;
    std::unique_ptr<HostFormulaDefinitions> m_formula_definitions;
    std::unique_ptr<FormulaServices> m_formulas;
};
