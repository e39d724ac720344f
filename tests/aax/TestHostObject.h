#pragma once

#include "TestLedger.h"

#include "AAX.h"
#include "platform/IACFUnknown.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

// One call that reached a host interface: which interface family, which slot, and the arguments as text.
struct TestCall
{
    std::string interfaceName;
    int slot;
    std::string arguments;
};

// The reference counting, interface table, switches and call log shared by every object of the test host.
class TestHostObjectBase
{
public:
    TestHostObjectBase (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);
    virtual ~TestHostObjectBase() = default;

    TestHostObjectBase (const TestHostObjectBase&) = delete;
    TestHostObjectBase& operator= (const TestHostObjectBase&) = delete;

    // Answers queries for interfaceId with pointer; the reference is counted on owner (another object may
    // stand behind one of this object's interfaces).
    void Offer (const acfUID& interfaceId, void* pointer, TestHostObjectBase* owner = nullptr);
    // Switches: a removed version is refused, a null answer succeeds without an object, a failing object refuses all.
    void Remove (const acfUID& interfaceId);
    void AnswerNull (const acfUID& interfaceId);
    void FailQueries (bool shouldFail) { failQueries = shouldFail; }

    ACFRESULT Query (const acfUID& interfaceId, void** outInterface);
    uint32_t AddReference() { return ledger.AddRef (entry); }
    uint32_t ReleaseReference() { return ledger.Release (entry); }
    uint32_t References() const { return entry.references; }

    // What a slot answers; by default 1000 plus the slot, so a test sees the host's result passed on unchanged.
    // Host threads may call slots at the same time, as a real host's do: the log and the answers are locked.
    void SetResult (const std::string& interfaceName, int slot, AAX_Result result);
    AAX_Result Record (const std::string& interfaceName, int slot, std::string arguments = {}) const;

    // A copy of the log as it stands.
    std::vector<TestCall> Calls() const;
    void ClearCalls();

private:
    struct Offered
    {
        acfUID interfaceId;
        void* pointer;
        TestHostObjectBase* owner;
    };

    TestLedger& ledger;
    TestLedger::Entry& entry;
    std::vector<Offered> offered;
    std::vector<acfUID> removed;
    std::vector<acfUID> answeredNull;
    bool failQueries = false;
    mutable std::mutex callLock;
    std::map<std::pair<std::string, int>, AAX_Result> results;
    // Const host slots log too.
    mutable std::vector<TestCall> calls;
};

// A host object implementing the given ACF interfaces; its IACFUnknown slots serve all of them.
template <typename... Interfaces> class TestHostObject : public TestHostObjectBase, public Interfaces...
{
public:
    using TestHostObjectBase::TestHostObjectBase;

    ACFRESULT QueryInterface (const acfUID& interfaceId, void** outInterface) override
    {
        return Query (interfaceId, outInterface);
    }

    uint32_t AddRef() override { return AddReference(); }
    uint32_t Release() override { return ReleaseReference(); }

    // The object as the library receives it from the host.
    IACFUnknown* Unknown() { return static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*> (this); }
};

// Arguments as text for the call log.
std::string TestArgument (const char* text);
std::string TestArgument (const void* pointer);
std::string TestArgument (double value);
std::string TestArgument (int64_t value);
std::string TestArgument (uint32_t value);
std::string TestArgument (int32_t value);

template <typename... Arguments> std::string TestArguments (Arguments... arguments)
{
    std::string text;
    ((text += (text.empty() ? "" : ",") + TestArgument (arguments)), ...);
    return text;
}
