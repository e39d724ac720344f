/*
 * A test double for one AAX parameter that holds a single typed value, its kind fixed at
 * construction. Each typed getter and setter goes through Get or Set, which act only when the
 * call's kind matches, and each accepted set raises valuesSet. The normalized value, name and step
 * count are plain fields kept apart from the typed value; the conversion, string and delegate
 * methods give fixed answers or do nothing.
 */
#pragma once

#include "AAX_CString.h"
#include "AAX_IParameter.h"

#include <string>

// A parameter of any one value kind (float, int32, bool, double or text), for what the library's own float
// parameter cannot show: the other kinds, step counts no real parameter has, and every value it was handed.
class TestParameter : public AAX_IParameter
{
public:
    enum class Kind
    {
        // A parameter of kind none refuses every typed get and set.
        none,
        floatValue,
        int32Value,
        boolValue,
        doubleValue,
        text
    };

    // The name defaults to "Test"; the typed values start at zero, false or empty.
    TestParameter (std::string identifierToUse, Kind kindToUse, const char* nameToUse = "Test")
        : identifier (std::move (identifierToUse)), name (nameToUse), kind (kindToUse)
    {
    }

    // Always null, so no value object is ever handed out.
    AAX_IParameterValue* CloneValue() const override { return nullptr; }
    AAX_CParamID Identifier() const override { return identifier.c_str(); }
    void SetName (const AAX_CString& newName) override { name = newName; }
    const AAX_CString& Name() const override { return name; }
    void AddShortenedName (const AAX_CString&) override {}
    // Every shortened-name request answers the full name, whatever length is asked for.
    const AAX_CString& ShortenedName (int32_t) const override { return name; }
    void ClearShortenedNames() override {}
    bool Automatable() const override { return true; }
    void SetAutomationDelegate (AAX_IAutomationDelegate*) override {}
    void Touch() override {}
    // Does nothing, so a release through the interface leaves the object alive.
    void Release() override {}

    // Writes only normalized; the typed values do not follow it, and the typed setters do not
    // change it.
    void SetNormalizedValue (double value) override { normalized = value; }
    double GetNormalizedValue() const override { return normalized; }
    void SetNormalizedDefaultValue (double) override {}
    double GetNormalizedDefaultValue() const override { return 0.0; }
    void SetToDefaultValue() override {}

    // steps starts at 2 and takes any count, including ones no real parameter has; the step
    // conversions below ignore it.
    void SetNumberOfSteps (uint32_t numSteps) override { steps = numSteps; }
    uint32_t GetNumberOfSteps() const override { return steps; }
    uint32_t GetStepValue() const override { return 0; }
    double GetNormalizedValueFromStep (uint32_t) const override { return 0.0; }
    uint32_t GetStepValueFromNormalizedValue (double) const override { return 0; }
    void SetStepValue (uint32_t) override {}

    // Every conversion and value-string request reports failure and leaves its output untouched.
    bool GetValueStringMaxChars (int32_t, AAX_CString*) const override { return false; }
    bool GetValueString (AAX_CString*) const override { return false; }
    bool GetNormalizedValueFromBool (bool, double*) const override { return false; }
    bool GetNormalizedValueFromInt32 (int32_t, double*) const override { return false; }
    bool GetNormalizedValueFromFloat (float, double*) const override { return false; }
    bool GetNormalizedValueFromDouble (double, double*) const override { return false; }
    bool GetNormalizedValueFromString (const AAX_CString&, double*) const override { return false; }
    bool GetBoolFromNormalizedValue (double, bool*) const override { return false; }
    bool GetInt32FromNormalizedValue (double, int32_t*) const override { return false; }
    bool GetFloatFromNormalizedValue (double, float*) const override { return false; }
    bool GetDoubleFromNormalizedValue (double, double*) const override { return false; }
    bool GetStringFromNormalizedValueMaxChars (double, int32_t, AAX_CString&) const override { return false; }
    bool GetStringFromNormalizedValue (double, AAX_CString&) const override { return false; }
    bool SetValueFromString (const AAX_CString&) override { return false; }

    // Example: for a boolValue parameter GetValueAsBool writes boolValue and returns true, while
    // GetValueAsInt32 returns false and leaves its output as it was.
    bool GetValueAsBool (bool* out) const override { return Get (Kind::boolValue, out, boolValue); }
    bool GetValueAsInt32 (int32_t* out) const override { return Get (Kind::int32Value, out, int32Value); }
    bool GetValueAsFloat (float* out) const override { return Get (Kind::floatValue, out, floatValue); }
    bool GetValueAsDouble (double* out) const override { return Get (Kind::doubleValue, out, doubleValue); }
    bool GetValueAsString (AAX_IString* out) const override
    {
        // Any kind but text, or a null out, gives false; otherwise the text is copied into out.
        if (kind != Kind::text || out == nullptr)
            return false;
        out->Set (text.Get());
        return true;
    }

    bool SetValueWithBool (bool value) override { return Set (Kind::boolValue, boolValue, value); }
    bool SetValueWithInt32 (int32_t value) override { return Set (Kind::int32Value, int32Value, value); }
    bool SetValueWithFloat (float value) override { return Set (Kind::floatValue, floatValue, value); }
    bool SetValueWithDouble (double value) override { return Set (Kind::doubleValue, doubleValue, value); }
    // Example: on a text parameter this stores a copy and raises valuesSet from 0 to 1; on a float
    // parameter it returns false with text and valuesSet unchanged.
    bool SetValueWithString (const AAX_IString& value) override
    {
        if (kind != Kind::text)
            return false;
        text = AAX_CString (value);
        ++valuesSet;
        return true;
    }

    void SetType (AAX_EParameterType) override {}
    // Always reports continuous, whatever SetType was given.
    AAX_EParameterType GetType() const override { return AAX_eParameterType_Continuous; }
    void SetOrientation (AAX_EParameterOrientation) override {}
    AAX_EParameterOrientation GetOrientation() const override { return AAX_eParameterOrientation_Default; }
    void SetTaperDelegate (const AAX_ITaperDelegateBase&, bool) override {}
    void SetDisplayDelegate (const AAX_IDisplayDelegateBase&) override {}
    // Same as SetNormalizedValue here: both only overwrite normalized.
    void UpdateNormalizedValue (double value) override { normalized = value; }

    std::string identifier;
    AAX_CString name;
    Kind kind;
    uint32_t steps = 2;
    double normalized = 0.0;
    bool boolValue = false;
    int32_t int32Value = 0;
    float floatValue = 0.0f;
    double doubleValue = 0.0;
    AAX_CString text;
    // How many values the typed setters took.
    int valuesSet = 0;

private:
    // Value is deduced from both out and value, so the pointer and the stored field must have the
    // same type.
    template <typename Value> bool Get (Kind wanted, Value* out, Value value) const
    {
        if (kind != wanted || out == nullptr)
            return false;
        *out = value;
        return true;
    }

    template <typename Value> bool Set (Kind wanted, Value& target, Value value)
    {
        // A kind mismatch leaves target and valuesSet untouched, so valuesSet counts only accepted
        // values.
        if (kind != wanted)
            return false;
        target = value;
        ++valuesSet;
        return true;
    }
};
