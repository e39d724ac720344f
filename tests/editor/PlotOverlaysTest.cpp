#include "ChangeCounter.h"
#include "PlotTestRig.h"

#include "processor/ValueTexts.h"

#include <thread>

using guitest::PlotRig;

namespace
{
// The crossover a proportion of the plot width asks for.
float frequencyAt (float proportion)
{
    const auto range = makeCrossoverRange (20.0f, 20000.0f);
    return range.snapToLegalValue (range.convertFrom0to1 (proportion));
}

// The crossover a click at plot x asks for: the plot draws a crossover's line 9 pixels in from
// either end (the slider look's thumb radius) at its proportion of the range in between, so this is
// the frequency whose line lies under the click, as the parameter snaps it.
float frequencyUnder (int x)
{
    return frequencyAt ((static_cast<float> (x) - 9.0f) / 932.0f);
}

std::vector<float> activeFrequencies (MultiAudioProcessor& processor)
{
    std::vector<float> frequencies;
    for (size_t k = 0; k < processor.getNumCrossovers(); ++k)
        frequencies.push_back (processor.getCrossoverSettings (k)->frequency);
    return frequencies;
}

// Every record is in its parameters, and the active crossovers rise from record 0 on.
void expectParametersFollowRecords (PlotRig& rig)
{
    auto& processor = rig.processor;
    EXPECT_EQ (rig.plain ("numCrossovers"), static_cast<float> (processor.getNumCrossovers()));
    for (size_t k = 0; k < numCrossovers; ++k)
    {
        const auto* record = processor.getCrossoverSettings (k);
        EXPECT_EQ (rig.plain (frequencyCrossoverId (k)), record->frequency) << "crossover " << k;
        EXPECT_EQ (record->active, k < processor.getNumCrossovers()) << "crossover " << k;
    }
    for (size_t band = 0; band < numBands; ++band)
    {
        const auto* record = processor.getBandSettings (band);
        EXPECT_NEAR (rig.plain (compgainId (band)), record->compgain, 1.0e-3f) << "band " << band;
        EXPECT_EQ (rig.plain (typeId (band)), static_cast<float> (record->type)) << "band " << band;
        EXPECT_EQ (record->enabled, band <= processor.getNumCrossovers()) << "band " << band;
    }
    const auto frequencies = activeFrequencies (processor);
    EXPECT_TRUE (std::is_sorted (frequencies.begin(), frequencies.end()));
    EXPECT_LE (rig.plain ("selectedBand"), static_cast<float> (processor.getNumCrossovers()));
}

// Distinct band settings, so a band moved by an insertion or removal can be recognised.
void markBands (PlotRig& rig)
{
    for (size_t band = 0; band < numBands; ++band)
    {
        rig.setFromHost (compgainId (band), 0.5f + 0.25f * static_cast<float> (band));
        rig.setFromHost (typeId (band), static_cast<float> (1 + band));
    }
}
} // namespace

TEST (PlotOverlaysWindow, FreshInstanceShowsFiveLabelledCrossoversGainLinesAndTheSelectedLowestBand)
{
    PlotRig rig;
    ASSERT_NE (rig.editor->getPeer(), nullptr);
    const auto image = guitest::snapshot (*rig.editor, "editor-fresh-instance");
    const auto black = juce::Colours::black;
    const auto plotY = [] (int y) { return PlotRig::plotTop + y; };

    const int lines[] = {342, 528, 651, 745, 799};
    const char* labels[] = {"250 Hz", "1.0 kHz", "2.5 kHz", "5.0 kHz", "7.5 kHz"};
    for (int k = 0; k < 5; ++k)
    {
        SCOPED_TRACE (labels[k]);
        auto& crossover = rig.crossover (k);
        ASSERT_TRUE (crossover.isVisible());
        EXPECT_NEAR (sliderThumbPosition (crossover.slider), lines[k], 1.0);
        EXPECT_EQ (CrossoverSliderLook::frequencyLabel (crossover.slider.getValue()), labels[k]);

        // The line runs the plot's height: ink within a pixel of it at the top, the middle and the bottom.
        for (const int y : {100, 250})
            EXPECT_FALSE (guitest::inkBounds (image, {lines[k] - 2, plotY (y), 5, 1}, black, 24).isEmpty()) << y;
        // The label right of the line, from 5 pixels below the plot's top.
        const auto label = guitest::inkBounds (image, {lines[k] + 2, plotY (0), 48, 22}, black);
        EXPECT_GE (label.getY(), plotY (5));
        EXPECT_GT (label.getWidth(), 20);

        // The "X": a 20 x 20 button centred on the line at half the plot's height, silver outline.
        const auto removeBounds = rig.plotBounds (crossover.removeButton);
        EXPECT_NEAR (removeBounds.getCentreX(), lines[k], 1);
        EXPECT_EQ (removeBounds.getY(), 129);
        EXPECT_EQ (removeBounds.getWidth(), 20);
        EXPECT_TRUE (guitest::coloursNear (
            guitest::strongestInk (image, removeBounds.translated (0, PlotRig::plotTop).reduced (4), black),
            juce::Colours::silver, 40));
    }

    // The gain lines at the default gain lie at the plot's middle, across every column.
    for (const int x : {150, 430, 590, 700, 772, 870})
        EXPECT_FALSE (guitest::inkBounds (image, {x, plotY (136), 1, 6}, black, 40).isEmpty()) << x;

    // Band 0 is selected: its lower half glows purple, deepest at the bottom; the other columns stay black.
    EXPECT_GT (image.getPixelAt (150, plotY (275)).getRed(), 0x60);
    EXPECT_GT (image.getPixelAt (150, plotY (275)).getBlue(), 0x60);
    EXPECT_LT (image.getPixelAt (150, plotY (275)).getGreen(), 0x10);
    EXPECT_LT (image.getPixelAt (150, plotY (275)).getRed(), image.getPixelAt (150, plotY (270)).getRed() + 8);
    EXPECT_TRUE (guitest::pixelNear (image, 150, plotY (100), black, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 430, plotY (275), black, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 870, plotY (275), black, 0));

    // Five crossovers: no "+" anywhere.
    for (int band = 0; band < 6; ++band)
        EXPECT_FALSE (rig.band (band).addCrossover.isVisible()) << band;
}

TEST (PlotOverlaysWindow, HoveredCrossoverTurnsGreenYellowWithArrows)
{
    PlotRig rig;
    rig.moveTo (651, 200);
    guitest::runQueuedMessages();
    // The look asks whether the slider is under the mouse, which the window's events decide.
    ASSERT_TRUE (rig.crossover (2).slider.isMouseOverOrDragging());
    const auto image = guitest::snapshot (*rig.editor, "editor-crossover-hover");
    const auto ky = PlotRig::plotTop + 139;
    const auto green = juce::Colours::greenyellow;
    EXPECT_TRUE (guitest::coloursNear (
        guitest::strongestInk (image, {648, PlotRig::plotTop + 60, 6, 1}, juce::Colours::black), green, 60));
    // The arrow heads 18 to 26 pixels either side of the line at half height.
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, {651 + 17, ky - 9, 11, 19}, juce::Colours::black),
                                       green, 60));
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, {651 - 28, ky - 9, 11, 19}, juce::Colours::black),
                                       green, 60));

    // Disabled, the same line stays silver and shows no arrows.
    rig.crossover (2).slider.setEnabled (false);
    ASSERT_TRUE (rig.crossover (2).slider.isMouseOverOrDragging());
    const auto disabled = guitest::snapshot (*rig.editor, "editor-crossover-hover-disabled");
    const auto line = guitest::strongestInk (disabled, {648, PlotRig::plotTop + 60, 6, 1}, juce::Colours::black);
    EXPECT_EQ (line.getRed(), line.getBlue()) << "grey, not green-yellow";
    EXPECT_TRUE (guitest::inkBounds (disabled, {651 + 17, ky - 9, 11, 6}, juce::Colours::black, 24).isEmpty());
    EXPECT_TRUE (guitest::inkBounds (disabled, {651 - 28, ky - 9, 11, 6}, juce::Colours::black, 24).isEmpty());
}

// Where a click in the plot of a fresh instance lands.
TEST (PlotOverlaysRouting, ClicksReachTheComponentUnderThem)
{
    PlotRig rig;
    auto& plotControls1 = rig.band (1).plotControls;
    struct Case
    {
        const char* what;
        juce::Point<int> point;
        juce::Component* expected;
    };
    const Case cases[] = {
        {"crossover 1 line, lower zone", {342, 200}, &rig.crossover (0).slider},
        {"crossover 1 label, upper zone", {352, 15}, &rig.crossover (0).slider},
        {"crossover 1 X", {342, 139}, &rig.crossover (0).removeButton},
        {"crossover 5 X", {799, 135}, &rig.crossover (4).removeButton},
        {"band 2 empty area", {450, 250}, &rig.band (1).selectButton},
        {"band 2 empty area, top", {430, 10}, &rig.band (1).selectButton},
        {"band 2 gain line", {450, 145}, &rig.band (1).gainSlider},
        {"band 2 beside its gain line", {450, 160}, &rig.band (1).selectButton},
        {"band 2 gain line near its edge", {365, 139}, &rig.band (1).selectButton},
        {"band 1 empty area", {150, 220}, &rig.band (0).selectButton},
        {"band 1 top, left to the spectrum", {150, 20}, rig.editor.get()},
        {"band 6 empty area", {870, 60}, &rig.band (5).selectButton},
        {"band 2 power", {510, 12}, &plotControls1.realActiveButton},
        {"band 2 B", {510, 37}, &plotControls1.activeButton},
        {"band 2 S", {510, 62}, &plotControls1.soloButton},
        {"In", {20, 15}, &rig.spectrum().inButton},
        {"Out", {20, 37}, &rig.spectrum().outButton},
    };
    for (const auto& c : cases)
        EXPECT_EQ (rig.at (c.point), c.expected) << c.what;
}

// "In" and "Out" lie beneath everything the plot shows; they take clicks over their whole area
// with any number of crossovers, also with a crossover at the lowest frequency or a gain line
// at the top.
TEST (PlotOverlaysRouting, InAndOutTakeClicksOverTheirWholeArea)
{
    PlotRig rig;
    const auto check = [&rig] (const char* what)
    {
        for (auto* button : {static_cast<juce::Button*> (&rig.spectrum().inButton),
                             static_cast<juce::Button*> (&rig.spectrum().outButton)})
        {
            const auto area = rig.plotBounds (*button);
            ASSERT_FALSE (area.isEmpty());
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    ASSERT_EQ (rig.at (x, y), button) << what << " at " << x << ", " << y;
        }
    };
    check ("five crossovers");
    for (const float count : {4.0f, 1.0f, 0.0f})
    {
        rig.setFromHost ("numCrossovers", count);
        ASSERT_EQ (rig.processor.getNumCrossovers(), static_cast<size_t> (count));
        check ((juce::String (count) + " crossovers").toRawUTF8());
    }
    rig.setFromHost ("numCrossovers", 2.0f);
    rig.setFromHost (frequencyCrossoverId (0), 20.0f);
    rig.setFromHost (compgainId (0), 15.0f);
    ASSERT_EQ (rig.at (5, 200), &rig.crossover (0).slider) << "the lowest crossover is there";
    check ("a crossover at 20 Hz, band 1's gain line at the top");
}

TEST (PlotOverlaysRouting, FewerThanFiveCrossoversOfferTheStripOnlyOverItsSensitiveArea)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 4.0f);
    auto& strip = rig.band (0).addCrossover;
    ASSERT_TRUE (strip.isVisible());
    EXPECT_EQ (rig.plotBounds (strip), juce::Rectangle<int> (30, 0, 342 - 60, 30));
    EXPECT_EQ (rig.at (60, 15), &strip);
    EXPECT_EQ (rig.at (281, 1), &strip);
    EXPECT_EQ (rig.at (59, 15), rig.editor.get()) << "left of the sensitive area";
    EXPECT_EQ (rig.at (100, 0), rig.editor.get()) << "the strip's top row";
    EXPECT_EQ (rig.at (100, 29), rig.editor.get()) << "the strip's bottom row";
    EXPECT_EQ (rig.at (282, 15), rig.editor.get()) << "right of the sensitive area";
}

TEST (PlotOverlaysRouting, FiveCrossoversLeaveNoStripOverAnyColumn)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 4.0f);
    // The fifth crossover through the strip of the highest band, which then narrows.
    rig.click (820, 15);
    guitest::runQueuedMessages();
    ASSERT_EQ (rig.processor.getNumCrossovers(), 5u);

    for (int band = 0; band < 6; ++band)
    {
        SCOPED_TRACE (band);
        auto& display = rig.band (band);
        EXPECT_FALSE (display.addCrossover.isVisible());
        EXPECT_FALSE (display.addCrossover.plusButton.isShowing());
        const auto power = rig.plotBounds (display.plotControls.realActiveButton);
        EXPECT_EQ (rig.at (power.getCentre()), &display.plotControls.realActiveButton);
    }
    for (int x = 0; x < 950; ++x)
        for (const int y : {1, 15, 28})
            ASSERT_EQ (dynamic_cast<MultiAudioEditor::AddCrossover*> (rig.at (x, y)), nullptr) << x << ", " << y;

    rig.moveTo (600, 15);
    rig.press (600, 15);
    rig.release (600, 15);
    guitest::runQueuedMessages();
    EXPECT_EQ (rig.processor.getNumCrossovers(), 5u);
}

TEST (PlotOverlaysAdd, PlusFollowsThePointerAndTheClickInsertsUnderIt)
{
    PlotRig rig;
    markBands (rig);
    rig.setFromHost ("numCrossovers", 4.0f);
    rig.setFromHost ("selectedBand", 2.0f);
    auto& strip = rig.band (0).addCrossover;

    rig.moveTo (145, 15);
    ASSERT_TRUE (strip.plusButton.isVisible());
    // Strip x 115, so the "+" at 100 in the strip: 30 pixels wide, centred on the pointer.
    EXPECT_EQ (strip.plusButton.getBounds(), juce::Rectangle<int> (100, 0, 30, 30));
    const auto image = guitest::snapshot (*rig.editor, "editor-plus-in-lowest-band");
    EXPECT_TRUE (guitest::pixelNear (image, 135, PlotRig::plotTop + 27, juce::Colour (0xff008000), 24)) << "green foot";
    EXPECT_TRUE (guitest::coloursNear (
        guitest::strongestInk (image, {138, PlotRig::plotTop + 8, 14, 14}, juce::Colour (0xff004000)),
        juce::Colours::white, 40));
    rig.moveTo (145, 40);
    EXPECT_FALSE (strip.plusButton.isVisible()) << "outside the strip";
    rig.moveTo (145, 15);

    const auto band1Before = *rig.processor.getBandSettings (1);
    rig.press (145, 15);
    rig.release (145, 15);
    EXPECT_EQ (rig.processor.getNumCrossovers(), 4u) << "the request arrives as a message";
    guitest::runQueuedMessages();

    ASSERT_EQ (rig.processor.getNumCrossovers(), 5u);
    const std::vector<float> expected{frequencyUnder (145), 250.0f, 1000.0f, 2500.0f, 5000.0f};
    EXPECT_EQ (activeFrequencies (rig.processor), expected);
    // The new band lies between the new crossover and the old first one; the old band 1 moved up.
    EXPECT_NEAR (rig.processor.getBandSettings (2)->compgain, band1Before.compgain, 1.0e-3f);
    EXPECT_EQ (rig.processor.getBandSettings (2)->type, band1Before.type);
    expectParametersFollowRecords (rig);
    EXPECT_EQ (rig.plain ("selectedBand"), 2.0f) << "the selection stays on its band index";
    EXPECT_TRUE (rig.editor->bandButton.getToggleState());

    // The editor follows: five lines, the new one left of 250 Hz.
    EXPECT_TRUE (rig.crossover (4).isVisible());
    EXPECT_NEAR (sliderThumbPosition (rig.crossover (1).slider), 342, 1);
    EXPECT_LT (sliderThumbPosition (rig.crossover (0).slider), 342 - 60);
}

// Wherever the click is, near either end of the plot, in the lowest band or a higher one, the new
// crossover's line lies under it. The parameter snaps to whole hertz below 1 kHz and to 100 Hz
// above 3 kHz; where those steps lie more than 2 pixels apart (below about 60 Hz, and from 3 to
// 6.6 kHz) the nearest legal frequency can be up to 2 pixels off the click.
TEST (PlotOverlaysAdd, NewLineLiesUnderTheClick)
{
    struct Case
    {
        float crossoversBefore;
        int band, x;
        float pixels;
    };
    const Case cases[] = {{0.0f, 0, 60, 2.0f},  {0.0f, 0, 61, 1.0f},  {0.0f, 0, 100, 2.0f}, {0.0f, 0, 145, 1.0f},
                          {0.0f, 0, 400, 1.0f}, {0.0f, 0, 600, 1.0f}, {0.0f, 0, 687, 2.0f}, {0.0f, 0, 750, 1.0f},
                          {0.0f, 0, 889, 1.0f}, {1.0f, 0, 281, 1.0f}, {1.0f, 1, 402, 1.0f}, {1.0f, 1, 889, 1.0f},
                          {3.0f, 1, 420, 1.0f}, {3.0f, 3, 800, 1.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.crossoversBefore) + " crossovers, band " + juce::String (c.band) + ", x " +
                      juce::String (c.x));
        PlotRig rig;
        rig.setFromHost ("numCrossovers", c.crossoversBefore);
        rig.click (c.x, 15);
        guitest::runQueuedMessages();

        ASSERT_EQ (rig.processor.getNumCrossovers(), static_cast<size_t> (c.crossoversBefore) + 1);
        EXPECT_EQ (rig.processor.getCrossoverSettings (static_cast<size_t> (c.band))->frequency, frequencyUnder (c.x));
        EXPECT_NEAR (sliderThumbPosition (rig.crossover (c.band).slider), c.x, c.pixels);
    }
}

TEST (PlotOverlaysAdd, ClickWithoutAMoveInsertsWhereItWasEvenIfThePointerMovesOn)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 3.0f);
    // The mouse left the "+" somewhere else in the strip.
    rig.moveTo (250, 15);
    ASSERT_EQ (rig.band (0).addCrossover.plusButton.getX(), 250 - 30 - 15);

    // A pen touches down at 145 with no move before it, and the mouse moves on before the
    // request is handled.
    rig.press (145, 15, juce::MouseInputSource::pen);
    rig.release (145, 15, juce::MouseInputSource::pen);
    rig.moveTo (260, 15);
    rig.moveTo (200, 60);
    guitest::runQueuedMessages();

    ASSERT_EQ (rig.processor.getNumCrossovers(), 4u);
    const std::vector<float> expected{frequencyUnder (145), 250.0f, 1000.0f, 2500.0f};
    EXPECT_EQ (activeFrequencies (rig.processor), expected);
    expectParametersFollowRecords (rig);
}

TEST (PlotOverlaysAdd, StripEdgesAndRepeatedClicks)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 3.0f);
    auto& strip = rig.band (1).addCrossover; // the column from 342 to 528: sensitive from 402 to 497
    ChangeCounter counter;
    strip.addChangeListener (&counter);

    rig.click (342 + 30 + 29, 15);
    guitest::runQueuedMessages();
    EXPECT_EQ (counter.count, 0) << "just left of the sensitive area";
    EXPECT_EQ (rig.processor.getNumCrossovers(), 3u);

    // Two clicks before the editor hears the first: one request, one crossover.
    rig.click (342 + 30 + 30, 15);
    rig.click (420, 15);
    guitest::runQueuedMessages();
    EXPECT_EQ (counter.count, 1);
    ASSERT_EQ (rig.processor.getNumCrossovers(), 4u);
    const std::vector<float> expected{250.0f, frequencyUnder (420), 1000.0f, 2500.0f};
    EXPECT_EQ (activeFrequencies (rig.processor), expected) << "the last click of the two";
    strip.removeChangeListener (&counter);
}

TEST (PlotOverlaysAdd, NarrowColumnOffersNothing)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 2.0f);
    rig.setFromHost (frequencyCrossoverId (1), 300.0f); // band 1 from 342 to about 370
    auto& strip = rig.band (1).addCrossover;
    EXPECT_EQ (strip.getWidth(), 0);
    const auto column = rig.band (1).getColumn();
    ASSERT_LT (column.getLength(), 60);
    for (int x = column.getStart(); x < column.getEnd(); ++x)
        EXPECT_NE (rig.at (x, 15), &strip);
}

// Each fault of a late or repeated request, and what becomes of it.
TEST (PlotOverlaysAdd, TwoStripsBeforeTheFirstIsHandledMakeNoSixthCrossover)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 4.0f);
    rig.click (145, 15); // band 0
    rig.click (880, 15); // band 4
    guitest::runQueuedMessages();
    EXPECT_EQ (rig.processor.getNumCrossovers(), 5u);
    EXPECT_EQ (rig.plain ("numCrossovers"), 5.0f);
    expectParametersFollowRecords (rig);
}

// The second request was made in a column that the first insertion has since moved: it is
// dropped rather than put between the wrong crossovers.
TEST (PlotOverlaysAdd, RequestFromAColumnMovedByAnEarlierOneIsDropped)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 3.0f);
    rig.click (145, 15); // band 1, below 250 Hz
    rig.click (590, 15); // band 3, from 1.0 to 2.5 kHz until the first request is handled
    guitest::runQueuedMessages();
    const std::vector<float> expected{frequencyUnder (145), 250.0f, 1000.0f, 2500.0f};
    EXPECT_EQ (activeFrequencies (rig.processor), expected);
    expectParametersFollowRecords (rig);
}

TEST (PlotOverlaysAdd, HostMakingTheFifthCrossoverBeforeTheRequestArrivesWins)
{
    PlotRig rig;
    rig.setFromHost ("numCrossovers", 4.0f);
    rig.click (145, 15);
    auto& count = rig.parameter ("numCrossovers");
    count.setValueNotifyingHost (count.convertTo0to1 (5.0f));
    guitest::runQueuedMessages();
    EXPECT_EQ (rig.processor.getNumCrossovers(), 5u);
    const std::vector<float> expected{250.0f, 1000.0f, 2500.0f, 5000.0f, 7500.0f};
    EXPECT_EQ (activeFrequencies (rig.processor), expected);
    expectParametersFollowRecords (rig);
}

TEST (PlotOverlaysRemove, XRemovesItsCrossoverAndItsBandsFollow)
{
    PlotRig rig;
    markBands (rig);
    rig.setFromHost ("selectedBand", 5.0f);
    const auto band3Before = *rig.processor.getBandSettings (3);

    rig.click (528, 139); // the X of crossover 2 (1.0 kHz)
    EXPECT_EQ (rig.processor.getNumCrossovers(), 4u) << "removed at once";
    guitest::runQueuedMessages();

    const std::vector<float> expected{250.0f, 2500.0f, 5000.0f, 7500.0f};
    EXPECT_EQ (activeFrequencies (rig.processor), expected);
    EXPECT_NEAR (rig.processor.getBandSettings (2)->compgain, band3Before.compgain, 1.0e-3f);
    EXPECT_EQ (rig.plain ("selectedBand"), 4.0f) << "clamped to the bands left";
    expectParametersFollowRecords (rig);
    EXPECT_FALSE (rig.crossover (4).isVisible());
    EXPECT_FALSE (rig.band (5).isVisible());
    EXPECT_TRUE (rig.band (0).addCrossover.isVisible());
}

// JUCE's VST3 wrapper on Linux makes the processor while the plug-in runs a message thread of its
// own, and the host's thread takes over once the editor is attached: the editor's first click can
// come before the processor has seen its new message thread. The count the host hears must still
// follow the removal, and not stay at five while four crossovers remain.
TEST (PlotOverlaysRemove, XOnAMessageThreadNewToTheProcessorTellsTheHostTheNewCount)
{
    std::unique_ptr<MultiAudioProcessor> processor;
    std::thread ([&processor] { processor = std::make_unique<MultiAudioProcessor>(); }).join();
    std::unique_ptr<MultiAudioEditor> editor (dynamic_cast<MultiAudioEditor*> (processor->createEditor()));
    ASSERT_NE (editor, nullptr);

    editor->buttonClicked (&editor->crossoverEditors[4]->removeButton);
    EXPECT_EQ (processor->getNumCrossovers(), 4u);
    guitest::runQueuedMessages();
    EXPECT_EQ (processor->getValueTreeState().getRawParameterValue ("numCrossovers")->load(), 4.0f);
    editor.reset();
}

TEST (PlotOverlaysRemove, StaleOrRepeatedXRemovesNothingMore)
{
    PlotRig rig;
    auto& lastX = rig.crossover (4).removeButton;
    lastX.triggerClick();
    lastX.triggerClick();
    guitest::runQueuedMessages();
    EXPECT_EQ (rig.processor.getNumCrossovers(), 4u);

    // A click message for the hidden fifth "X" arriving now.
    rig.editor->buttonClicked (&lastX);
    guitest::runQueuedMessages();
    const std::vector<float> expected{250.0f, 1000.0f, 2500.0f, 5000.0f};
    EXPECT_EQ (activeFrequencies (rig.processor), expected);
    expectParametersFollowRecords (rig);
}

TEST (PlotOverlaysSelect, ClickingAColumnSelectsItsBand)
{
    PlotRig rig;
    rig.click (450, 250);
    guitest::runQueuedMessages();
    EXPECT_EQ (rig.plain ("selectedBand"), 1.0f);
    EXPECT_TRUE (rig.band (1).gainSlider.selected);
    EXPECT_FALSE (rig.band (0).gainSlider.selected);

    rig.click (730, 62); // the S of band 4, from 651 to 745
    guitest::runQueuedMessages();
    EXPECT_EQ (rig.plain ("selectedBand"), 3.0f);
    EXPECT_EQ (rig.plain (soloId (3)), 1.0f) << "the button still toggles its own parameter";
    EXPECT_FALSE (rig.band (1).gainSlider.selected);

    const auto image = guitest::snapshot (*rig.editor, "editor-band-4-selected");
    EXPECT_TRUE (guitest::pixelNear (image, 150, PlotRig::plotTop + 275, juce::Colours::black, 0));
    EXPECT_GT (image.getPixelAt (700, PlotRig::plotTop + 275).getBlue(), 0x60);
}

struct PushCase
{
    const char* what;
    int moved;
    int toX;
    // Which crossovers end at the moved one's frequency.
    std::vector<int> carried;
};

class PlotOverlaysPush : public ::testing::TestWithParam<PushCase>
{
};

TEST_P (PlotOverlaysPush, DraggedCrossoverCarriesItsNeighboursAlong)
{
    const auto& c = GetParam();
    PlotRig rig;
    const int lines[] = {342, 528, 651, 745, 799};
    const float defaults[] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 7500.0f};
    rig.drag ({lines[c.moved], 200}, {c.toX, 200});
    guitest::runQueuedMessages();

    const auto moved = rig.processor.getCrossoverSettings (static_cast<size_t> (c.moved))->frequency;
    EXPECT_NE (moved, defaults[c.moved]);
    for (int k = 0; k < 5; ++k)
    {
        const auto frequency = rig.processor.getCrossoverSettings (static_cast<size_t> (k))->frequency;
        if (k == c.moved)
            continue;
        if (std::find (c.carried.begin(), c.carried.end(), k) != c.carried.end())
            EXPECT_EQ (frequency, moved) << "crossover " << k + 1 << " carried";
        else
            EXPECT_EQ (frequency, defaults[k]) << "crossover " << k + 1 << " stays";
    }
    expectParametersFollowRecords (rig);
}

INSTANTIATE_TEST_SUITE_P (
    Drags, PlotOverlaysPush,
    ::testing::Values (PushCase{"up_within_gap", 1, 600, {}}, PushCase{"up_past_next", 1, 700, {2}},
                       PushCase{"up_past_two", 1, 770, {2, 3}}, PushCase{"down_past_previous", 1, 300, {0}},
                       PushCase{"last_up", 4, 900, {}}, PushCase{"first_down_to_the_end", 0, 5, {}},
                       PushCase{"first_up_past_all", 0, 900, {1, 2, 3, 4}}),
    [] (const auto& testInfo) { return std::string (testInfo.param.what); });
