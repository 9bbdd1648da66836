#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <functional>

class QWidget;
class TabDeleteQuestion;
class TabStoreBar;

// The named tabs of a window that keeps stored entries as tabs (favourite formula families,
// attribute models): the titles in the bar's order, the "+" tab, the tooltips with their
// function key, the question before a tab is deleted, the popups placed under a tab, and
// F6 to F12 choosing a tab. The window makes the pages and knows what they hold; it keeps
// its own texts, menus and keys.
class TabStore : public QObject
{
    Q_OBJECT

public:
    TabStore() = default;

    // The tab widget and its bar, once the window's form is set up. A close button asks the
    // delete question, which opens under the tab widget; a drag renumbers the tabs.
    void attach(QTabWidget *tabs, TabStoreBar *bar);

    QTabWidget *tabs() const { return m_tabs; }
    TabStoreBar *bar() const { return m_bar; }
    TabDeleteQuestion *delete_question() const { return m_delete_question; }
    // The titles of every tab but the "+" one, in the bar's order.
    const QStringList &titles() const { return m_titles; }
    // The title of a tab as typed (the bar's text shows a "&" as such, not as a shortcut).
    QString title(int index) const;
    // The pages of that kind, in the bar's order.
    template <typename Page> QList<Page *> pages() const
    {
        QList<Page *> found;
        for (int index = 0; index < m_tabs->count(); ++index) {
            if (auto *page = qobject_cast<Page *>(m_tabs->widget(index)))
                found.append(page);
        }
        return found;
    }

    // Every tab removed and its page deleted, without a signal.
    void clear();
    void add_plus_tab();
    // Inserts a page before the "+" tab (at the end when the position is out of range) and
    // makes it current. The title is listed before the page is made.
    int insert(int position, const QString &title, const QString &icon,
               const std::function<QWidget *()> &make_page);
    // The tab's new title and tooltip; false when the title is unchanged.
    bool rename(int index, const QString &old_title, const QString &new_title);
    // The tab's icon (none for an empty path).
    void set_icon(int index, const QString &icon);
    // Sets the icon a tab holds and shows it; false when it is unchanged.
    bool change_icon(int index, QString &held, const QString &icon);
    // Removes the tab and deletes its page; the "+" tab never becomes current.
    void remove(int index);
    // After a drag: the titles in their new order and the tooltips renumbered.
    void follow_move();

    QString tooltip(int index) const;
    void tooltips_refresh();

    // Shows the delete question under a stored tab; false for an unknown tab.
    bool ask_delete(int index);
    void place_popup(int index, QWidget *popup) const;
    // F6 to F12 make the first seven tabs current (when there is such a tab); false for any
    // other key.
    bool select_by_key(int key);

signals:
    // The user confirmed the delete question for this tab.
    void delete_confirmed(int index);
    // A drag left tab `from` at `to`; the titles and tooltips already follow.
    void moved(int from, int to);

private:
    QTabWidget *m_tabs = nullptr;
    TabStoreBar *m_bar = nullptr;
    TabDeleteQuestion *m_delete_question = nullptr;
    QStringList m_titles;
};
