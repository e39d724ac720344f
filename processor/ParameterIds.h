#pragma once

#include <juce_core/juce_core.h>

// Identifiers of the parameters as they stand in the saved state, the presets file
// and the editor's attachments; their text is part of the plug-in's external interface.
namespace ParameterIds
{
extern const juce::String output;
extern const juce::String outputMix;
extern const juce::String bypass;
extern const juce::String outputPlot;
extern const juce::String inputPlot;

// Base identifiers of the per-band and per-crossover parameters.
extern const juce::String type;
extern const juce::String mix;
extern const juce::String compgain;
extern const juce::String gain;
extern const juce::String active;
extern const juce::String realActive;
extern const juce::String solo;
extern const juce::String frequencyLowpass;
extern const juce::String frequencyHighpass;
extern const juce::String oversampling;
extern const juce::String frequencyCrossover;
} // namespace ParameterIds

// "1" to "6" for the indices 0 to 5, "unknown" for any other index.
juce::String indexSuffix (size_t index);

juce::String typeId (size_t band);
juce::String mixId (size_t band);
juce::String compgainId (size_t band);
juce::String gainId (size_t band);
juce::String activeId (size_t band);
juce::String realActiveId (size_t band);
juce::String soloId (size_t band);
juce::String frequencyLowpassId (size_t band);
juce::String frequencyHighpassId (size_t band);
juce::String oversamplingId (size_t band);
juce::String frequencyCrossoverId (size_t crossover);

// The first index whose "-n" suffix ends the identifier, or -1; the base is not looked at.
int bandIndexFromId (const juce::String& identifier);
int crossoverIndexFromId (const juce::String& identifier);
