/*
 * Keeps the list of titles in step with the tabs of a QTabWidget. Inserting, renaming, removing
 * and dragging update both, then renew the tooltips, whose function key depends on the index.
 * Fixed tabs are listed too, so an index below the bar's stored_end() means the same tab in the
 * list and in the widget. attach has to run first, as the other methods use the pointers it sets.
 */
#include "tabstore.h"

#include "tabdeletequestion.h"
#include "tabstorebar.h"

#include "foundation/icons.h"
#include "foundation/logger.h"

#include <QTabWidget>
#include <QTextDocument>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("foundation"), QStringLiteral("TabStore"), function, detail});
}

// Tabs F6 to F12 choose.
constexpr int key_tabs = 7;

// The bar's text of a title: a "&" stays a "&", not the mark of a keyboard shortcut.
QString bar_text(const QString &title)
{
    // "Gaz & Eau" is stored in the bar as "Gaz && Eau"; title() undoes the doubling.
    return QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QString TabStore::title(int index) const
{
    return m_tabs->tabText(index).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void TabStore::attach(QTabWidget *tabs, TabStoreBar *bar)
{
    m_tabs = tabs;
    m_bar = bar;
    m_delete_question = new TabDeleteQuestion(tabs);
    connect(m_delete_question, &TabDeleteQuestion::validation_supprimer, this,
            &TabStore::delete_confirmed);
    connect(bar, &TabStoreBar::del_signal, this, &TabStore::ask_delete);
    connect(bar, &TabStoreBar::move_signal, this, [this](int from, int to) {
        // The list is rebuilt before the signal, so receivers of moved read the new order.
        follow_move();
        emit moved(from, to);
    });
}

void TabStore::clear()
{
    const QSignalBlocker blocker(m_tabs);
    while (m_tabs->count() > 0) {
        // removeTab only detaches the page, so its pointer is taken first and the page deleted
        // separately.
        QWidget *page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        page->deleteLater();
    }
    m_titles.clear();
}

void TabStore::add_plus_tab()
{
    // The first tab put into an empty widget becomes current; the blocker keeps that from being
    // signalled.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->addTab(new QWidget(), get_icon(add_icon), QString());
}

int TabStore::insert(int position, const QString &title, const QString &icon,
                     const std::function<QWidget *()> &make_page)
{
    // The number of titles is also the index of the "+" tab: with three titles, position -1
    // becomes 3 and the "+" tab shifts to 4.
    if (position < 0 || position > m_titles.size())
        position = m_titles.size();
    m_titles.insert(position, title);
    m_tabs->insertTab(position, make_page(), get_icon(icon), bar_text(title));
    // The tabs after it moved to the next function key.
    tooltips_refresh();
    m_tabs->setCurrentIndex(position);
    return position;
}

bool TabStore::rename(int index, const QString &old_title, const QString &new_title)
{
    if (old_title == new_title)
        return false;
    // The list entry is found by the old title but the tab by its index, so the caller must pass
    // both for the same tab.
    const int position = m_titles.indexOf(old_title);
    if (position >= 0)
        m_titles[position] = new_title;
    m_tabs->setTabText(index, bar_text(new_title));
    // Comes after setTabText, because tooltip() reads the title back from the bar.
    m_tabs->setTabToolTip(index, tooltip(index));
    return true;
}

void TabStore::set_icon(int index, const QString &icon)
{
    m_tabs->setTabIcon(index, icon.isEmpty() ? QIcon() : get_icon(icon));
}

bool TabStore::change_icon(int index, QString &held, const QString &icon)
{
    if (icon == held)
        return false;
    held = icon;
    set_icon(index, icon);
    return true;
}

void TabStore::remove(int index)
{
    if (index < 0 || index >= m_bar->stored_end())
        return;
    m_titles.removeAt(index);
    {
        const QSignalBlocker blocker(m_tabs);
        QWidget *page = m_tabs->widget(index);
        m_tabs->removeTab(index);
        page->deleteLater();
    }
    // Steps back when the removal made the "+" tab current: with A, B and "+", removing the
    // current B leaves "+" at 1, so A at 0 is chosen. This happens outside the blocker, so the
    // change is signalled. At index 0 there is no earlier tab to choose.
    const int current = m_tabs->currentIndex();
    if (m_bar->is_add_tab(current) && current > 0)
        m_tabs->setCurrentIndex(current - 1);
    tooltips_refresh();
}

void TabStore::follow_move()
{
    m_titles.clear();
    for (int index = 0; index < m_bar->stored_end(); ++index)
        m_titles.append(title(index));
    tooltips_refresh();
}

QString TabStore::tooltip(int index) const
{
    QString tooltip = title(index);
    // Index 0 shows F6 and index 6 shows F12; later tabs get no key.
    if (index < key_tabs)
        tooltip += QStringLiteral(" (F") + QString::number(index + 6) + QLatin1Char(')');
    // A title that looks like markup is shown as typed.
    if (Qt::mightBeRichText(tooltip))
        tooltip = QStringLiteral("<p style='white-space:pre'>") + tooltip.toHtmlEscaped() +
                  QStringLiteral("</p>");
    return tooltip;
}

void TabStore::tooltips_refresh()
{
    for (int index = 0; index < m_bar->stored_end(); ++index)
        m_tabs->setTabToolTip(index, tooltip(index));
}

bool TabStore::ask_delete(int index)
{
    // Fixed tabs and the "+" tab are turned away here, as is a tab whose title is not listed.
    if (index < m_bar->first_stored() || index >= m_bar->stored_end() ||
        !m_titles.contains(title(index))) {
        log_line(QStringLiteral("ask_delete"), QStringLiteral("unknown tab"));
        return false;
    }
    place_popup(index, m_delete_question);
    m_delete_question->del_ask_show(index);
    return true;
}

void TabStore::place_popup(int index, QWidget *popup) const
{
    m_bar->place_popup(index, popup);
}

bool TabStore::select_by_key(int key)
{
    // A key in the range counts as handled even without a tab for it: with three stored tabs F10
    // gives index 4, selects nothing and still returns true.
    const int index = key - Qt::Key_F6;
    if (key < Qt::Key_F6 || index >= key_tabs)
        return false;
    if (index < m_bar->stored_end())
        m_tabs->setCurrentIndex(index);
    return true;
}
