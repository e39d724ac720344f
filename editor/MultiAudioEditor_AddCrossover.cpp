/*
 * Shows a "+" that follows the pointer along the strip's sensitive area and turns a click there
 * into a pending request for a new crossover. mouseDown stores the click's x in the parent's
 * coordinates and sends a change message; the editor later calls takeRequestedPosition, which
 * hands the x over only once and only if the strip still offers a crossover there.
 * offersCrossoverAt backs hit-testing, the "+" placement and that final check alike.
 */
#include "MultiAudioEditor_AddCrossover.h"

#include "editor/EditorColours.h"
#include "editor/widgets/PushButton.h"
#include "processor/MultiAudioProcessor.h"

MultiAudioEditor::AddCrossover::AddCrossoverLookAndFeel::AddCrossoverLookAndFeel()
{
    setColour (juce::TextButton::textColourOnId, EditorColours::white);
    setColour (juce::TextButton::textColourOffId, EditorColours::white);
    setColour (juce::TextButton::buttonColourId, EditorColours::black);
    setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff555555));
}

juce::Font MultiAudioEditor::AddCrossover::AddCrossoverLookAndFeel::getTextButtonFont (juce::TextButton&,
                                                                                       int buttonHeight)
{
    return PushButton::PushButtonLookAndFeel::makeButtonFont (buttonHeight);
}

void MultiAudioEditor::AddCrossover::AddCrossoverLookAndFeel::drawButtonBackground (juce::Graphics& g,
                                                                                    juce::Button& button,
                                                                                    const juce::Colour&, bool, bool)
{
    // The minus one keeps the outline's right and bottom edges inside the button; a button one
    // pixel wide or tall, or smaller, gets no background at all.
    const auto right = static_cast<float> (button.getWidth() - 1);
    const auto bottom = static_cast<float> (button.getHeight() - 1);
    if (right <= 0.0f || bottom <= 0.0f)
        return;

    juce::Path outline;
    outline.startNewSubPath (0.0f, 0.0f);
    outline.lineTo (0.0f, bottom);
    outline.lineTo (right, bottom);
    outline.lineTo (right, 0.0f);
    outline.closeSubPath();

    const auto bottomColour = button.isEnabled() ? juce::Colour (0xff008000) : juce::Colour (0xff808080);
    g.setGradientFill (juce::ColourGradient (EditorColours::black, 0.0f, 0.0f, bottomColour, 0.0f, bottom, false));
    g.fillPath (outline.createPathWithRoundedCorners (4.0f));
}

MultiAudioEditor::AddCrossover::AddCrossover (MultiAudioProcessor* processorToUse)
    : processor (processorToUse), plusButton (juce::translate ("+"))
{
    // Cleared again in the destructor, so the component never points at its own look-and-feel
    // member while that member is being destroyed.
    setLookAndFeel (&lookAndFeel);
    plusButton.setClickingTogglesState (true);
    addAndMakeVisible (plusButton);
    // Every mouse event over the "+" belongs to the strip.
    plusButton.setInterceptsMouseClicks (false, false);
}

MultiAudioEditor::AddCrossover::~AddCrossover()
{
    setLookAndFeel (nullptr);
}

bool MultiAudioEditor::AddCrossover::offersCrossoverAt (juce::Point<int> position) const
{
    // False once the processor reports the numCrossovers limit, so the strip then neither takes
    // the mouse nor shows the "+".
    return strip.contains (position) && processor != nullptr && processor->getNumCrossovers() < numCrossovers;
}

bool MultiAudioEditor::AddCrossover::hitTest (int x, int y)
{
    return offersCrossoverAt ({x, y});
}

void MultiAudioEditor::AddCrossover::followPointer (juce::Point<int> position)
{
    if (offersCrossoverAt (position))
    {
        plusButton.setVisible (true);
        // Centred on the pointer's x and pinned to the strip's top; with plusSize 30 and the
        // pointer at x 100, the "+" spans x 85 to 115.
        plusButton.setBounds (position.x - plusSize / 2, 0, plusSize, plusSize);
    }
    else
    {
        plusButton.setVisible (false);
    }
}

void MultiAudioEditor::AddCrossover::mouseMove (const juce::MouseEvent& event)
{
    followPointer (event.getPosition());
}

void MultiAudioEditor::AddCrossover::mouseEnter (const juce::MouseEvent& event)
{
    // Placed at the pointer, never at a stale place, and only where a click would be taken.
    followPointer (event.getPosition());
    plusButton.toFront (true);
}

void MultiAudioEditor::AddCrossover::mouseExit (const juce::MouseEvent&)
{
    plusButton.setVisible (false);
    // Sent back so a hidden "+" sits below everything else in the strip.
    plusButton.toBack();
}

void MultiAudioEditor::AddCrossover::mouseDown (const juce::MouseEvent& event)
{
    const auto position = event.getPosition();
    if (!offersCrossoverAt (position))
        return;

    // A click without a preceding move (a pen, a touch) shows the "+" where it asks.
    followPointer (position);
    // Stored in the parent's coordinates: with the strip at x 60 and a click at x 40 inside it,
    // the request is for x 100.
    requestedPosition = getX() + position.x;
    sendChangeMessage();
}

std::optional<int> MultiAudioEditor::AddCrossover::takeRequestedPosition()
{
    const auto requested = std::exchange (requestedPosition, std::nullopt);
    // The stored x is turned back into the strip's own coordinates and tested at the strip's top
    // row, so a column that moved or a crossover limit that was reached since the click cancels
    // the request.
    if (!requested.has_value() || !isVisible() || !offersCrossoverAt ({*requested - getX(), strip.getY()}))
        return std::nullopt;
    return requested;
}

void MultiAudioEditor::AddCrossover::paint (juce::Graphics& g)
{
    g.fillAll (EditorColours::transparent);
}

void MultiAudioEditor::AddCrossover::resized()
{
    // Keeps an inset margin at each side and one pixel at top and bottom: a 200-wide, 30-high
    // strip is sensitive from x 30 to 170 and y 1 to 29; too small a strip gets an empty area.
    strip = {inset, 1, std::max (0, getWidth() - 2 * inset), std::max (0, getHeight() - 2)};
}
