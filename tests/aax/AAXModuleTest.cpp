// Loads the built AAX module the way a host does and checks what the real plug-in tells it.

#include "ElfDynamicSymbols.h"
#include "TestHostComponentDescriptor.h"
#include "TestRegistrationHost.h"

#include "AAX_CEffectParameters.h"
#include "AAX_IEffectGUI.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <set>
#include <string>

namespace
{
constexpr const char* modulePath = QELB_AAX_MODULE_PATH;

const std::set<std::string> entryPointNames = {"ACFRegisterPlugin", "ACFRegisterComponent", "ACFGetClassFactory",
                                               "ACFCanUnloadNow",   "ACFStartup",           "ACFShutdown",
                                               "ACFGetSDKVersion"};

// The plug-in's identity as hosts must see it.
constexpr const char* effectIdentifier = "com.TarnwellAudioTools.QELBMULTI";
constexpr const char* manufacturerName = "Tarnwell Audio Tools";
constexpr const char* plugInName = "QELB-MULTI";
constexpr const char* description = "Multiband Saturator";
constexpr uint32_t packageVersion = (3u << 16) | (1u << 8) | 0u;
constexpr uint32_t category = 64;

// Property numbers of a component description and the creation procedure kinds, as the host defines them.
constexpr int32_t manufacturerIdProperty = 11;
constexpr int32_t productIdProperty = 12;
constexpr int32_t nativeTypeIdProperty = 13;
constexpr int32_t audioSuiteTypeIdProperty = 14;
constexpr int32_t inputStemFormatProperty = 51;
constexpr int32_t outputStemFormatProperty = 52;
constexpr int32_t canBypassProperty = 60;
constexpr int32_t multiMonoProperty = 304;
constexpr int32_t createEffectParametersKind = 0;
constexpr int32_t createGUIKind = 1;

constexpr int32_t fourCharacterCode (const char (&code)[5])
{
    return static_cast<int32_t> ((uint32_t (uint8_t (code[0])) << 24) | (uint32_t (uint8_t (code[1])) << 16) |
                                 (uint32_t (uint8_t (code[2])) << 8) | uint32_t (uint8_t (code[3])));
}

constexpr int32_t stemFormat (uint32_t layoutIndex, uint32_t channels)
{
    return static_cast<int32_t> ((layoutIndex << 16) | channels);
}

int channelCountOf (int32_t format)
{
    return static_cast<int> (static_cast<uint32_t> (format) & 0xFFFFu);
}

// The module as a host holds it: loaded, its entry points looked up by name, unloaded at the end.
class LoadedModule
{
public:
    LoadedModule() : handle (dlopen (modulePath, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedModule()
    {
        if (handle != nullptr)
            dlclose (handle);
    }

    LoadedModule (const LoadedModule&) = delete;
    LoadedModule& operator= (const LoadedModule&) = delete;

    template <typename Function> Function EntryPoint (const char* name) const
    {
        return reinterpret_cast<Function> (dlsym (handle, name));
    }

    void* handle;
};

using RegisterPlugin = ACFRESULT (*) (IACFUnknown*, IACFUnknown**);
using HostCall = ACFRESULT (*) (IACFUnknown*);
using GetSDKVersion = ACFRESULT (*) (uint64_t*);
using CreateEffectParameters = AAX_CEffectParameters* (*)();
using CreateGUI = AAX_IEffectGUI* (*)();

// One component description as the plug-in gave it: its ports in order and its process procedure.
void expectComponent (const TestHostComponentDescriptor& component, int channels)
{
    SCOPED_TRACE (component.Calls().empty() ? "no calls" : "component with " + std::to_string (channels) + " channels");

    std::vector<std::pair<int, std::string>> ports;

    for (const auto& call : component.Calls())
        if (call.slot != 16)
            ports.emplace_back (call.slot, call.arguments);

    // Audio in, audio out and block length, the bypass packet, instance and prepared-flag data, and the
    // placeholders for the absent meters and side chain that keep the context without gaps.
    const std::vector<std::pair<int, std::string>> expectedPorts = {
        {5, "0"}, {6, "1"}, {7, "2"}, {11, "3,4,1"}, {13, "4,8,0"}, {13, "5,4,0"}, {13, "6,8,0"}, {13, "7,8,0"}};
    EXPECT_EQ (ports, expectedPorts);

    ASSERT_EQ (component.processProcs.size(), 1u);
    const auto& proc = component.processProcs.front();
    EXPECT_EQ (proc.slot, 16);
    EXPECT_NE (proc.procedure, nullptr);

    const auto& properties = proc.properties;
    ASSERT_EQ (properties.count (inputStemFormatProperty), 1u);
    ASSERT_EQ (properties.count (outputStemFormatProperty), 1u);
    EXPECT_EQ (channelCountOf (properties.at (inputStemFormatProperty)), channels);
    EXPECT_EQ (properties.at (inputStemFormatProperty), properties.at (outputStemFormatProperty));
    EXPECT_EQ (properties.at (manufacturerIdProperty), fourCharacterCode ("TARN"));
    EXPECT_EQ (properties.at (productIdProperty), fourCharacterCode ("QLB1"));
    EXPECT_EQ (properties.at (canBypassProperty), 1);
    EXPECT_EQ (properties.at (multiMonoProperty), 1);
    ASSERT_EQ (properties.count (nativeTypeIdProperty), 1u);
    ASSERT_EQ (properties.count (audioSuiteTypeIdProperty), 1u);
    EXPECT_NE (properties.at (nativeTypeIdProperty), properties.at (audioSuiteTypeIdProperty));
}

void expectPlugInDescription (TestRegistrationHost& host)
{
    ASSERT_EQ (host.collections.size(), 1u);
    const auto& collection = host.LastCollection();

    EXPECT_EQ (collection.manufacturer, manufacturerName);
    EXPECT_EQ (collection.packageNames, (std::vector<std::string>{description, plugInName}));
    EXPECT_EQ (collection.packageVersion, packageVersion);
    ASSERT_EQ (collection.effects.size(), 1u);
    EXPECT_EQ (collection.effects[0].id, effectIdentifier);

    const auto* effect = collection.effects[0].descriptor;
    ASSERT_NE (effect, nullptr);
    EXPECT_EQ (effect->names, (std::vector<std::string>{plugInName, description}));
    EXPECT_EQ (effect->categories, std::vector<uint32_t>{category});
    ASSERT_EQ (effect->procedures.size(), 2u);
    EXPECT_NE (effect->procedures.at (createEffectParametersKind), nullptr);
    EXPECT_NE (effect->procedures.at (createGUIKind), nullptr);

    // One component per channel layout the processor accepts: mono in and out, stereo in and out.
    ASSERT_EQ (effect->components.size(), 2u);
    expectComponent (*effect->components[0], 1);
    expectComponent (*effect->components[1], 2);

    const auto& mono = effect->components[0]->processProcs.front().properties;
    const auto& stereo = effect->components[1]->processProcs.front().properties;
    EXPECT_NE (mono.at (nativeTypeIdProperty), stereo.at (nativeTypeIdProperty));
}
} // namespace

TEST (AAXModule, ExportsExactlyTheSevenEntryPoints)
{
    EXPECT_EQ (readExportedSymbols (modulePath), entryPointNames);
}

// Twice in one process, as a host that rescans its plug-ins does: each cycle must leave nothing behind.
TEST (AAXModule, LoadsDescribesAndUnloadsTwice)
{
    for (int cycle = 1; cycle <= 2; ++cycle)
    {
        SCOPED_TRACE ("cycle " + std::to_string (cycle));
        TestRegistrationHost host;
        host.AnswerSuccess();

        {
            LoadedModule module;
            ASSERT_NE (module.handle, nullptr) << dlerror();

            for (const auto& name : entryPointNames)
                ASSERT_NE (dlsym (module.handle, name.c_str()), nullptr) << name;

            uint64_t version = 0;
            EXPECT_EQ (module.EntryPoint<GetSDKVersion> ("ACFGetSDKVersion") (&version), ACF_OK);
            EXPECT_EQ (version, 0x0000020300D5E5B4u);

            EXPECT_EQ (module.EntryPoint<HostCall> ("ACFStartup") (host.Unknown()), ACF_OK);

            IACFUnknown* definition = nullptr;
            EXPECT_EQ (module.EntryPoint<RegisterPlugin> ("ACFRegisterPlugin") (host.Unknown(), &definition), ACF_OK);
            ASSERT_NE (definition, nullptr);
            definition->Release();

            expectPlugInDescription (host);
            EXPECT_TRUE (host.services.traces.empty());

            const auto canUnloadNow = module.EntryPoint<HostCall> ("ACFCanUnloadNow");
            EXPECT_EQ (canUnloadNow (nullptr), 0);

            // The host makes an instance's two components through the procedures of the description.
            const auto& procedures = host.LastCollection().effects[0].descriptor->procedures;
            auto* parameters = reinterpret_cast<CreateEffectParameters> (procedures.at (createEffectParametersKind))();
            auto* gui = reinterpret_cast<CreateGUI> (procedures.at (createGUIKind))();
            ASSERT_NE (parameters, nullptr);
            ASSERT_NE (gui, nullptr);

            void* parametersInterface = nullptr;
            void* guiInterface = nullptr;
            EXPECT_EQ (static_cast<AAX_IACFEffectParameters*> (parameters)
                           ->QueryInterface (IID_AAX_IACFEffectParameters_V4, &parametersInterface),
                       ACF_OK);
            EXPECT_EQ (static_cast<AAX_IACFEffectGUI*> (gui)->QueryInterface (IID_AAX_IACFEffectGUI, &guiInterface),
                       ACF_OK);
            EXPECT_EQ (canUnloadNow (nullptr), 2);

            EXPECT_EQ (static_cast<AAX_IACFEffectParameters_V4*> (parametersInterface)->Release(), 0u);
            EXPECT_EQ (static_cast<AAX_IACFEffectGUI*> (guiInterface)->Release(), 0u);
            EXPECT_EQ (canUnloadNow (nullptr), 0);

            EXPECT_EQ (module.EntryPoint<HostCall> ("ACFShutdown") (nullptr), ACF_OK);
        }

        EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
    }
}

// A host that describes itself answers per stem format whether it supports it; the plug-in offers no more.
TEST (AAXModule, DescribesOnlyTheLayoutsTheHostSupports)
{
    TestRegistrationHost host;
    host.AnswerSuccess();
    host.OfferDescriptionHost();
    host.stemFormatSupport.values[stemFormat (0, 1)] = AAX_eSupportLevel_Supported;
    host.stemFormatSupport.values[stemFormat (1, 2)] = AAX_eSupportLevel_Unsupported;

    {
        LoadedModule module;
        ASSERT_NE (module.handle, nullptr) << dlerror();

        IACFUnknown* definition = nullptr;
        EXPECT_EQ (module.EntryPoint<RegisterPlugin> ("ACFRegisterPlugin") (host.Unknown(), &definition), ACF_OK);
        ASSERT_NE (definition, nullptr);
        definition->Release();

        const auto* effect = host.LastCollection().effects.at (0).descriptor;
        ASSERT_EQ (effect->components.size(), 1u);
        expectComponent (*effect->components[0], 1);
    }

    // The feature and its properties were handed over counted; the ledger balances only if both went back.
    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}
