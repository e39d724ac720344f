#include "GainSlider.h"

#include "editor/EditorColours.h"

namespace
{
constexpr int upperZoneBottom = 110;
// Half the height of the band around the line that takes clicks, and the margin at each side
// of the column that never does (left to the crossover lines and the column's select area).
constexpr double halfHeight = 15.0;
constexpr double sideMargin = 30.0;
constexpr double upperLeftReach = 4.0;
} // namespace

GainSlider::GainSlider()
{
    setLookAndFeel (&look);
    setInterceptsMouseClicks (true, false);
    setColour (juce::Slider::trackColourId, EditorColours::transparent);
    setColour (juce::Slider::backgroundColourId, EditorColours::transparent);
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
}

GainSlider::~GainSlider()
{
    setLookAndFeel (nullptr);
}

void GainSlider::setSelected (bool shouldBeSelected)
{
    selected = shouldBeSelected;
    look.highlight = shouldBeSelected;
    repaint();
}

bool GainSlider::hitTest (int x, int y)
{
    bool allowsClicks = false, allowsClicksOnChildren = false;
    getInterceptsMouseClicks (allowsClicks, allowsClicksOnChildren);
    if (!allowsClicks)
        return false;

    const auto width = static_cast<double> (getWidth());
    const auto height = static_cast<double> (getHeight());
    const auto proportion = valueToProportionOfLength (getValue());

    if (getSliderStyle() == juce::Slider::LinearVertical)
    {
        if (x <= sideMargin || x >= width - sideMargin)
            return false;
        // Centred on height - p * height, not on the drawn line (inset by the thumb radius).
        return std::abs (y - (height - proportion * height)) < halfHeight;
    }

    const auto distance = x - proportion * width;
    if (y > upperZoneBottom)
        return std::abs (distance) < sideMargin;
    if (y < upperZoneBottom)
        return distance > -upperLeftReach && distance < sideMargin;
    return false;
}
