#include "TestInstanceHost.h"

#include "AAX_Errors.h"
#include "platform/ACFInterfaceIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The ports of the algorithm context, in the order the description registered them.
enum Port : AAX_CFieldIndex
{
    inputPort = 0,
    outputPort,
    blockSizePort,
    bypassPort,
    instancePort,
    preparedPort,
    meterTapsPort,
    sideChainPort,
    numPorts
};
} // namespace

TestInstanceViewObject::TestInstanceViewObject (TestLedger& ledgerToUse, IACFUnknown& controllerToUse)
    : TestHostObject (ledgerToUse, "viewObject", 1), controller (controllerToUse)
{
}

ACFRESULT TestInstanceViewObject::QueryInterface (const acfUID& interfaceId, void** outInterface)
{
    if (interfaceId == IID_AAX_IACFEffectParameters)
    {
        if (effect == nullptr)
        {
            *outInterface = nullptr;
            return ACF_E_NOINTERFACE;
        }

        return effect->QueryInterface (interfaceId, outInterface);
    }

    return controller.QueryInterface (interfaceId, outInterface);
}

TestInstanceHost::TestInstanceHost() : TestInstanceHost (nullptr, 2) {}

TestInstanceHost::TestInstanceHost (const TestModule& moduleToUse, int channelsToUse)
    : TestInstanceHost (&moduleToUse, channelsToUse)
{
}

TestInstanceHost::TestInstanceHost (const TestModule* moduleToUse, int channelsToUse)
    : controller (ledger, "controller", channelsToUse), viewObject (ledger, *controller.Unknown()),
      module (moduleToUse), channels (channelsToUse)
{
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
    effect->GenerateCoefficients();
}

void TestInstanceHost::PrepareAlgorithm()
{
    effect->ResetFieldData (instancePort, instanceData.data(), static_cast<uint32_t> (instanceData.size()));
    effect->ResetFieldData (preparedPort, &preparedFlag, sizeof (preparedFlag));
    effect->ResetFieldData (meterTapsPort, meterTaps.data(), static_cast<uint32_t> (meterTaps.size()));
    effect->ResetFieldData (sideChainPort, sideChain.data(), static_cast<uint32_t> (sideChain.size()));
    effect->GenerateCoefficients();
}

void TestInstanceHost::ProcessBlock (const float* const* input, float* const* output, int numSamples)
{
    std::vector<float*> inputs (static_cast<size_t> (channels)), outputs (static_cast<size_t> (channels));

    for (size_t channel = 0; channel < inputs.size(); ++channel)
    {
        inputs[channel] = const_cast<float*> (input[channel]);
        outputs[channel] = output[channel];
    }

    int32_t blockSize = numSamples;
    // The host hands the algorithm the last bypass packet posted before the block starts.
    int32_t bypass = controller.PacketWord (bypassPort);

    std::array<void*, numPorts> context{};
    context[inputPort] = inputs.data();
    context[outputPort] = outputs.data();
    context[blockSizePort] = &blockSize;
    context[bypassPort] = &bypass;
    context[instancePort] = instanceData.data();
    context[preparedPort] = &preparedFlag;
    context[meterTapsPort] = meterTaps.data();
    context[sideChainPort] = sideChain.data();

    void* const instances[] = {context.data()};
    algorithm (instances, instances + 1);
}
