#pragma once

#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "AAX_CString.h"

// A parameter as the framework's adapter makes it: linear from 0 to 1, three decimals.
template <typename T = float> AAX_CParameter<T>* NewParameter (const char* identifier, T defaultValue = T (0))
{
    return new AAX_CParameter<T> (identifier, AAX_CString (identifier), defaultValue, AAX_CLinearTaperDelegate<T, 0>(),
                                  AAX_CNumberDisplayDelegate<T, 3>(), true);
}
