#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Peak and RMS over all channels and samples of a buffer, as linear amplitudes.
struct SignalLevels
{
    float peak = 0.0f;
    float rms = 0.0f;

    static SignalLevels measure (const juce::AudioBuffer<float>& buffer, int startSample = 0);
    juce::String describe() const;
};
