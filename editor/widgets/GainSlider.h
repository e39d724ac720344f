#pragma once

#include "CrossoverSliderLook.h"

// The gain line across a band's column; also the broadcaster through which the column tells
// the editor that its band was clicked. Placeholder.
class GainSlider : public juce::Slider, public juce::ChangeBroadcaster
{
public:
    GainSlider();
    ~GainSlider() override;

    // Written together with look.highlight, followed by a repaint.
    bool selected = false;
    CrossoverSliderLook look;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GainSlider)
};
