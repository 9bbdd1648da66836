#pragma once

#include "foundation/ui/tabstorebar.h"

// The models window's bar: the two built-in models fixed first, the "+" tab last.
using ModelsTabBar = TabStoreBar;
