#pragma once

#include "AAX_CInterfacePtr.h"
#include "AAX_IHostServices.h"
#include "platform/AAX_IACFHostServices.h"

// The host's diagnostics, one proxy for the whole module, made from the host's host-services component class.
class AAX_VHostServices : public AAX_IHostServices
{
public:
    // Throws ACF_E_POINTER as an int32_t when the host's factory query succeeds without a factory.
    explicit AAX_VHostServices (IACFUnknown* host);
    ~AAX_VHostServices() override = default;

    AAX_VHostServices (const AAX_VHostServices&) = delete;
    AAX_VHostServices& operator= (const AAX_VHostServices&) = delete;

    AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* note, int32_t flags) const override;
    AAX_Result Trace (int32_t priority, const char* message) const override;
    AAX_Result StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message) const override;

    // The module's start (host not null) and shutdown (host null): creates the process-wide proxy when there is
    // none, deletes it on shutdown, and otherwise keeps the one it has. A throwing constructor leaves none.
    static void Set (IACFUnknown* host);
    // The process-wide proxy, null while the module is not started.
    static AAX_VHostServices* Get();

private:
    AAX_CInterfacePtr<AAX_IACFHostServices> servicesV1;
    AAX_CInterfacePtr<AAX_IACFHostServices_V2> servicesV2;
    AAX_CInterfacePtr<AAX_IACFHostServices_V3> servicesV3;
};
