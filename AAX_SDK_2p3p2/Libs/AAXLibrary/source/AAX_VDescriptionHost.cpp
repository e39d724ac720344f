#include "AAX_VDescriptionHost.h"

#include "AAX_QueryInterface.h"
#include "AAX_VFeatureInfo.h"

AAX_VDescriptionHost::AAX_VDescriptionHost (IACFUnknown* hostObject)
    : mDescriptionHost (AAX_QueryInterface<AAX_IACFDescriptionHost> (hostObject, IID_AAX_IACFDescriptionHost)),
      mHostDefinition (AAX_QueryInterface<IACFUnknown> (hostObject, IID_IACFDefinition))
{
}

AAX_VDescriptionHost::~AAX_VDescriptionHost()
{
    AAX_ReleaseInterface (mDescriptionHost);
    AAX_ReleaseInterface (mHostDefinition);
}

const AAX_IFeatureInfo* AAX_VDescriptionHost::AcquireFeatureProperties (const acfUID& featureId) const
{
    if (mDescriptionHost == nullptr)
        return nullptr;

    IACFUnknown* hostFeature = nullptr;

    if (mDescriptionHost->AcquireFeatureProperties (featureId, &hostFeature) != ACF_OK || hostFeature == nullptr)
        return nullptr;

    auto* featureInfo = new AAX_VFeatureInfo (featureId, hostFeature);

    // The host handed the object over counted; the proxy keeps its own reference.
    hostFeature->Release();
    return featureInfo;
}
