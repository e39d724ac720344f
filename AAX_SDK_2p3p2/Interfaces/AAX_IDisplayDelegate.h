#pragma once

#include <cstdint>

class AAX_CString;

// What a parameter of any value type holds as its display, so that the untyped parameter interface can pass one.
class AAX_IDisplayDelegateBase
{
public:
    virtual ~AAX_IDisplayDelegateBase() = default;
};

// Turns a parameter's real values into display texts and back.
template <typename T> class AAX_IDisplayDelegate : public AAX_IDisplayDelegateBase
{
public:
    // A copy owned by the caller.
    virtual AAX_IDisplayDelegate* Clone() const = 0;
    // The text cut to at most maximumLength characters.
    virtual bool ValueToStringWithMaxChars (T value, int32_t maximumLength, AAX_CString* outText) const = 0;
    virtual bool ValueToString (T value, AAX_CString* outText) const = 0;
    virtual bool StringToValue (const AAX_CString& text, T* outValue) const = 0;
};
