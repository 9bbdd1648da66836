#pragma once

#include "foundation/ui/tabstorebar.h"

// The favourite formulas manager's bar: no fixed tab, the add tab last, and the only family
// left cannot be closed from its tab.
using FormulaFavoriteTabBar = TabStoreBar;
