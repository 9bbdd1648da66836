#pragma once

#include "document/ui/catalogdatas.h"
#include "support/modifiedmark.h"

// Sets the open catalog's modified mark as a test's starting state needs it: as saved, or
// changed. The program itself marks it only through CatalogDatas::mark_modified, and clears it
// by an open or a save.
class ModifiedMarkForTests
{
public:
    static void set(CatalogDatas &document, bool modified) { document.change_made = modified; }
};
