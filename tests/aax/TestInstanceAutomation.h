#pragma once

#include "TestHostAutomation.h"

#include "AAX_IACFEffectParameters.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The automation of a host that runs an instance: every slot succeeds, and value requests wait, as a real host's
// do, until the host answers them through the instance's UpdateParameterNormalizedValue.
class TestInstanceAutomation : public TestHostAutomation
{
public:
    TestInstanceAutomation (TestLedger& ledgerToUse, std::string name);

    AAX_Result PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const override;
    AAX_Result PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const override;

    // Answers every waiting request in the order they came; returns how many there were.
    size_t AnswerRequests (AAX_IACFEffectParameters& effect);

    // Runs when the instance reports a parameter's new value, before the report is recorded: the work a host does
    // there, under locks of its own. Set while no report can arrive.
    std::function<void (const std::string& parameterId)> onCurrentValue;

private:
    mutable std::mutex requestLock;
    mutable std::vector<std::pair<std::string, double>> requests;
};
