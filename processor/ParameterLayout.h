#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's 73 parameters in host order (the order is part of the external interface):
// the global group, six band groups and five crossover groups.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

// The choices of every band's "type" and "oversampling" parameter, translated.
juce::StringArray getSaturationTypeNames();
juce::StringArray getOversamplingNames();
