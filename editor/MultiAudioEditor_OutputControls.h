/*
 * Declares the output panel, with its widgets, look and feel and attachments as public members,
 * all set up once in the constructor.
 */
#pragma once

#include "MultiAudioEditor.h"
#include "MultiAudioEditor_BandEditorLookAndFeel.h"
#include "editor/EditorPalette.h"
#include "editor/widgets/KnobSlider.h"
#include "editor/widgets/PushButton.h"

// The lower panel of the OUTPUT view: output gain, global dry/wet and BYPASS.
class MultiAudioEditor::OutputControls : public juce::Component
{
public:
    explicit OutputControls (MultiAudioProcessor* processorToUse);
    ~OutputControls() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Dereferenced in the constructor, so it must be non-null and outlive the panel.
    MultiAudioProcessor* processor;
    PushButton bypassButton;
    KnobSlider dryWetKnob;
    KnobSlider gainKnob;
    juce::Label gainLabel;
    juce::Label dryWetLabel;
    juce::Label titleLabel;
    juce::Label productLabel;
    juce::DrawableButton logoButton;
    EditorPalette palette;
    BandEditorLookAndFeel lookAndFeel;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    // Declared last, the attachments are destroyed first, detaching from the knobs and the button
    // while those still exist.
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutputControls)
};
