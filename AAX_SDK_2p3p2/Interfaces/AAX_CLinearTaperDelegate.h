#pragma once

#include "AAX_ITaperDelegate.h"

#include <cmath>
#include <cstdint>

// A straight-line taper: normalised 0 is the minimum, normalised 1 the maximum; the minimum may lie above the
// maximum. Real values are not quantised (RealPrecision 0 is the only one built).
//
// Hosts and texts hand in any double, so every conversion is defined for NaN, infinities and values out of range:
// a real value is clamped to the taper's range before it is stored or narrowed, and NaN counts as the minimum.
template <typename T, int32_t RealPrecision = 0> class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T>
{
    static_assert (RealPrecision == 0, "only unquantised linear tapers are built");

public:
    explicit AAX_CLinearTaperDelegate (T minimumValue = 0, T maximumValue = 1)
        : mMinimumValue (minimumValue), mMaximumValue (maximumValue)
    {
    }

    AAX_CLinearTaperDelegate* Clone() const override { return new AAX_CLinearTaperDelegate (*this); }
    T GetMaximumValue() const override { return mMaximumValue; }
    T GetMinimumValue() const override { return mMinimumValue; }

    T ConstrainRealValue (T value) const override { return static_cast<T> (Constrain (static_cast<double> (value))); }

    T NormalizedToReal (double normalizedValue) const override
    {
        const double real =
            (static_cast<double> (mMaximumValue) - static_cast<double> (mMinimumValue)) * normalizedValue +
            static_cast<double> (mMinimumValue);
        return ConstrainRealValue (static_cast<T> (Constrain (real)));
    }

    double RealToNormalized (T realValue) const override
    {
        const T constrained = ConstrainRealValue (realValue);

        if (mMaximumValue == mMinimumValue)
            return 0.5;

        return (static_cast<double> (constrained) - static_cast<double> (mMinimumValue)) /
               (static_cast<double> (mMaximumValue) - static_cast<double> (mMinimumValue));
    }

private:
    // In double, so that a value beyond T's range is clamped before it is narrowed; the bounds are Ts, so the
    // narrowed answer stays within them.
    double Constrain (double value) const
    {
        const auto minimum = static_cast<double> (mMinimumValue);
        const auto maximum = static_cast<double> (mMaximumValue);

        if (minimum == maximum || std::isnan (value))
            return minimum;

        const double low = minimum < maximum ? minimum : maximum;
        const double high = minimum < maximum ? maximum : minimum;

        if (value > high)
            return high;

        if (value < low)
            return low;

        return value;
    }

    T mMinimumValue;
    T mMaximumValue;
};
