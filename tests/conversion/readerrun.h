#pragma once

#include "../document/samplehost.h"

class ConvertTemplate;

// Runs a reader as its callers do and keeps what its signals delivered, in their order.
ReadResult run_reader(ConvertTemplate &reader);
