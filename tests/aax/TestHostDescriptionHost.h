#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFDescriptionHost.h"

// The host's description services: hands out the one feature it knows, counted, to the caller; slots log as
// "descriptionHost".
class TestHostDescriptionHost : public TestHostObject<AAX_IACFDescriptionHost>
{
public:
    TestHostDescriptionHost (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    void OfferFeature (const acfUID& featureId, TestHostObjectBase& feature);

    AAX_Result AcquireFeatureProperties (const acfUID& featureId, IACFUnknown** outFeatureInfo) override;

private:
    acfUID offeredFeatureId{};
    TestHostObjectBase* offeredFeature = nullptr;
};
