#pragma once

#include <juce_core/juce_core.h>

class MultiAudioProcessor;

namespace state
{
// The settings held aside for the A/B comparison of the presets bar.
class ABSnapshot
{
public:
    explicit ABSnapshot (MultiAudioProcessor& owner);

    // Holds the current settings aside ("Keep").
    void keep();
    // Exchanges the current settings with the ones held aside ("A/B").
    void swapAB();

    const juce::XmlElement& getSnapshot() const { return snapshot; }

private:
    MultiAudioProcessor* processor;
    juce::XmlElement snapshot{"AB"};

    JUCE_DECLARE_NON_COPYABLE (ABSnapshot)
};
} // namespace state
