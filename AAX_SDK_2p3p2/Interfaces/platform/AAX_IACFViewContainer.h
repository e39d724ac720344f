/*
 * Declares the host window that holds an editor as abstract interfaces. The editor reads the
 * window's type and native pointer, asks for modifier keys, requests a size, and forwards mouse
 * down, drag and up on a parameter to the host. The second interface repeats the mouse calls for
 * an array of parameters at once.
 */
#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

// The host window that holds the plug-in's editor.
class AAX_IACFViewContainer : public IACFUnknown
{
public:
    virtual int32_t GetType() = 0;
    virtual void* GetPtr() = 0;
    virtual AAX_Result GetModifiers (uint32_t* outModifiers) = 0;
    virtual AAX_Result SetViewSize (const AAX_Point& size) = 0;
    virtual AAX_Result HandleParameterMouseDown (AAX_CParamID parameterId, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseDrag (AAX_CParamID parameterId, uint32_t modifiers) = 0;
    virtual AAX_Result HandleParameterMouseUp (AAX_CParamID parameterId, uint32_t modifiers) = 0;

protected:
    // Protected, so the object cannot be deleted through this type and goes through Release
    // instead.
    ~AAX_IACFViewContainer() = default;
};

class AAX_IACFViewContainer_V2 : public AAX_IACFViewContainer
{
public:
    virtual AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* parameterIds, uint32_t numParameters,
                                                          uint32_t modifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* parameterIds, uint32_t numParameters,
                                                          uint32_t modifiers) = 0;
    virtual AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* parameterIds, uint32_t numParameters,
                                                        uint32_t modifiers) = 0;

protected:
    ~AAX_IACFViewContainer_V2() = default;
};
