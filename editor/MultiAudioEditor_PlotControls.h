#pragma once

#include "MultiAudioEditor.h"
#include "editor/widgets/FAButton.h"

// The three small toggles at the top right of a band column, from the top: power ("real
// active"), "B" (the band's bypass: green while bypassed) and "S" (solo).
class MultiAudioEditor::PlotControls : public juce::Component
{
public:
    class PlotControlsLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        PlotControlsLookAndFeel();

        juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
        void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                             bool shouldDrawButtonAsDown) override;
    };

    PlotControls (size_t index, MultiAudioProcessor& processorToUse);
    ~PlotControls() override;

    void resized() override;

    juce::TextButton soloButton;
    PlotControlsLookAndFeel lookAndFeel;
    const size_t bandIndex;
    MultiAudioProcessor& processor;
    juce::TextButton activeButton;
    FAButton realActiveButton;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlotControls)
};
