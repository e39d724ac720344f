/*
 * Loads a Linux VST3 module binary from its bundle, enters it, and copies its factory and
 * per-class information into plain values. findModuleBinary locates the shared object, and
 * LoadedModule owns the dlopen handle and pairs ModuleEntry with ModuleExit. read drives the
 * sequence: load the module, resolve GetPluginFactory, read the factory info, then read each class
 * with optional details from the second interface. The module stays loaded only for the duration
 * of read.
 */
#include "Vst3Factory.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <dlfcn.h>

namespace
{
using GetFactoryFunction = Steinberg::IPluginFactory* (*)();
using ModuleEntryFunction = bool (*) (void*);
using ModuleExitFunction = bool (*)();

juce::File findModuleBinary (const juce::File& bundle)
{
    // The binary is expected to be named after the bundle, first in the x86_64-linux folder and
    // otherwise anywhere under Contents; the first match wins, and an empty File means none was
    // found.
    const auto name = bundle.getFileNameWithoutExtension() + ".so";
    const auto binary = bundle.getChildFile ("Contents").getChildFile ("x86_64-linux").getChildFile (name);
    if (binary.existsAsFile())
        return binary;
    const auto candidates = bundle.getChildFile ("Contents").findChildFiles (juce::File::findFiles, true, name);
    return candidates.isEmpty() ? juce::File() : candidates.getFirst();
}

template <size_t size> juce::String fromFixedText (const Steinberg::char8 (&text)[size])
{
    // strnlen stops at the array size, so text that fills the buffer without a terminator is still
    // read within bounds.
    return juce::String::fromUTF8 (text, static_cast<int> (strnlen (text, size)));
}

// Keeps the module loaded, and entered as Linux hosts must, for as long as its factory is in use.
class LoadedModule
{
public:
    explicit LoadedModule (const juce::File& binary)
        : handle (dlopen (binary.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL))
    {
        if (handle == nullptr)
            return;
        if (auto entry = reinterpret_cast<ModuleEntryFunction> (dlsym (handle, "ModuleEntry")))
            entered = entry (handle);
    }

    ~LoadedModule()
    {
        if (handle == nullptr)
            return;
        // ModuleExit is called only when ModuleEntry existed and returned true.
        if (entered)
            if (auto exitFunction = reinterpret_cast<ModuleExitFunction> (dlsym (handle, "ModuleExit")))
                exitFunction();
        dlclose (handle);
    }

    void* symbol (const char* name) const { return handle != nullptr ? dlsym (handle, name) : nullptr; }
    bool isLoaded() const { return handle != nullptr; }

private:
    void* handle;
    bool entered = false;
};
} // namespace

std::optional<Vst3Factory> Vst3Factory::read (const juce::File& bundle, juce::String& error)
{
    const auto binary = findModuleBinary (bundle);
    if (!binary.existsAsFile())
    {
        error = "no module binary inside " + bundle.getFullPathName();
        return std::nullopt;
    }

    // This is declared before the factory pointers so that its destructor, which calls ModuleExit
    // and dlclose, runs after the factory releases below.
    LoadedModule module (binary);
    if (!module.isLoaded())
    {
        error = "cannot load " + binary.getFullPathName() + ": " + juce::String (dlerror());
        return std::nullopt;
    }

    auto getFactory = reinterpret_cast<GetFactoryFunction> (module.symbol ("GetPluginFactory"));
    if (getFactory == nullptr)
    {
        error = "no GetPluginFactory in " + binary.getFullPathName();
        return std::nullopt;
    }

    auto* factory = getFactory();
    if (factory == nullptr)
    {
        error = "GetPluginFactory answered no factory";
        return std::nullopt;
    }

    Vst3Factory result;
    Steinberg::PFactoryInfo factoryInfo;
    if (factory->getFactoryInfo (&factoryInfo) == Steinberg::kResultOk)
    {
        result.vendor = fromFixedText (factoryInfo.vendor);
        result.url = fromFixedText (factoryInfo.url);
        result.email = fromFixedText (factoryInfo.email);
        result.flags = factoryInfo.flags;
    }

    Steinberg::IPluginFactory2* factory2 = nullptr;
    // A failed query may leave the pointer set, so it is reset to null; the PClassInfo2 details
    // are then skipped for every class.
    if (factory->queryInterface (Steinberg::IPluginFactory2_iid, reinterpret_cast<void**> (&factory2)) !=
        Steinberg::kResultOk)
        factory2 = nullptr;

    for (Steinberg::int32 i = 0; i < factory->countClasses(); ++i)
    {
        ClassInfo entry;
        Steinberg::PClassInfo info;
        // Classes whose info cannot be read are skipped, so classes may hold fewer entries than
        // countClasses.
        if (factory->getClassInfo (i, &info) != Steinberg::kResultOk)
            continue;
        std::copy (std::begin (info.cid), std::end (info.cid), entry.classId.begin());
        entry.cardinality = info.cardinality;
        entry.category = fromFixedText (info.category);
        entry.name = fromFixedText (info.name);

        Steinberg::PClassInfo2 info2;
        if (factory2 != nullptr && factory2->getClassInfo2 (i, &info2) == Steinberg::kResultOk)
        {
            entry.subCategories = fromFixedText (info2.subCategories);
            entry.vendor = fromFixedText (info2.vendor);
            entry.version = fromFixedText (info2.version);
            entry.sdkVersion = fromFixedText (info2.sdkVersion);
            entry.classFlags = info2.classFlags;
        }
        result.classes.push_back (entry);
    }

    // These are released while the module is still loaded, because LoadedModule unloads it once
    // read returns.
    if (factory2 != nullptr)
        factory2->release();
    factory->release();
    return result;
}

juce::String Vst3Factory::toHex (const std::array<juce::uint8, 16>& classId)
{
    // The 16 bytes become 32 uppercase hex digits with no separators.
    return juce::String::toHexString (classId.data(), static_cast<int> (classId.size()), 0).toUpperCase();
}
