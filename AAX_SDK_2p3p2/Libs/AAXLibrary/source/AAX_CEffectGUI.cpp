#include "AAX_CEffectGUI.h"

#include "AAX_CString.h"
#include "AAX_Errors.h"
#include "AAX_VController.h"
#include "AAX_VTransport.h"
#include "AAX_VViewContainer.h"
#include "platform/ACFInterfaceIds.h"

#include <new>

AAX_CEffectGUI::AAX_CEffectGUI() = default;

AAX_CEffectGUI::~AAX_CEffectGUI()
{
    mEffectParameters.Reset();
    mController.reset();
    mTransport.reset();
    mViewContainer.reset();
}

AAX_Result AAX_CEffectGUI::Initialize (IACFUnknown* viewObject)
{
    // Another set of proxies would leave the editor, and whatever a derived GUI took from them, with the ones it
    // replaced: a host must uninitialise first.
    if (mController != nullptr)
        return AAX_ERROR_INVALID_ARGUMENT;

    // A host object without a component factory makes the controller proxy throw; the host gets the refused
    // query's result instead of an exception.
    try
    {
        mController = std::make_unique<AAX_VController> (viewObject);
    }
    catch (int32_t result)
    {
        return result;
    }
    catch (const std::bad_alloc&)
    {
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }

    if (viewObject == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    mEffectParameters.Query (viewObject, IID_AAX_IACFEffectParameters);
    mTransport = std::make_unique<AAX_VTransport> (viewObject);
    CreateViewContents();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::Uninitialize()
{
    if (mViewContainer != nullptr)
        SetViewContainer (nullptr);

    mEffectParameters.Reset();
    mController.reset();
    mTransport.reset();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::NotificationReceived (AAX_CTypeID, const void*, uint32_t)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::SetViewContainer (IACFUnknown* viewContainer)
{
    if (viewContainer == nullptr)
    {
        DeleteViewContainer();
        mViewContainer.reset();
        return AAX_SUCCESS;
    }

    auto next = std::make_unique<AAX_VViewContainer> (viewContainer);

    // The editor leaves the window it is attached to before that window's proxy goes, as on a plain detach;
    // replacing the proxy alone would leave the editor inside a host window that may be closing.
    if (mViewContainer != nullptr)
        DeleteViewContainer();

    mViewContainer = std::move (next);
    CreateViewContainer();
    UpdateAllParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::GetViewSize (AAX_Point*) const
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::TimerWakeup()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::HostResizedView (const AAX_Point&)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::ParameterUpdated (AAX_CParamID)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectGUI::GetCustomLabel (int32_t, AAX_IString*) const
{
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectGUI::SetControlHighlightInfo (AAX_CParamID, AAX_CBoolean, AAX_EHighlightColor)
{
    return AAX_SUCCESS;
}

void AAX_CEffectGUI::UpdateAllParameters()
{
    if (!mEffectParameters)
        return;

    int32_t count = 0;

    if (mEffectParameters->GetNumberOfParameters (&count) != AAX_SUCCESS || count < 0)
        return;

    for (int32_t index = 0; index < count; ++index)
    {
        AAX_CString identifier;

        if (mEffectParameters->GetParameterIDFromIndex (index, &identifier) == AAX_SUCCESS)
            ParameterUpdated (identifier.Get());
    }
}

AAX_IViewContainer* AAX_CEffectGUI::GetViewContainer() const
{
    return mViewContainer.get();
}

int32_t AAX_CEffectGUI::GetViewContainerType()
{
    return mViewContainer != nullptr ? mViewContainer->GetType() : AAX_eViewContainer_Type_NULL;
}

void* AAX_CEffectGUI::GetViewContainerPtr()
{
    return mViewContainer != nullptr ? mViewContainer->GetPtr() : nullptr;
}

// The host hands the effect parameters over as their host-facing interface; derived classes reach the component.
AAX_IEffectParameters* AAX_CEffectGUI::GetEffectParameters()
{
    return dynamic_cast<AAX_IEffectParameters*> (mEffectParameters.Get());
}

const AAX_IEffectParameters* AAX_CEffectGUI::GetEffectParameters() const
{
    return dynamic_cast<const AAX_IEffectParameters*> (mEffectParameters.Get());
}

AAX_IController* AAX_CEffectGUI::GetController()
{
    return mController.get();
}

AAX_ITransport* AAX_CEffectGUI::Transport()
{
    return mTransport.get();
}
