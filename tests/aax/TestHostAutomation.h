/*
 * Declares the test host's automation delegate, a TestHostObject whose calls are each recorded
 * under a fixed slot.
 */
#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFAutomationDelegate.h"

// The host's parameter automation; slots log as "automation".
class TestHostAutomation : public TestHostObject<AAX_IACFAutomationDelegate>
{
public:
    // heldByTest is the number of references the test starts out holding on the object.
    TestHostAutomation (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_Result RegisterParameter (AAX_CParamID parameterId) override;
    AAX_Result UnregisterParameter (AAX_CParamID parameterId) override;
    // Const methods record their calls too, so Record must be callable on a const object.
    AAX_Result PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const override;
    AAX_Result PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const override;
    AAX_Result PostTouchRequest (AAX_CParamID parameterId) override;
    AAX_Result PostReleaseRequest (AAX_CParamID parameterId) override;
    AAX_Result GetTouchState (AAX_CParamID parameterId, AAX_CBoolean* outTouched) override;
};
