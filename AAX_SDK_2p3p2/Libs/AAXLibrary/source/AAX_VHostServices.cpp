/*
 * Gives the plug-in process one shared route to the host's trace, stack-trace and assertion
 * services. The constructor creates up to three versions of the host services object from the
 * host's component factory, and each call goes to the one version that carries it. Set installs or
 * tears down the process-wide instance held in an atomic pointer. Get returns that instance, or
 * nullptr before Set or after shutdown.
 */
#include "AAX_VHostServices.h"

#include "AAX_Errors.h"
#include "platform/ACFInterfaceIds.h"

#include <atomic>
#include <memory>

namespace
{
// Written only by the module's start and shutdown; traces and assertions on any thread read it.
std::atomic<AAX_VHostServices*> processHostServices{nullptr};
} // namespace

AAX_VHostServices::AAX_VHostServices (IACFUnknown* host)
{
    AAX_CInterfacePtr<IACFComponentFactory> factory;

    if (ACFFAILED (AAX_QueryComponentFactory (factory, host)))
        return;

    // Each version is created on its own, so a host lacking a newer version still serves the older
    // calls.
    servicesV1.Create (factory.Get(), CLSID_AAX_HostServices, IID_AAX_IACFHostServices);
    servicesV2.Create (factory.Get(), CLSID_AAX_HostServices, IID_AAX_IACFHostServices_V2);
    servicesV3.Create (factory.Get(), CLSID_AAX_HostServices, IID_AAX_IACFHostServices_V3);
}

AAX_Result AAX_VHostServices::HandleAssertFailure (const char* file, int32_t line, const char* note,
                                                   int32_t flags) const
{
    return servicesV3 ? servicesV3->HandleAssertFailure (file, line, note, flags) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VHostServices::Trace (int32_t priority, const char* message) const
{
    return servicesV1 ? servicesV1->Trace (priority, message) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VHostServices::StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message) const
{
    return servicesV2 ? servicesV2->StackTrace (tracePriority, stackTracePriority, message) : AAX_ERROR_UNIMPLEMENTED;
}

void AAX_VHostServices::Set (IACFUnknown* host)
{
    AAX_VHostServices* current = processHostServices.load();

    // Only the first non-null host installs an instance. A second install, or a clear when nothing
    // is installed, is ignored.
    if (current == nullptr && host != nullptr)
    {
        processHostServices.store (std::make_unique<AAX_VHostServices> (host).release());
    }
    else if (current != nullptr && host == nullptr)
    {
        processHostServices.store (nullptr);
        delete current;
    }
}

AAX_VHostServices* AAX_VHostServices::Get()
{
    return processHostServices.load();
}
