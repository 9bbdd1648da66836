#pragma once

#include "actioninfo.h"
#include "librarydata.h"

#include <QList>

// One synchronisation run of attribute values from a library.
class ActionLibrarySynchro : public ActionInfo
{
public:
    ActionLibrarySynchro(const QString &name, const QList<LibraryData> &library_synchro_list);

    QList<LibraryData> library_synchro_list;
};
