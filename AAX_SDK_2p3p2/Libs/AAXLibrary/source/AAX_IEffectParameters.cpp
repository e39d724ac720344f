/*
 * Gives the effect parameters their ACF identity: IUnknown calls go to the outer object, and the
 * internal query answers four interface IDs with this same object.
 */
#include "AAX_IEffectParameters.h"

#include "platform/ACFInterfaceIds.h"

ACFRESULT AAX_IEffectParameters::QueryInterface (const acfUID& interfaceId, void** outInterface)
{
    return GetOuter()->QueryInterface (interfaceId, outInterface);
}

uint32_t AAX_IEffectParameters::AddRef()
{
    return GetOuter()->AddRef();
}

uint32_t AAX_IEffectParameters::Release()
{
    return GetOuter()->Release();
}

ACFRESULT AAX_IEffectParameters::InternalQueryInterface (const acfUID& interfaceId, void** outInterface)
{
    if (outInterface == nullptr)
        return ACF_E_POINTER;

    if (interfaceId == IID_AAX_IACFEffectParameters || interfaceId == IID_AAX_IACFEffectParameters_V2 ||
        interfaceId == IID_AAX_IACFEffectParameters_V3 || interfaceId == IID_AAX_IACFEffectParameters_V4)
    {
        // Each of the four IDs yields the same V4-typed pointer, counted once through AddRef; any
        // other ID falls through to the base query.
        auto* primary = static_cast<AAX_IACFEffectParameters_V4*> (this);
        *outInterface = primary;
        primary->AddRef();
        return ACF_OK;
    }

    return CACFUnknown::InternalQueryInterface (interfaceId, outInterface);
}
