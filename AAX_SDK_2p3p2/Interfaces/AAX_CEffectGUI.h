#pragma once

#include <memory>

#include "AAX_CInterfacePtr.h"
#include "AAX_IController.h"
#include "AAX_IEffectGUI.h"
#include "AAX_IEffectParameters.h"
#include "AAX_ITransport.h"
#include "AAX_IViewContainer.h"

class AAX_VController;
class AAX_VTransport;
class AAX_VViewContainer;

// Base of a plug-in's GUI component. It keeps the host proxies of its instance, the instance's effect
// parameters and the host window it is given; derived classes build the editor in the three view operations.
// The host calls every operation on its main thread.
class AAX_CEffectGUI : public AAX_IEffectGUI
{
public:
    AAX_CEffectGUI();
    ~AAX_CEffectGUI() override;

    AAX_CEffectGUI (const AAX_CEffectGUI&) = delete;
    AAX_CEffectGUI& operator= (const AAX_CEffectGUI&) = delete;

    AAX_Result Initialize (IACFUnknown* viewObject) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;
    AAX_Result SetViewContainer (IACFUnknown* viewContainer) override;
    AAX_Result GetViewSize (AAX_Point* outSize) const override;
    AAX_Result TimerWakeup() override;
    AAX_Result HostResizedView (const AAX_Point& size) override;
    AAX_Result ParameterUpdated (AAX_CParamID id) override;
    AAX_Result GetCustomLabel (int32_t labelSelector, AAX_IString* outLabel) const override;
    AAX_Result SetControlHighlightInfo (AAX_CParamID id, AAX_CBoolean highlighted, AAX_EHighlightColor colour) override;

protected:
    virtual void CreateViewContents() = 0;
    // Called with the new container's proxy in place.
    virtual void CreateViewContainer() = 0;
    // Called with the container that is going away still in place, so the editor can leave it first.
    virtual void DeleteViewContainer() = 0;
    virtual void UpdateAllParameters();

    AAX_IViewContainer* GetViewContainer() const;
    int32_t GetViewContainerType();
    void* GetViewContainerPtr();
    AAX_IEffectParameters* GetEffectParameters();
    const AAX_IEffectParameters* GetEffectParameters() const;
    AAX_IController* GetController();
    AAX_ITransport* Transport();

private:
    std::unique_ptr<AAX_VController> mController;
    AAX_CInterfacePtr<AAX_IACFEffectParameters> mEffectParameters;
    std::unique_ptr<AAX_VViewContainer> mViewContainer;
    std::unique_ptr<AAX_VTransport> mTransport;
};
