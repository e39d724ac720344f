#include "AAX_IEffectGUI.h"

#include "platform/ACFInterfaceIds.h"

ACFRESULT AAX_IEffectGUI::InternalQueryInterface (const acfUID& interfaceId, void** outInterface)
{
    if (outInterface == nullptr)
        return ACF_E_POINTER;

    if (interfaceId == IID_AAX_IACFEffectGUI)
    {
        auto* primary = static_cast<AAX_IACFEffectGUI*> (this);
        *outInterface = primary;
        primary->AddRef();
        return ACF_OK;
    }

    return CACFUnknown::InternalQueryInterface (interfaceId, outInterface);
}
