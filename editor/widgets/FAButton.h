#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A button whose text is a glyph of the embedded Font Awesome typeface, drawn centred.
class FAButton : public juce::TextButton
{
public:
    class FAButtonLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        FAButtonLookAndFeel();

        juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
        void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                             bool shouldDrawButtonAsDown) override;
    };

    // The glyph as UTF-8 text, for instance U+F011 for the power symbol.
    explicit FAButton (const juce::String& glyph);
    ~FAButton() override;

    FAButtonLookAndFeel lookAndFeel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FAButton)
};
