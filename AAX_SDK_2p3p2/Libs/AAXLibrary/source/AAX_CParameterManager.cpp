#include "AAX_CParameterManager.h"

#include <cstring>

void AAX_CParameterManager::AddParameter (AAX_IParameter* parameter)
{
    std::unique_ptr<AAX_IParameter> owned (parameter);

    if (owned == nullptr || GetParameterByID (owned->Identifier()) != nullptr)
        return;

    mParameters.push_back (std::move (owned));
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier)
{
    return const_cast<AAX_IParameter*> (
        static_cast<const AAX_CParameterManager&> (*this).GetParameterByID (identifier));
}

const AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier) const
{
    if (identifier == nullptr)
        return nullptr;

    for (const auto& parameter : mParameters)
        if (std::strcmp (parameter->Identifier(), identifier) == 0)
            return parameter.get();

    return nullptr;
}

int32_t AAX_CParameterManager::NumParameters() const
{
    return static_cast<int32_t> (mParameters.size());
}
