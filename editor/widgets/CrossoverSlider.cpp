#include "CrossoverSlider.h"

CrossoverSlider::CrossoverSlider()
{
    setLookAndFeel (&look);
    setInterceptsMouseClicks (true, false);
    setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
}

CrossoverSlider::~CrossoverSlider()
{
    setLookAndFeel (nullptr);
}
