#pragma once

#include "AAX_IACFEffectParameters.h"
#include "CACFUnknown.h"

// The effect-parameters component: the host-facing interface joined with the ACF component base.
class AAX_IEffectParameters : public AAX_IACFEffectParameters_V4, public CACFUnknown
{
public:
    AAX_FORWARD_IACFUNKNOWN_TO_OUTER

protected:
    AAX_IEffectParameters() = default;
    ~AAX_IEffectParameters() override = default;

    ACFRESULT InternalQueryInterface (const acfUID& interfaceId, void** outInterface) override;
};
