#pragma once

#include "AAX_ITaperDelegate.h"

// A straight-line taper between a minimum and a maximum, rounded to 1/RealPrecision when it is not 0.
template <typename T, int32_t RealPrecision = 1000> class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T>
{
public:
    explicit AAX_CLinearTaperDelegate (T minimumValue = 0, T maximumValue = 1)
        : mMinimumValue (minimumValue), mMaximumValue (maximumValue)
    {
    }

    AAX_CLinearTaperDelegate* Clone() const override { return new AAX_CLinearTaperDelegate (*this); }

private:
    T mMinimumValue;
    T mMaximumValue;
};
