/*
 * Loads the built module with dlopen, runs its startup and registration entry points against the
 * registration host, and keeps the first failure as text for Ready. Creation procedures and
 * algorithms are then read from what registration recorded, always from the last collection's
 * first effect description. Unload, or else the destructor, runs the shutdown entry point before
 * closing the library.
 */
#include "TestModule.h"

#include "TestHostComponentDescriptor.h"

#include "platform/ACFInterfaceIds.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

namespace
{
using RegisterPlugin = ACFRESULT (*) (IACFUnknown*, IACFUnknown**);
using HostCall = ACFRESULT (*) (IACFUnknown*);
template <typename Component> using CreateProcedure = Component* (*)();

// Creation procedure kinds of an effect description, as the host numbers them.
constexpr int32_t createEffectParametersKind = 0;
constexpr int32_t createGUIKind = 1;
// The stem formats' channel count is their low 16 bits; the property number of the input stem format.
constexpr int32_t inputStemFormatProperty = 51;
// The instances' preset stores write their presets file under $XDG_CONFIG_HOME: a test program that has not
// pointed it elsewhere gets a folder of its own for the run, never the user's.
class PrivateConfigFolder
{
public:
    PrivateConfigFolder()
    {
        if (std::getenv ("XDG_CONFIG_HOME") != nullptr)
            return;

        char pattern[] = "/tmp/qelb-aax-config-XXXXXX";

        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created path; on failure
        // the variable stays unset and nothing is removed later.
        if (mkdtemp (pattern) != nullptr)
        {
            folder = pattern;
            setenv ("XDG_CONFIG_HOME", pattern, 1);
        }
    }

    ~PrivateConfigFolder()
    {
        // The error_code overload keeps remove_all from throwing inside a destructor.
        std::error_code ignored;

        if (!folder.empty())
            std::filesystem::remove_all (folder, ignored);
    }

private:
    std::string folder;
};
} // namespace

TestModule::TestModule()
{
    // A function-local static: the folder is made by the first TestModule of the process and
    // removed at program exit.
    static PrivateConfigFolder configFolder;

    // Set before loading, so the objects made during startup and registration already answer 0
    // from their slots.
    registration.AnswerSuccess();
    // RTLD_NOW resolves every symbol at load, so an unresolved one fails here with dlerror's text.
    handle = dlopen (QELB_AAX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);

    if (handle == nullptr)
    {
        failure = dlerror();
        return;
    }

    auto startup = reinterpret_cast<HostCall> (dlsym (handle, "ACFStartup"));
    auto registerPlugin = reinterpret_cast<RegisterPlugin> (dlsym (handle, "ACFRegisterPlugin"));

    if (startup == nullptr || registerPlugin == nullptr || startup (registration.Unknown()) != ACF_OK)
    {
        failure = "the module did not start";
        return;
    }

    IACFUnknown* definition = nullptr;

    // NewEffectParameters, NewGUI and ComponentFor read the last collection's first effect, so
    // registration counts as failed without one.
    if (registerPlugin (registration.Unknown(), &definition) != ACF_OK || definition == nullptr ||
        registration.collections.empty() || registration.LastCollection().effects.empty())
    {
        failure = "the module did not describe its plug-in";
        return;
    }

    // Drops the reference the entry point returned; the description stays recorded in the
    // registration host's objects.
    definition->Release();
}

TestModule::~TestModule()
{
    Unload();
}

void TestModule::Unload()
{
    // Clearing handle below makes a second call, such as the destructor's after an explicit
    // Unload, do nothing.
    if (handle == nullptr)
        return;

    if (auto shutdown = reinterpret_cast<HostCall> (dlsym (handle, "ACFShutdown")))
        shutdown (nullptr);

    dlclose (handle);
    handle = nullptr;
}

bool TestModule::Ready (std::string& whyNot) const
{
    whyNot = failure;
    return failure.empty();
}

AAX_IACFEffectParameters_V4* TestModule::NewEffectParameters() const
{
    // Only valid once Ready is true; at throws when no procedure of this kind was registered.
    const auto& procedures = registration.collections.back()->effects.at (0).descriptor->procedures;
    auto* component = reinterpret_cast<CreateProcedure<IACFUnknown>> (procedures.at (createEffectParametersKind))();
    void* answer = nullptr;

    if (component == nullptr || component->QueryInterface (IID_AAX_IACFEffectParameters_V4, &answer) != ACF_OK)
        return nullptr;

    return static_cast<AAX_IACFEffectParameters_V4*> (answer);
}

AAX_IACFEffectGUI* TestModule::NewGUI() const
{
    const auto& procedures = registration.collections.back()->effects.at (0).descriptor->procedures;
    auto* component = reinterpret_cast<CreateProcedure<IACFUnknown>> (procedures.at (createGUIKind))();
    void* answer = nullptr;

    if (component == nullptr || component->QueryInterface (IID_AAX_IACFEffectGUI, &answer) != ACF_OK)
        return nullptr;

    return static_cast<AAX_IACFEffectGUI*> (answer);
}

const TestHostComponentDescriptor* TestModule::ComponentFor (int channels) const
{
    for (const auto* component : registration.collections.back()->effects.at (0).descriptor->components)
        for (const auto& proc : component->processProcs)
        {
            const auto format = proc.properties.find (inputStemFormatProperty);

            // Only the low 16 bits are compared: a value whose low half is 2 matches channels 2
            // whatever its upper bits hold. The first component with any matching procedure wins.
            if (format != proc.properties.end() &&
                (static_cast<uint32_t> (format->second) & 0xFFFFu) == static_cast<uint32_t> (channels))
                return component;
        }

    return nullptr;
}

TestModule::ProcessProcedure TestModule::AlgorithmFor (int channels) const
{
    const auto* component = ComponentFor (channels);

    if (component == nullptr || component->processProcs.empty())
        return nullptr;

    // The stored const void* is cast back to the procedure type; the component's first procedure
    // is the one taken.
    return reinterpret_cast<ProcessProcedure> (const_cast<void*> (component->processProcs.front().procedure));
}

int32_t TestModule::LiveObjects() const
{
    // -1 when the module is not loaded or lacks ACFCanUnloadNow, so it cannot be read as zero live
    // objects.
    if (handle == nullptr)
        return -1;

    auto canUnloadNow = reinterpret_cast<HostCall> (dlsym (handle, "ACFCanUnloadNow"));
    return canUnloadNow != nullptr ? canUnloadNow (nullptr) : -1;
}
