#pragma once

#include "MultiAudioEditor.h"
#include "MultiAudioEditor_BandEditorLookAndFeel.h"
#include "editor/EditorPalette.h"
#include "editor/widgets/KnobSlider.h"

// The lower panel for one band: saturation type, oversampling, and the high-pass, low-pass,
// level (drive), mix and gain (compensation) knobs, each bound to the band's parameter, so
// the panel keeps no state and is current whenever it is shown.
class MultiAudioEditor::BandEditor : public juce::Component
{
public:
    BandEditor (size_t index, MultiAudioProcessor& processorToUse);
    ~BandEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    const size_t bandIndex;
    MultiAudioProcessor& processor;
    juce::ComboBox typeBox;
    KnobSlider mixKnob;
    KnobSlider compGainKnob;
    KnobSlider levelKnob;
    KnobSlider highPassKnob;
    KnobSlider lowPassKnob;
    juce::Label levelLabel;
    juce::Label gainLabel;
    juce::Label mixLabel;
    juce::Label highPassLabel;
    juce::Label lowPassLabel;
    juce::Label oversamplingLabel;
    juce::Label typeLabel;
    juce::Label productLabel;
    juce::ComboBox oversamplingBox;
    juce::DrawableButton logoButton;
    EditorPalette palette;
    BandEditorLookAndFeel lookAndFeel;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ComboBoxAttachment> comboAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

private:
    void addChoices (juce::ComboBox& box, const juce::String& parameterId);
    void setUpKnob (KnobSlider& knob, float scale, juce::Label& label, const juce::String& text,
                    const juce::String& parameterId);
    void setUpLabel (juce::Label& label, const juce::String& text, juce::Justification justification);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandEditor)
};
