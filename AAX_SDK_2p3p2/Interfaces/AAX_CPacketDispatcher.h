#pragma once

#include "AAX.h"
#include "AAX_CPacket.h"
#include "AAX_CPacketHandler.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class AAX_IController;
class AAX_IEffectParameters;

// Turns parameter changes into data packets for the audio algorithm: each registered parameter identifier is tied
// to the packet of one algorithm port; a change marks its packets dirty, and a dispatch has every dirty packet
// filled by its handler and posted to the host through the controller.
//
// Registration, dirty marking, dispatch and destruction exclude each other across threads: value updates come from
// the host's main thread and dispatches from its coefficient requests. The lock is recursive, so a handler may
// mark packets dirty during a dispatch on the same thread. Whoever changes a parameter value that a handler reads
// should hold LockForUpdate() around the change and its SetDirty, so the dispatch never reads it half-written, and
// call nothing of the host's while holding it.
class AAX_CPacketDispatcher
{
public:
    AAX_CPacketDispatcher() = default;
    ~AAX_CPacketDispatcher();

    AAX_CPacketDispatcher (const AAX_CPacketDispatcher&) = delete;
    AAX_CPacketDispatcher& operator= (const AAX_CPacketDispatcher&) = delete;

    // Where packets are posted, and whose parameters the single-value handler reads; neither is owned.
    void Initialize (AAX_IController* controller, AAX_IEffectParameters* effectParameters);

    // Ties the identifier to the port's packet (created dirty on first use) with a copy of the handler; an
    // identifier may be registered several times, its registrations keep their order. A null identifier is refused.
    AAX_Result RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex port, const AAX_IPacketHandler& handler);
    // The same with the single-value handler, GenerateSingleValuePacket.
    AAX_Result RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex port);

    AAX_Result SetDirty (AAX_CParamID identifier);

    // Fills and posts every dirty packet once, in identifier order. A packet whose handler or post fails stays
    // dirty, so it goes out at the next dispatch; the first failure is the result even when later posts succeed.
    AAX_Result DispatchDirtyPackets();

    // Fills the packet with the parameter's value: a bool as a uint32 0 or 1, a float, an int32 or a double,
    // whichever the parameter holds first in that order.
    AAX_Result GenerateSingleValuePacket (AAX_CParamID identifier, AAX_CPacket& packet);

    [[nodiscard]] std::unique_lock<std::recursive_mutex> LockForUpdate();

private:
    struct Registration
    {
        AAX_CPacket* packet;
        std::unique_ptr<AAX_IPacketHandler> handler;
    };

    std::recursive_mutex mLock;
    std::map<AAX_CFieldIndex, std::unique_ptr<AAX_CPacket>> mPackets;
    std::multimap<std::string, Registration, std::less<>> mRegistrations;
    AAX_IController* mController = nullptr;
    AAX_IEffectParameters* mEffectParameters = nullptr;
    uint64_t mDispatchCount = 0;
};
