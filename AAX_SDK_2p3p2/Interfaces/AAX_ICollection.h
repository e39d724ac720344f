/*
 * Declares the abstract collection a plug-in describes itself into. Its factory methods hand out
 * effect descriptors and property maps, of the types that AddEffect and SetProperties take back,
 * while names and version are set directly.
 */
#pragma once

#include "AAX.h"

class AAX_IEffectDescriptor;
class AAX_IPropertyMap;
class AAX_IDescriptionHost;
class IACFUnknown;

// The package being described: its effects, manufacturer, names and version.
class AAX_ICollection
{
public:
    virtual ~AAX_ICollection() = default;

    virtual AAX_IEffectDescriptor* NewDescriptor() = 0;
    virtual AAX_Result AddEffect (const char* effectId, AAX_IEffectDescriptor* descriptor) = 0;
    virtual AAX_Result SetManufacturerName (const char* name) = 0;
    virtual AAX_Result AddPackageName (const char* name) = 0;
    virtual AAX_Result SetPackageVersion (uint32_t version) = 0;
    virtual AAX_IPropertyMap* NewPropertyMap() = 0;
    virtual AAX_Result SetProperties (AAX_IPropertyMap* properties) = 0;
    virtual AAX_IDescriptionHost* DescriptionHost() = 0;
    // A const overload, so a const collection can still reach its description host.
    virtual const AAX_IDescriptionHost* DescriptionHost() const = 0;
    virtual IACFUnknown* HostDefinition() const = 0;
};
