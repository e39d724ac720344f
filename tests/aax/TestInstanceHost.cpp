/*
 * Runs one effect instance as a host would, for tests. The controller answers the library's
 * queries and also hands out the factory, transport and automation, with references counted on
 * those objects. Initialize must come first, because PrepareAlgorithm, ProcessBlock and
 * AnswerRequests use the effect it creates. PrepareAlgorithm rebuilds the algorithm context's
 * ports from the calls the component description recorded. Each ProcessBlock then fills a fresh
 * context from those ports and runs the algorithm. Close, also run by the destructor, releases the
 * GUI before the effect.
 */
#include "TestInstanceHost.h"

#include "AAX_Errors.h"
#include "platform/ACFInterfaceIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The numbers a component registration's arguments were recorded as.
std::vector<int32_t> Numbers (const std::string& arguments)
{
    // Splits the comma-joined text and parses each field with std::stoi: "3,16,0" gives 3, 16 and
    // 0, and an empty string gives none. A field that is not a number makes std::stoi throw.
    std::vector<int32_t> numbers;
    size_t start = 0;

    while (start < arguments.size())
    {
        const size_t end = arguments.find (',', start);
        numbers.push_back (
            std::stoi (arguments.substr (start, end == std::string::npos ? std::string::npos : end - start)));
        start = end == std::string::npos ? arguments.size() : end + 1;
    }

    return numbers;
}

// Host slots of a component description that add a port to the algorithm context.
constexpr int audioInSlot = 5, audioOutSlot = 6, blockSizeSlot = 7, dataInSlot = 11, privateDataSlot = 13;
constexpr int processProcSlot = 16;
} // namespace

// With no module, a test passes its own component to Initialize, and PrepareAlgorithm answers
// false.
TestInstanceHost::TestInstanceHost() : TestInstanceHost (nullptr, 2) {}

TestInstanceHost::TestInstanceHost (const TestModule& moduleToUse, int channelsToUse)
    : TestInstanceHost (&moduleToUse, channelsToUse)
{
}

TestInstanceHost::TestInstanceHost (const TestModule* moduleToUse, int channelsToUse)
    : controller (ledger, "controller", channelsToUse), viewObject (ledger, *controller.Unknown()),
      module (moduleToUse), channels (channelsToUse)
{
    // The owner argument makes each of these count references on the offered object itself, not on
    // the controller.
    controller.Offer (IID_IACFComponentFactory, static_cast<IACFComponentFactory*> (&factory), &factory);
    controller.Offer (IID_AAX_IACFTransport, static_cast<AAX_IACFTransport*> (&transport), &transport);
    controller.Offer (IID_AAX_IACFTransport_V2, static_cast<AAX_IACFTransport_V2*> (&transport), &transport);
    controller.Offer (IID_AAX_IACFAutomationDelegate, static_cast<AAX_IACFAutomationDelegate*> (&automation),
                      &automation);
}

TestInstanceHost::~TestInstanceHost()
{
    Close();
}

AAX_Result TestInstanceHost::Initialize()
{
    algorithm = module->AlgorithmFor (channels);
    return Initialize (module->NewEffectParameters());
}

AAX_Result TestInstanceHost::Initialize (AAX_IACFEffectParameters_V4* component)
{
    effect = component;

    if (effect == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    viewObject.effect = effect;
    return effect->Initialize (controller.Unknown());
}

AAX_Result TestInstanceHost::OpenGUI()
{
    gui = module->NewGUI();
    return gui != nullptr ? gui->Initialize (viewObject.Unknown()) : AAX_ERROR_NULL_OBJECT;
}

void TestInstanceHost::Close()
{
    if (gui != nullptr)
    {
        gui->Uninitialize();
        gui->Release();
        // Pointers are cleared after release, so the destructor's Close, or a second Close, does
        // nothing more.
        gui = nullptr;
    }

    if (effect != nullptr)
    {
        effect->Uninitialize();
        effect->Release();
        effect = nullptr;
        viewObject.effect = nullptr;
    }
}

void TestInstanceHost::AnswerRequests()
{
    automation.AnswerRequests (*effect);
    // Runs after the answered values have reached the effect, so the coefficients are generated
    // from them.
    effect->GenerateCoefficients();
}

bool TestInstanceHost::PrepareAlgorithm()
{
    const auto* component = module != nullptr ? module->ComponentFor (channels) : nullptr;

    if (component == nullptr || algorithm == nullptr)
        return false;

    ports.clear();
    contextSize = 0;
    bool complete = true;

    for (const auto& call : component->Calls())
    {
        if (call.slot == processProcSlot)
            continue;

        const auto numbers = Numbers (call.arguments);
        // The first recorded number is the port's index in the context; data ports also record
        // their size as the second number.
        Port port{Port::Kind::audioIn, numbers.empty() ? -1 : numbers[0], 0, {}};

        if (call.slot == audioInSlot)
            port.kind = Port::Kind::audioIn;
        else if (call.slot == audioOutSlot)
            port.kind = Port::Kind::audioOut;
        else if (call.slot == blockSizeSlot)
            port.kind = Port::Kind::blockSize;
        else if (call.slot == dataInSlot && numbers.size() == 3)
            port = {Port::Kind::packet, numbers[0], static_cast<uint32_t> (numbers[1]), {}};
        else if (call.slot == privateDataSlot && numbers.size() == 3)
            port = {Port::Kind::privateData, numbers[0], static_cast<uint32_t> (numbers[1]), {}};
        else
            complete = false;

        // A call with no numbers has index -1; it is skipped, and the layout is marked incomplete.
        if (port.index < 0)
        {
            complete = false;
            continue;
        }

        // Storage holds (size + 7) / 8 + 1 elements: a 12-byte port gets 3, and a 0-byte port gets
        // 1.
        port.storage.assign ((port.size + 7) / 8 + 1, 0);
        // The context is as long as the highest index plus one: ports at 0, 1 and 4 give 5 fields,
        // and the unused fields stay null in ProcessBlock.
        contextSize = std::max (contextSize, static_cast<size_t> (port.index) + 1);
        ports.push_back (std::move (port));
    }

    for (auto& port : ports)
        if (port.kind == Port::Kind::privateData)
            effect->ResetFieldData (port.index, port.storage.data(), port.size);

    effect->GenerateCoefficients();
    return complete;
}

void TestInstanceHost::ProcessBlock (const float* const* input, float* const* output, int numSamples)
{
    std::vector<float*> inputs (static_cast<size_t> (channels)), outputs (static_cast<size_t> (channels));

    for (size_t channel = 0; channel < inputs.size(); ++channel)
    {
        // The context's audio fields point at arrays of non-const channel pointers, so inputs are
        // cast. Input and output must each hold at least channels pointers.
        inputs[channel] = const_cast<float*> (input[channel]);
        outputs[channel] = output[channel];
    }

    int32_t blockSize = numSamples;
    // blockSize and the channel arrays are locals that the context points into, so they must
    // outlive the algorithm call below.
    std::vector<void*> context (contextSize, nullptr);

    for (auto& port : ports)
    {
        auto& field = context[static_cast<size_t> (port.index)];

        switch (port.kind)
        {
        case Port::Kind::audioIn:
            field = inputs.data();
            break;
        case Port::Kind::audioOut:
            field = outputs.data();
            break;
        case Port::Kind::blockSize:
            field = &blockSize;
            break;
        case Port::Kind::packet:
            // The algorithm reads the last packet posted before the block starts.
            controller.CopyPacket (static_cast<uint32_t> (port.index), port.storage.data(), port.size);
            field = port.storage.data();
            break;
        case Port::Kind::privateData:
            field = port.storage.data();
            break;
        }
    }

    void* const instances[] = {context.data()};
    // The algorithm takes a range of instance contexts; here the range holds one.
    algorithm (instances, instances + 1);
}
