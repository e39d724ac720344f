/*
 * Holds the host's description-host interface and its host definition object, so the plug-in can
 * ask which features are supported while it describes itself.
 */
#pragma once

#include "AAX_CInterfacePtr.h"
#include "AAX_IDescriptionHost.h"
#include "platform/AAX_IACFDescriptionHost.h"

// Proxy of the host's description services, asked of the registration's host object.
class AAX_VDescriptionHost : public AAX_IDescriptionHost
{
public:
    explicit AAX_VDescriptionHost (IACFUnknown* hostObject);
    ~AAX_VDescriptionHost() override = default;

    const AAX_IFeatureInfo* AcquireFeatureProperties (const acfUID& featureId) const override;

    // Converts the held pointer to bool, so this is false whenever the host object did not answer
    // the description-host interface.
    bool Supported() const { return static_cast<bool> (mDescriptionHost); }
    IACFUnknown* HostDefinition() const { return mHostDefinition.Get(); }

    AAX_VDescriptionHost (const AAX_VDescriptionHost&) = delete;
    AAX_VDescriptionHost& operator= (const AAX_VDescriptionHost&) = delete;

private:
    AAX_CInterfacePtr<AAX_IACFDescriptionHost> mDescriptionHost;
    AAX_CInterfacePtr<IACFUnknown> mHostDefinition;
};
