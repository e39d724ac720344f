#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AAX_IParameter.h"

class AAX_IAutomationDelegate;

// The effect's parameters, owned, in the order they were added (their positions are the parameter indices) and
// indexed by identifier. Not locked: it changes only while the effect initialises and uninitialises, on the host's
// main thread.
class AAX_CParameterManager
{
public:
    AAX_CParameterManager() = default;
    ~AAX_CParameterManager();

    AAX_CParameterManager (const AAX_CParameterManager&) = delete;
    AAX_CParameterManager& operator= (const AAX_CParameterManager&) = delete;

    // The host's automation, not owned; handed to every parameter added from now on.
    void Initialize (AAX_IAutomationDelegate* automationDelegate);

    // Takes ownership and hands the parameter the automation delegate. A parameter whose identifier is already
    // present is not added and stays with the caller; a null parameter is ignored.
    void AddParameter (AAX_IParameter* parameter);
    void RemoveAllParameters();

    AAX_IParameter* GetParameterByID (AAX_CParamID identifier);
    const AAX_IParameter* GetParameterByID (AAX_CParamID identifier) const;
    // The parameter at this position, or null.
    AAX_IParameter* GetParameter (int32_t index);
    const AAX_IParameter* GetParameter (int32_t index) const;
    // The position of the first parameter with this identifier, -1 when none or for a null identifier.
    int32_t GetParameterIndex (AAX_CParamID identifier) const;
    int32_t NumParameters() const;

private:
    AAX_IAutomationDelegate* mAutomationDelegate = nullptr;
    std::vector<std::unique_ptr<AAX_IParameter>> mParameters;
    std::map<std::string, AAX_IParameter*, std::less<>> mParametersByID;
};
