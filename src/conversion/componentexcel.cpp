/*
 * Refusing a child makes the caller report the row and leave the element out; a repeated 207 sets
 * the description again, unlike the numbers given to keep_first.
 */
#include "componentexcel.h"

#include "foundation/elementkinds.h"

ComponentExcel::ComponentExcel(const QString &name, ObjExcel *his_parent)
    : ObjExcel(name, his_parent)
{
}

QString ComponentExcel::kind_code() const
{
    return component_code;
}

bool ComponentExcel::add_children(std::unique_ptr<ObjExcel> &child)
{
    refuse(*child);
    return false;
}

void ComponentExcel::add_attribute(const QString &number, const QString &value)
{
    if (number == QLatin1String("207"))
        set_description(value);
    else
        keep_first(number, value);
}
