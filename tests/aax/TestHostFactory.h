#pragma once

#include "TestHostObject.h"

#include "platform/IACFComponentFactory.h"

#include <functional>

// The host's component factory: each registered class answers a creation by handing out an object seen through
// the asked interface (the reference belongs to the caller). Creations log as "factory" slot 3.
class TestHostFactory : public TestHostObject<IACFComponentFactory>
{
public:
    using Creator = std::function<ACFRESULT (const acfUID& interfaceId, void** outInterface)>;

    TestHostFactory (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    void AddClass (const acfUID& classId, Creator creator);
    // Switch: every creation fails.
    void FailCreations (bool shouldFail) { failCreations = shouldFail; }

    ACFRESULT CreateComponent (const acfUID& classId, IACFUnknown* outer, const acfUID& interfaceId,
                               void** outInterface) override;

private:
    std::vector<std::pair<acfUID, Creator>> classes;
    bool failCreations = false;
};
