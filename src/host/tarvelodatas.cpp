/*
 * Gathers the data of the installed host versions and serves it through one long-lived object. The
 * constructor creates the empty models, registers the step loaders and searches the registry for
 * versions; tarvelo_loading() later picks the folders of the current version and runs the loaders,
 * which refill the same models and tables. Many methods are thin: they pass members, the folders
 * from definition_folders() and the interface language to a reader class. The others look
 * attributes up, write or remove folder display names, and check for the host process.
 */
#include "tarvelodatas.h"

#include "attributedefinitionloader.h"
#include "colorpalette.h"
#include "creation.h"
#include "fixedenumerations.h"
#include "formulaservices.h"
#include "hostformuladefinitions.h"
#include "hosttables.h"
#include "layerloader.h"
#include "linetypeloader.h"
#include "objectnames.h"
#include "penloader.h"
#include "roomenumerations.h"
#include "surfacestyleloader.h"
#include "unitlist.h"
#include "valuelistreader.h"
#include "ztloader.h"

#include "foundation/apptext.h"
#include "foundation/attributenumberlists.h"
#include "foundation/folderdisplayname.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/registrytools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/unittables.h"
#include "foundation/usermessage.h"
#include "foundation/workpulse.h"
#include "platform/hostpath.h"
#include "platform/processlist.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>
#include <exception>
#include <functional>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("tarvelo_manage"), QStringLiteral("TarveloDatas"), function, detail});
}

bool is_file(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool is_folder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

const QString separator_line = QStringLiteral("-----------");

} // namespace

// Construction order: the row factory, the fields and settings, the sibling program's titles,
// the installed versions, then the favourites and the colour list. No definition of a version
// is loaded here: the first catalog opened brings them.
TarveloDatas::TarveloDatas(bool silent, QObject *parent) : QObject(parent), m_silent(silent)
{
    creation_line = new Creation(this, this);
    m_formula_definitions = std::make_unique<HostFormulaDefinitions>(*this);
    // FormulaServices is built on the definitions object, so that one has to exist first.
    // `formulas` is a plain pointer to the object that m_formulas owns.
    m_formulas = std::make_unique<FormulaServices>(*m_formula_definitions);
    formulas = m_formulas.get();

    const auto brackets = settings_get(app_setting_file, QStringLiteral("brackets_color_on"));
    // Colouring is on unless the setting is stored as the boolean false; a missing value or one of
    // another type counts as on.
    formula_color = !brackets || !brackets->is_boolean() || brackets->get<bool>();
    unit_file_path = settings_file_path(unit_list_file);
    model_none = new QStandardItemModel(this);
    model_none->appendRow({new QStandardItem(QStringLiteral("-1")), new QStandardItem(QString())});
    // The models are made once, with this object as their parent, and the loaders refill them
    // without replacing them. They must exist before the colour list is loaded below and before a
    // load step runs.
    for (QStandardItemModel **model :
         {&model_units, &model_339, &model_ifc, &model_18358, &model_layers, &model_layers_view,
          &model_line, &model_pen, &model_color, &model_haching, &model_pattern, &model_style,
          &model_style_view, &model_231, &model_232, &model_233, &model_235})
        *model = new QStandardItemModel(this);
    // The registry holds a pointer, so the titles read into bwl_dict further down are seen without
    // another assignment.
    attribute_registry.bwl_dict = &bwl_dict;
    attribute_registry.formula_translating = [this](const QString &formula) {
        return formulas->formula_translating(formula);
    };
    // This stores the step functions and runs none of them.
    install_loaders();

    // The result is not checked: without the sibling program's database the dictionary stays empty
    // and the start goes on.
    bwl_get_attributes();
    if (chargement_versions())
        chargements_attributs_fixes();
}

// Defined here, where the headers of the owned types are included, because a unique_ptr needs the
// complete type to delete its object.
TarveloDatas::~TarveloDatas() = default;

// ---------------------------------------------------------------------------------------------
// Installed versions

bool TarveloDatas::chargement_versions()
{
    // The walk fills versions_list and version_datas side by side, so an empty list means that no
    // usable version was found. The constructor then leaves out the favourites and colours.
    get_all_registry_path(host_registry_root.toString());

    if (versions_list.isEmpty()) {
        logger.print({QStringLiteral("recherche_donnees_tarvelo"),
                      QStringLiteral("Aucune version d'Tarvelo trouvée - liste versions vide")});
        const QString message = tr("Aucune version d'Tarvelo n'a pu être trouvée.");
        // A scripted install must never wait for a user.
        if (m_silent)
            log_line(QStringLiteral("chargement_versions"), message);
        else
            show_user_message(message, error_icon);
        return false;
    }

    // Text order: the four-digit years stand newest first, "99" before all of them.
    std::sort(versions_list.begin(), versions_list.end(), std::greater<QString>());
    default_catalog_find();
    return true;
}

void TarveloDatas::get_all_registry_path(const QString &registry_path)
{
    // Depth first, in the order of the subkeys, with an explicit stack: the registry file is
    // outside input, so neither its depth nor a key met twice may keep the walk going.
    struct Frame
    {
        QString path;
        QStringList subkeys;
        int next = 0;
    };
    QSet<QString> visited;
    std::vector<Frame> stack;
    // Registry key names ignore case, so the paths are compared in lower case. A key that is
    // missing or already seen adds no frame, and the walk goes on with the next subkey of its
    // parent.
    const auto enter = [&](const QString &path) {
        if (visited.contains(path.toLower()))
            return;
        visited.insert(path.toLower());
        const RegistryTools key(HKEY_LOCAL_MACHINE, path);
        if (!key.get_folder_exists()) {
            log_line(QStringLiteral("get_all_registry_path"),
                     QStringLiteral("error : key not found : ") + path);
            return;
        }
        QStringList names;
        for (const QVariant &subkey : key.get_keys(false))
            names.append(subkey.toString());
        stack.push_back({path, names, 0});
    };

    enter(registry_path);
    while (!stack.empty()) {
        // This reference is lost when enter() grows the vector or pop_back() removes the frame,
        // which is why `name` and `path` are copies taken before either call.
        Frame &frame = stack.back();
        if (frame.next >= frame.subkeys.size()) {
            stack.pop_back();
            continue;
        }
        // The index moves on before the descent, so the frame resumes at the following subkey once
        // the child is done.
        const QString name = frame.subkeys.at(frame.next++);
        const QString path = frame.path;
        // A subkey with the install root's name marks its parent as a possible version key;
        // subkeys with another name are entered.
        if (name != host_install_root) {
            enter(path + QLatin1Char('\\') + name);
            continue;
        }

        // A version key: the rest of its subkeys belong to that version.
        if (!path.endsWith(QLatin1String(".0"))) {
            // The parent does not end like "2024.0", so it is given up with its remaining subkeys.
            stack.pop_back();
            continue;
        }
        const auto [number, display_name] = registry_version_extractor(path);
        if (display_name.isEmpty()) {
            stack.pop_back();
            continue;
        }
        auto paths = std::make_unique<TarveloPaths>(number, display_name, path);
        if (paths->bad_config) {
            // The frame stays on the stack here, so the remaining subkeys of this key are still
            // walked.
            log_line(QStringLiteral("get_all_registry_path"),
                     QStringLiteral("tarvelo_paths.bad_config"));
            continue;
        }
        stack.pop_back();
        // The display name is the key in one container and the entry in the other. Both need it,
        // because the extractor compares new names with versions_list.
        version_datas.insert(display_name, std::move(paths));
        versions_list.append(display_name);
    }
}

QPair<QString, QString> TarveloDatas::registry_version_extractor(const QString &text) const
{
    // Takes the digits between a backslash and ".0": a key named "2024.0" gives "2024". The first
    // match in the path counts.
    static const QRegularExpression version_pattern(QStringLiteral("\\\\([0-9]+)\\.0"));
    const QRegularExpressionMatch match = version_pattern.match(text);
    if (!match.hasMatch()) {
        log_line(QStringLiteral("registry_version_extractor"),
                 QStringLiteral("no version number : ") + text);
        return {};
    }
    const QString number = match.captured(1);
    bool is_number = false;
    const int value = number.toInt(&is_number);
    // Versions below the first supported one are refused, with 99 as the exception. A run of
    // digits too long for int fails toInt() and is refused as well.
    if (!is_number || (value < first_tarvelo_version_int && value != 99))
        return {};

    const bool verification = text.contains(QLatin1String("verification"), Qt::CaseInsensitive);
    // The suffix keeps the two kinds of installation apart: "2024" and "2024_verif" can stand in
    // the list together.
    const QString name = verification ? number + QStringLiteral("_verif") : number;
    if (!versions_list.contains(name))
        return {number, name};
    // A name already taken gets a counter: a second "2024" becomes "2024 (0)", the next one "2024
    // (1)", up to "2024 (9)". The number returned beside it stays "2024". When all ten are taken
    // the version is dropped.
    for (int counter = 0; counter < 10; ++counter) {
        const QString counted = QStringLiteral("%1 (%2)").arg(name).arg(counter);
        if (!versions_list.contains(counted))
            return {number, counted};
    }
    log_line(QStringLiteral("registry_version_extractor"),
             verification ? QStringLiteral("match new name version verif error")
                          : QStringLiteral("match new name version error"));
    return {};
}

void TarveloDatas::default_catalog_find()
{
    const QString language = app_text.language();
    // The version found last is asked first.
    for (auto it = version_datas.rbegin(); it != version_datas.rend(); ++it) {
        TarveloPaths *paths = it->second.get();
        if (!paths->loaded)
            paths->load_paths();
        const QString folder = paths->etc_cat_path;
        if (folder.isEmpty())
            continue;

        // In French "Nolbe.xml" is tried first, then "Tarvelo_FR.xml", then "Tarvelo.xml". Another
        // language starts at the second form, for example "Tarvelo_DE.xml".
        QString candidate = HostPath::child(folder, QStringLiteral("Nolbe.xml"));
        if (language != QLatin1String("FR") || !is_file(candidate)) {
            candidate = HostPath::child(folder, QStringLiteral("Tarvelo_%1.xml").arg(language));
            if (!is_file(candidate))
                candidate = HostPath::child(folder, QStringLiteral("Tarvelo.xml"));
        }
        if (!is_file(candidate))
            continue;

        // Version 99 gives the default catalog only when it stands alone.
        if (paths->tarvelo_version != QLatin1String("99") || version_datas.size() == 1)
            catlog_default_file_path = candidate;
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Loading a version

void TarveloDatas::set_loader(LoadStep step, Loader loader)
{
    // `count` names no step and must not be used as an index. Setting a step again replaces its
    // loader, and an empty function makes tarvelo_loading() pass the step over.
    if (step == LoadStep::count)
        return;
    m_loaders[std::size_t(step)] = std::move(loader);
}

void TarveloDatas::tarvelo_loading()
{
    QElapsedTimer timer;
    timer.start();

    // The result is not checked: for an unknown version the steps run with the folders that were
    // already current. When there are none, the steps that test `tarvelo_paths` log it and return.
    load_all_paths();

    // Every step runs, whatever became of the ones before it.
    for (std::size_t step = 0; step < m_loaders.size(); ++step) {
        if (!m_loaders[step])
            continue;
        WorkPulse::now();
        // The steps are kept apart: one that throws is logged with its number, and the next still
        // runs. An exception not derived from std::exception would leave the method.
        try {
            m_loaders[step]();
        } catch (const std::exception &error) {
            log_line(QStringLiteral("tarvelo_loading"),
                     QStringLiteral("step %1 -- error : %2")
                         .arg(step)
                         .arg(QString::fromLocal8Bit(error.what())));
        }
    }

    logger.print(QStringLiteral("Tarvelo loaded : %1 ms").arg(timer.elapsed()));
    // Emitted after failed steps as well, so it tells listeners that the load has ended, not that
    // all of it worked.
    emit tarvelo_loaded_signal();
}

bool TarveloDatas::load_all_paths()
{
    // version_datas keeps ownership and `tarvelo_paths` points into it, so an entry has to stay
    // there for as long as it is current.
    TarveloPaths *paths = version_datas.value(version_tarvelo_current);
    if (!paths) {
        // The previous version's folders stay current.
        log_line(QStringLiteral("load_all_paths"),
                 QStringLiteral("version not found : ") + version_tarvelo_current);
        return false;
    }
    // A failed completion is logged by the folder object and does not stop the load.
    if (!paths->loaded)
        paths->load_paths();
    tarvelo_paths = paths;
    return true;
}

// Binds the load steps to the methods they run. The run follows the values of LoadStep, not the
// order of these calls, so moving a call here does not change it. The lambdas capture `this`, the
// object that stores them.
void TarveloDatas::install_loaders()
{
    // Rows and checks computed against the previous definitions must not be served again.
    set_loader(LoadStep::row_factory_caches, [this] {
        creation_line->clear_caches();
        formulas->clear_cache();
    });
    set_loader(LoadStep::user_value_lists, [this] { tarvelo_asw_all_loading(); });
    // Within a step the calls run in turn and a false result is ignored, but an exception ends the
    // step: if the layers throw, the pens and line types are not loaded.
    set_loader(LoadStep::layers, [this] {
        tarvelo_layer_loading();
        tarvelo_pen_loading();
        tarvelo_line_loading();
    });
    set_loader(LoadStep::fillings, [this] {
        tarvelo_pattern_loading();
        tarvelo_haching_loading();
        tarvelo_style_loading();
    });
    set_loader(LoadStep::ifc_classes, [this] { tarvelo_ifc_loading(); });
    set_loader(LoadStep::attribute_groups, [this] { tarvelo_group_loading(); });
    set_loader(LoadStep::units, [this] { tarvelo_202_loading(); });
    set_loader(LoadStep::rooms, [this] {
        tarvelo_231_loading();
        tarvelo_232_loading();
        tarvelo_233_loading();
        tarvelo_235_loading();
    });
    set_loader(LoadStep::enumerations, [this] {
        tarvelo_339_loading();
        tarvelo_18358_loading();
    });
    // This step is handed the models and dictionaries that other steps fill, which matters when
    // the values of LoadStep are reordered.
    set_loader(LoadStep::attribute_definitions, [this] { tarvelo_attributes_loading(); });
    set_loader(LoadStep::formula_functions, [this] {
        // The completion calls come last in the step, after both kinds of functions and the object
        // names have been read for the new version.
        formulas->tarvelo_python_functions_loading(tarvelo_paths);
        formulas->tarvelo_vbs_functions_loading(tarvelo_paths);
        tarvelo_obj_names_loading();
        formulas->autocompletion_pattern_creation();
        formulas->autocompletion_loading();
    });
}

bool TarveloDatas::tarvelo_obj_names_loading()
{
    if (!tarvelo_paths) {
        log_line(QStringLiteral("tarvelo_obj_names_loading"),
                 QStringLiteral("error : no version folders"));
        return false;
    }
    // The names are read into a local table first, so a failed read leaves both stored tables as
    // they were.
    EnumerationTable names;
    if (!read_object_names(tarvelo_paths->std_obj000, names))
        return false;
    // The same table serves the object attribute and the "@OBJ@" references.
    enumeration_translations.insert(QStringLiteral("13"), names);
    enumeration_translations.insert(QStringLiteral("OBJ"), names);
    return true;
}

DefinitionFolders TarveloDatas::definition_folders() const
{
    // Built anew on each call, so a loader gets the catalog and version of the moment. Without a
    // version just the two user folders are filled in and `current` is not set here; the surface
    // style loader tests that flag before it looks for a file.
    DefinitionFolders folders;
    folders.catalog = catalog_user_path;
    folders.user_xml = user_attributes_xml_path;
    if (!tarvelo_paths)
        return folders;
    folders.current = true;
    folders.std_path = tarvelo_paths->std_path;
    folders.std_xml = tarvelo_paths->std_xml_path;
    folders.etc_path = tarvelo_paths->etc_path;
    folders.etc_xml = tarvelo_paths->etc_xml_path;
    folders.host_language = tarvelo_paths->tarvelo_language;
    folders.version = tarvelo_paths->tarvelo_version;
    return folders;
}

// ---------------------------------------------------------------------------------------------
// Value lists, groups and favourites

bool TarveloDatas::tarvelo_asw_all_loading()
{
    // The lists come from the catalog folder, yet a current version is required before they are
    // read.
    if (!tarvelo_paths) {
        log_line(QStringLiteral("tarvelo_asw_all_loading"), QStringLiteral("no host version"));
        return false;
    }
    return ValueListReader::tarvelo_asw_all_loading(catalog_user_path, asw_dict);
}

ValueList TarveloDatas::tarvelo_asw_loading(const QString &asw_file_path)
{
    return ValueListReader::tarvelo_asw_loading(asw_file_path);
}

void TarveloDatas::tarvelo_group_loading()
{
    m_groups.tarvelo_group_loading();
}

QString TarveloDatas::group_by_number_get(const QString &group_str, const QString &number_str,
                                          bool import_number)
{
    return m_groups.group_by_number_get(group_str, number_str, import_number, attribute_favorites);
}

void TarveloDatas::favorite_loading()
{
    // Each settings key is paired with a pointer to its list, so one loop body fills all three. A
    // missing setting gives an empty list, which replaces the former content.
    for (const auto &[key, list] :
         {std::pair{QStringLiteral("material"), &material_favorite_list},
          std::pair{QStringLiteral("component"), &component_favorite_list},
          std::pair{QStringLiteral("formula"), &formula_favorite_list}}) {
        const auto value = settings_get(attribute_config_file, key);
        *list = convert_list_attribute_number(value ? json_text_list(*value) : QStringList());
    }
}

// ---------------------------------------------------------------------------------------------
// Units and fixed lists

void TarveloDatas::tarvelo_202_loading()
{
    UnitList::tarvelo_202_loading(model_units, enumeration_translations, app_text.language(),
                                  settings_list(unit_list_file));
}

QString TarveloDatas::convert_unit(const QString &unit)
{
    return UnitList::convert_unit(unit, app_text.language());
}

QString TarveloDatas::unit_shown(const QString &text, const QStandardItemModel *list)
{
    return UnitList::unit_shown(text, app_text.language(), list);
}

void TarveloDatas::tarvelo_339_loading()
{
    FixedEnumerations::tarvelo_339_loading(model_339, enumeration_translations);
}

void TarveloDatas::tarvelo_ifc_loading()
{
    FixedEnumerations::tarvelo_ifc_loading(model_ifc, enumeration_translations,
                                           app_text.language());
}

bool TarveloDatas::tarvelo_18358_loading()
{
    return AttributeSetTemplates::tarvelo_18358_loading(definition_folders(), asw_dict, model_18358,
                                                        tarvelo_18358_dict);
}

QStringList TarveloDatas::tarvelo_18358_get_xml_list(const QString &folder_path)
{
    return AttributeSetTemplates::tarvelo_18358_get_xml_list(folder_path);
}

bool TarveloDatas::tarvelo_18358_add_items(const QStringList &attributes_object_list)
{
    return AttributeSetTemplates::tarvelo_18358_add_items(model_18358, attributes_object_list);
}

bool TarveloDatas::tarvelo_18358_choise_end(const QString &name_attribut_set,
                                            const QStringList &attributes_object_list)
{
    return AttributeSetTemplates::tarvelo_18358_choise_end(name_attribut_set,
                                                           attributes_object_list, model_18358,
                                                           tarvelo_18358_dict, attributes_dict);
}

// ---------------------------------------------------------------------------------------------
// Layers, pens, line types and colours

bool TarveloDatas::tarvelo_layer_loading()
{
    return LayerLoader::tarvelo_layer_loading(definition_folders(), model_layers, model_layers_view,
                                              enumeration_translations);
}

void TarveloDatas::tarvelo_layer_add_item(const QString &layer_name, const QString &layer_number,
                                          const QString &layer_id, QStandardItem *qs_parent)
{
    LayerLoader::tarvelo_layer_add_item(layer_name, layer_number, layer_id, qs_parent, model_layers,
                                        model_layers_view);
}

bool TarveloDatas::tarvelo_pen_loading()
{
    return PenLoader::tarvelo_pen_loading(definition_folders(), model_pen);
}

bool TarveloDatas::tarvelo_line_loading()
{
    return LineTypeLoader::tarvelo_line_loading(definition_folders(), model_line);
}

void TarveloDatas::tarvelo_color_loading()
{
    // This takes neither folders nor a language, so the colours are loaded at start through
    // chargements_attributs_fixes() and not by a load step.
    ColorPalette::tarvelo_color_loading(model_color);
}

// ---------------------------------------------------------------------------------------------
// Hatchings, patterns and surface styles

bool TarveloDatas::tarvelo_haching_loading()
{
    // Hatchings and patterns share one reader; the stem and the model tell them apart, so these
    // two arguments have to match.
    return ZtLoader::tarvelo_zt_loading(definition_folders(), model_haching,
                                        ZtLoader::hatching_stem);
}

bool TarveloDatas::tarvelo_pattern_loading()
{
    return ZtLoader::tarvelo_zt_loading(definition_folders(), model_pattern,
                                        ZtLoader::pattern_stem);
}

bool TarveloDatas::tarvelo_style_loading()
{
    return SurfaceStyleLoader::tarvelo_style_loading(definition_folders(), app_text.language(),
                                                     model_style, model_style_view);
}

void TarveloDatas::tarvelo_style_add_item(const QString &name, const QString &number,
                                          QStandardItem *qs_parent)
{
    SurfaceStyleLoader::tarvelo_style_add_item(name, number, qs_parent, model_style,
                                               model_style_view);
}

QString TarveloDatas::tarvelo_style_get_path() const
{
    // Unlike tarvelo_style_loading(), this lookup does not test whether a version is current.
    return SurfaceStyleLoader::tarvelo_style_get_path(definition_folders(), app_text.language());
}

// ---------------------------------------------------------------------------------------------
// Room lists

void TarveloDatas::tarvelo_231_loading()
{
    // The list is written in the interface language at the time of loading, so after a change of
    // language it has to be loaded again. The same holds for 232, 233 and 235.
    RoomEnumerations::tarvelo_231_loading(model_231, enumeration_translations, app_text.language());
}

void TarveloDatas::tarvelo_232_loading()
{
    RoomEnumerations::tarvelo_232_loading(model_232, enumeration_translations, app_text.language());
}

void TarveloDatas::tarvelo_233_loading()
{
    RoomEnumerations::tarvelo_233_loading(model_233, enumeration_translations, app_text.language());
}

void TarveloDatas::tarvelo_235_loading()
{
    RoomEnumerations::tarvelo_235_loading(model_235, enumeration_translations, app_text.language());
}

QString TarveloDatas::translate_val_232(const QString &value_current, const QString &region,
                                        bool default_value)
{
    // `region` tells in which language the value is tried first, and the result is meant for the
    // interface language. With "DE" as the region, a code is looked up in the German list before
    // the others.
    return RoomEnumerations::translate_val_232(value_current, region, default_value,
                                               app_text.language());
}

QString TarveloDatas::translate_val_233(const QString &value_current, const QString &region,
                                        bool default_value)
{
    return RoomEnumerations::translate_val_233(value_current, region, default_value,
                                               app_text.language());
}

QString TarveloDatas::translate_val_235(const QString &value_current, const QString &region,
                                        bool default_value)
{
    return RoomEnumerations::translate_val_235(value_current, region, default_value,
                                               app_text.language());
}

// ---------------------------------------------------------------------------------------------
// Sibling program's titles and attribute definitions

bool TarveloDatas::bwl_get_attributes()
{
    // Entries are added to what bwl_dict already holds, so a second call does not refresh a title
    // that has changed in the database.
    return SiblingTitles::bwl_get_attributes(SiblingTitles::database_path(), bwl_dict);
}

bool TarveloDatas::tarvelo_attributes_loading()
{
    if (!tarvelo_paths) {
        log_line(QStringLiteral("tarvelo_attributes_loading"), QStringLiteral("no host version"));
        return false;
    }
    AttributeDefinitionSources sources;
    sources.folders = definition_folders();
    sources.language = app_text.language();
    sources.asw_dict = &asw_dict;
    sources.groups = &m_groups;
    sources.favorites = &attribute_favorites;
    // The lists are matched by position. They all have the same pointer type, so two swapped names
    // would still compile and give one attribute the choices of another; a new entry must follow
    // the field order of `sources.lists`.
    sources.lists = {model_layers, model_units, model_231,  model_232, model_233,  model_235,
                     model_color,  model_339,   model_line, model_pen, model_18358};
    sources.enumeration_translations = &enumeration_translations;
    return AttributeDefinitionLoader(sources, attribute_registry).tarvelo_attributes_loading();
}

bool TarveloDatas::tarvelo_attribute_add(
    const QString &number_str, const QString &name, const QString &group, const QString &value,
    const QString &datatype, const QString &option, const QString &unit, const QString &uid,
    bool user, bool import_number, std::optional<bool> modify, std::optional<bool> visible,
    const QVariant &min_val, const QVariant &max_val,
    std::shared_ptr<QStandardItemModel> enumeration, bool unknown)
{
    return attribute_registry.tarvelo_attribute_add(
        number_str, name, group, value, datatype, option, unit, uid, user, import_number, modify,
        visible, min_val, max_val, std::move(enumeration), unknown);
}

void TarveloDatas::chargements_attributs_fixes()
{
    // Neither list depends on the version picked, so both are loaded at start and the load steps
    // leave them alone.
    favorite_loading();
    tarvelo_color_loading();
}

// ---------------------------------------------------------------------------------------------
// Attribute lookups

QString TarveloDatas::find_in_model(const QStandardItemModel *model, int search_column,
                                    int result_column, const QString &text)
{
    if (!model)
        return QString();
    // The first pass wants the exact text, the second ignores case. With the rows "Beam" and
    // "beam", the text "beam" finds the second row in the first pass, while "BEAM" finds the first
    // row in the second pass.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStandardItem *item = model->item(row, search_column);
            if (!item || item->text().compare(text, sensitivity) != 0)
                continue;
            // The first match ends the search even when its result cell is missing, which gives an
            // empty string.
            const QStandardItem *result = model->item(row, result_column);
            return result ? result->text() : QString();
        }
    }
    return QString();
}

QString TarveloDatas::find_number_by_number(const QString &number) const
{
    // Searches column 0 and gives the text of column 1; find_number_by_name() goes the other way.
    return find_in_model(attribute_model, 0, 1, number);
}

QString TarveloDatas::find_number_by_name(const QString &name) const
{
    return find_in_model(attribute_model, 1, 0, name);
}

// ---------------------------------------------------------------------------------------------
// Catalog folder display names

bool TarveloDatas::tarvelo_customize_folder_name_apply()
{
    if (version_datas.isEmpty())
        return false;

    // Every folder's new file replaces its former one in one step, all together: a failure
    // leaves each name as it was, so the former names are not taken away first.
    QList<FolderDisplayName> folders;
    // Runs parallel to `folders`: entry i names the version of folder i, and the result loop uses
    // it to see where a version ends. A folder that does not exist is left out of both lists.
    QStringList versions;
    for (const auto &[name, paths] : version_datas) {
        if (!paths->loaded)
            paths->load_paths();
        for (const auto &[folder, kind] :
             {std::pair{paths->etc_cat_path, QStringLiteral(" - ETC")},
              std::pair{paths->std_cat_path, QStringLiteral(" - STD")}}) {
            if (!is_folder(folder))
                continue;
            folders.append({folder, QStringLiteral("Quillory ") + name + kind});
            versions.append(name);
        }
    }
    QString error;
    if (!folders.isEmpty() && !folder_display_names_write(folders, &error)) {
        show_user_message(error, error_icon);
        return false;
    }

    QStringList results;
    int done = 0;
    for (int index = 0; index < folders.size(); ++index) {
        const FolderDisplayName &entry = folders.at(index);
        // The names are already written at this point. A folder whose marking fails is missing
        // from the results but does not stop the others.
        if (folder_display_name_mark(entry.folder, true)) {
            results.append(entry.folder + QStringLiteral(" -> ") + entry.display_name);
            ++done;
        }
        // After a version whose two folders both succeeded, a separator.
        const bool last_of_version =
            index + 1 == folders.size() || versions.at(index + 1) != versions.at(index);
        // Folders of one version stand next to each other. With the versions 2024, 2024, 2023,
        // index 1 ends 2024 with two successes and adds a separator; index 2 ends 2023 with at
        // most one and adds none.
        if (last_of_version) {
            if (done == 2)
                results.append(separator_line);
            done = 0;
        }
    }

    if (results.isEmpty())
        show_user_message(tr("Aucun dossier Quillory n'a été personnalisé."), error_icon);
    else
        show_user_message(tr("Les dossiers Quillory ont bien été personnalisés."), valid_icon,
                          results, true);
    // True is also returned when no folder was customized; false stands for no version at all or a
    // failed write.
    return true;
}

bool TarveloDatas::tarvelo_customize_folder_name_remove(bool message)
{
    if (version_datas.isEmpty())
        return false;

    QStringList results;
    QStringList failures;
    for (const auto &[name, paths] : version_datas) {
        if (!paths->loaded)
            paths->load_paths();
        for (const auto &[folder, label] :
             {std::pair{paths->etc_cat_path, QStringLiteral("Quillory - ETC")},
              std::pair{paths->std_cat_path, QStringLiteral("Quillory - STD")}}) {
            if (!is_folder(folder))
                continue;
            QString error;
            // A false result with an empty error text counts neither as removed nor as failed, so
            // such a folder appears in no list.
            if (customize_folder_name_remove(folder, &error))
                results.append(label + QStringLiteral(" -> ") + folder);
            else if (!error.isEmpty())
                failures.append(error);
        }
    }

    // One message: what could not be removed, with what was.
    if (!failures.isEmpty()) {
        // One failure makes the result false even if other folders were reset; those are still
        // listed in the message. `message` switches the dialogs off and leaves the return value
        // unchanged.
        if (message)
            show_user_message(failures.join(QLatin1Char('\n')), error_icon,
                              results.isEmpty() ? QVariant() : QVariant(results), false);
        return false;
    }
    // Having reset nothing gives false here, while the apply method returns true when it has
    // customized nothing.
    if (results.isEmpty()) {
        if (message)
            show_user_message(tr("Aucun dossier Quillory n'a été réinitialisé."), error_icon);
        return false;
    }
    if (message)
        show_user_message(tr("Les dossiers Quillory ont bien été réinitialisés."), valid_icon,
                          results, true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Host process

bool TarveloDatas::tarvelo_is_runnig() const
{
    // Without a current version there is no process name to look for, and the answer is true, so
    // callers cannot take true as proof of a running host.
    if (!tarvelo_paths)
        return true;
    // For version "2024" the process looked for is "Tarvelo_2024.exe".
    return ProcessList::is_running(
        QStringLiteral("Tarvelo_%1.exe").arg(tarvelo_paths->tarvelo_version));
}
