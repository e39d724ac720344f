#pragma once

#include "CrossoverSliderLook.h"

// The draggable line of one crossover over the spectrum plot. Placeholder.
class CrossoverSlider : public juce::Slider
{
public:
    CrossoverSlider();
    ~CrossoverSlider() override;

    CrossoverSliderLook look;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CrossoverSlider)
};
