#pragma once

#include "AAX.h"

#include <functional>

class AAX_ICollection;

// The plug-in description the library's registration calls in this test program: whatever the running test
// installs here (nothing installed describes nothing and succeeds).
extern std::function<AAX_Result (AAX_ICollection*)> testEffectDescriptions;
