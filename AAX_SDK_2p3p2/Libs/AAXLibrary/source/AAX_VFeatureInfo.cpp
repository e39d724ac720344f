/*
 * Wraps one host feature object, remembered under its feature ID, so a plug-in can read how well
 * the host supports the feature and fetch its property map. Both calls fail quietly when the host
 * object lacks the feature-info interface.
 */
#include "AAX_VFeatureInfo.h"

#include "AAX_Errors.h"
#include "AAX_VPropertyMap.h"

AAX_VFeatureInfo::AAX_VFeatureInfo (const acfUID& featureId, IACFUnknown* hostFeature) : mFeatureId (featureId)
{
    mFeatureInfo.Query (hostFeature, IID_AAX_IACFFeatureInfo);
}

AAX_Result AAX_VFeatureInfo::SupportLevel (AAX_ESupportLevel& outLevel) const
{
    if (!mFeatureInfo)
        return AAX_ERROR_NULL_OBJECT;

    return mFeatureInfo->SupportLevel (outLevel);
}

const AAX_IPropertyMap* AAX_VFeatureInfo::AcquireProperties() const
{
    if (!mFeatureInfo)
        return nullptr;

    IACFUnknown* hostProperties = nullptr;

    // A failed host call or a null result gives nullptr, not an empty map.
    if (mFeatureInfo->AcquireProperties (&hostProperties) != ACF_OK || hostProperties == nullptr)
        return nullptr;

    auto* properties = AAX_VPropertyMap::Acquire (hostProperties);

    // Handed over counted, like the feature itself: the map proxy keeps its own references.
    hostProperties->Release();
    return properties;
}
