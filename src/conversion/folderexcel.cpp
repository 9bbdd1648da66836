/*
 * A folder node of an element list: it takes in folders, materials or components, and once it has
 * a children type, refuses children of another kind.
 */
#include "folderexcel.h"

#include "foundation/elementkinds.h"

FolderExcel::FolderExcel(const QString &name, ObjExcel *his_parent) : ObjExcel(name, his_parent) {}

QString FolderExcel::kind_code() const
{
    return folder_code;
}

bool FolderExcel::add_children(std::unique_ptr<ObjExcel> &child)
{
    const QString kind = child->kind_code();
    const bool element = kind == folder_code || kind == material_code || kind == component_code;
    if (!element || (!children_type().isEmpty() && children_type() != kind)) {
        refuse(*child);
        return false;
    }
    accept(child);
    return true;
}

void FolderExcel::add_attribute(const QString &number, const QString &value)
{
    // Any other number is dropped without notice.
    if (number == QLatin1String("207"))
        set_description(value);
}
