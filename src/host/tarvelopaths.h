#pragma once

#include <QString>

// The folders of one installed host version. Creation only finds the program folder, which
// decides whether the version is registered at all; everything else is found on first need by
// load_paths(), so every caller tests `loaded` first.
//
// Folders are native paths ending with "/", empty when not found; the two file paths are plain
// paths. The one exception is `net_path`, the workgroup server's folder, which has no native
// form and keeps the host's "\\server\..." text.
class TarveloPaths
{
public:
    TarveloPaths(const QString &tarvelo_version, const QString &tarvelo_version_name,
                 const QString &registry_path);

    // Completes the object; true when the Etc folders, the data root, Std and Prj were found.
    bool load_paths();
    // Writes the path dump to the log.
    void print_config() const;

    // Finders: each clears its own fields first and gives true on success.
    bool get_prg_path();
    bool get_etc_paths();
    bool get_datas_path();
    bool get_all_data_path();
    bool get_net_path();
    bool get_std_path();
    bool get_prj_path();
    bool get_usr_path();
    bool get_tmp_path();
    bool get_language();
    // The valid country code of the registry, empty when none.
    QString country_registry_content_get() const;

    // The customised folder of one kind ("NET", "STD", "PRJ", "USR", "TMP") of a workgroup
    // install, else `path_default`.
    QString custom_path_get(const QString &path_type, const QString &path_default) const;

    // The server folder named by "data.cfg" in the Net folder ("\\SRV\Data"), empty when none.
    static QString get_data_cfg_path(const QString &net_folder_path);
    // The trimmed, upper-case code when it is a valid host country, else empty.
    static QString country_check(const QString &country);

    // Identity.
    QString tarvelo_version;      // "2024", "99"
    QString tarvelo_version_name; // display name: "2024", "2024 (0)", "2025_verif"
    int tarvelo_version_int = -1;
    QString registry_path; // the key holding "InstallRoot", below HKEY_LOCAL_MACHINE
    QString installroot_path;

    // State.
    bool bad_config = false;
    bool loaded = false;

    // Program.
    QString prg_path;
    QString prg_name;

    // Etc.
    QString etc_path;
    QString etc_netmanager_path;
    QString etc_xml_path;
    QString etc_cat_path;

    // Data root.
    QString datas_path;
    bool workgroup = false;

    // Std.
    QString std_path;
    QString std_xml_path;
    QString std_cat_path;
    QString std_asw_path;
    QString std_obj000;
    QString std_design_path;
    bool std_custom = false;

    // Prj.
    QString prj_path;
    bool prj_custom = false;

    // Net.
    QString net_folder_path;
    QString net_path;
    bool net_custom = false;

    // User.
    QString usr_path;
    bool usr_custom = false;
    QString tmp_path;
    bool tmp_custom = false;
    QString windows_user;

    // Host settings.
    QString tarvelo_language = QStringLiteral("eng");
    QString tarvelo_country = QStringLiteral("eng");

private:
    bool preloading_datas();
    bool is_verification() const;
    QString catalog_folder_in(const QString &xml_folder) const;
};
