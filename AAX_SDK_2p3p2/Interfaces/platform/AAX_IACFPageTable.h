/*
 * Host interface for a control-surface page table. Version 1 manages the pages and which parameter
 * identifier is mapped at each page and slot. Version 2 manages name variations for parameters,
 * which are reached by index across parameters, by index within one parameter, or by length.
 * AAX_IString is only forward-declared here, because only pointers and references to it appear.
 */
#pragma once

#include "AAX.h"
#include "platform/IACFUnknown.h"

class AAX_IString;

// A host page table: the mapping of parameters onto control-surface pages, and their short names.
class AAX_IACFPageTable : public IACFUnknown
{
public:
    virtual AAX_Result Clear() = 0;
    virtual AAX_Result Empty (AAX_CBoolean* outEmpty) const = 0;
    virtual AAX_Result GetNumPages (int32_t* outNumPages) const = 0;
    virtual AAX_Result InsertPage (int32_t page) = 0;
    virtual AAX_Result RemovePage (int32_t page) = 0;
    virtual AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* outNumParameters) const = 0;
    virtual AAX_Result ClearMappedParameter (int32_t page, int32_t slot) = 0;
    // Writes the mapped identifier into the caller's string object rather than returning it.
    virtual AAX_Result GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* outParameterId) const = 0;
    virtual AAX_Result MapParameterID (AAX_CParamID parameterId, int32_t page, int32_t slot) = 0;

protected:
    ~AAX_IACFPageTable() = default;
};

class AAX_IACFPageTable_V2 : public AAX_IACFPageTable
{
public:
    virtual AAX_Result GetNumParametersWithNameVariations (int32_t* outNumParameters) const = 0;
    virtual AAX_Result GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString* outParameterId) const = 0;
    virtual AAX_Result GetNumNameVariationsForParameter (AAX_CParamID parameterId, int32_t* outNumVariations) const = 0;
    // index selects among one parameter's variations, and that variation's length comes back
    // through outLength.
    virtual AAX_Result GetParameterNameVariationAtIndex (AAX_CParamID parameterId, int32_t index, AAX_IString* outName,
                                                         int32_t* outLength) const = 0;
    virtual AAX_Result GetParameterNameVariationOfLength (AAX_CParamID parameterId, int32_t length,
                                                          AAX_IString* outName) const = 0;
    virtual AAX_Result ClearParameterNameVariations() = 0;
    virtual AAX_Result ClearNameVariationsForParameter (AAX_CParamID parameterId) = 0;
    // Takes the name by const reference, so the string is read here, never filled.
    virtual AAX_Result SetParameterNameVariation (AAX_CParamID parameterId, const AAX_IString& name,
                                                  int32_t length) = 0;

protected:
    ~AAX_IACFPageTable_V2() = default;
};
