#pragma once

#include "AAX_Assert.h"
#include "AAX_CParameterValue.h"
#include "AAX_CString.h"
#include "AAX_IAutomationDelegate.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_ITaperDelegate.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>

// A parameter of value type T: its names, its current and default values in real units, its steps, type and
// orientation, and clones of the taper and display delegates it was given. The typed conversions succeed for T
// only.
//
// While the host's automation is attached, a value change is not applied here: it goes to the host as a set
// request (between a touch and a release) and comes back through UpdateNormalizedValue. Without it, the change is
// applied at once through the same update. The results of the automation's operations are ignored.
//
// Not locked: callers order their calls (the effect-parameters object and the packet dispatcher's mutex).
template <typename T> class AAX_CParameter : public AAX_IParameter
{
public:
    AAX_CParameter (AAX_CParamID identifier, const AAX_IString& name, T defaultValue,
                    const AAX_ITaperDelegate<T>& taperDelegate, const AAX_IDisplayDelegate<T>& displayDelegate,
                    bool automatable)
        : mName (name), mAutomatable (automatable), mTaperDelegate (taperDelegate.Clone()),
          mDisplayDelegate (displayDelegate.Clone()), mValue (identifier, T (0)), mDefaultValue (defaultValue)
    {
        switch (mType)
        {
        case AAX_eParameterType_Discrete:
            AAX_CParameter::SetNumberOfSteps (2);
            break;
        case AAX_eParameterType_Continuous:
            AAX_CParameter::SetNumberOfSteps (128);
            break;
        default:
            AAX_ASSERT (0);
            break;
        }

        SetValue (mDefaultValue);
    }

    ~AAX_CParameter() override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->UnregisterParameter (Identifier());
    }

    AAX_CParameter (const AAX_CParameter&) = delete;
    AAX_CParameter& operator= (const AAX_CParameter&) = delete;

    AAX_IParameterValue* CloneValue() const override { return mValue.Clone(); }
    AAX_CParamID Identifier() const override { return mValue.Identifier(); }
    void SetName (const AAX_CString& name) override { mName = name; }
    const AAX_CString& Name() const override { return mName; }

    void AddShortenedName (const AAX_CString& name) override { mShortenedNames.insert_or_assign (name.Length(), name); }

    const AAX_CString& ShortenedName (int32_t maximumLength) const override
    {
        if (maximumLength < 0 || mShortenedNames.empty() ||
            static_cast<int64_t> (maximumLength) >= static_cast<int64_t> (mName.Length()))
            return mName;

        auto fitting = mShortenedNames.upper_bound (static_cast<uint32_t> (maximumLength));

        if (fitting == mShortenedNames.begin())
            return fitting->second;

        return std::prev (fitting)->second;
    }

    void ClearShortenedNames() override { mShortenedNames.clear(); }
    bool Automatable() const override { return mAutomatable; }

    void SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate) override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->UnregisterParameter (Identifier());

        mAutomationDelegate = automationDelegate;

        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->RegisterParameter (Identifier());
    }

    void Touch() override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostTouchRequest (Identifier());
    }

    void Release() override
    {
        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostReleaseRequest (Identifier());
    }

    void SetNormalizedValue (double normalizedValue) override
    {
        SetValue (mTaperDelegate->NormalizedToReal (normalizedValue));
    }

    double GetNormalizedValue() const override { return mTaperDelegate->RealToNormalized (mValue.Get()); }

    // The current value stays as it is.
    void SetNormalizedDefaultValue (double normalizedDefault) override
    {
        mDefaultValue = mTaperDelegate->ConstrainRealValue (mTaperDelegate->NormalizedToReal (normalizedDefault));
    }

    double GetNormalizedDefaultValue() const override { return mTaperDelegate->RealToNormalized (mDefaultValue); }
    void SetToDefaultValue() override { SetValue (mDefaultValue); }

    // 0 is refused: the step count keeps its value.
    void SetNumberOfSteps (uint32_t numSteps) override
    {
        AAX_ASSERT (0 < numSteps);

        if (0 < numSteps)
            mNumSteps = numSteps;
    }

    uint32_t GetNumberOfSteps() const override { return mNumSteps; }
    uint32_t GetStepValue() const override { return GetStepValueFromNormalizedValue (GetNormalizedValue()); }

    double GetNormalizedValueFromStep (uint32_t step) const override
    {
        const auto numSteps = static_cast<double> (mNumSteps);

        if (numSteps < 2.0)
            return 0.0;

        const double normalized = (1.0 / (numSteps - 1.0)) * static_cast<double> (step);

        if (normalized < 0.0)
            return 0.0;

        return normalized < 1.0 ? normalized : 1.0;
    }

    // Rounds to the nearest step and clamps to the steps; NaN is step 0, so the conversion to an unsigned index is
    // always defined.
    uint32_t GetStepValueFromNormalizedValue (double normalizedValue) const override
    {
        const auto numSteps = static_cast<double> (mNumSteps);

        if (numSteps < 2.0 || std::isnan (normalizedValue))
            return 0;

        const double step = normalizedValue / (1.0 / (numSteps - 1.0)) + 0.5;

        if (step < 0.0)
            return 0;

        if (step > numSteps - 1.0)
            return mNumSteps - 1;

        return static_cast<uint32_t> (step);
    }

    void SetStepValue (uint32_t step) override
    {
        if (mNumSteps >= 2)
            SetNormalizedValue (GetNormalizedValueFromStep (step));
    }

    bool GetValueStringMaxChars (int32_t, AAX_CString* outText) const override { return GetValueString (outText); }

    bool GetValueString (AAX_CString* outText) const override
    {
        return mDisplayDelegate->ValueToString (mValue.Get(), outText);
    }

    bool GetNormalizedValueFromBool (bool value, double* outNormalized) const override
    {
        return NormalizedFrom (value, outNormalized);
    }

    bool GetNormalizedValueFromInt32 (int32_t value, double* outNormalized) const override
    {
        return NormalizedFrom (value, outNormalized);
    }

    bool GetNormalizedValueFromFloat (float value, double* outNormalized) const override
    {
        return NormalizedFrom (value, outNormalized);
    }

    bool GetNormalizedValueFromDouble (double value, double* outNormalized) const override
    {
        return NormalizedFrom (value, outNormalized);
    }

    bool GetNormalizedValueFromString (const AAX_CString& text, double* outNormalized) const override
    {
        T parsed{};

        if (outNormalized == nullptr || !mDisplayDelegate->StringToValue (text, &parsed))
            return false;

        *outNormalized = mTaperDelegate->RealToNormalized (parsed);
        return true;
    }

    bool GetBoolFromNormalizedValue (double normalizedValue, bool* outValue) const override
    {
        return RealFrom (normalizedValue, outValue);
    }

    bool GetInt32FromNormalizedValue (double normalizedValue, int32_t* outValue) const override
    {
        return RealFrom (normalizedValue, outValue);
    }

    bool GetFloatFromNormalizedValue (double normalizedValue, float* outValue) const override
    {
        return RealFrom (normalizedValue, outValue);
    }

    bool GetDoubleFromNormalizedValue (double normalizedValue, double* outValue) const override
    {
        return RealFrom (normalizedValue, outValue);
    }

    bool GetStringFromNormalizedValueMaxChars (double normalizedValue, int32_t maximumLength,
                                               AAX_CString& outText) const override
    {
        const T real = mTaperDelegate->NormalizedToReal (normalizedValue);
        const bool written = mDisplayDelegate->ValueToStringWithMaxChars (real, maximumLength, &outText);
        return written && WithinTaper (real);
    }

    bool GetStringFromNormalizedValue (double normalizedValue, AAX_CString& outText) const override
    {
        const T real = mTaperDelegate->NormalizedToReal (normalizedValue);
        const bool written = mDisplayDelegate->ValueToString (real, &outText);
        return written && WithinTaper (real);
    }

    // Text that does not begin with a number changes nothing.
    bool SetValueFromString (const AAX_CString& text) override
    {
        T parsed{};

        if (!mDisplayDelegate->StringToValue (text, &parsed))
            return false;

        SetValue (parsed);
        return true;
    }

    bool GetValueAsBool (bool* outValue) const override { return mValue.GetValueAsBool (outValue); }
    bool GetValueAsInt32 (int32_t* outValue) const override { return mValue.GetValueAsInt32 (outValue); }
    bool GetValueAsFloat (float* outValue) const override { return mValue.GetValueAsFloat (outValue); }
    bool GetValueAsDouble (double* outValue) const override { return mValue.GetValueAsDouble (outValue); }

    bool GetValueAsString (AAX_IString* outText) const override
    {
        if (outText == nullptr)
            return false;

        AAX_CString text;
        const bool written = GetValueString (&text);

        if (written)
            outText->Assign (text);

        return written;
    }

    bool SetValueWithBool (bool value) override { return SetValueWith (value); }
    bool SetValueWithInt32 (int32_t value) override { return SetValueWith (value); }
    bool SetValueWithFloat (float value) override { return SetValueWith (value); }
    bool SetValueWithDouble (double value) override { return SetValueWith (value); }
    bool SetValueWithString (const AAX_IString& text) override { return SetValueFromString (AAX_CString (text)); }

    // The step count is not re-derived from the type.
    void SetType (AAX_EParameterType type) override { mType = type; }
    AAX_EParameterType GetType() const override { return mType; }
    void SetOrientation (AAX_EParameterOrientation orientation) override { mOrientation = orientation; }
    AAX_EParameterOrientation GetOrientation() const override { return mOrientation; }

    // preserveValue keeps the real value and re-normalises it under the new taper (through the host when its
    // automation is attached); otherwise the normalised position is kept and the real value follows the taper.
    void SetTaperDelegate (const AAX_ITaperDelegateBase& taperDelegate, bool preserveValue) override
    {
        const auto* typed = dynamic_cast<const AAX_ITaperDelegate<T>*> (&taperDelegate);

        if (typed == nullptr)
            return;

        const double normalizedValue = GetNormalizedValue();
        mTaperDelegate.reset (typed->Clone());
        mNeedsUpdate = true;

        if (preserveValue)
            SetValue (mValue.Get());
        else
            UpdateNormalizedValue (normalizedValue);
    }

    // The host is sent the current value again, so that it redraws the text.
    void SetDisplayDelegate (const AAX_IDisplayDelegateBase& displayDelegate) override
    {
        const auto* typed = dynamic_cast<const AAX_IDisplayDelegate<T>*> (&displayDelegate);

        if (typed == nullptr)
            return;

        mDisplayDelegate.reset (typed->Clone());

        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostCurrentValue (Identifier(), GetNormalizedValue());
    }

    // Stores the taper's real value for normalizedValue and reports it to the host's automation with the value
    // received, so that the host does not see a re-normalised value as a new change. A non-finite value is
    // reported as the stored value's normalised position instead, so the host is never sent one.
    void UpdateNormalizedValue (double normalizedValue) override
    {
        const T real = mTaperDelegate->NormalizedToReal (normalizedValue);

        if (!mNeedsUpdate && mValue.Get() == real)
            return;

        mValue.Set (real);

        if (mAutomationDelegate != nullptr)
            mAutomationDelegate->PostCurrentValue (Identifier(), std::isfinite (normalizedValue)
                                                                     ? normalizedValue
                                                                     : mTaperDelegate->RealToNormalized (real));

        mNeedsUpdate = false;
    }

    // Sets a real value: through the host while its automation is attached, else at once.
    void SetValue (T real)
    {
        const double normalizedValue = mTaperDelegate->RealToNormalized (real);

        if (mAutomationDelegate != nullptr)
        {
            Touch();
            mAutomationDelegate->PostSetValueRequest (Identifier(), normalizedValue);
            Release();
            return;
        }

        mNeedsUpdate = true;
        UpdateNormalizedValue (normalizedValue);
    }

private:
    template <typename Given> bool NormalizedFrom (Given value, double* outNormalized) const
    {
        if constexpr (std::is_same_v<Given, T>)
        {
            if (outNormalized == nullptr)
                return false;

            *outNormalized = mTaperDelegate->RealToNormalized (value);
            return true;
        }
        else
        {
            return false;
        }
    }

    template <typename Requested> bool RealFrom (double normalizedValue, Requested* outValue) const
    {
        if constexpr (std::is_same_v<Requested, T>)
        {
            if (outValue == nullptr)
                return false;

            *outValue = mTaperDelegate->NormalizedToReal (normalizedValue);
            return true;
        }
        else
        {
            return false;
        }
    }

    template <typename Given> bool SetValueWith (Given value)
    {
        if constexpr (std::is_same_v<Given, T>)
        {
            SetValue (value);
            return true;
        }
        else
        {
            return false;
        }
    }

    // Tested against the smaller and the larger bound, so that an inverted taper's texts succeed too.
    bool WithinTaper (T real) const
    {
        const T minimum = mTaperDelegate->GetMinimumValue();
        const T maximum = mTaperDelegate->GetMaximumValue();
        const T low = minimum < maximum ? minimum : maximum;
        const T high = minimum < maximum ? maximum : minimum;
        return !(real < low) && !(high < real);
    }

    AAX_CString mName;
    // At most one shortened name per length, ordered by length.
    std::map<uint32_t, AAX_CString> mShortenedNames;
    bool mAutomatable;
    uint32_t mNumSteps = 0;
    AAX_EParameterType mType = AAX_eParameterType_Continuous;
    AAX_EParameterOrientation mOrientation = AAX_eParameterOrientation_Default;
    std::unique_ptr<AAX_ITaperDelegate<T>> mTaperDelegate;
    std::unique_ptr<AAX_IDisplayDelegate<T>> mDisplayDelegate;
    AAX_IAutomationDelegate* mAutomationDelegate = nullptr;
    bool mNeedsUpdate = true;
    AAX_CParameterValue<T> mValue;
    T mDefaultValue;
};
