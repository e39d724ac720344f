#pragma once

#include "AAX_IACFEffectGUI.h"
#include "CACFUnknown.h"

// The GUI component: the host-facing interface joined with the ACF component base.
class AAX_IEffectGUI : public AAX_IACFEffectGUI, public CACFUnknown
{
public:
    AAX_FORWARD_IACFUNKNOWN_TO_OUTER

protected:
    AAX_IEffectGUI() = default;
    ~AAX_IEffectGUI() override = default;

    ACFRESULT InternalQueryInterface (const acfUID& interfaceId, void** outInterface) override;
};
