/*
 * Wraps a host page table, which maps parameter IDs to numbered pages and slots and keeps
 * shortened name variations for parameters. The constructor queries two interface versions from
 * the same host object; page and slot calls go to the first version, and name-variation calls go
 * to the second. When the needed version is missing, each call returns AAX_ERROR_UNIMPLEMENTED.
 * The getters with numeric outputs first pass those outputs through AAX_ClearOut, so callers don't
 * read leftover values.
 */
#include "AAX_VPageTable.h"

#include "AAX_Errors.h"
#include "AAX_ProxyAnswers.h"
#include "platform/ACFInterfaceIds.h"

AAX_VPageTable::AAX_VPageTable (IACFUnknown* table)
{
    // The two queries are independent and either may fail alone, so a host with only the first
    // version still serves the page calls.
    tableV1.Query (table, IID_AAX_IACFPageTable);
    tableV2.Query (table, IID_AAX_IACFPageTable_V2);
}

AAX_Result AAX_VPageTable::Clear()
{
    // Clear and the other mutators have no outputs, so on the missing path they only report the
    // error.
    return tableV1 ? tableV1->Clear() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::Empty (AAX_CBoolean* outEmpty) const
{
    if (tableV1)
        return tableV1->Empty (outEmpty);

    // AAX_ClearOut runs only on the missing-interface path; when the host call itself fails, the
    // output is whatever the host left.
    AAX_ClearOut (outEmpty);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumPages (int32_t* outNumPages) const
{
    if (tableV1)
        return tableV1->GetNumPages (outNumPages);

    AAX_ClearOut (outNumPages);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::InsertPage (int32_t page)
{
    return tableV1 ? tableV1->InsertPage (page) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::RemovePage (int32_t page)
{
    return tableV1 ? tableV1->RemovePage (page) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumMappedParameterIDs (int32_t page, int32_t* outNumParameters) const
{
    if (tableV1)
        return tableV1->GetNumMappedParameterIDs (page, outNumParameters);

    AAX_ClearOut (outNumParameters);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearMappedParameter (int32_t page, int32_t slot)
{
    return tableV1 ? tableV1->ClearMappedParameter (page, slot) : AAX_ERROR_UNIMPLEMENTED;
}

// String outputs are left as they are when the version is missing; only numeric outputs are
// cleared.
AAX_Result AAX_VPageTable::GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* outParameterId) const
{
    return tableV1 ? tableV1->GetMappedParameterID (page, slot, outParameterId) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::MapParameterID (AAX_CParamID parameterId, int32_t page, int32_t slot)
{
    return tableV1 ? tableV1->MapParameterID (parameterId, page, slot) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumParametersWithNameVariations (int32_t* outNumParameters) const
{
    if (tableV2)
        return tableV2->GetNumParametersWithNameVariations (outNumParameters);

    AAX_ClearOut (outNumParameters);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString* outParameterId) const
{
    return tableV2 ? tableV2->GetNameVariationParameterIDAtIndex (index, outParameterId) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetNumNameVariationsForParameter (AAX_CParamID parameterId, int32_t* outNumVariations) const
{
    if (tableV2)
        return tableV2->GetNumNameVariationsForParameter (parameterId, outNumVariations);

    AAX_ClearOut (outNumVariations);
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::GetParameterNameVariationAtIndex (AAX_CParamID parameterId, int32_t index,
                                                             AAX_IString* outName, int32_t* outLength) const
{
    if (tableV2)
        return tableV2->GetParameterNameVariationAtIndex (parameterId, index, outName, outLength);

    // Only the length is cleared here; outName is left unchanged.
    AAX_ClearOut (outLength);
    return AAX_ERROR_UNIMPLEMENTED;
}

// Here the length is an input that picks the variation, whereas the call above returns it through
// outLength.
AAX_Result AAX_VPageTable::GetParameterNameVariationOfLength (AAX_CParamID parameterId, int32_t length,
                                                              AAX_IString* outName) const
{
    return tableV2 ? tableV2->GetParameterNameVariationOfLength (parameterId, length, outName)
                   : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearParameterNameVariations()
{
    return tableV2 ? tableV2->ClearParameterNameVariations() : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::ClearNameVariationsForParameter (AAX_CParamID parameterId)
{
    return tableV2 ? tableV2->ClearNameVariationsForParameter (parameterId) : AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_VPageTable::SetParameterNameVariation (AAX_CParamID parameterId, const AAX_IString& name, int32_t length)
{
    return tableV2 ? tableV2->SetParameterNameVariation (parameterId, name, length) : AAX_ERROR_UNIMPLEMENTED;
}
