/*
 * Builds the main window's popup menus from its present state and hands each to the caller, whose
 * unique_ptr owns it. Entries hold small lambdas that call back into the window, its main bar or
 * its host data, so no command is carried out here. Submenus are created through submenu, which
 * parents them to their menu, so deleting the top menu deletes the whole tree. Fixed lists of
 * commands are written as tables, while the recent, language and reset entries are read from the
 * settings or the language list at each build.
 */
#include "mainmenu.h"

#include "mainmenurules.h"
#include "mainwindow.h"

#include "catalogs/mainbar.h"

#include "foundation/apptext.h"
#include "foundation/elementkinds.h"
#include "foundation/helpids.h"
#include "foundation/icons.h"
#include "foundation/languages.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/mycontextmenu.h"
#include "host/tarvelodatas.h"

#include <QCoreApplication>

namespace {

// One entry of a submenu that runs a command of the main window.
struct CommandEntry
{
    // A reference, not a copy: the string named here must live at least as long as the entry.
    const QString &icon;
    const char *title;
    // Fits commands without argument or result. Those returning bool, such as ktlg_editor_show and
    // statistics_show, do not convert to this type and get a lambda of their own.
    void (Mainwindow::*command)();
    bool separator_after;
};

template <size_t N>
void add_command_entries(MyContextMenu &menu, Mainwindow *window, const CommandEntry (&entries)[N])
{
    for (const CommandEntry &entry : entries) {
        // The lambda outlives the table, which is a local array of the calling method, so it
        // captures a copy of the member pointer and not the entry.
        const auto command = entry.command;
        // The titles are marked inside MainMenu's methods, so they are looked up under that
        // class's translation context. Translating at build time makes them follow the language in
        // force.
        menu.add_action(get_icon(entry.icon), MainMenu::tr(entry.title),
                        [window, command] { (window->*command)(); });
        if (entry.separator_after)
            menu.addSeparator();
    }
}

} // namespace

// The window is only pointed to. Its bar and data are read when a menu is built, which lets the
// window create this object before either exists.
MainMenu::MainMenu(Mainwindow *qly, QObject *parent) : QObject(parent), qly(qly) {}

MyContextMenu *MainMenu::submenu(MyContextMenu &parent, const QString &title, const QString &icon,
                                 bool tooltips)
{
    auto *menu = new MyContextMenu(title, get_icon(icon), tooltips);
    // QMenu::addMenu takes no ownership, hence the parent. The window flags are passed again
    // because setParent without them would clear the popup flag and make the menu an embedded
    // child widget.
    menu->setParent(&parent, menu->windowFlags());
    parent.addMenu(menu);
    return menu;
}

std::unique_ptr<MyContextMenu> MainMenu::main_menu()
{
    auto menu = std::make_unique<MyContextMenu>(QString(), QIcon(), false);
    connect(menu.get(), &MyContextMenu::help_request, qly, &Mainwindow::help_request);
    Mainwindow *window = qly;

    // The window creates its bar late in its construction, so the entries test the pointer. They
    // capture it as it stands now, for the life of this menu.
    MainBar *bar = qly->main_bar;
    menu->add_action(
        get_icon(catalog_icon), tr("Nouveau catalogue"),
        [bar] {
            if (bar)
                bar->catalogue_nouveau();
        },
        QString(), QString(), help_cat_new_cat);
    menu->add_action(
        get_icon(convert_bdd_icon), tr("Importer une base de données"),
        [bar] {
            if (bar)
                bar->catalogue_importer();
        },
        QString(), QString(), help_cat_convert);
    menu->addSeparator();
    menu->add_action(
        get_icon(open_catalog_icon), tr("Ouvrir un catalogue"),
        [bar] {
            if (bar)
                bar->catalog_open_browse();
        },
        QString(), QString(), help_cat_open_cat);
    add_recent_menu(*menu);
    menu->addSeparator();
    // catalog_save looks at the keyboard: with Ctrl or Shift held during the click, the settings
    // are saved and the catalog is not.
    menu->add_action(
        get_icon(save_icon), tr("Enregistrer"), [window] { window->catalog_save(); }, QString(),
        QString(), help_cat_save);
    menu->add_action(
        get_icon(save_as_icon), tr("Enregistrer sous"),
        [bar] {
            if (bar)
                bar->catalog_save_as();
        },
        QString(), QString(), help_cat_save_as);
    menu->addSeparator();
    menu->add_action(
        get_icon(options_icon), tr("Modifier le chemin de données"),
        [bar] {
            if (bar)
                bar->catalogue_modifier_parametres();
        },
        QString(), QString(), help_cat_settings);
    menu->add_action(
        get_icon(update_cat_icon), tr("Mettre à jour les catalogues"),
        [window] { window->catalogue_update(); }, QString(), QString(), help_cat_update);
    // Looks into the backup folder at each build, so the entry comes and goes with the copies on
    // disk.
    if (qly->backup_restore_menu())
        menu->add_action(
            get_icon(refresh_icon), tr("Restaurer une sauvegarde"),
            [window] { window->backup_restore_show(); }, QString(), QString(), help_cat_restore);
    menu->addSeparator();
    add_language_menu(*menu);
    add_tools_menu(*menu);
    add_tarvelo_menu(*menu);
    add_reset_menu(*menu);
    if (switches::french_version) {
        menu->addSeparator();
        menu->add_action(get_icon(update_app_icon), tr("Rechercher mise à jour"),
                         [window] { window->app_update(); });
    }
    menu->addSeparator();
    menu->add_action(get_icon(information_icon), tr("À propos"), [window] { window->app_infos(); });
    const QString help = tr("Aide");
    // The title is marked as a manual entry under the same conditions that make app_aide open the
    // PDF, so the two must agree.
    menu->add_action(get_icon(help_icon), window->help_opens_manual() ? manual_entry(help) : help,
                     [window] { window->app_aide(); });
    menu->addSeparator();
    menu->add_action(get_icon(exit_icon), tr("Quitter"), [window] { window->app_quitter(); });
    return menu;
}

void MainMenu::add_recent_menu(MyContextMenu &menu)
{
    MyContextMenu *recent = submenu(menu, tr("Catalogues récents"), recent_icon, true);
    MainBar *bar = qly->main_bar;
    // The path is captured by value, since the list ends with this method. Shortened titles can be
    // alike, which is why the full path is handed over as well.
    for (const QString &path : recent_catalog_paths(settings_list(cat_list_file)))
        recent->add_action(
            get_icon(recent_icon), menu_titre_projet(path),
            [bar, path] {
                if (bar)
                    bar->catalog_open_file(path);
            },
            path, QString(), help_cat_recent);
}

void MainMenu::add_language_menu(MyContextMenu &menu)
{
    MyContextMenu *languages_menu =
        submenu(menu, tr("Changer de langue"),
                QStringLiteral(":/Images/") + app_text.language() + QStringLiteral(".png"));
    languages_menu->setWhatsThis(help_interface_langue);
    languages_menu->menuAction()->setWhatsThis(help_interface_langue);
    Mainwindow *window = qly;
    for (const QString &code : language_menu_codes()) {
        // The index is used unchecked: a code listed by language_menu_codes must also have its row
        // in languages.
        const Language &language = languages[language_index(code)];
        languages_menu->add_action(
            get_icon(QStringLiteral(":/Images/") + code + QStringLiteral(".png")),
            language.title.toString(), [window, code] { window->language_save_and_changed(code); });
    }
}

void MainMenu::add_tools_menu(MyContextMenu &menu)
{
    MyContextMenu *tools = submenu(menu, tr("Outils"), tool_icon);
    const CommandEntry entries[] = {
        {excel_icon, QT_TR_NOOP("Exporter vers Excel"), &Mainwindow::export_excel, true},
        {app_icon, QT_TR_NOOP("Ouvrir le dossier de l'application"), &Mainwindow::dossier_qly,
         false},
        {app_icon, QT_TR_NOOP("Ouvrir le dossier des exports"), &Mainwindow::dossier_export_qly,
         false},
        {app_icon, QT_TR_NOOP("Ouvrir le dossier des paramètres"),
         &Mainwindow::dossier_settings_qly, true},
        {open_icon, QT_TR_NOOP("Ouvrir le dossier du catalogue"), &Mainwindow::dossier_cat, false},
        {folder_icon, QT_TR_NOOP("Ouvrir le dossier de données choisi"), &Mainwindow::dossier_user,
         true},
        {open_text_editor_icon, QT_TR_NOOP("Ouvrir le catalogue dans un éditeur de texte"),
         &Mainwindow::fichier_cat, false},
        {open_text_editor_icon, QT_TR_NOOP("Ouvrir le fichier des unités"),
         &Mainwindow::fichier_unite, false},
    };
    add_command_entries(*tools, qly, entries);
}

void MainMenu::add_tarvelo_menu(MyContextMenu &menu)
{
    MyContextMenu *tarvelo = submenu(menu, QStringLiteral("Tarvelo"), tarvelo_icon);
    Mainwindow *window = qly;
    tarvelo->add_action(
        get_icon(refresh_icon), tr("Rafraichir les données Tarvelo"),
        [window] { window->tarvelo_refresh(); }, QString(), QString(), help_tarvelo_refresh);
    tarvelo->add_action(
        get_icon(error_icon), tr("Rapport d'erreurs Tarvelo"), [window] { window->report_error(); },
        QString(), QString(), help_tarvelo_error);
    tarvelo->addSeparator();
    tarvelo->add_action(get_icon(tool_icon), tr("Éditer fichier de règles de calcul"),
                        [window] { window->vob_editor_show(); });
    tarvelo->add_action(get_icon(tool_icon), tr("Bibliothèque assignée"),
                        [window] { window->ktlg_editor_show(); });
    tarvelo->addSeparator();
    // Captured without a test: the window sets its host data before it connects the signals that
    // open this menu.
    TarveloDatas *datas = qly->tarvelo_datas;
    tarvelo->add_action(get_icon(QStringLiteral(":/Images/etc.png")),
                        tr("Personnaliser dossiers Quillory"),
                        [datas] { datas->tarvelo_customize_folder_name_apply(); });
    tarvelo->add_action(get_icon(reset_icon), tr("Réinitialiser dossiers Quillory"),
                        [datas] { datas->tarvelo_customize_folder_name_remove(true); });
    // These commands end in host_folder_open, which does nothing as long as the host's folders are
    // not loaded.
    const CommandEntry folders[] = {
        {open_icon, QT_TR_NOOP("Ouvrir le dossier STD"), &Mainwindow::ouvrir_std, false},
        {open_icon, QT_TR_NOOP("Ouvrir le dossier PRJ"), &Mainwindow::ouvrir_prj, true},
        {open_icon, QT_TR_NOOP("Ouvrir le dossier PRG"), &Mainwindow::ouvrir_prg, false},
        {open_icon, QT_TR_NOOP("Ouvrir le dossier ETC"), &Mainwindow::ouvrir_etc, true},
        {open_icon, QT_TR_NOOP("Ouvrir le dossier USR"), &Mainwindow::ouvrir_usr, false},
        {open_icon, QT_TR_NOOP("Ouvrir le dossier TMP"), &Mainwindow::ouvrir_tmp, false},
    };
    tarvelo->addSeparator();
    add_command_entries(*tarvelo, window, folders);
}

void MainMenu::add_reset_menu(MyContextMenu &menu)
{
    // Without a remembered answer nothing is added, not even the separator. The settings are read
    // once, so the test and the list see the same values.
    const nlohmann::ordered_json warnings = settings_read(warning_setting_file);
    if (!warning_reset_available(warnings))
        return;
    menu.addSeparator();
    MyContextMenu *reset = submenu(menu, tr("Reset paramètres 'Ne plus afficher'"), reset_icon);
    Mainwindow *window = qly;
    for (const WarningReset &entry : warning_resets(warnings)) {
        const QString key = entry.key;
        // The label was marked under the "Mainwindow" context, so tr(), which searches under this
        // class, would not find it. The key is copied because the entry is gone when the action
        // runs.
        reset->add_action(
            get_icon(delete_icon),
            QCoreApplication::translate("Mainwindow", entry.label.toUtf8().constData()),
            [window, key] { window->settings_reset_param(key); });
    }
}

std::unique_ptr<MyContextMenu> MainMenu::actionbar_menu()
{
    auto menu = std::make_unique<MyContextMenu>();
    Mainwindow *window = qly;
    // The presets are text because the window stores the chosen one as text in the settings; "2"
    // is its default.
    const struct
    {
        const char *title;
        const char *preset;
    } sizes[] = {
        {QT_TR_NOOP("Petit icône"), "1"},
        {QT_TR_NOOP("Moyenne icône"), "2"},
        {QT_TR_NOOP("Grande icône"), "3"},
        {QT_TR_NOOP("Très grande icône"), "4"},
    };
    for (const auto &entry : sizes) {
        const QString preset = QString::fromLatin1(entry.preset);
        menu->add_action(QIcon(), tr(entry.title),
                         [window, preset] { window->actionbar_change_icon_size(preset); });
    }
    return menu;
}

std::unique_ptr<MyContextMenu> MainMenu::status_menu()
{
    auto menu = std::make_unique<MyContextMenu>();
    Mainwindow *window = qly;
    // The two sections are independent: a data folder can be set with no catalog open, and the
    // other way round.
    if (qly->tarvelo_datas && !qly->tarvelo_datas->catalog_user_path.isEmpty()) {
        menu->add_title(tr("Chemin de données"));
        MainBar *bar = qly->main_bar;
        menu->add_action(get_icon(options_icon), tr("Modifier le chemin de données"), [bar] {
            if (bar)
                bar->catalogue_modifier_parametres();
        });
        menu->add_action(get_icon(open_icon), tr("Ouvrir le chemin de données"),
                         [window] { window->dossier_user(); });
    }
    if (qly->catalog_open()) {
        menu->add_title(tr("Catalogue"));
        menu->add_action(get_icon(open_icon), tr("Ouvrir le dossier du catalogue"),
                         [window] { window->dossier_cat(); });
        menu->add_action(get_icon(open_text_editor_icon), tr("Ouvrir le catalogue"),
                         [window] { window->fichier_cat(); });
        menu->add_action(get_icon(open_text_editor_icon), tr("Stastiques"),
                         [window] { window->statistics_show(); });
    }
    return menu;
}
