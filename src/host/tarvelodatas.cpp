#include "tarvelodatas.h"

#include "hosttables.h"

#include "foundation/apptext.h"
#include "foundation/folderdisplayname.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/registrytools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/unittables.h"
#include "foundation/usermessage.h"
#include "platform/hostpath.h"
#include "platform/processlist.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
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
    attribute_model = new QStandardItemModel(this);
    const auto brackets = settings_get(app_setting_file, QStringLiteral("brackets_color_on"));
    formula_color = !brackets || !brackets->is_boolean() || brackets->get<bool>();
    unit_file_path = settings_file_path(unit_list_file);
    model_none = new QStandardItemModel(this);
    model_none->appendRow({new QStandardItem(QStringLiteral("-1")), new QStandardItem(QString())});

    chargement_versions();
}

TarveloDatas::~TarveloDatas() = default;

// ---------------------------------------------------------------------------------------------
// Installed versions

bool TarveloDatas::chargement_versions()
{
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
    const RegistryTools key(HKEY_LOCAL_MACHINE, registry_path);
    if (!key.get_folder_exists()) {
        log_line(QStringLiteral("get_all_registry_path"),
                 QStringLiteral("error : key not found : ") + registry_path);
        return;
    }
    const QVariantList subkeys = key.get_keys(false);
    for (const QVariant &subkey : subkeys) {
        const QString name = subkey.toString();
        if (name != host_install_root) {
            get_all_registry_path(registry_path + QLatin1Char('\\') + name);
            continue;
        }

        // A version key: the rest of its subkeys belong to that version.
        if (!registry_path.endsWith(QLatin1String(".0")))
            return;
        const auto [number, display_name] = registry_version_extractor(registry_path);
        if (display_name.isEmpty())
            return;
        auto paths = std::make_unique<TarveloPaths>(number, display_name, registry_path);
        if (paths->bad_config) {
            log_line(QStringLiteral("get_all_registry_path"),
                     QStringLiteral("tarvelo_paths.bad_config"));
            continue;
        }
        version_datas.insert(display_name, std::move(paths));
        versions_list.append(display_name);
        return;
    }
}

QPair<QString, QString> TarveloDatas::registry_version_extractor(const QString &text) const
{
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
    if (!is_number || (value < first_tarvelo_version_int && value != 99))
        return {};

    const bool verification = text.contains(QLatin1String("verification"), Qt::CaseInsensitive);
    const QString name = verification ? number + QStringLiteral("_verif") : number;
    if (!versions_list.contains(name))
        return {number, name};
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
    if (step == LoadStep::count)
        return;
    m_loaders[std::size_t(step)] = std::move(loader);
}

void TarveloDatas::tarvelo_loading()
{
    QElapsedTimer timer;
    timer.start();

    load_all_paths();

    // Every step runs, whatever became of the ones before it.
    for (std::size_t step = 0; step < m_loaders.size(); ++step) {
        if (!m_loaders[step])
            continue;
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
}

bool TarveloDatas::load_all_paths()
{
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

// ---------------------------------------------------------------------------------------------
// Attribute lookups

QString TarveloDatas::find_in_model(const QStandardItemModel *model, int search_column,
                                    int result_column, const QString &text)
{
    if (!model)
        return QString();
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QStandardItem *item = model->item(row, search_column);
            if (!item || item->text().compare(text, sensitivity) != 0)
                continue;
            const QStandardItem *result = model->item(row, result_column);
            return result ? result->text() : QString();
        }
    }
    return QString();
}

QString TarveloDatas::find_number_by_number(const QString &number) const
{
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
    tarvelo_customize_folder_name_remove(false);

    QStringList results;
    for (const auto &[name, paths] : version_datas) {
        if (!paths->loaded)
            paths->load_paths();
        int done = 0;
        for (const auto &[folder, kind] :
             {std::pair{paths->etc_cat_path, QStringLiteral(" - ETC")},
              std::pair{paths->std_cat_path, QStringLiteral(" - STD")}}) {
            if (!is_folder(folder))
                continue;
            const QString display_name = QStringLiteral("Quillory ") + name + kind;
            if (customize_folder_name_apply(folder, display_name, true)) {
                results.append(folder + QStringLiteral(" -> ") + display_name);
                ++done;
            }
        }
        if (done == 2)
            results.append(separator_line);
    }

    if (results.isEmpty())
        show_user_message(tr("Aucun dossier Quillory n'a été personnalisé."), error_icon);
    else
        show_user_message(tr("Les dossiers Quillory ont bien été personnalisés."), valid_icon,
                          results, true);
    return true;
}

bool TarveloDatas::tarvelo_customize_folder_name_remove(bool message)
{
    if (version_datas.isEmpty())
        return false;

    QStringList results;
    for (const auto &[name, paths] : version_datas) {
        if (!paths->loaded)
            paths->load_paths();
        for (const auto &[folder, label] :
             {std::pair{paths->etc_cat_path, QStringLiteral("Quillory - ETC")},
              std::pair{paths->std_cat_path, QStringLiteral("Quillory - STD")}}) {
            if (is_folder(folder) && customize_folder_name_remove(folder))
                results.append(label + QStringLiteral(" -> ") + folder);
        }
    }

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
    if (!tarvelo_paths)
        return true;
    return ProcessList::is_running(
        QStringLiteral("Tarvelo_%1.exe").arg(tarvelo_paths->tarvelo_version));
}
