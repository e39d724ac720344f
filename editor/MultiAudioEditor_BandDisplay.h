#pragma once

#include "MultiAudioEditor.h"
#include "MultiAudioEditor_AddCrossover.h"
#include "MultiAudioEditor_CrossoverEditor.h"
#include "MultiAudioEditor_PlotControls.h"
#include "editor/widgets/GainSlider.h"

// One enabled band's column over the spectrum plot, between its two crossovers. Placeholder.
class MultiAudioEditor::BandDisplay : public juce::Component, public juce::Button::Listener
{
public:
    BandDisplay (size_t index, MultiAudioProcessor& processorToUse,
                 juce::OwnedArray<CrossoverEditor>& crossoverEditorsToFollow);
    ~BandDisplay() override;

    void resized() override;
    void buttonClicked (juce::Button* button) override;

    const size_t bandIndex;
    MultiAudioProcessor& processor;
    juce::OwnedArray<CrossoverEditor>& crossoverEditors;
    GainSlider gainSlider;
    PlotControls plotControls;
    AddCrossover addCrossover;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandDisplay)
};
