/*
 * Collects parameter-driven data packets and posts them to the host controller. RegisterPacket
 * creates one packet per port and ties it to an identifier through a cloned handler. SetDirty
 * marks every packet tied to an identifier. DispatchDirtyPackets lets each dirty packet's handler
 * fill it and then posts it. Without a controller from Initialize, every dirty packet fails with
 * AAX_ERROR_NULL_OBJECT and stays dirty. Every entry point takes the same recursive mutex.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_Errors.h"
#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_IParameter.h"

// Registrations hold raw pointers into mPackets, so they are cleared first, while the packets they
// point at still exist.
AAX_CPacketDispatcher::~AAX_CPacketDispatcher()
{
    const std::lock_guard<std::recursive_mutex> held (mLock);
    mRegistrations.clear();
    mPackets.clear();
}

void AAX_CPacketDispatcher::Initialize (AAX_IController* controller, AAX_IEffectParameters* effectParameters)
{
    const std::lock_guard<std::recursive_mutex> held (mLock);
    mController = controller;
    mEffectParameters = effectParameters;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex port,
                                                  const AAX_IPacketHandler& handler)
{
    if (identifier == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    const std::lock_guard<std::recursive_mutex> held (mLock);

    // Identifiers registered on the same port share one packet, so marking any one of them dirty
    // marks it for all.
    auto& packet = mPackets[port];
    if (packet == nullptr)
        packet = std::make_unique<AAX_CPacket> (port);

    // A multimap inserts after the entries of an equal key, so registrations of one identifier keep their order.
    mRegistrations.emplace (identifier,
                            Registration{packet.get(), std::unique_ptr<AAX_IPacketHandler> (handler.Clone())});
    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID identifier, AAX_CFieldIndex port)
{
    // The temporary handler is cloned by the overload above, so it may be destroyed once this call
    // returns.
    return RegisterPacket (
        identifier, port,
        AAX_CPacketHandler<AAX_CPacketDispatcher> (this, &AAX_CPacketDispatcher::GenerateSingleValuePacket));
}

// A null or unregistered identifier changes nothing and still returns AAX_SUCCESS.
AAX_Result AAX_CPacketDispatcher::SetDirty (AAX_CParamID identifier)
{
    if (identifier == nullptr)
        return AAX_SUCCESS;

    const std::lock_guard<std::recursive_mutex> held (mLock);
    const auto range = mRegistrations.equal_range (identifier);

    for (auto registration = range.first; registration != range.second; ++registration)
        registration->second.packet->SetDirty (true);

    return AAX_SUCCESS;
}

AAX_Result AAX_CPacketDispatcher::DispatchDirtyPackets()
{
    const std::lock_guard<std::recursive_mutex> held (mLock);
    // Each call gets a fresh number, and each packet is stamped with it. A packet shared by
    // several registrations is therefore filled and posted only by the first dirty registration
    // met in this pass.
    const uint64_t dispatch = ++mDispatchCount;
    AAX_Result firstFailure = AAX_SUCCESS;

    for (auto& [identifier, registration] : mRegistrations)
    {
        auto& packet = *registration.packet;

        if (!packet.IsDirty() || packet.mLastDispatch == dispatch)
            continue;

        // Clean before the handler runs, so that a change marked while it fills the packet is not lost.
        packet.mLastDispatch = dispatch;
        packet.SetDirty (false);

        AAX_Result result = registration.handler->CallHandler (identifier.c_str(), packet);

        if (result == AAX_SUCCESS)
            result = mController != nullptr ? mController->PostPacket (static_cast<uint32_t> (packet.GetID()),
                                                                       packet.GetData(), packet.GetSize())
                                            : AAX_ERROR_NULL_OBJECT;

        // A failure does not stop the loop. A packet made dirty again keeps this pass's stamp, so
        // it is retried on the next call.
        if (result != AAX_SUCCESS)
        {
            // The algorithm still holds the old value: send it again next time, and say so now.
            packet.SetDirty (true);

            if (firstFailure == AAX_SUCCESS)
                firstFailure = result;
        }
    }

    return firstFailure;
}

// The getters are tried as bool, float, int32, then double, and the first that succeeds picks the
// packet's type.
AAX_Result AAX_CPacketDispatcher::GenerateSingleValuePacket (AAX_CParamID identifier, AAX_CPacket& packet)
{
    AAX_IParameter* parameter = nullptr;

    if (mEffectParameters == nullptr || mEffectParameters->GetParameter (identifier, &parameter) != AAX_SUCCESS ||
        parameter == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    bool boolValue = false;
    float floatValue = 0.0f;
    int32_t int32Value = 0;
    double doubleValue = 0.0;

    if (parameter->GetValueAsBool (&boolValue))
        packet.SetValue (static_cast<uint32_t> (boolValue ? 1 : 0));
    else if (parameter->GetValueAsFloat (&floatValue))
        packet.SetValue (floatValue);
    else if (parameter->GetValueAsInt32 (&int32Value))
        packet.SetValue (int32Value);
    else if (parameter->GetValueAsDouble (&doubleValue))
        packet.SetValue (doubleValue);
    else
        return AAX_ERROR_NULL_OBJECT;

    return AAX_SUCCESS;
}

// The returned lock holds the mutex until it is destroyed, so a caller can make several SetDirty
// calls with no dispatch between them.
std::unique_lock<std::recursive_mutex> AAX_CPacketDispatcher::LockForUpdate()
{
    return std::unique_lock<std::recursive_mutex> (mLock);
}
