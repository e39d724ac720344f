#pragma once

#include "AAX_IACFEffectGUI.h"
#include "CACFUnknown.h"

// The GUI component: the host-facing interface joined with the ACF component base.
class AAX_IEffectGUI : public AAX_IACFEffectGUI, public CACFUnknown
{
public:
    // The primary interface's IACFUnknown slots: all three go to the outer object.
    ACFRESULT QueryInterface (const acfUID& interfaceId, void** outInterface) override;
    uint32_t AddRef() override;
    uint32_t Release() override;

protected:
    AAX_IEffectGUI() = default;
    ~AAX_IEffectGUI() override = default;

    ACFRESULT InternalQueryInterface (const acfUID& interfaceId, void** outInterface) override;
};
