#pragma once

// Helpers for native audio procedures; the adapter needs nothing beyond the basic types.
#include "AAX.h"
