#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

class AAX_ICollection;

// The plug-in's description, written by the plug-in (the framework's adapter supplies it).
AAX_Result GetEffectDescriptions (AAX_ICollection* collection);

// Describes the plug-in to the host through the registration's host object and hands the host
// the registered plug-in's definition. Failures come back as results, never as exceptions.
AAX_Result AAXRegisterPlugin (IACFUnknown* hostObject, IACFUnknown** outDefinition);
