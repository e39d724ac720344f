/*
 * Lays out and wires the plugin editor: a presets bar on top, the response display with band
 * columns and crossover lines stacked over the plot area, and below it one band's editor or the
 * output controls. The BAND and OUTPUT buttons switch between those two panels. Parameters reach
 * two sliders through attachments, and child controls report back through slider, button and
 * change listeners. The handlers update processor records or the selected band, then call
 * updateBandLayout, which reads the processor's crossover and band records to decide what is
 * visible and ends with resized.
 */
#include "MultiAudioEditor.h"

#include "MultiAudioEditor_BandDisplay.h"
#include "MultiAudioEditor_BandEditor.h"
#include "MultiAudioEditor_CrossoverEditor.h"
#include "MultiAudioEditor_OutputControls.h"
#include "MultiAudioEditor_ResponseDisplay.h"
#include "editor/EditorColours.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
// The parameter IDs the two slider attachments bind to.
const juce::String selectedBandId ("selectedBand");
const juce::String numCrossoversId ("numCrossovers");
} // namespace

MultiAudioEditor::MultiAudioEditor (MultiAudioProcessor& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit), processor (processorToEdit),
      responseDisplay (std::make_unique<ResponseDisplay> (&processorToEdit)),
      presetsBar (processorToEdit.parameters, &processorToEdit.abSnapshot, &processorToEdit.presetStore),
      outputControls (std::make_unique<OutputControls> (&processorToEdit))
{
    // Children without a look of their own draw with this one. The destructor resets it before the
    // member look is destroyed.
    setLookAndFeel (&lookAndFeel);
    tooltipWindow->setMillisecondsBeforeTipAppears (1000);

    addAndMakeVisible (*responseDisplay);

    // Crossover lines are made for the maximum count; resized and updateBandLayout show only those
    // whose record is active.
    for (size_t index = 0; index < numCrossovers; ++index)
    {
        auto* crossoverEditor = crossoverEditors.add (new CrossoverEditor (index, processor));
        crossoverEditor->slider.addListener (this);
        crossoverEditor->removeButton.addListener (this);
        addAndMakeVisible (crossoverEditor);
    }

    for (size_t index = 0; index < numBands; ++index)
    {
        // Added hidden, because resized shows only the columns whose band record is enabled.
        auto* bandDisplay = bandDisplays.add (new BandDisplay (index, processor, crossoverEditors));
        bandDisplay->gainSlider.addChangeListener (this);
        bandDisplay->addCrossover.addChangeListener (this);
        addChildComponent (bandDisplay);
    }

    addAndMakeVisible (selectedBandSlider);
    sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (
        processor.parameters, selectedBandId, selectedBandSlider));
    selectedBandSlider.addListener (this);

    for (size_t index = 0; index < processor.getNumBands(); ++index)
        addChildComponent (bandEditors.add (new BandEditor (index, processor)));

    // Marks the selection before the band editor is shown; getShownBand clamps a selection past
    // the last editor.
    markSelectedBand();
    if (auto* shown = bandEditors[getShownBand()])
        shown->setVisible (true);

    // Another instance may have changed the presets file since this one last read it.
    if (processor.presetStore.reloadIfChanged())
    {
        presetsBar.refreshPresetList();
        presetsBar.presetBox.setSelectedId (processor.presetStore.getCurrentPreset(), juce::sendNotificationAsync);
        presetsBar.updateSaveButton();
        presetsBar.updateDeleteButton();
    }

    addAndMakeVisible (presetsBar);
    presetsBar.addChangeListener (this);
    processor.getCrossoverCountBroadcaster().addChangeListener (this);

    numCrossoversSlider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    numCrossoversSlider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, numCrossoversSlider.getTextBoxWidth(),
                                         numCrossoversSlider.getTextBoxHeight());
    addAndMakeVisible (numCrossoversSlider);
    sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (
        processor.parameters, numCrossoversId, numCrossoversSlider));
    numCrossoversSlider.addListener (this);

    addChildComponent (*outputControls);

    bandButton.setButtonText ("BAND");
    bandButton.setClickingTogglesState (true);
    addAndMakeVisible (bandButton);
    bandButton.addListener (this);
    bandButton.setRadioGroupId (viewRadioGroup);
    // Turning BAND on with a notification calls buttonClicked and showView (false), which shows
    // the band editor. setSize below then lays everything out.
    bandButton.setToggleState (true, juce::sendNotification);

    outputButton.setButtonText ("OUTPUT");
    outputButton.setClickingTogglesState (true);
    addAndMakeVisible (outputButton);
    outputButton.addListener (this);
    outputButton.setRadioGroupId (viewRadioGroup);

    setSize (editorWidth, editorHeight);
    setInterceptsMouseClicks (true, false);
}

MultiAudioEditor::~MultiAudioEditor()
{
    setLookAndFeel (nullptr);
    processor.getCrossoverCountBroadcaster().removeChangeListener (this);
}

void MultiAudioEditor::paint (juce::Graphics& g)
{
    g.fillAll (EditorColours::black);
}

void MultiAudioEditor::resized()
{
    const int width = getWidth();
    const int height = getHeight();

    // Example at height 600: the top bar is 30, the plot is min (570, 318) = 318, and the lower
    // panel is min (252, 281) = 252 rows.
    const int topHeight = std::min (height, 30);
    presetsBar.setBounds (0, 0, width, topHeight);

    const int plotHeight = std::min (height - topHeight, height * 17 / 32);
    plotArea = {0, topHeight, width, plotHeight};

    auto lower = juce::Rectangle<int> (0, topHeight + plotHeight, width,
                                       std::min (height - topHeight - plotHeight, height * 15 / 32));

    // A visible band editor takes the whole lower panel; anything after it gets what is left.
    for (auto* bandEditor : bandEditors)
        if (bandEditor->isVisible())
        {
            bandEditor->setBounds (lower);
            // The lower panel keeps the same right edge at zero width, so the view buttons still
            // sit 130 px from the editor's right.
            lower = lower.withX (lower.getRight()).withWidth (0);
        }

    if (outputControls->isVisible())
        outputControls->setBounds (lower);

    // Every line gets the plot area, hidden or not; the next loop sets visibility.
    for (auto* crossoverEditor : crossoverEditors)
        crossoverEditor->setBounds (plotArea);

    for (auto* crossoverEditor : crossoverEditors)
    {
        const auto* record = processor.getCrossoverSettings (crossoverEditor->crossoverIndex);
        if (record != nullptr && record->active)
        {
            crossoverEditor->setVisible (true);
            crossoverEditor->setBounds (plotArea);
            // The toBack order matters: lines, then columns, then the response display are sent
            // back. From back to front the stack is display, columns, lines.
            crossoverEditor->toBack();
        }
        else
        {
            crossoverEditor->setVisible (false);
        }
    }

    for (auto* bandDisplay : bandDisplays)
    {
        const auto* record = processor.getBandSettings (bandDisplay->bandIndex);
        if (record != nullptr && record->enabled)
        {
            bandDisplay->setVisible (true);
            bandDisplay->setBounds (plotArea);
            bandDisplay->toBack();
        }
        else
        {
            bandDisplay->setVisible (false);
        }
    }

    const int buttonsY = topHeight + plotHeight + 10;
    bandButton.setBounds (lower.getRight() - 130, buttonsY, 50, 25);
    outputButton.setBounds (bandButton.getRight(), buttonsY, 70, 25);

    responseDisplay->setBounds (plotArea);
    responseDisplay->toBack();

    // "In" and "Out" lie beneath the band columns and crossovers, which leave their clicks to them.
    juce::RectangleList<int> plotButtons (responseDisplay->inButton.getBounds());
    plotButtons.add (responseDisplay->outButton.getBounds());
    for (auto* crossoverEditor : crossoverEditors)
        crossoverEditor->clickThroughArea = plotButtons;
    for (auto* bandDisplay : bandDisplays)
        bandDisplay->clickThroughArea = plotButtons;
}

int MultiAudioEditor::getShownBand() const
{
    // With three crossovers and selectedBand 6, no editor has index 6, so min (3,
    // bandEditors.size() − 1) is shown.
    const auto selected = static_cast<int> (selectedBandSlider.getValue());
    if (juce::isPositiveAndBelow (selected, bandEditors.size()))
        return selected;
    // "selectedBand" reaches 6 for six bands, which has no band editor: show the last enabled band.
    return std::min (static_cast<int> (processor.getNumCrossovers()), bandEditors.size() - 1);
}

void MultiAudioEditor::markSelectedBand()
{
    const auto shown = static_cast<size_t> (getShownBand());
    for (auto* bandDisplay : bandDisplays)
    {
        // At most one column is marked, and both its slider and the slider's look carry the flag.
        const bool selected = bandDisplay->bandIndex == shown;
        bandDisplay->gainSlider.selected = selected;
        bandDisplay->gainSlider.look.highlight = selected;
        bandDisplay->gainSlider.repaint();
    }
}

void MultiAudioEditor::selectBand (double band)
{
    bandButton.setToggleState (true, juce::sendNotification);
    // Clamped to the crossover count, which is the last band's index: with two crossovers, band 4
    // becomes 2. The async notification runs updateBandLayout later.
    selectedBandSlider.setValue (std::min (static_cast<double> (processor.getNumCrossovers()), band),
                                 juce::sendNotificationAsync);
}

void MultiAudioEditor::updateBandLayout()
{
    // With "selectedBand" beyond the bands, the shown band follows the crossover count.
    markSelectedBand();

    // Band editors are swapped only when the shown one is not already visible, so an unchanged
    // selection leaves the panel alone.
    if (auto* shown = bandEditors[getShownBand()]; shown != nullptr && !shown->isVisible())
    {
        for (auto* bandEditor : bandEditors)
            bandEditor->setVisible (false);
        shown->setVisible (true);
    }

    for (auto* crossoverEditor : crossoverEditors)
    {
        const auto* record = processor.getCrossoverSettings (crossoverEditor->crossoverIndex);
        // Visibility follows the records each time, since a crossover may have been added or
        // removed.
        crossoverEditor->setVisible (record != nullptr && record->active);
        if (crossoverEditor->isVisible())
            crossoverEditor->resized();
    }

    for (auto* bandDisplay : bandDisplays)
    {
        const auto* record = processor.getBandSettings (bandDisplay->bandIndex);
        bandDisplay->setVisible (record != nullptr && record->enabled);
        if (bandDisplay->isVisible())
            bandDisplay->resized();
    }

    // A new selection from the host or a preset brings the band editor back; the view buttons
    // follow, so the lit button always names the panel that is shown.
    if (outputButton.getToggleState())
        bandButton.setToggleState (true, juce::sendNotification);

    resized();
}

void MultiAudioEditor::showView (bool outputView)
{
    if (auto* shown = bandEditors[getShownBand()])
        shown->setVisible (!outputView);
    outputControls->setVisible (outputView);
    resized();
    if (outputView)
        repaint();
}

void MultiAudioEditor::sliderValueChanged (juce::Slider* slider)
{
    // A host's change reaches this slider's attachment before the processor's records, which
    // the layout reads; the processor's message when they follow lays out once more.
    if (slider == &numCrossoversSlider)
        updateBandLayout();

    if (slider == &selectedBandSlider)
        updateBandLayout();

    if (slider->getComponentID().startsWith ("crossover"))
    {
        const int moved = crossoverIndexFromId (slider->getComponentID());
        const double value = slider->getValue();
        const auto activeCount = static_cast<int> (processor.getNumCrossovers());

        // Neighbours take the moved frequency exactly; their own notifications carry the push on.
        if (moved >= 0 && moved < activeCount)
        {
            if (auto* above = crossoverEditors[moved + 1]; above != nullptr && value >= above->slider.getValue())
                above->slider.setValue (value, juce::sendNotificationAsync);
            if (auto* below = crossoverEditors[moved - 1]; below != nullptr && below->slider.getValue() >= value)
                below->slider.setValue (value, juce::sendNotificationAsync);
        }

        for (auto* bandDisplay : bandDisplays)
            if (const auto* record = processor.getBandSettings (bandDisplay->bandIndex);
                record != nullptr && record->enabled)
                bandDisplay->resized();
    }
}

void MultiAudioEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &presetsBar)
    {
        // A loaded preset may have fewer crossovers. selectBand clamps the selection and brings
        // back the band view, then the layout follows the new records.
        selectBand (selectedBandSlider.getValue());
        updateBandLayout();
        return;
    }

    if (source == &processor.getCrossoverCountBroadcaster())
    {
        updateBandLayout();
        return;
    }

    for (auto* bandDisplay : bandDisplays)
    {
        const auto band = bandDisplay->bandIndex;

        if (source == &bandDisplay->addCrossover)
        {
            // The request arrives later, merged with any others, and the "+" may have moved since
            // (or never been placed, for a click without a move): the click's own place is used,
            // in the column as the records lay it out now, and the count is checked again, since
            // another strip or the host may have made the fifth crossover meanwhile.
            bandDisplay->resized();
            const auto requested = bandDisplay->addCrossover.takeRequestedPosition();
            // The new crossover takes record `band`, so that record's line maps the click to the
            // position at which the line will be drawn: under the click.
            if (auto* line = crossoverEditors[static_cast<int> (band)];
                line != nullptr && requested.has_value() && processor.getNumCrossovers() < numCrossovers)
            {
                // Converts the click into the line slider's coordinates so that
                // proportionAtThumbPosition reads it in the slider's own space.
                const auto x = line->slider.getLocalPoint (bandDisplay, juce::Point<int> (*requested, 0)).x;
                processor.addOrRemoveCrossover (
                    static_cast<int> (band), true,
                    static_cast<float> (proportionAtThumbPosition (line->slider, static_cast<float> (x))));
            }

            // Whether or not a crossover was added, the selection is clamped to the count and
            // numCrossovers follows the processor's count, both asynchronously.
            const double selected = selectedBandSlider.getValue();
            const auto count = static_cast<double> (processor.getNumCrossovers());
            bandButton.setToggleState (true, juce::sendNotification);
            selectedBandSlider.setValue (std::min (count, selected), juce::sendNotificationAsync);
            numCrossoversSlider.setValue (count, juce::sendNotificationAsync);
        }
        else if (source == &bandDisplay->gainSlider)
        {
            const auto count = static_cast<double> (processor.getNumCrossovers());
            bandButton.setToggleState (true, juce::sendNotification);
            // Clicking a column's gain selects that band, clamped to the crossover count, and
            // switches to the band view.
            selectedBandSlider.setValue (std::min (count, static_cast<double> (band)), juce::sendNotificationAsync);
        }
    }
}

void MultiAudioEditor::buttonClicked (juce::Button* button)
{
    if (button->getComponentID().startsWith ("remove"))
    {
        const int removed = crossoverIndexFromId (button->getComponentID());
        // A stale or repeated "X" may name a crossover that is already gone.
        if (juce::isPositiveAndBelow (
                removed, std::min (crossoverEditors.size(), static_cast<int> (processor.getNumCrossovers()))))
            processor.addOrRemoveCrossover (removed, false, 0.0f);

        // Example: with three crossovers and band 3 selected, removing one leaves a count of 2, so
        // band 2 is selected.
        const double selected = selectedBandSlider.getValue();
        const auto count = static_cast<double> (processor.getNumCrossovers());
        bandButton.setToggleState (true, juce::sendNotification);
        selectedBandSlider.setValue (std::min (count, selected), juce::sendNotificationAsync);
        numCrossoversSlider.setValue (count, juce::sendNotificationAsync);
    }

    // BAND and OUTPUT share a radio group, so clicking one turns the other off, and each click
    // shows its own panel.
    if (button == &outputButton)
        showView (true);

    if (button == &bandButton)
        showView (false);
}
