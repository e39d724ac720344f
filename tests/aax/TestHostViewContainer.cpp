/*
 * Stands in for the host window that holds the editor, versions 1 and 2. The mouse and size slots
 * log under "viewContainer" and return their set result. The type and pointer slots log, then
 * return the public field type and the address of nativeView. A test therefore controls what kind
 * of view the editor believes it got, and can compare the pointer the editor used.
 */
#include "TestHostViewContainer.h"

#include "platform/ACFInterfaceIds.h"

#include <utility>

namespace
{
constexpr const char* viewContainer = "viewContainer";
} // namespace

TestHostViewContainer::TestHostViewContainer (TestLedger& ledgerToUse, std::string name, uint32_t heldByTest)
    : TestHostObject (ledgerToUse, std::move (name), heldByTest)
{
    Offer (IID_IACFUnknown, Unknown());
    Offer (IID_AAX_IACFViewContainer, static_cast<AAX_IACFViewContainer*> (this));
    Offer (IID_AAX_IACFViewContainer_V2, static_cast<AAX_IACFViewContainer_V2*> (this));
}

int32_t TestHostViewContainer::GetType()
{
    Record (viewContainer, 3);
    // Record's result is discarded because this slot answers the view type, not a result code.
    return type;
}

void* TestHostViewContainer::GetPtr()
{
    Record (viewContainer, 4);
    // The member's address stays the same for the object's life, so every call hands out the same
    // pointer.
    return &nativeView;
}

AAX_Result TestHostViewContainer::GetModifiers (uint32_t* outModifiers)
{
    return Record (viewContainer, 5, TestArguments (outModifiers));
}

AAX_Result TestHostViewContainer::SetViewSize (const AAX_Point& size)
{
    // AAX_Point's coordinates are logged as doubles, vertical first: a size with vert 300 and horz
    // 400 logs 300 before 400.
    return Record (viewContainer, 6, TestArguments (static_cast<double> (size.vert), static_cast<double> (size.horz)));
}

AAX_Result TestHostViewContainer::HandleParameterMouseDown (AAX_CParamID parameterId, uint32_t modifiers)
{
    return Record (viewContainer, 7, TestArguments (parameterId, modifiers));
}

AAX_Result TestHostViewContainer::HandleParameterMouseDrag (AAX_CParamID parameterId, uint32_t modifiers)
{
    return Record (viewContainer, 8, TestArguments (parameterId, modifiers));
}

AAX_Result TestHostViewContainer::HandleParameterMouseUp (AAX_CParamID parameterId, uint32_t modifiers)
{
    return Record (viewContainer, 9, TestArguments (parameterId, modifiers));
}

AAX_Result TestHostViewContainer::HandleMultipleParametersMouseDown (const AAX_CParamID* parameterIds,
                                                                     uint32_t numParameters, uint32_t modifiers)
{
    // The identifier array is logged by its address, together with its count; the identifiers
    // themselves are not read.
    return Record (viewContainer, 10, TestArguments (parameterIds, numParameters, modifiers));
}

AAX_Result TestHostViewContainer::HandleMultipleParametersMouseDrag (const AAX_CParamID* parameterIds,
                                                                     uint32_t numParameters, uint32_t modifiers)
{
    return Record (viewContainer, 11, TestArguments (parameterIds, numParameters, modifiers));
}

AAX_Result TestHostViewContainer::HandleMultipleParametersMouseUp (const AAX_CParamID* parameterIds,
                                                                   uint32_t numParameters, uint32_t modifiers)
{
    return Record (viewContainer, 12, TestArguments (parameterIds, numParameters, modifiers));
}
