#pragma once

#include "foundation/ui/tabstorebar.h"

// The library window's bar: the management tab fixed first, no "+" tab. Titles too long for
// their tab are cut in the middle: libraries of one supplier often share the start of their
// titles and differ at the end.
class LibraryTabBar : public TabStoreBar
{
    Q_OBJECT

public:
    LibraryTabBar() : TabStoreBar({1, false, false}) { setElideMode(Qt::ElideMiddle); }
};
