#pragma once

#include "catalogitem.h"

// The value cell of an attribute row; the formula check result, the unknown-attribute mark and
// the room value's file form live under their own roles.
class Attribute : public CatalogItem
{
public:
    explicit Attribute(const QString &value, const QString &guid = QString());

    // Keeps the text, a non-empty formula check result, the unknown mark and the room value's
    // file form; never a tooltip.
    Attribute *clone_creation(bool new_guid = true, bool tooltips = true) const override;
};
