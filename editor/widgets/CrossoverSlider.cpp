#include "CrossoverSlider.h"

#include "editor/EditorColours.h"

namespace
{
// Above this row the line takes clicks only a little to its left, leaving the frequency label
// (right of the line) to it and the plot buttons of the band to the left to that band.
constexpr int upperZoneBottom = 110;
constexpr double halfWidth = 15.0;
constexpr double upperLeftReach = 4.0;
} // namespace

CrossoverSlider::CrossoverSlider()
{
    setLookAndFeel (&look);
    setInterceptsMouseClicks (true, false);
    setColour (juce::Slider::trackColourId, EditorColours::transparent);
    setColour (juce::Slider::backgroundColourId, EditorColours::transparent);
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
}

CrossoverSlider::~CrossoverSlider()
{
    setLookAndFeel (nullptr);
}

bool CrossoverSlider::hitTest (int x, int y)
{
    bool allowsClicks = false, allowsClicksOnChildren = false;
    getInterceptsMouseClicks (allowsClicks, allowsClicksOnChildren);
    if (!allowsClicks)
        return false;

    const auto width = getWidth();
    if (getSliderStyle() == juce::Slider::LinearVertical)
        return x > halfWidth && x < width - halfWidth;

    // Centred on the proportion over the full width, not on the drawn line (which is inset by
    // the thumb radius): the two differ by up to 9 pixels at the ends of the range.
    const auto distance = x - valueToProportionOfLength (getValue()) * width;
    if (y > upperZoneBottom)
        return std::abs (distance) < halfWidth;
    if (y < upperZoneBottom)
        return distance > -upperLeftReach && distance < halfWidth;
    return false;
}
