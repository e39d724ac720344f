#pragma once

#include "MultiAudioEditor.h"
#include "MultiAudioEditor_AddCrossover.h"
#include "MultiAudioEditor_CrossoverEditor.h"
#include "MultiAudioEditor_PlotControls.h"
#include "editor/widgets/GainSlider.h"
#include "editor/widgets/PushButton.h"

// One enabled band's column over the spectrum plot, between the lines of its two crossovers:
// the gain line, the plot buttons at the top right, the add-crossover strip along the top and,
// behind them all, a transparent button that selects the band. The display covers the whole
// plot and takes no clicks itself; it is hidden while its band is not enabled.
class MultiAudioEditor::BandDisplay : public juce::Component, public juce::Button::Listener
{
public:
    BandDisplay (size_t index, MultiAudioProcessor& processorToUse,
                 juce::OwnedArray<CrossoverEditor>& crossoverEditorsToFollow);
    ~BandDisplay() override;

    bool hitTest (int x, int y) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;
    // Which plot button the user is pressing: their attachments also send click messages when
    // a host, a preset or a restored state changes the band's solo, bypass or power, and those
    // select nothing.
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    // The column's left and right edges from the thumbs of the crossover editors.
    juce::Range<int> getColumn() const;

    const size_t bandIndex;
    MultiAudioProcessor& processor;
    juce::OwnedArray<CrossoverEditor>& crossoverEditors;
    juce::GroupComponent group;
    GainSlider gainSlider;
    PlotControls plotControls;
    AddCrossover addCrossover;
    PushButton selectButton;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;

    // An area of the plot whose clicks belong to the panel beneath ("In" and "Out" of the
    // spectrum display), set by the editor when it lays out.
    juce::RectangleList<int> clickThroughArea;

private:
    juce::Component* pressedButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandDisplay)
};
