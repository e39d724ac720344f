/*
 * Wraps a host property map, the key-value store of integer and pointer properties a plug-in fills
 * in to describe itself. Create builds a new host map through the component factory, while Acquire
 * wraps a map the host already holds. Both query up to three interface versions plus a
 * description-host interface, whose presence marks a newer host. Pointer properties go to the
 * third version when it is present; otherwise the procedure pointers are kept in a local table.
 * AAX_HostPropertyMap converts a wrapper back into the host interface that descriptor calls
 * expect.
 */
#include "AAX_VPropertyMap.h"

#include <memory>

#include "AAX_Errors.h"

namespace
{
// Pointer properties an old host map cannot hold: the native and TI procedure entries.
constexpr int32_t firstProcedurePointerProperty = AAX_eProperty_NativeProcessProc;
constexpr int32_t lastProcedurePointerProperty = AAX_eProperty_TIBackgroundProc;

// Stem formats that hosts without a description host know: layout index 0 to 12 and two specials.
bool isStemFormatKnownToOldHosts (AAX_CPropertyValue stemFormat)
{
    // The layout index sits in the upper 16 bits. For example, 0x000C0000 gives 12 and passes,
    // while 0x000D0000 gives 13 and fails. Values whose upper bits exceed 12 pass only if they
    // equal one of the two exact specials.
    const auto bits = static_cast<uint32_t> (stemFormat);
    return (bits >> 16) <= 12u || bits == 0xFFFF0000u || bits == 0xFF9C0000u;
}
} // namespace

AAX_VPropertyMap* AAX_VPropertyMap::Create (IACFUnknown* hostObject)
{
    if (hostObject == nullptr)
        return nullptr;

    AAX_CInterfacePtr<IACFComponentFactory> factory;

    try
    {
        AAX_QueryComponentFactory (factory, hostObject);
    }
    catch (int32_t)
    {
        // A map is optional to its callers: a broken factory gives none rather than an error.
    }

    if (!factory)
        return nullptr;

    // Held by unique_ptr until the end, so an exception from the host calls below frees the
    // half-built map.
    std::unique_ptr<AAX_VPropertyMap> map (new AAX_VPropertyMap());
    map->mPropertyMap.Create (factory.Get(), CLSID_AAX_PropertyMap, IID_AAX_IACFPropertyMap);

    if (map->mPropertyMap)
    {
        map->mPropertyMapV2.Query (map->mPropertyMap.Get(), IID_AAX_IACFPropertyMap_V2);
        map->mPropertyMapV3.Query (map->mPropertyMap.Get(), IID_AAX_IACFPropertyMap_V3);
    }

    // The stem-format check needs to know whether the host is new enough to describe itself.
    for (IACFUnknown* candidate :
         {hostObject, static_cast<IACFUnknown*> (factory.Get()), static_cast<IACFUnknown*> (map->mPropertyMapV2.Get()),
          static_cast<IACFUnknown*> (map->mPropertyMapV3.Get()), static_cast<IACFUnknown*> (map->mPropertyMap.Get())})
    {
        // The first of the five objects that answers this query wins. If none does,
        // mDescriptionHost stays empty and AddProperty limits stem formats to those that old hosts
        // know.
        map->mDescriptionHost.Query (candidate, IID_AAX_IACFDescriptionHost);

        if (map->mDescriptionHost)
            break;
    }

    return map.release();
}

AAX_VPropertyMap* AAX_VPropertyMap::Acquire (IACFUnknown* hostMap)
{
    // Unlike Create, Acquire does not return nullptr. A map missing every interface still gives a
    // wrapper, but its host-backed calls return false or an error.
    auto* map = new AAX_VPropertyMap();
    map->mPropertyMap.Query (hostMap, IID_AAX_IACFPropertyMap);
    map->mPropertyMapV2.Query (hostMap, IID_AAX_IACFPropertyMap_V2);
    map->mPropertyMapV3.Query (hostMap, IID_AAX_IACFPropertyMap_V3);
    map->mDescriptionHost.Query (hostMap, IID_AAX_IACFDescriptionHost);

    if (!map->mDescriptionHost)
        map->mDescriptionHost.Query (hostMap, IID_AAX_IACFDescriptionHost);

    return map;
}

AAX_CBoolean AAX_VPropertyMap::GetProperty (AAX_EProperty propertyId, AAX_CPropertyValue* outValue) const
{
    if (!mPropertyMap)
        return false;

    return mPropertyMap->GetProperty (propertyId, outValue);
}

AAX_CBoolean AAX_VPropertyMap::GetPointerProperty (AAX_EProperty propertyId, const void** outValue) const
{
    if (mPropertyMapV3)
        return mPropertyMapV3->GetPointerProperty (propertyId, outValue);

    const auto found = mLocalPointerProperties.find (propertyId);

    if (found == mLocalPointerProperties.end() || outValue == nullptr)
        return false;

    *outValue = found->second;
    return true;
}

AAX_Result AAX_VPropertyMap::AddProperty (AAX_EProperty propertyId, AAX_CPropertyValue value)
{
    const bool isStemFormat =
        propertyId == AAX_eProperty_InputStemFormat || propertyId == AAX_eProperty_OutputStemFormat;

    // Stem formats are checked only when there is no description host. The check runs before the
    // null-map check, so an unknown format is refused with AAX_ERROR_PROPERTY_UNDEFINED even when
    // no map exists.
    if (isStemFormat && !mDescriptionHost && !isStemFormatKnownToOldHosts (value))
        return AAX_ERROR_PROPERTY_UNDEFINED;

    if (!mPropertyMap)
        return AAX_ERROR_NULL_OBJECT;

    return mPropertyMap->AddProperty (propertyId, value);
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty propertyId, void* value)
{
    return AddPointerProperty (propertyId, static_cast<const void*> (value));
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty propertyId, const void* value)
{
    if (mPropertyMapV3)
        return mPropertyMapV3->AddPointerProperty (propertyId, value);

    // Only IDs from AAX_eProperty_NativeProcessProc through AAX_eProperty_TIBackgroundProc, in
    // enum order, are stored locally. Adding the same ID again overwrites the earlier pointer.
    if (propertyId < firstProcedurePointerProperty || propertyId > lastProcedurePointerProperty)
        return AAX_ERROR_UNIMPLEMENTED;

    mLocalPointerProperties[propertyId] = value;
    return AAX_SUCCESS;
}

AAX_Result AAX_VPropertyMap::RemoveProperty (AAX_EProperty propertyId)
{
    if (!mPropertyMap)
        return AAX_ERROR_NULL_OBJECT;

    return mPropertyMap->RemoveProperty (propertyId);
}

AAX_Result AAX_VPropertyMap::AddPropertyWithIDArray (AAX_EProperty propertyId, const void* ids, uint32_t count)
{
    if (!mPropertyMapV2)
        return AAX_ERROR_UNIMPLEMENTED;

    return mPropertyMapV2->AddPropertyWithIDArray (propertyId, ids, count);
}

AAX_CBoolean AAX_VPropertyMap::GetPropertyWithIDArray (AAX_EProperty propertyId, const void** outIds,
                                                       uint32_t* outCount) const
{
    if (!mPropertyMapV2)
        return false;

    return mPropertyMapV2->GetPropertyWithIDArray (propertyId, outIds, outCount);
}

IACFUnknown* AAX_VPropertyMap::GetIUnknown()
{
    if (mPropertyMapV3)
        return mPropertyMapV3.Get();

    if (mPropertyMapV2)
        return mPropertyMapV2.Get();

    return mPropertyMap.Get();
}

AAX_IACFPropertyMap* AAX_HostPropertyMap (AAX_IPropertyMap* properties)
{
    if (properties == nullptr)
        return nullptr;

    return static_cast<AAX_IACFPropertyMap*> (properties->GetIUnknown());
}
