#pragma once

// Helpers for component tests without a host: snapshots saved as PNG for a person to look
// at, pixel sampling with a tolerance, and running the message loop until asynchronous
// notifications have arrived.

#include "MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <string>

namespace guitest
{
// Where tests write files: $QELB_TEST_OUTPUT (the build's test-output folder), else a temporary folder.
inline juce::File outputFolder()
{
    const char* configured = std::getenv ("QELB_TEST_OUTPUT");
    auto folder = configured != nullptr && *configured != 0
                      ? juce::File (juce::String::fromUTF8 (configured))
                      : juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("qelb-test-output");
    folder.createDirectory();
    return folder;
}

inline juce::File savePng (const juce::Image& image, const juce::String& name)
{
    auto file = outputFolder().getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    if (!stream.openedOk() || !png.writeImageToStream (image, stream))
        ADD_FAILURE() << "could not write " << file.getFullPathName();
    return file;
}

// The component and its children rendered 1:1 into an ARGB image, also saved as <name>.png.
inline juce::Image snapshot (juce::Component& component, const juce::String& name)
{
    auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f)
                     .convertedToFormat (juce::Image::ARGB);
    savePng (image, name);
    return image;
}

inline int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                      std::abs (a.getBlue() - b.getBlue()), std::abs (a.getAlpha() - b.getAlpha())});
}

// Passes when every channel, alpha included, is within the tolerance.
inline ::testing::AssertionResult coloursNear (juce::Colour actual, juce::Colour expected, int tolerance = 6)
{
    const auto distance = channelDistance (actual, expected);
    if (distance <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << actual.toDisplayString (true) << " is " << distance
                                         << " away from " << expected.toDisplayString (true) << " (tolerance "
                                         << tolerance << ")";
}

inline ::testing::AssertionResult pixelNear (const juce::Image& image, int x, int y, juce::Colour expected,
                                             int tolerance = 6)
{
    auto result = coloursNear (image.getPixelAt (x, y), expected, tolerance);
    if (!result)
        result << " at (" << x << ", " << y << ")";
    return result;
}

// The pixel of the area farthest from the background: where text or a glyph is drawn at full strength.
inline juce::Colour strongestInk (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    juce::Colour strongest = background;
    int largest = -1;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto colour = image.getPixelAt (x, y);
            const auto distance = std::abs (colour.getRed() - background.getRed()) +
                                  std::abs (colour.getGreen() - background.getGreen()) +
                                  std::abs (colour.getBlue() - background.getBlue());
            if (distance > largest)
            {
                largest = distance;
                strongest = colour;
            }
        }
    return strongest;
}

// The smallest rectangle holding every pixel of the area that differs from the background by more than the threshold.
inline juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background,
                                       int threshold = 48)
{
    int left = area.getRight(), top = area.getBottom(), right = area.getX(), bottom = area.getY();
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (channelDistance (image.getPixelAt (x, y), background) > threshold)
            {
                left = std::min (left, x);
                right = std::max (right, x + 1);
                top = std::min (top, y);
                bottom = std::max (bottom, y + 1);
            }
    return right > left ? juce::Rectangle<int>::leftTopRightBottom (left, top, right, bottom) : juce::Rectangle<int>();
}

// Runs the message loop, or calls `turn` for whatever else brings the change, until the condition
// holds; fails, naming what it waited for, when it does not within the wait limit. Returns as soon
// as it holds, so a quiet machine never waits long.
template <typename Condition, typename Turn>
inline ::testing::AssertionResult waitFor (const std::string& what, Condition&& condition, Turn&& turn)
{
    if (MessageLoop::until (std::forward<Condition> (condition), std::forward<Turn> (turn)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << MessageLoop::patienceMilliseconds << " ms in vain for "
                                         << what;
}

template <typename Condition> inline ::testing::AssertionResult waitFor (const std::string& what, Condition&& condition)
{
    return waitFor (what, std::forward<Condition> (condition), [] { MessageLoop::turn(); });
}

// Delivers every message already posted, and those they post in turn, until none is left: what a
// click or a parameter change on the message thread sets off has then happened, and what it must
// not set off would have.
inline void runQueuedMessages()
{
    EXPECT_TRUE (MessageLoop::runUntilIdle())
        << "messages kept arriving for " << MessageLoop::patienceMilliseconds << " ms";
}

// Runs the message loop for the given time: for pacing a loop, never for waiting for a change.
inline void pumpMessages (int milliseconds = 50)
{
    MessageLoop::runFor (milliseconds);
}

// A plain component painting one colour behind the components placed on it.
class Stage : public juce::Component
{
public:
    explicit Stage (juce::Colour backgroundToUse, int width, int height) : background (backgroundToUse)
    {
        setSize (width, height);
        setVisible (true); // hit tests and getComponentAt ignore invisible components
    }

    void paint (juce::Graphics& g) override { g.fillAll (background); }

    const juce::Colour background;
};
} // namespace guitest
