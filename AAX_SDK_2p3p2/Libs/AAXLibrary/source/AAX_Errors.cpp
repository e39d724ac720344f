/*
 * Turns AAX result codes into text. ResultCodeName maps success, and a contiguous run of failure
 * codes, to their constant names through a table indexed by each code's distance from the first
 * failure code. ResultCodeNumberText prints the code's decimal value.
 */
#include "AAX_Errors.h"

#include <cstdio>
#include <iterator>

namespace
{
// The names of -20001 down to -20046, in that order.
constexpr const char* failureNames[] = {
    "AAX_ERROR_INVALID_PARAMETER_ID",
    "AAX_ERROR_INVALID_STRING_CONVERSION",
    "AAX_ERROR_INVALID_METER_INDEX",
    "AAX_ERROR_NULL_OBJECT",
    "AAX_ERROR_OLDER_VERSION",
    "AAX_ERROR_INVALID_CHUNK_INDEX",
    "AAX_ERROR_INVALID_CHUNK_ID",
    "AAX_ERROR_INCORRECT_CHUNK_SIZE",
    "AAX_ERROR_UNIMPLEMENTED",
    "AAX_ERROR_INVALID_PARAMETER_INDEX",
    "AAX_ERROR_NOT_INITIALIZED",
    "AAX_ERROR_ACF_ERROR",
    "AAX_ERROR_INVALID_METER_TYPE",
    "AAX_ERROR_CONTEXT_ALREADY_HAS_METERS",
    "AAX_ERROR_NULL_COMPONENT",
    "AAX_ERROR_PORT_ID_OUT_OF_RANGE",
    "AAX_ERROR_FIELD_TYPE_DOES_NOT_SUPPORT_DIRECT_ACCESS",
    "AAX_ERROR_DIRECT_ACCESS_OUT_OF_BOUNDS",
    "AAX_ERROR_FIFO_FULL",
    "AAX_ERROR_INITIALIZING_PACKET_STREAM_THREAD",
    "AAX_ERROR_POST_PACKET_FAILED",
    "AAX_RESULT_PACKET_STREAM_NOT_EMPTY",
    "AAX_RESULT_ADD_FIELD_UNSUPPORTED_FIELD_TYPE",
    "AAX_ERROR_MIXER_THREAD_FALLING_BEHIND",
    "AAX_ERROR_INVALID_FIELD_INDEX",
    "AAX_ERROR_MALFORMED_CHUNK",
    "AAX_ERROR_TOD_BEHIND",
    "AAX_RESULT_NEW_PACKET_POSTED",
    "AAX_ERROR_PLUGIN_NOT_AUTHORIZED",
    "AAX_ERROR_PLUGIN_NULL_PARAMETER",
    "AAX_ERROR_NOTIFICATION_FAILED",
    "AAX_ERROR_INVALID_VIEW_SIZE",
    "AAX_ERROR_SIGNED_INT_OVERFLOW",
    "AAX_ERROR_NO_COMPONENTS",
    "AAX_ERROR_DUPLICATE_EFFECT_ID",
    "AAX_ERROR_DUPLICATE_TYPE_ID",
    "AAX_ERROR_EMPTY_EFFECT_NAME",
    "AAX_ERROR_UNKNOWN_PLUGIN",
    "AAX_ERROR_PROPERTY_UNDEFINED",
    "AAX_ERROR_INVALID_PATH",
    "AAX_ERROR_UNKNOWN_ID",
    "AAX_ERROR_UNKNOWN_EXCEPTION",
    "AAX_ERROR_INVALID_ARGUMENT",
    "AAX_ERROR_NULL_ARGUMENT",
    "AAX_ERROR_INVALID_INTERNAL_DATA",
    "AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW",
};

// The range check below needs firstFailureCode to be the largest code of the run and
// lastFailureCode the smallest, with the table ordered from first to last.
constexpr AAX_Result firstFailureCode = AAX_ERROR_INVALID_PARAMETER_ID;
constexpr AAX_Result lastFailureCode = AAX_ERROR_ARGUMENT_BUFFER_OVERFLOW;
// Adding a code to the run without its name, or a name without its code, breaks this check at
// compile time.
static_assert (firstFailureCode - lastFailureCode + 1 == static_cast<AAX_Result> (std::size (failureNames)));
} // namespace

namespace AAX
{
const char* ResultCodeName (AAX_Result code)
{
    if (code == AAX_SUCCESS)
        return "AAX_SUCCESS";

    // The index is firstFailureCode - code, which is 0 for the first failure and grows by one per
    // step down. A code three below the first gives 3, the fourth name, AAX_ERROR_NULL_OBJECT.
    if (code <= firstFailureCode && code >= lastFailureCode)
        return failureNames[firstFailureCode - code];

    // Codes outside the run get this placeholder instead of reading past the table.
    return "<unknown error code>";
}

std::string ResultCodeNumberText (AAX_Result code)
{
    // Sized for INT32_MIN; "%ld" takes a long, which is wider than the code on 64-bit Linux.
    char text[12] = {};
    // The longest possible text, "-2147483648", is 11 characters, so with the terminator it fills
    // the buffer exactly.
    std::snprintf (text, sizeof (text), "%ld", static_cast<long> (code));
    return text;
}
} // namespace AAX
