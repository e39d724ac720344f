#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A boolean parameter that hosts treat as a meta-parameter: changing it may change others.
struct MetaAudioParameterBool : public juce::AudioParameterBool
{
    using juce::AudioParameterBool::AudioParameterBool;

    bool isMetaParameter() const override;
};
