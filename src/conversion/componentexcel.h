#pragma once

#include "objexcel.h"

// A component of an element list: no children; its description (207) and its other
// attributes, the first value of each number winning.
class ComponentExcel : public ObjExcel
{
public:
    ComponentExcel(const QString &name, ObjExcel *his_parent);

    QString kind_code() const override;
    bool add_children(std::unique_ptr<ObjExcel> &child) override;
    void add_attribute(const QString &number, const QString &value) override;
};
