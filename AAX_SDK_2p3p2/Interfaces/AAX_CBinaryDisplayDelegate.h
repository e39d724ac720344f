#pragma once

// Included by the framework's AAX adapter. The library builds no two-state display: every parameter of this
// plug-in uses AAX_CNumberDisplayDelegate.
#include "AAX_IDisplayDelegate.h"
