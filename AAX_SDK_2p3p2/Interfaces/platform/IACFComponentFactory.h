#pragma once

#include "platform/IACFUnknown.h"

// The host's factory of host-side objects; the library always passes a null outer object.
class IACFComponentFactory : public IACFUnknown
{
public:
    virtual ACFRESULT CreateComponent (const acfUID& classId, IACFUnknown* outer, const acfUID& interfaceId,
                                       void** outInterface) = 0;

protected:
    ~IACFComponentFactory() = default;
};
