#pragma once

#include <memory>
#include <vector>

#include "AAX_CInterfacePtr.h"
#include "AAX_ICollection.h"
#include "AAX_VDescriptionHost.h"
#include "platform/AAX_IACFCollection.h"

class AAX_VEffectDescriptor;
class AAX_VPropertyMap;

// Proxy of the host's collection for one registration; owns every descriptor and map made
// through it, so deleting it frees the whole description.
class AAX_VCollection : public AAX_ICollection
{
public:
    explicit AAX_VCollection (IACFUnknown* hostObject);
    ~AAX_VCollection() override;

    AAX_IEffectDescriptor* NewDescriptor() override;
    AAX_Result AddEffect (const char* effectId, AAX_IEffectDescriptor* descriptor) override;
    AAX_Result SetManufacturerName (const char* name) override;
    AAX_Result AddPackageName (const char* name) override;
    AAX_Result SetPackageVersion (uint32_t version) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    AAX_Result SetProperties (AAX_IPropertyMap* properties) override;
    AAX_IDescriptionHost* DescriptionHost() override;
    const AAX_IDescriptionHost* DescriptionHost() const override;
    IACFUnknown* HostDefinition() const override;

    // The host's collection interface; null when the host made none.
    AAX_IACFCollection* GetIUnknown() const { return mCollection.Get(); }

    AAX_VCollection (const AAX_VCollection&) = delete;
    AAX_VCollection& operator= (const AAX_VCollection&) = delete;

private:
    AAX_CInterfacePtr<IACFUnknown> mHostObject;
    AAX_CInterfacePtr<AAX_IACFCollection> mCollection;
    AAX_VDescriptionHost mDescriptionHost;
    std::vector<std::unique_ptr<AAX_VEffectDescriptor>> mEffectDescriptors;
    std::vector<std::unique_ptr<AAX_VPropertyMap>> mPropertyMaps;
};
