/*
 * Host interface for describing one algorithm component. Each Add call registers a field at a port
 * index, such as audio in and out, buffer length, sample rate, clock, side chain, data ports,
 * private and temporary data, DMA or meters, or else it registers a processing procedure. Version
 * 2 adds MIDI nodes. Version 3 adds a procedure call driven only by a property map that can report
 * several procedure identifiers. Each version derives from the one before, so a version 3 pointer
 * offers every earlier call too.
 */
#pragma once

#include "AAX.h"
#include "platform/AAX_IACFPropertyMap.h"

// One processing component of an effect: its algorithm ports, meters and processing procedures.
class AAX_IACFComponentDescriptor : public IACFUnknown
{
public:
    virtual AAX_Result Clear() = 0;
    virtual AAX_Result AddReservedField (AAX_CFieldIndex port, uint32_t fieldType) = 0;
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex port) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex port) = 0;
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex port) = 0;
    virtual AAX_Result AddSampleRate (AAX_CFieldIndex port) = 0;
    virtual AAX_Result AddClock (AAX_CFieldIndex port) = 0;
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex port) = 0;
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex port, int32_t packetSize, int32_t portKind) = 0;
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex port, int32_t stemFormat, const char* name) = 0;
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex port, int32_t dataSize, int32_t options) = 0;
    virtual AAX_Result AddDmaInstance (AAX_CFieldIndex port, int32_t dmaMode) = 0;
    virtual AAX_Result AddTemporaryData (AAX_CFieldIndex port, uint32_t dataElementSize) = 0;
    // Native procedures arrive as function pointers. The TI form instead names them as symbols in
    // a DLL file. Both report the new procedure's identifier through outProcId.
    virtual AAX_Result AddProcessProc_Native (void* processProc, AAX_IACFPropertyMap* properties,
                                              void* instanceInitProc, void* backgroundProc, int32_t* outProcId) = 0;
    virtual AAX_Result AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol,
                                          AAX_IACFPropertyMap* properties, const char* instanceInitProcSymbol,
                                          const char* backgroundProcSymbol, int32_t* outProcId) = 0;
    // meterIds points to numMeters meter identifiers, all tied to the one port.
    virtual AAX_Result AddMeters (AAX_CFieldIndex port, const AAX_CTypeID* meterIds, uint32_t numMeters) = 0;

protected:
    ~AAX_IACFComponentDescriptor() = default;
};

class AAX_IACFComponentDescriptor_V2 : public AAX_IACFComponentDescriptor
{
public:
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex port, int32_t nodeType, const char* nodeName,
                                    uint32_t channelMask) = 0;

protected:
    ~AAX_IACFComponentDescriptor_V2() = default;
};

class AAX_IACFComponentDescriptor_V3 : public AAX_IACFComponentDescriptor_V2
{
public:
    // outProcIds is a caller array of capacity entries to receive the identifiers of the
    // procedures added.
    virtual AAX_Result AddProcessProc (AAX_IACFPropertyMap* properties, int32_t* outProcIds, int32_t capacity) = 0;

protected:
    ~AAX_IACFComponentDescriptor_V3() = default;
};
