#pragma once

#include "AAX_CInterfacePtr.h"
#include "AAX_IViewContainer.h"
#include "platform/AAX_IACFViewContainer.h"

// The host window holding the editor. Without version 1 the type is 0, the native view null, and a view size
// is taken as accepted.
class AAX_VViewContainer : public AAX_IViewContainer
{
public:
    explicit AAX_VViewContainer (IACFUnknown* viewContainer);
    ~AAX_VViewContainer() override = default;

    AAX_VViewContainer (const AAX_VViewContainer&) = delete;
    AAX_VViewContainer& operator= (const AAX_VViewContainer&) = delete;

    int32_t GetType() override;
    void* GetPtr() override;
    AAX_Result GetModifiers (uint32_t* outModifiers) override;
    AAX_Result SetViewSize (const AAX_Point& size) override;
    AAX_Result HandleParameterMouseDown (AAX_CParamID parameterId, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseDrag (AAX_CParamID parameterId, uint32_t modifiers) override;
    AAX_Result HandleParameterMouseUp (AAX_CParamID parameterId, uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* parameterIds, uint32_t numParameters,
                                                  uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* parameterIds, uint32_t numParameters,
                                                  uint32_t modifiers) override;
    AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* parameterIds, uint32_t numParameters,
                                                uint32_t modifiers) override;

private:
    // Released with the proxy like every other proxy's references, so a closed editor leaks no host window.
    AAX_CInterfacePtr<AAX_IACFViewContainer> containerV1;
    AAX_CInterfacePtr<AAX_IACFViewContainer_V2> containerV2;
};
