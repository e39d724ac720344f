/*
 * Sets up a knob that drags horizontally or vertically, drawn by its own look, with a 40-pixel
 * text box below it in green-yellow on a transparent background.
 */
#include "KnobSlider.h"

#include "editor/EditorColours.h"

KnobSlider::KnobSlider()
{
    setLookAndFeel (&lookAndFeel);
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    setTextBoxIsEditable (true);
    setTextBoxStyle (juce::Slider::TextBoxBelow, true, 40, getTextBoxHeight());
    setColour (juce::Slider::textBoxBackgroundColourId, EditorColours::transparent);
    setColour (juce::Slider::textBoxTextColourId, EditorColours::greenYellow);
    setColour (juce::Slider::textBoxOutlineColourId, EditorColours::transparent);
    setColour (juce::Slider::textBoxHighlightColourId, EditorColours::transparent);
}

KnobSlider::~KnobSlider()
{
    // Cleared before the member look is destroyed, for the same reason as in other owned looks.
    setLookAndFeel (nullptr);
}
