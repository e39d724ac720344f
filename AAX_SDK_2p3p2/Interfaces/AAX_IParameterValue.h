#pragma once

#include "AAX.h"

class AAX_IString;

// A parameter's identifier with one value, as handed out by AAX_IParameter::CloneValue. The typed getters
// answer true only for the value's own type and leave the output untouched otherwise.
class AAX_IParameterValue
{
public:
    virtual ~AAX_IParameterValue() = default;

    // A copy owned by the caller.
    virtual AAX_IParameterValue* Clone() const = 0;
    virtual AAX_CParamID Identifier() const = 0;
    virtual bool GetValueAsBool (bool* outValue) const = 0;
    virtual bool GetValueAsInt32 (int32_t* outValue) const = 0;
    virtual bool GetValueAsFloat (float* outValue) const = 0;
    virtual bool GetValueAsDouble (double* outValue) const = 0;
    virtual bool GetValueAsString (AAX_IString* outValue) const = 0;
};
