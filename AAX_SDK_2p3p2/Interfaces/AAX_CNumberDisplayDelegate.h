#pragma once

#include "AAX_IDisplayDelegate.h"

// Shows a value as a number with Precision decimals and SpaceAfter spaces behind it.
template <typename T, int32_t Precision = 2, int32_t SpaceAfter = 0>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T>
{
public:
    AAX_CNumberDisplayDelegate* Clone() const override { return new AAX_CNumberDisplayDelegate (*this); }
};
