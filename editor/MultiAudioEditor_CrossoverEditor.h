#pragma once

#include "MultiAudioEditor.h"
#include "editor/widgets/CrossoverSlider.h"

// One crossover over the spectrum plot: its frequency line, dragged left and right, and the "X"
// on the line that removes it. It covers the whole plot but takes clicks only on the line and
// on the button, so everything else reaches the band columns beneath.
class MultiAudioEditor::CrossoverEditor : public juce::Component, public juce::Slider::Listener
{
public:
    static constexpr int removeButtonSize = 20;

    CrossoverEditor (size_t index, MultiAudioProcessor& processorToUse);
    ~CrossoverEditor() override;

    bool hitTest (int x, int y) override;
    void resized() override;
    void sliderValueChanged (juce::Slider* slider) override;

    const size_t crossoverIndex;
    MultiAudioProcessor& processor;
    juce::GroupComponent group;
    CrossoverSlider slider;
    juce::TextButton removeButton;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;

    // An area of the plot whose clicks belong to the panel beneath ("In" and "Out" of the
    // spectrum display), set by the editor when it lays out.
    juce::RectangleList<int> clickThroughArea;

private:
    void placeRemoveButton();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CrossoverEditor)
};
