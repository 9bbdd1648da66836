/*
 * Adds help lines to tooltips and finds the help identifier of a button under the mouse. The
 * What's This text links the two halves: help_modify_tooltips stores the identifier there and
 * help_pressed_at reads it back.
 */
#include "helpmarks.h"

#include "foundation/icons.h"
#include "foundation/logger.h"

#include <QCursor>
#include <QPushButton>

namespace {

QString help_addition(const QString &text)
{
    return QStringLiteral("<br><br><img src='%1' width='14' height='14'><b> %2")
        .arg(help_icon, text);
}

} // namespace

void help_modify_tooltips(QWidget *widget, const QString &identifier, const QString &text,
                          bool help_mode)
{
    if (!help_mode || !widget || widget->toolTip().isEmpty() || identifier.isEmpty() ||
        text.isEmpty())
        return;
    const QString id = identifier.toUpper();
    if (!id.startsWith(QLatin1String("QLY")) && !id.startsWith(QLatin1String("SPE")))
        return;
    const QString addition = help_addition(text);
    // The test makes a repeated call with the same text harmless; another text adds a further
    // line.
    if (!widget->toolTip().contains(addition))
        widget->setToolTip(QStringLiteral("<p style='white-space:pre'>") + widget->toolTip() +
                           addition);
    // Only "QLY" identifiers are kept, in upper case; an "SPE" one gets the help line alone.
    if (id.startsWith(QLatin1String("QLY")) && widget->whatsThis() != id)
        widget->setWhatsThis(id);
}

QString help_pressed(QWidget *parent)
{
    return help_pressed_at(parent, QCursor::pos());
}

QString help_pressed_at(QWidget *parent, const QPoint &global_position)
{
    // childAt expects the parent's own coordinates, hence the mapping from the screen position.
    QWidget *child = parent ? parent->childAt(parent->mapFromGlobal(global_position)) : nullptr;
    if (auto *button = qobject_cast<QPushButton *>(child))
        return button->whatsThis();
    logger.print({QStringLiteral("tools"), QStringLiteral("help_pressed"),
                  QStringLiteral("no push button under the cursor")});
    return QString();
}
