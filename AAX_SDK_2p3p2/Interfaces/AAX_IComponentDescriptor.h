/*
 * Declares the abstract interface that describes one processing component. Each Add call names a
 * field of the component's context by its AAX_CFieldIndex and says what that field carries.
 * Property maps come from this descriptor. Procedures are registered by address, by library
 * symbol, or from a property map, with their ids written out.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class AAX_IPropertyMap;

// One processing component of an effect: its context fields, properties and procedures.
class AAX_IComponentDescriptor
{
public:
    virtual ~AAX_IComponentDescriptor() = default;

    virtual AAX_Result Clear() = 0;
    virtual AAX_Result AddAudioIn (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddAudioOut (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddAudioBufferLength (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddSampleRate (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddClock (AAX_CFieldIndex fieldIndex) = 0;
    virtual AAX_Result AddSideChainIn (AAX_CFieldIndex fieldIndex) = 0;
    // Omitting portType registers a buffered port; default arguments bind by static type, so this
    // default applies only when called through this interface.
    virtual AAX_Result AddDataInPort (AAX_CFieldIndex fieldIndex, int32_t packetSize,
                                      AAX_EDataInPortType portType = AAX_eDataInPortType_Buffered) = 0;
    virtual AAX_Result AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* name) = 0;
    virtual AAX_Result AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize,
                                       int32_t options = AAX_ePrivateDataOptions_DefaultOptions) = 0;
    virtual AAX_Result AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* name,
                                    uint32_t channelMask) = 0;
    virtual AAX_Result AddDmaInstance (AAX_CFieldIndex fieldIndex, int32_t dmaMode) = 0;
    // meterIds points to meterCount identifiers.
    virtual AAX_Result AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIds, uint32_t meterCount) = 0;
    virtual AAX_Result AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataElementSize) = 0;
    virtual AAX_Result AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_IPropertyMap* DuplicatePropertyMap (const AAX_IPropertyMap& source) = 0;
    // Procedures travel as untyped pointers; nothing here checks their signature.
    virtual AAX_Result AddProcessProcNative (void* processProc, AAX_IPropertyMap* properties, void* instanceInitProc,
                                             void* backgroundProc, int32_t* outProcId) = 0;
    virtual AAX_Result AddProcessProcTI (const char* dllFileName, const char* processProcSymbol,
                                         AAX_IPropertyMap* properties, const char* instanceInitProcSymbol,
                                         const char* backgroundProcSymbol, int32_t* outProcId) = 0;
    // outProcIds receives procedure ids, with capacity as the room the caller gives it.
    virtual AAX_Result AddProcessProcWithProperties (AAX_IPropertyMap* properties, int32_t* outProcIds,
                                                     int32_t capacity) = 0;

    // Registers a typed audio procedure: the host calls it with the instances' context pointers.
    template <typename Context>
    AAX_Result AddProcessProc_Native (void (AAX_CALLBACK* processProc) (Context* const instancesBegin[],
                                                                        const void* const instancesEnd),
                                      AAX_IPropertyMap* properties = nullptr, int32_t* outProcId = nullptr)
    {
        // The cast drops the Context type only after the compiler has checked the procedure's
        // signature. Init and background procedures are always passed as null, so a component that
        // needs them must call AddProcessProcNative itself.
        return AddProcessProcNative (reinterpret_cast<void*> (processProc), properties, nullptr, nullptr, outProcId);
    }
};
