#pragma once

#include "AAX.h"

#include <set>

// Holds a result and throws AAX::Exception::ResultError when a tested result is not accepted ({AAX_SUCCESS}).
// After a throw it holds AAX_SUCCESS and remembers the failure, so testing again does not throw twice.
class AAX_CheckedResult
{
public:
    AAX_CheckedResult();

    // Stores the result and tests it.
    AAX_CheckedResult& operator= (AAX_Result result);
    void Check();

    AAX_Result Current() const { return currentResult; }
    AAX_Result LastError() const { return lastError; }

private:
    AAX_Result currentResult;
    AAX_Result lastError;
    std::set<AAX_Result> acceptedResults;
};
