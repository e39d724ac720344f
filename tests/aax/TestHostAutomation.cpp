/*
 * Implements the test host's automation delegate. Each call logs itself under "automation" through
 * Record, with a fixed slot number and its arguments, and returns what Record answers.
 */
#include "TestHostAutomation.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
// One interface name for every entry, compared by ExpectForwarding with the host interface a proxy
// should reach.
constexpr const char* automation = "automation";
} // namespace

TestHostAutomation::TestHostAutomation (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    // Both identifiers are offered, so a query for either one reaches this object.
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFAutomationDelegate, static_cast<AAX_IACFAutomationDelegate*> (this));
}

AAX_Result TestHostAutomation::RegisterParameter (AAX_CParamID parameterId)
{
    // Each method has its own slot, from 3 to 9; ExpectForwarding expects 1000 plus the slot back
    // from a forwarded call.
    return Record (automation, 3, TestArguments (parameterId));
}

AAX_Result TestHostAutomation::UnregisterParameter (AAX_CParamID parameterId)
{
    return Record (automation, 4, TestArguments (parameterId));
}

AAX_Result TestHostAutomation::PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const
{
    return Record (automation, 5, TestArguments (parameterId, normalizedValue));
}

AAX_Result TestHostAutomation::PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const
{
    return Record (automation, 6, TestArguments (parameterId, normalizedValue));
}

AAX_Result TestHostAutomation::PostTouchRequest (AAX_CParamID parameterId)
{
    return Record (automation, 7, TestArguments (parameterId));
}

AAX_Result TestHostAutomation::PostReleaseRequest (AAX_CParamID parameterId)
{
    return Record (automation, 8, TestArguments (parameterId));
}

AAX_Result TestHostAutomation::GetTouchState (AAX_CParamID parameterId, AAX_CBoolean* outTouched)
{
    // The out pointer is only recorded as an argument, never written.
    return Record (automation, 9, TestArguments (parameterId, outTouched));
}
