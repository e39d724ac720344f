#pragma once

#include <cstdint>

// A 16-byte interface or class identifier in the usual GUID layout (native byte order for the three words).
struct acfUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

constexpr bool operator== (const acfUID& a, const acfUID& b) noexcept
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;

    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;

    return true;
}

constexpr bool operator!= (const acfUID& a, const acfUID& b) noexcept
{
    return !(a == b);
}
