#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of the lines drawn over the spectrum: a horizontal slider is a crossover's vertical
// frequency line with hover arrows and its frequency label; a vertical slider is a band's
// horizontal gain line, with a purple glow rising from the bottom while `highlight` is on.
// Everything else, the thumb radius and the slider layout included, is LookAndFeel_V2's.
class CrossoverSliderLook : public juce::LookAndFeel_V2
{
public:
    CrossoverSliderLook();

    void drawLinearSliderBackground (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                     float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                     juce::Slider& slider) override;
    void drawLinearSliderThumb (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                juce::Slider& slider) override;

    // The label of a crossover frequency in Hz: "250 Hz", "437.5 Hz", "1.0 kHz", "12.5 kHz".
    static juce::String frequencyLabel (double frequency);

    // Used by vertical sliders only: the lower half of the slider glows purple.
    bool highlight = false;
};

// Where a linear slider draws its thumb for its current value, in its own pixels: the one
// frequency-to-x mapping shared by the band columns, the "+" request and the remove button.
// 0 for a slider that is neither horizontal nor vertical.
float sliderThumbPosition (const juce::Slider& slider);

// The inverse of sliderThumbPosition: the proportion of the slider's range (0 to 1) whose thumb
// the slider draws at `position`, limited to the range, so that a value asked for at a place is
// drawn there. 0 for a slider that is neither horizontal nor vertical. (Not const: JUCE's
// proportionOfLengthToValue, which it asks, is not.)
double proportionAtThumbPosition (juce::Slider& slider, float position);
