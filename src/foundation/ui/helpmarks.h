#pragma once

#include "foundation/maindatas.h"

#include <QPoint>
#include <QString>

class QWidget;

// Help marks on widgets, active only with the help mode on (the build switch by default).

// Adds the help line (icon and bold text) to the widget's tooltip once, and keeps a "QLY"
// identifier as its What's This text.
void help_modify_tooltips(QWidget *widget, const QString &identifier, const QString &text,
                          bool help_mode = switches::help_mode);

// The help identifier of the push button under the mouse cursor; empty for anything else.
QString help_pressed(QWidget *parent);
// The same for a given screen position.
QString help_pressed_at(QWidget *parent, const QPoint &global_position);
