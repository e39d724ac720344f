#pragma once

#include "AAX_IACFEffectParameters.h"
#include "CACFUnknown.h"

// The effect-parameters component: the host-facing interface joined with the ACF component base.
class AAX_IEffectParameters : public AAX_IACFEffectParameters_V4, public CACFUnknown
{
public:
    // The primary interface's IACFUnknown slots: all three go to the outer object.
    ACFRESULT QueryInterface (const acfUID& interfaceId, void** outInterface) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

protected:
    AAX_IEffectParameters() = default;
    ~AAX_IEffectParameters() override = default;

    ACFRESULT InternalQueryInterface (const acfUID& interfaceId, void** outInterface) override;
};
