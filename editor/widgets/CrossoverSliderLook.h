#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The look of the crossover lines and, in its vertical form, of the band gain lines.
// Placeholder: draws with the framework's look until the crossover widgets are built.
class CrossoverSliderLook : public juce::LookAndFeel_V2
{
public:
    CrossoverSliderLook();

    // Lights a vertical slider's lower half (the selected band).
    bool highlight = false;
};
