#pragma once

#include "CrossoverSliderLook.h"

// A crossover's frequency line over the spectrum. It takes only clicks close to its line, so
// everything else in the plot falls through to the band columns beneath it.
class CrossoverSlider : public juce::Slider
{
public:
    CrossoverSlider();
    ~CrossoverSlider() override;

    bool hitTest (int x, int y) override;

    CrossoverSliderLook look;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CrossoverSlider)
};
