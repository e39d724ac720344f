/*
 * Declares the concrete component descriptor that wraps a host object. It keeps the host's
 * descriptor under three interface versions. It owns each property map it makes through a vector
 * of unique pointers, so those maps live as long as the descriptor does.
 */
#pragma once

#include <memory>
#include <vector>

#include "AAX_CInterfacePtr.h"
#include "AAX_IComponentDescriptor.h"
#include "platform/AAX_IACFComponentDescriptor.h"

class AAX_VPropertyMap;

// Proxy of a host component descriptor; owns the property maps made for it.
class AAX_VComponentDescriptor : public AAX_IComponentDescriptor
{
public:
    explicit AAX_VComponentDescriptor (IACFUnknown* hostObject);
    // Defined out of line because AAX_VPropertyMap is only declared here, and destroying its
    // unique pointers needs the complete type.
    ~AAX_VComponentDescriptor() override;

    AAX_Result Clear() override;
    AAX_Result AddAudioIn (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAudioOut (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddSampleRate (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddClock (AAX_CFieldIndex fieldIndex) override;
    AAX_Result AddSideChainIn (AAX_CFieldIndex fieldIndex) override;
    // The overrides declare no default arguments, so a call made on this class directly must give
    // every argument; the interface's defaults apply only through an AAX_IComponentDescriptor
    // reference.
    AAX_Result AddDataInPort (AAX_CFieldIndex fieldIndex, int32_t packetSize, AAX_EDataInPortType portType) override;
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* name) override;
    AAX_Result AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize, int32_t options) override;
    AAX_Result AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType, const char* name,
                            uint32_t channelMask) override;
    AAX_Result AddDmaInstance (AAX_CFieldIndex fieldIndex, int32_t dmaMode) override;
    AAX_Result AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIds, uint32_t meterCount) override;
    AAX_Result AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataElementSize) override;
    AAX_Result AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType) override;
    AAX_IPropertyMap* NewPropertyMap() override;
    // The copy is made from source and, like the maps from NewPropertyMap, is owned by this
    // descriptor.
    AAX_IPropertyMap* DuplicatePropertyMap (const AAX_IPropertyMap& source) override;
    AAX_Result AddProcessProcNative (void* processProc, AAX_IPropertyMap* properties, void* instanceInitProc,
                                     void* backgroundProc, int32_t* outProcId) override;
    AAX_Result AddProcessProcTI (const char* dllFileName, const char* processProcSymbol, AAX_IPropertyMap* properties,
                                 const char* instanceInitProcSymbol, const char* backgroundProcSymbol,
                                 int32_t* outProcId) override;
    // capacity bounds how many ids outProcIds can take.
    AAX_Result AddProcessProcWithProperties (AAX_IPropertyMap* properties, int32_t* outProcIds,
                                             int32_t capacity) override;

    // The host's first version of this descriptor, as the effect hands it on.
    AAX_IACFComponentDescriptor* GetIUnknown() const { return mComponentDescriptor.Get(); }

    AAX_VComponentDescriptor (const AAX_VComponentDescriptor&) = delete;
    AAX_VComponentDescriptor& operator= (const AAX_VComponentDescriptor&) = delete;

private:
    // Registers the procedures named in the properties one by one, for hosts that cannot take
    // them all from one property map.
    AAX_Result ManuallyAddProcessProcs (AAX_IPropertyMap& properties, int32_t* outProcIds, int32_t capacity);

    AAX_CInterfacePtr<IACFUnknown> mHostObject;
    AAX_CInterfacePtr<AAX_IACFComponentDescriptor> mComponentDescriptor;
    // The V2 and V3 pointers sit beside the first version; GetIUnknown hands on only the first.
    AAX_CInterfacePtr<AAX_IACFComponentDescriptor_V2> mComponentDescriptorV2;
    AAX_CInterfacePtr<AAX_IACFComponentDescriptor_V3> mComponentDescriptorV3;
    // Owns the maps this descriptor makes; the raw pointers handed out for them stay valid only
    // while this descriptor lives.
    std::vector<std::unique_ptr<AAX_VPropertyMap>> mPropertyMaps;
};
