/*
 * Checks KnobSlider: the defaults of a fresh knob, ticks lit up to the value, a pointer-only
 * drawing, the body's centring, the range labels, and that the cached drawings paint the same
 * pixels as freshly parsed SVGs. StagedKnob puts a 140-pixel knob with no text box on a black
 * stage at scale 1 with a red pointer colour. Expected positions come from tickCentre, which works
 * from getRotaryParameters, so they follow whatever arc the slider reports.
 */
#include "GuiTestHelpers.h"

#include "editor/EditorResources.h"
#include "editor/widgets/KnobSlider.h"

#include <cmath>

namespace
{
constexpr int knobSize = 140;
const juce::Colour stageBlack{0xff000000};
const juce::Colour pointerRed{0xffff0000};

// A knob without text box on a black stage, so the drawing fills the whole knob.
struct StagedKnob
{
    StagedKnob()
    {
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        knob.setRange (0.0, 1.0);
        // Scale 1 in place of the default 0.09 lets tickCentre and the pixel checks use drawing
        // units as pixels.
        knob.lookAndFeel.scale = 1.0f;
        // Red is the colour that replaces black in the pointer drawing; the fresh rendering below
        // makes the same replacement.
        knob.lookAndFeel.pointerColour = pointerRed;
        stage.addAndMakeVisible (knob);
        // The knob fills the square stage, so its centre is (70, 70).
        knob.setBounds (0, 0, knobSize, knobSize);
    }

    juce::Image snapshot (const juce::String& name) { return guitest::snapshot (stage, name); }

    // The centre of tick i, from the geometry alone: a 4-pixel dot 50 to 54 pixels out at
    // scale 1, turned back by the half angle of a 2-pixel chord.
    juce::Point<int> tickCentre (int tick) const
    {
        const auto rotary = knob.getRotaryParameters();
        const double radius = 50.0;
        // By the law of cosines, this is the angle of a 2-pixel chord at radius 54: acos(1 - 4 /
        // 5832), about 0.037 rad.
        const double halfDot = std::acos (1.0 - 4.0 / (2.0 * (radius + 4.0) * (radius + 4.0)));
        // The 21 ticks divide the arc into 20 steps; abs keeps the step positive whichever way the
        // arc runs.
        const double angle = rotary.startAngleRadians +
                             tick * std::abs (rotary.endAngleRadians - rotary.startAngleRadians) / 20.0 - halfDot;
        // This rotates the point 2 right and 52 up from the centre by the angle, so angle 0 points
        // straight up and angles grow clockwise.
        const double x = 2.0 * std::cos (angle) + (radius + 2.0) * std::sin (angle);
        const double y = 2.0 * std::sin (angle) - (radius + 2.0) * std::cos (angle);
        return {juce::roundToInt (70.0 + x), juce::roundToInt (70.0 + y)};
    }

    guitest::Stage stage{stageBlack, knobSize, knobSize};
    KnobSlider knob;
};

struct TickCase
{
    double proportion;
    int litTicks;
};

class KnobTicks : public ::testing::TestWithParam<TickCase>
{
};
} // namespace

TEST (KnobSlider, FreshKnobHasAReadOnlyTextBoxFortyWide)
{
    KnobSlider knob;
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_FALSE (knob.isTextBoxEditable());
    EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::TextBoxBelow);
    EXPECT_EQ (knob.getTextBoxWidth(), 40);
    EXPECT_EQ (knob.getTextBoxHeight(), 20);
    EXPECT_EQ (knob.findColour (juce::Slider::textBoxTextColourId), juce::Colour (0xffadff2f));
    EXPECT_EQ (knob.findColour (juce::Slider::textBoxBackgroundColourId), juce::Colour (0x00000000));
    EXPECT_EQ (knob.getLookAndFeel().findColour (juce::BubbleComponent::backgroundColourId), juce::Colour (0xff000000));
    // The default scale, which StagedKnob overrides to 1.
    EXPECT_FLOAT_EQ (knob.lookAndFeel.scale, 0.09f);
}

TEST_P (KnobTicks, LightUpToTheValue)
{
    StagedKnob staged;
    staged.knob.lookAndFeel.drawTicks = true;
    staged.knob.setValue (GetParam().proportion);
    const auto image = staged.snapshot ("knob-ticks-" + juce::String (GetParam().proportion));

    for (int tick = 0; tick < 21; ++tick)
    {
        const auto centre = staged.tickCentre (tick);
        // Lit ticks are light grey and unlit ones dark grey; the tolerance of 40 absorbs
        // antialiasing at the dot's centre.
        const auto expected = juce::Colour (tick < GetParam().litTicks ? 0xffc3c3c3 : 0xff555555);
        EXPECT_TRUE (guitest::pixelNear (image, centre.x, centre.y, expected, 40)) << "tick " << tick;
    }
}

// The cases agree with tick i lighting when i ≤ proportion × 20: 0.5 gives 10, lighting 11 ticks,
// and 0.97 gives 19.4, lighting 20.
INSTANTIATE_TEST_SUITE_P (Values, KnobTicks,
                          ::testing::Values (TickCase{0.0, 1}, TickCase{0.5, 11}, TickCase{0.97, 20},
                                             TickCase{1.0, 21}));

TEST (KnobSlider, WithoutBodyOnlyThePointerIsDrawnTurnedToTheValue)
{
    StagedKnob staged;
    staged.knob.lookAndFeel.drawBody = false;
    staged.knob.setValue (0.5); // half way round the default arc: straight up
    const auto image = staged.snapshot ("knob-pointer-only");

    // The white bar stands 15 to 36 units above the centre, 7 wide; the pointer colour replaces
    // only black, which the bar does not use.
    EXPECT_TRUE (guitest::pixelNear (image, 70, 45, juce::Colours::white, 8));
    // Rows 45 and 36 are 25 and 34 pixels above the centre, inside the bar; row 30 is beyond its
    // top.
    EXPECT_TRUE (guitest::pixelNear (image, 70, 36, juce::Colours::white, 8));
    EXPECT_TRUE (guitest::pixelNear (image, 70, 30, stageBlack, 0));
    // Points below, to the left and near the top must stay stage black, because without the body
    // only the bar is drawn.
    EXPECT_TRUE (guitest::pixelNear (image, 70, 95, stageBlack, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 40, 70, stageBlack, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 70, 10, stageBlack, 0));
}

TEST (KnobSlider, BodyIsCentredOnTheKnob)
{
    StagedKnob staged;
    staged.knob.setValue (0.0);
    const auto image = staged.snapshot ("knob-body");
    // The body's dark ring (radius 38.75 about the drawing's centre) on both sides of the centre.
    const auto ring = juce::Colour (0xff383838);
    // The ring must appear 37 pixels left, right and below the centre, which it does only if the
    // body is centred.
    EXPECT_TRUE (guitest::pixelNear (image, 70 - 37, 70, ring, 24));
    EXPECT_TRUE (guitest::pixelNear (image, 70 + 37, 70, ring, 24));
    EXPECT_TRUE (guitest::pixelNear (image, 70, 70 + 37, ring, 24));
}

TEST (KnobSlider, LabelsShowTheRangeEndsBesideTheEndDots)
{
    StagedKnob staged;
    // A range of 0 to 100 with "%" makes the end labels differ in width, which the last checks
    // rely on.
    staged.knob.setRange (0.0, 100.0);
    staged.knob.setTextValueSuffix ("%");
    staged.knob.lookAndFeel.drawBody = false;
    staged.knob.lookAndFeel.drawLabels = true;
    staged.knob.lookAndFeel.labelColour = juce::Colours::white;
    staged.knob.setValue (50.0);
    const auto image = staged.snapshot ("knob-labels");

    const auto minimumDot = staged.tickCentre (0);
    const auto maximumDot = staged.tickCentre (20);
    // The minimum's text ends at its dot on the left, the maximum's starts at its dot on the right.
    const auto leftInk = guitest::inkBounds (image, {0, minimumDot.y - 10, minimumDot.x + 6, 30}, stageBlack);
    const auto rightInk =
        guitest::inkBounds (image, {maximumDot.x - 6, maximumDot.y - 10, knobSize - maximumDot.x + 6, 30}, stageBlack);
    EXPECT_FALSE (leftInk.isEmpty());
    EXPECT_FALSE (rightInk.isEmpty());
    EXPECT_LE (leftInk.getRight(), minimumDot.x + 6);
    EXPECT_GE (rightInk.getX(), maximumDot.x - 6);
    EXPECT_GT (rightInk.getWidth(), leftInk.getWidth()) << "\"100%\" is wider than \"0%\"";
    // The label's strongest pixel must be near white, so labelColour is the colour used.
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, rightInk, stageBlack), juce::Colours::white, 40));
}

// The drawings come from a cache; what is drawn must be what freshly parsed drawings give.
TEST (KnobSlider, CachedDrawingsPaintTheSamePixelsAsFreshlyParsedOnes)
{
    StagedKnob staged;
    staged.knob.setValue (0.3);
    const auto cached = staged.snapshot ("knob-cached");

    // The reference image is built by hand: the stage fill, then the body at (20, 20), then the
    // pointer rotated about (50, 50) in its own units, which lands on the knob's centre (70, 70).
    juce::Image fresh (juce::Image::ARGB, knobSize, knobSize, true);
    {
        juce::Graphics g (fresh);
        g.fillAll (stageBlack);
        const auto parse = [] (const juce::String& svg)
        { return juce::Drawable::createFromSVG (*juce::parseXML (svg)); };
        auto pointer = parse (EditorResources::getKnobSvg());
        pointer->replaceColour (juce::Colours::black, pointerRed);
        auto body = parse (EditorResources::getKnobDetailSvg());
        const auto rotary = staged.knob.getRotaryParameters();
        // Because the range is 0 to 1, the value 0.3 is also the proportion along the arc.
        const float angle = rotary.startAngleRadians + 0.3f * (rotary.endAngleRadians - rotary.startAngleRadians);
        // Scale 1 matches lookAndFeel.scale as StagedKnob sets it.
        body->setTransform (juce::AffineTransform::scale (1.0f));
        body->drawAt (g, 20.0f, 20.0f, 1.0f);
        pointer->setTransform (juce::AffineTransform::rotation (angle, 50.0f, 50.0f));
        pointer->drawAt (g, 20.0f, 20.0f, 1.0f);
    }
    guitest::savePng (fresh, "knob-fresh");

    // The comparison is exact, with no tolerance: any pixel that differs fails the test.
    int differing = 0;
    for (int y = 0; y < knobSize; ++y)
        for (int x = 0; x < knobSize; ++x)
            differing += cached.getPixelAt (x, y) != fresh.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0);
}
