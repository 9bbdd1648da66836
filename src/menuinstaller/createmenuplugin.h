#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// The menu installer's run: writes the plug-in menu entry of the sibling program
// "Tarvelo - Brantwell" into the Menu folder of every installed host version newer than 2021,
// then says at most one message. Core only: the message is handed to `show_message`, which the
// program turns into a message box (or a line of output without a display).
class CreateMenuPlugin
{
    Q_DECLARE_TR_FUNCTIONS(CreateMenuPlugin)

public:
    using MessageShower = std::function<void(const QString &title, const QString &text)>;

    // Exit codes: a calling installer tells a refused write from other failures.
    enum ExitCode
    {
        exit_done = 0,
        exit_refused = 1,
        exit_failed = 2
    };

    // `program_folder`: the installer's own folder, in the host's form where it lies on a host
    // drive. `arguments`: the command line without the program name; any argument, even an
    // empty one, silences the final message.
    CreateMenuPlugin(const QString &program_folder, const QStringList &arguments,
                     MessageShower show_message);

    // The whole run; gives the exit code.
    int creation_menu();

    // The installed versions greater than `minimum`, in registry order.
    static QList<int> registre_creation_liste_versions_tarvelo(int minimum = 2021);
    // The version texts read from the subkey names of a key under HKEY_LOCAL_MACHINE.
    static QStringList registre_lister_valeur_registre_hlm(const QString &key_path);
    // A value's text under HKEY_LOCAL_MACHINE, or the empty text.
    static QString registre_recherche_valeur_registre_hlm(const QString &key_path,
                                                          const QString &name);

    static const QString entry_name;
    static const QString host_key;

    QString target_program() const { return m_target_program; }

private:
    enum class Outcome
    {
        done,
        skipped,
        refused,
        failed
    };

    Outcome create_version(int version, QString *reason) const;
    Outcome write_entry(const QString &menu_folder, QString *reason) const;

    QString m_target_program;
    bool m_final_message = true;
    MessageShower m_show_message;
    QByteArray m_bat_content;
};
