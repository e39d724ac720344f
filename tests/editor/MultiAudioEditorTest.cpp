/*
 * Checks the multi-band editor from the outside through the guitest OpenEditor fixture. It covers
 * where each child sits at the full 950 by 525 size, that shrinking the window never yields
 * negative sizes, and which panels, band displays and crossover editors are shown for given host
 * parameters. Tests act as a user or host would, by clicking buttons or calling setFromHost, then
 * read toggle states, visibility, bounds and plain parameter values. Some tests close and reopen
 * the editor to check that values set while it was closed are picked up when it is built again.
 */
#include "EditorTestSupport.h"

#include "editor/MultiAudioEditor_BandDisplay.h"
#include "editor/MultiAudioEditor_BandEditor.h"
#include "editor/MultiAudioEditor_CrossoverEditor.h"
#include "editor/MultiAudioEditor_OutputControls.h"
#include "editor/MultiAudioEditor_ResponseDisplay.h"
#include "processor/ParameterIds.h"

#include <functional>

namespace
{
using Editor = MultiAudioEditor;
using guitest::boundsIn;

// One row of the parameterised layout table: a test name, whether the output panel must be shown
// first, an accessor that reaches the component from a given editor, and its expected bounds.
struct LayoutCase
{
    const char* name;
    // When true the test clicks outputButton before measuring, because the output controls share
    // the lower panel with the band editor and are hidden in band view.
    bool outputView;
    // A function rather than a stored reference lets the table stay static while each test reaches
    // the component in its own freshly opened editor.
    std::function<const juce::Component&(const Editor&)> component;
    juce::Rectangle<int> expected; // in editor coordinates
};

// Band 0's editor is the one visible in a fresh editor, so its children are the ones laid out and
// checked for visibility.
const Editor::BandEditor& firstBandEditor (const Editor& editor)
{
    return *editor.bandEditors[0];
}

// Band editor children are given in the panel's own coordinates, shifted by its top (308).
juce::Rectangle<int> inLowerPanel (int x, int y, int width, int height)
{
    // Example: inLowerPanel (300, 10, 116, 25) gives {300, 318, 116, 25}, and the logos' y of -10
    // lands at 298, just above the panel.
    return {x, 308 + y, width, height};
}

// The plot, the first crossover editor and the first band display all fill the same 950 by 278
// strip under the 30-pixel presets bar, so they overlap and only their stacking order decides what
// is on top.
const LayoutCase layoutCases[] = {
    {"PresetsBar", false, [] (const Editor& e) -> const juce::Component& { return e.presetsBar; }, {0, 0, 950, 30}},
    {"Plot", false, [] (const Editor& e) -> const juce::Component& { return *e.responseDisplay; }, {0, 30, 950, 278}},
    {"BandEditor",
     false,
     [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e); },
     {0, 308, 950, 217}},
    {"OutputPanel",
     true,
     [] (const Editor& e) -> const juce::Component& { return *e.outputControls; },
     {0, 308, 950, 217}},
    {"BandButton", false, [] (const Editor& e) -> const juce::Component& { return e.bandButton; }, {820, 318, 50, 25}},
    {"OutputButton",
     false,
     [] (const Editor& e) -> const juce::Component& { return e.outputButton; },
     {870, 318, 70, 25}},
    {"InButton",
     false,
     [] (const Editor& e) -> const juce::Component& { return e.responseDisplay->inButton; },
     {5, 35, 35, 20}},
    {"OutButton",
     false,
     [] (const Editor& e) -> const juce::Component& { return e.responseDisplay->outButton; },
     {5, 57, 35, 20}},
    {"CrossoverEditor",
     false,
     [] (const Editor& e) -> const juce::Component& { return *e.crossoverEditors[0]; },
     {0, 30, 950, 278}},
    {"BandDisplay",
     false,
     [] (const Editor& e) -> const juce::Component& { return *e.bandDisplays[0]; },
     {0, 30, 950, 278}},
    {"TypeLabel", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).typeLabel; },
     inLowerPanel (300, 10, 116, 25)},
    {"TypeBox", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).typeBox; },
     inLowerPanel (416, 10, 116, 25)},
    {"OversamplingLabel", false,
     [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).oversamplingLabel; },
     inLowerPanel (532, 10, 174, 25)},
    {"OversamplingBox", false,
     [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).oversamplingBox; },
     inLowerPanel (706, 10, 58, 25)},
    {"HighPassKnob", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).highPassKnob; },
     inLowerPanel (10, 69, 186, 118)},
    {"LowPassKnob", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).lowPassKnob; },
     inLowerPanel (196, 69, 186, 118)},
    {"LevelKnob", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).levelKnob; },
     inLowerPanel (382, 35, 186, 152)},
    {"MixKnob", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).mixKnob; },
     inLowerPanel (568, 69, 186, 118)},
    {"CompGainKnob", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).compGainKnob; },
     inLowerPanel (754, 69, 186, 118)},
    {"HighPassLabel", false,
     [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).highPassLabel; },
     inLowerPanel (10, 187, 186, 20)},
    {"GainLabel", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).gainLabel; },
     inLowerPanel (754, 187, 186, 20)},
    {"BandLogo", false, [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).logoButton; },
     inLowerPanel (20, -10, 120, 120)},
    {"BandProductName", false,
     [] (const Editor& e) -> const juce::Component& { return firstBandEditor (e).productLabel; },
     inLowerPanel (65, 70, 100, 20)},
    {"OutputTitle", true, [] (const Editor& e) -> const juce::Component& { return e.outputControls->titleLabel; },
     inLowerPanel (0, 0, 950, 25)},
    {"DryWetLabel", true, [] (const Editor& e) -> const juce::Component& { return e.outputControls->dryWetLabel; },
     inLowerPanel (237, 197, 237, 20)},
    {"OutputGainLabel", true, [] (const Editor& e) -> const juce::Component& { return e.outputControls->gainLabel; },
     inLowerPanel (474, 197, 237, 20)},
    {"DryWetKnob", true, [] (const Editor& e) -> const juce::Component& { return e.outputControls->dryWetKnob; },
     inLowerPanel (237, 42, 237, 155)},
    {"OutputGainKnob", true, [] (const Editor& e) -> const juce::Component& { return e.outputControls->gainKnob; },
     inLowerPanel (474, 42, 237, 155)},
    {"Bypass", true, [] (const Editor& e) -> const juce::Component& { return e.outputControls->bypassButton; },
     inLowerPanel (796, 102, 67, 25)},
    {"OutputLogo", true, [] (const Editor& e) -> const juce::Component& { return e.outputControls->logoButton; },
     inLowerPanel (20, -10, 140, 140)},
    {"OutputProductName", true,
     [] (const Editor& e) -> const juce::Component& { return e.outputControls->productLabel; },
     inLowerPanel (80, 85, 100, 20)},
};

// An empty fixture joining the open editor with gtest's value parameter, so each LayoutCase row
// runs as its own test.
class EditorLayout : public guitest::OpenEditor, public ::testing::WithParamInterface<LayoutCase>
{
};
} // namespace

// The window size is asserted first because every expected rectangle in the table holds only at
// 950 by 525.
TEST_P (EditorLayout, ComponentSitsAtItsPlaceInTheFullSizeWindow)
{
    const auto& layoutCase = GetParam();
    ASSERT_EQ (editor->getBounds().getWidth(), 950);
    ASSERT_EQ (editor->getBounds().getHeight(), 525);
    if (layoutCase.outputView)
        click (editor->outputButton);
    // Runs posted messages so that the panel switch and any layout it triggers are done before
    // bounds are read.
    guitest::runQueuedMessages();

    const auto& component = layoutCase.component (*editor);
    EXPECT_TRUE (component.isVisible());
    // boundsIn measures in the editor's coordinates, so nested children compare directly against
    // the shifted rectangles from inLowerPanel.
    EXPECT_EQ (boundsIn (*editor, component), layoutCase.expected);
}

// Each instance is named after its row, for example
// FullSize/EditorLayout.ComponentSitsAtItsPlaceInTheFullSizeWindow/TypeBox.
INSTANTIATE_TEST_SUITE_P (FullSize, EditorLayout, ::testing::ValuesIn (layoutCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

using EditorWindow = guitest::OpenEditor;

TEST_F (EditorWindow, PlotAreaIsKeptForCrossoverRequests)
{
    // The stored plotArea field must equal the rectangle the response display gets at full size.
    EXPECT_EQ (editor->plotArea, juce::Rectangle<int> (0, 30, 950, 278));
}

TEST_F (EditorWindow, LowWindowsGiveNoNegativeSizes)
{
    // The heights run from zero, through just under and just over the 30-pixel presets bar, to
    // well below the 217-pixel lower panel.
    for (const int height : {0, 20, 29, 45, 100})
    {
        editor->setSize (950, height);
        // Switching to output, back to band and to output again shows, and so lays out, both lower
        // panels at this height before anything is checked.
        click (editor->outputButton);
        click (editor->bandButton);
        click (editor->outputButton);

        // The std::function is declared before the lambda is built so the lambda can capture it by
        // reference and recurse through the whole child tree.
        std::function<void (const juce::Component&)> check = [&] (const juce::Component& component)
        {
            EXPECT_GE (component.getWidth(), 0) << height;
            EXPECT_GE (component.getHeight(), 0) << height;
            for (auto* child : component.getChildren())
                check (*child);
        };
        check (*editor);
        // The hidden band editors are resized directly so that all six are checked at the low
        // height, not only the one on screen.
        for (auto* bandEditor : editor->bandEditors)
        {
            bandEditor->setSize (950, height);
            check (*bandEditor);
        }
        // The presets bar keeps 30 pixels while they fit: height 20 gives {0, 0, 950, 20}, height
        // 45 gives {0, 0, 950, 30}.
        EXPECT_EQ (editor->presetsBar.getBounds(), juce::Rectangle<int> (0, 0, 950, std::min (height, 30)));
    }
    // Below the top strip the presets bar takes everything.
    editor->setSize (950, 20);
    // At height 20 the bar uses the whole window, leaving zero height for the plot area and the
    // output panel.
    EXPECT_EQ (editor->plotArea.getHeight(), 0);
    EXPECT_EQ (editor->outputControls->getHeight(), 0);
}

TEST_F (EditorWindow, LowOutputPanelLetsItsKnobsReachIntoTheTitle)
{
    editor->outputControls->setSize (950, 100);
    // At 100 pixels high the knob starts at y 22, inside the 25-pixel title row, and ends at 80,
    // leaving 20 pixels for its label; at full height it spans 42 to 197.
    EXPECT_EQ (editor->outputControls->dryWetKnob.getBounds(), juce::Rectangle<int> (237, 22, 237, 58));
    // The bypass button shrinks to zero height rather than overlapping the knobs.
    EXPECT_EQ (editor->outputControls->bypassButton.getHeight(), 0);
}

TEST_F (EditorWindow, FreshEditorShowsBandViewAndStackingOrder)
{
    EXPECT_TRUE (editor->bandButton.getToggleState());
    EXPECT_FALSE (editor->outputButton.getToggleState());
    EXPECT_FALSE (editor->outputControls->isVisible());
    EXPECT_TRUE (editor->bandEditors[0]->isVisible());
    // Bands 1 to 5 have band editors built but hidden; only band 0's editor is visible at first.
    for (int band = 1; band < 6; ++band)
        EXPECT_FALSE (editor->bandEditors[band]->isVisible()) << band;

    // From the back: the spectrum, the band columns (highest furthest back), the crossovers
    // (crossover 0 in front of the others), then the other children.
    const auto& children = editor->getChildren();
    // Index 0 is painted first, so the spectrum lies behind every overlay.
    EXPECT_EQ (children[0], editor->responseDisplay.get());
    for (int band = 0; band < 6; ++band)
        EXPECT_EQ (children[6 - band], editor->bandDisplays[band]) << band;
    for (int crossover = 0; crossover < 5; ++crossover)
        EXPECT_EQ (children[11 - crossover], editor->crossoverEditors[crossover]) << crossover;
    // Being the last child puts outputButton in front of everything, the lower panels included.
    EXPECT_EQ (children.getLast(), &editor->outputButton);
}

class CrossoverCount : public guitest::OpenEditor, public ::testing::WithParamInterface<int>
{
};

TEST_P (CrossoverCount, ShowsTheEnabledBandsAndActiveCrossovers)
{
    const int count = GetParam();
    // The check runs twice: once after a host change to the open editor, and once after reopening,
    // when the editor is built from the stored count.
    for (const bool reopened : {false, true})
    {
        if (reopened)
        {
            close();
            open();
        }
        else
        {
            setFromHost ("numCrossovers", static_cast<float> (count));
        }
        for (int band = 0; band < 6; ++band)
            EXPECT_EQ (editor->bandDisplays[band]->isVisible(), band <= count) << band << " reopened " << reopened;
        for (int crossover = 0; crossover < 5; ++crossover)
            EXPECT_EQ (editor->crossoverEditors[crossover]->isVisible(), crossover < count)
                << crossover << " reopened " << reopened;
    }
}

// The range end is exclusive, so crossover counts 0 to 5 are tested.
INSTANTIATE_TEST_SUITE_P (ZeroToFive, CrossoverCount, ::testing::Range (0, 6));

TEST_F (EditorWindow, BandAndOutputAreRadioButtonsSwitchingTheLowerPanel)
{
    click (editor->outputButton);
    EXPECT_TRUE (editor->outputButton.getToggleState());
    EXPECT_FALSE (editor->bandButton.getToggleState());
    EXPECT_TRUE (editor->outputControls->isVisible());
    EXPECT_FALSE (editor->bandEditors[0]->isVisible());

    click (editor->bandButton);
    EXPECT_TRUE (editor->bandButton.getToggleState());
    EXPECT_FALSE (editor->outputButton.getToggleState());
    EXPECT_FALSE (editor->outputControls->isVisible());
    EXPECT_TRUE (editor->bandEditors[0]->isVisible());
    // Switching back restores the band editor's full lower-panel bounds.
    EXPECT_EQ (editor->bandEditors[0]->getBounds(), juce::Rectangle<int> (0, 308, 950, 217));
}

namespace
{
// Returns the index of the one visible band editor, or -1 if none is visible, and fails the test
// if a second one is found.
int visibleBandEditor (const MultiAudioEditor& editor)
{
    int shown = -1;
    for (int band = 0; band < editor.bandEditors.size(); ++band)
        if (editor.bandEditors[band]->isVisible())
        {
            EXPECT_EQ (shown, -1) << "two band editors shown";
            shown = band;
        }
    return shown;
}

// Checks for every band that the slider's look highlight agrees with its selected flag, and
// returns the last selected band, or -1 if none is selected.
int highlightedBand (const MultiAudioEditor& editor)
{
    int highlighted = -1;
    for (int band = 0; band < editor.bandDisplays.size(); ++band)
    {
        const auto& gainSlider = editor.bandDisplays[band]->gainSlider;
        EXPECT_EQ (gainSlider.selected, gainSlider.look.highlight);
        if (gainSlider.selected)
            highlighted = band;
    }
    return highlighted;
}
} // namespace

TEST_F (EditorWindow, HostSelectionShowsThatBandsEditor)
{
    // The values are out of order, so each selection must replace the previous one whichever
    // direction it moves.
    for (const int band : {3, 1, 5, 0})
    {
        setFromHost ("selectedBand", static_cast<float> (band));
        EXPECT_EQ (visibleBandEditor (*editor), band);
        EXPECT_EQ (highlightedBand (*editor), band);
    }
}

TEST_F (EditorWindow, SelectedBandSixShowsTheLastEnabledBand)
{
    struct Case
    {
        int crossovers, expectedBand;
    };
    // A selection of 6 falls back to the highest enabled band, which equals numCrossovers: 5
    // crossovers give band 5, 2 give band 2, 0 give band 0.
    for (const auto& testCase : {Case{5, 5}, Case{2, 2}, Case{0, 0}})
    {
        setFromHost ("numCrossovers", static_cast<float> (testCase.crossovers));
        setFromHost ("selectedBand", 6.0f);
        EXPECT_EQ (visibleBandEditor (*editor), testCase.expectedBand) << testCase.crossovers;
        EXPECT_EQ (highlightedBand (*editor), testCase.expectedBand) << testCase.crossovers;

        // Also when the editor opens on a stored selection of 6.
        close();
        // Reopening checks that the stored 6 is resolved the same way at construction, and that
        // the chosen band editor is laid out to the full width.
        open();
        EXPECT_EQ (visibleBandEditor (*editor), testCase.expectedBand) << testCase.crossovers;
        EXPECT_TRUE (editor->bandEditors[testCase.expectedBand]->getWidth() == 950);
    }
}

TEST_F (EditorWindow, DisabledSelectedBandStillShowsItsControls)
{
    // One crossover enables only bands 0 and 1, yet band 4's editor is still shown for a selection
    // of 4.
    setFromHost ("numCrossovers", 1.0f);
    setFromHost ("selectedBand", 4.0f);
    EXPECT_EQ (visibleBandEditor (*editor), 4);
}

TEST_F (EditorWindow, HostSelectionWhileOutputIsShownLightsBandWithTheBandEditor)
{
    click (editor->outputButton);
    ASSERT_TRUE (editor->outputControls->isVisible());

    // A host selection while the output panel is up switches the lower panel back to band view and
    // moves both radio buttons with it.
    setFromHost ("selectedBand", 2.0f);
    EXPECT_EQ (visibleBandEditor (*editor), 2);
    EXPECT_FALSE (editor->outputControls->isVisible());
    EXPECT_TRUE (editor->bandButton.getToggleState());
    EXPECT_FALSE (editor->outputButton.getToggleState());
    EXPECT_EQ (editor->bandEditors[2]->getBounds(), juce::Rectangle<int> (0, 308, 950, 217));
}

TEST_F (EditorWindow, BypassShowsTheParameterAlsoWhenOpenedOnAndAfterHostChanges)
{
    // Bypass is set while the editor is closed, so the button must read the parameter when it is
    // built and not only on later changes.
    close();
    setFromHost (ParameterIds::bypass, 1.0f);
    open();
    auto& bypass = editor->outputControls->bypassButton;
    EXPECT_TRUE (bypass.getToggleState());

    setFromHost (ParameterIds::bypass, 0.0f);
    EXPECT_FALSE (bypass.getToggleState());
    setFromHost (ParameterIds::bypass, 1.0f);
    EXPECT_TRUE (bypass.getToggleState());

    // A click writes the parameter; queued messages are run before the plain value is read back.
    click (bypass);
    guitest::runQueuedMessages();
    EXPECT_EQ (plain (ParameterIds::bypass), 0.0f);
    EXPECT_FALSE (bypass.getToggleState());
}

TEST_F (EditorWindow, OpeningSwitchesBothPlotsOffAndClosingSwitchesThemOffAgain)
{
    // Both plot parameters are switched on while closed, to show that opening resets them to off
    // instead of adopting them.
    close();
    setFromHost (ParameterIds::inputPlot, 1.0f);
    setFromHost (ParameterIds::outputPlot, 1.0f);
    open();
    auto& display = *editor->responseDisplay;
    EXPECT_EQ (plain (ParameterIds::inputPlot), 0.0f);
    EXPECT_EQ (plain (ParameterIds::outputPlot), 0.0f);
    EXPECT_FALSE (display.inButton.getToggleState());
    EXPECT_FALSE (display.outButton.getToggleState());
    EXPECT_FALSE (display.showInput);
    EXPECT_FALSE (display.showOutput);
    // With both curves off the display does not poll.
    EXPECT_FALSE (display.isTimerRunning());

    click (display.outButton);
    click (display.inButton);
    guitest::runQueuedMessages();
    EXPECT_EQ (plain (ParameterIds::inputPlot), 1.0f);
    EXPECT_EQ (plain (ParameterIds::outputPlot), 1.0f);
    EXPECT_TRUE (display.showInput);
    EXPECT_TRUE (display.showOutput);

    // Closing the editor writes both plot parameters back to 0.
    close();
    EXPECT_EQ (plain (ParameterIds::inputPlot), 0.0f);
    EXPECT_EQ (plain (ParameterIds::outputPlot), 0.0f);
}

TEST_F (EditorWindow, DisplayPollsOnlyWhileACurveIsOn)
{
    auto& display = *editor->responseDisplay;
    EXPECT_FALSE (display.isTimerRunning());

    click (display.outButton);
    EXPECT_TRUE (display.isTimerRunning());
    // Polling runs every 33 ms, about 30 times a second, while either curve is on.
    EXPECT_EQ (display.getTimerInterval(), 33);
    click (display.inButton);
    click (display.outButton);
    EXPECT_TRUE (display.isTimerRunning()) << "the input curve is still on";
    EXPECT_FALSE (display.showOutput);
    click (display.inButton);
    // The timer stops only once both curves are off.
    EXPECT_FALSE (display.isTimerRunning());

    // Host automation lights the button through its attachment and starts the polling.
    setFromHost (ParameterIds::inputPlot, 1.0f);
    EXPECT_TRUE (display.inButton.getToggleState());
    EXPECT_TRUE (display.showInput);
    EXPECT_TRUE (display.isTimerRunning());
}
