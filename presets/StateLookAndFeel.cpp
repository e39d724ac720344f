/*
 * Supplies fonts and button drawing for the presets bar. Every font comes from one helper with
 * shared kerning and horizontal stretch, and fonts tied to a component's height never exceed 15
 * pixels. Button faces take their tint from focus, enabled state and press state, are outlined in
 * the combo box outline colour, and are squared off on the sides connected to a neighbour. Button
 * text is fitted into an indented area that drawButtonText gets from getButtonTextArea.
 */
#include "StateLookAndFeel.h"

#include "editor/EditorResources.h"

namespace state
{
namespace
{
constexpr float fontHeight = 15.0f;
constexpr float extraKerning = 0.02f;
constexpr float horizontalScale = 1.1f;
constexpr float cornerSize = 1.0f;

juce::Font makeFont (float height)
{
    return EditorResources::makeRobotoFont (height, extraKerning, horizontalScale);
}
} // namespace

juce::Font StateLookAndFeel::getLabelFont (juce::Label&)
{
    return makeFont (fontHeight);
}

juce::Font StateLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The font follows the button's height but stays capped: a 14-pixel button gets 11.9, while a
    // 24-pixel one gets 15.
    return makeFont (std::min (0.85f * static_cast<float> (buttonHeight), fontHeight));
}

juce::Font StateLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    // A 12-pixel box gets 11.4; boxes of about 16 pixels or taller get the full 15.
    return makeFont (std::min (0.95f * static_cast<float> (box.getHeight()), fontHeight));
}

juce::Font StateLookAndFeel::getPopupMenuFont()
{
    return makeFont (fontHeight);
}

void StateLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                             const juce::Colour& backgroundColour, bool shouldDrawButtonAsHighlighted,
                                             bool shouldDrawButtonAsDown)
{
    // Pulling the edges in by half a pixel keeps the 1-pixel outline, which is stroked centred on
    // the path, inside the button.
    const auto bounds = button.getLocalBounds().toFloat().reduced (0.5f, 0.5f);

    // Passing true counts focus held by a child as well. A disabled button is drawn at half alpha.
    auto face = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                    .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);
    // Held down contrasts four times as strongly as hover, 0.2 against 0.05.
    if (shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted)
        face = face.contrasting (shouldDrawButtonAsDown ? 0.2f : 0.05f);
    g.setColour (face);

    const auto flatOnLeft = button.isConnectedOnLeft();
    const auto flatOnRight = button.isConnectedOnRight();
    const auto flatOnTop = button.isConnectedOnTop();
    const auto flatOnBottom = button.isConnectedOnBottom();

    // A lone button is one rounded rectangle, filled and then outlined with the same 1-pixel
    // corners.
    if (!(flatOnLeft || flatOnRight || flatOnTop || flatOnBottom))
    {
        g.fillRoundedRectangle (bounds, cornerSize);
        g.setColour (button.findColour (juce::ComboBox::outlineColourId));
        g.drawRoundedRectangle (bounds, cornerSize, 1.0f);
        return;
    }

    juce::Path path;
    // A corner stays rounded only when neither of its sides is connected. A button connected only
    // on its left keeps its top-right and bottom-right corners rounded.
    path.addRoundedRectangle (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(), cornerSize,
                              cornerSize, !(flatOnLeft || flatOnTop), !(flatOnRight || flatOnTop),
                              !(flatOnLeft || flatOnBottom), !(flatOnRight || flatOnBottom));
    g.fillPath (path);
    g.setColour (button.findColour (juce::ComboBox::outlineColourId));
    g.strokePath (path, juce::PathStrokeType (1.0f));
}

juce::Rectangle<int> StateLookAndFeel::getButtonTextArea (const juce::TextButton& button, float fontHeightUsed,
                                                          bool down)
{
    const int width = button.getWidth();
    const int height = button.getHeight();
    // A 24-pixel button gets min(4, 7), which is 4; a 10-pixel one gets 3.
    const int yIndent = std::min (4, button.proportionOfHeight (0.3f));
    const int corner = std::min (height, width) / 2;
    const int indentLimit = juce::roundToInt (fontHeightUsed * 0.6f);
    // A connected side gets a smaller indent. For a 100 by 24 button and a 15-pixel font, corner
    // is 12 and the limit is 9, so a free side gets 8 and a connected side gets 5.
    const int leftIndent = std::min (indentLimit, 2 + corner / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = std::min (indentLimit, 2 + corner / (button.isConnectedOnRight() ? 4 : 2));
    const int shift = down ? 2 : 0;
    // For a 24-pixel button the text area is 24 - 8 - 4 = 12 pixels high.
    return {leftIndent + shift, yIndent + shift, width - leftIndent - rightIndent, height - 2 * yIndent - 4};
}

void StateLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    const auto font = getTextButtonFont (button, button.getHeight());
    g.setFont (font);
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    g.setColour (button.findColour (colourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    const auto area = getButtonTextArea (button, font.getHeight(), shouldDrawButtonAsDown);
    // Indents can leave no width on a narrow button, and then no text is drawn; otherwise the text
    // may wrap onto two lines.
    if (area.getWidth() > 0)
        g.drawFittedText (button.getButtonText(), area, juce::Justification::centred, 2);
}
} // namespace state
