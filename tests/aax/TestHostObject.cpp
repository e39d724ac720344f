#include "TestHostObject.h"

#include "platform/ACFInterfaceIds.h"

#include <algorithm>
#include <cstdio>
#include <utility>

TestHostObjectBase::TestHostObjectBase (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : ledger (ledgerToUse), entry (ledgerToUse.Register (std::move (name), heldByTest))
{
}

void TestHostObjectBase::Offer (const acfUID& interfaceId, void* pointer, TestHostObjectBase* owner)
{
    // Without an owner, the object itself is counted when the interface is handed out.
    offered.push_back ({interfaceId, pointer, owner != nullptr ? owner : this});
}

void TestHostObjectBase::Remove (const acfUID& interfaceId)
{
    removed.push_back (interfaceId);
}

void TestHostObjectBase::AnswerNull (const acfUID& interfaceId)
{
    answeredNull.push_back (interfaceId);
}

ACFRESULT TestHostObjectBase::Query (const acfUID& interfaceId, void** outInterface)
{
    const auto contains = [&] (const std::vector<acfUID>& list)
    { return std::find (list.begin(), list.end(), interfaceId) != list.end(); };

    *outInterface = nullptr;

    // Failing queries and removal override every other rule, then a null answer, then the offered
    // pointers; a null answer still returns ACF_OK.
    if (failQueries || contains (removed))
        return ACF_E_NOINTERFACE;

    if (contains (answeredNull))
        return ACF_OK;

    // The first offer for an id is used, so offering the same id again has no effect.
    for (const auto& candidate : offered)
    {
        if (candidate.interfaceId == interfaceId)
        {
            *outInterface = candidate.pointer;
            candidate.owner->AddReference();
            return ACF_OK;
        }
    }

    return ACF_E_NOINTERFACE;
}

void TestHostObjectBase::SetResult (const std::string& interfaceName, int slot, AAX_Result result)
{
    const std::lock_guard<std::mutex> lock (callLock);
    results[{interfaceName, slot}] = result;
}

std::vector<TestCall> TestHostObjectBase::Calls() const
{
    const std::lock_guard<std::mutex> lock (callLock);
    // Returns a copy, so the caller can read it while other calls keep arriving.
    return calls;
}

void TestHostObjectBase::ClearCalls()
{
    const std::lock_guard<std::mutex> lock (callLock);
    calls.clear();
}

AAX_Result TestHostObjectBase::Record (const std::string& interfaceName, int slot, std::string arguments) const
{
    const std::lock_guard<std::mutex> lock (callLock);
    calls.push_back ({interfaceName, slot, std::move (arguments)});
    const auto found = results.find ({interfaceName, slot});
    // Unset slots answer 1000 plus the slot number, which is nonzero and differs per slot; for
    // example, collection slot 7 gives 1007.
    return found != results.end() ? found->second : 1000 + slot;
}

std::string TestArgument (const char* text)
{
    return text != nullptr ? text : "null";
}

std::string TestArgument (const void* pointer)
{
    return pointer != nullptr ? "pointer" : "null";
}

std::string TestArgument (double value)
{
    char text[32];
    // %g keeps at most six significant digits, so 48000 logs as 48000 and 0.1234567 as 0.123457.
    std::snprintf (text, sizeof (text), "%g", value);
    return text;
}

std::string TestArgument (int64_t value)
{
    return std::to_string (value);
}

std::string TestArgument (uint32_t value)
{
    return std::to_string (value);
}

std::string TestArgument (int32_t value)
{
    return std::to_string (value);
}
