#pragma once

#include "host/tarvelodatas.h"

#include <memory>

// The host definitions of the installed sample's version 2025, loaded for a catalog of its Std
// folder, as the program loads them before a catalog is read.
std::unique_ptr<TarveloDatas> sample_std_datas();
