#pragma once

#include "catalogitem.h"

// The value cell of an attribute row; the formula check result and the unknown-attribute mark
// live under their own roles.
class Attribute : public CatalogItem
{
public:
    explicit Attribute(const QString &value, const QString &guid = QString());

    // Keeps the text, a non-empty formula check result and the unknown mark; never a tooltip.
    Attribute *clone_creation(bool new_guid = true, bool tooltips = true) const override;
};
