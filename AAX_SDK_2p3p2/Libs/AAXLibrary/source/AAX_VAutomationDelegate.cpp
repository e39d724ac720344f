/*
 * Wraps the host's automation delegate: the constructor queries the host once, and each call
 * forwards to that interface or returns AAX_ERROR_NULL_OBJECT when the host gave none.
 */
#include "AAX_VAutomationDelegate.h"

#include "AAX_Errors.h"
#include "AAX_ProxyAnswers.h"
#include "platform/ACFInterfaceIds.h"

AAX_VAutomationDelegate::AAX_VAutomationDelegate (IACFUnknown* host)
{
    // When the query gives nothing, automation stays empty and every method below answers
    // AAX_ERROR_NULL_OBJECT instead of calling the host.
    automation.Query (host, IID_AAX_IACFAutomationDelegate);
}

AAX_Result AAX_VAutomationDelegate::RegisterParameter (AAX_CParamID parameterId)
{
    return automation ? automation->RegisterParameter (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::UnregisterParameter (AAX_CParamID parameterId)
{
    return automation ? automation->UnregisterParameter (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostSetValueRequest (AAX_CParamID parameterId, double normalizedValue) const
{
    return automation ? automation->PostSetValueRequest (parameterId, normalizedValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostCurrentValue (AAX_CParamID parameterId, double normalizedValue) const
{
    return automation ? automation->PostCurrentValue (parameterId, normalizedValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostTouchRequest (AAX_CParamID parameterId)
{
    return automation ? automation->PostTouchRequest (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::PostReleaseRequest (AAX_CParamID parameterId)
{
    return automation ? automation->PostReleaseRequest (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_VAutomationDelegate::GetTouchState (AAX_CParamID parameterId, AAX_CBoolean* outTouched)
{
    if (automation)
        return automation->GetTouchState (parameterId, outTouched);

    // Without a delegate, outTouched is reset to a default value rather than keeping whatever the
    // caller left there; a null pointer is skipped.
    AAX_ClearOut (outTouched);
    return AAX_ERROR_NULL_OBJECT;
}
