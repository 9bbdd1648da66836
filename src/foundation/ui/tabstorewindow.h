#pragma once

#include "tabstore.h"
#include "windowsizekeeper.h"

#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

class QAbstractButton;
class TabStoreWidget;

// A window that keeps stored entries as named tabs on a TabStore (favourite formula families,
// attribute models). It keeps its size and maximized state in its settings group, asks before
// closing with unsaved changes, and has the keys such windows share: Ctrl+N a new tab, Ctrl+S
// save and close, F2 edit the current tab, Escape close, F6 to F12 the first tabs. The window
// says what a tab holds, how it is stored and which tabs may be edited.
class TabStoreWindow : public QWidget
{
    Q_OBJECT

public:
    // Saves the tabs and closes; stays open when they could not be written.
    void save_and_close();

    bool change_made = false;

protected:
    TabStoreWindow(const QString &setting_group, QWidget *parent);

    // Wires the tabs and the window's save and quit buttons to the hooks below; once the form
    // is set up.
    void store_setup(TabStoreWidget *tabs, QAbstractButton *save, QAbstractButton *quit);
    // The shared parts in the interface language.
    void store_retranslate();

    // Reads the settings group and takes its size and maximized state; once the form is set up.
    nlohmann::ordered_json window_settings_load();
    // Writes the window's own settings and its size; `saved` when the tabs were kept.
    void window_settings_save(bool saved);
    void window_show();
    // Writes the tabs into their settings group; on failure the user is told, false.
    bool store_write(const QString &group, const nlohmann::ordered_json &content);

    virtual void tab_new() = 0;
    // A double click on a tab.
    virtual void tab_edit(int index) = 0;
    // F2 on the current tab.
    virtual void tab_edit_key(int index) { tab_edit(index); }
    virtual void tab_clicked(int index) = 0;
    virtual void tab_menu(const QPoint &point) = 0;
    // The user confirmed the delete question.
    virtual void tab_delete(int index) = 0;
    // A drag changed the tabs' order; the titles and tooltips already follow.
    virtual void tab_moved() = 0;
    // Writes the tabs; false, the user told, when they were not written.
    virtual bool tabs_save() = 0;
    virtual bool tabs_changed() = 0;
    // The window's own settings, written on closing.
    virtual void settings_fill(nlohmann::ordered_json &setting, bool saved) = 0;

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    TabStore m_store;
    WindowSizeKeeper m_size;

private:
    QString m_setting_group;
};
