#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFComponentDescriptor.h"

#include <map>
#include <vector>

// A host component descriptor, versions 1 to 3; slots log as "componentDescriptor" with their arguments, and the
// processing procedures are kept with a copy of the properties they came with.
class TestHostComponentDescriptor : public TestHostObject<AAX_IACFComponentDescriptor_V3>
{
public:
    // One added procedure, as seen at the time of the call.
    struct ProcessProc
    {
        // The slot it came through: 16 for the native form, 17 for the TI form, 20 for the
        // property-only form.
        int slot;
        // Function address for slot 16, symbol text pointer for slot 17, and null for slot 20.
        const void* procedure;
        // Property values copied at the call; empty when the map was null or not a
        // TestHostPropertyMap.
        std::map<int32_t, AAX_CPropertyValue> properties;
        // The map's address as passed, which may be null; nothing is read through it here.
        const void* propertyMap;
    };

    TestHostComponentDescriptor (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_Result Clear() override;
    AAX_Result AddReservedField (AAX_CFieldIndex port, uint32_t fieldType) override;
    AAX_Result AddAudioIn (AAX_CFieldIndex port) override;
    AAX_Result AddAudioOut (AAX_CFieldIndex port) override;
    AAX_Result AddAudioBufferLength (AAX_CFieldIndex port) override;
    AAX_Result AddSampleRate (AAX_CFieldIndex port) override;
    AAX_Result AddClock (AAX_CFieldIndex port) override;
    AAX_Result AddSideChainIn (AAX_CFieldIndex port) override;
    AAX_Result AddDataInPort (AAX_CFieldIndex port, int32_t packetSize, int32_t portKind) override;
    AAX_Result AddAuxOutputStem (AAX_CFieldIndex port, int32_t stemFormat, const char* name) override;
    AAX_Result AddPrivateData (AAX_CFieldIndex port, int32_t dataSize, int32_t options) override;
    AAX_Result AddDmaInstance (AAX_CFieldIndex port, int32_t dmaMode) override;
    AAX_Result AddTemporaryData (AAX_CFieldIndex port, uint32_t dataElementSize) override;
    AAX_Result AddProcessProc_Native (void* processProc, AAX_IACFPropertyMap* properties, void* instanceInitProc,
                                      void* backgroundProc, int32_t* outProcId) override;
    AAX_Result AddProcessProc_TI (const char* dllFileName, const char* processProcSymbol,
                                  AAX_IACFPropertyMap* properties, const char* instanceInitProcSymbol,
                                  const char* backgroundProcSymbol, int32_t* outProcId) override;
    AAX_Result AddMeters (AAX_CFieldIndex port, const AAX_CTypeID* meterIds, uint32_t numMeters) override;
    AAX_Result AddMIDINode (AAX_CFieldIndex port, int32_t nodeType, const char* nodeName,
                            uint32_t channelMask) override;
    AAX_Result AddProcessProc (AAX_IACFPropertyMap* properties, int32_t* outProcIds, int32_t capacity) override;

    void AnswerSuccess();

    std::vector<ProcessProc> processProcs;

private:
    // Next id handed out by the native and TI forms; it starts at 101 and grows by one for each id
    // written.
    int32_t nextProcId = 101;
};
