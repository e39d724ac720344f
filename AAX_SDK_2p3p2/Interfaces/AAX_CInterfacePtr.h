#pragma once

#include "platform/ACFInterfaceIds.h"
#include "platform/IACFComponentFactory.h"

#include <utility>

// One counted reference to a host interface, released when it goes: proxies hold their host interfaces in these,
// so a proxy whose constructor throws part-way still releases what it had obtained.
template <typename Interface> class AAX_CInterfacePtr
{
public:
    AAX_CInterfacePtr() = default;
    ~AAX_CInterfacePtr() { Reset(); }

    AAX_CInterfacePtr (const AAX_CInterfacePtr&) = delete;
    AAX_CInterfacePtr& operator= (const AAX_CInterfacePtr&) = delete;

    // Asks object for the interface; a failed query leaves this null and its result is returned.
    ACFRESULT Query (IACFUnknown* object, const acfUID& interfaceId)
    {
        Reset();

        if (object == nullptr)
            return ACF_E_POINTER;

        void* answer = nullptr;
        const ACFRESULT result = object->QueryInterface (interfaceId, &answer);

        if (ACFSUCCEEDED (result))
            pointer = static_cast<Interface*> (answer);

        return result;
    }

    // Asks the host's factory for a new object of a class, seen through the interface.
    ACFRESULT Create (IACFComponentFactory* factory, const acfUID& classId, const acfUID& interfaceId)
    {
        Reset();

        if (factory == nullptr)
            return ACF_E_POINTER;

        void* answer = nullptr;
        const ACFRESULT result = factory->CreateComponent (classId, nullptr, interfaceId, &answer);

        if (ACFSUCCEEDED (result))
            pointer = static_cast<Interface*> (answer);

        return result;
    }

    // Holds a reference of its own to an object the caller keeps.
    void Share (Interface* object)
    {
        if (object != nullptr)
            object->AddRef();

        Reset();
        pointer = object;
    }

    void Reset()
    {
        if (pointer != nullptr)
            std::exchange (pointer, nullptr)->Release();
    }

    Interface* Get() const { return pointer; }
    Interface* operator->() const { return pointer; }
    explicit operator bool() const { return pointer != nullptr; }

private:
    Interface* pointer = nullptr;
};

// Asks the host object for its component factory. A query that succeeds without yielding a factory is the host's
// fault and is thrown as ACF_E_POINTER (an int32_t); a refused query leaves factory null and its result is returned.
inline ACFRESULT AAX_QueryComponentFactory (AAX_CInterfacePtr<IACFComponentFactory>& factory, IACFUnknown* host)
{
    const ACFRESULT result = factory.Query (host, IID_IACFComponentFactory);

    if (ACFSUCCEEDED (result) && !factory)
        throw static_cast<int32_t> (ACF_E_POINTER);

    return result;
}
