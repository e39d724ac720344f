/*
 * Presents a host page table through the library's page-table interface. tableV1 covers pages and
 * the parameter mapped at each page and slot. tableV2 adds name variations for parameters. Either
 * pointer can be empty, depending on which versions the host object answers. HasVersion1 exposes
 * whether the first one is filled.
 */
#pragma once

#include "AAX_CInterfacePtr.h"
#include "AAX_IPageTable.h"
#include "platform/AAX_IACFPageTable.h"

// A host page table over whichever versions the host object supplies; a null object gives an empty proxy.
class AAX_VPageTable : public AAX_IPageTable
{
public:
    explicit AAX_VPageTable (IACFUnknown* table);
    ~AAX_VPageTable() override = default;

    AAX_VPageTable (const AAX_VPageTable&) = delete;
    AAX_VPageTable& operator= (const AAX_VPageTable&) = delete;

    // Whether the host object answered page table version 1.
    bool HasVersion1() const { return static_cast<bool> (tableV1); }

    // The calls from Clear through MapParameterID match version 1 of the host interface; the rest
    // match version 2.
    AAX_Result Clear() override;
    AAX_Result Empty (AAX_CBoolean* outEmpty) const override;
    AAX_Result GetNumPages (int32_t* outNumPages) const override;
    AAX_Result InsertPage (int32_t page) override;
    AAX_Result RemovePage (int32_t page) override;
    AAX_Result GetNumMappedParameterIDs (int32_t page, int32_t* outNumParameters) const override;
    AAX_Result ClearMappedParameter (int32_t page, int32_t slot) override;
    AAX_Result GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* outParameterId) const override;
    AAX_Result MapParameterID (AAX_CParamID parameterId, int32_t page, int32_t slot) override;
    AAX_Result GetNumParametersWithNameVariations (int32_t* outNumParameters) const override;
    AAX_Result GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString* outParameterId) const override;
    AAX_Result GetNumNameVariationsForParameter (AAX_CParamID parameterId, int32_t* outNumVariations) const override;
    AAX_Result GetParameterNameVariationAtIndex (AAX_CParamID parameterId, int32_t index, AAX_IString* outName,
                                                 int32_t* outLength) const override;
    AAX_Result GetParameterNameVariationOfLength (AAX_CParamID parameterId, int32_t length,
                                                  AAX_IString* outName) const override;
    AAX_Result ClearParameterNameVariations() override;
    AAX_Result ClearNameVariationsForParameter (AAX_CParamID parameterId) override;
    AAX_Result SetParameterNameVariation (AAX_CParamID parameterId, const AAX_IString& name, int32_t length) override;

private:
    // Empty when the object does not answer version 1, including the null-object case that gives
    // an empty proxy.
    AAX_CInterfacePtr<AAX_IACFPageTable> tableV1;
    // Kept as a separate pointer rather than derived from tableV1, since a host object may answer
    // version 1 without version 2.
    AAX_CInterfacePtr<AAX_IACFPageTable_V2> tableV2;
};
