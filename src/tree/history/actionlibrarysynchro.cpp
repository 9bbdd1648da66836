/*
 * Builds the record of one library synchronisation, with a copy of its data and the refresh icon.
 */
#include "actionlibrarysynchro.h"

#include "foundation/icons.h"

ActionLibrarySynchro::ActionLibrarySynchro(const QString &name,
                                           const QList<LibraryData> &library_synchro_list)
    : ActionInfo(name, refresh_icon), library_synchro_list(library_synchro_list)
{
}
