/*
 * Declares the test view container, whose type and native view are public fields that a test sets
 * before the editor asks for them.
 */
#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFViewContainer.h"

// The host window holding the editor, versions 1 and 2; slots log as "viewContainer".
class TestHostViewContainer : public TestHostObject<AAX_IACFViewContainer_V2>
{
public:
    TestHostViewContainer (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    // These two slots return plain values rather than a result code, so SetResult has no effect on
    // what they answer.
    int32_t GetType() override;
    void* GetPtr() override;
    // Modifier keys are never reported; the out value stays as the caller set it.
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

    // What the type and native-view slots answer.
    int32_t type = 3;
    // Only its address is used: GetPtr hands it out as the native view.
    int nativeView = 0;
};
