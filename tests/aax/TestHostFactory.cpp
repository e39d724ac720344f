/*
 * Creates test objects for the classes a test has registered, by running the matching creator.
 */
#include "TestHostFactory.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

TestHostFactory::TestHostFactory (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_IACFComponentFactory, static_cast<IACFComponentFactory*> (this));
}

void TestHostFactory::AddClass (const acfUID& classId, Creator creator)
{
    classes.emplace_back (classId, std::move (creator));
}

ACFRESULT TestHostFactory::CreateComponent (const acfUID& classId, IACFUnknown* outer, const acfUID& interfaceId,
                                            void** outInterface)
{
    // Logged first, so failed creations show in the log too; only whether an outer object was
    // given is recorded.
    Record ("factory", 3, TestArguments (static_cast<const void*> (outer)));
    *outInterface = nullptr;

    if (failCreations)
        return ACF_E_NOINTERFACE;

    // The first class added with a matching id wins, and its creator's result is returned
    // unchanged.
    for (auto& [id, creator] : classes)
        if (id == classId)
            return creator (interfaceId, outInterface);

    return ACF_E_NOINTERFACE;
}
