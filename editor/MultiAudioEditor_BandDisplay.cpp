#include "MultiAudioEditor_BandDisplay.h"

#include "editor/EditorColours.h"
#include "editor/widgets/OverlayImageCache.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
// The gain line's slider reaches this far above and below the plot.
constexpr int gainOverhang = 10;
// The lowest band leaves this much of the plot's top to the spectrum display's "In" and "Out".
constexpr int lowestBandSelectTop = 50;
constexpr int plotControlsWidth = 25;
constexpr int plotControlsHeight = 85;
constexpr int stripHeight = 30;

// The rank of the crossover at the band's left edge, or -1 for the lowest band.
int leftCrossoverRank (const MultiAudioProcessor& processor, size_t band)
{
    if (band < 1 || band > numCrossovers)
        return -1;
    for (size_t k = 0; k < numCrossovers; ++k)
        if (const auto* record = processor.getCrossoverSettings (k);
            record != nullptr && record->activeIndex == static_cast<int32_t> (band) - 1)
            return static_cast<int> (band) - 1;
    return -1;
}

// The rank of the crossover at the band's right edge, or -1 for the band above the highest.
int rightCrossoverRank (const MultiAudioProcessor& processor, size_t band)
{
    if (band >= numCrossovers)
        return -1;
    for (size_t k = 0; k < numCrossovers; ++k)
        if (const auto* record = processor.getCrossoverSettings (k);
            record != nullptr && record->active && record->activeIndex >= static_cast<int32_t> (band))
            return record->activeIndex;
    return -1;
}
} // namespace

MultiAudioEditor::BandDisplay::BandDisplay (size_t index, MultiAudioProcessor& processorToUse,
                                            juce::OwnedArray<CrossoverEditor>& crossoverEditorsToFollow)
    : bandIndex (index), processor (processorToUse), crossoverEditors (crossoverEditorsToFollow),
      plotControls (index, processorToUse), addCrossover (&processorToUse)
{
    group.setColour (juce::GroupComponent::outlineColourId, EditorColours::transparent);
    group.setInterceptsMouseClicks (false, false);
    // Spread over the whole plot but mostly transparent: only what it draws is composited each
    // time the spectrum beneath is repainted.
    OverlayImageCache::attachTo (*this);
    addAndMakeVisible (group);

    gainSlider.setSliderStyle (juce::Slider::LinearVertical);
    sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (
        processor.getValueTreeState(), compgainId (bandIndex), gainSlider));
    gainSlider.setComponentID ("band-display-gain-" + indexSuffix (bandIndex));
    addAndMakeVisible (gainSlider);

    addAndMakeVisible (plotControls);
    for (juce::Button* button : {static_cast<juce::Button*> (&plotControls.soloButton),
                                 static_cast<juce::Button*> (&plotControls.activeButton),
                                 static_cast<juce::Button*> (&plotControls.realActiveButton)})
    {
        button->addListener (this);
        button->addMouseListener (this, false);
    }

    addAndMakeVisible (addCrossover);

    selectButton.setColour (juce::TextButton::buttonColourId, EditorColours::transparent);
    selectButton.setColour (juce::ComboBox::outlineColourId, EditorColours::transparent);
    addAndMakeVisible (selectButton);
    selectButton.addListener (this);

    setInterceptsMouseClicks (false, true);
}

MultiAudioEditor::BandDisplay::~BandDisplay()
{
    selectButton.removeListener (this);
    for (juce::Button* button : {static_cast<juce::Button*> (&plotControls.realActiveButton),
                                 static_cast<juce::Button*> (&plotControls.activeButton),
                                 static_cast<juce::Button*> (&plotControls.soloButton)})
    {
        button->removeMouseListener (this);
        button->removeListener (this);
    }
}

bool MultiAudioEditor::BandDisplay::hitTest (int x, int y)
{
    return !clickThroughArea.containsPoint (x, y) && juce::Component::hitTest (x, y);
}

juce::Range<int> MultiAudioEditor::BandDisplay::getColumn() const
{
    const auto leftRank = leftCrossoverRank (processor, bandIndex);
    const auto rightRank = rightCrossoverRank (processor, bandIndex);
    const bool hasRightEdge = bandIndex < processor.getNumCrossovers();

    int left = 0, right = getWidth();
    for (int k = 0; k < std::min (crossoverEditors.size(), static_cast<int> (numCrossovers)); ++k)
    {
        // Truncated, not rounded: the edges follow the thumbs as the slider places them.
        const auto thumb = static_cast<int> (sliderThumbPosition (crossoverEditors[k]->slider));
        if (k == leftRank)
            left = thumb;
        if (k == rightRank && hasRightEdge)
            right = thumb;
    }
    return {left, right};
}

void MultiAudioEditor::BandDisplay::resized()
{
    const auto width = getWidth();
    const auto sliderHeight = std::max (0, getHeight() + 2 * gainOverhang);

    group.setBounds (0, 0, width, getHeight());
    gainSlider.setBounds (0, -gainOverhang, std::max (0, width), sliderHeight);

    const auto* record = processor.getBandSettings (bandIndex);
    if (record == nullptr || !record->enabled)
    {
        setVisible (false);
        return;
    }
    setVisible (true);

    const auto column = getColumn();
    const auto left = column.getStart();
    const auto columnWidth = column.getLength();

    gainSlider.setBounds (left, -gainOverhang, columnWidth, sliderHeight);

    if (bandIndex == 0)
        selectButton.setBounds (left, lowestBandSelectTop, columnWidth, sliderHeight - 60);
    else
        selectButton.setBounds (left, -gainOverhang, columnWidth, sliderHeight);
    selectButton.toBack();

    // With five crossovers the strip has nothing to offer; hidden, its stale bounds can no
    // longer take clicks meant for a neighbouring column or show a stale "+".
    if (processor.getNumCrossovers() < numCrossovers)
    {
        addCrossover.setBounds (left + AddCrossover::inset, 0, columnWidth - 2 * AddCrossover::inset, stripHeight);
        addCrossover.setVisible (true);
    }
    else
    {
        addCrossover.setVisible (false);
    }

    plotControls.setBounds (juce::roundToInt (column.getEnd() - 25.0), 0, plotControlsWidth, plotControlsHeight);
}

void MultiAudioEditor::BandDisplay::mouseDown (const juce::MouseEvent& event)
{
    pressedButton = event.eventComponent;
}

void MultiAudioEditor::BandDisplay::mouseUp (const juce::MouseEvent&)
{
    // A button's own mouse-up, which sends its click, comes before this one.
    pressedButton = nullptr;
}

void MultiAudioEditor::BandDisplay::buttonClicked (juce::Button* button)
{
    const bool plotButton = button == &plotControls.soloButton || button == &plotControls.activeButton ||
                            button == &plotControls.realActiveButton;
    if (button != &selectButton && !(plotButton && button == pressedButton))
        return;

    // A single band needs no selecting.
    if (processor.getNumCrossovers() > 0)
    {
        gainSlider.sendChangeMessage();
        gainSlider.setSelected (true);
    }
    else
    {
        gainSlider.setSelected (false);
    }
}
