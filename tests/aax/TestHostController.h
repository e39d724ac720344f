#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFController.h"
#include "platform/AAX_IACFPageTableController.h"

// The host's controller object of one effect instance: controller versions 1 to 3 and both page-table creators.
// Slots log as "controller" and "pageTableController" with their host slot numbers.
class TestHostController : public TestHostObject<AAX_IACFController_V3, AAX_IACFPageTableController_V2>
{
public:
    TestHostController (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_Result GetEffectID (AAX_IString* outEffectId) const override;
    // The one getter here that writes through its out-parameter.
    AAX_Result GetSampleRate (AAX_CSampleRate* outSampleRate) const override;
    AAX_Result GetInputStemFormat (AAX_EStemFormat* outStemFormat) const override;
    AAX_Result GetOutputStemFormat (AAX_EStemFormat* outStemFormat) const override;
    AAX_Result GetSignalLatency (int32_t* outSamples) const override;
    AAX_Result GetCycleCount (int32_t whichCount, int32_t* outValue) const override;
    AAX_Result GetTODLocation (int64_t* outLocation) const override;
    // Not stored; later latency queries are unaffected by it.
    AAX_Result SetSignalLatency (int32_t samples) override;
    AAX_Result SetCycleCount (int32_t* whichCounts, int32_t* values, int32_t numValues) override;
    AAX_Result PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize) override;
    AAX_Result GetCurrentMeterValue (AAX_CTypeID meterId, float* outValue) const override;
    AAX_Result GetMeterPeakValue (AAX_CTypeID meterId, float* outValue) const override;
    AAX_Result ClearMeterPeakValue (AAX_CTypeID meterId) override;
    AAX_Result GetMeterClipped (AAX_CTypeID meterId, AAX_CBoolean* outClipped) const override;
    AAX_Result ClearMeterClipped (AAX_CTypeID meterId) override;
    AAX_Result GetMeterCount (uint32_t* outCount) const override;
    AAX_Result GetNextMIDIPacket (uint32_t* outPort, void* outPacket) override;
    AAX_Result GetHybridSignalLatency (int32_t* outSamples, int32_t* outPartA, int32_t* outPartB) const override;
    AAX_Result GetCurrentAutomationTimestamp (int64_t* outTimestamp) const override;
    // Answers with a result code only; no object is created.
    AAX_Result AcquireHostObject (IACFUnknown** outObject, AAX_CTypeID objectId) override;
    AAX_Result GetPlugInTargetPlatform (int32_t* outPlatform) const override;
    AAX_Result GetHostVersion (uint32_t* outVersion) const override;
    AAX_Result GetIsAudioSuite (AAX_CBoolean* outIsAudioSuite) const override;

    // The four page-table methods log under "pageTableController" as slots 3 to 6, in declaration
    // order.
    AAX_Result CopyTableForEffect (int32_t manufacturerId, int32_t productId, int32_t plugInId, int32_t tableType,
                                   int32_t tablePageSize, IACFUnknown* table) const override;
    AAX_Result CopyTableOfLayout (const char* effectId, const char* layoutName, int32_t tableType,
                                  int32_t tablePageSize, IACFUnknown* table) const override;
    AAX_Result CopyTableForEffectFromFile (const char* filePath, int32_t filePathFormat, int32_t manufacturerId,
                                           int32_t productId, int32_t plugInId, int32_t tableType,
                                           int32_t tablePageSize, IACFUnknown* table) const override;
    AAX_Result CopyTableOfLayoutFromFile (const char* filePath, int32_t filePathFormat, const char* layoutName,
                                          int32_t tableType, int32_t tablePageSize, IACFUnknown* table) const override;

    // What the sample-rate slot reports.
    float sampleRate = 48000.0f;
};
