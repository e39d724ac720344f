/*
 * Owns a list of parameters and finds them either by their position in the order they were added,
 * or by identifier through a map kept beside the list. Initialize should come before AddParameter,
 * since each parameter gets the automation delegate held at the moment it is added.
 */
#include "AAX_CParameterManager.h"

#include <cstring>
#include <utility>

AAX_CParameterManager::~AAX_CParameterManager()
{
    RemoveAllParameters();
}

void AAX_CParameterManager::Initialize (AAX_IAutomationDelegate* automationDelegate)
{
    mAutomationDelegate = automationDelegate;
}

// Null parameters, null identifiers and identifiers already present are ignored and not stored, so
// the first parameter with a given identifier wins.
void AAX_CParameterManager::AddParameter (AAX_IParameter* parameter)
{
    if (parameter == nullptr || parameter->Identifier() == nullptr ||
        GetParameterByID (parameter->Identifier()) != nullptr)
        return;

    parameter->SetAutomationDelegate (mAutomationDelegate);
    mParameters.emplace_back (parameter);
    mParametersByID.emplace (parameter->Identifier(), parameter);
}

void AAX_CParameterManager::RemoveAllParameters()
{
    // The map holds raw pointers to parameters the list owns, so the map is emptied first.
    mParametersByID.clear();
    mParameters.clear();
}

AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier)
{
    return const_cast<AAX_IParameter*> (std::as_const (*this).GetParameterByID (identifier));
}

const AAX_IParameter* AAX_CParameterManager::GetParameterByID (AAX_CParamID identifier) const
{
    if (identifier == nullptr)
        return nullptr;

    const auto found = mParametersByID.find (identifier);
    return found != mParametersByID.end() ? found->second : nullptr;
}

AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t index)
{
    return const_cast<AAX_IParameter*> (std::as_const (*this).GetParameter (index));
}

const AAX_IParameter* AAX_CParameterManager::GetParameter (int32_t index) const
{
    // An index of -1, or of NumParameters() or more, gives nullptr.
    if (index < 0 || index >= NumParameters())
        return nullptr;

    return mParameters[static_cast<size_t> (index)].get();
}

int32_t AAX_CParameterManager::GetParameterIndex (AAX_CParamID identifier) const
{
    if (identifier == nullptr)
        return -1;

    // A linear strcmp search returns the insertion position, for example 1 when the second
    // parameter matches, or -1 when none does.
    for (size_t index = 0; index < mParameters.size(); ++index)
        if (std::strcmp (mParameters[index]->Identifier(), identifier) == 0)
            return static_cast<int32_t> (index);

    return -1;
}

int32_t AAX_CParameterManager::NumParameters() const
{
    return static_cast<int32_t> (mParameters.size());
}
