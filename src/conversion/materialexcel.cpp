/*
 * Takes components as children and refuses the rest; a refused child stays with the caller,
 * because only accept moves it out of the pointer.
 */
#include "materialexcel.h"

#include "foundation/elementkinds.h"

MaterialExcel::MaterialExcel(const QString &name, ObjExcel *his_parent) : ObjExcel(name, his_parent)
{
}

QString MaterialExcel::kind_code() const
{
    return material_code;
}

bool MaterialExcel::add_children(std::unique_ptr<ObjExcel> &child)
{
    if (child->kind_code() != component_code) {
        refuse(*child);
        return false;
    }
    accept(child);
    return true;
}

void MaterialExcel::add_attribute(const QString &number, const QString &value)
{
    // A 207 stays out of attributes(), and a later one overwrites the description.
    if (number == QLatin1String("207"))
        set_description(value);
    else
        keep_first(number, value);
}
