/*
 * Builds an effect description for the host. The constructor creates a host-side effect descriptor
 * through the host's component factory; if that succeeds, it queries the descriptor for a second
 * interface version. Component descriptors made here are owned through unique pointers, and
 * property maps are kept in a second container. Each Add and Set call forwards to the host
 * descriptor and returns AAX_ERROR_NULL_OBJECT when creation failed.
 */
#include "AAX_VEffectDescriptor.h"

#include "AAX_Errors.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VPropertyMap.h"

AAX_VEffectDescriptor::AAX_VEffectDescriptor (IACFUnknown* hostObject)
{
    // Kept so that component descriptors and property maps created later are built against the
    // same host.
    mHostObject.Share (hostObject);

    AAX_CInterfacePtr<IACFComponentFactory> factory;

    if (ACFSUCCEEDED (AAX_QueryComponentFactory (factory, hostObject)))
        mEffectDescriptor.Create (factory.Get(), CLSID_AAX_EffectDescriptor, IID_AAX_IACFEffectDescriptor);

    if (mEffectDescriptor)
        mEffectDescriptorV2.Query (mEffectDescriptor.Get(), IID_AAX_IACFEffectDescriptor_V2);
}

AAX_VEffectDescriptor::~AAX_VEffectDescriptor() = default;

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
    // The returned pointer stays valid after later calls. The vector may move its unique pointers
    // as it grows, but the descriptors they point to do not move.
    mComponentDescriptors.push_back (std::make_unique<AAX_VComponentDescriptor> (mHostObject.Get()));
    return mComponentDescriptors.back().get();
}

AAX_Result AAX_VEffectDescriptor::AddComponent (AAX_IComponentDescriptor* componentDescriptor)
{
    if (!mEffectDescriptor)
        return AAX_ERROR_NULL_OBJECT;

    // Only descriptors from NewComponentDescriptor pass the cast; any other implementation reaches
    // the host as nullptr.
    auto* component = dynamic_cast<AAX_VComponentDescriptor*> (componentDescriptor);
    return mEffectDescriptor->AddComponent (component != nullptr ? component->GetIUnknown() : nullptr);
}

AAX_Result AAX_VEffectDescriptor::AddName (const char* name)
{
    return mEffectDescriptor ? mEffectDescriptor->AddName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategory (uint32_t category)
{
    return mEffectDescriptor ? mEffectDescriptor->AddCategory (category) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterId)
{
    return mEffectDescriptor ? mEffectDescriptor->AddCategoryBypassParameter (category, parameterId)
                             : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddProcPtr (void* procedure, AAX_CProcPtrID procedureKind)
{
    return mEffectDescriptor ? mEffectDescriptor->AddProcPtr (procedure, procedureKind) : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VEffectDescriptor::NewPropertyMap()
{
    auto* map = AAX_VPropertyMap::Create (mHostObject.Get());

    // A failed creation yields nullptr, and nothing is stored.
    if (map != nullptr)
        mPropertyMaps.emplace_back (map);

    return map;
}

AAX_Result AAX_VEffectDescriptor::SetProperties (AAX_IPropertyMap* properties)
{
    // AAX_HostPropertyMap turns the wrapper into the host map interface, and a null map becomes
    // nullptr.
    return mEffectDescriptor ? mEffectDescriptor->SetProperties (AAX_HostPropertyMap (properties))
                             : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddResourceInfo (AAX_EResourceType resourceType, const char* info)
{
    return mEffectDescriptor ? mEffectDescriptor->AddResourceInfo (resourceType, info) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddMeterDescription (AAX_CTypeID meterId, const char* name,
                                                       AAX_IPropertyMap* properties)
{
    return mEffectDescriptor ? mEffectDescriptor->AddMeterDescription (meterId, name, AAX_HostPropertyMap (properties))
                             : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddControlMIDINode (AAX_CTypeID nodeId, AAX_EMIDINodeType nodeType, const char* name,
                                                      uint32_t channelMask)
{
    // This one call depends on the second descriptor version and answers AAX_ERROR_UNIMPLEMENTED
    // without it, not AAX_ERROR_NULL_OBJECT.
    return mEffectDescriptorV2 ? mEffectDescriptorV2->AddControlMIDINode (nodeId, nodeType, name, channelMask)
                               : AAX_ERROR_UNIMPLEMENTED;
}
