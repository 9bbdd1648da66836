#pragma once

#include "foundation/ui/tabdeletequestion.h"

using ModelsTabDel = TabDeleteQuestion;
