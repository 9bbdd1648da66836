#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Mainwindow;
class MyContextMenu;

// The popup menus of the main window, built anew for every showing so that their conditional
// entries and the recent catalogs are current: the main menu under the menu button, the
// icon-size menu of the action bar and the status bar's menu.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(Mainwindow *qly, QObject *parent = nullptr);

    std::unique_ptr<MyContextMenu> main_menu();
    std::unique_ptr<MyContextMenu> actionbar_menu();
    // Empty when there is neither a data folder nor an open catalog.
    std::unique_ptr<MyContextMenu> status_menu();

private:
    MyContextMenu *submenu(MyContextMenu &parent, const QString &title, const QString &icon,
                           bool tooltips = false);
    void add_recent_menu(MyContextMenu &menu);
    void add_language_menu(MyContextMenu &menu);
    void add_tools_menu(MyContextMenu &menu);
    void add_tarvelo_menu(MyContextMenu &menu);
    void add_reset_menu(MyContextMenu &menu);

    Mainwindow *qly;
};
