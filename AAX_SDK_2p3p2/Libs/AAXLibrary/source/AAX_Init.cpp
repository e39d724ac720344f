#include "AAX_Init.h"

#include <exception>
#include <optional>

#include "AAX_Assert.h"
#include "AAX_CheckedResult.h"
#include "AAX_Errors.h"
#include "AAX_Exception.h"
#include "AAX_VCollection.h"
#include "platform/ACFInterfaceIds.h"

AAX_Result AAXRegisterPlugin (IACFUnknown* hostObject, IACFUnknown** outDefinition)
{
    // The host reads the definition even after a failure, so it starts out null.
    if (outDefinition == nullptr)
        return ACF_E_POINTER;

    *outDefinition = nullptr;

    std::optional<AAX_VCollection> collection;

    try
    {
        AAX_CheckedResult checkedResult;
        collection.emplace (hostObject);
        checkedResult = GetEffectDescriptions (&*collection);

        // A host that made no collection cannot register anything: the same failure as a refused query.
        auto* hostCollection = collection->GetIUnknown();
        void* definition = nullptr;

        if (hostCollection == nullptr ||
            hostCollection->QueryInterface (IID_IACFPluginDefinition, &definition) != ACF_OK)
        {
            checkedResult = AAX_ERROR_NULL_OBJECT;
        }

        *outDefinition = static_cast<IACFUnknown*> (definition);
        return AAX_SUCCESS;
    }
    // The library's exceptions are no std::exception, so they are caught first and by their own types.
    catch (const AAX::Exception::ResultError& error)
    {
        collection.reset();
        AAX::TraceToHost (AAX_eTracePriority_Library, "AAXRegisterPlugin exception caught: %s", error.What().c_str());
        return error.Result();
    }
    catch (const AAX::Exception::Any& error)
    {
        collection.reset();
        AAX::TraceToHost (AAX_eTracePriority_Library, "AAXRegisterPlugin exception caught: %s", error.What().c_str());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (const std::exception& error)
    {
        collection.reset();
        AAX::TraceToHost (AAX_eTracePriority_Library, "AAXRegisterPlugin exception caught: %s", error.what());
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
    catch (...)
    {
        collection.reset();
        AAX::TraceToHost (AAX_eTracePriority_Library, "AAXRegisterPlugin exception caught: unknown");
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }
}
