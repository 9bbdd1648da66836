#pragma once

#include "objexcel.h"

// A folder of an element list: it holds folders, materials or components, one kind only, and
// keeps its description (207) alone among its attributes.
class FolderExcel : public ObjExcel
{
public:
    FolderExcel(const QString &name, ObjExcel *his_parent);

    QString kind_code() const override;
    bool add_children(std::unique_ptr<ObjExcel> &child) override;
    void add_attribute(const QString &number, const QString &value) override;
};
