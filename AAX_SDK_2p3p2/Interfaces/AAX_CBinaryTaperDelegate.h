#pragma once

// Included by the framework's AAX adapter. The library builds no two-state taper: every parameter of this
// plug-in uses AAX_CLinearTaperDelegate.
#include "AAX_ITaperDelegate.h"
