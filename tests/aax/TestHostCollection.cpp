/*
 * Stands in for the host's collection during a registration. Each slot call is logged under
 * "collection" with its number. The effect, manufacturer, package name and version calls also keep
 * their values in public fields for tests to read back. Slots answer 1000 plus their number until
 * a result is set for them, or until AnswerSuccess makes slots 3 to 11 answer zero.
 */
#include "TestHostCollection.h"

#include "TestHostEffectDescriptor.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* collection = "collection";
} // namespace

TestHostCollection::TestHostCollection (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    // The plug-in definition is offered with the same pointer as the base interface, so a query
    // for either one lands on this object.
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFCollection, static_cast<AAX_IACFCollection*> (this));
    Offer (IID_IACFPluginDefinition, Unknown());
}

AAX_Result TestHostCollection::UnusedSlot3()
{
    return Record (collection, 3);
}

AAX_Result TestHostCollection::UnusedSlot4()
{
    return Record (collection, 4);
}

AAX_Result TestHostCollection::UnusedSlot5()
{
    return Record (collection, 5);
}

AAX_Result TestHostCollection::UnusedSlot6()
{
    return Record (collection, 6);
}

AAX_Result TestHostCollection::AddEffect (const char* effectId, AAX_IACFEffectDescriptor* effectDescriptor)
{
    // A null id is kept as an empty string. The stored descriptor pointer is null when the
    // argument is not a TestHostEffectDescriptor.
    effects.push_back (
        {effectId != nullptr ? effectId : "", dynamic_cast<TestHostEffectDescriptor*> (effectDescriptor)});
    return Record (collection, 7, TestArguments (effectId, static_cast<const void*> (effectDescriptor)));
}

AAX_Result TestHostCollection::SetManufacturerName (const char* name)
{
    // A later call replaces the manufacturer, while package names below accumulate in call order.
    manufacturer = name != nullptr ? name : "";
    return Record (collection, 8, TestArguments (name));
}

AAX_Result TestHostCollection::AddPackageName (const char* name)
{
    packageNames.emplace_back (name != nullptr ? name : "");
    return Record (collection, 9, TestArguments (name));
}

AAX_Result TestHostCollection::SetPackageVersion (uint32_t version)
{
    packageVersion = version;
    return Record (collection, 10, TestArguments (version));
}

AAX_Result TestHostCollection::SetProperties (AAX_IACFPropertyMap* properties)
{
    return Record (collection, 11, TestArguments (static_cast<const void*> (properties)));
}

void TestHostCollection::AnswerSuccess()
{
    for (int slot = 3; slot <= 11; ++slot)
        SetResult (collection, slot, 0);
}
