/*
 * Describes one processing component to the host: the constructor creates the host's component
 * descriptor through its factory and queries its V2 and V3 extensions, and most calls forward
 * field registrations to it. Registering process procedures prefers the V3 call that takes a whole
 * property map; without V3, the procedures are read out of the map and registered one by one
 * through the Native and TI calls. Property maps made here are recorded in mPropertyMaps.
 */
#include "AAX_VComponentDescriptor.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_VPropertyMap.h"

namespace
{
// The host's property numbers are dense enough that a duplicate simply tries each of them.
constexpr int32_t firstCopiedProperty = 10;
// Copies cover ids 10 through 401 inclusive, 392 ids; a property outside that range is not carried
// into a duplicate.
constexpr int32_t lastCopiedProperty = 401;

// A property counts as present when GetProperty reports success; the value read is thrown away.
bool hasProperty (const AAX_IPropertyMap& properties, AAX_EProperty propertyId)
{
    AAX_CPropertyValue value = 0;
    return properties.GetProperty (propertyId, &value) != 0;
}

// Gives the stored pointer, or null when the map holds none for this ID, so a missing optional
// procedure arrives at the host as null.
const void* pointerProperty (const AAX_IPropertyMap& properties, AAX_EProperty propertyId)
{
    const void* value = nullptr;
    return properties.GetPointerProperty (propertyId, &value) != 0 ? value : nullptr;
}

// Traces under the property's own name so the log shows which entry was absent; nothing is
// reported back to the caller.
void traceMissingProperty (const AAX_IPropertyMap& properties, AAX_EProperty propertyId, const char* propertyName)
{
    const void* value = nullptr;

    if (properties.GetPointerProperty (propertyId, &value) == 0)
        AAX::TraceToHost (AAX_eTracePriority_Library,
                          "AAX_VComponentDescriptor: ManuallyAddProcessProcs() - no value found for %s", propertyName);
}
} // namespace

AAX_VComponentDescriptor::AAX_VComponentDescriptor (IACFUnknown* hostObject)
{
    mHostObject.Share (hostObject);

    AAX_CInterfacePtr<IACFComponentFactory> factory;

    if (ACFSUCCEEDED (AAX_QueryComponentFactory (factory, hostObject)))
        mComponentDescriptor.Create (factory.Get(), CLSID_AAX_ComponentDescriptor, IID_AAX_IACFComponentDescriptor);

    // V2 and V3 are queried only from a created descriptor; when missing, AddMIDINode reports
    // unimplemented and process procedures fall back to manual registration.
    if (mComponentDescriptor)
    {
        mComponentDescriptorV2.Query (mComponentDescriptor.Get(), IID_AAX_IACFComponentDescriptor_V2);
        mComponentDescriptorV3.Query (mComponentDescriptor.Get(), IID_AAX_IACFComponentDescriptor_V3);
    }
}

AAX_VComponentDescriptor::~AAX_VComponentDescriptor() = default;

// Like every base call below, an absent host descriptor gives AAX_ERROR_NULL_OBJECT.
AAX_Result AAX_VComponentDescriptor::Clear()
{
    return mComponentDescriptor ? mComponentDescriptor->Clear() : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioIn (AAX_CFieldIndex fieldIndex)
{
    return mComponentDescriptor ? mComponentDescriptor->AddAudioIn (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioOut (AAX_CFieldIndex fieldIndex)
{
    return mComponentDescriptor ? mComponentDescriptor->AddAudioOut (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex fieldIndex)
{
    return mComponentDescriptor ? mComponentDescriptor->AddAudioBufferLength (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSampleRate (AAX_CFieldIndex fieldIndex)
{
    return mComponentDescriptor ? mComponentDescriptor->AddSampleRate (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddClock (AAX_CFieldIndex fieldIndex)
{
    return mComponentDescriptor ? mComponentDescriptor->AddClock (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddSideChainIn (AAX_CFieldIndex fieldIndex)
{
    return mComponentDescriptor ? mComponentDescriptor->AddSideChainIn (fieldIndex) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddDataInPort (AAX_CFieldIndex fieldIndex, int32_t packetSize,
                                                    AAX_EDataInPortType portType)
{
    return mComponentDescriptor ? mComponentDescriptor->AddDataInPort (fieldIndex, packetSize, portType)
                                : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex fieldIndex, int32_t stemFormat, const char* name)
{
    return mComponentDescriptor ? mComponentDescriptor->AddAuxOutputStem (fieldIndex, stemFormat, name)
                                : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddPrivateData (AAX_CFieldIndex fieldIndex, int32_t dataSize, int32_t options)
{
    return mComponentDescriptor ? mComponentDescriptor->AddPrivateData (fieldIndex, dataSize, options)
                                : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddMIDINode (AAX_CFieldIndex fieldIndex, AAX_EMIDINodeType nodeType,
                                                  const char* name, uint32_t channelMask)
{
    // MIDI nodes need V2, so its absence is reported as AAX_ERROR_UNIMPLEMENTED rather than the
    // null-object result of the base calls.
    return mComponentDescriptorV2 ? mComponentDescriptorV2->AddMIDINode (fieldIndex, nodeType, name, channelMask)
                                  : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VComponentDescriptor::AddDmaInstance (AAX_CFieldIndex fieldIndex, int32_t dmaMode)
{
    return mComponentDescriptor ? mComponentDescriptor->AddDmaInstance (fieldIndex, dmaMode) : AAX_ERROR_NULL_OBJECT;
}

// meterIds and meterCount go to the host together, unchecked here.
AAX_Result AAX_VComponentDescriptor::AddMeters (AAX_CFieldIndex fieldIndex, const AAX_CTypeID* meterIds,
                                                uint32_t meterCount)
{
    return mComponentDescriptor ? mComponentDescriptor->AddMeters (fieldIndex, meterIds, meterCount)
                                : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddTemporaryData (AAX_CFieldIndex fieldIndex, uint32_t dataElementSize)
{
    return mComponentDescriptor ? mComponentDescriptor->AddTemporaryData (fieldIndex, dataElementSize)
                                : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VComponentDescriptor::AddReservedField (AAX_CFieldIndex fieldIndex, uint32_t fieldType)
{
    return mComponentDescriptor ? mComponentDescriptor->AddReservedField (fieldIndex, fieldType)
                                : AAX_ERROR_NULL_OBJECT;
}

AAX_IPropertyMap* AAX_VComponentDescriptor::NewPropertyMap()
{
    // Create may give null, which is returned as is and not recorded.
    auto* map = AAX_VPropertyMap::Create (mHostObject.Get());

    if (map != nullptr)
        mPropertyMaps.emplace_back (map);

    return map;
}

// Builds the copy through NewPropertyMap, so it is recorded like any other map made here; each id
// is copied as a plain value if present, otherwise as a pointer, never both.
AAX_IPropertyMap* AAX_VComponentDescriptor::DuplicatePropertyMap (const AAX_IPropertyMap& source)
{
    auto* copy = NewPropertyMap();

    if (copy == nullptr)
        return nullptr;

    for (int32_t id = firstCopiedProperty; id <= lastCopiedProperty; ++id)
    {
        const auto propertyId = static_cast<AAX_EProperty> (id);
        AAX_CPropertyValue value = 0;
        const void* pointer = nullptr;

        if (source.GetProperty (propertyId, &value) != 0)
            copy->AddProperty (propertyId, value);
        else if (source.GetPointerProperty (propertyId, &pointer) != 0)
            copy->AddPointerProperty (propertyId, pointer);
    }

    return copy;
}

AAX_Result AAX_VComponentDescriptor::AddProcessProcNative (void* processProc, AAX_IPropertyMap* properties,
                                                           void* instanceInitProc, void* backgroundProc,
                                                           int32_t* outProcId)
{
    if (!mComponentDescriptor)
        return AAX_ERROR_NULL_OBJECT;

    return mComponentDescriptor->AddProcessProc_Native (processProc, AAX_HostPropertyMap (properties), instanceInitProc,
                                                        backgroundProc, outProcId);
}

AAX_Result AAX_VComponentDescriptor::AddProcessProcTI (const char* dllFileName, const char* processProcSymbol,
                                                       AAX_IPropertyMap* properties, const char* instanceInitProcSymbol,
                                                       const char* backgroundProcSymbol, int32_t* outProcId)
{
    if (!mComponentDescriptor)
        return AAX_ERROR_NULL_OBJECT;

    return mComponentDescriptor->AddProcessProc_TI (dllFileName, processProcSymbol, AAX_HostPropertyMap (properties),
                                                    instanceInitProcSymbol, backgroundProcSymbol, outProcId);
}

AAX_Result AAX_VComponentDescriptor::AddProcessProcWithProperties (AAX_IPropertyMap* properties, int32_t* outProcIds,
                                                                   int32_t capacity)
{
    // The V3 call receives the whole map together with the output list and its capacity.
    if (mComponentDescriptorV3)
        return mComponentDescriptorV3->AddProcessProc (AAX_HostPropertyMap (properties), outProcIds, capacity);

    // Without V3 the map must be non-null because the manual path reads its properties; a missing
    // descriptor or map ends in AAX_ERROR_NULL_OBJECT.
    if (mComponentDescriptor && properties != nullptr)
        return ManuallyAddProcessProcs (*properties, outProcIds, capacity);

    return AAX_ERROR_NULL_OBJECT;
}

// Registers at most one Native and one TI procedure, in that order, and stops at the first failed
// registration, so a Native success followed by a TI failure leaves the Native procedure
// registered with the host but not reported in outProcIds.
AAX_Result AAX_VComponentDescriptor::ManuallyAddProcessProcs (AAX_IPropertyMap& properties, int32_t* outProcIds,
                                                              int32_t capacity)
{
    std::vector<int32_t> procIds;

    // A Native or an AudioSuite plug-in ID both call for a Native procedure.
    const bool wantsNative = hasProperty (properties, AAX_eProperty_PlugInID_Native) ||
                             hasProperty (properties, AAX_eProperty_PlugInID_AudioSuite);
    const bool wantsTI = hasProperty (properties, AAX_eProperty_PlugInID_TI);

    if (wantsNative)
    {
        // Traced before the lookup, so a missing process procedure shows in the host log yet is
        // still registered as null.
        traceMissingProperty (properties, AAX_eProperty_NativeProcessProc, "AAX_eProperty_NativeProcessProc");
        auto* processProc = pointerProperty (properties, AAX_eProperty_NativeProcessProc);
        auto* instanceInitProc = pointerProperty (properties, AAX_eProperty_NativeInstanceInitProc);
        auto* backgroundProc = pointerProperty (properties, AAX_eProperty_NativeBackgroundProc);

        // The host takes the buffer length from the component itself, not from the procedure's properties.
        AAX_IPropertyMap* propertiesToPass = &properties;

        if (hasProperty (properties, AAX_eProperty_AudioBufferLength))
        {
            auto* copy = DuplicatePropertyMap (properties);

            // If duplication fails or the copy has no host object, the original map, buffer length
            // included, is passed.
            if (copy != nullptr && copy->GetIUnknown() != nullptr)
            {
                AAX_CPropertyValue bufferLength = 0;
                const bool gotPropertySuccess = copy->GetProperty (AAX_eProperty_AudioBufferLength, &bufferLength) != 0;

                // The copy should hold the length since the source did; if it does not, release
                // builds fall back to the original map.
                AAX_ASSERT (0 != gotPropertySuccess);

                if (gotPropertySuccess)
                {
                    const auto removeNativeAudioBufferLengthResult =
                        copy->RemoveProperty (AAX_eProperty_AudioBufferLength);
                    AAX_ASSERT (AAX_SUCCESS == removeNativeAudioBufferLengthResult);
                    // The copy keeps every other property the source had within ids 10 through
                    // 401.
                    propertiesToPass = copy;
                }
            }
        }

        int32_t procId = 0;
        const auto result =
            AddProcessProcNative (const_cast<void*> (processProc), propertiesToPass,
                                  const_cast<void*> (instanceInitProc), const_cast<void*> (backgroundProc), &procId);

        // A failed Native registration returns before the TI part is attempted.
        if (result != AAX_SUCCESS)
            return result;

        procIds.push_back (procId);
    }

    if (wantsTI)
    {
        // Both the DLL name and process symbol are traced when absent; the init and background
        // symbols are optional and simply become null.
        traceMissingProperty (properties, AAX_eProperty_TIDLLFileName, "AAX_eProperty_TIDLLFileName");
        traceMissingProperty (properties, AAX_eProperty_TIProcessProc, "AAX_eProperty_TIProcessProc");
        auto* dllFileName = static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIDLLFileName));
        auto* processProcSymbol = static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIProcessProc));
        auto* instanceInitSymbol =
            static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIInstanceInitProc));
        auto* backgroundSymbol =
            static_cast<const char*> (pointerProperty (properties, AAX_eProperty_TIBackgroundProc));

        int32_t procId = 0;
        // The TI call gets the original map, buffer length included; only the Native path strips
        // it.
        const auto result = AddProcessProcTI (dllFileName, processProcSymbol, &properties, instanceInitSymbol,
                                              backgroundSymbol, &procId);

        if (result != AAX_SUCCESS)
            return result;

        procIds.push_back (procId);
    }

    // A null outProcIds skips both the capacity check and the writes.
    if (outProcIds != nullptr)
    {
        // The list ends with a 0, so it needs one entry more than there are procedures.
        if (capacity <= static_cast<int32_t> (procIds.size()))
            return AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW;

        // Example: Native and TI both registered give two IDs, so capacity 2 fails with
        // AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW and capacity 3 receives id, id, 0; with no procedure
        // at all, capacity 1 receives just the 0.
        for (size_t i = 0; i < procIds.size(); ++i)
            outProcIds[i] = procIds[i];

        outProcIds[procIds.size()] = 0;
    }

    return AAX_SUCCESS;
}
