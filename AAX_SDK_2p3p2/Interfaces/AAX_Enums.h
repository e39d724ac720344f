#pragma once

#include <cstdint>

// A channel layout: the layout index in the upper 16 bits, the channel count in the lower 16.
enum AAX_EStemFormat : int32_t
{
    AAX_eStemFormat_None = static_cast<int32_t> (0xFF9C0000u),
    AAX_eStemFormat_Any = static_cast<int32_t> (0xFFFF0000u)
};

enum AAX_EFrameRate : int32_t
{
    AAX_eFrameRate_Undeclared = 0
};

// How far the host supports a feature it is asked about.
enum AAX_ESupportLevel : int32_t
{
    AAX_eSupportLevel_ByProperty = 4
};
