#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

// Answers what the host supports while the plug-in describes itself.
class AAX_IACFDescriptionHost : public IACFUnknown
{
public:
    virtual AAX_Result AcquireFeatureProperties (const acfUID& featureId, IACFUnknown** outFeatureInfo) = 0;

protected:
    ~AAX_IACFDescriptionHost() = default;
};
