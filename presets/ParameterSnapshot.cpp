/*
 * Copies normalised parameter values between the processor and an element's attributes. Parameters
 * without an identifier are skipped, and so are the excluded ones. Capturing writes each value as
 * a double. Applying reads each value back, clamped to 0–1 or set to the default, then sets it and
 * announces the change.
 */
#include "ParameterSnapshot.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <cmath>

namespace state
{
namespace
{
// Returns the parameter as one with an identifier when it takes part, else null. Parameters
// without a paramID never take part.
juce::AudioProcessorParameterWithID* takingPart (juce::AudioProcessorParameter* parameter)
{
    auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter);
    if (withId == nullptr)
        return nullptr;

    const auto& id = withId->paramID;
    if (id == "preset" || id == ParameterIds::inputPlot || id == ParameterIds::outputPlot)
        return nullptr;
    return withId;
}

// Presets files are edited by hand and by older versions: a non-finite number would
// poison the parameter (and the audio) with NaN, so it falls back to the default.
float readNormalisedValue (const juce::XmlElement& element, const juce::AudioProcessorParameterWithID& parameter)
{
    if (!element.hasAttribute (parameter.paramID))
        return parameter.getDefaultValue();

    const auto value = element.getDoubleAttribute (parameter.paramID);
    if (!std::isfinite (value))
        return parameter.getDefaultValue();
    // Out-of-range values are clamped: 1.4 reads as 1, and -0.2 reads as 0.
    return static_cast<float> (juce::jlimit (0.0, 1.0, value));
}
} // namespace

void captureParameters (MultiAudioProcessor& processor, juce::XmlElement& element)
{
    // Cleared first, so attributes of parameters that are no longer present do not linger in the
    // snapshot.
    element.removeAllAttributes();
    for (auto* parameter : processor.getParameters())
        if (auto* withId = takingPart (parameter))
            element.setAttribute (withId->paramID, static_cast<double> (withId->getValue()));
}

void applyParameters (const juce::XmlElement& element, MultiAudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
    {
        if (auto* withId = takingPart (parameter))
        {
            const auto value = readNormalisedValue (element, *withId);
            withId->setValue (value);
            // setValue changes only the value; this call passes the change on to the parameter's
            // listeners.
            withId->sendValueChangedMessageToListeners (value);
        }
    }
}
} // namespace state
