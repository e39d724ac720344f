#include "MultiAudioEditor_CrossoverEditor.h"

#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

MultiAudioEditor::CrossoverEditor::CrossoverEditor (size_t index, MultiAudioProcessor& processorToUse)
    : crossoverIndex (index), processor (processorToUse), removeButton ("X")
{
    addAndMakeVisible (group);
    addAndMakeVisible (slider);
    sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (
        processor.parameters, frequencyCrossoverId (crossoverIndex), slider));
    slider.setComponentID ("crossover-" + indexSuffix (crossoverIndex));
    slider.addListener (this);
    removeButton.setComponentID ("remove-" + indexSuffix (crossoverIndex));
    addAndMakeVisible (removeButton);
    setInterceptsMouseClicks (false, true);
}

MultiAudioEditor::CrossoverEditor::~CrossoverEditor() = default;

void MultiAudioEditor::CrossoverEditor::resized()
{
    group.setBounds (getLocalBounds());
    slider.setBounds (getLocalBounds());
    removeButton.setBounds (juce::roundToInt (slider.getPositionOfValue (slider.getValue()) - 10.0),
                            getHeight() / 2 - 10, 20, 20);
}

void MultiAudioEditor::CrossoverEditor::sliderValueChanged (juce::Slider* changed)
{
    if (changed == &slider)
        resized();
}
