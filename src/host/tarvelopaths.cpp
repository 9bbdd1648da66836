/*
 * Resolves the folders of one host version from registry values, with standard locations to fall
 * back on, and tests a local folder on disk before a finder stores it. The results feed one
 * another: Etc gives the path of netmanager.xml, and that file gives the data root and the
 * workgroup state. The data root says where Net, Std and Prj lie by default, and the workgroup
 * state whether customised folders count at all. load_paths() runs the finders in that order, so a
 * finder called alone works on whatever the earlier ones left in the fields.
 */
#include "tarvelopaths.h"

#include "hosttables.h"

#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/registrytools.h"
#include "foundation/xmltools.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print(
        {QStringLiteral("tarvelo_manage"), QStringLiteral("TarveloPaths"), function, detail});
}

// An empty folder stays empty: adding the slash would turn "not found" into "/", the root of the
// file system.
QString with_separator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// Empty counts as no folder, so the finders can pass on the results of sub() and native_folder()
// without testing them first.
bool is_folder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// `name` inside a native folder, found without regard to case; empty when the folder is
// unknown, so that a missing folder never turns into a path relative to the working folder.
QString sub(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? QString() : HostPath::child(folder, name);
}

// A host path ("C:\...") as a native folder ending with "/"; empty when it has no native form.
QString native_folder(const QString &host_path)
{
    if (host_path.isEmpty())
        return QString();
    return with_separator(HostPath::to_native(host_path));
}

// A registry value read as text: a missing value gives `default_value`, a value that is not
// text counts as empty.
QString registry_text(RegistryHive hive, const QString &key, const QString &name,
                      const QString &default_value = QString())
{
    const QVariant value = RegistryTools(hive, key, name, REG_SZ).get_key_value(default_value);
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}

// The first child element of that name.
xmlNodePtr child_element(xmlNodePtr parent, const char *name)
{
    // Only direct children are looked at, and the type test skips the text nodes that line breaks
    // and indentation leave between elements. A null parent gives null.
    for (xmlNodePtr child = parent ? parent->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST name) == 0)
            return child;
    return nullptr;
}

// UTF-16 text as the host writes it: little-endian unless a byte-order mark says otherwise.
QString decode_utf16(const QByteArray &content)
{
    const bool big_endian = content.startsWith("\xfe\xff");
    QTextCodec *codec = QTextCodec::codecForName(big_endian ? "UTF-16BE" : "UTF-16LE");
    QString text = codec->toUnicode(content);
    // Drops a byte-order mark that is still in the decoded text; left there, it would become part
    // of the first line and hide a leading "#" from get_data_cfg_path().
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

QString flag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// The program search comes last because it reads installroot_path and tarvelo_version. When it
// fails the object still exists, with bad_config set and the program fields empty.
TarveloPaths::TarveloPaths(const QString &tarvelo_version, const QString &tarvelo_version_name,
                           const QString &registry_path)
    : tarvelo_version(tarvelo_version), tarvelo_version_name(tarvelo_version_name),
      registry_path(registry_path),
      installroot_path(registry_path + QLatin1Char('\\') + host_install_root.toString())
{
    bool is_number = false;
    const int number = tarvelo_version.toInt(&is_number);
    // A version that is not a plain number gets -1, which get_etc_paths() then compares with the
    // first version that has a netmanager.xml path.
    tarvelo_version_int = is_number ? number : -1;

    // The user's profile folder: USERPROFILE names it in the host's form; without it the
    // home folder stands for it.
    const QString profile = QString::fromLocal8Bit(qgetenv("USERPROFILE"));
    windows_user =
        with_separator(profile.isEmpty() ? QDir::homePath() : HostPath::to_native(profile));

    if (!preloading_datas())
        bad_config = true;
}

bool TarveloPaths::preloading_datas()
{
    return get_prg_path();
}

bool TarveloPaths::is_verification() const
{
    return tarvelo_version_name.contains(QLatin1String("_verif"));
}

// The names are tried in the order of the table, so when several catalog folders exist the
// earliest name wins. Empty means that none exists: get_etc_paths() takes that as a failure, while
// get_std_path() creates the folder.
QString TarveloPaths::catalog_folder_in(const QString &xml_folder) const
{
    for (const QStringView name : catalog_folder_names) {
        const QString folder = sub(xml_folder, name.toString() + QLatin1Char('/'));
        if (is_folder(folder))
            return folder;
    }
    return QString();
}

// Any failure sets bad_config and leaves before `loaded` is set, and nothing here sets bad_config
// back to false. The finders clear their own fields, so a second call starts from fresh values.
bool TarveloPaths::load_paths()
{
    if (registry_path.isEmpty()) {
        bad_config = true;
        log_line(QStringLiteral("load_paths"), QStringLiteral("registry_path is empty"));
        return false;
    }

    // Language and country come before the folders because get_std_path() builds its fallback
    // folder name from tarvelo_country. An unknown country keeps the value the field already has,
    // and the result of get_language() is not needed since it stores a fallback itself.
    get_language();
    const QString country = country_registry_content_get();
    if (!country.isEmpty())
        tarvelo_country = country;

    // The order matters: get_datas_path() opens the netmanager.xml path that get_etc_paths()
    // stores. A failed first call skips the second.
    if (!get_etc_paths() || !get_datas_path()) {
        bad_config = true;
        return false;
    }

    // Without Usr or Tmp the host still works: the fields stay empty.
    get_usr_path();
    get_tmp_path();

    loaded = true;
    if (logger.active())
        print_config();
    return true;
}

// Takes the folder and executable name from the registry, or searches the standard program folder
// when the registry's folder does not exist. Both fields are filled only at the very end, so after
// a failure they are both empty.
bool TarveloPaths::get_prg_path()
{
    prg_path.clear();
    prg_name.clear();

    // Drive and path are two values joined as text: "C:" and "\Tools\Host" give "C:\Tools\Host".
    // With both missing the result is empty, which leads to the search below.
    const QString joined =
        registry_text(HKEY_LOCAL_MACHINE, installroot_path, QStringLiteral("ProgramDrive")) +
        registry_text(HKEY_LOCAL_MACHINE, installroot_path, QStringLiteral("ProgramPath"));
    QString folder = native_folder(joined);
    QString name;

    if (!is_folder(folder)) {
        // The registry names no program folder: look for the one executable of this version.
        const QString root = native_folder(QStringLiteral("C:\\Program Files\\Tarvelo"));
        const QString wanted =
            QStringLiteral("Tarvelo_") + tarvelo_version + QStringLiteral(".exe");
        QStringList hits;
        if (is_folder(root)) {
            QDirIterator it(root, {wanted}, QDir::Files | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                hits.append(it.next());
        }
        // Exactly one hit is accepted. With none there is nothing to use, and with two or more
        // nothing tells which copy belongs to this version.
        if (hits.size() != 1) {
            log_line(
                QStringLiteral("get_prg_path"),
                QStringLiteral("executable not found, %1 found : %2").arg(hits.size()).arg(wanted));
            return false;
        }
        const QFileInfo hit(hits.constFirst());
        folder = with_separator(hit.absolutePath());
        name = hit.fileName();
    } else {
        name = registry_text(HKEY_LOCAL_MACHINE, installroot_path, QStringLiteral("ProgramName"));
    }

    // This also covers a registry folder that exists without its executable: that case fails here
    // and does not start the search above. The name is looked up without regard to case, so
    // prg_name keeps the registry's spelling.
    if (name.isEmpty() || !QFileInfo(HostPath::child(folder, name)).isFile()) {
        log_line(QStringLiteral("get_prg_path"),
                 QStringLiteral("executable not found : ") + folder + name);
        return false;
    }
    prg_path = folder;
    prg_name = name;
    return true;
}

// Fields found before a failing step stay filled: with no Xml folder, etc_path is set although the
// result is false. Success is told by the result, not by etc_path.
bool TarveloPaths::get_etc_paths()
{
    etc_path.clear();
    etc_netmanager_path.clear();
    etc_xml_path.clear();
    etc_cat_path.clear();

    const QString joined =
        registry_text(HKEY_LOCAL_MACHINE, installroot_path, QStringLiteral("ProgramDataDrive")) +
        registry_text(HKEY_LOCAL_MACHINE, installroot_path, QStringLiteral("ProgramDataPath"));
    QString etc = sub(native_folder(joined), QStringLiteral("Etc/"));
    if (!is_folder(etc)) {
        // Second choice, the standard data folder of this version: for "2024" it is
        // "C:\ProgramData\Veldramont\Tarvelo\2024", with Etc inside it.
        etc = sub(native_folder(QStringLiteral("C:\\ProgramData\\Veldramont\\Tarvelo\\") +
                                tarvelo_version),
                  QStringLiteral("Etc/"));
        if (!is_folder(etc)) {
            log_line(QStringLiteral("get_etc_paths"), QStringLiteral("Etc folder not found"));
            return false;
        }
    }
    etc_path = etc;

    // For a lower version number the path stays empty. The file itself is not tested here;
    // get_datas_path() finds out when it reads it.
    if (tarvelo_version_int >= first_tarvelo_version_int)
        etc_netmanager_path = sub(etc, QStringLiteral("netmanager.xml"));

    const QString xml = sub(etc, QStringLiteral("Xml/"));
    if (!is_folder(xml)) {
        log_line(QStringLiteral("get_etc_paths"), QStringLiteral("Xml folder not found : ") + xml);
        return false;
    }
    etc_xml_path = xml;

    etc_cat_path = catalog_folder_in(xml);
    if (etc_cat_path.isEmpty()) {
        log_line(QStringLiteral("get_etc_paths"),
                 QStringLiteral("catalog folder not found in ") + xml);
        return false;
    }
    return true;
}

// Reads the data root from "Path" and the workgroup state from "Active" in netmanager.xml, then
// goes on to the folders below the root. Both elements must be direct children of the document's
// root element.
bool TarveloPaths::get_datas_path()
{
    datas_path.clear();
    workgroup = false;

    const XmlDocument document = xml_get_root(etc_netmanager_path, true, false);
    if (!document) {
        log_line(QStringLiteral("get_datas_path"),
                 QStringLiteral("netmanager.xml not readable : ") + etc_netmanager_path);
        return false;
    }
    const QString folder = native_folder(xml_get_value(child_element(document.root(), "Path")));
    if (!is_folder(folder)) {
        log_line(QStringLiteral("get_datas_path"), QStringLiteral("data folder not found"));
        return false;
    }
    // A missing "Active" is a failure, while a present one with a value other than "1" simply
    // means no workgroup. The node belongs to the tree held by `document`, so it must not be used
    // beyond this method.
    const xmlNodePtr active = child_element(document.root(), "Active");
    if (!active) {
        log_line(QStringLiteral("get_datas_path"), QStringLiteral("Active not found"));
        return false;
    }
    // Both fields must be set before get_all_data_path(): its finders build their default folders
    // from datas_path, and custom_path_get() looks at `workgroup`.
    datas_path = folder;
    workgroup = xml_get_value(active) == QLatin1String("1");
    return get_all_data_path();
}

bool TarveloPaths::get_all_data_path()
{
    // The result is dropped on purpose of the flow: a missing Net folder is logged and leaves its
    // fields empty, but does not make the loading fail.
    get_net_path();
    // Std and Prj are both looked for, so that the log names every missing folder.
    const bool std_found = get_std_path();
    const bool prj_found = get_prj_path();
    return std_found && prj_found;
}

// The folder is returned without a look at the disk, so callers test it themselves. Outside a
// workgroup the registry is not read and the default comes back at once.
QString TarveloPaths::custom_path_get(const QString &path_type, const QString &path_default) const
{
    if (!workgroup)
        return path_default;
    const QString key = installroot_path + QStringLiteral("\\CustomizedPaths");
    // The machine-wide value goes before the user's own, and the first one that is not empty ends
    // the search, even if its folder turns out not to exist.
    for (const RegistryHive hive : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        const QString value = registry_text(hive, key, path_type);
        if (!value.isEmpty())
            return native_folder(value);
    }
    return path_default;
}

bool TarveloPaths::get_net_path()
{
    net_folder_path.clear();
    net_path.clear();
    net_custom = false;

    const QString path_default = sub(datas_path, QStringLiteral("Net/"));
    const QString folder = custom_path_get(QStringLiteral("NET"), path_default);
    if (!is_folder(folder)) {
        log_line(QStringLiteral("get_net_path"), QStringLiteral("Net folder not found"));
        return false;
    }
    net_folder_path = folder;
    // The texts are compared, so a registry value that names the default folder in the same
    // spelling does not count as customised.
    net_custom = folder != path_default;

    if (workgroup) {
        net_path = get_data_cfg_path(folder);
        if (!net_path.isEmpty() && !net_path.endsWith(QLatin1Char('\\')))
            net_path += QLatin1Char('\\');
    }
    return true;
}

// Takes the first usable line of the file: comment lines and lines without a blank between two
// parts are passed over, and the rest of the file is ignored.
QString TarveloPaths::get_data_cfg_path(const QString &net_folder_path)
{
    const QString path = sub(net_folder_path, QStringLiteral("data.cfg"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        log_line(QStringLiteral("get_data_cfg_path"),
                 QStringLiteral("error : data.cfg not readable : ") + path);
        return QString();
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = decode_utf16(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        // Trimming removes the "\r" left by splitting at "\n", and also leading blanks, which
        // would otherwise be taken for the gap between server and folder.
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first run of blanks is the gap; later ones belong to the path. In "SRV \My
        // Data" the gap is at position 3, so the result is "\\SRV\My Data".
        const QRegularExpressionMatch gap = blanks.match(line);
        if (!gap.hasMatch())
            continue;
        // "SRV \Data\Tarvelo" names the server folder "\\SRV\Data\Tarvelo".
        return QStringLiteral("\\\\") + line.left(gap.capturedStart()) +
               line.mid(gap.capturedEnd());
    }
    return QString();
}

// Looks for Std in the customised or default place, then in the country's folder. Asw, Design and
// objekt.000 are optional and only logged when missing, but Xml is required, and a missing catalog
// folder is created on disk.
bool TarveloPaths::get_std_path()
{
    std_path.clear();
    std_xml_path.clear();
    std_cat_path.clear();
    std_asw_path.clear();
    std_obj000.clear();
    std_design_path.clear();
    std_custom = false;

    const QString path_default = sub(datas_path, QStringLiteral("Std/"));
    QString folder = custom_path_get(QStringLiteral("STD"), path_default);
    if (is_folder(folder)) {
        std_custom = folder != path_default;
    } else {
        // The fallback carries the country code: "FRA" gives "Std.FRA/" in the data root. It is
        // used when a customised folder is missing too, and std_custom then stays false.
        folder = sub(datas_path, QStringLiteral("Std.") + tarvelo_country + QLatin1Char('/'));
        if (!is_folder(folder)) {
            log_line(QStringLiteral("get_std_path"), QStringLiteral("Std folder not found"));
            return false;
        }
    }
    std_path = folder;

    const QString asw = sub(folder, QStringLiteral("Asw/"));
    if (is_folder(asw))
        std_asw_path = asw;
    else
        log_line(QStringLiteral("get_std_path"), QStringLiteral("Asw folder not found"));
    const QString design = sub(folder, QStringLiteral("Design/"));
    if (is_folder(design))
        std_design_path = design;
    else
        log_line(QStringLiteral("get_std_path"), QStringLiteral("Design folder not found"));
    const QString obj000 = sub(folder, QStringLiteral("objekt.000"));
    if (QFileInfo::exists(obj000))
        std_obj000 = obj000;
    else
        log_line(QStringLiteral("get_std_path"), QStringLiteral("objekt.000 not found"));

    const QString xml = sub(folder, QStringLiteral("Xml/"));
    if (!is_folder(xml)) {
        log_line(QStringLiteral("get_std_path"), QStringLiteral("Xml folder not found : ") + xml);
        return false;
    }
    std_xml_path = xml;

    QString catalog_folder = catalog_folder_in(xml);
    if (catalog_folder.isEmpty()) {
        // A new catalog folder needs one name out of the possible ones, and the version decides:
        // "2022" has its own, every other version gets the newer name.
        const QString name =
            (tarvelo_version == QLatin1String("2022") ? catalog_folder_2022 : catalog_folder_new)
                .toString();
        if (!QDir(xml).mkdir(name)) {
            log_line(QStringLiteral("get_std_path"),
                     QStringLiteral("error : cannot create ") + xml + name);
            return false;
        }
        // Here `xml` already ends with "/", so plain joining gives the full path, and the added
        // slash keeps the form of the other folder fields.
        catalog_folder = xml + name + QLatin1Char('/');
    }
    std_cat_path = catalog_folder;
    return true;
}

// Unlike Std, there is no second place to look: a customised folder that does not exist makes this
// fail even if the default one is there.
bool TarveloPaths::get_prj_path()
{
    prj_path.clear();
    prj_custom = false;

    const QString path_default = sub(datas_path, QStringLiteral("Prj/"));
    const QString folder = custom_path_get(QStringLiteral("PRJ"), path_default);
    if (!is_folder(folder)) {
        log_line(QStringLiteral("get_prj_path"), QStringLiteral("Prj folder not found"));
        return false;
    }
    prj_path = folder;
    prj_custom = folder != path_default;
    return true;
}

// Tries the customised folder first, then the standard place in the documents folder. A customised
// folder that does not exist is no failure in itself, it only leads to the second try.
bool TarveloPaths::get_usr_path()
{
    usr_path.clear();
    usr_custom = false;

    // The empty default lets the code tell "nothing customised" from a real folder.
    QString custom = custom_path_get(QStringLiteral("USR"), QString());
    if (!custom.isEmpty()) {
        // The host may name the "Local" folder inside Usr.
        custom.chop(1);
        // The final slash had to go first, since fileName() is empty for a path ending with "/".
        // So ".../Usr/Local/" becomes ".../Usr/Local", its last part matches, and path() gives
        // ".../Usr".
        if (QFileInfo(custom).fileName().compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0)
            custom = QFileInfo(custom).path();
        custom = with_separator(custom);
        if (is_folder(custom)) {
            usr_path = custom;
            usr_custom = true;
            return true;
        }
    }

    if (tarvelo_docs.isEmpty()) {
        log_line(QStringLiteral("get_usr_path"), QStringLiteral("no documents folder"));
        return false;
    }
    // One arg() call fills each "%1": a verification install of "2025" gives
    // "Veldramont/Tarvelo_2025_Verification/2025/Usr/".
    const QString relative =
        is_verification()
            ? QStringLiteral("Veldramont/Tarvelo_%1_Verification/%1/Usr/").arg(tarvelo_version)
            : QStringLiteral("Veldramont/Tarvelo/%1/Usr/").arg(tarvelo_version);
    const QString folder = sub(tarvelo_docs, relative);
    if (!is_folder(folder)) {
        log_line(QStringLiteral("get_usr_path"), QStringLiteral("Usr folder not found"));
        return false;
    }
    usr_path = folder;
    return true;
}

// Tries the customised folder, then the two standard places in the user's profile. tmp_custom is
// true only for the first.
bool TarveloPaths::get_tmp_path()
{
    tmp_path.clear();
    tmp_custom = false;

    const QString custom = custom_path_get(QStringLiteral("TMP"), QString());
    if (is_folder(custom)) {
        tmp_path = custom;
        tmp_custom = true;
        return true;
    }

    if (is_folder(windows_user)) {
        // Both places are tried whatever the display name says, and the ordinary one wins when
        // both exist.
        for (const QString &relative :
             {QStringLiteral("AppData/Local/Veldramont/Tarvelo/%1/Tmp/"),
              QStringLiteral("AppData/Local/Veldramont/Tarvelo_%1_Verification/%1/Tmp/")}) {
            const QString folder = sub(windows_user, relative.arg(tarvelo_version));
            if (is_folder(folder)) {
                tmp_path = folder;
                return true;
            }
        }
    }
    log_line(QStringLiteral("get_tmp_path"), QStringLiteral("Tmp folder not found"));
    return false;
}

// A missing value reads as "FRA" and counts as valid. A value that is not three characters long is
// replaced by "FRA" and gives false, so the field holds three characters either way.
bool TarveloPaths::get_language()
{
    const QString value =
        registry_text(HKEY_CURRENT_USER, registry_path + QStringLiteral("\\Settings"),
                      QStringLiteral("Language"), QStringLiteral("FRA"));
    const bool valid = value.size() == 3;
    tarvelo_language = valid ? value : QStringLiteral("FRA");
    return valid;
}

QString TarveloPaths::country_registry_content_get() const
{
    return country_check(registry_text(HKEY_LOCAL_MACHINE,
                                       registry_path + QStringLiteral("\\Settings"),
                                       QStringLiteral("Country")));
}

// Surrounding blanks and case do not matter: " fra " is looked up as "FRA". The whole code must
// match an entry of host_countries.
QString TarveloPaths::country_check(const QString &country)
{
    const QString code = country.trimmed().toUpper();
    const bool known = std::any_of(std::begin(host_countries), std::end(host_countries),
                                   [&](QStringView valid) { return valid == code; });
    return known ? code : QString();
}

void TarveloPaths::print_config() const
{
    // Both values go into one arg() call, which replaces them together. With two chained calls, a
    // "%1" or "%2" inside the first value could be taken for a placeholder.
    const QString line = QStringLiteral("%1 ==> %2\n");
    QString dump = QStringLiteral("-------------------- Tarvelo Path --------------------\n");
    dump += line.arg(QStringLiteral("MyDocs"), tarvelo_docs);
    dump += line.arg(QStringLiteral("tarvelo_version"), tarvelo_version);
    dump += line.arg(QStringLiteral("tarvelo_version_name"), tarvelo_version_name);
    dump += line.arg(QStringLiteral("tarvelo_version_int"), QString::number(tarvelo_version_int));
    dump += line.arg(QStringLiteral("tarvelo_country"), tarvelo_country);
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("etc_path"), etc_path);
    dump += line.arg(QStringLiteral("etc_netmanager_path"), etc_netmanager_path);
    dump += line.arg(QStringLiteral("etc_xml_path"), etc_xml_path);
    dump += line.arg(QStringLiteral("etc_cat_path"), etc_cat_path);
    dump += line.arg(QStringLiteral("workgroup"), flag(workgroup));
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("prg_path"), prg_path);
    dump += line.arg(QStringLiteral("prg_name"), prg_name);
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("datas_path"), datas_path);
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("std_path"), std_path);
    dump += line.arg(QStringLiteral("std_xml_path"), std_xml_path);
    dump += line.arg(QStringLiteral("std_cat_path"), std_cat_path);
    dump += line.arg(QStringLiteral("std_asw_path"), std_asw_path);
    dump += line.arg(QStringLiteral("std_obj000"), std_obj000);
    dump += line.arg(QStringLiteral("std_design_path"), std_design_path);
    dump += line.arg(QStringLiteral("std_custom"), flag(std_custom));
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("prj_path"), prj_path);
    dump += line.arg(QStringLiteral("prj_custom"), flag(prj_custom));
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("net_path"), net_folder_path);
    dump += line.arg(QStringLiteral("net_custom"), flag(net_custom));
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("tmp_path"), tmp_path);
    dump += line.arg(QStringLiteral("tmp_custom"), flag(tmp_custom));
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("usr_path"), usr_path);
    dump += line.arg(QStringLiteral("usr_custom"), flag(usr_custom));
    dump += QLatin1Char('\n');
    dump += line.arg(QStringLiteral("language"), tarvelo_language);
    dump += line.arg(QStringLiteral("country"), tarvelo_country);
    dump += QLatin1Char('\n');
    dump += QString(79, QLatin1Char('=')) + QLatin1Char('\n');
    // The dump goes out in a single call, so its lines form one log entry.
    logger.print(dump);
}
