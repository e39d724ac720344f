/*
 * Gives the effect GUI its ACF identity: the public IUnknown calls go to the outer object, and the
 * internal query hands out this object, counted, for the GUI interface ID and passes every other
 * ID to CACFUnknown.
 */
#include "AAX_IEffectGUI.h"

#include "platform/ACFInterfaceIds.h"

ACFRESULT AAX_IEffectGUI::QueryInterface (const acfUID& interfaceId, void** outInterface)
{
    return GetOuter()->QueryInterface (interfaceId, outInterface);
}

uint32_t AAX_IEffectGUI::AddRef()
{
    return GetOuter()->AddRef();
}

uint32_t AAX_IEffectGUI::Release()
{
    return GetOuter()->Release();
}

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
