#pragma once

#include <juce_core/juce_core.h>

class MultiAudioProcessor;

namespace state
{
// A snapshot is an element whose attributes hold the normalised values of the
// parameters, named by their identifiers; "preset", "input_plot" and "output_plot"
// never take part. Children and tag of the element are left alone.

// Replaces every attribute of the element with the current parameter values, in layout order.
void captureParameters (MultiAudioProcessor& processor, juce::XmlElement& element);

// Sets each taking-part parameter from the element, one at a time in layout order,
// notifying the parameter tree and the host of each. A missing attribute resets the
// parameter to its default.
void applyParameters (const juce::XmlElement& element, MultiAudioProcessor& processor);
} // namespace state
