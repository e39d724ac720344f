#include "AAX_VPropertyMap.h"

#include <memory>

#include "AAX_Errors.h"
#include "AAX_QueryInterface.h"

namespace
{
// Pointer properties an old host map cannot hold: the native and TI procedure entries.
constexpr int32_t firstProcedurePointerProperty = AAX_eProperty_NativeProcessProc;
constexpr int32_t lastProcedurePointerProperty = AAX_eProperty_TIBackgroundProc;

// Stem formats that hosts without a description host know: layout index 0 to 12 and two specials.
bool isStemFormatKnownToOldHosts (AAX_CPropertyValue stemFormat)
{
    const auto bits = static_cast<uint32_t> (stemFormat);
    return (bits >> 16) <= 12u || bits == 0xFFFF0000u || bits == 0xFF9C0000u;
}
} // namespace

AAX_VPropertyMap* AAX_VPropertyMap::Create (IACFUnknown* hostObject)
{
    if (hostObject == nullptr)
        return nullptr;

    IACFComponentFactory* factory = nullptr;

    try
    {
        factory = AAX_AcquireComponentFactory (hostObject);
    }
    catch (int32_t)
    {
        // A map is optional to its callers: a broken factory gives none rather than an error.
    }

    if (factory == nullptr)
        return nullptr;

    std::unique_ptr<AAX_VPropertyMap> map (new AAX_VPropertyMap());
    map->mPropertyMap =
        AAX_CreateHostObject<AAX_IACFPropertyMap> (*factory, CLSID_AAX_PropertyMap, IID_AAX_IACFPropertyMap);

    if (map->mPropertyMap != nullptr)
    {
        map->mPropertyMapV2 =
            AAX_QueryInterface<AAX_IACFPropertyMap_V2> (map->mPropertyMap, IID_AAX_IACFPropertyMap_V2);
        map->mPropertyMapV3 =
            AAX_QueryInterface<AAX_IACFPropertyMap_V3> (map->mPropertyMap, IID_AAX_IACFPropertyMap_V3);
    }

    // The stem-format check needs to know whether the host is new enough to describe itself.
    for (IACFUnknown* candidate :
         {hostObject, static_cast<IACFUnknown*> (factory), static_cast<IACFUnknown*> (map->mPropertyMapV2),
          static_cast<IACFUnknown*> (map->mPropertyMapV3), static_cast<IACFUnknown*> (map->mPropertyMap)})
    {
        map->mDescriptionHost = AAX_QueryInterface<AAX_IACFDescriptionHost> (candidate, IID_AAX_IACFDescriptionHost);

        if (map->mDescriptionHost != nullptr)
            break;
    }

    factory->Release();
    return map.release();
}

AAX_VPropertyMap* AAX_VPropertyMap::Acquire (IACFUnknown* hostMap)
{
    auto* map = new AAX_VPropertyMap();
    map->mPropertyMap = AAX_QueryInterface<AAX_IACFPropertyMap> (hostMap, IID_AAX_IACFPropertyMap);
    map->mPropertyMapV2 = AAX_QueryInterface<AAX_IACFPropertyMap_V2> (hostMap, IID_AAX_IACFPropertyMap_V2);
    map->mPropertyMapV3 = AAX_QueryInterface<AAX_IACFPropertyMap_V3> (hostMap, IID_AAX_IACFPropertyMap_V3);
    map->mDescriptionHost = AAX_QueryInterface<AAX_IACFDescriptionHost> (hostMap, IID_AAX_IACFDescriptionHost);

    if (map->mDescriptionHost == nullptr)
        map->mDescriptionHost = AAX_QueryInterface<AAX_IACFDescriptionHost> (hostMap, IID_AAX_IACFDescriptionHost);

    return map;
}

AAX_VPropertyMap::~AAX_VPropertyMap()
{
    AAX_ReleaseInterface (mPropertyMap);
    AAX_ReleaseInterface (mPropertyMapV2);
    AAX_ReleaseInterface (mPropertyMapV3);
    AAX_ReleaseInterface (mDescriptionHost);
}

AAX_CBoolean AAX_VPropertyMap::GetProperty (AAX_EProperty propertyId, AAX_CPropertyValue* outValue) const
{
    if (mPropertyMap == nullptr)
        return false;

    return mPropertyMap->GetProperty (propertyId, outValue);
}

AAX_CBoolean AAX_VPropertyMap::GetPointerProperty (AAX_EProperty propertyId, const void** outValue) const
{
    if (mPropertyMapV3 != nullptr)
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

    if (isStemFormat && mDescriptionHost == nullptr && !isStemFormatKnownToOldHosts (value))
        return AAX_ERROR_PROPERTY_UNDEFINED;

    if (mPropertyMap == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mPropertyMap->AddProperty (propertyId, value);
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty propertyId, void* value)
{
    return AddPointerProperty (propertyId, static_cast<const void*> (value));
}

AAX_Result AAX_VPropertyMap::AddPointerProperty (AAX_EProperty propertyId, const void* value)
{
    if (mPropertyMapV3 != nullptr)
        return mPropertyMapV3->AddPointerProperty (propertyId, value);

    if (propertyId < firstProcedurePointerProperty || propertyId > lastProcedurePointerProperty)
        return AAX_ERROR_UNIMPLEMENTED;

    mLocalPointerProperties[propertyId] = value;
    return AAX_SUCCESS;
}

AAX_Result AAX_VPropertyMap::RemoveProperty (AAX_EProperty propertyId)
{
    if (mPropertyMap == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    return mPropertyMap->RemoveProperty (propertyId);
}

AAX_Result AAX_VPropertyMap::AddPropertyWithIDArray (AAX_EProperty propertyId, const void* ids, uint32_t count)
{
    if (mPropertyMapV2 == nullptr)
        return AAX_ERROR_UNIMPLEMENTED;

    return mPropertyMapV2->AddPropertyWithIDArray (propertyId, ids, count);
}

AAX_CBoolean AAX_VPropertyMap::GetPropertyWithIDArray (AAX_EProperty propertyId, const void** outIds,
                                                       uint32_t* outCount) const
{
    if (mPropertyMapV2 == nullptr)
        return false;

    return mPropertyMapV2->GetPropertyWithIDArray (propertyId, outIds, outCount);
}

IACFUnknown* AAX_VPropertyMap::GetIUnknown()
{
    if (mPropertyMapV3 != nullptr)
        return mPropertyMapV3;

    if (mPropertyMapV2 != nullptr)
        return mPropertyMapV2;

    return mPropertyMap;
}

AAX_IACFPropertyMap* AAX_HostPropertyMap (AAX_IPropertyMap* properties)
{
    if (properties == nullptr)
        return nullptr;

    return static_cast<AAX_IACFPropertyMap*> (properties->GetIUnknown());
}
