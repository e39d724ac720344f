/*
 * Draws the editor's push buttons through a look-and-feel that each button owns: its constructor
 * sets the colours, the background is a flat rectangle filled and then outlined, and the font
 * grows with the button's height up to a cap. Each button installs its own look-and-feel and
 * detaches it again in its destructor.
 */
#include "PushButton.h"

#include "editor/EditorColours.h"
#include "editor/EditorResources.h"

PushButton::PushButtonLookAndFeel::PushButtonLookAndFeel()
{
    setColour (juce::TextButton::buttonOnColourId, EditorColours::black);
    setColour (juce::TextButton::buttonColourId, EditorColours::black);
    setColour (juce::TextButton::textColourOnId, EditorColours::greenYellow);
    setColour (juce::TextButton::textColourOffId, EditorColours::silver);
    setColour (juce::ComboBox::outlineColourId, EditorColours::black);
}

void PushButton::PushButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                              const juce::Colour& backgroundColour, bool, bool)
{
    // std::max keeps the width and height at zero rather than negative for a button 0 pixels wide
    // or high.
    const juce::Rectangle<float> area (0.5f, 0.5f, static_cast<float> (std::max (0, button.getWidth() - 1)),
                                       static_cast<float> (std::max (0, button.getHeight() - 1)));
    // Hovering and pressing leave the face as it is.
    const auto face = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                          .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    // A path stroke centred on the half-pixel edge covers exactly the outermost pixels.
    juce::Path outline;
    outline.addRectangle (area);
    g.setColour (face);
    g.fillPath (outline);
    g.setColour (button.findColour (juce::ComboBox::outlineColourId));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

juce::Font PushButton::PushButtonLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return makeButtonFont (buttonHeight);
}

juce::Font PushButton::PushButtonLookAndFeel::makeButtonFont (int buttonHeight)
{
    // The size is three quarters of the height, capped at 15: a 16-pixel button gets 12, and a
    // 30-pixel one gets 15.
    return EditorResources::makeRobotoFont (std::min (0.75f * static_cast<float> (buttonHeight), 15.0f), 0.02f, 1.1f);
}

PushButton::PushButton()
{
    setLookAndFeel (&lookAndFeel);
}

PushButton::PushButton (const juce::String& buttonText) : juce::TextButton (buttonText)
{
    setLookAndFeel (&lookAndFeel);
}

PushButton::~PushButton()
{
    // Detaches the member look-and-feel before the member is destroyed after this body, so the
    // component is not left pointing at it.
    setLookAndFeel (nullptr);
}
