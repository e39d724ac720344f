#pragma once

#include "MultiAudioEditor.h"

#include <atomic>

// The spectrum panel behind the band columns: the input and output spectra as two curves over
// black, each switched on by its "In" or "Out" button (bound to "input_plot" and "output_plot",
// which also run the analyser threads). While a curve is on, a 33 ms timer polls the analysers
// and repaints when one has fresh data. Every opening starts with both curves off, and closing
// switches them off again, so the analysers run only while someone looks.
class MultiAudioEditor::ResponseDisplay : public juce::Component, public juce::Timer, public juce::Button::Listener
{
public:
    static constexpr int pollIntervalMs = 33;
    static constexpr float lowestFrequency = 20.0f;

    explicit ResponseDisplay (MultiAudioProcessor* processorToShow);
    ~ResponseDisplay() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    void buttonClicked (juce::Button* button) override;

    MultiAudioProcessor* processor;
    // Member buffers, so a repaint at the polling rate allocates no path storage.
    juce::Path inputPath;
    juce::Path outputPath;
    PushButton outButton;
    PushButton inButton;
    juce::Rectangle<int> plotBounds;
    std::atomic<bool> showInput{false};
    std::atomic<bool> showOutput{false};
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

private:
    void setUpButton (PushButton& button, juce::Colour onColour, const juce::String& parameterId,
                      const juce::String& tooltip);
    void curveSwitched (PushButton& button, std::atomic<bool>& show, juce::Colour onColour, PushButton& other);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResponseDisplay)
};
