#include "GuiTestHelpers.h"

#include "editor/MultiAudioEditor_ResponseDisplay.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// The curve colours at their alpha of 0xcc over the black panel.
const juce::Colour inputCurve = juce::Colour (0xffd3d3d3).withAlpha ((juce::uint8)0xcc);
const juce::Colour outputCurve = juce::Colour (0xffadff2f).withAlpha ((juce::uint8)0xcc);

juce::Colour overBlack (juce::Colour colour)
{
    return juce::Colours::black.overlaidWith (colour);
}

// A display on a prepared processor, with the plot area of the full-size editor.
class SpectrumDisplay : public ::testing::Test
{
protected:
    SpectrumDisplay()
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
        display.setBounds (0, 0, 950, 278);
    }

    ~SpectrumDisplay() override { processor.releaseResources(); }

    // Noise with more low than high content, through the processor, for the analysers that are on;
    // their threads take it up in their own time.
    void feedAudio()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        float lowPassed = 0.0f;
        for (int block = 0; block < 120; ++block)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                lowPassed = 0.95f * lowPassed + 0.05f * (random.nextFloat() - 0.5f);
                buffer.setSample (0, i, 2.0f * lowPassed + 0.02f * (random.nextFloat() - 0.5f));
                buffer.setSample (1, i, buffer.getSample (0, i));
            }
            processor.processBlock (buffer, midi);
            juce::Thread::sleep (1);
        }
    }

    // The display as it paints now, not saved.
    juce::Image painted()
    {
        return display.createComponentSnapshot (display.getLocalBounds(), true, 1.0f)
            .convertedToFormat (juce::Image::ARGB);
    }

    // Whether the analysers have published enough for both curves to show.
    bool drawsBothCurves (const juce::Image& image) const
    {
        return countNear (image, overBlack (inputCurve)) > 100 && countNear (image, overBlack (outputCurve)) > 100;
    }

    // Pixels of the curve area (clear of the buttons) near the colour.
    int countNear (const juce::Image& image, juce::Colour colour) const
    {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 50; x < image.getWidth(); ++x)
                count += guitest::channelDistance (image.getPixelAt (x, y), colour) <= 12 ? 1 : 0;
        return count;
    }

    juce::Image paintedAs (const juce::String& name)
    {
        display.repaint();
        return guitest::snapshot (display, name);
    }

    static void click (juce::Button& button)
    {
        button.triggerClick();
        guitest::runQueuedMessages();
    }

    juce::Random random{5};
    MultiAudioProcessor processor;
    MultiAudioEditor::ResponseDisplay display{&processor};
};
} // namespace

TEST_F (SpectrumDisplay, BothCurvesOnDrawTheOutputOverTheInput)
{
    click (display.inButton);
    click (display.outButton);
    feedAudio();
    // Where the two cross, the output's colour lies on top of the input's, not the other way round.
    const auto outputOverInput = overBlack (inputCurve).overlaidWith (outputCurve);
    const auto inputOverOutput = overBlack (outputCurve).overlaidWith (inputCurve);
    ASSERT_TRUE (
        guitest::waitFor ("both curves drawn and crossing",
                          [&] { return drawsBothCurves (painted()) && countNear (painted(), outputOverInput) > 0; }));
    const auto image = paintedAs ("response-display-both");

    EXPECT_GT (countNear (image, overBlack (inputCurve)), 100);
    EXPECT_GT (countNear (image, overBlack (outputCurve)), 100);
    EXPECT_GT (countNear (image, outputOverInput), 0);
    EXPECT_EQ (countNear (image, inputOverOutput), 0);
}

TEST_F (SpectrumDisplay, SwitchingTheLastCurveOffRepaintsThePanelBlack)
{
    click (display.inButton);
    click (display.outButton);
    feedAudio();
    ASSERT_TRUE (guitest::waitFor ("both curves drawn", [this] { return drawsBothCurves (painted()); }));

    click (display.outButton);
    EXPECT_TRUE (display.isTimerRunning());
    const auto inputOnly = paintedAs ("response-display-input-only");
    EXPECT_GT (countNear (inputOnly, overBlack (inputCurve)), 100);
    EXPECT_EQ (countNear (inputOnly, overBlack (outputCurve)), 0);

    click (display.inButton);
    EXPECT_FALSE (display.isTimerRunning());
    const auto none = guitest::snapshot (display, "response-display-off");
    EXPECT_EQ (countNear (none, overBlack (inputCurve)), 0);
    EXPECT_EQ (countNear (none, juce::Colours::black), (950 - 50) * 278);
}
