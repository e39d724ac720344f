#pragma once

#include "platform/acfUID.h"

class AAX_IFeatureInfo;

// Questions about the host asked while the plug-in describes itself; the caller owns the answer.
class AAX_IDescriptionHost
{
public:
    virtual ~AAX_IDescriptionHost() = default;

    virtual const AAX_IFeatureInfo* AcquireFeatureProperties (const acfUID& featureId) const = 0;
};
