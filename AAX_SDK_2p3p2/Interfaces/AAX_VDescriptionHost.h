#pragma once

#include "AAX_IDescriptionHost.h"
#include "platform/AAX_IACFDescriptionHost.h"

// Proxy of the host's description services, asked of the registration's host object.
class AAX_VDescriptionHost : public AAX_IDescriptionHost
{
public:
    explicit AAX_VDescriptionHost (IACFUnknown* hostObject);
    ~AAX_VDescriptionHost() override;

    const AAX_IFeatureInfo* AcquireFeatureProperties (const acfUID& featureId) const override;

    bool Supported() const { return mDescriptionHost != nullptr; }
    IACFUnknown* HostDefinition() const { return mHostDefinition; }

    AAX_VDescriptionHost (const AAX_VDescriptionHost&) = delete;
    AAX_VDescriptionHost& operator= (const AAX_VDescriptionHost&) = delete;

private:
    AAX_IACFDescriptionHost* mDescriptionHost = nullptr;
    IACFUnknown* mHostDefinition = nullptr;
};
