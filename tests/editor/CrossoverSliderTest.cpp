#include "GuiTestHelpers.h"

#include "editor/widgets/CrossoverSlider.h"
#include "processor/ValueTexts.h"

namespace
{
// A crossover slider the size of the editor's plot, on a black stage.
struct PlotSlider
{
    explicit PlotSlider (juce::NormalisableRange<double> range = {0.0, 950.0})
    {
        stage.addAndMakeVisible (slider);
        slider.setNormalisableRange (range);
        slider.setBounds (stage.getLocalBounds());
    }

    guitest::Stage stage{juce::Colours::black, 950, 278};
    CrossoverSlider slider;
};

// The crossover parameter's range as its slider attachment installs it; unsnapped, any
// frequency can be set.
juce::NormalisableRange<double> crossoverRange (bool snapped = true)
{
    const auto range = makeCrossoverRange (20.0f, 20000.0f);
    juce::NormalisableRange<double>::ValueRemapFunction snap;
    if (snapped)
        snap = [range] (double, double, double v) { return (double)range.snapToLegalValue ((float)v); };
    return {20.0, 20000.0, [range] (double, double, double p) { return (double)range.convertFrom0to1 ((float)p); },
            [range] (double, double, double v) { return (double)range.convertTo0to1 ((float)v); }, snap};
}
} // namespace

struct LabelCase
{
    double frequency;
    const char* label;
};

class CrossoverLabel : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P (CrossoverLabel, NamesTheFrequency)
{
    EXPECT_EQ (CrossoverSliderLook::frequencyLabel (GetParam().frequency), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P (Frequencies, CrossoverLabel,
                          ::testing::Values (LabelCase{250.0, "250 Hz"}, LabelCase{999.0, "999 Hz"},
                                             LabelCase{437.5, "437.5 Hz"}, LabelCase{20.0, "20 Hz"},
                                             LabelCase{1000.0, "1.0 kHz"}, LabelCase{2500.0, "2.5 kHz"},
                                             LabelCase{12500.0, "12.5 kHz"}, LabelCase{20000.0, "20.0 kHz"}));

TEST (CrossoverSliderGeometry, LineInsetByTheThumbRadiusOfNine)
{
    PlotSlider plot;
    EXPECT_EQ (plot.slider.getLookAndFeel().getSliderThumbRadius (plot.slider), 9);
    plot.slider.setValue (0.0);
    EXPECT_FLOAT_EQ (sliderThumbPosition (plot.slider), 9.0f);
    plot.slider.setValue (950.0);
    EXPECT_FLOAT_EQ (sliderThumbPosition (plot.slider), 941.0f);
    plot.slider.setValue (475.0);
    EXPECT_FLOAT_EQ (sliderThumbPosition (plot.slider), 475.0f);
}

TEST (CrossoverSliderGeometry, DefaultFrequenciesOnTheEditorsPlot)
{
    PlotSlider plot (crossoverRange());
    const std::pair<double, int> cases[] = {{250.0, 342}, {1000.0, 528}, {2500.0, 651}, {5000.0, 745}, {7500.0, 799}};
    for (const auto& [frequency, x] : cases)
    {
        plot.slider.setValue (frequency);
        EXPECT_NEAR (sliderThumbPosition (plot.slider), x, 1.0) << frequency;
    }
}

// The proportion asked for at a place is drawn there: the crossover range maps the proportion
// to a frequency on a curve, and the thumb lies 9 pixels in from either end of the plot.
TEST (CrossoverSliderGeometry, ProportionAtAPlaceIsDrawnThere)
{
    PlotSlider plot (crossoverRange (false));
    for (const float x : {9.0f, 10.0f, 60.0f, 145.0f, 342.0f, 500.0f, 700.0f, 889.0f, 930.0f})
    {
        const auto proportion = proportionAtThumbPosition (plot.slider, x);
        EXPECT_NEAR (proportion, (x - 9.0f) / 932.0f, 1.0e-6) << x;
        plot.slider.setValue (plot.slider.proportionOfLengthToValue (proportion), juce::dontSendNotification);
        EXPECT_NEAR (sliderThumbPosition (plot.slider), x, 0.01) << x;
    }
    // Beyond the ends of the line's travel: the ends of the range.
    EXPECT_EQ (proportionAtThumbPosition (plot.slider, 0.0f), 0.0);
    EXPECT_EQ (proportionAtThumbPosition (plot.slider, 945.0f), 1.0);
}

TEST (CrossoverSliderGeometry, RotaryStyleHasNoThumbPosition)
{
    juce::Slider rotary (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    rotary.setBounds (0, 0, 100, 100);
    rotary.setValue (5.0);
    EXPECT_EQ (sliderThumbPosition (rotary), 0.0f);
    EXPECT_EQ (proportionAtThumbPosition (rotary, 50.0f), 0.0);
}

struct HitCase
{
    double value;
    int x, y;
    bool hit;
};

class CrossoverSliderHit : public ::testing::TestWithParam<HitCase>
{
};

TEST_P (CrossoverSliderHit, TakesClicksOnlyNearItsLine)
{
    PlotSlider plot;
    plot.slider.setValue (GetParam().value);
    EXPECT_EQ (plot.slider.hitTest (GetParam().x, GetParam().y), GetParam().hit);
}

// The line of 475 is drawn at x 475; the line of 0 at x 9 but the test is centred on 0.
INSTANTIATE_TEST_SUITE_P (
    Zones, CrossoverSliderHit,
    ::testing::Values (HitCase{475.0, 465, 200, true}, HitCase{475.0, 465, 50, false}, HitCase{475.0, 485, 200, true},
                       HitCase{475.0, 485, 50, true}, HitCase{475.0, 475, 110, false}, HitCase{475.0, 490, 111, false},
                       HitCase{475.0, 461, 111, true}, HitCase{475.0, 460, 200, false}, HitCase{475.0, 489, 200, true},
                       HitCase{475.0, 472, 109, true}, HitCase{475.0, 471, 109, false}, HitCase{475.0, 489, 0, true},
                       HitCase{475.0, 490, 0, false}, HitCase{0.0, 14, 200, true}, HitCase{0.0, 15, 200, false},
                       HitCase{0.0, 0, 50, true}, HitCase{950.0, 936, 200, true}, HitCase{950.0, 935, 200, false}));

TEST (CrossoverSliderHit, IgnoresClicksWhenTold)
{
    PlotSlider plot;
    plot.slider.setValue (475.0);
    ASSERT_TRUE (plot.slider.hitTest (475, 200));
    plot.slider.setInterceptsMouseClicks (false, false);
    EXPECT_FALSE (plot.slider.hitTest (475, 200));
}

TEST (CrossoverSliderHit, VerticalTakesTheColumnBetweenItsMargins)
{
    PlotSlider plot;
    plot.slider.setSliderStyle (juce::Slider::LinearVertical);
    const std::pair<int, bool> cases[] = {{15, false}, {16, true}, {934, true}, {935, false}, {475, true}};
    for (const auto& [x, hit] : cases)
        EXPECT_EQ (plot.slider.hitTest (x, 5), hit) << x;
}

TEST (CrossoverSliderPixels, SilverLineBlackShadowAndLabel)
{
    PlotSlider plot (crossoverRange());
    plot.slider.setValue (2500.0);
    const auto x = juce::roundToInt (sliderThumbPosition (plot.slider));
    const auto image = guitest::snapshot (plot.stage, "crossover-slider-2500");

    // The 1-pixel line is centred on x, so it covers half of x - 1 and half of x on both rows.
    const auto lineColumn = guitest::inkBounds (image, {x - 3, 150, 7, 1}, juce::Colours::black, 24);
    EXPECT_LE (lineColumn.getWidth(), 2);
    // Anti-aliased silver: grey, at least half strength where the line crosses a pixel.
    const auto line = guitest::strongestInk (image, {x - 3, 150, 7, 1}, juce::Colours::black);
    EXPECT_NEAR (line.getRed(), line.getBlue(), 2);
    EXPECT_NEAR (line.getGreen(), line.getBlue(), 2);
    EXPECT_GE (line.getRed(), 0x60);
    EXPECT_LE (line.getRed(), 0xc0);
    // Top to bottom.
    EXPECT_FALSE (guitest::inkBounds (image, {x - 2, 0, 5, 1}, juce::Colours::black, 24).isEmpty());
    EXPECT_FALSE (guitest::inkBounds (image, {x - 2, 277, 5, 1}, juce::Colours::black, 24).isEmpty());

    // The label "2.5 kHz" right of the line, from y 5 in a 50 x 15 box, in silver.
    const auto label = guitest::inkBounds (image, {x + 2, 0, 70, 30}, juce::Colours::black);
    EXPECT_GE (label.getX(), x + 3);
    EXPECT_LE (label.getRight(), x + 3 + 50);
    EXPECT_GE (label.getY(), 5);
    EXPECT_LE (label.getBottom(), 20);
    EXPECT_GT (label.getWidth(), 30) << "a label of seven characters";
    EXPECT_TRUE (
        guitest::coloursNear (guitest::strongestInk (image, label, juce::Colours::black), juce::Colours::silver, 24));
    // No arrows without the mouse, and nothing left of the shadow.
    EXPECT_TRUE (guitest::inkBounds (image, {x - 30, 100, 26, 60}, juce::Colours::black, 24).isEmpty());
}

TEST (CrossoverSliderPixels, HorizontalNeverDrawsTheHighlight)
{
    PlotSlider plot;
    plot.slider.setValue (100.0);
    plot.slider.look.highlight = true;
    const auto image = guitest::snapshot (plot.stage, "crossover-slider-highlight-ignored");
    EXPECT_TRUE (guitest::inkBounds (image, {300, 30, 600, 248}, juce::Colours::black, 8).isEmpty());
}
