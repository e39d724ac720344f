/*
 * Checks the colours and fonts reported by the editor's look-and-feel classes and how the editor
 * look draws centred button text. The colour tests read each expected colour ID back through
 * isColourSpecified and findColour, so a colour left unset fails even if its default happens to
 * match. The font tests compare height, kerning, horizontal scale and typeface family, and demand
 * the very typeface objects that EditorResources hands out. The drawing tests put a button on a
 * black Stage, snapshot it and find the text by its ink against the black background.
 */
#include "GuiTestHelpers.h"

#include "editor/EditorLookAndFeel.h"
#include "editor/EditorResources.h"
#include "editor/widgets/FAButton.h"
#include "editor/widgets/PushButton.h"

#include <functional>

namespace
{
// An expected colour: a framework colour ID and the exact ARGB value it must hold.
struct ColourCase
{
    int colourId;
    juce::uint32 argb;
};

// isColourSpecified is checked first so only a colour set on this look passes; failures print the
// ID in hex to match the framework's constants.
void expectColours (const juce::LookAndFeel& look, std::initializer_list<ColourCase> cases)
{
    for (const auto& c : cases)
    {
        EXPECT_TRUE (look.isColourSpecified (c.colourId)) << std::hex << c.colourId;
        EXPECT_EQ (look.findColour (c.colourId).getARGB(), c.argb) << std::hex << c.colourId;
    }
}
} // namespace

TEST (LookColours, EditorLook)
{
    EditorLookAndFeel look;
    expectColours (look, {
                             {juce::ComboBox::textColourId, 0xffadff2f},
                             {juce::ComboBox::backgroundColourId, 0xff000000},
                             {juce::ComboBox::buttonColourId, 0xff000000},
                             {juce::ComboBox::outlineColourId, 0x00000000},
                             {juce::PopupMenu::backgroundColourId, 0xff000000},
                             {juce::PopupMenu::highlightedBackgroundColourId, 0xff000000},
                             {juce::PopupMenu::textColourId, 0xffffffff},
                             {juce::PopupMenu::highlightedTextColourId, 0xffadff2f},
                         });
}

TEST (LookColours, PushButtonLook)
{
    PushButton button;
    expectColours (button.lookAndFeel, {
                                           {juce::TextButton::buttonOnColourId, 0xff000000},
                                           {juce::TextButton::buttonColourId, 0xff000000},
                                           {juce::TextButton::textColourOnId, 0xffadff2f},
                                           {juce::TextButton::textColourOffId, 0xffc0c0c0},
                                           {juce::ComboBox::outlineColourId, 0xff000000},
                                       });
    // The button draws with its own member look, not one inherited from a parent.
    EXPECT_EQ (&button.getLookAndFeel(), &button.lookAndFeel);
}

TEST (LookColours, GlyphButtonLook)
{
    FAButton button (juce::String::charToString (0xf011));
    expectColours (button.lookAndFeel, {
                                           {juce::TextButton::textColourOnId, 0xffffffff},
                                           {juce::TextButton::textColourOffId, 0xffc0c0c0},
                                           {juce::TextButton::buttonColourId, 0xff000000},
                                           {juce::TextButton::buttonOnColourId, 0xffff6103},
                                       });
    EXPECT_EQ (&button.getLookAndFeel(), &button.lookAndFeel);
    // The glyph button's name equals its text, the glyph string it was built with.
    EXPECT_EQ (button.getName(), button.getButtonText());
}

TEST (LookFonts, FontRules)
{
    EditorLookAndFeel editorLook;
    PushButton pushButton;
    FAButton glyphButton (juce::String::charToString (0xf011));
    juce::TextButton textButton;
    juce::ComboBox comboBox;
    juce::Label label ("label", "text");
    label.setFont (juce::Font (40.0f)); // the look ignores the label's own font

    // Each rule is sampled through a small lambda so the table below can ask for the font at any
    // height.
    const auto textButtonFont = [&] (int height) { return editorLook.getTextButtonFont (textButton, height); };
    const auto comboBoxFont = [&] (int height)
    {
        // The combo font depends on the box's height, so the box is resized before each query.
        comboBox.setSize (100, height);
        return editorLook.getComboBoxFont (comboBox);
    };
    const auto pushButtonFont = [&] (int height)
    { return pushButton.lookAndFeel.getTextButtonFont (pushButton, height); };
    const auto glyphButtonFont = [&] (int height)
    { return glyphButton.lookAndFeel.getTextButtonFont (glyphButton, height); };

    struct Case
    {
        const char* rule;
        juce::Font font;
        float height, kerning, horizontalScale;
        const char* family;
    };
    // Each sized rule is sampled at two heights: text buttons give 12.4 at 20 px but 15 at 30 px,
    // combo boxes 8.5 at 10 px but 15 at 24 px, so no single ratio satisfies both rows.
    const Case cases[] = {
        {"text button 20 px", textButtonFont (20), 12.4f, 0.0f, 1.3f, "Roboto"},
        {"text button 30 px", textButtonFont (30), 15.0f, 0.0f, 1.3f, "Roboto"},
        {"combo box 24 px", comboBoxFont (24), 15.0f, 0.02f, 1.1f, "Roboto"},
        {"combo box 10 px", comboBoxFont (10), 8.5f, 0.02f, 1.1f, "Roboto"},
        {"popup menu", editorLook.getPopupMenuFont(), 15.0f, 0.02f, 1.1f, "Roboto"},
        {"label", editorLook.getLabelFont (label), 15.0f, 0.02f, 1.1f, "Roboto"},
        {"push button 25 px", pushButtonFont (25), 15.0f, 0.02f, 1.1f, "Roboto"},
        {"push button 16 px", pushButtonFont (16), 12.0f, 0.02f, 1.1f, "Roboto"},
        {"glyph button 20 px", glyphButtonFont (20), 12.4f, 0.0f, 1.0f, "Font Awesome 5 Free"},
        {"glyph button 40 px", glyphButtonFont (40), 22.0f, 0.0f, 1.0f, "Font Awesome 5 Free"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rule);
        EXPECT_NEAR (c.font.getHeight(), c.height, 1.0e-4f);
        EXPECT_NEAR (c.font.getExtraKerningFactor(), c.kerning, 1.0e-6f);
        EXPECT_NEAR (c.font.getHorizontalScale(), c.horizontalScale, 1.0e-6f);
        ASSERT_NE (c.font.getTypefacePtr(), nullptr);
        EXPECT_EQ (c.font.getTypefacePtr()->getName(), c.family);
        // The embedded typeface itself, not a system font of the same family.
        const auto embedded = juce::String (c.family) == "Roboto" ? EditorResources::getRobotoTypeface()
                                                                  : EditorResources::getFontAwesomeTypeface();
        // Pointer identity, so a typeface that merely shares the family name does not pass.
        EXPECT_EQ (c.font.getTypefacePtr().get(), embedded.get());
    }
}

TEST (LookFonts, UnnamedFontsResolveToRobotoUnderTheEditorLook)
{
    EditorLookAndFeel look;
    // A font made with only a height, and no family name, must still come back as the embedded
    // Roboto.
    const auto typeface = look.getTypefaceForFont (juce::Font (12.0f));
    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (typeface->getName(), "Roboto");
    EXPECT_EQ (typeface.get(), EditorResources::getRobotoTypeface().get());
}

TEST (CentredButtonText, CentredWithoutIndentsAndHalfAlphaWhenDisabled)
{
    EditorLookAndFeel look;
    guitest::Stage stage (juce::Colours::black, 120, 30);
    stage.setLookAndFeel (&look);
    juce::TextButton button ("OK");
    // Button and outline are black like the stage, so the only ink in the snapshot is the text.
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::ComboBox::outlineColourId, juce::Colours::black);
    stage.addAndMakeVisible (button);
    button.setBounds (0, 0, 120, 30);

    const auto enabled = guitest::snapshot (stage, "centred-text-enabled");
    const auto ink = guitest::inkBounds (enabled, stage.getLocalBounds(), juce::Colours::black);
    ASSERT_FALSE (ink.isEmpty());
    // The ink box must be centred on the 120 x 30 button within 2 pixels each way.
    EXPECT_NEAR (ink.getCentreX(), 60, 2);
    EXPECT_NEAR (ink.getCentreY(), 15, 2);
    EXPECT_TRUE (
        guitest::coloursNear (guitest::strongestInk (enabled, ink, juce::Colours::black), juce::Colours::white, 24));

    button.setEnabled (false);
    const auto disabled = guitest::snapshot (stage, "centred-text-disabled");
    // White text at half alpha over black comes out near 0x80 in each channel, hence the expected
    // 0xff808080.
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (disabled, ink, juce::Colours::black),
                                       juce::Colour (0xff808080), 14));
    stage.setLookAndFeel (nullptr);
}

TEST (CentredButtonText, UsesTheWholeWidthOfTheButton)
{
    EditorLookAndFeel look;
    guitest::Stage stage (juce::Colours::black, 60, 20);
    stage.setLookAndFeel (&look);
    juce::TextButton button ("OUTPUT");
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::ComboBox::outlineColourId, juce::Colours::black);
    stage.addAndMakeVisible (button);
    button.setBounds (stage.getLocalBounds());

    // The framework's own drawing keeps 7 pixels clear on each side at this size.
    const auto image = guitest::snapshot (stage, "centred-text-full-width");
    const auto ink = guitest::inkBounds (image, stage.getLocalBounds(), juce::Colours::black);
    // Worked: 60 pixels less 7 on each side leaves 46, so ink wider than 50 means the text uses
    // more of the width than that.
    EXPECT_GT (ink.getWidth(), 50);
    EXPECT_NEAR (ink.getCentreX(), 30, 2);
    stage.setLookAndFeel (nullptr);
}
