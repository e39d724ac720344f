#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace state
{
// The look of the presets bar and its save dialog: dark square-cornered buttons with white
// text, a black list box with grey-blue text, black menus, and Roboto at 15 pixels with a
// little extra letter spacing and horizontal stretch. The bar sets the colours.
class StateLookAndFeel : public juce::LookAndFeel_V4
{
public:
    juce::Font getLabelFont (juce::Label& label) override;
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    juce::Font getPopupMenuFont() override;

    // Where drawButtonText fits the button's text for a font of the given height: JUCE's
    // classic indents, 4 pixels shorter, moved 2 pixels down and right while held down.
    static juce::Rectangle<int> getButtonTextArea (const juce::TextButton& button, float fontHeight, bool down);
};
} // namespace state
