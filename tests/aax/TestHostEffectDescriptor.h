#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFEffectDescriptor.h"

#include <map>
#include <string>
#include <vector>

class TestHostComponentDescriptor;

// A host effect descriptor, versions 1 and 2, keeping the effect's description; slots log as "effectDescriptor".
class TestHostEffectDescriptor : public TestHostObject<AAX_IACFEffectDescriptor_V2>
{
public:
    TestHostEffectDescriptor (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_Result AddComponent (AAX_IACFComponentDescriptor* component) override;
    AAX_Result AddName (const char* name) override;
    AAX_Result AddCategory (uint32_t category) override;
    AAX_Result AddCategoryBypassParameter (uint32_t category, AAX_CParamID parameterId) override;
    AAX_Result AddProcPtr (void* procPtr, AAX_CProcPtrID procId) override;
    AAX_Result SetProperties (AAX_IACFPropertyMap* properties) override;
    AAX_Result AddResourceInfo (int32_t resourceType, const char* info) override;
    AAX_Result AddMeterDescription (AAX_CTypeID meterId, const char* meterName,
                                    AAX_IACFPropertyMap* properties) override;
    AAX_Result AddControlMIDINode (AAX_CTypeID nodeId, int32_t nodeType, const char* nodeName,
                                   uint32_t channelMask) override;

    void AnswerSuccess();

    // Names in the order they were added.
    std::vector<std::string> names;
    std::vector<uint32_t> categories;
    // One procedure pointer per id; the last one added for an id wins.
    std::map<AAX_CProcPtrID, void*> procedures;
    // Entries are null for components of any other type.
    std::vector<TestHostComponentDescriptor*> components;
};
