/*
 * Declares the concrete automation delegate. It is built from a host object and holds the host's
 * ACF automation interface in an AAX_CInterfacePtr.
 */
#pragma once

#include "AAX_CInterfacePtr.h"
#include "AAX_IAutomationDelegate.h"
#include "platform/AAX_IACFAutomationDelegate.h"

// The host's parameter automation; every operation answers AAX_ERROR_NULL_OBJECT when the host has none.
class AAX_VAutomationDelegate : public AAX_IAutomationDelegate
{
public:
    // explicit, so a bare IACFUnknown pointer never converts into a delegate by accident.
    explicit AAX_VAutomationDelegate (IACFUnknown* host);
    ~AAX_VAutomationDelegate() override = default;

    // Copying is deleted, so one delegate holds its automation interface pointer.
    AAX_VAutomationDelegate (const AAX_VAutomationDelegate&) = delete;
    AAX_VAutomationDelegate& operator= (const AAX_VAutomationDelegate&) = delete;

    AAX_Result RegisterParameter (AAX_CParamID parameterId) override;
    AAX_Result UnregisterParameter (AAX_CParamID parameterId) override;
    AAX_Result PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const override;
    AAX_Result PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const override;
    AAX_Result PostTouchRequest (AAX_CParamID parameterId) override;
    AAX_Result PostReleaseRequest (AAX_CParamID parameterId) override;
    AAX_Result GetTouchState (AAX_CParamID parameterId, AAX_CBoolean* outTouched) override;

private:
    // Typed to the ACF automation interface, which is distinct from the AAX_IAutomationDelegate
    // this class implements.
    AAX_CInterfacePtr<AAX_IACFAutomationDelegate> automation;
};
