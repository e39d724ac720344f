#pragma once

#include "AAX_CEffectParameters.h"
#include "AAX_Errors.h"

// An effect-parameters object that holds parameters in its manager and finds them by identifier, as the
// packet dispatcher's single-value handler asks for them.
class ParameterHoldingEffect : public AAX_CEffectParameters
{
public:
    void Add (AAX_IParameter* parameter) { mParameterManager.AddParameter (parameter); }
    AAX_IParameter* Find (AAX_CParamID identifier) { return mParameterManager.GetParameterByID (identifier); }

    AAX_Result GetParameter (AAX_CParamID identifier, AAX_IParameter** outParameter) override
    {
        *outParameter = mParameterManager.GetParameterByID (identifier);
        return *outParameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
    }
};
