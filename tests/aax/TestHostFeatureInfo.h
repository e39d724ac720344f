#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFFeatureInfo.h"

// The host's answer about one feature: a support level and, by property, a map handed out counted; slots log as
// "featureInfo".
class TestHostFeatureInfo : public TestHostObject<AAX_IACFFeatureInfo>
{
public:
    TestHostFeatureInfo (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_Result SupportLevel (AAX_ESupportLevel& outSupportLevel) const override;
    AAX_Result AcquireProperties (IACFUnknown** outProperties) override;

    AAX_ESupportLevel supportLevel = AAX_eSupportLevel_ByProperty;
    TestHostObjectBase* properties = nullptr;
};
