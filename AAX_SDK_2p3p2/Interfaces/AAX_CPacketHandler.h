#pragma once

#include "AAX_Errors.h"
#include "AAX_IPacketHandler.h"

// A packet handler that calls a member operation of its target: one taking the identifier and the packet, which
// takes precedence, or one taking the packet alone.
template <typename Target> class AAX_CPacketHandler : public AAX_IPacketHandler
{
public:
    using PacketCallback = AAX_Result (Target::*) (AAX_CPacket&);
    using IdentifierCallback = AAX_Result (Target::*) (AAX_CParamID, AAX_CPacket&);

    AAX_CPacketHandler (Target* target, PacketCallback callback) : mTarget (target), mPacketCallback (callback) {}
    AAX_CPacketHandler (Target* target, IdentifierCallback callback) : mTarget (target), mIdentifierCallback (callback)
    {
    }

    AAX_IPacketHandler* Clone() const override { return new AAX_CPacketHandler (*this); }

    AAX_Result CallHandler (AAX_CParamID identifier, AAX_CPacket& packet) const override
    {
        if (mTarget == nullptr)
            return AAX_ERROR_NULL_OBJECT;

        if (mIdentifierCallback != nullptr)
            return (mTarget->*mIdentifierCallback) (identifier, packet);

        if (mPacketCallback != nullptr)
            return (mTarget->*mPacketCallback) (packet);

        return AAX_ERROR_NULL_OBJECT;
    }

private:
    Target* mTarget;
    PacketCallback mPacketCallback = nullptr;
    IdentifierCallback mIdentifierCallback = nullptr;
};
