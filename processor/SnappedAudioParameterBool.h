#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// An on/off parameter whose value is only ever 0 or 1, whatever normalised value a host sets.
//
// JUCE 7.0.5's AudioParameterBool keeps the host's in-between value (0.44, say) and answers it
// from getValue while the switch is off; a state restore compares snapped values, sees no
// change and leaves that value for hosts to read back. Its storage is private, so this class
// answers the value snapped, the only form in which it can be read.
struct SnappedAudioParameterBool : public juce::AudioParameterBool
{
    using juce::AudioParameterBool::AudioParameterBool;

    float getValue() const override;
};
