#pragma once

#include <juce_core/juce_core.h>

// Value-to-text and text-to-value functions of the parameters, and the ranges with a mapping
// of their own. Every function is stateless, so one body can serve any number of parameters.
// The to-text functions never shorten their text, whatever maximum length they are given.

// Float to text, from the parameter's real value.
juce::String twoDecimalsText (float value, int maximumLength);
juce::String percentText (float value, int maximumLength);
juce::String gainDecibelText (float linearGain, int maximumLength);
juce::String gainDecibelUnitText (float linearGain, int maximumLength);
juce::String filterFrequencyText (float hertz, int maximumLength);
juce::String crossoverFrequencyText (float hertz, int maximumLength);

// Text to float, to the parameter's real value; the parameter then snaps and clamps it.
float plainNumberParse (const juce::String& text);
float decibelGainParse (const juce::String& text);
float frequencyParse (const juce::String& text);

// Bool to text and back: the true word only when the text is exactly that word.
juce::String displayedText (bool value, int maximumLength);
bool displayedParse (const juce::String& text);
juce::String processingText (bool value, int maximumLength);
bool processingParse (const juce::String& text);
juce::String activeText (bool value, int maximumLength);
bool activeParse (const juce::String& text);
juce::String soloText (bool value, int maximumLength);
bool soloParse (const juce::String& text);

// The crossover-frequency mapping: logarithmic over 0 to 1, reaching the end of the range at
// log2 (951) / 10, with frequencies snapped to 1 Hz, 10 Hz above 1 kHz and 100 Hz above 3 kHz.
float crossoverFrom0to1 (float start, float end, float normalised);
float crossoverTo0to1 (float start, float end, float hertz);
float crossoverSnapToLegalValue (float start, float end, float hertz);
juce::NormalisableRange<float> makeCrossoverRange (float start, float end);

// +-24 dB of linear gain with 1.0 at the centre, in 0.001 steps.
juce::NormalisableRange<float> makeCompensationGainRange();

// 20 Hz to 20 kHz in whole hertz with 1 kHz at the centre.
juce::NormalisableRange<float> makeFilterFrequencyRange();
