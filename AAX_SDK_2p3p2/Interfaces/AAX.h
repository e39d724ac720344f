#pragma once

#include <cstdint>

// The library's basic value types, shared by its interfaces and by the host interfaces it calls.
using AAX_Result = int32_t;
using AAX_CBoolean = uint8_t;
using AAX_CParamID = const char*;
using AAX_CTypeID = uint32_t;
using AAX_CFieldIndex = int32_t;
using AAX_CSampleRate = float;
using AAX_CPropertyValue = int32_t;
using AAX_CProcPtrID = int32_t;

// A view size or position: vertical first, as the host reads it.
struct AAX_Point
{
    float vert = 0.0f;
    float horz = 0.0f;
};
