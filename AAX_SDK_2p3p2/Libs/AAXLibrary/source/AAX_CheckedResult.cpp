/*
 * Assigning an AAX_Result checks it against acceptedResults, which starts as only AAX_SUCCESS. Any
 * other value is saved in lastError, traced to the host and thrown as a ResultError.
 */
#include "AAX_CheckedResult.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"

AAX_CheckedResult::AAX_CheckedResult()
    : currentResult (AAX_SUCCESS), lastError (AAX_SUCCESS), acceptedResults{AAX_SUCCESS}
{
}

AAX_CheckedResult& AAX_CheckedResult::operator= (AAX_Result result)
{
    currentResult = result;
    Check();
    return *this;
}

void AAX_CheckedResult::Check()
{
    if (acceptedResults.count (currentResult) != 0)
        return;

    const AAX::Exception::ResultError error (currentResult);
    lastError = currentResult;
    currentResult = AAX_SUCCESS;
    AAX::TraceToHost (AAX_eTracePriority_CheckedResult, "AAX_CheckedResult - throwing %s", error.What().c_str());
    throw error;
}
