/*
 * Declares the abstract interface for a map from AAX_EProperty keys to plain values, pointers or
 * id arrays.
 */
#pragma once

#include "AAX.h"
#include "AAX_Enums.h"

class IACFUnknown;

// A set of numbered properties of a component, an effect or the collection.
class AAX_IPropertyMap
{
public:
    virtual ~AAX_IPropertyMap() = default;

    // The getters answer with an AAX_CBoolean and write through their out pointers, while the
    // adders answer an AAX_Result.
    virtual AAX_CBoolean GetProperty (AAX_EProperty propertyId, AAX_CPropertyValue* outValue) const = 0;
    virtual AAX_CBoolean GetPointerProperty (AAX_EProperty propertyId, const void** outValue) const = 0;
    virtual AAX_Result AddProperty (AAX_EProperty propertyId, AAX_CPropertyValue value) = 0;
    virtual AAX_Result AddPointerProperty (AAX_EProperty propertyId, void* value) = 0;
    // Overloads on constness let both kinds of pointer be stored.
    virtual AAX_Result AddPointerProperty (AAX_EProperty propertyId, const void* value) = 0;
    virtual AAX_Result RemoveProperty (AAX_EProperty propertyId) = 0;
    // ids is untyped; count gives its number of entries.
    virtual AAX_Result AddPropertyWithIDArray (AAX_EProperty propertyId, const void* ids, uint32_t count) = 0;
    virtual AAX_CBoolean GetPropertyWithIDArray (AAX_EProperty propertyId, const void** outIds,
                                                 uint32_t* outCount) const = 0;
    virtual IACFUnknown* GetIUnknown() = 0;
};
