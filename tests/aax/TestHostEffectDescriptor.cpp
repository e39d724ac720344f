/*
 * Stands in for the host's effect descriptor. Every slot is logged under "effectDescriptor", and
 * components, names, categories and procedure pointers are also kept in public fields. Slots
 * return 1000 plus their number until a result is set, or until AnswerSuccess makes slots 3 to 11
 * return zero.
 */
#include "TestHostEffectDescriptor.h"

#include "TestHostComponentDescriptor.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* effectDescriptor = "effectDescriptor";
} // namespace

TestHostEffectDescriptor::TestHostEffectDescriptor (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFEffectDescriptor, static_cast<AAX_IACFEffectDescriptor*> (this));
    Offer (IID_AAX_IACFEffectDescriptor_V2, static_cast<AAX_IACFEffectDescriptor_V2*> (this));
}

AAX_Result TestHostEffectDescriptor::AddComponent (AAX_IACFComponentDescriptor* component)
{
    // The entry is null when the component is not a TestHostComponentDescriptor, so readers of
    // components must check it.
    components.push_back (dynamic_cast<TestHostComponentDescriptor*> (component));
    return Record (effectDescriptor, 3, TestArguments (static_cast<const void*> (component)));
}

AAX_Result TestHostEffectDescriptor::AddName (const char* name)
{
    // Names are kept in call order, with a null name stored as an empty string.
    names.emplace_back (name != nullptr ? name : "");
    return Record (effectDescriptor, 4, TestArguments (name));
}

AAX_Result TestHostEffectDescriptor::AddCategory (uint32_t category)
{
    categories.push_back (category);
    return Record (effectDescriptor, 5, TestArguments (category));
}

AAX_Result TestHostEffectDescriptor::AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterId)
{
    // Bypass parameters are only logged, not stored.
    return Record (effectDescriptor, 6, TestArguments (category, parameterId));
}

AAX_Result TestHostEffectDescriptor::AddProcPtr (void* procPtr, AAX_CProcPtrID procId)
{
    // Keyed by id, so a second pointer for the same id replaces the first, although both calls
    // stay in the log.
    procedures[procId] = procPtr;
    return Record (effectDescriptor, 7, TestArguments (static_cast<const void*> (procPtr), procId));
}

AAX_Result TestHostEffectDescriptor::SetProperties (AAX_IACFPropertyMap* properties)
{
    // The property map is logged as a pointer only. Its values are not copied, unlike those passed
    // with a component's procedures.
    return Record (effectDescriptor, 8, TestArguments (static_cast<const void*> (properties)));
}

AAX_Result TestHostEffectDescriptor::AddResourceInfo (int32_t resourceType, const char* info)
{
    return Record (effectDescriptor, 9, TestArguments (resourceType, info));
}

AAX_Result TestHostEffectDescriptor::AddMeterDescription (AAX_CTypeID meterId, const char* meterName,
                                                          AAX_IACFPropertyMap* properties)
{
    return Record (effectDescriptor, 10, TestArguments (meterId, meterName, static_cast<const void*> (properties)));
}

AAX_Result TestHostEffectDescriptor::AddControlMIDINode (AAX_CTypeID nodeId, int32_t nodeType, const char* nodeName,
                                                         uint32_t channelMask)
{
    return Record (effectDescriptor, 11, TestArguments (nodeId, nodeType, nodeName, channelMask));
}

void TestHostEffectDescriptor::AnswerSuccess()
{
    for (int slot = 3; slot <= 11; ++slot)
        SetResult (effectDescriptor, slot, 0);
}
