/*
 * Supplies the editor's fonts and colours. Every font comes from the embedded Roboto typeface,
 * combo boxes and menus get fixed colours, and text buttons draw centred text. The static helpers
 * read no state of the look, so other panels' looks call them directly.
 */
#include "EditorLookAndFeel.h"

#include "EditorColours.h"
#include "EditorResources.h"

EditorLookAndFeel::EditorLookAndFeel()
{
    setComboBoxAndMenuColours (*this);

    // JUCE 7 consults only the global default look for fonts that name no typeface, so the
    // fonts this look hands out name Roboto themselves.
    setDefaultSansSerifTypeface (EditorResources::getRobotoTypeface());
}

juce::Font EditorLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return makeButtonFont (buttonHeight);
}

juce::Font EditorLookAndFeel::makeButtonFont (int buttonHeight)
{
    // Uses 0.62 × the height, capped at 15: a 20 px button gets 12.4, and a 30 px one gets 15
    // instead of 18.6.
    return EditorResources::makeRobotoFont (std::min (0.62f * static_cast<float> (buttonHeight), 15.0f), 0.0f, 1.3f);
}

void EditorLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // The highlight and down flags are ignored, so the text does not change on hover or press.
    drawCentredButtonText (g, button, getTextButtonFont (button, button.getHeight()));
}

juce::Font EditorLookAndFeel::getPopupMenuFont()
{
    return EditorResources::makeRobotoFont (15.0f, 0.02f, 1.1f);
}

juce::Font EditorLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return makeComboBoxFont (box);
}

void EditorLookAndFeel::setComboBoxAndMenuColours (juce::LookAndFeel& look)
{
    look.setColour (juce::ComboBox::textColourId, EditorColours::greenYellow);
    look.setColour (juce::ComboBox::backgroundColourId, EditorColours::black);
    look.setColour (juce::ComboBox::buttonColourId, EditorColours::black);
    look.setColour (juce::ComboBox::outlineColourId, EditorColours::transparent);
    look.setColour (juce::PopupMenu::backgroundColourId, EditorColours::black);
    // A highlighted menu row keeps its black background; only its text turns green-yellow.
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, EditorColours::black);
    look.setColour (juce::PopupMenu::textColourId, EditorColours::white);
    look.setColour (juce::PopupMenu::highlightedTextColourId, EditorColours::greenYellow);
}

juce::Font EditorLookAndFeel::makeComboBoxFont (const juce::ComboBox& box)
{
    // Uses 0.85 × the height, capped at 15: a 16 px box gets 13.6.
    return EditorResources::makeRobotoFont (std::min (0.85f * static_cast<float> (box.getHeight()), 15.0f), 0.02f,
                                            1.1f);
}

juce::Font EditorLookAndFeel::getLabelFont (juce::Label&)
{
    return EditorResources::makeRobotoFont (15.0f, 0.02f, 1.1f);
}

void EditorLookAndFeel::drawCentredButtonText (juce::Graphics& g, juce::TextButton& button, const juce::Font& font)
{
    g.setFont (font);
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    g.setColour (button.findColour (colourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    // A zero-width button draws no text. Text that does not fit may take up to two lines.
    if (button.getWidth() > 0)
        g.drawFittedText (button.getButtonText(), 0, 0, button.getWidth(), button.getHeight(),
                          juce::Justification::centred, 2);
}
