#pragma once

#include "AAX.h"
#include "platform/AAX_IACFEffectDescriptor.h"

// The host's collection of the package's effects: the root of the plug-in's description.
class AAX_IACFCollection : public IACFUnknown
{
public:
    // Four slots the library never calls, declared so that the ones it calls keep their positions.
    virtual AAX_Result UnusedSlot3() = 0;
    virtual AAX_Result UnusedSlot4() = 0;
    virtual AAX_Result UnusedSlot5() = 0;
    virtual AAX_Result UnusedSlot6() = 0;

    virtual AAX_Result AddEffect (const char* effectId, AAX_IACFEffectDescriptor* effectDescriptor) = 0;
    virtual AAX_Result SetManufacturerName (const char* name) = 0;
    virtual AAX_Result AddPackageName (const char* name) = 0;
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;
    virtual AAX_Result SetProperties (AAX_IACFPropertyMap* properties) = 0;

protected:
    ~AAX_IACFCollection() = default;
};
