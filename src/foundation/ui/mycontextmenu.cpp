/*
 * Gives popup menus one font and highlight colour, and builds their title rows and entries.
 * add_title() and add_action() create actions owned by the menu, append them and return them for
 * further changes by the caller. Both store a help id in the action's What's This text, which
 * keyPressEvent() reads back on F1 and sends out through help_request. The menu's own What's This
 * text, set in the constructor, serves entries that have no id.
 */
#include "mycontextmenu.h"

#include "foundation/logger.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QWidgetAction>

namespace {

constexpr int menu_point_size = 10;
constexpr int title_minimum_width = 300;
const QString title_style =
    QStringLiteral("border: 1px solid #8f8f91; color: #4D4D4D; background: #AFC5DD");
const QColor highlight_colour(0xBA, 0xD0, 0xE7);

// "Copier" becomes "<b> ---  Copier  --- </b>", while "<b>Copier</b>" keeps its own bold and gets
// only the hyphens around it.
QString framed_title(const QString &title)
{
    const QString framed = QStringLiteral(" ---  ") + title + QStringLiteral("  --- ");
    if (title.startsWith(QLatin1String("<b>")))
        return framed;
    return QStringLiteral("<b>") + framed + QStringLiteral("</b>");
}

} // namespace

MyContextMenu::MyContextMenu(const QString &title, const QIcon &qicon, bool tooltips_visible,
                             const QString &tooltips, const QString &short_link)
{
    QFont menu_font = font();
    menu_font.setPointSize(menu_point_size);
    setFont(menu_font);

    QPalette colours = palette();
    // Colours are kept per group, so the highlight is set for Active and Inactive alike to look
    // the same when the menu's window loses activation.
    colours.setColor(QPalette::Active, QPalette::Highlight, highlight_colour);
    colours.setColor(QPalette::Inactive, QPalette::Highlight, highlight_colour);
    colours.setColor(QPalette::Active, QPalette::HighlightedText, Qt::black);
    setPalette(colours);

    if (!title.isEmpty())
        setTitle(title);
    if (!qicon.isNull())
        setIcon(qicon);
    // QMenu shows no action tooltips by default; add_action() also reads this setting to decide
    // whether the title serves as tooltip.
    setToolTipsVisible(tooltips_visible);
    if (!tooltips.isEmpty())
        setToolTip(tooltips);
    if (!short_link.isEmpty())
        setWhatsThis(short_link);
}

QAction *MyContextMenu::add_title(const QString &title, const QString &short_link)
{
    auto *label = new QLabel(framed_title(title));
    // Set explicitly so that the bold tags are interpreted whatever the title contains.
    label->setTextFormat(Qt::RichText);
    QFont label_font = label->font();
    label_font.setPointSize(menu_point_size);
    label->setFont(label_font);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(menu_ht_line);
    label->setMinimumWidth(title_minimum_width);
    label->setStyleSheet(title_style);

    // The action takes ownership of the label through setDefaultWidget(), and the menu owns the
    // action as its parent.
    auto *entry = new QWidgetAction(this);
    entry->setDefaultWidget(label);
    // A disabled action cannot be triggered, so the title row is never taken as a choice.
    entry->setEnabled(false);
    entry->setIconVisibleInMenu(false);
    if (!short_link.isEmpty())
        entry->setWhatsThis(short_link);
    addAction(entry);
    return entry;
}

QAction *MyContextMenu::add_action(const QIcon &qicon, const QString &title,
                                   const std::function<void()> &action, const QString &tooltips,
                                   const QString &objectname, const QString &short_link)
{
    auto *entry = new QAction(qicon, title, this);
    // Calling an empty std::function throws, so an entry without an action gets no connection. The
    // lambda keeps its own copy, so the caller's function may go out of scope.
    if (action)
        connect(entry, &QAction::triggered, this, [action] { action(); });
    if (!tooltips.isEmpty())
        entry->setToolTip(tooltips);
    else if (toolTipsVisible())
        entry->setToolTip(title);
    if (!objectname.isEmpty())
        entry->setObjectName(objectname);
    if (!short_link.isEmpty())
        entry->setWhatsThis(short_link);
    // addAction() does not take ownership; the entry is deleted with the menu because the menu was
    // given as its parent.
    addAction(entry);
    return entry;
}

void MyContextMenu::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first, so arrows, Enter and Escape keep working whether or not help mode
    // is on.
    QMenu::keyPressEvent(event);
    if (event->key() != Qt::Key_F1 || !m_help_mode)
        return;
    // The entry under the pointer counts, not the one the keyboard highlights.
    QAction *entry = actionAt(mapFromGlobal(QCursor::pos()));
    if (!entry) {
        logger.print({QStringLiteral("tools"), QStringLiteral("MyContextMenu"),
                      QStringLiteral("keyPressEvent"), QStringLiteral("no entry under the mouse")});
        return;
    }
    // The entry's own id wins over the menu's; when both are empty no signal is sent.
    const QString help_id = entry->whatsThis().isEmpty() ? whatsThis() : entry->whatsThis();
    if (!help_id.isEmpty())
        emit help_request(help_id);
}
