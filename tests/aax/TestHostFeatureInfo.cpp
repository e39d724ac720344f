/*
 * Reports one feature's support level and can hand out a property object with an added reference.
 */
#include "TestHostFeatureInfo.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

TestHostFeatureInfo::TestHostFeatureInfo (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFFeatureInfo, static_cast<AAX_IACFFeatureInfo*> (this));
    SetResult ("featureInfo", 3, 0);
    SetResult ("featureInfo", 4, 0);
}

AAX_Result TestHostFeatureInfo::SupportLevel (AAX_ESupportLevel& outSupportLevel) const
{
    outSupportLevel = supportLevel;
    return Record ("featureInfo", 3);
}

AAX_Result TestHostFeatureInfo::AcquireProperties (IACFUnknown** outProperties)
{
    const AAX_Result result = Record ("featureInfo", 4);
    *outProperties = nullptr;

    // With no properties set, the call returns ACF_E_NOINTERFACE and a null object, whatever
    // result was set.
    if (properties == nullptr)
        return ACF_E_NOINTERFACE;

    void* map = nullptr;
    properties->Query (IID_IACFUnknown, &map);
    *outProperties = static_cast<IACFUnknown*> (map);
    return result;
}
