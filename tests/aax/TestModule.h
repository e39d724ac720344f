#pragma once

#include "TestRegistrationHost.h"

#include "AAX_IACFEffectGUI.h"
#include "AAX_IACFEffectParameters.h"

#include <cstdint>

class TestHostComponentDescriptor;

// The built AAX module as a host holds it: loaded, started with the registration host's services, its plug-in
// described once; shut down and unloaded when this goes. Objects made through it are the caller's to release
// before that.
class TestModule
{
public:
    TestModule();
    ~TestModule();

    TestModule (const TestModule&) = delete;
    TestModule& operator= (const TestModule&) = delete;

    // False, with the reason, when the module could not be loaded, started or described.
    bool Ready (std::string& whyNot) const;

    // New components through the creation procedures of the description, each with one counted reference.
    AAX_IACFEffectParameters_V4* NewEffectParameters() const;
    AAX_IACFEffectGUI* NewGUI() const;

    // The component with this many channels in and out, as the description registered it, or null; and its
    // algorithm.
    const TestHostComponentDescriptor* ComponentFor (int channels) const;
    using ProcessProcedure = void (*) (void* const instancesBegin[], const void* instancesEnd);
    ProcessProcedure AlgorithmFor (int channels) const;

    // Shuts the module down and unloads it; the destructor does it otherwise.
    void Unload();

    // What ACFCanUnloadNow answers: the number of the module's components alive.
    int32_t LiveObjects() const;

    TestRegistrationHost registration;

private:
    void* handle = nullptr;
    std::string failure;
};
