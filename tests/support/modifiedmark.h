#pragma once

#include "document/ui/catalogdatas.h"

// Brings the open catalog to its saved state as the user does: a catalog that changed is saved
// (its file written, and the save clears the modified mark); one that did not stays as it is.
// False when the save failed, the mark then still set.
inline bool catalog_saved(CatalogDatas &document)
{
    return !document.modified() || document.files().catalog_save_action();
}
