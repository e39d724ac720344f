#pragma once

#include "AAX.h"
#include "AAX_Enums.h"
#include "platform/acfUID.h"

class AAX_IPropertyMap;

// The host's answer about one feature; the caller owns the property map it acquires.
class AAX_IFeatureInfo
{
public:
    virtual ~AAX_IFeatureInfo() = default;

    virtual AAX_Result SupportLevel (AAX_ESupportLevel& outLevel) const = 0;
    virtual const AAX_IPropertyMap* AcquireProperties() const = 0;
    virtual const acfUID& ID() const = 0;
};
