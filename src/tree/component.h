#pragma once

#include "catalogitem.h"

// A component of a material: the element the host computes in its reports. It holds only
// attribute rows.
class Component : public CatalogItem
{
public:
    explicit Component(const QString &value, bool tooltips = true, const QString &guid = QString());

    Component *clone_creation(bool new_guid = true, bool tooltips = true) const override;
};
