#pragma once

#include "TestHostObject.h"

#include "platform/AAX_IACFCollection.h"

#include <string>
#include <vector>

class TestHostEffectDescriptor;

// The host's collection for one registration, keeping the package's description; slots log as "collection".
// It also stands for the registered plug-in's definition that the host asks for afterwards.
class TestHostCollection : public TestHostObject<AAX_IACFCollection>
{
public:
    struct Effect
    {
        std::string id;
        TestHostEffectDescriptor* descriptor;
    };

    TestHostCollection (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest);

    AAX_Result UnusedSlot3() override;
    AAX_Result UnusedSlot4() override;
    AAX_Result UnusedSlot5() override;
    AAX_Result UnusedSlot6() override;
    AAX_Result AddEffect (const char* effectId, AAX_IACFEffectDescriptor* effectDescriptor) override;
    AAX_Result SetManufacturerName (const char* name) override;
    AAX_Result AddPackageName (const char* name) override;
    AAX_Result SetPackageVersion (uint32_t version) override;
    AAX_Result SetProperties (AAX_IACFPropertyMap* properties) override;

    void AnswerSuccess();

    std::vector<Effect> effects;
    std::string manufacturer;
    std::vector<std::string> packageNames;
    uint32_t packageVersion = 0;
};
