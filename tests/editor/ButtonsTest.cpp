/*
 * Checks how PushButton and FAButton draw by snapshotting them on a grey stage and probing pixels
 * with small colour tolerances. It also checks the BAND and OUTPUT radio pair built from push
 * buttons. StagedButton puts each button at (10, 10) on a 120 x 60 stage, and the tests' pixel
 * coordinates are stage coordinates: a 50 x 25 button covers x 10 to 59 and y 10 to 34. Text and
 * glyph colours are read as the strongest ink against the face inside the button's inset.
 */
#include "GuiTestHelpers.h"

#include "editor/widgets/FAButton.h"
#include "editor/widgets/PushButton.h"

namespace
{
const juce::Colour stageGrey{0xff404040};
// The glyph every FAButton test draws.
const juce::String powerGlyph = juce::String::charToString (0xf011);

// A button placed at (10, 10) on a grey stage, so its edges and half-alpha faces show.
template <typename Button> struct StagedButton
{
    // stage is declared before button, so the button is destroyed first, while the stage holding
    // it still exists.
    StagedButton (const juce::String& text, int width, int height) : button (text)
    {
        stage.addAndMakeVisible (button);
        button.setBounds (10, 10, width, height);
    }

    juce::Image snapshot (const juce::String& name) { return guitest::snapshot (stage, name); }
    // The face inside the outline and clear of the rounded corners of the framework's face.
    juce::Rectangle<int> inside() const { return button.getBounds().reduced (button.getHeight() >= 30 ? 5 : 3); }

    guitest::Stage stage{stageGrey, 120, 60};
    Button button;
};
} // namespace

TEST (PushButtonPixels, UnlitBlackFaceOnePixelOutlineSilverText)
{
    StagedButton<PushButton> staged ("BAND", 50, 25);
    const auto image = staged.snapshot ("push-button-unlit");
    const auto black = juce::Colours::black;
    // The outline covers exactly the outermost pixels; a half-pixel fill alone would give a grey edge.
    EXPECT_TRUE (guitest::pixelNear (image, 10, 22, black, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 59, 22, black, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 30, 10, black, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 30, 34, black, 0));
    // One pixel outside on either side the stage shows unchanged, so the outline does not spill
    // out.
    EXPECT_TRUE (guitest::pixelNear (image, 9, 22, stageGrey, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 60, 22, stageGrey, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 12, 12, black, 0)); // the face, clear of the text
    EXPECT_TRUE (
        guitest::coloursNear (guitest::strongestInk (image, staged.inside(), black), juce::Colours::silver, 24));
}

TEST (PushButtonPixels, OutlineColourSetOnTheButtonDrawsOnePixelWide)
{
    StagedButton<PushButton> staged ("BAND", 50, 25);
    // The outline colour is read from the button's own ComboBox outline colour id.
    staged.button.setColour (juce::ComboBox::outlineColourId, juce::Colours::red);
    const auto image = staged.snapshot ("push-button-red-outline");
    for (const auto& edge :
         {juce::Point<int> (10, 22), juce::Point<int> (59, 22), juce::Point<int> (30, 10), juce::Point<int> (30, 34)})
        EXPECT_TRUE (guitest::pixelNear (image, edge.x, edge.y, juce::Colours::red, 3));
    // One pixel in from the left and top edges the face is black again, so the red outline is
    // exactly one pixel wide.
    EXPECT_TRUE (guitest::pixelNear (image, 11, 22, juce::Colours::black, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 30, 11, juce::Colours::black, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 9, 22, stageGrey, 0));
}

TEST (PushButtonPixels, FaceIgnoresHoverPressAndConnectedEdges)
{
    PushButton button ("X");
    button.setSize (30, 20);
    const auto background = juce::Colour (0xff336699);
    const auto expectedFace = background.withMultipliedSaturation (0.9f);

    const auto drawFace = [&] (bool highlighted, bool down)
    {
        juce::Image image (juce::Image::ARGB, 30, 20, true);
        juce::Graphics g (image);
        button.lookAndFeel.drawButtonBackground (g, button, background, highlighted, down);
        return image;
    };
    struct Case
    {
        bool highlighted, down;
        int connectedEdges;
    };
    const Case cases[] = {
        {false, false, 0},
        {true, false, 0},
        {false, true, 0},
        {true, true, 0},
        {false, false,
         juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop |
             juce::Button::ConnectedOnBottom},
    };
    // The reference image is drawn before any connected edges have been set.
    const auto plain = drawFace (false, false);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.highlighted ? "highlighted " : "") + (c.down ? "down " : "") +
                      juce::String (c.connectedEdges));
        button.setConnectedEdges (c.connectedEdges);
        const auto image = drawFace (c.highlighted, c.down);
        // The centre takes the background at 0.9 saturation, and the corner pixel stays black
        // because the corner is square.
        EXPECT_TRUE (guitest::pixelNear (image, 15, 10, expectedFace, 1));
        EXPECT_TRUE (guitest::pixelNear (image, 0, 0, juce::Colours::black, 0)) << "square corner, outline";
        // ASSERT stops at the first differing pixel and reports where it is, rather than failing
        // up to 600 times.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                ASSERT_EQ (image.getPixelAt (x, y).getARGB(), plain.getPixelAt (x, y).getARGB()) << x << ", " << y;
    }
}

TEST (PushButtonPixels, LitShowsGreenYellowText)
{
    StagedButton<PushButton> staged ("BAND", 50, 25);
    // Lit, the face stays black and only the text colour changes.
    staged.button.setToggleState (true, juce::dontSendNotification);
    const auto image = staged.snapshot ("push-button-lit");
    EXPECT_TRUE (guitest::pixelNear (image, 12, 12, juce::Colours::black, 0));
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, staged.inside(), juce::Colours::black),
                                       juce::Colours::greenyellow, 24));
}

TEST (PushButtonPixels, DisabledDrawsFaceAndTextAtHalfAlpha)
{
    StagedButton<PushButton> staged ("BYPASS", 70, 25);
    staged.button.setEnabled (false);
    const auto image = staged.snapshot ("push-button-disabled");
    // Black at half alpha over the 0x40 grey gives 0x20.
    const auto halfBlackOnGrey = juce::Colour (0xff202020);
    EXPECT_TRUE (guitest::pixelNear (image, 12, 12, halfBlackOnGrey, 1));
    EXPECT_TRUE (guitest::pixelNear (image, 10, 22, juce::Colours::black, 0)); // the outline keeps its colour
    // Silver at half alpha over the half-black face.
    const auto halfSilver = juce::Colour (0xff707070);
    // Silver, 0xc0 in JUCE, at half alpha over 0x20 gives 0x60 + 0x10 = 0x70.
    EXPECT_TRUE (
        guitest::coloursNear (guitest::strongestInk (image, staged.inside(), halfBlackOnGrey), halfSilver, 16));
}

TEST (GlyphButtonPixels, UnlitSilverGlyphOnBlackCentred)
{
    StagedButton<FAButton> staged (powerGlyph, 40, 40);
    const auto image = staged.snapshot ("glyph-button-unlit");
    // The framework's default face: black, rounded corners (corner size 6) letting the stage show.
    EXPECT_TRUE (guitest::pixelNear (image, 14, 30, juce::Colours::black, 0));
    // The top-left pixel shows the stage through the rounded corner, within 16 for anti-aliasing.
    EXPECT_TRUE (guitest::pixelNear (image, 10, 10, stageGrey, 16));
    const auto ink = guitest::inkBounds (image, staged.inside(), juce::Colours::black);
    EXPECT_NEAR (ink.getHeight(), 22.0, 1.5) << "glyph at height 22";
    // A 40 x 40 button at (10, 10) has its centre at (30, 30).
    EXPECT_NEAR (ink.getCentreX(), 30, 1);
    EXPECT_NEAR (ink.getCentreY(), 30, 2);
    EXPECT_TRUE (
        guitest::coloursNear (guitest::strongestInk (image, ink, juce::Colours::black), juce::Colours::silver, 24));
}

TEST (GlyphButtonPixels, LitWhiteGlyphOnOrange)
{
    StagedButton<FAButton> staged (powerGlyph, 40, 40);
    staged.button.setToggleState (true, juce::dontSendNotification);
    const auto image = staged.snapshot ("glyph-button-lit");
    // The framework's face takes the on colour at 0.9 of its saturation.
    const auto face = juce::Colour (0xffff6103).withMultipliedSaturation (0.9f);
    EXPECT_TRUE (guitest::pixelNear (image, 14, 30, face, 1));
    const auto ink = guitest::inkBounds (image, staged.inside(), face);
    EXPECT_NEAR (ink.getCentreX(), 30, 1);
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, ink, face), juce::Colours::white, 24));
}

TEST (GlyphButtonPixels, SmallButtonDrawsASmallerGlyph)
{
    StagedButton<FAButton> staged (powerGlyph, 20, 20);
    const auto image = staged.snapshot ("glyph-button-small");
    const auto ink = guitest::inkBounds (image, staged.inside(), juce::Colours::black);
    EXPECT_NEAR (ink.getHeight(), 12.4, 1.5) << "glyph at height 12.4";
    // The 20 x 20 button's centre is at x 20.
    EXPECT_NEAR (ink.getCentreX(), 20, 1);
}

// How the editor places and switches its BAND and OUTPUT buttons, exercised on the rig:
// bounds, which button receives a click, and the click messages arriving asynchronously.
TEST (ButtonRig, RadioPairReceivesClicksWhereItIsPlaced)
{
    guitest::Stage window (juce::Colours::black, 950, 525);
    PushButton band ("BAND"), output ("OUTPUT");
    for (auto* button : {&band, &output})
    {
        button->setClickingTogglesState (true);
        button->setRadioGroupId (1009);
        window.addAndMakeVisible (*button);
    }
    // BAND covers x 820 to 869, and OUTPUT runs on from its right edge, 870 to 939.
    band.setBounds (820, 318, 50, 25);
    output.setBounds (band.getRight(), 318, 70, 25);
    band.setToggleState (true, juce::dontSendNotification);

    // Hit tests at y 330 inside each button and past OUTPUT at x 945, and at y 300 above both; the
    // last two fall to the window.
    EXPECT_EQ (window.getComponentAt (845, 330), &band);
    EXPECT_EQ (window.getComponentAt (905, 330), &output);
    EXPECT_EQ (window.getComponentAt (945, 330), &window);
    EXPECT_EQ (window.getComponentAt (845, 300), &window);

    juce::StringArray clicked;
    // Each handler records its button's state at the moment it runs; BAND was turned on earlier
    // without notification, so nothing is recorded yet.
    band.onClick = [&] { clicked.add ("BAND " + juce::String ((int)band.getToggleState())); };
    output.onClick = [&] { clicked.add ("OUTPUT " + juce::String ((int)output.getToggleState())); };

    output.triggerClick();
    // triggerClick only posts a message, so no handler runs until the queue is processed.
    EXPECT_TRUE (clicked.isEmpty()) << "a triggered click arrives as a message";
    guitest::runQueuedMessages();
    EXPECT_TRUE (output.getToggleState());
    EXPECT_FALSE (band.getToggleState());
    // The recorded order shows the radio group switching BAND off, running its handler, before
    // OUTPUT's own handler runs.
    EXPECT_EQ (clicked.joinIntoString (", "), "BAND 0, OUTPUT 1");

    const auto image = guitest::snapshot (window, "button-rig-output-on");
    // reduced (2) keeps the outline out of the sample; the lit OUTPUT text is greenyellow and the
    // unlit BAND text silver.
    EXPECT_TRUE (
        guitest::coloursNear (guitest::strongestInk (image, output.getBounds().reduced (2), juce::Colours::black),
                              juce::Colours::greenyellow, 24));
    EXPECT_TRUE (guitest::coloursNear (
        guitest::strongestInk (image, band.getBounds().reduced (2), juce::Colours::black), juce::Colours::silver, 24));
}
