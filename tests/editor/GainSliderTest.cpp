/*
 * Checks GainSlider's hit testing, thumb geometry and painting on a black Stage the size of a band
 * column. Each test builds a fresh ColumnSlider, sets a value and then either asks hitTest
 * directly, reads sliderThumbPosition, or snapshots the stage and samples pixels with the guitest
 * helpers. The parameterised cases cover the vertical rule, and a separate test covers the
 * horizontal style. Each snapshot is also written as a PNG so a person can look at it.
 */
#include "GuiTestHelpers.h"

#include "editor/widgets/GainSlider.h"

namespace
{
// A gain slider as a band column places it: 300 wide, 298 high (the plot and 10 pixels beyond it).
struct ColumnSlider
{
    ColumnSlider()
    {
        stage.addAndMakeVisible (slider);
        slider.setSliderStyle (juce::Slider::LinearVertical);
        slider.setRange (0.0, 1.0);
        // The slider fills the stage, so slider coordinates and snapshot pixel coordinates are the
        // same.
        slider.setBounds (stage.getLocalBounds());
    }

    guitest::Stage stage{juce::Colours::black, 300, 298};
    GainSlider slider;
};
} // namespace

// One probe: the slider value, a point in slider coordinates, and whether hitTest should accept
// it.
struct GainHitCase
{
    double value;
    int x, y;
    bool hit;
};

class GainSliderHit : public ::testing::TestWithParam<GainHitCase>
{
};

// At 0.5 the cases accept y 135 to 163 and x 31 to 269, so 134, 164, x 30 and x 270 all miss.
TEST_P (GainSliderHit, TakesClicksInABandAroundTheHitCentre)
{
    ColumnSlider column;
    column.slider.setValue (GetParam().value);
    EXPECT_EQ (column.slider.hitTest (GetParam().x, GetParam().y), GetParam().hit);
}

// For 0.5 the hit centre is y 149; for 1.0 it is y 0 while the line is drawn at y 9.
INSTANTIATE_TEST_SUITE_P (Zones, GainSliderHit,
                          ::testing::Values (GainHitCase{0.5, 150, 149, true}, GainHitCase{0.5, 150, 135, true},
                                             GainHitCase{0.5, 150, 134, false}, GainHitCase{0.5, 150, 163, true},
                                             GainHitCase{0.5, 150, 164, false}, GainHitCase{0.5, 20, 149, false},
                                             GainHitCase{0.5, 280, 149, false}, GainHitCase{0.5, 30, 149, false},
                                             GainHitCase{0.5, 31, 149, true}, GainHitCase{0.5, 269, 149, true},
                                             GainHitCase{0.5, 270, 149, false}, GainHitCase{1.0, 150, 0, true},
                                             GainHitCase{1.0, 150, 14, true}, GainHitCase{1.0, 150, 15, false},
                                             GainHitCase{0.0, 150, 297, true}, GainHitCase{0.0, 150, 283, false}));

TEST (GainSliderHit, EdgesOfAColumnNeverHitWhateverTheValue)
{
    ColumnSlider column;
    // Steps of 0.125 are exact in binary, so the loop visits nine values and ends exactly at 1.0.
    for (double value = 0.0; value <= 1.0; value += 0.125)
    {
        column.slider.setValue (value);
        for (int y = 0; y < 298; ++y)
            ASSERT_FALSE (column.slider.hitTest (20, y) || column.slider.hitTest (280, y)) << value << " " << y;
    }
}

TEST (GainSliderHit, IgnoresClicksWhenTold)
{
    ColumnSlider column;
    column.slider.setValue (0.5);
    // Turning off click interception must win over geometry: the probe at (150, 149) is accepted
    // in the 0.5 case above.
    column.slider.setInterceptsMouseClicks (false, false);
    EXPECT_FALSE (column.slider.hitTest (150, 149));
}

TEST (GainSliderHit, HorizontalStyleUsesTheWiderCrossoverRule)
{
    guitest::Stage stage (juce::Colours::black, 950, 278);
    GainSlider slider;
    stage.addAndMakeVisible (slider);
    slider.setRange (0.0, 950.0);
    slider.setBounds (stage.getLocalBounds());
    slider.setValue (475.0);
    // The horizontal style accepts x 446 to 504 at y 200 but only 472 to 504 at y 50, and rejects
    // y 110 even at the value's own x.
    const std::tuple<int, int, bool> cases[] = {{446, 200, true},  {445, 200, false}, {504, 200, true},
                                                {505, 200, false}, {472, 50, true},   {471, 50, false},
                                                {504, 50, true},   {475, 110, false}};
    for (const auto& [x, y, hit] : cases)
        EXPECT_EQ (slider.hitTest (x, y), hit) << x << ", " << y;
}

TEST (GainSliderGeometry, LineDrawnInsetByTheThumbRadius)
{
    ColumnSlider column;
    column.slider.setValue (1.0);
    // The track is inset by 9 at both ends of 298, so 1.0 maps to 9, 0.0 maps to 289, and 0.5 maps
    // to 9 + 280 / 2 = 149.
    EXPECT_FLOAT_EQ (sliderThumbPosition (column.slider), 9.0f);
    column.slider.setValue (0.0);
    EXPECT_FLOAT_EQ (sliderThumbPosition (column.slider), 289.0f);
}

TEST (GainSliderPixels, LineAcrossTheColumnWithShadowBelow)
{
    ColumnSlider column;
    column.slider.setValue (0.5);
    const auto y = juce::roundToInt (sliderThumbPosition (column.slider));
    // ASSERT so the row windows below are never computed from a wrong y.
    ASSERT_EQ (y, 149);
    const auto image = guitest::snapshot (column.stage, "gain-slider-line");
    // The line at y covers half of rows y - 1 and y; the shadow lies a pixel lower, under black.
    const auto ink = guitest::inkBounds (image, {0, y - 5, 300, 11}, juce::Colours::black, 24);
    // The line must span all 300 columns and be at most two rows thick, starting no higher than y
    // - 1.
    EXPECT_EQ (ink.getX(), 0);
    EXPECT_EQ (ink.getRight(), 300);
    EXPECT_LE (ink.getHeight(), 2);
    EXPECT_GE (ink.getY(), y - 1);
    // Nothing else is drawn while the band is not selected and the mouse is away.
    EXPECT_TRUE (guitest::inkBounds (image, {0, 0, 300, y - 2}, juce::Colours::black, 8).isEmpty());
    EXPECT_TRUE (guitest::inkBounds (image, {0, y + 2, 300, 298 - y - 2}, juce::Colours::black, 8).isEmpty());
}

TEST (GainSliderPixels, SelectedBandGlowsPurpleFromTheBottomToTheMiddle)
{
    ColumnSlider column;
    column.slider.setValue (1.0); // the line out of the way at the top
    column.slider.setSelected (true);
    // setSelected sets both the slider's flag and its look's highlight, which the painting reads.
    EXPECT_TRUE (column.slider.selected);
    EXPECT_TRUE (column.slider.look.highlight);
    const auto selected = guitest::snapshot (column.stage, "gain-slider-selected");

    // The track ends at 289 (298 less the radius of 9); the gradient runs from there up to 9 + 280 / 2.
    const auto purple = juce::Colour (0xff800080);
    EXPECT_TRUE (guitest::pixelNear (selected, 150, 288, purple, 4));
    // Row 219 lies halfway between 289 and 149, so it expects purple mixed half with black.
    EXPECT_TRUE (guitest::pixelNear (selected, 150, 219, purple.interpolatedWith (juce::Colours::black, 0.5f), 6));
    EXPECT_TRUE (guitest::pixelNear (selected, 150, 150, juce::Colours::black, 3));
    // Row 100 is above the gradient's end at 149, so it must be exact black.
    EXPECT_TRUE (guitest::pixelNear (selected, 150, 100, juce::Colours::black, 0));
    EXPECT_TRUE (guitest::pixelNear (selected, 5, 288, purple, 4)) << "across the whole width";
    EXPECT_TRUE (guitest::pixelNear (selected, 150, 295, juce::Colours::black, 0)) << "below the track";

    // Deselecting must remove the glow: the same pixel that was purple goes back to exact black.
    column.slider.setSelected (false);
    EXPECT_FALSE (column.slider.selected);
    const auto plain = guitest::snapshot (column.stage, "gain-slider-unselected");
    EXPECT_TRUE (guitest::pixelNear (plain, 150, 288, juce::Colours::black, 0));
}
