/*
 * Derives the display order from the group tables, whose entry order therefore matters.
 */
#include "attributetables.h"

const QStringList attributes_order_list =
    QStringList{QStringLiteral("207")} + attribute_numbers(attribute_val_layer) +
    attribute_numbers(attribute_val_fill) + attribute_numbers(attribute_val_room);
