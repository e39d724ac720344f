#pragma once

#include "platform/acfUID.h"

// Features a plug-in may ask the host about while it describes itself.
inline constexpr acfUID AAXATTR_ClientFeature_StemFormat{
    0x729DD3E6, 0xD3DC, 0x484C, {0x91, 0x69, 0xF0, 0x64, 0xA0, 0x12, 0x60, 0x1D}};
