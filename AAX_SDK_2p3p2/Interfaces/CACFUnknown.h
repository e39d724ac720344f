#pragma once

#include <atomic>

#include "platform/IACFUnknown.h"

// Base of every component the module hands to the host: reference counting, interface queries
// and aggregation. Calls through a component's primary interface go to its outer object, which
// is the component's own inner interface unless an aggregate supplied another.
class CACFUnknown
{
public:
    // Components that exist in the process, whatever their reference counts.
    static int32_t GetActiveObjectCount() noexcept;

    CACFUnknown (const CACFUnknown&) = delete;
    CACFUnknown& operator= (const CACFUnknown&) = delete;

protected:
    explicit CACFUnknown (IACFUnknown* outer = nullptr);
    virtual ~CACFUnknown();

    // Hook for work that must follow construction; nothing in the module calls it.
    virtual ACFRESULT FinalConstruct();
    // Hook called once, when the last reference goes, before the component is deleted.
    virtual void FinalRelease();
    virtual void DeleteThis();
    virtual ACFRESULT InternalQueryInterface (const acfUID& interfaceId, void** outInterface);
    virtual uint32_t InternalAddRef();
    virtual uint32_t InternalRelease();

    IACFUnknown* GetOuter() const noexcept { return mOuter; }
    IACFUnknown* GetInner() noexcept { return &mInner; }

private:
    // The component's own IACFUnknown, reaching the internal operations.
    class PrivateUnknown : public IACFUnknown
    {
    public:
        explicit PrivateUnknown (CACFUnknown& owner) : mOwner (owner) {}

        ACFRESULT QueryInterface (const acfUID& interfaceId, void** outInterface) override;
        uint32_t AddRef() override;
        uint32_t Release() override;

    private:
        CACFUnknown& mOwner;
    };

    std::atomic<int32_t> mReferenceCount{0};
    IACFUnknown* mOuter;
    PrivateUnknown mInner;
};
