#pragma once

#include "AAX.h"

// Turns parameter changes into data packets for the audio algorithm. Not in service yet:
// registering answers AAX_ERROR_UNIMPLEMENTED.
class AAX_CPacketDispatcher
{
public:
    AAX_Result RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex portId);
};
