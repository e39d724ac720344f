/*
 * Declares the abstract interface through which a parameter reaches the host's automation:
 * register, touch, value request or value report, release, and a query of the touch state, each
 * answering an AAX_Result.
 */
#pragma once

#include "AAX.h"

// The host's parameter automation, as the library's parameters see it; values are normalised to 0..1.
class AAX_IAutomationDelegate
{
public:
    virtual ~AAX_IAutomationDelegate() = default;

    virtual AAX_Result RegisterParameter (AAX_CParamID parameterId) = 0;
    virtual AAX_Result UnregisterParameter (AAX_CParamID parameterId) = 0;
    // Only the two value posts are const.
    virtual AAX_Result PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const = 0;
    virtual AAX_Result PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const = 0;
    virtual AAX_Result PostTouchRequest (AAX_CParamID parameterId) = 0;
    virtual AAX_Result PostReleaseRequest (AAX_CParamID parameterId) = 0;
    virtual AAX_Result GetTouchState (AAX_CParamID parameterId, AAX_CBoolean* outTouched) = 0;
};
