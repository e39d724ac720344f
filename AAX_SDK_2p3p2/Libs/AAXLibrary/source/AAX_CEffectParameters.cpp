/*
 * Implements the host-facing parameter side of an effect: parameters live in a manager, the host's
 * queries find them by identifier or index, and their values are saved and restored as one
 * controls chunk through a chunk parser. Initialize builds controller, automation and transport
 * proxies from the host object, routes the manager's value reports through a queue to the
 * automation proxy, and connects a packet dispatcher for coefficients; Uninitialize takes this
 * down again. Host value updates share a lock with coefficient dispatch, and a chunk request must
 * follow a size request made while the layout was the same.
 */
#include "AAX_CEffectParameters.h"

#include "AAX_Assert.h"
#include "AAX_Errors.h"
#include "AAX_VAutomationDelegate.h"
#include "AAX_VController.h"
#include "AAX_VPageTable.h"
#include "AAX_VTransport.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <new>

namespace
{
// The longest shortened-name text looked at when a name of a given length is asked for.
constexpr size_t longestShortenedNameText = 255;

// The value kinds a parameter may support, in the order they are tried for the controls chunk.
enum class ValueKind
{
    none,
    floatValue,
    int32Value,
    boolValue,
    doubleValue,
    text
};

// Probes the getters in a fixed order and takes the first that succeeds. BuildControlsChunk tries
// them in the same order, so restoring and comparing read each value back as the kind it was saved
// as. A parameter that answers both as float and as double counts as float.
ValueKind ValueKindOf (const AAX_IParameter& parameter)
{
    float floatValue = 0.0f;
    int32_t int32Value = 0;
    bool boolValue = false;
    double doubleValue = 0.0;
    AAX_CString text;

    if (parameter.GetValueAsFloat (&floatValue))
        return ValueKind::floatValue;
    if (parameter.GetValueAsInt32 (&int32Value))
        return ValueKind::int32Value;
    if (parameter.GetValueAsBool (&boolValue))
        return ValueKind::boolValue;
    if (parameter.GetValueAsDouble (&doubleValue))
        return ValueKind::doubleValue;
    if (parameter.GetValueAsString (&text))
        return ValueKind::text;

    return ValueKind::none;
}

// Reports the missing-parameter assertion with this file and the caller's line.
void ReportMissingParameter (int32_t line)
{
    AAX::ReportAssertionFailure ("NULL != parameter", __FILE__, line);
}
} // namespace

AAX_CEffectParameters::AAX_CEffectParameters() = default;

// The parameters go while the automation proxy they unregister from still exists; a host that never
// uninitialised the instance still gets its references back with the proxies.
AAX_CEffectParameters::~AAX_CEffectParameters()
{
    mFilteredParameters.clear();
    mParameterManager.RemoveAllParameters();
}

AAX_Result AAX_CEffectParameters::Initialize (IACFUnknown* controller)
{
    // Another set of proxies would leave the parameters, and whatever the host holds of this instance, with the
    // ones it replaced: a host must uninitialise first.
    if (mController != nullptr)
        return AAX_ERROR_INVALID_ARGUMENT;

    // A host object without a component factory makes the controller proxy throw; the host gets the refused
    // query's result instead of an exception.
    try
    {
        mController = std::make_unique<AAX_VController> (controller);
    }
    catch (int32_t result)
    {
        return result;
    }
    catch (const std::bad_alloc&)
    {
        return AAX_ERROR_UNKNOWN_EXCEPTION;
    }

    // Both proxies take the same host object as the controller.
    mAutomationDelegate = std::make_unique<AAX_VAutomationDelegate> (controller);
    mTransport = std::make_unique<AAX_VTransport> (controller);

    // Parameters report to the host through mParameterAutomation, which can queue reports, rather
    // than straight to the delegate.
    mParameterAutomation.SetHost (mAutomationDelegate.get());
    mParameterManager.Initialize (&mParameterAutomation);
    mPacketDispatcher.Initialize (mController.get(), this);

    // Parameters added by EffectInit are counted below. When it fails, the proxies stay, so
    // another Initialize is refused until Uninitialize runs.
    if (const AAX_Result result = EffectInit(); result != AAX_SUCCESS)
        return result;

    AAX_CString bypassId;
    // With no bypass parameter the identifier is empty, and the empty identifier is filtered
    // instead.
    GetMasterBypassParameter (&bypassId);
    FilterParameterFromChunk (bypassId.Get());

    int32_t count = 0;
    GetNumberOfParameters (&count);

    // With 10 parameters and the bypass filtered, 9 are saved in the chunk; with no parameters the
    // count keeps its earlier value.
    if (count > 0)
    {
        mNumChunkedParameters = count - static_cast<int32_t> (mFilteredParameters.size());
        AAX_ASSERT (mNumChunkedParameters >= 0);
    }

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::Uninitialize()
{
    // A request for coefficients may be dispatching on another thread: disconnecting takes the dispatcher's lock,
    // so it waits for that dispatch, and no later one reaches the parameters or the controller that go below.
    mPacketDispatcher.Initialize (nullptr, nullptr);
    // The manager is detached from the reporting layer before its parameters are removed.
    mParameterManager.Initialize (nullptr);

    mParameterManager.RemoveAllParameters();
    // The automation host is cleared before the delegate it points to is destroyed, so a report
    // arriving meanwhile finds null and fails rather than reaching a freed object.
    mParameterAutomation.SetHost (nullptr);
    mController.reset();
    mAutomationDelegate.reset();
    mTransport.reset();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::NotificationReceived (AAX_CTypeID type, const void* data, uint32_t size)
{
    // Notifications of any other type are accepted and ignored.
    if (type == cPreviewNotificationType)
    {
        // The flag is read from the host's data only when the data holds it.
        if (data == nullptr)
            return AAX_ERROR_NULL_ARGUMENT;
        if (size < sizeof (int32_t))
            return AAX_ERROR_INVALID_ARGUMENT;

        if (auto* preview = FindParameter (cPreviewParameterID))
        {
            int32_t flag = 0;
            // Copied rather than dereferenced, so the host's data needs no int32 alignment.
            std::memcpy (&flag, data, sizeof (flag));
            preview->SetValueWithBool (flag != 0);
        }
    }

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfParameters (int32_t* outCount) const
{
    if (outCount == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outCount = mParameterManager.NumParameters();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetMasterBypassParameter (AAX_IString* outId) const
{
    if (outId == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // The default bypass identifier is reported only when such a parameter exists; otherwise the
    // answer is empty.
    outId->Set (FindParameter (cDefaultMasterBypassID) != nullptr ? cDefaultMasterBypassID : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIsAutomatable (AAX_CParamID id, AAX_CBoolean* outAutomatable) const
{
    if (outAutomatable == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outAutomatable = false;
    // The out value is already false, so an unknown identifier leaves it false.
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    *outAutomatable = parameter->Automatable();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNumberOfSteps (AAX_CParamID id, int32_t* outSteps) const
{
    const auto* parameter = FindParameter (id);

    // Here and in several getters below, an unknown identifier is reported before a null out
    // pointer.
    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outSteps == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const uint32_t steps = parameter->GetNumberOfSteps();

    // 3000000000 steps would turn negative as int32, so counts above INT32_MAX are refused.
    if (steps > static_cast<uint32_t> (INT32_MAX))
        return AAX_ERROR_SIGNED_INT_OVERFLOW;

    *outSteps = static_cast<int32_t> (steps);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterName (AAX_CParamID id, AAX_IString* outName) const
{
    if (outName == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const auto* parameter = FindParameter (id);
    // An unknown identifier gives an empty name and still succeeds.
    outName->Set (parameter != nullptr ? parameter->Name().Get() : "");
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNameOfLength (AAX_CParamID id, AAX_IString* outName, int32_t length) const
{
    // A null out string is refused with the string conversion error, not the null argument one.
    if (outName == nullptr)
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
    {
        outName->Set ("");
        return AAX_SUCCESS;
    }

    std::string text = parameter->ShortenedName (length).Get();
    // Only the first 255 characters of the shortened text are split into lines.
    text.resize (std::min (text.size(), longestShortenedNameText));

    // The longest line that fits wins; of equally long lines the first, and an empty line never.
    size_t best = 0;
    bool chosen = false;

    // For the text Gain, Gn and G on three lines and length 3, Gain is too long, Gn is chosen, and
    // G is not longer, so the answer is Gn.
    for (size_t start = 0;;)
    {
        const size_t end = text.find ('\n', start);
        const std::string line = text.substr (start, end == std::string::npos ? std::string::npos : end - start);

        // The length is compared as int64, so a negative length rejects every line.
        if (line.size() > best && static_cast<int64_t> (line.size()) <= length)
        {
            best = line.size();
            outName->Set (line.c_str());
            chosen = true;
        }

        if (end == std::string::npos)
            break;

        start = end + 1;
    }

    // When no line fits, the whole text is cut to length instead: Gain and Gn on two lines with
    // length 1 give G.
    if (!chosen && !text.empty())
    {
        if (length <= 0)
            outName->Set ("");
        else
            outName->Set (text.substr (0, std::min (static_cast<size_t> (length), text.size())).c_str());
    }

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterDefaultNormalizedValue (AAX_CParamID id, double* outValue) const
{
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outValue == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outValue = parameter->GetNormalizedDefaultValue();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetParameterDefaultNormalizedValue (AAX_CParamID id, double value)
{
    auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // No range check here; the parameter receives the value as given.
    parameter->SetNormalizedDefaultValue (value);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterType (AAX_CParamID id, AAX_EParameterType* outType) const
{
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outType == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outType = parameter->GetType();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterOrientation (AAX_CParamID id,
                                                           AAX_EParameterOrientation* outOrientation) const
{
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outOrientation == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outOrientation = parameter->GetOrientation();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameter (AAX_CParamID id, AAX_IParameter** outParameter)
{
    if (outParameter == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outParameter = FindParameter (id);
    // An unknown identifier leaves the out pointer null.
    return *outParameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterIndex (AAX_CParamID id, int32_t* outIndex) const
{
    if (outIndex == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outIndex = mParameterManager.GetParameterIndex (id);
    // The manager's index is written even when it is negative.
    return *outIndex < 0 ? AAX_ERROR_INVALID_PARAMETER_ID : AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterIDFromIndex (int32_t index, AAX_IString* outId) const
{
    if (outId == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    const auto* parameter = ParameterAt (index);
    // An index outside the list gives an empty identifier along with the error.
    outId->Set (parameter != nullptr ? parameter->Identifier() : "");
    return parameter != nullptr ? AAX_SUCCESS : AAX_ERROR_INVALID_PARAMETER_ID;
}

AAX_Result AAX_CEffectParameters::GetParameterValueInfo (AAX_CParamID, int32_t, int32_t* outValue) const
{
    if (outValue != nullptr)
        *outValue = 0;

    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetParameterValueFromString (AAX_CParamID id, double* outValue,
                                                               const AAX_IString& text) const
{
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outValue == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    double value = 0.0;

    // The out value is written only when the text converts.
    if (!parameter->GetNormalizedValueFromString (AAX_CString (text), &value))
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    *outValue = value;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterStringFromValue (AAX_CParamID id, double value, AAX_IString* outText,
                                                               int32_t maxLength) const
{
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outText == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    AAX_CString text;

    // A failed conversion leaves outText untouched.
    if (!parameter->GetStringFromNormalizedValueMaxChars (value, maxLength, text))
        return AAX_ERROR_INVALID_STRING_CONVERSION;

    outText->Set (text.Get());
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterValueString (AAX_CParamID id, AAX_IString* outText,
                                                           int32_t maxLength) const
{
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outText == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    AAX_CString text;
    // The conversion's result is not checked: whatever the parameter left in text is returned with
    // success.
    parameter->GetValueStringMaxChars (maxLength, &text);
    outText->Set (text.Get());
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetParameterNormalizedValue (AAX_CParamID id, double* outValue) const
{
    const auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;
    if (outValue == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outValue = parameter->GetNormalizedValue();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue (AAX_CParamID id, double value)
{
    auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    parameter->SetNormalizedValue (value);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedRelative (AAX_CParamID id, double delta)
{
    double value = 0.0;

    // An unknown identifier stops here with its error, and nothing is set.
    if (const AAX_Result result = GetParameterNormalizedValue (id, &value); result != AAX_SUCCESS)
        return result;

    // The sum is clamped to 0..1: 0.9 plus 0.25 sets 1.0, and 0.1 minus 0.25 sets 0.0.
    return SetParameterNormalizedValue (id, std::min (1.0, std::max (0.0, value + delta)));
}

AAX_Result AAX_CEffectParameters::TouchParameter (AAX_CParamID id)
{
    auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    parameter->Touch();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::ReleaseParameter (AAX_CParamID id)
{
    auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    parameter->Release();
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateParameterTouch (AAX_CParamID, AAX_CBoolean)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue (AAX_CParamID id, double value, AAX_EUpdateSource)
{
    auto* parameter = FindParameter (id);

    if (parameter == nullptr)
        return AAX_ERROR_INVALID_PARAMETER_ID;

    // A coefficient request on another thread reads the value while it dispatches: the value changes and its
    // packets are marked under the dispatcher's lock. The parameter's report to the host waits until the lock is
    // released, since a host may wait there for its own thread that asks for coefficients.
    double previous = 0.0;
    AAX_Result result = AAX_SUCCESS;

    {
        const auto lock = mPacketDispatcher.LockForUpdate();
        // Holding is per thread: reports posted from other threads during the hold are still sent
        // at once.
        mParameterAutomation.HoldReports();
        previous = parameter->GetNormalizedValue();
        parameter->UpdateNormalizedValue (value);
        // The method's result is the dispatcher's result for marking the packets; the report's
        // result is not returned.
        result = mPacketDispatcher.SetDirty (id);
        mParameterAutomation.ReleaseReports();
    }

    mParameterAutomation.SendReports();

    // Only a real change counts: an update from 0.5 to 0.5 leaves the counter, and 0.5 to 0.6
    // raises it.
    if (previous != value || std::isnan (previous) || std::isnan (value))
        ++mNumPlugInChanges;

    return result;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedRelative (AAX_CParamID id, double delta)
{
    double value = 0.0;

    if (const AAX_Result result = GetParameterNormalizedValue (id, &value); result != AAX_SUCCESS)
        return result;

    // Clamped like SetParameterNormalizedRelative, but applied as an update with an unspecified
    // source.
    return UpdateParameterNormalizedValue (id, std::min (1.0, std::max (0.0, value + delta)),
                                           AAX_eUpdateSource_Unspecified);
}

AAX_Result AAX_CEffectParameters::GenerateCoefficients()
{
    // Dispatches the packets that UpdateParameterNormalizedValue marked dirty.
    return mPacketDispatcher.DispatchDirtyPackets();
}

AAX_Result AAX_CEffectParameters::ResetFieldData (AAX_CFieldIndex, void* data, uint32_t dataSize) const
{
    // The field index is ignored: any field's buffer is zeroed for dataSize bytes.
    if (data != nullptr)
        std::memset (data, 0, dataSize);

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks (int32_t* outCount) const
{
    if (outCount == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outCount = 1;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex (int32_t index, AAX_CTypeID* outChunkId) const
{
    if (outChunkId == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outChunkId = index == 0 ? cControlsChunkID : 0;
    // Only index 0 exists, and it names the controls chunk; other indexes get id 0 along with the
    // error.
    return index == 0 ? AAX_SUCCESS : AAX_ERROR_INVALID_CHUNK_INDEX;
}

AAX_Result AAX_CEffectParameters::GetChunkSize (AAX_CTypeID chunkId, uint32_t* outSize) const
{
    if (outSize == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    if (chunkId != cControlsChunkID)
    {
        *outSize = 0;
        return AAX_ERROR_INVALID_CHUNK_ID;
    }

    // The chunk is rebuilt from the current values, and its size is kept in mChunkSize for
    // GetChunk to check against.
    BuildControlsChunk();
    const int32_t size = mChunkParser.GetChunkDataSize();
    mChunkSize = size;

    // -1 means the data would exceed the int32 range.
    if (size < 0)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    *outSize = static_cast<uint32_t> (size);
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunk (AAX_CTypeID chunkId, AAX_SPlugInChunk* outChunk) const
{
    if (chunkId != cControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;
    if (outChunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // The host sized its record by the last size request: the layout must not have changed since.
    BuildControlsChunk();

    // A string value that grew from ab to abcdef between the two calls takes Align4(7) = 8 bytes
    // instead of Align4(3) = 4. The sizes then differ by 4 and the chunk is refused.
    if (mChunkParser.GetChunkDataSize() != mChunkSize || mChunkSize == 0)
        return AAX_ERROR_INCORRECT_CHUNK_SIZE;

    outChunk->fVersion = mChunkParser.GetChunkVersion();
    // The name is cleared and copied with room for a terminator, so a long name is cut rather than
    // left unterminated.
    std::memset (outChunk->fName, 0, sizeof (outChunk->fName));
    std::strncpy (reinterpret_cast<char*> (outChunk->fName), cControlsChunkName, sizeof (outChunk->fName) - 1);
    // The parser writes the data and sets the chunk's size only on success.
    return mChunkParser.GetChunkData (*outChunk);
}

AAX_Result AAX_CEffectParameters::SetChunk (AAX_CTypeID chunkId, const AAX_SPlugInChunk* chunk)
{
    if (chunkId != cControlsChunkID)
        return AAX_ERROR_INVALID_CHUNK_ID;
    if (chunk == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // A chunk with the wrong version word loads no fields, so every parameter below keeps its
    // value and the call still succeeds.
    mChunkParser.LoadChunk (*chunk);

    int32_t count = 0;
    GetNumberOfParameters (&count);

    // Parameters are looked up in the order they were saved, so the parser's resuming search
    // usually finds each name at once.
    for (int32_t index = 0; index < count; ++index)
    {
        auto* parameter = ParameterAt (index);

        // Filtered parameters, such as the master bypass, are neither saved nor restored.
        if (parameter == nullptr || mFilteredParameters.count (parameter->Identifier()) != 0)
            continue;

        const char* name = parameter->Identifier();
        double doubleValue = 0.0;
        int32_t int32Value = 0;
        AAX_CString text;

        switch (ValueKindOf (*parameter))
        {
        case ValueKind::floatValue:
            // A stored chunk may hold any double: values beyond a float are clamped, not overflowed to an
            // infinity, and values that are no number at all change nothing.
            if (mChunkParser.FindDouble (name, &doubleValue) && std::isfinite (doubleValue))
                parameter->SetValueWithFloat (static_cast<float> (
                    std::clamp (doubleValue, -static_cast<double> (FLT_MAX), static_cast<double> (FLT_MAX))));
            break;
        case ValueKind::int32Value:
            // A missing name, or a field of another type, leaves the parameter unchanged.
            if (mChunkParser.FindInt32 (name, &int32Value))
                parameter->SetValueWithInt32 (int32Value);
            break;
        case ValueKind::boolValue:
            // Bools are stored as int32, and any non-zero value restores as true.
            if (mChunkParser.FindInt32 (name, &int32Value))
                parameter->SetValueWithBool (int32Value != 0);
            break;
        case ValueKind::doubleValue:
            if (mChunkParser.FindDouble (name, &doubleValue))
                parameter->SetValueWithDouble (doubleValue);
            break;
        case ValueKind::text:
            if (mChunkParser.FindString (name, &text))
                parameter->SetValueWithString (text);
            break;
        case ValueKind::none:
            break;
        }
    }

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::CompareActiveChunk (const AAX_SPlugInChunk* chunk, AAX_CBoolean* outEqual) const
{
    if (chunk == nullptr || outEqual == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    // Chunks other than the controls chunk always compare as equal.
    if (chunk->fChunkID != cControlsChunkID)
    {
        *outEqual = true;
        return AAX_SUCCESS;
    }

    *outEqual = false;
    // Loading replaces the parser's contents, so a later GetChunk must rebuild them, which it
    // does.
    mChunkParser.LoadChunk (*chunk);

    int32_t count = 0;
    GetNumberOfParameters (&count);

    for (int32_t index = 0; index < count; ++index)
    {
        const auto* parameter = ParameterAt (index);

        if (parameter == nullptr)
        {
            // A gap in the list is reported and skipped rather than ending the comparison.
            ReportMissingParameter (__LINE__);
            continue;
        }

        const char* name = parameter->Identifier();

        if (mFilteredParameters.count (name) != 0)
            continue;

        double stored = 0.0;
        int32_t storedInt32 = 0;
        AAX_CString storedText;
        // A parameter whose value kind is none counts as equal.
        bool equal = true;

        switch (ValueKindOf (*parameter))
        {
        case ValueKind::floatValue:
        {
            float current = 0.0f;
            parameter->GetValueAsFloat (&current);
            // The stored double is narrowed to float first, since it was saved from a float.
            equal = mChunkParser.FindDouble (name, &stored) && current == static_cast<float> (stored);
            break;
        }
        case ValueKind::int32Value:
        {
            int32_t current = 0;
            parameter->GetValueAsInt32 (&current);
            equal = mChunkParser.FindInt32 (name, &storedInt32) && current == storedInt32;
            break;
        }
        case ValueKind::boolValue:
        {
            bool current = false;
            parameter->GetValueAsBool (&current);
            // Any non-zero stored int32 matches a true bool.
            equal = mChunkParser.FindInt32 (name, &storedInt32) && current == (storedInt32 != 0);
            break;
        }
        case ValueKind::doubleValue:
        {
            double current = 0.0;
            parameter->GetValueAsDouble (&current);
            equal =
                mChunkParser.FindDouble (name, &stored) && static_cast<float> (current) == static_cast<float> (stored);
            break;
        }
        case ValueKind::text:
        {
            AAX_CString current;
            parameter->GetValueAsString (&current);
            // Texts compare byte for byte, case included.
            equal = mChunkParser.FindString (name, &storedText) && std::strcmp (current.Get(), storedText.Get()) == 0;
            break;
        }
        case ValueKind::none:
            break;
        }

        // The first difference ends the search with the answer already false. A missing field
        // counts as a difference, but fields that match no parameter are never looked at.
        if (!equal)
            return AAX_SUCCESS;
    }

    *outEqual = true;
    return AAX_SUCCESS;
}

// The counter is cut to its low 31 bits so the answer is never negative: 0x80000001 changes report
// as 1.
AAX_Result AAX_CEffectParameters::GetNumberOfChanges (int32_t* outChanges) const
{
    if (outChanges == nullptr)
        return AAX_ERROR_NULL_ARGUMENT;

    *outChanges = static_cast<int32_t> (mNumPlugInChanges & 0x7FFFFFFFu);

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::TimerWakeup()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetCurveData (AAX_CTypeID, const float*, uint32_t, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetCustomData (AAX_CTypeID, uint32_t, void*, uint32_t* outSize) const
{
    // There is no custom data, so the size is reported as zero.
    if (outSize != nullptr)
        *outSize = 0;

    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetCustomData (AAX_CTypeID, uint32_t, const void*)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::DoMIDITransfers()
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::RenderAudioHybrid (void*)
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::UpdateMIDINodes (AAX_CFieldIndex, const void*)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateControlMIDINodes (AAX_CTypeID, const void*)
{
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetCurveDataMeterIds (AAX_CTypeID, uint32_t*, uint32_t*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::GetCurveDataDisplayRange (AAX_CTypeID, float*, float*, float*, float*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::UpdatePageTable (uint32_t tableType, int32_t tablePageSize, IACFUnknown*,
                                                   IACFUnknown* pageTable) const
{
    // The proxy holds the table's two versions and releases each of them once when it goes; nothing else here
    // may release them again.
    AAX_VPageTable table (pageTable);
    // The hook runs only when the host's table offers its first version; otherwise the update
    // succeeds without it.
    return table.HasVersion1() ? UpdatePageTableHook (tableType, tablePageSize, &table) : AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdatePageTableHook (uint32_t, int32_t, AAX_IPageTable*) const
{
    return AAX_ERROR_UNIMPLEMENTED;
}

AAX_Result AAX_CEffectParameters::EffectInit()
{
    return AAX_SUCCESS;
}

void AAX_CEffectParameters::BuildControlsChunk() const
{
    // The parser is emptied first, so each build holds exactly the current unfiltered parameters
    // in index order.
    mChunkParser.Clear();

    int32_t count = 0;
    GetNumberOfParameters (&count);

    for (int32_t index = 0; index < count; ++index)
    {
        const auto* parameter = ParameterAt (index);

        if (parameter == nullptr)
        {
            ReportMissingParameter (__LINE__);
            continue;
        }

        const char* name = parameter->Identifier();

        if (mFilteredParameters.count (name) != 0)
            continue;

        float floatValue = 0.0f;
        int32_t int32Value = 0;
        bool boolValue = false;
        double doubleValue = 0.0;
        AAX_CString text;

        // Floats are widened and saved as doubles, and bools as 1 or 0 in int32 fields;
        // ValueKindOf must keep this order.
        if (parameter->GetValueAsFloat (&floatValue))
            mChunkParser.AddDouble (name, static_cast<double> (floatValue));
        else if (parameter->GetValueAsInt32 (&int32Value))
            mChunkParser.AddInt32 (name, int32Value);
        else if (parameter->GetValueAsBool (&boolValue))
            mChunkParser.AddInt32 (name, boolValue ? 1 : 0);
        else if (parameter->GetValueAsDouble (&doubleValue))
            mChunkParser.AddDouble (name, doubleValue);
        else if (parameter->GetValueAsString (&text))
            mChunkParser.AddString (name, text);
    }
}

void AAX_CEffectParameters::FilterParameterFromChunk (AAX_CParamID id)
{
    if (id != nullptr)
        mFilteredParameters.insert (id);
}

// mHost is read atomically by every forwarding method, so it may be cleared while reports are in
// flight on other threads.
void AAX_CEffectParameters::ParameterAutomation::SetHost (AAX_IAutomationDelegate* host)
{
    mHost = host;
}

void AAX_CEffectParameters::ParameterAutomation::HoldReports()
{
    // Marks this thread so that its own reports are queued, not sent, until ReleaseReports.
    mHoldingThread = std::this_thread::get_id();
}

void AAX_CEffectParameters::ParameterAutomation::ReleaseReports()
{
    mHoldingThread = std::thread::id();
}

// Drains the queue one report at a time, in the order reported, with at most one caller draining
// at any moment.
AAX_Result AAX_CEffectParameters::ParameterAutomation::SendReports() const
{
    std::unique_lock<std::mutex> lock (mReportLock);

    // Another call is already draining the queue. It picks up whatever this caller queued, since
    // it checks the queue again after each post.
    if (mSending)
        return AAX_SUCCESS;

    mSending = true;
    AAX_Result result = AAX_SUCCESS;

    while (!mQueuedReports.empty())
    {
        auto report = std::move (mQueuedReports.front());
        mQueuedReports.erase (mQueuedReports.begin());
        // The host is read for each report, and the lock is dropped around the call, so the host
        // may call back in and other threads may queue meanwhile.
        auto* const host = mHost.load();
        lock.unlock();
        // A report sent while no host is set is dropped, and the result returned is that of the
        // last report.
        result = host != nullptr ? host->PostCurrentValue (report.first.c_str(), report.second) : AAX_ERROR_NULL_OBJECT;
        lock.lock();
    }

    mSending = false;
    return result;
}

// These forwarding methods pass straight to the host and answer AAX_ERROR_NULL_OBJECT while none
// is set; only current-value reports are queued.
AAX_Result AAX_CEffectParameters::ParameterAutomation::RegisterParameter (AAX_CParamID parameterId)
{
    auto* const host = mHost.load();
    return host != nullptr ? host->RegisterParameter (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectParameters::ParameterAutomation::UnregisterParameter (AAX_CParamID parameterId)
{
    auto* const host = mHost.load();
    return host != nullptr ? host->UnregisterParameter (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectParameters::ParameterAutomation::PostSetValueRequest (AAX_CParamID parameterId,
                                                                            double normalizedValue) const
{
    auto* const host = mHost.load();
    return host != nullptr ? host->PostSetValueRequest (parameterId, normalizedValue) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectParameters::ParameterAutomation::PostCurrentValue (AAX_CParamID parameterId,
                                                                         double normalizedValue) const
{
    {
        const std::lock_guard<std::mutex> lock (mReportLock);

        // Without a host, nothing is queued.
        if (mHost.load() == nullptr)
            return AAX_ERROR_NULL_OBJECT;

        // A null identifier is queued under the empty identifier.
        const std::string identifier = parameterId != nullptr ? parameterId : "";
        const auto queued = std::find_if (mQueuedReports.begin(), mQueuedReports.end(),
                                          [&] (const auto& report) { return report.first == identifier; });

        // Reports for the same identifier are merged: values 0.2 then 0.7 queued for one parameter
        // reach the host once, as 0.7.
        if (queued != mQueuedReports.end())
            queued->second = normalizedValue;
        else
            mQueuedReports.emplace_back (identifier, normalizedValue);
    }

    // While this thread holds reports, the report waits for SendReports.
    if (mHoldingThread.load() == std::this_thread::get_id())
        return AAX_SUCCESS;

    return SendReports();
}

AAX_Result AAX_CEffectParameters::ParameterAutomation::PostTouchRequest (AAX_CParamID parameterId)
{
    auto* const host = mHost.load();
    return host != nullptr ? host->PostTouchRequest (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectParameters::ParameterAutomation::PostReleaseRequest (AAX_CParamID parameterId)
{
    auto* const host = mHost.load();
    return host != nullptr ? host->PostReleaseRequest (parameterId) : AAX_ERROR_NULL_OBJECT;
}

AAX_Result AAX_CEffectParameters::ParameterAutomation::GetTouchState (AAX_CParamID parameterId,
                                                                      AAX_CBoolean* outTouched)
{
    auto* const host = mHost.load();
    return host != nullptr ? host->GetTouchState (parameterId, outTouched) : AAX_ERROR_NULL_OBJECT;
}

AAX_IParameter* AAX_CEffectParameters::FindParameter (AAX_CParamID id) const
{
    // The manager's lookups are not const, so the const query methods cast its constness away.
    return const_cast<AAX_CParameterManager&> (mParameterManager).GetParameterByID (id);
}

// The index goes to the manager unchecked; callers treat a null result as out of range.
AAX_IParameter* AAX_CEffectParameters::ParameterAt (int32_t index) const
{
    return const_cast<AAX_CParameterManager&> (mParameterManager).GetParameter (index);
}

AAX_IController* AAX_CEffectParameters::Controller()
{
    // Null before Initialize and after Uninitialize, like the other proxy accessors below.
    return mController.get();
}

const AAX_IController* AAX_CEffectParameters::Controller() const
{
    return mController.get();
}

AAX_ITransport* AAX_CEffectParameters::Transport()
{
    return mTransport.get();
}

const AAX_ITransport* AAX_CEffectParameters::Transport() const
{
    return mTransport.get();
}

AAX_IAutomationDelegate* AAX_CEffectParameters::AutomationDelegate()
{
    return mAutomationDelegate.get();
}
