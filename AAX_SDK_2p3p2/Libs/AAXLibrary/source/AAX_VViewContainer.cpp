/*
 * Wraps the host's view container, through which a plug-in's editor learns the native view it
 * lives in, resizes that view, and passes parameter mouse events to the host. The constructor
 * queries two interface versions from one object. Single-parameter calls use the first version,
 * and multi-parameter calls use the second.
 */
#include "AAX_VViewContainer.h"

#include "AAX_Errors.h"
#include "AAX_ProxyAnswers.h"
#include "platform/ACFInterfaceIds.h"

AAX_VViewContainer::AAX_VViewContainer (IACFUnknown* viewContainer)
{
    containerV1.Query (viewContainer, IID_AAX_IACFViewContainer);
    containerV2.Query (viewContainer, IID_AAX_IACFViewContainer_V2);
}

int32_t AAX_VViewContainer::GetType()
{
    // Without the first version, GetType gives 0 and GetPtr gives nullptr. There is no error code
    // to tell this apart from a host that answers the same values.
    return containerV1 ? containerV1->GetType() : 0;
}

void* AAX_VViewContainer::GetPtr()
{
    return containerV1 ? containerV1->GetPtr() : nullptr;
}

AAX_Result AAX_VViewContainer::GetModifiers (uint32_t* outModifiers)
{
    if (containerV1)
        return containerV1->GetModifiers (outModifiers);

    // Only GetModifiers clears an output when its version is missing; the mouse handlers have
    // nothing to clear and just return AAX_ERROR_UNIMPLEMENTED.
    AAX_ClearOut (outModifiers);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::SetViewSize (const AAX_Point& size)
{
    // Resizing reports AAX_SUCCESS without a container, unlike the other result-returning calls
    // here. An editor that resizes itself therefore proceeds as if the host had accepted the new
    // size.
    return containerV1 ? containerV1->SetViewSize (size) : AAX_SUCCESS;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDown (AAX_CParamID parameterId, uint32_t modifiers)
{
    return containerV1 ? containerV1->HandleParameterMouseDown (parameterId, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseDrag (AAX_CParamID parameterId, uint32_t modifiers)
{
    return containerV1 ? containerV1->HandleParameterMouseDrag (parameterId, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleParameterMouseUp (AAX_CParamID parameterId, uint32_t modifiers)
{
    return containerV1 ? containerV1->HandleParameterMouseUp (parameterId, modifiers) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDown (const AAX_CParamID* parameterIds,
                                                                  uint32_t numParameters, uint32_t modifiers)
{
    return containerV2 ? containerV2->HandleMultipleParametersMouseDown (parameterIds, numParameters, modifiers)
                       : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseDrag (const AAX_CParamID* parameterIds,
                                                                  uint32_t numParameters, uint32_t modifiers)
{
    return containerV2 ? containerV2->HandleMultipleParametersMouseDrag (parameterIds, numParameters, modifiers)
                       : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VViewContainer::HandleMultipleParametersMouseUp (const AAX_CParamID* parameterIds,
                                                                uint32_t numParameters, uint32_t modifiers)
{
    return containerV2 ? containerV2->HandleMultipleParametersMouseUp (parameterIds, numParameters, modifiers)
                       : AAX_ERROR_UNIMPLEMENTED;
}
