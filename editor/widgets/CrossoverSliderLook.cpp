#include "CrossoverSliderLook.h"

CrossoverSliderLook::CrossoverSliderLook()
{
    setColour (juce::Slider::trackColourId, juce::Colour (0x00000000));
    setColour (juce::Slider::backgroundColourId, juce::Colour (0x00000000));
}
