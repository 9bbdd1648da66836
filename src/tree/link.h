#pragma once

#include "catalogitem.h"

// A link: a shortcut to the components of another material, named after that material. It
// has no child rows; its description lives in its row's description cell.
class Link : public CatalogItem
{
public:
    explicit Link(const QString &value, bool tooltips = true, const QString &guid = QString());

    Link *clone_creation(bool new_guid = true, bool tooltips = true) const override;
};
