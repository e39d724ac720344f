#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AAX_CChunkDataParser.h"
#include "AAX_CPacketDispatcher.h"
#include "AAX_CParameter.h"
#include "AAX_CParameterManager.h"
#include "AAX_CString.h"
#include "AAX_IAutomationDelegate.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_ITransport.h"

class AAX_IPageTable;
class AAX_VAutomationDelegate;
class AAX_VController;
class AAX_VTransport;

// Identifiers of the master bypass and preview parameters that hosts look for.
inline constexpr AAX_CParamID cDefaultMasterBypassID = "MasterBypassID";
inline constexpr AAX_CParamID cPreviewParameterID = "PreviewID";

// The controls chunk: every parameter but the filtered ones, one typed field each, named by its identifier.
inline constexpr AAX_CTypeID cControlsChunkID = 0x656C636B; // 'elck'
inline constexpr const char* cControlsChunkName = "Complete Controls State";
// The notification that switches the preview parameter; its data is an int32 flag.
inline constexpr AAX_CTypeID cPreviewNotificationType = 0x41535076; // 'ASPv'

// Base of a plug-in's effect-parameters component: the instance's parameters, their values and texts, the
// packets they send to the algorithm, and the controls chunk. The host calls it on its main thread, and may ask
// for coefficients on another: value updates and packet generation exclude each other through the packet
// dispatcher's lock, which is never held while the host is called; the change count may grow on any thread.
// Nothing else is locked.
class AAX_CEffectParameters : public AAX_IEffectParameters
{
public:
    AAX_CEffectParameters();
    ~AAX_CEffectParameters() override;

    AAX_CEffectParameters (const AAX_CEffectParameters&) = delete;
    AAX_CEffectParameters& operator= (const AAX_CEffectParameters&) = delete;

    AAX_Result Initialize (IACFUnknown* controller) override;
    AAX_Result Uninitialize() override;
    AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) override;

    AAX_Result GetNumberOfParameters (int32_t* outCount) const override;
    AAX_Result GetMasterBypassParameter (AAX_IString* outId) const override;
    AAX_Result GetParameterIsAutomatable (AAX_CParamID id, AAX_CBoolean* outAutomatable) const override;
    AAX_Result GetParameterNumberOfSteps (AAX_CParamID id, int32_t* outSteps) const override;
    AAX_Result GetParameterName (AAX_CParamID id, AAX_IString* outName) const override;
    AAX_Result GetParameterNameOfLength (AAX_CParamID id, AAX_IString* outName, int32_t length) const override;
    AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID id, double* outValue) const override;
    AAX_Result SetParameterDefaultNormalizedValue (AAX_CParamID id, double value) override;
    AAX_Result GetParameterType (AAX_CParamID id, AAX_EParameterType* outType) const override;
    AAX_Result GetParameterOrientation (AAX_CParamID id, AAX_EParameterOrientation* outOrientation) const override;
    AAX_Result GetParameter (AAX_CParamID id, AAX_IParameter** outParameter) override;
    AAX_Result GetParameterIndex (AAX_CParamID id, int32_t* outIndex) const override;
    AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* outId) const override;
    AAX_Result GetParameterValueInfo (AAX_CParamID id, int32_t selector, int32_t* outValue) const override;
    AAX_Result GetParameterValueFromString (AAX_CParamID id, double* outValue, const AAX_IString& text) const override;
    AAX_Result GetParameterStringFromValue (AAX_CParamID id, double value, AAX_IString* outText,
                                            int32_t maxLength) const override;
    AAX_Result GetParameterValueString (AAX_CParamID id, AAX_IString* outText, int32_t maxLength) const override;
    AAX_Result GetParameterNormalizedValue (AAX_CParamID id, double* outValue) const override;
    AAX_Result SetParameterNormalizedValue (AAX_CParamID id, double value) override;
    AAX_Result SetParameterNormalizedRelative (AAX_CParamID id, double delta) override;
    AAX_Result TouchParameter (AAX_CParamID id) override;
    AAX_Result ReleaseParameter (AAX_CParamID id) override;
    AAX_Result UpdateParameterTouch (AAX_CParamID id, AAX_CBoolean touched) override;
    AAX_Result UpdateParameterNormalizedValue (AAX_CParamID id, double value, AAX_EUpdateSource source) override;
    AAX_Result UpdateParameterNormalizedRelative (AAX_CParamID id, double delta) override;
    AAX_Result GenerateCoefficients() override;
    AAX_Result ResetFieldData (AAX_CFieldIndex fieldIndex, void* data, uint32_t dataSize) const override;

    AAX_Result GetNumberOfChunks (int32_t* outCount) const override;
    AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* outChunkId) const override;
    AAX_Result GetChunkSize (AAX_CTypeID chunkId, uint32_t* outSize) const override;
    AAX_Result GetChunk (AAX_CTypeID chunkId, AAX_SPlugInChunk* outChunk) const override;
    AAX_Result SetChunk (AAX_CTypeID chunkId, const AAX_SPlugInChunk* chunk) override;
    AAX_Result CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* outEqual) const override;
    AAX_Result GetNumberOfChanges (int32_t* outChanges) const override;

    AAX_Result TimerWakeup() override;
    AAX_Result GetCurveData (AAX_CTypeID curveType, const float* values, uint32_t count,
                             float* outValues) const override;
    AAX_Result GetCustomData (AAX_CTypeID dataBlockId, uint32_t size, void* outData, uint32_t* outSize) const override;
    AAX_Result SetCustomData (AAX_CTypeID dataBlockId, uint32_t size, const void* data) override;
    AAX_Result DoMIDITransfers() override;
    AAX_Result RenderAudioHybrid (void* renderInfo) override;
    AAX_Result UpdateMIDINodes (AAX_CFieldIndex fieldIndex, const void* packet) override;
    AAX_Result UpdateControlMIDINodes (AAX_CTypeID nodeId, const void* packet) override;
    AAX_Result GetCurveDataMeterIds (AAX_CTypeID curveType, uint32_t* outXMeterId,
                                     uint32_t* outYMeterId) const override;
    AAX_Result GetCurveDataDisplayRange (AAX_CTypeID curveType, float* outXMin, float* outXMax, float* outYMin,
                                         float* outYMax) const override;
    AAX_Result UpdatePageTable (uint32_t tableType, int32_t tablePageSize, IACFUnknown* hostUnknown,
                                IACFUnknown* pageTable) const override;

    // For derived classes: a page-table update, and the initialisation of the effect itself.
    virtual AAX_Result UpdatePageTableHook (uint32_t tableType, int32_t tablePageSize, AAX_IPageTable* pageTable) const;
    virtual AAX_Result EffectInit();

    // Refills the controls chunk's fields from the current parameter values.
    void BuildControlsChunk() const;
    // Leaves a parameter out of the controls chunk.
    void FilterParameterFromChunk (AAX_CParamID id);

    AAX_IController* Controller();
    const AAX_IController* Controller() const;
    AAX_ITransport* Transport();
    const AAX_ITransport* Transport() const;
    AAX_IAutomationDelegate* AutomationDelegate();

protected:
    // Value changes made through UpdateParameterNormalizedValue, and those a derived class counts on any thread;
    // it wraps, and hosts are told it modulo 2^31.
    std::atomic<uint32_t> mNumPlugInChanges{0};
    // The controls chunk's size at the last size request; a chunk request must find the same size.
    mutable int32_t mChunkSize = 0;
    mutable AAX_CChunkDataParser mChunkParser;
    int32_t mNumChunkedParameters = 0;
    AAX_CPacketDispatcher mPacketDispatcher;
    AAX_CParameterManager mParameterManager;
    std::set<std::string> mFilteredParameters;

private:
    // The automation the parameters are given. It passes every call on to the host's; the reports of new values go
    // through a queue that holds each parameter's latest value not yet sent, in the order first queued. Reports made
    // on a thread between HoldReports and ReleaseReports (an update, under the dispatcher's lock) are only queued;
    // the update sends them with SendReports once the lock is released. One thread at a time sends, until the queue
    // is empty, and no lock is held while the host is called: whatever the interleaving of updates, the last value
    // the host is told of a parameter is the one the parameter holds.
    class ParameterAutomation : public AAX_IAutomationDelegate
    {
    public:
        // The host's automation, or null.
        void SetHost (AAX_IAutomationDelegate* host);
        void HoldReports();
        void ReleaseReports();
        // Sends the queued reports, unless another thread is sending them, which then sends these too. The
        // host's answer to the last report this thread sent, else success.
        AAX_Result SendReports() const;

        AAX_Result RegisterParameter (AAX_CParamID parameterId) override;
        AAX_Result UnregisterParameter (AAX_CParamID parameterId) override;
        AAX_Result PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const override;
        AAX_Result PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const override;
        AAX_Result PostTouchRequest (AAX_CParamID parameterId) override;
        AAX_Result PostReleaseRequest (AAX_CParamID parameterId) override;
        AAX_Result GetTouchState (AAX_CParamID parameterId, AAX_CBoolean* outTouched) override;

    private:
        // Atomic: a parameter may ask the host to set its value on any thread, the audio thread included.
        std::atomic<AAX_IAutomationDelegate*> mHost{nullptr};
        std::atomic<std::thread::id> mHoldingThread{};
        mutable std::mutex mReportLock;
        mutable std::vector<std::pair<std::string, double>> mQueuedReports;
        mutable bool mSending = false;
    };

    // The parameter with an identifier, or at a list position; null when there is none.
    AAX_IParameter* FindParameter (AAX_CParamID id) const;
    AAX_IParameter* ParameterAt (int32_t index) const;

    std::unique_ptr<AAX_VController> mController;
    std::unique_ptr<AAX_VTransport> mTransport;
    std::unique_ptr<AAX_VAutomationDelegate> mAutomationDelegate;
    ParameterAutomation mParameterAutomation;
};
