#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's flat, square-cornered button: black face, 1-pixel outline, silver text,
// green-yellow text when lit.
class PushButton : public juce::TextButton
{
public:
    class PushButtonLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        PushButtonLookAndFeel();

        void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
        juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;

        // The font of a push button of this height; the "+" of the add-crossover strip shares it.
        static juce::Font makeButtonFont (int buttonHeight);
    };

    PushButton();
    explicit PushButton (const juce::String& buttonText);
    ~PushButton() override;

    PushButtonLookAndFeel lookAndFeel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PushButton)
};
