/*
 * Stands in for the host's diagnostic services: every slot logs under "hostServices" and returns
 * its set result. Trace and HandleAssertFailure also keep their text in public lists, so a test
 * can read messages without parsing the log.
 */
#include "TestHostServices.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* hostServices = "hostServices";
} // namespace

TestHostServices::TestHostServices (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFHostServices, static_cast<AAX_IACFHostServices*> (this));
    Offer (IID_AAX_IACFHostServices_V2, static_cast<AAX_IACFHostServices_V2*> (this));
    Offer (IID_AAX_IACFHostServices_V3, static_cast<AAX_IACFHostServices_V3*> (this));
}

AAX_Result TestHostServices::Assert (const char* file, int32_t line, const char* note)
{
    return Record (hostServices, 3, TestArguments (file, line, note));
}

AAX_Result TestHostServices::Trace (int32_t priority, const char* message)
{
    // Building a std::string from a null pointer is undefined, so missing text is kept as an empty
    // string; the log still gets the pointer exactly as passed.
    traces.push_back ({priority, message != nullptr ? message : ""});
    return Record (hostServices, 4, TestArguments (priority, message));
}

AAX_Result TestHostServices::StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message)
{
    return Record (hostServices, 5, TestArguments (tracePriority, stackTracePriority, message));
}

AAX_Result TestHostServices::HandleAssertFailure (const char* file, int32_t line, const char* note, int32_t flags)
{
    assertions.push_back ({file != nullptr ? file : "", line, note != nullptr ? note : "", flags});
    return Record (hostServices, 6, TestArguments (file, line, note, flags));
}
