#pragma once

#include "tarvelopaths.h"
#include "versiondatas.h"

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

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

    // Attribute table: column 0 the number, column 1 the name.
    QStandardItemModel *attribute_model = nullptr;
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

signals:
    void autocompletion_refresh_signal();

private:
    void default_catalog_find();
    static QString find_in_model(const QStandardItemModel *model, int search_column,
                                 int result_column, const QString &text);

    bool m_silent = false;
    std::array<Loader, std::size_t(LoadStep::count)> m_loaders;
};
