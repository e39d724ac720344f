#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor-wide look: black combo boxes and menus, Roboto throughout, centred button text.
class EditorLookAndFeel : public juce::LookAndFeel_V4
{
public:
    EditorLookAndFeel();

    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    juce::Font getLabelFont (juce::Label& label) override;

    // Green-yellow on black combo boxes and black menus; shared with the band panel's look.
    static void setComboBoxAndMenuColours (juce::LookAndFeel& look);

    // The combo-box font, shared with the band and output panels' look.
    static juce::Font makeComboBoxFont (const juce::ComboBox& box);
    // The font of a text button of this height; the band columns' plot buttons share it.
    static juce::Font makeButtonFont (int buttonHeight);

    // The button's text fitted into the whole button without indents, centred, in its on or off
    // text colour (half alpha when disabled); shared with the glyph button's look.
    static void drawCentredButtonText (juce::Graphics& g, juce::TextButton& button, const juce::Font& font);
};
