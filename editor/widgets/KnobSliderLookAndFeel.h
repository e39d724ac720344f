#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Draws a rotary slider as the embedded knob body with a pointer bar turned to the value,
// optionally with a ring of 21 tick dots lit up to the value, or with the range's minimum
// and maximum texts at the two ends of the arc. Owners choose through the public fields.
class KnobSliderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    KnobSliderLookAndFeel();

    juce::Font getLabelFont (juce::Label& label) override;
    void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider) override;

    static constexpr int numTicks = 21;
    static constexpr juce::uint32 litTickColour = 0xffc3c3c3;
    static constexpr juce::uint32 unlitTickColour = 0xff555555;

    // Size factor applied to the 100-unit drawings.
    float scale = 0.09f;
    // Replaces black in the pointer drawing.
    juce::Colour pointerColour{0xff000000};
    // Colour of the minimum and maximum texts.
    juce::Colour labelColour{0xffd3d3d3};
    bool drawBody = true;
    bool drawLabels = false;
    bool drawTicks = false;
};
