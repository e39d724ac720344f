#pragma once

// A proxy that answers for a missing host interface writes a zero into the caller's out parameter, so the caller
// never reads memory that nobody wrote.
template <typename Value> void AAX_ClearOut (Value* out)
{
    if (out != nullptr)
        *out = Value{};
}
