#pragma once

#include "AAX_CEffectParameters.h"
#include "AAX_CLinearTaperDelegate.h"
#include "AAX_CNumberDisplayDelegate.h"
#include "platform/ACFInterfaceIds.h"

#include <functional>
#include <vector>

// An effect-parameters component as a plug-in derives it: its effect initialisation hands the manager the
// parameters it was given and registers the master bypass packet, as the framework's adapter does.
class TestEffect : public AAX_CEffectParameters
{
public:
    explicit TestEffect (std::vector<AAX_IParameter*> parametersToAdd) : parameters (std::move (parametersToAdd)) {}

    // Parameters never handed over, because the initialisation stopped before the effect's own.
    ~TestEffect() override
    {
        for (auto* parameter : parameters)
            delete parameter;
    }

    // A float parameter from 0 to 1 with three decimals, as the framework's adapter makes them.
    static AAX_IParameter* FloatParameter (const char* identifier, const char* name, float defaultValue = 0.0f)
    {
        return new AAX_CParameter<float> (identifier, AAX_CString (name), defaultValue,
                                          AAX_CLinearTaperDelegate<float>(), AAX_CNumberDisplayDelegate<float, 3>(),
                                          true);
    }

    // The component's primary interface, holding the one reference a host takes.
    AAX_IACFEffectParameters_V4* Primary()
    {
        void* primary = nullptr;
        QueryInterface (IID_AAX_IACFEffectParameters_V4, &primary);
        return static_cast<AAX_IACFEffectParameters_V4*> (primary);
    }

    AAX_Result EffectInit() override
    {
        for (auto* parameter : parameters)
            mParameterManager.AddParameter (parameter);

        parameters.clear();

        if (mParameterManager.GetParameterByID (cDefaultMasterBypassID) != nullptr)
            mPacketDispatcher.RegisterPacket (cDefaultMasterBypassID, 3);

        return effectInitResult;
    }

    AAX_Result UpdatePageTableHook (uint32_t, int32_t, AAX_IPageTable* pageTable) const override
    {
        pageTablesSeen.push_back (pageTable);
        return 7;
    }

    int32_t ChangeCount() const { return static_cast<int32_t> (mNumPlugInChanges); }
    void SetChangeCount (uint32_t count) { mNumPlugInChanges = count; }
    // A change of the effect's own, counted as the framework's adapter counts one, on whichever thread it happens.
    void CountChange() { ++mNumPlugInChanges; }

    std::vector<AAX_IParameter*> parameters;
    AAX_Result effectInitResult = AAX_SUCCESS;
    mutable std::vector<AAX_IPageTable*> pageTablesSeen;
};
