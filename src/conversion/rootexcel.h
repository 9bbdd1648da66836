#pragma once

#include "objexcel.h"

// The top of an element list: it holds folders only and no attributes.
class RootExcel : public ObjExcel
{
public:
    RootExcel();

    QString kind_code() const override { return QString(); }
    bool add_children(std::unique_ptr<ObjExcel> &child) override;
    void add_attribute(const QString &, const QString &) override {}
};
