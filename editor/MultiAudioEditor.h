#pragma once

#include "editor/EditorLookAndFeel.h"
#include "editor/widgets/PushButton.h"
#include "presets/StateComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class MultiAudioProcessor;

// The plug-in's editor window: the presets bar on top, the spectrum display with the band
// columns and crossovers over it, and below them the selected band's editor or the output
// panel. The editor creates every panel, keeps the crossover frequencies in order while one
// is dragged, adds and removes crossovers, and tracks the selected band through the
// "selectedBand" and "numCrossovers" parameters. Message thread only.
class MultiAudioEditor : public juce::AudioProcessorEditor,
                         public juce::ChangeListener,
                         public juce::Button::Listener,
                         public juce::Slider::Listener
{
public:
    class ResponseDisplay;
    class CrossoverEditor;
    class BandDisplay;
    class PlotControls;
    class AddCrossover;
    class BandEditorLookAndFeel;
    class BandEditor;
    class OutputControls;

    static constexpr int editorWidth = 950;
    static constexpr int editorHeight = 525;
    static constexpr int viewRadioGroup = 1009;

    explicit MultiAudioEditor (MultiAudioProcessor& processorToEdit);
    ~MultiAudioEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider* slider) override;

    // Switches to the BAND view and selects the band, clamped to the enabled bands.
    void selectBand (double band);
    // Shows the selected band editor, the active crossovers and the enabled bands, then lays out.
    void updateBandLayout();

    // The band whose editor the lower panel shows: the selection, or the last enabled band
    // when the selection lies beyond the enabled bands.
    int getShownBand() const;

    MultiAudioProcessor& processor;
    juce::OwnedArray<CrossoverEditor> crossoverEditors;
    juce::OwnedArray<BandDisplay> bandDisplays;
    juce::OwnedArray<BandEditor> bandEditors;
    std::unique_ptr<ResponseDisplay> responseDisplay;
    state::StateComponent presetsBar;
    juce::Rectangle<int> plotArea;
    juce::Slider numCrossoversSlider;
    juce::Slider selectedBandSlider;
    PushButton bandButton;
    PushButton outputButton;
    std::unique_ptr<OutputControls> outputControls;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::SharedResourcePointer<juce::TooltipWindow> tooltipWindow;
    EditorLookAndFeel lookAndFeel;

private:
    void markSelectedBand();
    void showView (bool outputView);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiAudioEditor)
};
