/*
 * Tests the editor's AddCrossover strip alone, inside a stage standing in for its column, by
 * calling its mouse handlers directly with made-up events. It checks the strip's sensitive area,
 * hit testing, where the plus button shows and which position a click requests. setCount drives
 * the processor's numCrossovers parameter, and at five crossovers the strip offers nothing.
 * Requests are announced by change broadcasts, delivered when guitest::runQueuedMessages runs, and
 * takeRequestedPosition hands each request out only once. A pixel test draws the plus button with
 * the strip's look and feel, enabled, disabled and one pixel wide.
 */
#include "ChangeCounter.h"
#include "GuiTestHelpers.h"

#include "editor/MultiAudioEditor_AddCrossover.h"
#include "processor/MultiAudioProcessor.h"

namespace
{
void setCount (MultiAudioProcessor& processor, float count)
{
    // The count is converted through the parameter's own range, so 3 and 5 land exactly on those
    // counts.
    auto& parameter = *processor.getValueTreeState().getParameter ("numCrossovers");
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (count));
}

// Builds a left-button event at x, y in the component's coordinates, with the component as both
// event and origin component and a click count of 1.
juce::MouseEvent eventAt (juce::Component& component, int x, int y)
{
    const juce::Point<float> position (static_cast<float> (x), static_cast<float> (y));
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position,
                             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now, 1,
                             false);
}

// The strip of the column from 300 to 600, as the column places it.
struct Strip
{
    // By default three crossovers; the strip covers x 330 to 569 of the column.
    explicit Strip (float count = 3.0f)
    {
        setCount (processor, count);
        column.addAndMakeVisible (strip);
        strip.setBounds (330, 0, 240, 30);
    }

    // Declared before the strip, which is built with a pointer to it; members are constructed in
    // declaration order.
    MultiAudioProcessor processor;
    guitest::Stage column{juce::Colours::black, 950, 278};
    MultiAudioEditor::AddCrossover strip{&processor};
};
} // namespace

TEST (AddCrossoverStrip, SensitiveAreaInsetThirtyAndOneRow)
{
    Strip s;
    // The 240-wide strip is inset 30 each side: x 30 to 209 and y 1 to 28.
    EXPECT_EQ (s.strip.strip, juce::Rectangle<int> (30, 1, 180, 28));
    struct Case
    {
        int x, y;
        bool inside;
    };
    // Each edge is probed with its last inside and first outside point.
    const Case cases[] = {{29, 15, false}, {30, 15, true}, {209, 15, true}, {210, 15, false},
                          {100, 0, false}, {100, 1, true}, {100, 28, true}, {100, 29, false}};
    for (const auto& c : cases)
        EXPECT_EQ (s.strip.hitTest (c.x, c.y), c.inside) << c.x << ", " << c.y;
    // In the column: plot x 360 to 539.
    EXPECT_EQ (s.column.getComponentAt (359, 15), &s.column);
    EXPECT_EQ (s.column.getComponentAt (360, 15), &s.strip);
    EXPECT_EQ (s.column.getComponentAt (539, 15), &s.strip);
    EXPECT_EQ (s.column.getComponentAt (540, 15), &s.column);
}

TEST (AddCrossoverStrip, PlusFollowsThePointerInsideOnly)
{
    Strip s;
    s.strip.mouseEnter (eventAt (s.strip, 70, 10));
    EXPECT_TRUE (s.strip.plusButton.isVisible());
    // A 30-wide button centred on x 70 starts at 70 - 15 = 55.
    EXPECT_EQ (s.strip.plusButton.getBounds(), juce::Rectangle<int> (55, 0, 30, 30)) << "plot x 385 to 415";
    s.strip.mouseMove (eventAt (s.strip, 20, 10));
    EXPECT_FALSE (s.strip.plusButton.isVisible());
    s.strip.mouseMove (eventAt (s.strip, 200, 10));
    // At x 200 the button reaches 215, past the sensitive area's end at 210. Only the pointer, not
    // the button, has to be inside.
    EXPECT_EQ (s.strip.plusButton.getBounds(), juce::Rectangle<int> (185, 0, 30, 30));
    s.strip.mouseExit (eventAt (s.strip, 200, 40));
    EXPECT_FALSE (s.strip.plusButton.isVisible());
    // Entering at a place where no click would be taken shows nothing.
    s.strip.mouseEnter (eventAt (s.strip, 10, 10));
    EXPECT_FALSE (s.strip.plusButton.isVisible());
}

TEST (AddCrossoverStrip, ClickRequestsItsOwnPlaceOnce)
{
    Strip s;
    ChangeCounter counter;
    s.strip.addChangeListener (&counter);

    // x 29 is one short of the area, so nothing is broadcast and no request is made.
    s.strip.mouseDown (eventAt (s.strip, 29, 15));
    guitest::runQueuedMessages();
    EXPECT_EQ (counter.count, 0);
    EXPECT_FALSE (s.strip.takeRequestedPosition().has_value());

    s.strip.mouseDown (eventAt (s.strip, 30, 15));
    s.strip.mouseDown (eventAt (s.strip, 70, 15));
    EXPECT_EQ (s.strip.plusButton.getBounds(), juce::Rectangle<int> (55, 0, 30, 30)) << "shown where it asks";
    // Moving afterwards changes neither the button nor the request.
    s.strip.mouseMove (eventAt (s.strip, 150, 15));
    guitest::runQueuedMessages();
    // JUCE's change broadcasts coalesce until delivered, so the two clicks give one call.
    EXPECT_EQ (counter.count, 1) << "two clicks before delivery: one request";
    // 330 + 70 = 400: the click's x in column coordinates.
    EXPECT_EQ (s.strip.takeRequestedPosition(), std::optional<int> (400)) << "the last click, in the column";
    EXPECT_FALSE (s.strip.takeRequestedPosition().has_value()) << "taken once";
    s.strip.removeChangeListener (&counter);
}

TEST (AddCrossoverStrip, StaleRequestsAreDropped)
{
    Strip s;
    s.strip.mouseDown (eventAt (s.strip, 70, 15));
    // A request made before the strip's bounds change is no longer given out.
    s.strip.setBounds (450, 0, 120, 30); // the column moved on
    EXPECT_FALSE (s.strip.takeRequestedPosition().has_value());

    s.strip.mouseDown (eventAt (s.strip, 70, 15));
    // Raising the count to five after a click drops that click's request.
    setCount (s.processor, 5.0f);
    EXPECT_FALSE (s.strip.takeRequestedPosition().has_value()) << "five crossovers by now";
}

TEST (AddCrossoverStrip, FiveCrossoversOrANarrowStripOfferNothing)
{
    {
        Strip s (5.0f);
        s.strip.mouseEnter (eventAt (s.strip, 100, 15));
        s.strip.mouseMove (eventAt (s.strip, 100, 15));
        EXPECT_FALSE (s.strip.plusButton.isVisible());
        s.strip.mouseDown (eventAt (s.strip, 100, 15));
        EXPECT_FALSE (s.strip.takeRequestedPosition().has_value());
        // hitTest is false, so clicks fall through to the column.
        EXPECT_FALSE (s.strip.hitTest (100, 15));
    }
    {
        Strip s;
        // 59 - 2 × 30 = -1, so the inset area is empty and no x hits.
        s.strip.setBounds (330, 0, 59, 30);
        EXPECT_TRUE (s.strip.strip.isEmpty());
        for (int x = 0; x < 59; ++x)
            EXPECT_FALSE (s.strip.hitTest (x, 15)) << x;
        s.strip.mouseDown (eventAt (s.strip, 30, 15));
        EXPECT_FALSE (s.strip.takeRequestedPosition().has_value());
    }
}

TEST (AddCrossoverPixels, PlusOnAGreenGradient)
{
    MultiAudioProcessor processor;
    guitest::Stage stage (juce::Colour (0xff404040), 50, 50);
    juce::TextButton button ("+");
    MultiAudioEditor::AddCrossover::AddCrossoverLookAndFeel look;
    // The look and feel is cleared at the end, so the button keeps no pointer to it.
    button.setLookAndFeel (&look);
    stage.addAndMakeVisible (button);
    button.setBounds (10, 10, 30, 30);
    auto image = guitest::snapshot (stage, "add-crossover-plus");
    // Black at the top, green 0xff008000 at the bottom row of the path (y 29 of the button).
    EXPECT_TRUE (guitest::pixelNear (image, 14, 11, juce::Colours::black, 12));
    EXPECT_TRUE (guitest::pixelNear (image, 14, 38, juce::Colour (0xff008000), 12));
    EXPECT_TRUE (guitest::pixelNear (image, 10, 10, juce::Colour (0xff404040), 40)) << "rounded corner";
    // The strongest ink in the button's middle, measured against dark green, is near white: the
    // plus sign.
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, {18, 18, 14, 14}, juce::Colour (0xff004000)),
                                       juce::Colours::white, 40));

    button.setEnabled (false);
    image = guitest::snapshot (stage, "add-crossover-plus-disabled");
    EXPECT_TRUE (guitest::pixelNear (image, 14, 38, juce::Colour (0xff808080), 12));

    // A button one pixel wide draws nothing, so the stage colour must come through exactly.
    button.setSize (1, 30);
    image = guitest::snapshot (stage, "add-crossover-plus-thin");
    EXPECT_TRUE (guitest::pixelNear (image, 10, 30, juce::Colour (0xff404040), 0)) << "nothing drawn";
    button.setLookAndFeel (nullptr);
}
