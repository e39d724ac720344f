#pragma once

#include <cstdint>

// ACF results are signed 32-bit values; the failure codes are written as their unsigned bit patterns.
using ACFRESULT = int32_t;

constexpr ACFRESULT ACF_OK = 0;
constexpr ACFRESULT ACF_E_NOINTERFACE = static_cast<ACFRESULT> (0x80000004u);
constexpr ACFRESULT ACF_E_POINTER = static_cast<ACFRESULT> (0x80000005u);
constexpr ACFRESULT ACF_E_UNEXPECTED = static_cast<ACFRESULT> (0x8000FFFFu);

constexpr bool ACFSUCCEEDED (ACFRESULT result) noexcept
{
    return result >= 0;
}

constexpr bool ACFFAILED (ACFRESULT result) noexcept
{
    return result < 0;
}
