/*
 * Gives host-visible objects a reference-counted base in the COM style. An inner PrivateUnknown
 * forwards QueryInterface, AddRef and Release to the owner, and mOuter points to an aggregating
 * outer object or, when none is given, to that inner one. When the count drops to zero,
 * FinalRelease runs and then DeleteThis frees the object. A process-wide atomic counter tracks how
 * many instances are alive.
 */
#include "CACFUnknown.h"

#include "platform/ACFInterfaceIds.h"

namespace
{
std::atomic<int32_t> activeObjectCount{0};
} // namespace

int32_t CACFUnknown::GetActiveObjectCount() noexcept
{
    return activeObjectCount.load();
}

CACFUnknown::CACFUnknown (IACFUnknown* outer) : mOuter (outer != nullptr ? outer : &mInner), mInner (*this)
{
    ++activeObjectCount;
}

CACFUnknown::~CACFUnknown()
{
    --activeObjectCount;
}

ACFRESULT CACFUnknown::FinalConstruct()
{
    return ACF_OK;
}

void CACFUnknown::FinalRelease() {}

void CACFUnknown::DeleteThis()
{
    delete this;
}

ACFRESULT CACFUnknown::InternalQueryInterface (const acfUID& interfaceId, void** outInterface)
{
    if (outInterface == nullptr)
        return ACF_E_POINTER;

    *outInterface = nullptr;

    // The base answers only IID_IACFUnknown; any other ID gives ACF_E_NOINTERFACE, with the out
    // pointer already set to nullptr.
    if (interfaceId != IID_IACFUnknown)
        return ACF_E_NOINTERFACE;

    *outInterface = static_cast<IACFUnknown*> (&mInner);
    mInner.AddRef();
    return ACF_OK;
}

uint32_t CACFUnknown::InternalAddRef()
{
    return static_cast<uint32_t> (++mReferenceCount);
}

uint32_t CACFUnknown::InternalRelease()
{
    const auto count = --mReferenceCount;

    if (count == 0)
    {
        FinalRelease();
        DeleteThis();
    }

    return static_cast<uint32_t> (count);
}

ACFRESULT CACFUnknown::PrivateUnknown::QueryInterface (const acfUID& interfaceId, void** outInterface)
{
    return mOwner.InternalQueryInterface (interfaceId, outInterface);
}

uint32_t CACFUnknown::PrivateUnknown::AddRef()
{
    return mOwner.InternalAddRef();
}

uint32_t CACFUnknown::PrivateUnknown::Release()
{
    return mOwner.InternalRelease();
}
