#pragma once

#include "objexcel.h"

// A material of an element list: it holds components, its description (207) and its other
// attributes, the first value of each number winning.
class MaterialExcel : public ObjExcel
{
public:
    MaterialExcel(const QString &name, ObjExcel *his_parent);

    QString kind_code() const override;
    bool add_children(std::unique_ptr<ObjExcel> &child) override;
    void add_attribute(const QString &number, const QString &value) override;
};
