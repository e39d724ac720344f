#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_CString;
class AAX_IAutomationDelegate;
class AAX_IDisplayDelegateBase;
class AAX_IParameterValue;
class AAX_IString;
class AAX_ITaperDelegateBase;

// One plug-in parameter as the effect-parameters object and the host see it. A real value is in the parameter's
// own units, a normalised value a double in 0 to 1. The typed conversions answer false, and change nothing, for a
// value type the parameter does not hold.
class AAX_IParameter
{
public:
    virtual ~AAX_IParameter() = default;

    // A snapshot of the identifier and the current value, owned by the caller.
    virtual AAX_IParameterValue* CloneValue() const = 0;
    virtual AAX_CParamID Identifier() const = 0;
    virtual void SetName (const AAX_CString& name) = 0;
    virtual const AAX_CString& Name() const = 0;
    // Kept under its length: a later name of the same length replaces an earlier one.
    virtual void AddShortenedName (const AAX_CString& name) = 0;
    // The longest name that fits maximumLength; the full name when it fits or when nothing shorter exists.
    virtual const AAX_CString& ShortenedName (int32_t maximumLength) const = 0;
    virtual void ClearShortenedNames() = 0;
    virtual bool Automatable() const = 0;

    // The host's automation, not owned; while one is set, value changes go to the host as requests and come back
    // through UpdateNormalizedValue.
    virtual void SetAutomationDelegate (AAX_IAutomationDelegate* automationDelegate) = 0;
    virtual void Touch() = 0;
    virtual void Release() = 0;

    virtual void SetNormalizedValue (double normalizedValue) = 0;
    virtual double GetNormalizedValue() const = 0;
    virtual void SetNormalizedDefaultValue (double normalizedDefault) = 0;
    virtual double GetNormalizedDefaultValue() const = 0;
    virtual void SetToDefaultValue() = 0;

    virtual void SetNumberOfSteps (uint32_t numSteps) = 0;
    virtual uint32_t GetNumberOfSteps() const = 0;
    virtual uint32_t GetStepValue() const = 0;
    virtual double GetNormalizedValueFromStep (uint32_t step) const = 0;
    virtual uint32_t GetStepValueFromNormalizedValue (double normalizedValue) const = 0;
    virtual void SetStepValue (uint32_t step) = 0;

    // The current value's display text; the maximum is not applied.
    virtual bool GetValueStringMaxChars (int32_t maximumLength, AAX_CString* outText) const = 0;
    virtual bool GetValueString (AAX_CString* outText) const = 0;

    virtual bool GetNormalizedValueFromBool (bool value, double* outNormalized) const = 0;
    virtual bool GetNormalizedValueFromInt32 (int32_t value, double* outNormalized) const = 0;
    virtual bool GetNormalizedValueFromFloat (float value, double* outNormalized) const = 0;
    virtual bool GetNormalizedValueFromDouble (double value, double* outNormalized) const = 0;
    virtual bool GetNormalizedValueFromString (const AAX_CString& text, double* outNormalized) const = 0;
    virtual bool GetBoolFromNormalizedValue (double normalizedValue, bool* outValue) const = 0;
    virtual bool GetInt32FromNormalizedValue (double normalizedValue, int32_t* outValue) const = 0;
    virtual bool GetFloatFromNormalizedValue (double normalizedValue, float* outValue) const = 0;
    virtual bool GetDoubleFromNormalizedValue (double normalizedValue, double* outValue) const = 0;
    // The text is written in any case; true only when the real value lies within the taper's range.
    virtual bool GetStringFromNormalizedValueMaxChars (double normalizedValue, int32_t maximumLength,
                                                       AAX_CString& outText) const = 0;
    virtual bool GetStringFromNormalizedValue (double normalizedValue, AAX_CString& outText) const = 0;
    virtual bool SetValueFromString (const AAX_CString& text) = 0;

    virtual bool GetValueAsBool (bool* outValue) const = 0;
    virtual bool GetValueAsInt32 (int32_t* outValue) const = 0;
    virtual bool GetValueAsFloat (float* outValue) const = 0;
    virtual bool GetValueAsDouble (double* outValue) const = 0;
    virtual bool GetValueAsString (AAX_IString* outText) const = 0;
    virtual bool SetValueWithBool (bool value) = 0;
    virtual bool SetValueWithInt32 (int32_t value) = 0;
    virtual bool SetValueWithFloat (float value) = 0;
    virtual bool SetValueWithDouble (double value) = 0;
    virtual bool SetValueWithString (const AAX_IString& text) = 0;

    virtual void SetType (AAX_EParameterType type) = 0;
    virtual AAX_EParameterType GetType() const = 0;
    virtual void SetOrientation (AAX_EParameterOrientation orientation) = 0;
    virtual AAX_EParameterOrientation GetOrientation() const = 0;

    // A delegate of another value type than the parameter's is ignored.
    virtual void SetTaperDelegate (const AAX_ITaperDelegateBase& taperDelegate, bool preserveValue) = 0;
    virtual void SetDisplayDelegate (const AAX_IDisplayDelegateBase& displayDelegate) = 0;

    // The host's answer to a value request (or a direct set without automation): stores the value.
    virtual void UpdateNormalizedValue (double normalizedValue) = 0;
};
