#pragma once

#include <memory>
#include <vector>

#include "AAX_IParameter.h"

// The effect's parameters, owned, in the order they were added.
class AAX_CParameterManager
{
public:
    // Takes ownership; a null parameter or one whose identifier is already present is not added.
    void AddParameter (AAX_IParameter* parameter);
    AAX_IParameter* GetParameterByID (AAX_CParamID identifier);
    const AAX_IParameter* GetParameterByID (AAX_CParamID identifier) const;
    int32_t NumParameters() const;

private:
    std::vector<std::unique_ptr<AAX_IParameter>> mParameters;
};
