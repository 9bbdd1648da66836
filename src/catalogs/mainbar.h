#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class CatalogDatas;
class CatalogRecent;
class QPushButton;
class QWidget;
class TarveloDatas;
class TarveloPaths;
class WidgetCatalogNew;

// The catalog buttons of the main window's top bar.
struct MainBarButtons
{
    QPushButton *new_bt = nullptr;
    QPushButton *open_bt = nullptr;
    QPushButton *open_list_bt = nullptr;
    QPushButton *parameters_bt = nullptr;
    QPushButton *save_bt = nullptr;
    QPushButton *update_cat_bt = nullptr;
    QPushButton *save_as_bt = nullptr;
};

// Turns the top bar's catalog buttons into commands on the catalog document: a new catalog, a
// database imported as a new catalog, a catalog opened by picker, through a host project or
// from the recent popup, the catalog's settings, and the catalog saved under another name.
// The main menu and the keys reach the same commands. What only the main window can do (close
// the formula editor, the project update, the recent button) goes out as signals.
class MainBar : public QObject
{
    Q_OBJECT

public:
    MainBar(QWidget *qly, const MainBarButtons &buttons, CatalogDatas *catalog,
            TarveloDatas *tarvelo, WidgetCatalogNew *new_catalog_widget,
            const QString &help_text = QString(), QObject *parent = nullptr);
    ~MainBar() override;

    void catalogue_nouveau();
    void catalogue_importer();
    void catalog_open_browse();
    void menu_cat_recent_show();
    void catalog_open_file(const QString &path);
    void catalogue_modifier_parametres();
    void catalog_save_as();
    // The recent popup's texts in the current interface language.
    void retranslate();
    // The folders of the first installed version among 2024 to 2027, completed; they resolve
    // host project files.
    TarveloPaths *project_version_folders() const;

    CatalogRecent *recent_widget = nullptr;

signals:
    // The shared formula editor asks about its pending formula and closes.
    void formula_close_request();
    void catalogue_update_request();
    // The save button: the window's save command (the settings alone with Ctrl or Shift).
    void catalog_save_request();
    // The recent list after a save as that was not opened.
    void open_list_changed(const QStringList &catalogs);

private:
    void log_line(const QString &function, const QString &detail) const;

    QWidget *qly;
    MainBarButtons ui;
    CatalogDatas *catalog;
    TarveloDatas *tarvelo;
    WidgetCatalogNew *new_catalog_widget;
};
