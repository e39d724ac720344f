/*
 * Forwards traces and assertion failures from the library to the host services, and does nothing
 * when no host services exist.
 */
#include "AAX_Assert.h"

#include "AAX_Errors.h"
#include "AAX_VHostServices.h"

#include <cstdarg>
#include <cstdio>

namespace AAX
{
AAX_Result TraceToHost (int32_t priority, const char* format, ...)
{
    const auto* hostServices = AAX_VHostServices::Get();

    if (hostServices == nullptr)
        return AAX_SUCCESS;

    // On the caller's stack, so concurrent traces share nothing; vsnprintf never writes past it.
    char message[512];
    va_list arguments;
    va_start (arguments, format);
    // A null format prints as empty, and a longer message is cut to 511 characters plus its
    // terminator.
    const int written = std::vsnprintf (message, sizeof (message), format != nullptr ? format : "", arguments);
    va_end (arguments);

    if (written < 0)
        message[0] = '\0';

    return hostServices->Trace (priority, message);
}

void ReportAssertionFailure (const char* condition, const char* file, int32_t line)
{
    if (const auto* hostServices = AAX_VHostServices::Get())
        hostServices->HandleAssertFailure (file, line, condition, 1);
}
} // namespace AAX
