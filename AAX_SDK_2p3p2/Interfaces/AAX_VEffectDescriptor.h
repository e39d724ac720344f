/*
 * Library-side effect descriptor that proxies the host's effect descriptor. Control MIDI nodes
 * exist only on the host's second version, so they depend on mEffectDescriptorV2. The component
 * descriptors and property maps made for this effect are held in vectors of unique_ptr. They
 * therefore live exactly as long as this descriptor and are destroyed with it. GetIUnknown hands
 * the host's version-one interface to the collection's AddEffect.
 */
#pragma once

#include <memory>
#include <vector>

#include "AAX_CInterfacePtr.h"
#include "AAX_IEffectDescriptor.h"
#include "platform/AAX_IACFEffectDescriptor.h"

class AAX_VComponentDescriptor;
class AAX_VPropertyMap;

// Proxy of a host effect descriptor; owns the component descriptors and property maps made for it.
class AAX_VEffectDescriptor : public AAX_IEffectDescriptor
{
public:
    explicit AAX_VEffectDescriptor (IACFUnknown* hostObject);
    // Declared out of line because unique_ptr must see the complete AAX_VComponentDescriptor and
    // AAX_VPropertyMap types to delete them, and this header only forward-declares them.
    ~AAX_VEffectDescriptor() override;

    AAX_IComponentDescriptor* NewComponentDescriptor() override;
    AAX_Result AddComponent (AAX_IComponentDescriptor* componentDescriptor) override;
    AAX_Result AddName (const char* name) override;
    AAX_Result AddCategory (uint32_t category) override;
    AAX_Result AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterId) override;
    AAX_Result AddProcPtr (void* procedure, AAX_CProcPtrID procedureKind) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_Result SetProperties (AAX_IPropertyMap* properties) override;
    AAX_Result AddResourceInfo (AAX_EResourceType resourceType, const char* info) override;
    AAX_Result AddMeterDescription (AAX_CTypeID meterId, const char* name, AAX_IPropertyMap* properties) override;
    AAX_Result AddControlMIDINode (AAX_CTypeID nodeId, AAX_EMIDINodeType nodeType, const char* name,
                                   uint32_t channelMask) override;

    // The host's first version of this descriptor, as the collection hands it on.
    AAX_IACFEffectDescriptor* GetIUnknown() const { return mEffectDescriptor.Get(); }

    AAX_VEffectDescriptor (const AAX_VEffectDescriptor&) = delete;
    AAX_VEffectDescriptor& operator= (const AAX_VEffectDescriptor&) = delete;

private:
    // The host object itself, kept alongside the interface versions queried from it.
    AAX_CInterfacePtr<IACFUnknown> mHostObject;
    AAX_CInterfacePtr<AAX_IACFEffectDescriptor> mEffectDescriptor;
    // Empty when the host lacks version 2; AddControlMIDINode is the only call that version adds.
    AAX_CInterfacePtr<AAX_IACFEffectDescriptor_V2> mEffectDescriptorV2;
    std::vector<std::unique_ptr<AAX_VComponentDescriptor>> mComponentDescriptors;
    std::vector<std::unique_ptr<AAX_VPropertyMap>> mPropertyMaps;
};
