/*
 * Wraps the host's controller for one plug-in instance: the constructor queries three controller
 * versions, two page table controllers and the component factory, and each method forwards to the
 * version it needs. A missing V1 answers AAX_ERROR_NULL_OBJECT, a missing V2 or V3 answers
 * AAX_ERROR_UNIMPLEMENTED, and most getters reset their out parameters through AAX_ClearOut first.
 * The page table methods share CreatePageTable, which makes an empty table through the factory,
 * has the matching controller fill it and wraps the result in a new AAX_VPageTable.
 */
#include "AAX_VController.h"

#include "AAX_Errors.h"
#include "AAX_ProxyAnswers.h"
#include "AAX_VPageTable.h"
#include "platform/ACFInterfaceIds.h"

AAX_VController::AAX_VController (IACFUnknown* host)
{
    // Each version is queried separately, so a host can offer V1 without V2 or V3; every method
    // checks only the version it calls.
    controllerV1.Query (host, IID_AAX_IACFController);
    controllerV2.Query (host, IID_AAX_IACFController_V2);
    controllerV3.Query (host, IID_AAX_IACFController_V3);
    pageTableController.Query (host, IID_AAX_IACFPageTableController);
    pageTableFileController.Query (host, IID_AAX_IACFPageTableController_V2);

    // A null host skips the factory query and leaves the factory empty, so no page table can be
    // made; a host that refuses the factory makes construction throw its ACF result as an int32_t,
    // not an AAX exception.
    if (host != nullptr)
    {
        const ACFRESULT factoryResult = componentFactory.Query (host, IID_IACFComponentFactory);

        if (ACFFAILED (factoryResult))
            throw static_cast<int32_t> (factoryResult);
    }
}

AAX_Result AAX_VController::GetEffectID (AAX_IString* outEffectId) const
{
    // The string is written by the host; nothing is cleared here when V1 is missing.
    return controllerV1 ? controllerV1->GetEffectID (outEffectId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetSampleRate (AAX_CSampleRate* outSampleRate) const
{
    if (controllerV1)
        return controllerV1->GetSampleRate (outSampleRate);

    // Without V1, the caller's sample rate is reset to a value-initialized AAX_CSampleRate instead
    // of being left unwritten.
    AAX_ClearOut (outSampleRate);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetInputStemFormat (AAX_EStemFormat* outStemFormat) const
{
    if (controllerV1)
        return controllerV1->GetInputStemFormat (outStemFormat);

    AAX_ClearOut (outStemFormat);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetOutputStemFormat (AAX_EStemFormat* outStemFormat) const
{
    if (controllerV1)
        return controllerV1->GetOutputStemFormat (outStemFormat);

    AAX_ClearOut (outStemFormat);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetSignalLatency (int32_t* outSamples) const
{
    if (controllerV1)
        return controllerV1->GetSignalLatency (outSamples);

    AAX_ClearOut (outSamples);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetCycleCount (int32_t whichCount, int32_t* outValue) const
{
    if (controllerV1)
        return controllerV1->GetCycleCount (whichCount, outValue);

    AAX_ClearOut (outValue);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetTODLocation (int64_t* outLocation) const
{
    if (controllerV1)
        return controllerV1->GetTODLocation (outLocation);

    AAX_ClearOut (outLocation);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::SetSignalLatency (int32_t samples)
{
    return controllerV1 ? controllerV1->SetSignalLatency (samples) : AAX_ERROR_NULL_OBJECT;
}

// Pointers and count go to the host as they are; no length check happens here.
AAX_Result AAX_VController::SetCycleCount (int32_t* whichCounts, int32_t* values, int32_t numValues)
{
    return controllerV1 ? controllerV1->SetCycleCount (whichCounts, values, numValues) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize)
{
    return controllerV1 ? controllerV1->PostPacket (fieldIndex, payload, payloadSize) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetHybridSignalLatency (int32_t* outSamples) const
{
    // Asks V2 for the total only, passing null for both parts.
    if (controllerV2)
        return controllerV2->GetHybridSignalLatency (outSamples, nullptr, nullptr);

    AAX_ClearOut (outSamples);
    // Missing V2 is reported as AAX_ERROR_UNIMPLEMENTED, unlike the V1 calls above.
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetHybridSignalLatencyParts (int32_t* outSamples, int32_t* outPartA,
                                                         int32_t* outPartB) const
{
    if (controllerV2)
        return controllerV2->GetHybridSignalLatency (outSamples, outPartA, outPartB);

    // Each non-null output is reset; AAX_ClearOut skips null ones.
    AAX_ClearOut (outSamples);
    AAX_ClearOut (outPartA);
    AAX_ClearOut (outPartB);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetCurrentMeterValue (AAX_CTypeID meterId, float* outValue) const
{
    if (controllerV1)
        return controllerV1->GetCurrentMeterValue (meterId, outValue);

    AAX_ClearOut (outValue);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterPeakValue (AAX_CTypeID meterId, float* outValue) const
{
    if (controllerV1)
        return controllerV1->GetMeterPeakValue (meterId, outValue);

    AAX_ClearOut (outValue);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::ClearMeterPeakValue (AAX_CTypeID meterId)
{
    return controllerV1 ? controllerV1->ClearMeterPeakValue (meterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterCount (uint32_t* outCount) const
{
    if (controllerV1)
        return controllerV1->GetMeterCount (outCount);

    AAX_ClearOut (outCount);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetMeterClipped (AAX_CTypeID meterId, AAX_CBoolean* outClipped) const
{
    if (controllerV1)
        return controllerV1->GetMeterClipped (meterId, outClipped);

    AAX_ClearOut (outClipped);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::ClearMeterClipped (AAX_CTypeID meterId)
{
    return controllerV1 ? controllerV1->ClearMeterClipped (meterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetNextMIDIPacket (uint32_t* outPort, void* outPacket)
{
    if (controllerV1)
        return controllerV1->GetNextMIDIPacket (outPort, outPacket);

    // Only the port is reset; the packet buffer is untyped, so it stays as the caller gave it.
    AAX_ClearOut (outPort);
    return AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VController::GetCurrentAutomationTimestamp (int64_t* outTimestamp) const
{
    if (controllerV2)
        return controllerV2->GetCurrentAutomationTimestamp (outTimestamp);

    AAX_ClearOut (outTimestamp);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::AcquireHostObject (IACFUnknown** outObject, AAX_CTypeID objectId)
{
    if (controllerV2)
        return controllerV2->AcquireHostObject (outObject, objectId);

    // outObject becomes null, so a caller can test the pointer as well as the result.
    AAX_ClearOut (outObject);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetPlugInTargetPlatform (int32_t* outPlatform) const
{
    if (controllerV2)
        return controllerV2->GetPlugInTargetPlatform (outPlatform);

    AAX_ClearOut (outPlatform);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetHostVersion (uint32_t* outVersion) const
{
    // Host version and AudioSuite state both need V3.
    if (controllerV3)
        return controllerV3->GetHostVersion (outVersion);

    AAX_ClearOut (outVersion);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VController::GetIsAudioSuite (AAX_CBoolean* outIsAudioSuite) const
{
    if (controllerV3)
        return controllerV3->GetIsAudioSuite (outIsAudioSuite);

    AAX_ClearOut (outIsAudioSuite);
    return AAX_ERROR_UNIMPLEMENTED;
}

// Shared by the four page table methods: haveCreator says whether the controller that fills the
// table exists, and fillTable receives the new table as an IACFUnknown and returns the host's
// result.
template <typename FillTable>
AAX_IPageTable* AAX_VController::CreatePageTable (bool haveCreator, FillTable&& fillTable) const
{
    if (!haveCreator)
        return nullptr;

    AAX_CInterfacePtr<AAX_IACFPageTable_V2> table;

    // Without a factory the table stays empty; fillTable still runs with a null table, and the
    // empty table then makes the result null.
    if (componentFactory)
        table.Create (componentFactory.Get(), CLSID_AAX_PageTable, IID_AAX_IACFPageTable_V2);

    // A failed fill or an empty table gives null, so a non-null return always holds a filled host
    // table; the proxy comes from new and is not kept here, so it passes to the caller.
    if (fillTable (static_cast<IACFUnknown*> (table.Get())) != AAX_SUCCESS || !table)
        return nullptr;

    // The new proxy takes references of its own; the local one goes with table.
    return new AAX_VPageTable (table.Get());
}

// Asks the page table controller to copy the effect's table, picked by manufacturer, product and
// plug-in IDs, into a new table.
AAX_IPageTable* AAX_VController::CreateTableCopyForEffect (int32_t manufacturerId, int32_t productId, int32_t plugInId,
                                                           int32_t tableType, int32_t tablePageSize) const
{
    return CreatePageTable (static_cast<bool> (pageTableController),
                            [&] (IACFUnknown* table)
                            {
                                return pageTableController->CopyTableForEffect (manufacturerId, productId, plugInId,
                                                                                tableType, tablePageSize, table);
                            });
}

// Same path, but the table is picked by effect ID and layout name.
AAX_IPageTable* AAX_VController::CreateTableCopyForLayout (const char* effectId, const char* layoutName,
                                                           int32_t tableType, int32_t tablePageSize) const
{
    return CreatePageTable (
        static_cast<bool> (pageTableController), [&] (IACFUnknown* table)
        { return pageTableController->CopyTableOfLayout (effectId, layoutName, tableType, tablePageSize, table); });
}

// File-based variants need the V2 page table controller, queried separately, so a host may support
// one pair of methods without the other.
AAX_IPageTable* AAX_VController::CreateTableCopyForEffectFromFile (const char* filePath, int32_t filePathFormat,
                                                                   int32_t manufacturerId, int32_t productId,
                                                                   int32_t plugInId, int32_t tableType,
                                                                   int32_t tablePageSize) const
{
    return CreatePageTable (static_cast<bool> (pageTableFileController),
                            [&] (IACFUnknown* table)
                            {
                                return pageTableFileController->CopyTableForEffectFromFile (
                                    filePath, filePathFormat, manufacturerId, productId, plugInId, tableType,
                                    tablePageSize, table);
                            });
}

// Like the layout copy above but from filePath and filePathFormat; null when the V2 controller is
// missing, the fill fails or no table exists.
AAX_IPageTable* AAX_VController::CreateTableCopyForLayoutFromFile (const char* filePath, int32_t filePathFormat,
                                                                   const char* layoutName, int32_t tableType,
                                                                   int32_t tablePageSize) const
{
    return CreatePageTable (static_cast<bool> (pageTableFileController),
                            [&] (IACFUnknown* table)
                            {
                                return pageTableFileController->CopyTableOfLayoutFromFile (
                                    filePath, filePathFormat, layoutName, tableType, tablePageSize, table);
                            });
}
