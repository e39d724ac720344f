/*
 * Host interface through which the plug-in registers and unregisters parameters, posts set-value,
 * current-value, touch and release requests, and reads a parameter's touch state.
 */
#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

// The host's parameter automation; values are normalised to 0..1.
class AAX_IACFAutomationDelegate : public IACFUnknown
{
public:
    virtual AAX_Result RegisterParameter (AAX_CParamID parameterId) = 0;
    virtual AAX_Result UnregisterParameter (AAX_CParamID parameterId) = 0;
    virtual AAX_Result PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const = 0;
    virtual AAX_Result PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const = 0;
    virtual AAX_Result PostTouchRequest (AAX_CParamID parameterId) = 0;
    virtual AAX_Result PostReleaseRequest (AAX_CParamID parameterId) = 0;
    virtual AAX_Result GetTouchState (AAX_CParamID parameterId, AAX_CBoolean* outTouched) = 0;

protected:
    // The protected, non-virtual destructor forbids deleting the object through this interface, so
    // its lifetime goes through IACFUnknown reference counting.
    ~AAX_IACFAutomationDelegate() = default;
};
