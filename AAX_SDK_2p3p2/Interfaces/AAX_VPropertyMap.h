#pragma once

#include <map>

#include "AAX_CInterfacePtr.h"
#include "AAX_IPropertyMap.h"
#include "platform/AAX_IACFDescriptionHost.h"
#include "platform/AAX_IACFPropertyMap.h"

// Proxy of a host property map. Without the map's third version the host cannot hold
// pointer properties, so the procedure pointers are kept here instead.
class AAX_VPropertyMap : public AAX_IPropertyMap
{
public:
    // A new empty host map created through the host object's component factory; null without
    // a host object or factory.
    static AAX_VPropertyMap* Create (IACFUnknown* hostObject);

    // A proxy over a map the host already made (a feature's properties).
    static AAX_VPropertyMap* Acquire (IACFUnknown* hostMap);

    ~AAX_VPropertyMap() override = default;

    AAX_CBoolean GetProperty (AAX_EProperty propertyId, AAX_CPropertyValue* outValue) const override;
    AAX_CBoolean GetPointerProperty (AAX_EProperty propertyId, const void** outValue) const override;
    AAX_Result AddProperty (AAX_EProperty propertyId, AAX_CPropertyValue value) override;
    AAX_Result AddPointerProperty (AAX_EProperty propertyId, void* value) override;
    AAX_Result AddPointerProperty (AAX_EProperty propertyId, const void* value) override;
    AAX_Result RemoveProperty (AAX_EProperty propertyId) override;
    AAX_Result AddPropertyWithIDArray (AAX_EProperty propertyId, const void* ids, uint32_t count) override;
    AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty propertyId, const void** outIds,
                                         uint32_t* outCount) const override;
    IACFUnknown* GetIUnknown() override;

    AAX_VPropertyMap (const AAX_VPropertyMap&) = delete;
    AAX_VPropertyMap& operator= (const AAX_VPropertyMap&) = delete;

private:
    AAX_VPropertyMap() = default;

    AAX_CInterfacePtr<AAX_IACFPropertyMap> mPropertyMap;
    AAX_CInterfacePtr<AAX_IACFPropertyMap_V2> mPropertyMapV2;
    AAX_CInterfacePtr<AAX_IACFPropertyMap_V3> mPropertyMapV3;
    AAX_CInterfacePtr<AAX_IACFDescriptionHost> mDescriptionHost;
    std::map<int32_t, const void*> mLocalPointerProperties;
};

// The newest host interface behind a library map, as the host's own calls take it.
AAX_IACFPropertyMap* AAX_HostPropertyMap (AAX_IPropertyMap* properties);
