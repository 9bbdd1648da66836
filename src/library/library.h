#pragma once

#include "foundation/ui/windowsizekeeper.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class AttributesWidget;
class CatalogDatas;
class LibraryTabBar;
class LibraryTabBase;
class LibraryTabManage;
class TabDeleteQuestion;
class QStandardItem;
class QTabWidget;
class TarveloDatas;

namespace Ui {
class Library;
}

// The external library window ("Bible externe"): one per main window, shown, hidden and reset,
// never destroyed. Its first tab manages the list of libraries; every library in use has a tab
// of its own. In add mode ("Ajout") a library tab adds to the open catalog under current_qs; in
// any other mode the user picks one attribute, handed on through choisir_attribut_signal.
class Library : public QWidget
{
    Q_OBJECT

public:
    using TabFactory =
        std::function<LibraryTabBase *(Library *library, const QString &bdd_type,
                                       const QString &bdd_path_file, const QString &title)>;

    Library(QWidget *main_window, TarveloDatas *tarvelo_datas, CatalogDatas *catalog);
    ~Library() override;

    // Builds the tab of a library in use; the reading tab unless another is given.
    void set_tab_factory(TabFactory factory);

    void show_library(QStandardItem *current_qs, QWidget *current_parent,
                      const QString &current_mode = QStringLiteral("Ajout"));
    void hierarchy_selection_changed(QStandardItem *new_qs);
    void tabs_reset_all();
    void ne_pas_fermer_ui();
    // Translates the window; a shown window is closed and reset, and remembered for
    // show_after_language_switch.
    void language_changed();
    // After a language switch, once the catalog was read again: shows the window again when the
    // switch closed it in add mode, on the tab that was current, for `current_qs`.
    void show_after_language_switch(QStandardItem *current_qs, QWidget *current_parent);
    // Brings a visible window back in front of the main window; nothing while it is hidden.
    void bring_forward();

    void tab_add(const QString &title, const QString &bdd_path_file, const QString &bdd_type);
    void tab_redefine_shortcut();
    void tab_renamed(const QString &original_title, const QString &new_title);
    void librairie_reception_valeur(const QString &number, const QString &value);
    void move_widget_under_tab(int tab_index, QWidget *widget);
    void tab_changed(int tab_index);
    void tab_delete_confirm_show(int tab_index);
    void tab_moved();
    void tab_double_clicked(int tab_index);
    void tab_menu_show(const QPoint &point);
    static void tab_open_folder(const QString &folder);

    // Whether the lines of the CSV list at `path` are materials, as the user answered for it in
    // this session: asked at its first reading, and again when the user reads it again
    // (`ask`), never after a reset of the window (a language switch, a catalog opened).
    bool csv_row_kind(const QString &path, bool ask);

    // The library tab at an index; null for the management tab and outside the bar.
    LibraryTabBase *library_tab(int tab_index) const;
    QTabWidget *tabs() const;
    LibraryTabBar *tab_bar() const { return m_tab_bar; }
    // The window's size and maximized state, which the management tab stores.
    const WindowSizeKeeper &window_size() const { return m_size; }

    std::unique_ptr<Ui::Library> ui;
    QWidget *main_window = nullptr;
    TarveloDatas *tarvelo_datas = nullptr;
    CatalogDatas *catalog = nullptr;
    // The main window's attribute chooser, shared by the tabs' search filters; set by the
    // main window once it exists.
    AttributesWidget *attributes_chooser = nullptr;
    QStandardItem *current_qs = nullptr;
    QString current_mode = QStringLiteral("Ajout");
    int current_tab_index = 0;
    LibraryTabManage *widget_manage_tab = nullptr;
    TabDeleteQuestion *widget_library_del = nullptr;

signals:
    void choisir_attribut_signal(const QString &number, const QString &value);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    LibraryTabBar *m_tab_bar = nullptr;
    TabFactory m_tab_factory;
    // What a language switch closed: the window was shown in add mode, on that tab.
    bool m_shown_at_switch = false;
    QString m_tab_at_switch;
    // The answers of the session to the row kind of CSV lists, by path.
    QHash<QString, bool> m_row_kinds;
    WindowSizeKeeper m_size{this, WindowSizeKeeper::Refit::when_not_maximized};
};
