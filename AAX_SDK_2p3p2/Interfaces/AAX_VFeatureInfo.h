/*
 * Pairs a feature identifier with the host's feature-info interface, answering its support level
 * and properties through the library's interface.
 */
#pragma once

#include "AAX_CInterfacePtr.h"
#include "AAX_IFeatureInfo.h"
#include "platform/AAX_IACFFeatureInfo.h"

// Proxy of the host's answer about one feature; owned by whoever acquired it.
class AAX_VFeatureInfo : public AAX_IFeatureInfo
{
public:
    AAX_VFeatureInfo (const acfUID& featureId, IACFUnknown* hostFeature);
    ~AAX_VFeatureInfo() override = default;

    AAX_Result SupportLevel (AAX_ESupportLevel& outLevel) const override;
    const AAX_IPropertyMap* AcquireProperties() const override;
    const acfUID& ID() const override { return mFeatureId; }

    AAX_VFeatureInfo (const AAX_VFeatureInfo&) = delete;
    AAX_VFeatureInfo& operator= (const AAX_VFeatureInfo&) = delete;

private:
    // A const value member, so ID returns a reference that stays valid and unchanged for the
    // object's whole life.
    const acfUID mFeatureId;
    AAX_CInterfacePtr<AAX_IACFFeatureInfo> mFeatureInfo;
};
