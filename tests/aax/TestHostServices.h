/*
 * Declares the test host's diagnostic services, whose trace lines and assertion reports are public
 * lists that a test reads or clears directly.
 */
#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFHostServices.h"

// The host's diagnostics, versions 1 to 3: records every trace line and assertion report; slots log as
// "hostServices".
class TestHostServices : public TestHostObject<AAX_IACFHostServices_V3>
{
public:
    struct TraceLine
    {
        int32_t priority;
        std::string message;
    };

    struct AssertionReport
    {
        // Empty where the library passed a null file.
        std::string file;
        int32_t line;
        // Empty where the library passed a null note.
        std::string note;
        // Kept as passed and never interpreted.
        int32_t flags;
    };

    TestHostServices (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_Result Assert (const char* file, int32_t line, const char* note) override;
    AAX_Result Trace (int32_t priority, const char* message) override;
    AAX_Result StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message) override;
    AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* note, int32_t flags) override;

    std::vector<TraceLine> traces;
    std::vector<AssertionReport> assertions;
};
