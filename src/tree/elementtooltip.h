#pragma once

#include "itemkind.h"

#include <QString>

// The tooltip of an element cell: rich text, centred and unwrapped, with the kind's title in
// bold underlined, the line telling what the kind stands for, and the nesting rule between two
// warning marks. A linked material's rule differs and a sentence tells how many links name it.
// A non-empty guid ends the tooltip (build switch debug_tooltips).
QString element_tooltip(ItemKind kind, bool linked_material = false, int link_count = 0,
                        const QString &guid = QString());
