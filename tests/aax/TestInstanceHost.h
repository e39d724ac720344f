#pragma once

#include "TestHostFactory.h"
#include "TestHostTransport.h"
#include "TestHostViewContainer.h"
#include "TestInstanceAutomation.h"
#include "TestInstanceController.h"
#include "TestInstanceViewObject.h"
#include "TestLedger.h"
#include "TestModule.h"

#include <vector>
#include <memory>

// A host running one instance of the module: its controller, transport and automation, the instance's
// effect-parameters component (and, on request, its GUI component), and the algorithm context the description
// registered, run block by block. Every host object records its references in the instance's own ledger.
class TestInstanceHost
{
public:
    static constexpr int maximumBlockSize = 1024;

    TestInstanceHost (const TestModule& moduleToUse, int channelsToUse = 2);
    // A host for components the test makes itself.
    TestInstanceHost();
    ~TestInstanceHost();

    TestInstanceHost (const TestInstanceHost&) = delete;
    TestInstanceHost& operator= (const TestInstanceHost&) = delete;

    // Creates and initialises the effect-parameters component; the result of its initialisation.
    AAX_Result Initialize();
    // Initialises a component the test made, taking over the one reference the test held.
    AAX_Result Initialize (AAX_IACFEffectParameters_V4* component);
    // Creates and initialises the GUI component over the view object; the result of its initialisation.
    AAX_Result OpenGUI();
    // Uninitialises and releases the GUI component, then the effect-parameters component.
    void Close();

    // The host answers the parameter requests the instance made, then has it generate its packets.
    void AnswerRequests();

    // Builds the algorithm context from the ports the instance's component registered and sets up its private
    // data through the instance, as a host does before the first block. False when a port is of a kind this host
    // does not provide.
    bool PrepareAlgorithm();
    // Runs one block through the algorithm: channels of numSamples samples in, the same number out.
    void ProcessBlock (const float* const* input, float* const* output, int numSamples);

    TestLedger ledger;
    TestHostFactory factory{ledger, "factory", 1};
    TestHostTransport transport{ledger, "transport", 1};
    TestInstanceAutomation automation{ledger, "automation"};
    TestInstanceController controller;
    TestHostViewContainer viewContainer{ledger, "viewContainer", 1};
    TestInstanceViewObject viewObject;

    AAX_IACFEffectParameters_V4* effect = nullptr;
    AAX_IACFEffectGUI* gui = nullptr;

private:
    TestInstanceHost (const TestModule* moduleToUse, int channelsToUse);

    const TestModule* module = nullptr;
    const int channels;
    TestModule::ProcessProcedure algorithm = nullptr;

    // One port of the algorithm context as the component registered it, with the memory the host gives it.
    struct Port
    {
        enum class Kind
        {
            audioIn,
            audioOut,
            blockSize,
            packet,
            privateData
        };

        Kind kind;
        AAX_CFieldIndex index;
        uint32_t size;
        // Eight-byte aligned, as a host aligns the data it allocates.
        std::vector<uint64_t> storage;
    };

    std::vector<Port> ports;
    size_t contextSize = 0;
};
