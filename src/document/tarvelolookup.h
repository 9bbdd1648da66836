#pragma once

#include "hostattributelookup.h"

class TarveloDatas;

// The writer's view of the host data object: the editor kind of each defined number and the
// formula conversion for saving, both read at the moment of the call, so that the lookup
// follows each reload of the definitions.
HostAttributeLookup tarvelo_attribute_lookup(const TarveloDatas *tarvelo_datas);
