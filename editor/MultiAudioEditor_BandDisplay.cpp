#include "MultiAudioEditor_BandDisplay.h"

#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

MultiAudioEditor::BandDisplay::BandDisplay (size_t index, MultiAudioProcessor& processorToUse,
                                            juce::OwnedArray<CrossoverEditor>& crossoverEditorsToFollow)
    : bandIndex (index), processor (processorToUse), crossoverEditors (crossoverEditorsToFollow),
      plotControls (index, processorToUse), addCrossover (&processorToUse)
{
    gainSlider.setSliderStyle (juce::Slider::LinearVertical);
    sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (
        processor.parameters, compgainId (bandIndex), gainSlider));
    gainSlider.setComponentID ("band-display-gain-" + indexSuffix (bandIndex));
    addAndMakeVisible (gainSlider);
    addAndMakeVisible (plotControls);
    addAndMakeVisible (addCrossover);
    setInterceptsMouseClicks (false, true);
}

MultiAudioEditor::BandDisplay::~BandDisplay() = default;

void MultiAudioEditor::BandDisplay::resized()
{
    const auto* band = processor.getBandSettings (bandIndex);
    if (band == nullptr || !band->enabled)
    {
        setVisible (false);
        return;
    }
    setVisible (true);
    gainSlider.setBounds (0, -10, getWidth(), getHeight() + 20);
    addCrossover.setBounds (30, 0, std::max (0, getWidth() - 60), 30);
}

void MultiAudioEditor::BandDisplay::buttonClicked (juce::Button*) {}
