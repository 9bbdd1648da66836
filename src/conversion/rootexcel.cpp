/*
 * Compares a child's kind code with folder_code and moves only a matching one into the list.
 */
#include "rootexcel.h"

#include "foundation/elementkinds.h"

RootExcel::RootExcel() : ObjExcel(QString(), nullptr) {}

bool RootExcel::add_children(std::unique_ptr<ObjExcel> &child)
{
    if (child->kind_code() != folder_code) {
        refuse(*child);
        return false;
    }
    accept(child);
    return true;
}
