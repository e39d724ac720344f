/*
 * Lets a plug-in ask the host which features it supports. The constructor queries the host object
 * for a description-host interface and a definition interface. Each feature request the host
 * answers comes back as a newly allocated AAX_VFeatureInfo proxy.
 */
#include "AAX_VDescriptionHost.h"

#include "AAX_VFeatureInfo.h"

AAX_VDescriptionHost::AAX_VDescriptionHost (IACFUnknown* hostObject)
{
    mDescriptionHost.Query (hostObject, IID_AAX_IACFDescriptionHost);
    mHostDefinition.Query (hostObject, IID_IACFDefinition);
}

const AAX_IFeatureInfo* AAX_VDescriptionHost::AcquireFeatureProperties (const acfUID& featureId) const
{
    if (!mDescriptionHost)
        return nullptr;

    IACFUnknown* hostFeature = nullptr;

    if (mDescriptionHost->AcquireFeatureProperties (featureId, &hostFeature) != ACF_OK || hostFeature == nullptr)
        return nullptr;

    // Nothing here keeps or frees the new proxy; it goes to the caller. A null result means there
    // is no description host, the host call failed, or the host returned no feature.
    auto* featureInfo = new AAX_VFeatureInfo (featureId, hostFeature);

    // The host handed the object over counted; the proxy keeps its own reference.
    hostFeature->Release();
    return featureInfo;
}
