#include "EditorOnScreen.h"

namespace
{
int distance (juce::Colour a, juce::Colour b)
{
    return std::max ({std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                      std::abs (a.getBlue() - b.getBlue())});
}

::testing::AssertionResult pixelNear (const juce::Image& image, int x, int y, juce::Colour expected, int tolerance)
{
    const auto actual = image.getPixelAt (x, y);
    if (distance (actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << actual.toDisplayString (false)
                                         << ", expected " << expected.toDisplayString (false);
}

// The colour of the area's pixel farthest from its background: the colour of text drawn there.
juce::Colour textColourIn (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    juce::Colour strongest = background;
    int largest = -1;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (const auto d = distance (image.getPixelAt (x, y), background); d > largest)
            {
                largest = d;
                strongest = image.getPixelAt (x, y);
            }
    return strongest;
}

::testing::AssertionResult textIs (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background,
                                   juce::Colour expected)
{
    const auto text = textColourIn (image, area, background);
    if (distance (text, expected) <= 30)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "text in " << area.toString() << " is " << text.toDisplayString (false)
                                         << ", expected " << expected.toDisplayString (false);
}

// A knob's body is centred where its dark ring (0x383838, 77.5 pixels across at scale 1) is: the
// ring's extent along the row and the column through the expected centre, which stay clear of
// the tick dots 50 pixels out.
::testing::AssertionResult knobCentredAt (const juce::Image& image, juce::Point<int> centre)
{
    const juce::Colour ring{0xff383838};
    int left = centre.x, right = centre.x, top = centre.y, bottom = centre.y;
    for (int offset = -45; offset <= 45; ++offset)
    {
        if (distance (image.getPixelAt (centre.x + offset, centre.y), ring) <= 12)
        {
            left = std::min (left, centre.x + offset);
            right = std::max (right, centre.x + offset);
        }
        if (distance (image.getPixelAt (centre.x, centre.y + offset), ring) <= 12)
        {
            top = std::min (top, centre.y + offset);
            bottom = std::max (bottom, centre.y + offset);
        }
    }
    const juce::Point<int> found ((left + right) / 2, (top + bottom) / 2);
    if (right - left > 70 && bottom - top > 70 && found.getDistanceFrom (centre) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "knob ring from " << left << " to " << right << " and " << top << " to "
                                         << bottom << ", expected around " << centre.toString();
}

const juce::Colour black{0xff000000};
const juce::Colour white{0xffffffff};
const juce::Colour silver{0xffc0c0c0};
const juce::Colour greenYellow{0xffadff2f};
const juce::Colour purple{0xff800080};

// The lower panel's gradient from purple at its top (y 308) to black at the bottom (y 525).
juce::Colour lowerPanelAt (int y)
{
    return purple.interpolatedWith (black, static_cast<float> (y - 308) / 217.0f);
}

using EditorThroughTheBundle = EditorOnScreen;
} // namespace

TEST_F (EditorThroughTheBundle, FreshInstanceShowsTheWindowWithTheFirstBand)
{
    EXPECT_EQ (window->getScreenBounds().getWidth(), 950);
    EXPECT_EQ (window->getScreenBounds().getHeight(), 525);
    const auto image = captureWhen ("e2e-editor-fresh", "BAND lit",
                                    [] (const juce::Image& picture) {
                                        return textIs (picture, {821, 319, 48, 23}, black, greenYellow);
                                    });
    ASSERT_TRUE (image.isValid());

    // "In" and "Out": grey outlines, silver texts, both off.
    EXPECT_TRUE (pixelNear (image, 5, 45, juce::Colour (0xff555555), 8));
    EXPECT_TRUE (pixelNear (image, 22, 57, juce::Colour (0xff555555), 8));
    EXPECT_TRUE (textIs (image, {6, 36, 33, 18}, black, silver));
    EXPECT_TRUE (textIs (image, {6, 58, 33, 18}, black, silver));

    // BAND lit, OUTPUT not.
    EXPECT_TRUE (textIs (image, {821, 319, 48, 23}, black, greenYellow));
    EXPECT_TRUE (textIs (image, {871, 319, 68, 23}, black, silver));

    // The band panel's gradient, clear of its controls.
    EXPECT_TRUE (pixelNear (image, 945, 380, lowerPanelAt (380), 10));
    EXPECT_TRUE (pixelNear (image, 945, 520, lowerPanelAt (520), 10));

    // The LEVEL knob (scale 1) centred in its column above its 24-pixel text box.
    EXPECT_TRUE (knobCentredAt (image, {475, 407}));
    EXPECT_TRUE (textIs (image, {382, 495, 186, 20}, lowerPanelAt (505), white)) << "LEVEL";
    EXPECT_TRUE (textIs (image, {440, 471, 70, 24}, lowerPanelAt (483), greenYellow)) << "its value";
    EXPECT_TRUE (textIs (image, {300, 318, 116, 25}, lowerPanelAt (330), white)) << "TYPE";
}

TEST_F (EditorThroughTheBundle, OutputViewShowsTheOutputPanel)
{
    ASSERT_TRUE (click ({905, 330}));
    const auto image = captureWhen ("e2e-editor-output", "OUTPUT lit",
                                    [] (const juce::Image& picture) {
                                        return textIs (picture, {871, 319, 68, 23}, black, greenYellow);
                                    });
    ASSERT_TRUE (image.isValid());

    EXPECT_TRUE (textIs (image, {821, 319, 48, 23}, black, silver)) << "BAND";
    EXPECT_TRUE (textIs (image, {871, 319, 68, 23}, black, greenYellow)) << "OUTPUT";
    EXPECT_TRUE (textIs (image, {300, 308, 350, 25}, lowerPanelAt (320), white)) << "OUTPUT CONTROLS";
    EXPECT_TRUE (textIs (image, {797, 411, 65, 23}, black, silver)) << "BYPASS, off";

    // DRY/WET and GAIN knobs (scale 1) at the centres of their quarters above the text boxes.
    EXPECT_TRUE (knobCentredAt (image, {237 + 118, 415}));
    EXPECT_TRUE (knobCentredAt (image, {474 + 118, 415}));
    EXPECT_TRUE (textIs (image, {237, 505, 237, 20}, lowerPanelAt (515), white)) << "DRY/WET";
    EXPECT_TRUE (textIs (image, {474, 505, 237, 20}, lowerPanelAt (515), white)) << "GAIN";
    EXPECT_TRUE (pixelNear (image, 945, 400, lowerPanelAt (400), 10));
}
