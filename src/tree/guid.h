#pragma once

#include <QUuid>

// A new random UUID (version 4). Every catalog cell gets one when it is built, so this runs
// millions of times while a big catalog loads: it draws from a fast generator of its own,
// seeded once per thread instead of asking the system for fresh entropy each time.
QUuid new_guid();
