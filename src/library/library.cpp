/*
 * Runs the external library window around one tab widget: the management tab sits at index 0 and
 * each library in use has a tab after it. show_library puts the management tab back when
 * initialize_ok is false, pushes the mode and the current item into the library tabs, then has
 * tab_changed load the visible one if its tree is empty. tab_add builds pages through a
 * replaceable factory, and tabs_reset_all saves, empties the bar and clears initialize_ok, so that
 * the next showing starts afresh. Tabs are found by their title in several places, so titles have
 * to stay unique.
 */
#include "library.h"

#include "ui_library.h"

#include "libraryconfig.h"
#include "libraryplaceholdertab.h"
#include "librarytab.h"
#include "librarytabbar.h"
#include "librarytabmanage.h"

#include "conversion/ui/csvrowkindquestion.h"
#include "foundation/databasekinds.h"
#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/pathtools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/tabdeletequestion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTabWidget>

#include <utility>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("library"), QStringLiteral("Library"), function, detail});
}

} // namespace

Library::Library(QWidget *main_window, TarveloDatas *tarvelo_datas, CatalogDatas *catalog)
    : QWidget(nullptr), ui(std::make_unique<Ui::Library>()), main_window(main_window),
      tarvelo_datas(tarvelo_datas), catalog(catalog), m_tab_bar(new LibraryTabBar)
{
    // setupUi comes first because everything below uses ui->librairies_tabs. The custom bar is
    // installed right after it, since QTabWidget requires its bar to be set before any tab is
    // added.
    ui->setupUi(this);
    setWindowIcon(get_icon(app_icon));
    // The tab widget takes ownership of the bar.
    struct TabWidgetAccess : QTabWidget
    {
        using QTabWidget::setTabBar;
    };
    // setTabBar is protected: its member pointer, taken through a subclass, is QTabWidget's.
    void (QTabWidget::*set_tab_bar)(QTabBar *) = &TabWidgetAccess::setTabBar;
    (ui->librairies_tabs->*set_tab_bar)(m_tab_bar);

    m_size.read(settings_read(library_setting_file), QSize(800, 600),
                WindowSizeKeeper::StoredSize::unless_maximized);

    widget_manage_tab = new LibraryTabManage(this);
    widget_library_del = new TabDeleteQuestion(ui->librairies_tabs);
    // Confirming the question ends in the same slot as the "Ne plus utiliser" menu entry, which
    // calls it without asking.
    connect(widget_library_del, &TabDeleteQuestion::validation_supprimer, widget_manage_tab,
            &LibraryTabManage::library_used_changed);

    connect(m_tab_bar, &LibraryTabBar::del_signal, this, &Library::tab_delete_confirm_show);
    connect(ui->librairies_tabs, &QTabWidget::currentChanged, this, &Library::tab_changed);
    connect(ui->librairies_tabs, &QTabWidget::tabBarDoubleClicked, this,
            &Library::tab_double_clicked);
    connect(ui->librairies_tabs, &QWidget::customContextMenuRequested, this,
            &Library::tab_menu_show);
    connect(m_tab_bar, &LibraryTabBar::move_signal, this, [this] { tab_moved(); });

    // The default factory gives every kind of database a reading tab. A replacement may return
    // null for a kind it doesn't handle; tab_add then falls back to a placeholder.
    m_tab_factory = [](Library *library, const QString &bdd_type, const QString &bdd_path_file,
                       const QString &title) -> LibraryTabBase * {
        return new LibraryTab(library, bdd_type, bdd_path_file, title);
    };
}

// Defined here because the unique_ptr needs the complete Ui::Library to delete it. The body runs
// before Qt deletes the children, so the parent test below still reads a live object.
Library::~Library()
{
    // The management tab may be out of the tab widget: it is ours either way.
    if (widget_manage_tab && !widget_manage_tab->parent())
        delete widget_manage_tab;
}

// Applies to tabs added from now on; those already in the bar stay as they are.
void Library::set_tab_factory(TabFactory factory)
{
    m_tab_factory = std::move(factory);
}

QTabWidget *Library::tabs() const
{
    return ui->librairies_tabs;
}

LibraryTabBase *Library::library_tab(int tab_index) const
{
    if (tab_index <= 0)
        return nullptr;
    // widget() gives null past the last tab and qobject_cast passes null through, so callers may
    // hand in any index and need only test the result.
    return qobject_cast<LibraryTabBase *>(ui->librairies_tabs->widget(tab_index));
}

void Library::language_changed()
{
    // The window a user works in comes back once the switch is over (the catalog is read again
    // meanwhile, which resets the window once more). A choice for another window is not
    // reopened: that window asks again.
    m_shown_at_switch = isVisible() && current_mode == QLatin1String("Ajout");
    m_tab_at_switch = m_shown_at_switch
                          ? ui->librairies_tabs->tabText(ui->librairies_tabs->currentIndex())
                          : QString();
    ui->retranslateUi(this);
    widget_library_del->retranslate();
    widget_manage_tab->language_changed();
    // Has to come last: it hides the window and removes the tabs, after which neither the
    // visibility nor the tab title remembered above could be read.
    tabs_reset_all();
}

void Library::show_after_language_switch(QStandardItem *current_qs, QWidget *current_parent)
{
    if (!m_shown_at_switch)
        return;
    // Both remembered values are cleared before showing, so one language switch reopens the window
    // at most once.
    m_shown_at_switch = false;
    const QString tab_title = std::exchange(m_tab_at_switch, QString());
    show_library(current_qs, current_parent, QStringLiteral("Ajout"));
    QTabWidget *tabs = ui->librairies_tabs;
    // Starts at 1 because only library titles survive a translation. If the management tab was
    // current, or the library is no longer in use, nothing is selected here.
    for (int index = 1; index < tabs->count(); ++index) {
        if (tabs->tabText(index) == tab_title) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

// -------------------------------------------------------------------------------------------
// Showing

void Library::show_library(QStandardItem *current_qs, QWidget *current_parent,
                           const QString &current_mode)
{
    // The parameters hide the members of the same names. The members are set before any tab is
    // built because tab_add copies them into each new page.
    this->current_mode = current_mode;
    this->current_qs = current_qs;
    // Add mode leaves the main window usable; a choice blocks everything until it is made.
    setWindowModality(current_mode == QLatin1String("Ajout") ? Qt::WindowModal
                                                             : Qt::ApplicationModal);
    // The management tab is added before library_initialize runs so that it takes index 0.
    // library_tab and the loops starting at 1 rely on that place.
    if (!widget_manage_tab->initialize_ok) {
        const QString title = LibraryTabManage::tr("Gestion");
        ui->librairies_tabs->addTab(widget_manage_tab, get_icon(external_bdd_option_icon), title);
        ui->librairies_tabs->setTabToolTip(0, library_tab_tooltip(title, 0));
        widget_manage_tab->library_initialize();
    }
    for (int index = 1; index < ui->librairies_tabs->count(); ++index) {
        LibraryTabBase *tab = library_tab(index);
        if (!tab)
            continue;
        tab->current_mode = current_mode;
        // Outside add mode the tab keeps the item it had. Both fields are set before mode_manage,
        // so that it sees the new state.
        if (current_mode == QLatin1String("Ajout"))
            tab->current_qs = current_qs;
        tab->mode_manage();
    }
    DialogMover::move_window(current_parent, this);
    m_size.show();
    // Called by hand because currentChanged doesn't fire when the window comes back on the same
    // tab. It must follow the showing: tab_changed loads nothing while the window is hidden.
    tab_changed(current_tab_index);
}

void Library::bring_forward()
{
    if (!isVisible())
        return;
    if (isMinimized())
        showNormal();
    else if (!isActiveWindow())
        raise();
}

void Library::hierarchy_selection_changed(QStandardItem *new_qs)
{
    // Kept here for tabs created later, then handed to the existing ones whatever the current
    // mode.
    current_qs = new_qs;
    for (int index = 1; index < ui->librairies_tabs->count(); ++index) {
        if (LibraryTabBase *tab = library_tab(index)) {
            tab->current_qs = new_qs;
            tab->mode_manage();
        }
    }
}

void Library::tab_changed(int tab_index)
{
    // Stored even for the management tab, since show_library passes this index back when the
    // window is shown again.
    current_tab_index = tab_index;
    LibraryTabBase *tab = library_tab(tab_index);
    if (!tab)
        return;
    if (QWidget *focus = tab->focus_widget())
        focus->setFocus();
    // Rows in the tree mean the library is already loaded. A hidden window puts the loading off
    // until show_library calls again, and a library that yields no rows is loaded anew at each
    // visit.
    if (tab->tree_has_rows() || !isVisible())
        return;
    tab->loading_model();
}

// -------------------------------------------------------------------------------------------
// Tabs

void Library::tab_add(const QString &title, const QString &bdd_path_file, const QString &bdd_type)
{
    QTabWidget *tabs = ui->librairies_tabs;
    // The title is the key of a tab, so a second request for the same one does nothing. The search
    // includes index 0: a library bearing the management tab's title gets no tab.
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->tabText(index) == title)
            return;
    }
    LibraryTabBase *tab =
        m_tab_factory ? m_tab_factory(this, bdd_type, bdd_path_file, title) : nullptr;
    if (!tab) {
        // Only a factory that refused the kind is logged; with an empty factory the placeholder is
        // used silently.
        if (m_tab_factory)
            log_line(QStringLiteral("tab_add"), QStringLiteral("no tab for : ") + bdd_type);
        tab = new LibraryPlaceholderTab(bdd_type, bdd_path_file, title);
    }
    tab->current_qs = current_qs;
    QString icon = bdd_kind_icon(bdd_type);
    // A kind without an icon of its own borrows the one of bdd_type_xml.
    if (icon.isEmpty())
        icon = bdd_kind_icon(bdd_type_xml);
    const int index = tabs->addTab(tab, get_icon(icon), title);
    tabs->setTabToolTip(index, library_tab_tooltip(title, index));
    tab->current_mode = current_mode;
    tab->mode_manage();
}

void Library::tab_redefine_shortcut()
{
    QTabWidget *tabs = ui->librairies_tabs;
    // Tooltips are built from the tab's index, so moving a tab makes its own and its neighbours'
    // stale. Index 0 is left alone.
    for (int index = 1; index < tabs->count(); ++index)
        tabs->setTabToolTip(index, library_tab_tooltip(tabs->tabText(index), index));
}

void Library::tab_renamed(const QString &original_title, const QString &new_title)
{
    QTabWidget *tabs = ui->librairies_tabs;
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->tabText(index) != original_title)
            continue;
        tabs->setTabText(index, new_title);
        tabs->setTabToolTip(index, library_tab_tooltip(new_title, index));
        // The page keeps its own copy of the title, which has to follow the bar. Only the first
        // match is renamed, which is enough while titles are unique.
        if (LibraryTabBase *tab = library_tab(index))
            tab->title = new_title;
        return;
    }
}

void Library::tab_moved()
{
    tab_redefine_shortcut();
}

void Library::tab_double_clicked(int tab_index)
{
    // Qt reports -1 for a double click on the bar outside any tab, which here asks for a new
    // library.
    if (tab_index == -1) {
        widget_manage_tab->library_add_clicked();
        return;
    }
    widget_manage_tab->library_modify_tab(ui->librairies_tabs->tabText(tab_index));
}

void Library::tab_delete_confirm_show(int tab_index)
{
    // The management tab can't be closed. For the others this only asks: nothing changes until the
    // question emits validation_supprimer.
    if (tab_index <= 0)
        return;
    // Closing a tab only stops using its library: the question says so.
    widget_library_del->set_texts(
        tr("Ne plus utiliser la bibliothèque « %1 » ?\nElle reste dans la liste de l'onglet "
           "« %2 », d'où vous pourrez l'utiliser de nouveau.")
            .arg(ui->librairies_tabs->tabText(tab_index), LibraryTabManage::tr("Gestion")),
        tr("Ne plus utiliser"));
    move_widget_under_tab(tab_index, widget_library_del);
    widget_library_del->del_ask_show(tab_index);
}

void Library::move_widget_under_tab(int tab_index, QWidget *widget)
{
    m_tab_bar->place_popup(tab_index, widget);
}

void Library::tab_menu_show(const QPoint &point)
{
    QTabWidget *tabs = ui->librairies_tabs;
    // The point arrives in the tab widget's coordinates, while tabAt expects the bar's. The
    // converted point also places the menu at the end.
    const QPoint bar_point = m_tab_bar->mapFrom(tabs, point);
    const int tab_index = m_tab_bar->tabAt(bar_point);
    const QString title = tab_index >= 0 ? tabs->tabText(tab_index) : QString();
    // The clicked tab becomes current before the menu opens, which may load its library through
    // tab_changed.
    if (tab_index >= 0)
        tabs->setCurrentIndex(tab_index);

    MyContextMenu menu(windowTitle());
    // Counts actions, not separators. With the bar at tab_max_count, a right click on the
    // management tab or beside the tabs leaves it at 0, and no empty menu is shown.
    int entries = 0;
    if (tabs->count() < tab_max_count) {
        menu.add_action(get_icon(add_icon), tr("Ajouter"),
                        [this] { widget_manage_tab->library_add_clicked(); });
        ++entries;
    }
    if (tab_index > 0) {
        menu.add_action(get_icon(external_bdd_option_icon), tr("Modifier"),
                        [this, title] { widget_manage_tab->library_modify_tab(title); });
        menu.add_action(get_icon(on_icon), tr("Ne plus utiliser"),
                        [this, tab_index] { widget_manage_tab->library_used_changed(tab_index); });
        menu.addSeparator();
        entries += 2;
        const QString path = widget_manage_tab->find_bdd_path_file(title);
        const QString native = library_native_path(path);
        // An unknown path or a web address gives an empty folder, which drops both the folder and
        // the file entries.
        const QString folder =
            path.isEmpty() || library_is_url(path) ? QString() : find_folder_path(native);
        if (!folder.isEmpty()) {
            if (QFileInfo(folder).isDir()) {
                menu.add_action(get_icon(open_icon), tr("Ouvrir le dossier"),
                                [folder] { tab_open_folder(folder); });
                ++entries;
            }
            menu.addSeparator();
            // Tested apart from the folder: when the file was moved or deleted but its folder
            // remains, only the folder entry is offered.
            if (QFileInfo::exists(native) && is_openable_database(native)) {
                menu.add_action(get_icon(open_text_editor_icon), tr("Ouvrir le fichier"),
                                [native] { open_file(native); });
                ++entries;
            }
        }
    }
    if (entries == 0)
        return;
    menu.exec(m_tab_bar->mapToGlobal(bar_point));
}

void Library::tab_open_folder(const QString &folder)
{
    // The modifiers are read from the application because a menu callback receives no event. Ctrl
    // must be held alone to copy the path: Ctrl+Shift opens the folder.
    if (QApplication::keyboardModifiers() == Qt::ControlModifier) {
        copy_to_clipboard(QDir::toNativeSeparators(folder), true);
        return;
    }
    open_folder(folder);
}

// -------------------------------------------------------------------------------------------
// Reset and the window

bool Library::csv_row_kind(const QString &path, bool ask)
{
    // The path is compared as written, so two spellings of one file are asked about separately.
    // With `ask` set, the new answer replaces the stored one.
    const auto known = m_row_kinds.constFind(path);
    if (!ask && known != m_row_kinds.constEnd())
        return known.value();
    const bool materials = csv_row_kind_question();
    m_row_kinds.insert(path, materials);
    return materials;
}

void Library::tabs_reset_all()
{
    // Both branches save: close() does so through closeEvent. It has to happen before the tabs are
    // removed below.
    if (isVisible())
        close();
    else
        widget_manage_tab->library_save_action();
    // The items of the catalog just closed are gone.
    current_qs = nullptr;
    if (!widget_manage_tab->initialize_ok)
        return;
    QTabWidget *tabs = ui->librairies_tabs;
    // Removing the current tab would emit currentChanged, and tab_changed would then work on pages
    // about to go and overwrite current_tab_index.
    const bool blocked = tabs->blockSignals(true);
    while (tabs->count() > 0) {
        QWidget *page = tabs->widget(0);
        tabs->removeTab(0);
        // removeTab leaves the page alive. Library pages are deleted once control returns to the
        // event loop, so one whose slot led here isn't destroyed under its own call; the
        // management page is kept to be added again.
        if (page != widget_manage_tab)
            page->deleteLater();
    }
    widget_manage_tab->library_reset();
    widget_manage_tab->initialize_ok = false;
    // The next showing starts on the management tab, the first one added.
    current_tab_index = 0;
    // Restores the earlier state instead of plain false, in case the caller had already blocked
    // the signals.
    tabs->blockSignals(blocked);
}

void Library::ne_pas_fermer_ui()
{
    if (LibraryTabBase *tab = library_tab(ui->librairies_tabs->currentIndex()))
        tab->close_ui = false;
}

void Library::librairie_reception_valeur(const QString &number, const QString &value)
{
    emit choisir_attribut_signal(number, value);
}

void Library::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    QTabWidget *tabs = ui->librairies_tabs;
    const int key = event->key();
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+N does nothing here.
    if (key == Qt::Key_N && event->modifiers() == Qt::ControlModifier) {
        widget_manage_tab->library_add_clicked();
    } else if (key == Qt::Key_F2) {
        // On the management tab F2 leaves it to that tab to know which library is meant; on a
        // library tab the title names it. With no tab at all the index is -1 and neither runs.
        if (tabs->currentIndex() == 0)
            widget_manage_tab->library_modify_clicked();
        else if (tabs->currentIndex() > 0)
            widget_manage_tab->library_modify_tab(tabs->tabText(tabs->currentIndex()));
    } else if (key == Qt::Key_Escape) {
        close();
    } else if (key >= Qt::Key_F6 && key <= Qt::Key_F12) {
        // F6 gives index 0, the management tab, F7 gives 1 and F12 gives 6. Later tabs have no
        // key, and a key beyond the last tab is ignored.
        const int index = key - Qt::Key_F6;
        if (index < tabs->count())
            tabs->setCurrentIndex(index);
    }
}

void Library::closeEvent(QCloseEvent *event)
{
    // Every way of closing, Escape and tabs_reset_all included, passes here, so the state is saved
    // without each caller seeing to it.
    widget_manage_tab->library_save_action();
    QWidget::closeEvent(event);
}
