#pragma once

#include "platform/ACFResult.h"
#include "platform/acfUID.h"

// The base of every ACF interface. Host-facing interfaces carry no virtual destructor: it would shift every slot.
class IACFUnknown
{
public:
    virtual ACFRESULT QueryInterface (const acfUID& interfaceId, void** outInterface) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IACFUnknown() = default;
};
