#pragma once

#include "AAX_IAutomationDelegate.h"

#include <string>
#include <vector>

// An automation delegate that logs the registrations it receives ("register id", "unregister id") and answers
// every request with success.
class RecordingAutomation : public AAX_IAutomationDelegate
{
public:
    AAX_Result RegisterParameter (AAX_CParamID parameterId) override
    {
        calls.push_back (std::string ("register ") + parameterId);
        return 0;
    }

    AAX_Result UnregisterParameter (AAX_CParamID parameterId) override
    {
        calls.push_back (std::string ("unregister ") + parameterId);
        return 0;
    }

    AAX_Result PostSetValueRequest (AAX_CParamID, double) const override { return 0; }
    AAX_Result PostCurrentValue (AAX_CParamID, double) const override { return 0; }
    AAX_Result PostTouchRequest (AAX_CParamID) override { return 0; }
    AAX_Result PostReleaseRequest (AAX_CParamID) override { return 0; }
    AAX_Result GetTouchState (AAX_CParamID, AAX_CBoolean*) override { return 0; }

    std::vector<std::string> calls;
};
