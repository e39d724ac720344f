/*
 * Declares the calls the host makes on an effect's GUI: setup with a view object and a view
 * container, view sizes, timer ticks, parameter updates, custom labels and control highlights.
 * Adding or reordering a method moves the slot of every method after it. The destructor is
 * protected and non-virtual, so no GUI is deleted through this interface.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "platform/IACFUnknown.h"

class AAX_IString;

// The GUI interface the host calls, in slot order.
class AAX_IACFEffectGUI : public IACFUnknown
{
public:
    virtual AAX_Result Initialize (IACFUnknown* viewObject) = 0;
    virtual AAX_Result Uninitialize() = 0;
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0;
    virtual AAX_Result SetViewContainer (IACFUnknown* viewContainer) = 0;
    virtual AAX_Result GetViewSize (AAX_Point* outSize) const = 0;
    virtual AAX_Result TimerWakeup() = 0;
    virtual AAX_Result HostResizedView (const AAX_Point& size) = 0;
    virtual AAX_Result ParameterUpdated (AAX_CParamID id) = 0;
    virtual AAX_Result GetCustomLabel (int32_t labelSelector, AAX_IString* outLabel) const = 0;
    virtual AAX_Result SetControlHighlightInfo (AAX_CParamID id, AAX_CBoolean highlighted,
                                                AAX_EHighlightColor colour) = 0;

protected:
    ~AAX_IACFEffectGUI() = default;
};
