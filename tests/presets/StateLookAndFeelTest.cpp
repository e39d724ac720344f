/*
 * Checks the presets bar's look and feel: which font it gives each kind of component at each
 * height, where it places button text, and how it fills button faces. Some tests call the look's
 * methods directly on offscreen images. Others put a real button on a grey guitest::Stage through
 * StagedButton and read pixels from a snapshot, so the framework's whole paint path runs. Every
 * pixel check compares against the fixed stageGrey and face colours, which is why both are shared
 * constants.
 */
#include "editor/GuiTestHelpers.h"

#include "editor/EditorResources.h"
#include "presets/StateLookAndFeel.h"

namespace
{
const juce::Colour stageGrey{0xff404040};
const juce::Colour face{0xff202020};

// A look with the presets bar's button colours, over a button on a grey stage.
struct StagedButton
{
    // The colours are set on the look before the stage adopts it, so the button's first paint
    // already uses them. The button is placed at (10, 10), so a 154 x 26 button covers x 10..163
    // and y 10..35 of the 180 x 50 stage, leaving grey all around it.
    StagedButton (int width, int height, const juce::String& text = "Save preset") : button (text)
    {
        look.setColour (juce::TextButton::buttonColourId, face);
        look.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        look.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
        stage.setLookAndFeel (&look);
        stage.addAndMakeVisible (button);
        button.setBounds (10, 10, width, height);
    }
    // Takes the look off the stage before the members are destroyed, so no component still refers
    // to the look when it goes.
    ~StagedButton() { stage.setLookAndFeel (nullptr); }

    // Declared first, so it is built before, and destroyed after, the stage and button that paint
    // with it.
    state::StateLookAndFeel look;
    guitest::Stage stage{stageGrey, 180, 50};
    juce::TextButton button;
};
} // namespace

TEST (StateLookFonts, RobotoWithSpacingAndStretchAtTheirHeights)
{
    state::StateLookAndFeel look;
    juce::TextButton button;
    juce::ComboBox box;
    juce::Label label ("label", "text");
    label.setFont (juce::Font (40.0f)); // the look ignores the label's own font
    // The same box is resized before each query, because the combo box font is chosen from the
    // box's current height.
    const auto boxFont = [&] (int height)
    {
        box.setSize (100, height);
        return look.getComboBoxFont (box);
    };

    struct Case
    {
        const char* rule;
        juce::Font font;
        float height;
    };
    // The expected heights show tall components capped at 15 px, while 10-pixel buttons and boxes
    // get smaller fonts. Label and popup menu fonts are 15 px whatever their component.
    const Case cases[] = {
        {"text button 26 px (the bar's buttons)", look.getTextButtonFont (button, 26), 15.0f},
        {"text button 10 px", look.getTextButtonFont (button, 10), 8.5f},
        {"combo box 30 px", boxFont (30), 15.0f},
        {"combo box 10 px", boxFont (10), 9.5f},
        {"label", look.getLabelFont (label), 15.0f},
        {"popup menu", look.getPopupMenuFont(), 15.0f},
    };
    // Every font must carry the same kerning of 0.02, horizontal stretch of 1.1 and Roboto
    // typeface; the typeface is compared by pointer with the one EditorResources shares.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rule);
        EXPECT_NEAR (c.font.getHeight(), c.height, 1.0e-4f);
        EXPECT_NEAR (c.font.getExtraKerningFactor(), 0.02f, 1.0e-6f);
        EXPECT_NEAR (c.font.getHorizontalScale(), 1.1f, 1.0e-6f);
        EXPECT_EQ (c.font.getTypefacePtr().get(), EditorResources::getRobotoTypeface().get());
    }
}

TEST (StateLookButtonText, ClassicIndentsFourPixelsShorterShiftedWhileDown)
{
    struct Case
    {
        int width, height;
        bool connectedLeft, down;
        juce::Rectangle<int> expected;
    };
    // At 154 x 26, up, the area is {8, 4, 138, 14}: 8 in from each side (154 - 16 = 138) and four
    // pixels shorter than the 18 left between the y indents. Held down, only the position moves,
    // by (2, 2).
    const Case cases[] = {
        {154, 26, false, false, {8, 4, 138, 14}},
        {154, 26, false, true, {10, 6, 138, 14}},
        // 10 pixels high: yIndent 3, corner 5, indents 2 + 5 / 2, no height left for text.
        {60, 10, false, false, {4, 3, 52, 0}},
        // Connected on the left: 2 + 13 / 4 = 5 instead of 8.
        {154, 26, true, false, {5, 4, 141, 14}},
    };
    state::StateLookAndFeel look;
    for (const auto& c : cases)
    {
        juce::TextButton button ("Keep");
        button.setSize (c.width, c.height);
        button.setConnectedEdges (c.connectedLeft ? juce::Button::ConnectedOnLeft : 0);
        // The font height passed in comes from getTextButtonFont at the button's own height, as it
        // would when drawing.
        const auto font = look.getTextButtonFont (button, c.height);
        EXPECT_EQ (state::StateLookAndFeel::getButtonTextArea (button, font.getHeight(), c.down), c.expected)
            << c.width << " x " << c.height << (c.down ? " down" : "") << (c.connectedLeft ? " connected" : "");
    }
}

TEST (StateLookButtonText, HeldDownTextMovesTwoPixelsDownAndRight)
{
    StagedButton staged (154, 26);
    // Each draw starts from a new transparent image filled with face, so any pixel that differs
    // from face is text ink.
    const auto draw = [&] (bool down)
    {
        juce::Image image (juce::Image::ARGB, 154, 26, true);
        juce::Graphics g (image);
        g.fillAll (face);
        staged.look.drawButtonText (g, staged.button, false, down);
        return image;
    };
    const auto up = draw (false);
    const auto down = draw (true);
    guitest::savePng (up, "state-look-text-up");
    guitest::savePng (down, "state-look-text-down");

    // inkBounds finds the pixels that differ from face. The pressed ink must be the released ink
    // shifted by (2, 2), centred near 77 (half of 154), and close to white at its strongest.
    const auto upInk = guitest::inkBounds (up, {0, 0, 154, 26}, face);
    const auto downInk = guitest::inkBounds (down, {0, 0, 154, 26}, face);
    ASSERT_FALSE (upInk.isEmpty());
    EXPECT_EQ (downInk, upInk.translated (2, 2));
    EXPECT_NEAR (upInk.getCentreX(), 77, 2);
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (up, upInk, face), juce::Colours::white, 24));
}

TEST (StateLookButtonFace, SquareCornersNoVisibleOutlineHalfAlphaWhenDisabled)
{
    StagedButton staged (154, 26);
    const auto enabled = guitest::snapshot (staged.stage, "state-look-button-enabled");

    // One pixel in from the corner is face: the framework's 6-pixel corners would leave it grey.
    for (const auto& corner :
         {juce::Point<int> (11, 11), juce::Point<int> (162, 11), juce::Point<int> (11, 34), juce::Point<int> (162, 34)})
        EXPECT_TRUE (guitest::pixelNear (enabled, corner.x, corner.y, face, 2));
    // The transparent outline leaves the edge pixels half covered by the face alone.
    const auto edge = stageGrey.interpolatedWith (face, 0.5f);
    EXPECT_TRUE (guitest::pixelNear (enabled, 10, 22, edge, 3));
    EXPECT_TRUE (guitest::pixelNear (enabled, 80, 10, edge, 3));
    // One pixel outside the button's left edge stays exactly grey, with a tolerance of 0, so
    // nothing is drawn outside its bounds.
    EXPECT_TRUE (guitest::pixelNear (enabled, 9, 22, stageGrey, 0));

    // Disabling halves the face's alpha, so a pixel inside the corner blends face halfway into
    // grey, and the white text is halved again over that.
    staged.button.setEnabled (false);
    const auto disabled = guitest::snapshot (staged.stage, "state-look-button-disabled");
    const auto halfFace = stageGrey.interpolatedWith (face, 0.5f);
    EXPECT_TRUE (guitest::pixelNear (disabled, 12, 12, halfFace, 2));
    // The button text area {8, 4, 138, 14}, moved by the button's (10, 10) offset on the stage.
    const auto textArea = juce::Rectangle<int> (18, 14, 138, 14);
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (disabled, textArea, halfFace),
                                       halfFace.interpolatedWith (juce::Colours::white, 0.5f), 24));
}

TEST (StateLookButtonFace, HighlightAndPressContrastTheFace)
{
    state::StateLookAndFeel look;
    juce::TextButton button;
    button.setSize (40, 20);
    // Draws only the background into a 40 x 20 image and reads the centre pixel. A highlight
    // contrasts the face by 0.05 and a press by 0.2. With both set, the press wins.
    const auto faceWhen = [&] (bool highlighted, bool down)
    {
        juce::Image image (juce::Image::ARGB, 40, 20, true);
        juce::Graphics g (image);
        look.drawButtonBackground (g, button, face, highlighted, down);
        return image.getPixelAt (20, 10);
    };
    EXPECT_TRUE (guitest::coloursNear (faceWhen (false, false), face, 1));
    EXPECT_TRUE (guitest::coloursNear (faceWhen (true, false), face.contrasting (0.05f), 1));
    EXPECT_TRUE (guitest::coloursNear (faceWhen (false, true), face.contrasting (0.2f), 1));
    EXPECT_TRUE (guitest::coloursNear (faceWhen (true, true), face.contrasting (0.2f), 1));
}
