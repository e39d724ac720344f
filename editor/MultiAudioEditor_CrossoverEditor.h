#pragma once

#include "MultiAudioEditor.h"
#include "editor/widgets/CrossoverSlider.h"

// One crossover over the spectrum plot: its draggable line and its remove button. Placeholder.
class MultiAudioEditor::CrossoverEditor : public juce::Component, public juce::Slider::Listener
{
public:
    CrossoverEditor (size_t index, MultiAudioProcessor& processorToUse);
    ~CrossoverEditor() override;

    void resized() override;
    void sliderValueChanged (juce::Slider* slider) override;

    const size_t crossoverIndex;
    MultiAudioProcessor& processor;
    juce::GroupComponent group;
    CrossoverSlider slider;
    juce::TextButton removeButton;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CrossoverEditor)
};
