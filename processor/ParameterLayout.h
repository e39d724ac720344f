#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's parameters in host order, with their groups, ranges and defaults.
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
