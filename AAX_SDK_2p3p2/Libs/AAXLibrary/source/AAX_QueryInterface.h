#pragma once

#include "platform/IACFUnknown.h"

// Asks an ACF object for one interface: a counted pointer, or null when the object is null or
// refuses. The query's result beyond that does not matter to the proxies.
template <typename Interface> Interface* AAX_QueryInterface (IACFUnknown* object, const acfUID& interfaceId)
{
    if (object == nullptr)
        return nullptr;

    void* result = nullptr;

    if (object->QueryInterface (interfaceId, &result) != ACF_OK)
        return nullptr;

    return static_cast<Interface*> (result);
}

// Drops a counted reference and forgets the pointer.
template <typename Interface> void AAX_ReleaseInterface (Interface*& pointer)
{
    if (pointer != nullptr)
        pointer->Release();

    pointer = nullptr;
}

#include "platform/ACFInterfaceIds.h"
#include "platform/IACFComponentFactory.h"

// The host's component factory, or null when the host object has none. A factory query that
// succeeds but yields nothing is the host's fault and is thrown as the ACF null-pointer result.
inline IACFComponentFactory* AAX_AcquireComponentFactory (IACFUnknown* host)
{
    if (host == nullptr)
        return nullptr;

    void* factory = nullptr;

    if (host->QueryInterface (IID_IACFComponentFactory, &factory) != ACF_OK)
        return nullptr;

    if (factory == nullptr)
        throw static_cast<int32_t> (ACF_E_POINTER);

    return static_cast<IACFComponentFactory*> (factory);
}

// Creates a host object through the factory; null when the factory refuses.
template <typename Interface>
Interface* AAX_CreateHostObject (IACFComponentFactory& factory, const acfUID& classId, const acfUID& interfaceId)
{
    void* result = nullptr;

    if (factory.CreateComponent (classId, nullptr, interfaceId, &result) != ACF_OK)
        return nullptr;

    return static_cast<Interface*> (result);
}
