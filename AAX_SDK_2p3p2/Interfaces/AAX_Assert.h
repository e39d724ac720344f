#pragma once

#include "AAX.h"

// Trace priorities handed to the host unchanged.
enum AAX_ETracePriority : int32_t
{
    // The registration routine's, the chunk writer's and the description proxies' traces.
    AAX_eTracePriority_Library = 0x08000000,
    AAX_eTracePriority_CheckedResult = 0x04000000
};

// Lets the compiler check trace formats against their arguments.
#if defined(__GNUC__)
#define AAX_TRACE_FORMAT __attribute__ ((format (printf, 2, 3)))
#else
#define AAX_TRACE_FORMAT
#endif

namespace AAX
{
// Formats the line (at most 511 characters) and hands it to the host's trace; 0 without a host-services proxy.
AAX_Result TraceToHost (int32_t priority, const char* format, ...) AAX_TRACE_FORMAT;

// Tells the host of a failed condition. The caller always carries on: a report never stops or changes it.
void ReportAssertionFailure (const char* condition, const char* file, int32_t line);
} // namespace AAX

#define AAX_ASSERT(condition)                                                                                          \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(condition))                                                                                              \
            AAX::ReportAssertionFailure (#condition, __FILE__, __LINE__);                                              \
    } while (false)
