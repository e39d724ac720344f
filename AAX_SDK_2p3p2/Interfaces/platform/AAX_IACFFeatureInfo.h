/*
 * Host interface reporting one feature's support level and handing out its properties as an
 * IACFUnknown for the caller to query further.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "platform/IACFUnknown.h"

// The host's answer about one feature.
class AAX_IACFFeatureInfo : public IACFUnknown
{
public:
    virtual AAX_Result SupportLevel (AAX_ESupportLevel& outSupportLevel) const = 0;
    virtual AAX_Result AcquireProperties (IACFUnknown** outProperties) = 0;

protected:
    ~AAX_IACFFeatureInfo() = default;
};
