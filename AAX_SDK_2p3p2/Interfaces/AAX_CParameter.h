#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AAX_CString.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

// A parameter of value type T with its taper and display delegates. Only the attributes are held
// so far; values are not taken (SetValueWithFloat answers false).
template <typename T> class AAX_CParameter : public AAX_IParameter
{
public:
    AAX_CParameter (AAX_CParamID identifier, const AAX_CString& name, T defaultValue,
                    const AAX_ITaperDelegate<T>& taperDelegate, const AAX_IDisplayDelegate<T>& displayDelegate,
                    bool automatable = false)
        : mIdentifier (identifier != nullptr ? identifier : ""), mName (name), mDefaultValue (defaultValue),
          mTaperDelegate (taperDelegate.Clone()), mDisplayDelegate (displayDelegate.Clone()), mAutomatable (automatable)
    {
    }

    AAX_CParamID Identifier() const override { return mIdentifier.c_str(); }
    const AAX_CString& Name() const override { return mName; }
    void SetName (const AAX_CString& name) override { mName = name; }
    void AddShortenedName (const char* name) override { mShortenedNames.emplace_back (name); }
    AAX_EParameterType GetType() const override { return mType; }
    void SetType (AAX_EParameterType type) override { mType = type; }
    AAX_EParameterOrientation GetOrientation() const override { return mOrientation; }
    void SetOrientation (AAX_EParameterOrientation orientation) override { mOrientation = orientation; }
    uint32_t GetNumberOfSteps() const override { return mNumberOfSteps; }
    void SetNumberOfSteps (uint32_t steps) override { mNumberOfSteps = steps; }
    double GetNormalizedDefaultValue() const override { return mNormalizedDefaultValue; }
    void SetNormalizedDefaultValue (double value) override { mNormalizedDefaultValue = value; }
    bool Automatable() const override { return mAutomatable; }
    bool SetValueWithFloat (float) override { return false; }

private:
    std::string mIdentifier;
    AAX_CString mName;
    std::vector<AAX_CString> mShortenedNames;
    T mDefaultValue;
    double mNormalizedDefaultValue = 0.0;
    std::unique_ptr<AAX_ITaperDelegate<T>> mTaperDelegate;
    std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplayDelegate;
    AAX_EParameterType mType = AAX_eParameterType_Continuous;
    AAX_EParameterOrientation mOrientation = AAX_eParameterOrientation_Default;
    uint32_t mNumberOfSteps = 0;
    bool mAutomatable;
};
