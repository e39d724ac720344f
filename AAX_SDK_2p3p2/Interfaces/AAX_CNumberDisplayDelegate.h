#pragma once

#include "AAX_CString.h"
#include "AAX_IDisplayDelegate.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Shows a value as a number with three decimals and a point, whatever the locale, and reads one back from the
// start of a text. Only Precision 3 without trailing spaces is built.
template <typename T, int32_t Precision = 3, int32_t SpaceAfter = 0>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T>
{
    static_assert (Precision == 3 && SpaceAfter == 0, "only the three-decimal number display is built");

public:
    AAX_CNumberDisplayDelegate* Clone() const override { return new AAX_CNumberDisplayDelegate (*this); }

    // Cuts the text to maximumLength characters (none for a negative maximum) and drops a point left at its end.
    bool ValueToStringWithMaxChars (T value, int32_t maximumLength, AAX_CString* outText) const override
    {
        if (!ValueToString (value, outText))
            return false;

        const uint32_t maximum = maximumLength > 0 ? static_cast<uint32_t> (maximumLength) : 0u;
        const uint32_t length = outText->Length();

        if (length > maximum)
            outText->Erase (maximum, length - maximum);

        if (maximum != 0 && outText->Length() == maximum && outText->Get()[maximum - 1] == '.')
            outText->Erase (maximum - 1, 1);

        return true;
    }

    bool ValueToString (T value, AAX_CString* outText) const override
    {
        if (outText == nullptr)
            return false;

        outText->Clear();
        outText->AppendNumber (static_cast<double> (value));
        return true;
    }

    // The number is clamped to T's range before it is narrowed; a text that does not begin with a number gives 0.
    bool StringToValue (const AAX_CString& text, T* outValue) const override
    {
        if (outValue == nullptr)
            return false;

        double number = 0.0;
        const bool read = text.ToDouble (&number);
        *outValue = read ? Narrow (number) : T (0);
        return read;
    }

private:
    static T Narrow (double number)
    {
        constexpr auto lowest = static_cast<double> (std::numeric_limits<T>::lowest());
        constexpr auto highest = static_cast<double> (std::numeric_limits<T>::max());

        if (std::isnan (number))
            return T (0);

        if (number < lowest)
            return std::numeric_limits<T>::lowest();

        if (number > highest)
            return std::numeric_limits<T>::max();

        return static_cast<T> (number);
    }
};
