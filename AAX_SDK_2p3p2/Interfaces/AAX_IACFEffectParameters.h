/*
 * Declares the calls the host makes on an effect's parameters object, in four versions that each
 * add methods to the one before. Every call returns an AAX_Result and hands data back through
 * pointer or reference arguments. Parameters are named by AAX_CParamID, and GetParameterIndex and
 * GetParameterIDFromIndex convert between an identifier and a position. Single inheritance keeps
 * each earlier version's slots in place, so a caller that knows only an earlier version still
 * reaches the right methods. Every destructor is protected and non-virtual, so no object is
 * deleted through these interfaces.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "AAX_SPlugInChunk.h"
#include "platform/IACFUnknown.h"

class AAX_IParameter;
class AAX_IString;

// The effect-parameters interface the host calls, in slot order; each version extends the one before.
class AAX_IACFEffectParameters : public IACFUnknown
{
public:
    virtual AAX_Result Initialize (IACFUnknown* controller) = 0;
    virtual AAX_Result Uninitialize() = 0;
    virtual AAX_Result NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size) = 0;

    virtual AAX_Result GetNumberOfParameters (int32_t* outCount) const = 0;
    virtual AAX_Result GetMasterBypassParameter (AAX_IString* outId) const = 0;
    virtual AAX_Result GetParameterIsAutomatable (AAX_CParamID id, AAX_CBoolean* outAutomatable) const = 0;
    virtual AAX_Result GetParameterNumberOfSteps (AAX_CParamID id, int32_t* outSteps) const = 0;
    virtual AAX_Result GetParameterName (AAX_CParamID id, AAX_IString* outName) const = 0;
    virtual AAX_Result GetParameterNameOfLength (AAX_CParamID id, AAX_IString* outName, int32_t length) const = 0;
    virtual AAX_Result GetParameterDefaultNormalizedValue (AAX_CParamID id, double* outValue) const = 0;
    virtual AAX_Result SetParameterDefaultNormalizedValue (AAX_CParamID id, double value) = 0;
    virtual AAX_Result GetParameterType (AAX_CParamID id, AAX_EParameterType* outType) const = 0;
    virtual AAX_Result GetParameterOrientation (AAX_CParamID id, AAX_EParameterOrientation* outOrientation) const = 0;
    virtual AAX_Result GetParameter (AAX_CParamID id, AAX_IParameter** outParameter) = 0;
    virtual AAX_Result GetParameterIndex (AAX_CParamID id, int32_t* outIndex) const = 0;
    virtual AAX_Result GetParameterIDFromIndex (int32_t index, AAX_IString* outId) const = 0;
    // selector picks which piece of information is written to outValue.
    virtual AAX_Result GetParameterValueInfo (AAX_CParamID id, int32_t selector, int32_t* outValue) const = 0;
    virtual AAX_Result GetParameterValueFromString (AAX_CParamID id, double* outValue,
                                                    const AAX_IString& text) const = 0;
    // A const call, so it only formats the value; maxLength bounds the text.
    virtual AAX_Result GetParameterStringFromValue (AAX_CParamID id, double value, AAX_IString* outText,
                                                    int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterValueString (AAX_CParamID id, AAX_IString* outText, int32_t maxLength) const = 0;
    virtual AAX_Result GetParameterNormalizedValue (AAX_CParamID id, double* outValue) const = 0;
    virtual AAX_Result SetParameterNormalizedValue (AAX_CParamID id, double value) = 0;
    virtual AAX_Result SetParameterNormalizedRelative (AAX_CParamID id, double delta) = 0;
    // TouchParameter and ReleaseParameter are separate calls, while UpdateParameterTouch carries
    // the touched state as one flag.
    virtual AAX_Result TouchParameter (AAX_CParamID id) = 0;
    virtual AAX_Result ReleaseParameter (AAX_CParamID id) = 0;
    virtual AAX_Result UpdateParameterTouch (AAX_CParamID id, AAX_CBoolean touched) = 0;
    // source tells where the change came from, as one of AAX_EUpdateSource.
    virtual AAX_Result UpdateParameterNormalizedValue (AAX_CParamID id, double value, AAX_EUpdateSource source) = 0;
    virtual AAX_Result UpdateParameterNormalizedRelative (AAX_CParamID id, double delta) = 0;
    virtual AAX_Result GenerateCoefficients() = 0;
    // Although the method is const, it takes a writable buffer of dataSize bytes for the field at
    // fieldIndex.
    virtual AAX_Result ResetFieldData (AAX_CFieldIndex fieldIndex, void* data, uint32_t dataSize) const = 0;

    // Chunks are addressed by AAX_CTypeID: GetNumberOfChunks and GetChunkIDFromIndex list them,
    // and GetChunkSize reports a size apart from GetChunk, which fills an AAX_SPlugInChunk.
    virtual AAX_Result GetNumberOfChunks (int32_t* outCount) const = 0;
    virtual AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* outChunkId) const = 0;
    virtual AAX_Result GetChunkSize (AAX_CTypeID chunkId, uint32_t* outSize) const = 0;
    virtual AAX_Result GetChunk (AAX_CTypeID chunkId, AAX_SPlugInChunk* outChunk) const = 0;
    virtual AAX_Result SetChunk (AAX_CTypeID chunkId, const AAX_SPlugInChunk* chunk) = 0;
    // The answer comes back through outEqual, and the call is const.
    virtual AAX_Result CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* outEqual) const = 0;
    virtual AAX_Result GetNumberOfChanges (int32_t* outChanges) const = 0;

    virtual AAX_Result TimerWakeup() = 0;
    // Takes count input values for the chosen curve type and writes the results into outValues.
    virtual AAX_Result GetCurveData (AAX_CTypeID curveType, const float* values, uint32_t count,
                                     float* outValues) const = 0;

protected:
    ~AAX_IACFEffectParameters() = default;
};

// Adds custom data blocks, MIDI transfers and hybrid rendering after every slot of the base.
class AAX_IACFEffectParameters_V2 : public AAX_IACFEffectParameters
{
public:
    // size gives the room in outData, and outSize reports a size back.
    virtual AAX_Result GetCustomData (AAX_CTypeID dataBlockId, uint32_t size, void* outData,
                                      uint32_t* outSize) const = 0;
    virtual AAX_Result SetCustomData (AAX_CTypeID dataBlockId, uint32_t size, const void* data) = 0;
    virtual AAX_Result DoMIDITransfers() = 0;
    virtual AAX_Result RenderAudioHybrid (void* renderInfo) = 0;
    virtual AAX_Result UpdateMIDINodes (AAX_CFieldIndex fieldIndex, const void* packet) = 0;
    virtual AAX_Result UpdateControlMIDINodes (AAX_CTypeID nodeId, const void* packet) = 0;

protected:
    ~AAX_IACFEffectParameters_V2() = default;
};

// Adds meter identifiers and display ranges, both asked for by curve type.
class AAX_IACFEffectParameters_V3 : public AAX_IACFEffectParameters_V2
{
public:
    virtual AAX_Result GetCurveDataMeterIds (AAX_CTypeID curveType, uint32_t* outXMeterId,
                                             uint32_t* outYMeterId) const = 0;
    // Four separate outputs give the x and y bounds of the curve display.
    virtual AAX_Result GetCurveDataDisplayRange (AAX_CTypeID curveType, float* outXMin, float* outXMax, float* outYMin,
                                                 float* outYMax) const = 0;

protected:
    ~AAX_IACFEffectParameters_V3() = default;
};

class AAX_IACFEffectParameters_V4 : public AAX_IACFEffectParameters_V3
{
public:
    // Although the method is const, it receives a host object and a page table for tableType,
    // together with a signed page size.
    virtual AAX_Result UpdatePageTable (uint32_t tableType, int32_t tablePageSize, IACFUnknown* hostUnknown,
                                        IACFUnknown* pageTable) const = 0;

protected:
    ~AAX_IACFEffectParameters_V4() = default;
};
