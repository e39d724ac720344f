/*
 * Declares the abstract interface an effect instance uses to query and drive its host. Getters are
 * const, write through an out pointer and answer an AAX_Result. Setters change latency and cycle
 * counts. Meters, MIDI packets and host objects are reached by id, and the CreateTableCopy methods
 * build page tables from an effect, a layout or a file.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IPageTable;
class AAX_IString;
class IACFUnknown;

// The host controller of one effect instance, as the library and the framework's adapter see it.
class AAX_IController
{
public:
    virtual ~AAX_IController() = default;

    virtual AAX_Result GetEffectID (AAX_IString* outEffectId) const = 0;
    virtual AAX_Result GetSampleRate (AAX_CSampleRate* outSampleRate) const = 0;
    virtual AAX_Result GetInputStemFormat (AAX_EStemFormat* outStemFormat) const = 0;
    virtual AAX_Result GetOutputStemFormat (AAX_EStemFormat* outStemFormat) const = 0;
    virtual AAX_Result GetSignalLatency (int32_t* outSamples) const = 0;
    virtual AAX_Result GetCycleCount (int32_t whichCount, int32_t* outValue) const = 0;
    virtual AAX_Result GetTODLocation (int64_t* outLocation) const = 0;
    virtual AAX_Result SetSignalLatency (int32_t samples) = 0;
    // whichCounts and values are parallel arrays of numValues entries each.
    virtual AAX_Result SetCycleCount (int32_t* whichCounts, int32_t* values, int32_t numValues) = 0;
    // Sends the payload, of the given size, to the context field at fieldIndex.
    virtual AAX_Result PostPacket (uint32_t fieldIndex, const void* payload, uint32_t payloadSize) = 0;
    virtual AAX_Result GetHybridSignalLatency (int32_t* outSamples) const = 0;
    // Writes the latency and two parts, each through its own pointer.
    virtual AAX_Result GetHybridSignalLatencyParts (int32_t* outSamples, int32_t* outPartA,
                                                    int32_t* outPartB) const = 0;
    // Meter queries take the meter's AAX_CTypeID; peaks and clip flags each have a matching clear
    // call.
    virtual AAX_Result GetCurrentMeterValue (AAX_CTypeID meterId, float* outValue) const = 0;
    virtual AAX_Result GetMeterPeakValue (AAX_CTypeID meterId, float* outValue) const = 0;
    virtual AAX_Result ClearMeterPeakValue (AAX_CTypeID meterId) = 0;
    virtual AAX_Result GetMeterCount (uint32_t* outCount) const = 0;
    virtual AAX_Result GetMeterClipped (AAX_CTypeID meterId, AAX_CBoolean* outClipped) const = 0;
    virtual AAX_Result ClearMeterClipped (AAX_CTypeID meterId) = 0;
    // Writes the next packet to outPacket and its port to outPort.
    virtual AAX_Result GetNextMIDIPacket (uint32_t* outPort, void* outPacket) = 0;
    virtual AAX_Result GetCurrentAutomationTimestamp (int64_t* outTimestamp) const = 0;
    // The object comes back through outObject, selected by objectId.
    virtual AAX_Result AcquireHostObject (IACFUnknown** outObject, AAX_CTypeID objectId) = 0;
    virtual AAX_Result GetPlugInTargetPlatform (int32_t* outPlatform) const = 0;
    virtual AAX_Result GetHostVersion (uint32_t* outVersion) const = 0;
    virtual AAX_Result GetIsAudioSuite (AAX_CBoolean* outIsAudioSuite) const = 0;

    // New page tables filled by the host, owned by the caller; null when the host cannot make one.
    virtual AAX_IPageTable* CreateTableCopyForEffect (int32_t manufacturerId, int32_t productId, int32_t plugInId,
                                                      int32_t tableType, int32_t tablePageSize) const = 0;
    // The layout variant names its source by effect id and layout name instead of the three
    // numeric ids.
    virtual AAX_IPageTable* CreateTableCopyForLayout (const char* effectId, const char* layoutName, int32_t tableType,
                                                      int32_t tablePageSize) const = 0;
    // The file variants take a path and its format in front of the same arguments as their
    // non-file twins.
    virtual AAX_IPageTable* CreateTableCopyForEffectFromFile (const char* filePath, int32_t filePathFormat,
                                                              int32_t manufacturerId, int32_t productId,
                                                              int32_t plugInId, int32_t tableType,
                                                              int32_t tablePageSize) const = 0;
    virtual AAX_IPageTable* CreateTableCopyForLayoutFromFile (const char* filePath, int32_t filePathFormat,
                                                              const char* layoutName, int32_t tableType,
                                                              int32_t tablePageSize) const = 0;
};
