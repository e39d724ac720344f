/*
 * Answers feature-property requests for the single feature a test offered, handing it out with an
 * added reference.
 */
#include "TestHostDescriptionHost.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

TestHostDescriptionHost::TestHostDescriptionHost (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFDescriptionHost, static_cast<AAX_IACFDescriptionHost*> (this));
}

// Only the pointer is kept, so the feature must outlive this object; a second offer replaces the
// first.
void TestHostDescriptionHost::OfferFeature (const acfUID& featureId, TestHostObjectBase& feature)
{
    offeredFeatureId = featureId;
    offeredFeature = &feature;
}

AAX_Result TestHostDescriptionHost::AcquireFeatureProperties (const acfUID& featureId, IACFUnknown** outFeatureInfo)
{
    // Logged before the checks, so refused requests show in the log too. An unknown id returns
    // ACF_E_NOINTERFACE whatever result was set.
    const AAX_Result result = Record ("descriptionHost", 3);
    *outFeatureInfo = nullptr;

    if (offeredFeature == nullptr || featureId != offeredFeatureId)
        return ACF_E_NOINTERFACE;

    void* feature = nullptr;
    offeredFeature->Query (IID_IACFUnknown, &feature);
    *outFeatureInfo = static_cast<IACFUnknown*> (feature);
    return result;
}
