/*
 * Checks the band displays that sit over the plot: how each column's edges and controls follow the
 * crossover thumbs, when a display or its add-crossover strip hides, how clicks select a band, and
 * how the displays, plot controls and crossover editors bind to processor parameters. Most tests
 * build a Columns rig, set the crossover count through the processor, place the thumbs and only
 * then lay the displays out. A display reads the thumbs when it is resized. Parameters are set as
 * plain values through setPlain, which notifies the host and so the attachments.
 */
#include "ChangeCounter.h"
#include "GuiTestHelpers.h"

#include "editor/MultiAudioEditor_AddCrossover.h"
#include "editor/MultiAudioEditor_BandDisplay.h"
#include "editor/MultiAudioEditor_CrossoverEditor.h"
#include "editor/MultiAudioEditor_PlotControls.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
// The plot's size in pixels; thumbs are inset 9 from each end, so their travel is 950 - 18 = 932
// pixels.
constexpr int plotWidth = 950;
constexpr int plotHeight = 278;

// Takes a value in the parameter's own units, turns it into the 0 to 1 form the parameter stores,
// and sets it with host notification, so the parameter's attachments and listeners see the change.
void setPlain (MultiAudioProcessor& processor, const juce::String& id, float value)
{
    auto& parameter = *processor.getValueTreeState().getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

// Five crossover editors and six band displays over a plot, as the editor stacks them. The
// crossover sliders are taken off their parameters and given a plain range, so a thumb lies
// exactly at 9 + value: the columns depend on nothing but the thumbs and the records.
struct Columns
{
    // The count is a float because it goes straight into the numCrossovers parameter, and it is
    // set before any display exists. The displays are added hidden and first, so the editors added
    // after them lie on top. Each display is handed the editors array while it is still empty.
    explicit Columns (float crossoverCount)
    {
        setPlain (processor, "numCrossovers", crossoverCount);
        for (size_t band = 0; band < numBands; ++band)
            stage.addChildComponent (displays.add (new MultiAudioEditor::BandDisplay (band, processor, editors)));
        for (size_t k = 0; k < numCrossovers; ++k)
        {
            auto* editor = editors.add (new MultiAudioEditor::CrossoverEditor (k, processor));
            // Dropping the attachments unbinds the slider from its frequency parameter, so the
            // parameter does not overwrite the range and values set here.
            editor->sliderAttachments.clear();
            // Value 0 puts the thumb at x 9 and value 932 at x 941, the full inset travel of the
            // 950-pixel plot.
            editor->slider.setRange (0.0, plotWidth - 18.0);
            stage.addAndMakeVisible (editor);
            editor->setBounds (stage.getLocalBounds());
        }
    }

    // Takes thumb x positions, one per editor from the first: a thumb of 300 becomes slider value
    // 291, drawn at 300. The displays are laid out only after every thumb has moved, so each
    // column sees the final positions.
    void placeThumbs (std::initializer_list<double> thumbs)
    {
        int k = 0;
        for (const auto thumb : thumbs)
            editors[k++]->slider.setValue (thumb - 9.0);
        for (auto* display : displays)
        {
            // setBounds calls resized only when the size changes, and the size never changes after
            // the first call here, so resized is called directly to make each display reread the
            // thumbs.
            display->setBounds (stage.getLocalBounds());
            display->resized();
        }
    }

    MultiAudioProcessor processor;
    guitest::Stage stage{juce::Colours::black, plotWidth, plotHeight};
    juce::OwnedArray<MultiAudioEditor::CrossoverEditor> editors;
    juce::OwnedArray<MultiAudioEditor::BandDisplay> displays;
};

// One column to check: the crossover count, five thumb positions, the band, its expected left and
// right edges, the plot controls' bounds, and the add-crossover strip's bounds, which go unchecked
// at five crossovers.
struct ColumnCase
{
    const char* what;
    float count;
    std::vector<double> thumbs;
    int band;
    int left, right;
    juce::Rectangle<int> plotControls, strip;
};
} // namespace

class ColumnGeometry : public ::testing::TestWithParam<ColumnCase>
{
};

TEST_P (ColumnGeometry, EdgesFollowTheThumbs)
{
    const auto& c = GetParam();
    Columns columns (c.count);
    // Thumbs beyond the crossover count are placed too but take no part: with two crossovers, the
    // highest of three bands runs from the second thumb at 600 to the plot's edge at 950.
    columns.placeThumbs ({c.thumbs[0], c.thumbs[1], c.thumbs[2], c.thumbs[3], c.thumbs[4]});
    auto& display = *columns.displays[c.band];

    ASSERT_TRUE (display.isVisible());
    EXPECT_EQ (display.getColumn(), juce::Range<int> (c.left, c.right));
    const auto width = c.right - c.left;
    // The gain slider spans the column and overhangs the plot by 10 pixels above and below: 278 +
    // 20 = 298 high from y -10.
    EXPECT_EQ (display.gainSlider.getBounds(), juce::Rectangle<int> (c.left, -10, width, plotHeight + 20));
    // Every select button ends at y 288, but band 0's starts at y 50 rather than -10.
    EXPECT_EQ (display.selectButton.getBounds(), c.band == 0 ? juce::Rectangle<int> (c.left, 50, width, 238)
                                                             : juce::Rectangle<int> (c.left, -10, width, 298));
    EXPECT_EQ (display.plotControls.getBounds(), c.plotControls);
    // At five crossovers the strip is left out of this check; a separate test covers it.
    if (c.count < 5.0f)
    {
        EXPECT_EQ (display.addCrossover.getBounds(), c.strip);
    }
    // As the first child, the select button is lowest in z-order, so the slider and controls above
    // it take clicks where they overlap.
    EXPECT_EQ (display.getChildren().getFirst(), &display.selectButton) << "the select button lies behind the rest";
}

// Column edges are the thumbs truncated to whole pixels (299.9 to 299, 600.7 to 600), with 0 and
// 950 at the ends. The plot controls sit at right - 25, and the strip is inset 30 on each side.
// Middle of three runs 300 to 600, giving a strip at x 330 of width 240. Narrow runs 300 to 340,
// which would give width -20, and the strip comes out 0.
INSTANTIATE_TEST_SUITE_P (
    Columns, ColumnGeometry,
    ::testing::Values (
        ColumnCase{"no_crossover", 0, {300, 600, 700, 800, 900}, 0, 0, 950, {925, 0, 25, 85}, {30, 0, 890, 30}},
        ColumnCase{"lowest_of_three", 2, {300, 600, 700, 800, 900}, 0, 0, 300, {275, 0, 25, 85}, {30, 0, 240, 30}},
        ColumnCase{"middle_of_three", 2, {300, 600, 700, 800, 900}, 1, 300, 600, {575, 0, 25, 85}, {330, 0, 240, 30}},
        ColumnCase{"highest_of_three", 2, {300, 600, 700, 800, 900}, 2, 600, 950, {925, 0, 25, 85}, {630, 0, 290, 30}},
        ColumnCase{
            "thumb_truncated", 2, {299.9, 600.7, 700, 800, 900}, 1, 299, 600, {575, 0, 25, 85}, {329, 0, 241, 30}},
        ColumnCase{"narrow", 3, {300, 340, 600, 800, 900}, 1, 300, 340, {315, 0, 25, 85}, {330, 0, 0, 30}},
        ColumnCase{"five_crossovers", 5, {100, 200, 300, 400, 500}, 3, 300, 400, {375, 0, 25, 85}, {}},
        ColumnCase{"top_of_five", 5, {100, 200, 300, 400, 500}, 5, 500, 950, {925, 0, 25, 85}, {}}),
    [] (const auto& testInfo) { return std::string (testInfo.param.what); });

TEST (ColumnVisibility, DisabledBandHidesEvenIfShown)
{
    // One crossover gives two bands, so band 3's display hides itself in resized even after being
    // shown by hand, while band 1 stays visible.
    Columns columns (1.0f);
    columns.placeThumbs ({300, 600, 700, 800, 900});
    auto& display = *columns.displays[3];
    display.setVisible (true);
    display.resized();
    EXPECT_FALSE (display.isVisible());
    EXPECT_TRUE (columns.displays[1]->isVisible());
}

TEST (ColumnVisibility, FiveCrossoversHideTheStripAndKeepItsBounds)
{
    Columns columns (4.0f);
    columns.placeThumbs ({100, 200, 300, 400, 500});
    auto& strip = columns.displays[2]->addCrossover;
    ASSERT_TRUE (strip.isVisible());
    // The bounds before the count goes to five are kept to show that the hidden strip is not laid
    // out again, even though the third thumb moves from 300 to 250.
    const auto before = strip.getBounds();

    setPlain (columns.processor, "numCrossovers", 5.0f);
    columns.placeThumbs ({100, 200, 250, 400, 500});
    EXPECT_FALSE (strip.isVisible());
    EXPECT_EQ (strip.getBounds(), before);
    // The hidden strip must also refuse a click inside its old bounds.
    EXPECT_FALSE (strip.hitTest (100, 15));
}

TEST (ColumnSelection, ClicksSelectTheBandWhenThereIsMoreThanOne)
{
    // A count of 0 gives a single band; 2 gives three.
    for (const float count : {0.0f, 2.0f})
    {
        SCOPED_TRACE (count);
        Columns columns (count);
        columns.placeThumbs ({300, 600, 700, 800, 900});
        auto& display = *columns.displays[0];
        ChangeCounter counter;
        display.gainSlider.addChangeListener (&counter);

        // Only the single band starts selected, so the test shows that clicks clear a selection
        // there. With three bands, two clicks in a row leave the band selected rather than
        // toggling it off.
        display.gainSlider.setSelected (count == 0.0f);
        display.buttonClicked (&display.selectButton);
        display.buttonClicked (&display.selectButton);
        EXPECT_EQ (display.gainSlider.selected, count > 0.0f);
        EXPECT_EQ (display.gainSlider.look.highlight, count > 0.0f);

        // A click from any button other than the select button changes nothing.
        juce::TextButton other;
        display.gainSlider.setSelected (false);
        display.buttonClicked (&other);
        EXPECT_FALSE (display.gainSlider.selected) << "another button is ignored";

        // Change messages are delivered asynchronously and coalesced, so two selecting clicks give
        // one message, and a single band gives none.
        guitest::runQueuedMessages();
        EXPECT_EQ (counter.count, count > 0.0f ? 1 : 0) << "the messages of one burst arrive as one";
        // The counter is destroyed before the rig in each pass, so it is removed as a listener
        // first.
        display.gainSlider.removeChangeListener (&counter);
    }
}

// The plot buttons' attachments send click messages whenever their parameters change; only a
// user's press on a button selects its band.
TEST (ColumnSelection, ParameterChangesOfThePlotButtonsSelectNothing)
{
    Columns columns (2.0f);
    columns.placeThumbs ({300, 600, 700, 800, 900});
    auto& display = *columns.displays[1];
    ChangeCounter counter;
    display.gainSlider.addChangeListener (&counter);

    // Each of band 1's three plot-button parameters goes off, on and off again, so every button's
    // state changes twice and ends off.
    for (const auto& id : {soloId (1), activeId (1), realActiveId (1)})
        for (const float value : {0.0f, 1.0f, 0.0f})
            setPlain (columns.processor, id, value);
    EXPECT_TRUE (display.plotControls.soloButton.getToggleState() == false);
    EXPECT_FALSE (display.plotControls.realActiveButton.getToggleState()) << "the buttons follow";
    guitest::runQueuedMessages();
    EXPECT_EQ (counter.count, 0);
    EXPECT_FALSE (display.gainSlider.selected);
    display.gainSlider.removeChangeListener (&counter);
}

TEST (ColumnBindings, IdentifiersAndParameters)
{
    Columns columns (5.0f);
    // Identifiers count from one while indices count from zero: display 2 is named with 3 and
    // editor 1 with 2, yet display 2 binds to the parameters of band 2.
    auto& display = *columns.displays[2];
    EXPECT_EQ (display.gainSlider.getComponentID(), "band-display-gain-3");
    EXPECT_EQ (display.gainSlider.getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (display.plotControls.soloButton.getComponentID(), "solo-3");
    EXPECT_EQ (display.plotControls.activeButton.getComponentID(), "activate-3");
    EXPECT_EQ (display.plotControls.realActiveButton.getComponentID(), "real-activate-3");
    EXPECT_EQ (columns.editors[1]->slider.getComponentID(), "crossover-2");
    EXPECT_EQ (columns.editors[1]->removeButton.getComponentID(), "remove-2");
    EXPECT_EQ (columns.editors[1]->removeButton.getButtonText(), "X");
    EXPECT_EQ (columns.editors[1]->removeButton.getName(), "X");
    EXPECT_TRUE (columns.editors[1]->removeButton.getTooltip().isEmpty());

    setPlain (columns.processor, compgainId (2), 2.0f);
    EXPECT_NEAR (display.gainSlider.getValue(), 2.0, 1.0e-3);
    // Synchronous notification lets the attachment write the parameter before the next line reads
    // it back.
    display.plotControls.soloButton.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (columns.processor.getValueTreeState().getRawParameterValue (soloId (2))->load(), 1.0f);
    // Turning the power button off reaches the processor's settings for band 2, not just the
    // parameter.
    display.plotControls.realActiveButton.setToggleState (false, juce::sendNotificationSync);
    EXPECT_FALSE (columns.processor.getBandSettings (2)->real_active);
}

TEST (PlotControlsLayout, ThreeButtonsStackedFromTheTop)
{
    MultiAudioProcessor processor;
    MultiAudioEditor::PlotControls controls (0, processor);
    controls.setBounds (0, 0, 25, 85);
    // At 25 x 85 the buttons are 20 wide, which is the width less 5, and stacked every 25 pixels
    // from y 5: 5, 30, 55.
    EXPECT_EQ (controls.realActiveButton.getBounds(), juce::Rectangle<int> (0, 5, 20, 20));
    EXPECT_EQ (controls.activeButton.getBounds(), juce::Rectangle<int> (0, 30, 20, 20));
    EXPECT_EQ (controls.soloButton.getBounds(), juce::Rectangle<int> (0, 55, 20, 20));
    EXPECT_EQ (controls.soloButton.getButtonText(), "S");
    EXPECT_EQ (controls.activeButton.getButtonText(), "B");
    EXPECT_EQ (controls.realActiveButton.getButtonText(), juce::String::charToString (0xf011));

    // In an area too small, widths clamp to 0 and the second button gets what is left at y 25,
    // with no height, rather than spilling past the bottom.
    controls.setBounds (0, 0, 3, 30);
    EXPECT_EQ (controls.realActiveButton.getBounds(), juce::Rectangle<int> (0, 5, 0, 20));
    EXPECT_EQ (controls.activeButton.getBounds(), juce::Rectangle<int> (0, 25, 0, 0));
}

TEST (PlotControlsPixels, BypassShowsGreenSoloTealPowerOrange)
{
    MultiAudioProcessor processor;
    guitest::Stage stage (juce::Colour (0xff404040), 45, 95);
    MultiAudioEditor::PlotControls controls (1, processor);
    stage.addAndMakeVisible (controls);
    // The controls land at (10, 5), so the probes at x 13 fall in the buttons' left part: y 18 in
    // power (10 to 30), y 43 in B (35 to 55) and y 68 in S (60 to 80).
    controls.setBounds (10, 5, 25, 85);
    // The framework draws a face at 0.9 of the colour's saturation, so the expected faces are made
    // the same way.
    const auto face = [] (juce::Colour colour) { return colour.withMultipliedSaturation (0.9f); };

    // Fresh band: processing (B black, grey text), not soloed, powered (orange).
    auto image = guitest::snapshot (stage, "plot-controls-fresh");
    EXPECT_TRUE (guitest::pixelNear (image, 13, 43, juce::Colours::black, 2)) << "B";
    EXPECT_TRUE (guitest::pixelNear (image, 13, 68, juce::Colours::black, 2)) << "S";
    EXPECT_TRUE (guitest::pixelNear (image, 13, 18, face (juce::Colour (0xffff6103)), 3)) << "power";
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, {13, 38, 14, 14}, juce::Colours::black),
                                       juce::Colours::silver, 30));

    // Band 1 is bypassed, soloed and switched off; each change reaches its button through the
    // attachment before the snapshot.
    setPlain (processor, activeId (1), 0.0f);
    setPlain (processor, soloId (1), 1.0f);
    setPlain (processor, realActiveId (1), 0.0f);
    image = guitest::snapshot (stage, "plot-controls-bypassed-soloed-off");
    EXPECT_TRUE (guitest::pixelNear (image, 13, 43, face (juce::Colour (0xff008000)), 3)) << "B while bypassed";
    // With the face green, the text is found as the strongest ink against that face.
    EXPECT_TRUE (guitest::coloursNear (
        guitest::strongestInk (image, {13, 38, 14, 14}, face (juce::Colour (0xff008000))), juce::Colours::white, 30));
    EXPECT_TRUE (guitest::pixelNear (image, 13, 68, face (juce::Colour (0xff03a893)), 3)) << "S lit";
    EXPECT_TRUE (guitest::pixelNear (image, 13, 18, juce::Colours::black, 2)) << "power off";
}

TEST (CrossoverEditorLayout, RemoveButtonCentredOnTheLineAtHalfHeight)
{
    MultiAudioProcessor processor;
    MultiAudioEditor::CrossoverEditor editor (0, processor);
    // Range 0 to 932 again puts the thumb at 9 + value: 391 draws at 400.
    editor.sliderAttachments.clear();
    editor.slider.setRange (0.0, 932.0);
    editor.slider.setValue (391.0);
    editor.setBounds (0, 0, plotWidth, plotHeight);
    EXPECT_FLOAT_EQ (sliderThumbPosition (editor.slider), 400.0f);
    // The 20 x 20 remove button is centred on the line and on the height: x 400 - 10 = 390, y (278
    // - 20) / 2 = 129.
    EXPECT_EQ (editor.removeButton.getBounds(), juce::Rectangle<int> (390, 129, 20, 20));
    EXPECT_EQ (editor.slider.getBounds(), editor.getLocalBounds());

    // Value 101.4 puts the line at 110.4 and the button at 100.4, cut to 100; synchronous
    // notification moves the button before the check.
    editor.slider.setValue (101.4, juce::sendNotificationSync);
    EXPECT_EQ (editor.removeButton.getBounds(), juce::Rectangle<int> (100, 129, 20, 20)) << "follows the line";
}

TEST (CrossoverEditorBinding, FollowsItsFrequencyParameter)
{
    MultiAudioProcessor processor;
    // Kept attached, editor 2's slider starts at its parameter's default of 2500 and follows
    // changes in both directions.
    MultiAudioEditor::CrossoverEditor editor (2, processor);
    editor.setBounds (0, 0, plotWidth, plotHeight);
    EXPECT_EQ (editor.slider.getValue(), 2500.0);
    setPlain (processor, frequencyCrossoverId (2), 4000.0f);
    EXPECT_EQ (editor.slider.getValue(), 4000.0);
    editor.slider.setValue (3000.0, juce::sendNotificationSync);
    EXPECT_EQ (processor.getValueTreeState().getRawParameterValue (frequencyCrossoverId (2))->load(), 3000.0f);
}
