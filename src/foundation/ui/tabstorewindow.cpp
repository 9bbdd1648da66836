/*
 * Connects a TabStore and its bar to the hooks a subclass fills in, and runs the saving and
 * closing around them. Clicks, drags and keys end in the tab hooks, while both ways of saving go
 * through tabs_save. Every close passes closeEvent, which settles unsaved changes before it writes
 * the window's settings. store_setup has to run before keys are handled, since they use the
 * store's tab widget.
 */
#include "tabstorewindow.h"

#include "messagedialog.h"
#include "tabdeletequestion.h"
#include "tabstorewidget.h"

#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/settingsstore.h"
#include "foundation/tabstorefile.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTabWidget>

TabStoreWindow::TabStoreWindow(const QString &setting_group, QWidget *parent)
    : QWidget(parent, Qt::Window), m_size(this, WindowSizeKeeper::Refit::when_not_maximized),
      m_setting_group(setting_group)
{
    setWindowModality(Qt::ApplicationModal);
}

void TabStoreWindow::store_setup(TabStoreWidget *tabs, QAbstractButton *save, QAbstractButton *quit)
{
    TabStoreBar *bar = tabs->store_bar();
    m_store.attach(tabs, bar);
    connect(&m_store, &TabStore::delete_confirmed, this, [this](int index) { tab_delete(index); });
    connect(&m_store, &TabStore::moved, this, [this] { tab_moved(); });
    connect(bar, &QTabBar::tabBarClicked, this, [this](int index) { tab_clicked(index); });
    connect(bar, &QTabBar::tabBarDoubleClicked, this, [this](int index) {
        // Beside the tabs: a new one.
        if (index < 0)
            tab_new();
        else
            tab_edit(index);
    });
    // Qt emits this signal only when the tab widget's context menu policy is
    // Qt::CustomContextMenu, which is not set here. The point is in the tab widget's coordinates.
    connect(tabs, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &point) { tab_menu(point); });
    connect(save, &QAbstractButton::clicked, this, &TabStoreWindow::save_and_close);
    connect(quit, &QAbstractButton::clicked, this, &QWidget::close);
}

void TabStoreWindow::store_retranslate()
{
    m_store.delete_question()->retranslate();
}

nlohmann::ordered_json TabStoreWindow::window_settings_load()
{
    const nlohmann::ordered_json setting = settings_read(m_setting_group);
    m_size.read(setting, QSize(800, 600));
    return setting;
}

void TabStoreWindow::window_settings_save(bool saved)
{
    // Starts from the stored group rather than an empty object, so entries that neither
    // settings_fill nor the size changes are written back as read.
    nlohmann::ordered_json setting = settings_read(m_setting_group);
    settings_fill(setting, saved);
    m_size.write(setting);
    settings_save(m_setting_group, setting);
}

void TabStoreWindow::window_show()
{
    m_size.show();
}

bool TabStoreWindow::store_write(const QString &group, const nlohmann::ordered_json &content)
{
    QString error;
    if (tab_store_write(group, content, &error))
        return true;
    logger.print({QStringLiteral("foundation"), QStringLiteral("TabStoreWindow"),
                  QStringLiteral("store_write"), QStringLiteral("not written : ") + group});
    MessageDialog(error, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), error_icon);
    return false;
}

void TabStoreWindow::save_and_close()
{
    if (!tabs_save())
        return;
    // Cleared before close(), because closeEvent asks tabs_changed(): a subclass that answers from
    // this flag then does not bring up the question again.
    change_made = false;
    close();
}

void TabStoreWindow::keyPressEvent(QKeyEvent *event)
{
    // The Ctrl shortcuts need exactly that modifier, so Ctrl+Shift+S does not save; F2, Escape and
    // F6 to F12 work with any modifier. Keys that select_by_key does not take go on to QWidget.
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier && key == Qt::Key_N)
        tab_new();
    else if (modifiers == Qt::ControlModifier && key == Qt::Key_S)
        save_and_close();
    else if (key == Qt::Key_F2)
        tab_edit_key(m_store.tabs()->currentIndex());
    else if (key == Qt::Key_Escape)
        close();
    else if (!m_store.select_by_key(key))
        QWidget::keyPressEvent(event);
}

void TabStoreWindow::closeEvent(QCloseEvent *event)
{
    // Stays true when nothing changed or the tabs were written, and turns false when the user
    // declines; settings_fill receives it either way.
    bool saved = true;
    if (tabs_changed()) {
        const MessageDialog question(tr("Voulez-vous enregistrer les modifications ?"), QString(),
                                     QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                     QStringLiteral("Ok"), tr("Non"), QString(), QString(),
                                     save_icon);
        // Any answer but Ok counts as a refusal to save, and the window still closes.
        if (question.response() != QMessageBox::Ok) {
            saved = false;
        } else if (!tabs_save()) {
            // Nothing the user did is lost: the window stays open with its changes.
            event->ignore();
            return;
        }
    }
    // Reached only when the window really closes: a failed save has returned above, leaving the
    // settings and change_made untouched.
    window_settings_save(saved);
    change_made = false;
    event->accept();
}
