/*
 * Scans a constant table linearly; the fallback, index 1, is preset "2".
 */
#include "actionbarsizes.h"

const ActionbarSize &actionbar_size_for(const QString &preset)
{
    for (const ActionbarSize &size : actionbar_sizes)
        if (preset == size.preset)
            return size;
    return actionbar_sizes[1];
}
