/*
 * Stands in for the controller the host gives one effect instance. Each call is logged under
 * "controller" (slots 3 to 25) or "pageTableController" (slots 3 to 6) with its arguments. Apart
 * from GetSampleRate, which writes the public sampleRate field, the getters leave their
 * out-parameters as they were, so a plug-in learns only what the result code tells it. Every slot
 * returns 1000 plus its number unless a result was set for that name and slot, and nothing in this
 * class sets results to zero.
 */
#include "TestHostController.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* controller = "controller";
constexpr const char* pageTableController = "pageTableController";
} // namespace

TestHostController::TestHostController (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    // Every controller and page-table view resolves to this object, and a successful query for any
    // of them adds one reference to it.
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFController, static_cast<AAX_IACFController*> (this));
    Offer (IID_AAX_IACFController_V2, static_cast<AAX_IACFController_V2*> (this));
    Offer (IID_AAX_IACFController_V3, static_cast<AAX_IACFController_V3*> (this));
    Offer (IID_AAX_IACFPageTableController, static_cast<AAX_IACFPageTableController*> (this));
    Offer (IID_AAX_IACFPageTableController_V2, static_cast<AAX_IACFPageTableController_V2*> (this));
}

AAX_Result TestHostController::GetEffectID (AAX_IString* outEffectId) const
{
    // Only the string pointer is logged; nothing is written into it.
    return Record (controller, 3, TestArguments (outEffectId));
}

// Writes sampleRate before logging, so the caller gets the value even when an error code comes
// back. For example, with the default field and no result set, the caller reads 48000 and receives
// 1004.
AAX_Result TestHostController::GetSampleRate (AAX_CSampleRate* outSampleRate) const
{
    *outSampleRate = sampleRate;
    return Record (controller, 4, TestArguments (outSampleRate));
}

AAX_Result TestHostController::GetInputStemFormat (AAX_EStemFormat* outStemFormat) const
{
    return Record (controller, 5, TestArguments (outStemFormat));
}

AAX_Result TestHostController::GetOutputStemFormat (AAX_EStemFormat* outStemFormat) const
{
    return Record (controller, 6, TestArguments (outStemFormat));
}

AAX_Result TestHostController::GetSignalLatency (int32_t* outSamples) const
{
    return Record (controller, 7, TestArguments (outSamples));
}

AAX_Result TestHostController::GetCycleCount (int32_t whichCount, int32_t* outValue) const
{
    return Record (controller, 8, TestArguments (whichCount, outValue));
}

AAX_Result TestHostController::GetTODLocation (int64_t* outLocation) const
{
    return Record (controller, 9, TestArguments (outLocation));
}

// The latency is only logged; GetSignalLatency does not report it back.
AAX_Result TestHostController::SetSignalLatency (int32_t samples)
{
    return Record (controller, 10, TestArguments (samples));
}

// The arrays are logged as pointers and their contents are not read.
AAX_Result TestHostController::SetCycleCount (int32_t* whichCounts, int32_t* values, int32_t numValues)
{
    return Record (controller, 11, TestArguments (whichCounts, values, numValues));
}

// The payload bytes are neither read nor copied; only the field, the pointer and the size are
// logged.
AAX_Result TestHostController::PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize)
{
    return Record (controller, 12, TestArguments (fieldIndex, payload, payloadSize));
}

// Meter ids are only logged, and no meter state is kept, so the meter getters and clearers share
// nothing.
AAX_Result TestHostController::GetCurrentMeterValue (AAX_CTypeID meterId, float* outValue) const
{
    return Record (controller, 13, TestArguments (meterId, outValue));
}

AAX_Result TestHostController::GetMeterPeakValue (AAX_CTypeID meterId, float* outValue) const
{
    return Record (controller, 14, TestArguments (meterId, outValue));
}

AAX_Result TestHostController::ClearMeterPeakValue (AAX_CTypeID meterId)
{
    return Record (controller, 15, TestArguments (meterId));
}

AAX_Result TestHostController::GetMeterClipped (AAX_CTypeID meterId, AAX_CBoolean* outClipped) const
{
    return Record (controller, 16, TestArguments (meterId, outClipped));
}

AAX_Result TestHostController::ClearMeterClipped (AAX_CTypeID meterId)
{
    return Record (controller, 17, TestArguments (meterId));
}

AAX_Result TestHostController::GetMeterCount (uint32_t* outCount) const
{
    return Record (controller, 18, TestArguments (outCount));
}

// No packet is written, so a caller that loops until no packet remains depends only on the result
// code.
AAX_Result TestHostController::GetNextMIDIPacket (uint32_t* outPort, void* outPacket)
{
    return Record (controller, 19, TestArguments (outPort, outPacket));
}

AAX_Result TestHostController::GetHybridSignalLatency (int32_t* outSamples, int32_t* outPartA, int32_t* outPartB) const
{
    return Record (controller, 20, TestArguments (outSamples, outPartA, outPartB));
}

AAX_Result TestHostController::GetCurrentAutomationTimestamp (int64_t* outTimestamp) const
{
    return Record (controller, 21, TestArguments (outTimestamp));
}

// No object is handed out and *outObject is left untouched, so the caller must go by the result
// code alone.
AAX_Result TestHostController::AcquireHostObject (IACFUnknown** outObject, AAX_CTypeID objectId)
{
    return Record (controller, 22, TestArguments (outObject, objectId));
}

AAX_Result TestHostController::GetPlugInTargetPlatform (int32_t* outPlatform) const
{
    return Record (controller, 23, TestArguments (outPlatform));
}

AAX_Result TestHostController::GetHostVersion (uint32_t* outVersion) const
{
    return Record (controller, 24, TestArguments (outVersion));
}

AAX_Result TestHostController::GetIsAudioSuite (AAX_CBoolean* outIsAudioSuite) const
{
    return Record (controller, 25, TestArguments (outIsAudioSuite));
}

AAX_Result TestHostController::CopyTableForEffect (int32_t manufacturerId, int32_t productId, int32_t plugInId,
                                                   int32_t tableType, int32_t tablePageSize, IACFUnknown* table) const
{
    // Page-table slots restart at 3 under their own name, so their results are set separately from
    // the controller's slot 3.
    return Record (pageTableController, 3,
                   TestArguments (manufacturerId, productId, plugInId, tableType, tablePageSize, table));
}

AAX_Result TestHostController::CopyTableOfLayout (const char* effectId, const char* layoutName, int32_t tableType,
                                                  int32_t tablePageSize, IACFUnknown* table) const
{
    return Record (pageTableController, 4, TestArguments (effectId, layoutName, tableType, tablePageSize, table));
}

AAX_Result TestHostController::CopyTableForEffectFromFile (const char* filePath, int32_t filePathFormat,
                                                           int32_t manufacturerId, int32_t productId, int32_t plugInId,
                                                           int32_t tableType, int32_t tablePageSize,
                                                           IACFUnknown* table) const
{
    return Record (
        pageTableController, 5,
        TestArguments (filePath, filePathFormat, manufacturerId, productId, plugInId, tableType, tablePageSize, table));
}

AAX_Result TestHostController::CopyTableOfLayoutFromFile (const char* filePath, int32_t filePathFormat,
                                                          const char* layoutName, int32_t tableType,
                                                          int32_t tablePageSize, IACFUnknown* table) const
{
    return Record (pageTableController, 6,
                   TestArguments (filePath, filePathFormat, layoutName, tableType, tablePageSize, table));
}
