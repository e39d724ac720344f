/*
 * Stands in for the host's page table, versions 1 and 2 of its interface. Each slot only logs its
 * call under "pageTable" and returns the result set for that slot; nothing is written through its
 * output pointers. Slots are numbered from 3, after the three IACFUnknown slots, in the order the
 * interface declares them. A test reads the log, and with SetResult picks what a slot answers; by
 * default Clear returns 1003 and SetParameterNameVariation 1019.
 */
#include "TestHostPageTable.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* pageTable = "pageTable";
} // namespace

TestHostPageTable::TestHostPageTable (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    // The IACFUnknown answer is the pointer Unknown() gives, the one the library receives, and the
    // versioned identifiers point at the matching bases of this same object, so every query
    // resolves to this one object.
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFPageTable, static_cast<AAX_IACFPageTable*> (this));
    Offer (IID_AAX_IACFPageTable_V2, static_cast<AAX_IACFPageTable_V2*> (this));
}

AAX_Result TestHostPageTable::Clear()
{
    return Record (pageTable, 3);
}

AAX_Result TestHostPageTable::Empty (AAX_CBoolean* outEmpty) const
{
    // Output pointers are logged by address and neither read nor written, so a test can check
    // which variable the library passed, while that variable keeps whatever the library put in it.
    return Record (pageTable, 4, TestArguments (outEmpty));
}

AAX_Result TestHostPageTable::GetNumPages (int32_t* outNumPages) const
{
    return Record (pageTable, 5, TestArguments (outNumPages));
}

AAX_Result TestHostPageTable::InsertPage (int32_t page)
{
    return Record (pageTable, 6, TestArguments (page));
}

AAX_Result TestHostPageTable::RemovePage (int32_t page)
{
    return Record (pageTable, 7, TestArguments (page));
}

AAX_Result TestHostPageTable::GetNumMappedParameterIDs (int32_t page, int32_t* outNumParameters) const
{
    return Record (pageTable, 8, TestArguments (page, outNumParameters));
}

AAX_Result TestHostPageTable::ClearMappedParameter (int32_t page, int32_t slot)
{
    return Record (pageTable, 9, TestArguments (page, slot));
}

AAX_Result TestHostPageTable::GetMappedParameterID (int32_t page, int32_t slot, AAX_IString* outParameterId) const
{
    return Record (pageTable, 10, TestArguments (page, slot, outParameterId));
}

AAX_Result TestHostPageTable::MapParameterID (AAX_CParamID parameterId, int32_t page, int32_t slot)
{
    // Arguments are joined with commas in parameter order, so this logs the identifier, then the
    // page, then the slot.
    return Record (pageTable, 11, TestArguments (parameterId, page, slot));
}

AAX_Result TestHostPageTable::GetNumParametersWithNameVariations (int32_t* outNumParameters) const
{
    return Record (pageTable, 12, TestArguments (outNumParameters));
}

AAX_Result TestHostPageTable::GetNameVariationParameterIDAtIndex (int32_t index, AAX_IString* outParameterId) const
{
    return Record (pageTable, 13, TestArguments (index, outParameterId));
}

AAX_Result TestHostPageTable::GetNumNameVariationsForParameter (AAX_CParamID parameterId,
                                                                int32_t* outNumVariations) const
{
    return Record (pageTable, 14, TestArguments (parameterId, outNumVariations));
}

AAX_Result TestHostPageTable::GetParameterNameVariationAtIndex (AAX_CParamID parameterId, int32_t index,
                                                                AAX_IString* outName, int32_t* outLength) const
{
    return Record (pageTable, 15, TestArguments (parameterId, index, outName, outLength));
}

AAX_Result TestHostPageTable::GetParameterNameVariationOfLength (AAX_CParamID parameterId, int32_t length,
                                                                 AAX_IString* outName) const
{
    return Record (pageTable, 16, TestArguments (parameterId, length, outName));
}

AAX_Result TestHostPageTable::ClearParameterNameVariations()
{
    return Record (pageTable, 17);
}

AAX_Result TestHostPageTable::ClearNameVariationsForParameter (AAX_CParamID parameterId)
{
    return Record (pageTable, 18, TestArguments (parameterId));
}

AAX_Result TestHostPageTable::SetParameterNameVariation (AAX_CParamID parameterId, const AAX_IString& name,
                                                         int32_t length)
{
    // No TestArgument overload takes an AAX_IString, so the name is logged by its address; the
    // text of the variation itself is not recorded.
    return Record (pageTable, 19, TestArguments (parameterId, static_cast<const void*> (&name), length));
}
