// The module's ACF entry points. Compiled into the plug-in module itself (the framework's
// adapter includes this file), not into the library.

#include "AAX_Errors.h"
#include "AAX_Init.h"
#include "AAX_VHostServices.h"
#include "AAX_Version.h"
#include "CACFUnknown.h"
#include "platform/ACFResult.h"

#if defined(__GNUC__)
#define AAX_EXPORT extern "C" __attribute__ ((visibility ("default")))
#else
#define AAX_EXPORT extern "C"
#endif

namespace
{
// No exception may reach the host: whatever escapes is an unexpected failure.
template <typename Operation> ACFRESULT guardedEntryPoint (Operation&& operation) noexcept
{
    try
    {
        return operation();
    }
    catch (...)
    {
        return ACF_E_UNEXPECTED;
    }
}
} // namespace

AAX_EXPORT ACFRESULT ACFRegisterPlugin (IACFUnknown* hostObject, IACFUnknown** outDefinition)
{
    return guardedEntryPoint ([&] { return AAXRegisterPlugin (hostObject, outDefinition); });
}

AAX_EXPORT ACFRESULT ACFRegisterComponent (IACFUnknown*, uint32_t, IACFUnknown** outComponent)
{
    // The module registers no components besides its plug-in.
    if (outComponent != nullptr)
        *outComponent = nullptr;

    return ACF_OK;
}

AAX_EXPORT ACFRESULT ACFGetClassFactory (IACFUnknown*, const acfUID&, const acfUID&, void** outFactory)
{
    if (outFactory != nullptr)
        *outFactory = nullptr;

    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_EXPORT ACFRESULT ACFCanUnloadNow (IACFUnknown*)
{
    return CACFUnknown::GetActiveObjectCount();
}

AAX_EXPORT ACFRESULT ACFStartup (IACFUnknown* hostObject)
{
    return guardedEntryPoint (
        [&]
        {
            AAX_VHostServices::Set (hostObject);
            return ACF_OK;
        });
}

AAX_EXPORT ACFRESULT ACFShutdown (IACFUnknown*)
{
    return guardedEntryPoint (
        [&]
        {
            AAX_VHostServices::Set (nullptr);
            return ACF_OK;
        });
}

AAX_EXPORT ACFRESULT ACFGetSDKVersion (uint64_t* outVersion)
{
    if (outVersion == nullptr)
        return ACF_E_POINTER;

    *outVersion = (static_cast<uint64_t> (AAX_SDK_VERSION) << 32) | AAX_SDK_CURRENT_REVISION;
    return ACF_OK;
}
