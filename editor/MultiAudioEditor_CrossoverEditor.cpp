/*
 * Builds one crossover's layer over the plot: a group titled in the crossover's colour, a
 * frequency slider bound to that crossover's parameter, and a remove button that follows the
 * slider's thumb. The component takes no clicks itself, only its children do, and hitTest also
 * refuses points in clickThroughArea. Every slider move and every resize calls placeRemoveButton.
 */
#include "MultiAudioEditor_CrossoverEditor.h"

#include "editor/EditorColours.h"
#include "editor/widgets/OverlayImageCache.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

MultiAudioEditor::CrossoverEditor::CrossoverEditor (size_t index, MultiAudioProcessor& processorToUse)
    : crossoverIndex (index), processor (processorToUse), removeButton (juce::translate ("X"))
{
    // The group only draws its title; it must not swallow clicks meant for the slider it overlaps.
    group.setInterceptsMouseClicks (false, false);
    // Spread over the whole plot but mostly transparent: only what it draws is composited each
    // time the spectrum beneath is repainted.
    OverlayImageCache::attachTo (*this);

    group.setColour (juce::GroupComponent::outlineColourId, EditorColours::transparent);
    group.setColour (juce::GroupComponent::textColourId, processor.getCrossoverColour (crossoverIndex));
    addAndMakeVisible (group);
    addAndMakeVisible (slider);

    const auto parameterId = frequencyCrossoverId (crossoverIndex);
    // With no parameter of this id the slider is left unbound and changes nothing in the
    // processor.
    if (processor.getValueTreeState().getParameter (parameterId) != nullptr)
        sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (processor.getValueTreeState(),
                                                                                         parameterId, slider));
    const auto suffix = indexSuffix (crossoverIndex);
    slider.setComponentID ("crossover-" + suffix);
    slider.addListener (this);

    removeButton.setColour (juce::TextButton::buttonColourId, EditorColours::black);
    removeButton.setColour (juce::TextButton::textColourOffId, EditorColours::silver);
    removeButton.setColour (juce::ComboBox::outlineColourId, EditorColours::silver);
    removeButton.setComponentID ("remove-" + suffix);
    addAndMakeVisible (removeButton);

    setInterceptsMouseClicks (false, true);
}

MultiAudioEditor::CrossoverEditor::~CrossoverEditor()
{
    slider.removeListener (this);
}

// Points in clickThroughArea are refused outright, even over the slider or the button; elsewhere
// the default test, limited by setInterceptsMouseClicks (false, true), accepts only points over a
// child that takes the click.
bool MultiAudioEditor::CrossoverEditor::hitTest (int x, int y)
{
    return !clickThroughArea.containsPoint (x, y) && juce::Component::hitTest (x, y);
}

void MultiAudioEditor::CrossoverEditor::placeRemoveButton()
{
    const auto groupBounds = group.getBounds();
    const auto centreY = groupBounds.getY() + (groupBounds.getHeight() - groupBounds.getY()) / 2;
    // The button's left edge is the thumb position less half its size: a thumb at x = 300 puts the
    // 20-pixel button at x = 290, centred on the line.
    removeButton.setBounds (juce::roundToInt (sliderThumbPosition (slider) - removeButtonSize / 2.0f),
                            centreY - removeButtonSize / 2, removeButtonSize, removeButtonSize);
}

void MultiAudioEditor::CrossoverEditor::resized()
{
    group.setBounds (getLocalBounds());
    slider.setBounds (getLocalBounds());
    placeRemoveButton();
}

void MultiAudioEditor::CrossoverEditor::sliderValueChanged (juce::Slider* changed)
{
    if (changed == &slider)
        placeRemoveButton();
}
