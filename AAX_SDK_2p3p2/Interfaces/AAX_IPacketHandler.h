#pragma once

#include "AAX.h"

class AAX_CPacket;

// Fills a packet for one parameter identifier when the packet is about to be posted.
class AAX_IPacketHandler
{
public:
    virtual ~AAX_IPacketHandler() = default;

    // A copy owned by the caller.
    virtual AAX_IPacketHandler* Clone() const = 0;
    virtual AAX_Result CallHandler (AAX_CParamID identifier, AAX_CPacket& packet) const = 0;
};
