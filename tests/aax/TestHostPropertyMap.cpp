/*
 * Stands in for the host's property map, versions 1 to 3. Scalar and pointer properties are kept
 * in the public maps, so a later get returns what an add stored, and every slot logs under
 * "propertyMap". Adds and removes change the maps before logging, so they take effect whatever
 * result the slot is set to answer.
 */
#include "TestHostPropertyMap.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* propertyMap = "propertyMap";
} // namespace

TestHostPropertyMap::TestHostPropertyMap (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFPropertyMap, static_cast<AAX_IACFPropertyMap*> (this));
    Offer (IID_AAX_IACFPropertyMap_V2, static_cast<AAX_IACFPropertyMap_V2*> (this));
    Offer (IID_AAX_IACFPropertyMap_V3, static_cast<AAX_IACFPropertyMap_V3*> (this));
}

AAX_CBoolean TestHostPropertyMap::GetProperty (int32_t propertyId, AAX_CPropertyValue* outValue) const
{
    // The boolean slots log but discard Record's result: what they answer depends only on whether
    // the property is in the map, and outValue is left untouched when it is not.
    Record (propertyMap, 3, TestArguments (propertyId));
    const auto found = values.find (propertyId);

    if (found == values.end())
        return false;

    *outValue = found->second;
    return true;
}

AAX_Result TestHostPropertyMap::AddProperty (int32_t propertyId, AAX_CPropertyValue value)
{
    // A repeated add of the same identifier overwrites the earlier value.
    values[propertyId] = value;
    return Record (propertyMap, 4, TestArguments (propertyId, value));
}

AAX_Result TestHostPropertyMap::RemoveProperty (int32_t propertyId)
{
    values.erase (propertyId);
    return Record (propertyMap, 5, TestArguments (propertyId));
}

AAX_Result TestHostPropertyMap::AddPropertyWithIDArray (int32_t propertyId, const void* ids, uint32_t count)
{
    return Record (propertyMap, 6, TestArguments (propertyId, ids, count));
}

AAX_CBoolean TestHostPropertyMap::GetPropertyWithIDArray (int32_t propertyId, const void**, uint32_t*) const
{
    Record (propertyMap, 7, TestArguments (propertyId));
    // Arrays of identifiers are logged but never kept, so this get always answers false.
    return false;
}

AAX_CBoolean TestHostPropertyMap::GetPointerProperty (int32_t propertyId, const void** outValue) const
{
    Record (propertyMap, 8, TestArguments (propertyId));
    const auto found = pointers.find (propertyId);

    if (found == pointers.end())
        return false;

    *outValue = found->second;
    return true;
}

AAX_Result TestHostPropertyMap::AddPointerProperty (int32_t propertyId, const void* value)
{
    pointers[propertyId] = value;
    return Record (propertyMap, 9, TestArguments (propertyId, value));
}

void TestHostPropertyMap::AnswerSuccess()
{
    // Slots 3, 7 and 8 are left out because they answer a boolean from the maps, not a logged
    // result.
    for (int slot : {4, 5, 6, 9})
        SetResult (propertyMap, slot, 0);
}
