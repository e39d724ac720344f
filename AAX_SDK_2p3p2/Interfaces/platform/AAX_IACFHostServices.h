/*
 * Host diagnostics in three versions, each adding one call. Version 1 gives assertion reports and
 * trace output. Version 2 adds a stack trace with its own priority. Version 3 adds assertion
 * handling with flags.
 */
#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

// The host's diagnostics: assertion reports and trace output.
class AAX_IACFHostServices : public IACFUnknown
{
public:
    virtual AAX_Result Assert (const char* file, int32_t line, const char* note) = 0;
    virtual AAX_Result Trace (int32_t priority, const char* message) = 0;

protected:
    ~AAX_IACFHostServices() = default;
};

class AAX_IACFHostServices_V2 : public AAX_IACFHostServices
{
public:
    virtual AAX_Result StackTrace (int32_t tracePriority, int32_t stackTracePriority, const char* message) = 0;

protected:
    ~AAX_IACFHostServices_V2() = default;
};

class AAX_IACFHostServices_V3 : public AAX_IACFHostServices_V2
{
public:
    // Takes the same file, line and note as Assert, plus flags, which only this version accepts.
    virtual AAX_Result HandleAssertFailure (const char* file, int32_t line, const char* note, int32_t flags) = 0;

protected:
    ~AAX_IACFHostServices_V3() = default;
};
