#include "GainSlider.h"

GainSlider::GainSlider()
{
    setLookAndFeel (&look);
    setInterceptsMouseClicks (true, false);
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
}

GainSlider::~GainSlider()
{
    setLookAndFeel (nullptr);
}
