#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TarveloDatas;

// The plug-in menu mode of the command line: writes (or removes) the editor's entry in the
// Menu folder of every installed host version, or of one, and reports. The whole mode runs in
// the constructor; the caller then ends the program with exit_code(). Version 99 and
// verification installs are never touched. Writing into the host's folders needs
// administrator rights.
class ManageMenu : public QObject
{
    Q_OBJECT

public:
    // `version` is a version name, or "#" for every installed version.
    explicit ManageMenu(const QString &version = QStringLiteral("#"), bool removal = false,
                        bool silent = true, QObject *parent = nullptr);
    ~ManageMenu() override;

    // Treat every version of the list and report; true when every result is "OK".
    bool create_menu_all();
    bool delete_menu_all();

    // Treat one version; the result text of the table below.
    QString create_menu(const QString &version_name);
    QString delete_menu(const QString &version_name);

    // 0 once the mode ran, whatever its results; 1 when it could not run (no administrator
    // rights, no installed host version).
    int exit_code() const { return m_exit_code; }
    // "<version> -> <result>" per version treated, in list order.
    const QStringList &report_lines() const { return m_report_lines; }
    const QStringList &version_list() const { return m_version_list; }

    static const QString result_ok;
    static const QString error_paths_not_found;
    static const QString error_bad_configuration;
    static const QString error_menu_not_found;
    static const QString error_menu_missing;
    static const QString error_backup_xml;
    static const QString error_backup_bat;
    static const QString error_delete_backup; // creation; followed by the error
    static const QString error_delete;        // removal; followed by the error
    static const QString error_xml_permission;
    static const QString error_create_xml; // followed by the error
    static const QString error_create_bat; // followed by the error

private:
    // The Menu folder of a version (ending with "/"), or a result text when there is none.
    bool menu_folder(const QString &version_name, bool removal, QString *folder,
                     QString *result) const;
    QString remove_old_backups(const QString &folder, const QString &error_prefix);
    // Writes both entry files, each complete before either replaces the earlier one.
    QString write_entry(const QString &xml, const QByteArray &xml_content, const QString &batch,
                        const QByteArray &bat_content);
    bool report(bool removal, bool all_ok) const;

    QString m_version;
    bool m_removal = false;
    bool m_silent = true;
    int m_exit_code = 0;
    std::unique_ptr<TarveloDatas> m_tarvelo_datas;
    QStringList m_version_list;
    QStringList m_report_lines;
    // One sentence per file that could not be written or removed, naming it and the reason.
    QStringList m_failures;
};
