#pragma once

#include "KnobSliderLookAndFeel.h"

// The rotary control of the output and band panels: a read-only text box below the knob, in
// green-yellow on a transparent background, drawn by its own look.
class KnobSlider : public juce::Slider
{
public:
    KnobSlider();
    ~KnobSlider() override;

    KnobSliderLookAndFeel lookAndFeel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobSlider)
};
