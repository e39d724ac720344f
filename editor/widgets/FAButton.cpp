/*
 * Gives a TextButton its own LookAndFeel, which sets the text in the Font Awesome typeface,
 * centred, in fixed on and off colours, so the text shows as the glyph.
 */
#include "FAButton.h"

#include "editor/EditorColours.h"
#include "editor/EditorLookAndFeel.h"
#include "editor/EditorResources.h"

FAButton::FAButtonLookAndFeel::FAButtonLookAndFeel()
{
    setColour (juce::TextButton::textColourOnId, EditorColours::white);
    setColour (juce::TextButton::textColourOffId, EditorColours::silver);
    setColour (juce::TextButton::buttonColourId, EditorColours::black);
    setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffff6103));
}

juce::Font FAButton::FAButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The height follows the button but stops at 22: a 30-pixel button gets 18.6, a 40-pixel one
    // 22.
    return juce::Font (EditorResources::getFontAwesomeTypeface())
        .withHeight (std::min (0.62f * static_cast<float> (buttonHeight), 22.0f));
}

void FAButton::FAButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    EditorLookAndFeel::drawCentredButtonText (g, button, getTextButtonFont (button, button.getHeight()));
}

FAButton::FAButton (const juce::String& glyph) : juce::TextButton (glyph)
{
    setLookAndFeel (&lookAndFeel);
}

FAButton::~FAButton()
{
    // Detached before the member look is destroyed, since JUCE asserts when a LookAndFeel is
    // deleted while a component still uses it.
    setLookAndFeel (nullptr);
}
