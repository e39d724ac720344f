#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_CString;

// One plug-in parameter as the effect-parameters object and the host see it.
class AAX_IParameter
{
public:
    virtual ~AAX_IParameter() = default;

    virtual AAX_CParamID Identifier() const = 0;
    virtual const AAX_CString& Name() const = 0;
    virtual void SetName (const AAX_CString& name) = 0;
    virtual void AddShortenedName (const char* name) = 0;
    virtual AAX_EParameterType GetType() const = 0;
    virtual void SetType (AAX_EParameterType type) = 0;
    virtual AAX_EParameterOrientation GetOrientation() const = 0;
    virtual void SetOrientation (AAX_EParameterOrientation orientation) = 0;
    virtual uint32_t GetNumberOfSteps() const = 0;
    virtual void SetNumberOfSteps (uint32_t steps) = 0;
    virtual double GetNormalizedDefaultValue() const = 0;
    virtual void SetNormalizedDefaultValue (double value) = 0;
    virtual bool Automatable() const = 0;
    virtual bool SetValueWithFloat (float value) = 0;
};
