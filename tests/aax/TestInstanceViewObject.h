#pragma once

#include "TestHostObject.h"

#include "AAX_IACFEffectParameters.h"

// The object a host hands to a GUI component: it answers the instance's controller interfaces and, for the
// effect-parameters interface, the instance's own effect-parameters component.
class TestInstanceViewObject : public TestHostObject<IACFUnknown>
{
public:
    TestInstanceViewObject (TestLedger& ledgerToUse, IACFUnknown& controllerToUse);

    ACFRESULT QueryInterface (const acfUID& interfaceId, void** outInterface) override;

    AAX_IACFEffectParameters* effect = nullptr;

private:
    IACFUnknown& controller;
};
