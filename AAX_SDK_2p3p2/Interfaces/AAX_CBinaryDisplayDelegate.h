#pragma once

#include <string>

#include "AAX_IDisplayDelegate.h"

// Shows a two-state value with one text for each state.
template <typename T> class AAX_CBinaryDisplayDelegate : public AAX_IDisplayDelegate<T>
{
public:
    AAX_CBinaryDisplayDelegate (const char* falseText, const char* trueText)
        : mFalseText (falseText != nullptr ? falseText : ""), mTrueText (trueText != nullptr ? trueText : "")
    {
    }

    AAX_CBinaryDisplayDelegate* Clone() const override { return new AAX_CBinaryDisplayDelegate (*this); }

private:
    std::string mFalseText;
    std::string mTrueText;
};
