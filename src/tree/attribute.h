#pragma once

#include "catalogitem.h"

// The value cell of an attribute row; the formula check result, the unknown-attribute mark and
// the room value's file form live under their own roles.
class Attribute : public CatalogItem
{
public:
    explicit Attribute(const QString &value, const QString &guid = QString());

    // What a copy keeps besides the text: a non-empty formula check result, the unknown mark
    // and the room value's file form.
    struct Marks
    {
        QString formula_check;
        bool unknown = false;
        bool room_form = false;
    };
    Marks marks() const;
    // Gives a new cell the marks of another.
    void set_marks(const Marks &marks);

    // Keeps the text and the marks; never a tooltip.
    Attribute *clone_creation(bool new_guid = true, bool tooltips = true) const override;
};
