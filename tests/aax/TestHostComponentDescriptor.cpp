/*
 * Logs every component descriptor slot under "componentDescriptor" with its arguments, and returns
 * 1000 plus the slot number unless a result was set. The three ways of adding a processing
 * procedure (slots 16, 17 and 20) also append to processProcs, copying the property values out of
 * a TestHostPropertyMap at the time of the call. The native and TI forms hand out procedure ids
 * counting up from 101. AnswerSuccess makes every slot from 3 to 20 return zero.
 */
#include "TestHostComponentDescriptor.h"

#include "TestHostPropertyMap.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* componentDescriptor = "componentDescriptor";

// Copies the values, so later changes to the map don't alter what was recorded. A null map, or any
// map that is not a TestHostPropertyMap, gives an empty set.
std::map<int32_t, AAX_CPropertyValue> valuesOf (AAX_IACFPropertyMap* properties)
{
    if (auto* map = dynamic_cast<TestHostPropertyMap*> (properties))
        return map->values;

    return {};
}
} // namespace

TestHostComponentDescriptor::TestHostComponentDescriptor (TestLedger& ledgerToUse, std::string name,
                                                          uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    // All three descriptor versions resolve to this object, and each successful query adds one
    // reference to it.
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFComponentDescriptor, static_cast<AAX_IACFComponentDescriptor*> (this));
    Offer (IID_AAX_IACFComponentDescriptor_V2, static_cast<AAX_IACFComponentDescriptor_V2*> (this));
    Offer (IID_AAX_IACFComponentDescriptor_V3, static_cast<AAX_IACFComponentDescriptor_V3*> (this));
}

AAX_Result TestHostComponentDescriptor::Clear()
{
    return Record (componentDescriptor, 3);
}

AAX_Result TestHostComponentDescriptor::AddReservedField (AAX_CFieldIndex port, uint32_t fieldType)
{
    return Record (componentDescriptor, 4, TestArguments (port, fieldType));
}

AAX_Result TestHostComponentDescriptor::AddAudioIn (AAX_CFieldIndex port)
{
    return Record (componentDescriptor, 5, TestArguments (port));
}

AAX_Result TestHostComponentDescriptor::AddAudioOut (AAX_CFieldIndex port)
{
    return Record (componentDescriptor, 6, TestArguments (port));
}

AAX_Result TestHostComponentDescriptor::AddAudioBufferLength (AAX_CFieldIndex port)
{
    return Record (componentDescriptor, 7, TestArguments (port));
}

AAX_Result TestHostComponentDescriptor::AddSampleRate (AAX_CFieldIndex port)
{
    return Record (componentDescriptor, 8, TestArguments (port));
}

AAX_Result TestHostComponentDescriptor::AddClock (AAX_CFieldIndex port)
{
    return Record (componentDescriptor, 9, TestArguments (port));
}

AAX_Result TestHostComponentDescriptor::AddSideChainIn (AAX_CFieldIndex port)
{
    return Record (componentDescriptor, 10, TestArguments (port));
}

AAX_Result TestHostComponentDescriptor::AddDataInPort (AAX_CFieldIndex port, int32_t packetSize, int32_t portKind)
{
    return Record (componentDescriptor, 11, TestArguments (port, packetSize, portKind));
}

AAX_Result TestHostComponentDescriptor::AddAuxOutputStem (AAX_CFieldIndex port, int32_t stemFormat, const char* name)
{
    return Record (componentDescriptor, 12, TestArguments (port, stemFormat, name));
}

AAX_Result TestHostComponentDescriptor::AddPrivateData (AAX_CFieldIndex port, int32_t dataSize, int32_t options)
{
    return Record (componentDescriptor, 13, TestArguments (port, dataSize, options));
}

AAX_Result TestHostComponentDescriptor::AddDmaInstance (AAX_CFieldIndex port, int32_t dmaMode)
{
    return Record (componentDescriptor, 14, TestArguments (port, dmaMode));
}

AAX_Result TestHostComponentDescriptor::AddTemporaryData (AAX_CFieldIndex port, uint32_t dataElementSize)
{
    return Record (componentDescriptor, 15, TestArguments (port, dataElementSize));
}

AAX_Result TestHostComponentDescriptor::AddProcessProc_Native (void* processProc, AAX_IACFPropertyMap* properties,
                                                               void* instanceInitProc, void* backgroundProc,
                                                               int32_t* outProcId)
{
    // The entry is added before the call is logged, so it is kept even when the slot answers with
    // an error code.
    processProcs.push_back ({16, processProc, valuesOf (properties), properties});

    // Ids are used up only when the caller gives somewhere to write them. Two native calls with
    // out-pointers get 101 and 102, while a call with a null pointer leaves the counter where it
    // was.
    if (outProcId != nullptr)
        *outProcId = nextProcId++;

    return Record (componentDescriptor, 16,
                   TestArguments (static_cast<const void*> (processProc), static_cast<const void*> (properties),
                                  static_cast<const void*> (instanceInitProc),
                                  static_cast<const void*> (backgroundProc)));
}

AAX_Result TestHostComponentDescriptor::AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol,
                                                           AAX_IACFPropertyMap* properties,
                                                           const char* instanceInitProcSymbol,
                                                           const char* backgroundProcSymbol, int32_t* outProcId)
{
    // For the TI form the stored procedure is the symbol name's pointer, not a function address;
    // the file name and the other symbols are only logged.
    processProcs.push_back ({17, processProcSymbol, valuesOf (properties), properties});

    if (outProcId != nullptr)
        *outProcId = nextProcId++;

    return Record (componentDescriptor, 17,
                   TestArguments (dllFileName, processProcSymbol, static_cast<const void*> (properties),
                                  instanceInitProcSymbol, backgroundProcSymbol));
}

// Only the port and the meter count are logged; the id array is not read.
AAX_Result TestHostComponentDescriptor::AddMeters (AAX_CFieldIndex port, const AAX_CTypeID*, uint32_t numMeters)
{
    return Record (componentDescriptor, 18, TestArguments (port, numMeters));
}

AAX_Result TestHostComponentDescriptor::AddMIDINode (AAX_CFieldIndex port, int32_t nodeType, const char* nodeName,
                                                     uint32_t channelMask)
{
    return Record (componentDescriptor, 19, TestArguments (port, nodeType, nodeName, channelMask));
}

AAX_Result TestHostComponentDescriptor::AddProcessProc (AAX_IACFPropertyMap* properties, int32_t* outProcIds,
                                                        int32_t capacity)
{
    // This form has no procedure pointer and writes nothing into outProcIds, so nextProcId is left
    // unchanged.
    processProcs.push_back ({20, nullptr, valuesOf (properties), properties});
    return Record (
        componentDescriptor, 20,
        TestArguments (static_cast<const void*> (properties), static_cast<const void*> (outProcIds), capacity));
}

// Slot 3 is Clear and slot 20 is the property-only procedure form, so the loop covers every slot
// this class implements.
void TestHostComponentDescriptor::AnswerSuccess()
{
    for (int slot = 3; slot <= 20; ++slot)
        SetResult (componentDescriptor, slot, 0);
}
