#pragma once

#include "MultiAudioEditor.h"

// The strip along the top of a band column that offers a new crossover under its "+" button;
// a click sends a change message to the editor. Placeholder.
class MultiAudioEditor::AddCrossover : public juce::Component, public juce::ChangeBroadcaster
{
public:
    explicit AddCrossover (MultiAudioProcessor* processorToUse);
    ~AddCrossover() override;

    MultiAudioProcessor* processor;
    juce::TextButton plusButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AddCrossover)
};
