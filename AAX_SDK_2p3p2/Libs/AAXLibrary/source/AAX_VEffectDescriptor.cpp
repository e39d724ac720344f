#include "AAX_VEffectDescriptor.h"

#include "AAX_Errors.h"
#include "AAX_QueryInterface.h"
#include "AAX_VComponentDescriptor.h"
#include "AAX_VPropertyMap.h"

AAX_VEffectDescriptor::AAX_VEffectDescriptor (IACFUnknown* hostObject) : mHostObject (hostObject)
{
    if (mHostObject != nullptr)
        mHostObject->AddRef();

    try
    {
        if (auto* factory = AAX_AcquireComponentFactory (mHostObject))
        {
            mEffectDescriptor = AAX_CreateHostObject<AAX_IACFEffectDescriptor> (*factory, CLSID_AAX_EffectDescriptor,
                                                                                IID_AAX_IACFEffectDescriptor);
            factory->Release();
        }
    }
    catch (...)
    {
        AAX_ReleaseInterface (mHostObject);
        throw;
    }

    if (mEffectDescriptor != nullptr)
        mEffectDescriptorV2 =
            AAX_QueryInterface<AAX_IACFEffectDescriptor_V2> (mEffectDescriptor, IID_AAX_IACFEffectDescriptor_V2);
}

AAX_VEffectDescriptor::~AAX_VEffectDescriptor()
{
    mComponentDescriptors.clear();
    mPropertyMaps.clear();
    AAX_ReleaseInterface (mEffectDescriptor);
    AAX_ReleaseInterface (mEffectDescriptorV2);
    AAX_ReleaseInterface (mHostObject);
}

AAX_IComponentDescriptor* AAX_VEffectDescriptor::NewComponentDescriptor()
{
    mComponentDescriptors.push_back (std::make_unique<AAX_VComponentDescriptor> (mHostObject));
    return mComponentDescriptors.back().get();
}

AAX_Result AAX_VEffectDescriptor::AddComponent (AAX_IComponentDescriptor* componentDescriptor)
{
    if (mEffectDescriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    auto* component = dynamic_cast<AAX_VComponentDescriptor*> (componentDescriptor);
    return mEffectDescriptor->AddComponent (component != nullptr ? component->GetIUnknown() : nullptr);
}

AAX_Result AAX_VEffectDescriptor::AddName (const char* name)
{
    return mEffectDescriptor != nullptr ? mEffectDescriptor->AddName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategory (uint32_t category)
{
    return mEffectDescriptor != nullptr ? mEffectDescriptor->AddCategory (category) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterId)
{
    return mEffectDescriptor != nullptr ? mEffectDescriptor->AddCategoryBypassParameter (category, parameterId)
                                        : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddProcPtr (void* procedure, AAX_CProcPtrID procedureKind)
{
    return mEffectDescriptor != nullptr ? mEffectDescriptor->AddProcPtr (procedure, procedureKind)
                                        : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VEffectDescriptor::NewPropertyMap()
{
    auto* map = AAX_VPropertyMap::Create (mHostObject);

    if (map != nullptr)
        mPropertyMaps.emplace_back (map);

    return map;
}

AAX_Result AAX_VEffectDescriptor::SetProperties (AAX_IPropertyMap* properties)
{
    return mEffectDescriptor != nullptr ? mEffectDescriptor->SetProperties (AAX_HostPropertyMap (properties))
                                        : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddResourceInfo (AAX_EResourceType resourceType, const char* info)
{
    return mEffectDescriptor != nullptr ? mEffectDescriptor->AddResourceInfo (resourceType, info)
                                        : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddMeterDescription (AAX_CTypeID meterId, const char* name,
                                                       AAX_IPropertyMap* properties)
{
    return mEffectDescriptor != nullptr
               ? mEffectDescriptor->AddMeterDescription (meterId, name, AAX_HostPropertyMap (properties))
               : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VEffectDescriptor::AddControlMIDINode (AAX_CTypeID nodeId, AAX_EMIDINodeType nodeType, const char* name,
                                                      uint32_t channelMask)
{
    return mEffectDescriptorV2 != nullptr
               ? mEffectDescriptorV2->AddControlMIDINode (nodeId, nodeType, name, channelMask)
               : AAX_ERROR_UNIMPLEMENTED;
}
