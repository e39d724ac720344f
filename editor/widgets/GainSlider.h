#pragma once

#include "CrossoverSliderLook.h"

// A band's compensation-gain line across its column, dragged up and down. It carries the
// band's selected state (shown by the look's purple glow) and is the broadcaster through which
// the column tells the editor that its band was clicked.
class GainSlider : public juce::Slider, public juce::ChangeBroadcaster
{
public:
    GainSlider();
    ~GainSlider() override;

    bool hitTest (int x, int y) override;

    // Writes `selected` and the look's highlight together and repaints.
    void setSelected (bool shouldBeSelected);

    bool selected = false;
    CrossoverSliderLook look;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GainSlider)
};
