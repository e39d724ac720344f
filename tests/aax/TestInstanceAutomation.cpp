/*
 * Answers automation for a running instance. Requests to set a value are queued rather than
 * logged, and AnswerRequests later feeds them back to the effect, as a host does on its own
 * thread.
 */
#include "TestInstanceAutomation.h"

#include "AAX_Errors.h"

namespace
{
constexpr int lastAutomationSlot = 9;
// How a host marks the answer to a parameter's own request.
constexpr auto parameterUpdateSource = AAX_eUpdateSource_Parameter;
} // namespace

TestInstanceAutomation::TestInstanceAutomation (TestLedger& ledgerToUse, std::string name)
    : TestHostAutomation (ledgerToUse, std::move (name), 1)
{
    // Every slot from 3 to lastAutomationSlot answers AAX_SUCCESS instead of the 1000-plus-slot
    // default.
    for (int slot = 3; slot <= lastAutomationSlot; ++slot)
        SetResult ("automation", slot, AAX_SUCCESS);
}

AAX_Result TestInstanceAutomation::PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const
{
    const std::lock_guard<std::mutex> lock (requestLock);
    requests.emplace_back (parameterId != nullptr ? parameterId : "", normalizedValue);
    return AAX_SUCCESS;
}

AAX_Result TestInstanceAutomation::PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const
{
    if (onCurrentValue)
        onCurrentValue (parameterId != nullptr ? parameterId : "");

    return TestHostAutomation::PostCurrentValue (parameterId, normalizedValue);
}

size_t TestInstanceAutomation::AnswerRequests (AAX_IACFEffectParameters& effect)
{
    std::vector<std::pair<std::string, double>> waiting;

    {
        const std::lock_guard<std::mutex> lock (requestLock);
        // The queue is swapped out under the lock, and the effect is called after the lock is
        // released. Requests posted while answering therefore go to the new queue and wait for the
        // next call, without blocking on this lock.
        waiting.swap (requests);
    }

    for (const auto& [identifier, value] : waiting)
        effect.UpdateParameterNormalizedValue (identifier.c_str(), value, parameterUpdateSource);

    return waiting.size();
}
