/*
 * Builds the plug-in's collection description on the host: the constructor creates the host
 * collection object through the host's component factory, and the setters forward to it.
 * Descriptors and property maps made here are kept by the collection, and AddEffect and
 * SetProperties pass them on to the host object.
 */
#include "AAX_VCollection.h"

#include "AAX_Errors.h"
#include "AAX_VEffectDescriptor.h"
#include "AAX_VPropertyMap.h"

AAX_VCollection::AAX_VCollection (IACFUnknown* hostObject) : mDescriptionHost (hostObject)
{
    mHostObject.Share (hostObject);

    AAX_CInterfacePtr<IACFComponentFactory> factory;

    // If the host has no factory, mCollection stays empty and every forwarding method returns
    // AAX_ERROR_NULL_OBJECT.
    if (ACFSUCCEEDED (AAX_QueryComponentFactory (factory, hostObject)))
        mCollection.Create (factory.Get(), CLSID_AAX_Collection, IID_AAX_IACFCollection);
}

AAX_VCollection::~AAX_VCollection() = default;

AAX_IEffectDescriptor* AAX_VCollection::NewDescriptor()
{
    mEffectDescriptors.push_back (std::make_unique<AAX_VEffectDescriptor> (mHostObject.Get()));
    return mEffectDescriptors.back().get();
}

AAX_Result AAX_VCollection::AddEffect (const char* effectId, AAX_IEffectDescriptor* descriptor)
{
    if (!mCollection || descriptor == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // Only descriptors made by NewDescriptor carry a host object; any other implementation reaches
    // the host as a null effect.
    auto* effect = dynamic_cast<AAX_VEffectDescriptor*> (descriptor);
    return mCollection->AddEffect (effectId, effect != nullptr ? effect->GetIUnknown() : nullptr);
}

AAX_Result AAX_VCollection::SetManufacturerName (const char* name)
{
    return mCollection ? mCollection->SetManufacturerName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::AddPackageName (const char* name)
{
    return mCollection ? mCollection->AddPackageName (name) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VCollection::SetPackageVersion (uint32_t version)
{
    return mCollection ? mCollection->SetPackageVersion (version) : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VCollection::NewPropertyMap()
{
    auto* map = AAX_VPropertyMap::Create (mHostObject.Get());

    if (map != nullptr)
        mPropertyMaps.emplace_back (map);

    return map;
}

AAX_Result AAX_VCollection::SetProperties (AAX_IPropertyMap* properties)
{
    return mCollection ? mCollection->SetProperties (AAX_HostPropertyMap (properties)) : AAX_ERROR_NULL_OBJECT;
}

AAX_IDescriptionHost* AAX_VCollection::DescriptionHost()
{
    // Null when the host does not support description hosting, so callers must test before use.
    return mDescriptionHost.Supported() ? &mDescriptionHost : nullptr;
}

const AAX_IDescriptionHost* AAX_VCollection::DescriptionHost() const
{
    return mDescriptionHost.Supported() ? &mDescriptionHost : nullptr;
}

IACFUnknown* AAX_VCollection::HostDefinition() const
{
    return mDescriptionHost.HostDefinition();
}
