/*
 * Host interface for a map from integer property numbers to values, in three versions: single
 * values, then arrays of identifiers, then pointer values.
 */
#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

// A host set of numbered properties; identifiers are the host's property numbers.
class AAX_IACFPropertyMap : public IACFUnknown
{
public:
    // The Get calls return AAX_CBoolean, unlike the Add and Remove calls, which return AAX_Result.
    virtual AAX_CBoolean GetProperty (int32_t propertyId, AAX_CPropertyValue* outValue) const = 0;
    virtual AAX_Result AddProperty (int32_t propertyId, AAX_CPropertyValue value) = 0;
    virtual AAX_Result RemoveProperty (int32_t propertyId) = 0;

protected:
    ~AAX_IACFPropertyMap() = default;
};

class AAX_IACFPropertyMap_V2 : public AAX_IACFPropertyMap
{
public:
    // values is an untyped pointer to numValues entries; the matching Get returns both through out
    // pointers.
    virtual AAX_Result AddPropertyWithIDArray (int32_t propertyId, const void* values, uint32_t numValues) = 0;
    virtual AAX_CBoolean GetPropertyWithIDArray (int32_t propertyId, const void** outValues,
                                                 uint32_t* outNumValues) const = 0;

protected:
    ~AAX_IACFPropertyMap_V2() = default;
};

class AAX_IACFPropertyMap_V3 : public AAX_IACFPropertyMap_V2
{
public:
    // Only this version can hold pointer values; with earlier versions, pointers have no place in
    // the host map.
    virtual AAX_CBoolean GetPointerProperty (int32_t propertyId, const void** outValue) const = 0;
    virtual AAX_Result AddPointerProperty (int32_t propertyId, const void* value) = 0;

protected:
    ~AAX_IACFPropertyMap_V3() = default;
};
