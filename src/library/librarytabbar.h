#pragma once

#include "foundation/ui/tabstorebar.h"

// The library window's bar: the management tab fixed first, no "+" tab.
class LibraryTabBar : public TabStoreBar
{
    Q_OBJECT

public:
    LibraryTabBar() : TabStoreBar({1, false, false}) {}
};
