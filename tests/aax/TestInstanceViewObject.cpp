/*
 * Answers a GUI component's interface queries: the effect-parameters id goes to the component the
 * host put in effect, and every other id goes to the instance controller.
 */
#include "TestInstanceViewObject.h"

#include "platform/ACFInterfaceIds.h"

TestInstanceViewObject::TestInstanceViewObject (TestLedger& ledgerToUse, IACFUnknown& controllerToUse)
    : TestHostObject (ledgerToUse, "viewObject", 1), controller (controllerToUse)
{
}

ACFRESULT TestInstanceViewObject::QueryInterface (const acfUID& interfaceId, void** outInterface)
{
    if (interfaceId == IID_AAX_IACFEffectParameters)
    {
        // Until the host sets effect, the query fails and the out pointer is cleared.
        if (effect == nullptr)
        {
            *outInterface = nullptr;
            return ACF_E_NOINTERFACE;
        }

        return effect->QueryInterface (interfaceId, outInterface);
    }

    return controller.QueryInterface (interfaceId, outInterface);
}
