/*
 * Drives the editor's band panels, output knobs, crossover sliders, add-crossover strips and
 * buttons directly, as a user's clicks and drags would, and checks which processor parameters move
 * as a result. Most tests start from the OpenEditor fixture, set parameters with setFromHost, act
 * on one control, then run the queued messages so updates posted on the message thread reach the
 * processor before anything is read. normalisedValues and changedParameters carry the main
 * comparison: a snapshot of every ranged parameter before and after, reduced to the
 * comma-separated list of identifiers that moved, so a test can demand that exactly one parameter
 * changed, or none. Crossover and band tests instead read plain values, slider positions and panel
 * visibility.
 */
#include "EditorTestSupport.h"

#include "editor/MultiAudioEditor_AddCrossover.h"
#include "editor/MultiAudioEditor_BandDisplay.h"
#include "editor/MultiAudioEditor_BandEditor.h"
#include "editor/MultiAudioEditor_CrossoverEditor.h"
#include "editor/MultiAudioEditor_OutputControls.h"
#include "presets/PresetStore.h"
#include "processor/ParameterIds.h"

#include <functional>
#include <map>

namespace
{
using EditorInteraction = guitest::OpenEditor;

// Snapshots each parameter that is a RangedAudioParameter at its 0-to-1 value, keyed by
// identifier; parameters of any other type are skipped, so they can never show up as changed.
std::map<juce::String, float> normalisedValues (MultiAudioProcessor& processor)
{
    std::map<juce::String, float> values;
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            values[ranged->getParameterID()] = ranged->getValue();
    return values;
}

// The identifiers whose values differ, comma-separated.
std::string changedParameters (const std::map<juce::String, float>& before, const std::map<juce::String, float>& after)
{
    // Walks after in the map's sorted key order, so the list comes out the same on every run;
    // before.at throws on an identifier missing from before, which cannot happen while both
    // snapshots come from the same processor. Values are compared exactly, and an empty string
    // means nothing moved.
    juce::StringArray changed;
    for (const auto& [id, value] : after)
        if (before.at (id) != value)
            changed.add (id);
    return changed.joinIntoString (",").toStdString();
}

// A click in an add-crossover strip at x in the strip, as the strip receives it.
void pressStrip (MultiAudioEditor::AddCrossover& strip, int x)
{
    // Builds the MouseEvent by hand and calls mouseDown on the strip itself, so no window, hit
    // testing or coordinate conversion is involved; y is fixed at 15, the strip is both event
    // component and originator, and the click count is 1.
    const juce::Point<float> position (static_cast<float> (x), 15.0f);
    const auto now = juce::Time::getCurrentTime();
    strip.mouseDown (
        juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position,
                          juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                          juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                          juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                          juce::MouseInputSource::defaultTiltY, &strip, &strip, now, position, now, 1, false));
}

// The knob standing in the same column as the label with the given text.
juce::Slider* knobAboveLabel (MultiAudioEditor::BandEditor& panel, const juce::String& labelText)
{
    // Pairs a KnobSlider with a label by equal left edges, so the panel must already be laid out
    // (hence the setSize in the binding test); the first match wins, and nullptr comes back when
    // no label has the text or no knob shares its x.
    for (auto* child : panel.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getText() == labelText)
            for (auto* other : panel.getChildren())
                if (auto* knob = dynamic_cast<KnobSlider*> (other); knob != nullptr && knob->getX() == label->getX())
                    return knob;
    return nullptr;
}

// One row of the binding table: the name shown in test names, a function giving the expected
// parameter identifier for a band index, and the action that moves the control on that band's
// panel.
struct BindingCase
{
    const char* control;
    std::function<juce::String (size_t)> parameterId;
    std::function<void (MultiAudioEditor::BandEditor&)> move;
};

// ASSERT_NE returns from this helper only, so a missing knob also shows up as a failed parameter
// comparison in the calling test.
void moveKnob (MultiAudioEditor::BandEditor& panel, const juce::String& labelText)
{
    auto* knob = knobAboveLabel (panel, labelText);
    ASSERT_NE (knob, nullptr) << labelText;
    // Moves the knob to 30% of its travel and notifies listeners synchronously, so the change is
    // reported before setValue returns.
    knob->setValue (knob->proportionOfLengthToValue (0.3), juce::sendNotificationSync);
}

// The identifier entries are functions of the band index, so one table serves every band; the
// combo boxes jump to item indices 6 and 2, and every knob goes to 30% of its range.
const BindingCase bindingCases[] = {
    {"Type", typeId, [] (auto& panel) { panel.typeBox.setSelectedItemIndex (6, juce::sendNotificationSync); }},
    {"Oversampling", oversamplingId,
     [] (auto& panel) { panel.oversamplingBox.setSelectedItemIndex (2, juce::sendNotificationSync); }},
    {"Mix", mixId, [] (auto& panel) { moveKnob (panel, "MIX"); }},
    {"GainIsCompensation", compgainId, [] (auto& panel) { moveKnob (panel, "GAIN"); }},
    {"LevelIsDrive", gainId, [] (auto& panel) { moveKnob (panel, "LEVEL"); }},
    {"HighPass", frequencyHighpassId, [] (auto& panel) { moveKnob (panel, "HIGH PASS"); }},
    {"LowPass", frequencyLowpassId, [] (auto& panel) { moveKnob (panel, "LOW PASS"); }},
};

// Lets GoogleTest print a case by its control name in failure output instead of dumping the
// struct's bytes.
void PrintTo (const BindingCase& bindingCase, std::ostream* stream)
{
    *stream << bindingCase.control;
}

// Parameterised over (band index, binding case) pairs on top of the open-editor fixture.
class BandBinding : public guitest::OpenEditor, public ::testing::WithParamInterface<std::tuple<size_t, BindingCase>>
{
};
} // namespace

TEST_P (BandBinding, ControlWritesItsOwnParameterOnly)
{
    const auto [band, bindingCase] = GetParam();
    auto& panel = *editor->bandEditors[static_cast<int> (band)];
    panel.setSize (950, 217); // hidden panels keep their last layout; this one may never have had one
    const auto before = normalisedValues (processor);

    bindingCase.move (panel);
    // Lets any update the control posted asynchronously land before the second snapshot is taken.
    guitest::runQueuedMessages();

    // Exactly the one expected identifier may change; if any other parameter moved too it would
    // join the comma list and the strings would differ.
    EXPECT_EQ (changedParameters (before, normalisedValues (processor)), bindingCase.parameterId (band).toStdString());
}

// Each case runs on the first and last band panel (indices 0 and 5); names count bands from 1, so
// index 5 with the Mix case becomes Band6Mix.
INSTANTIATE_TEST_SUITE_P (
    FirstAndLastBand, BandBinding,
    ::testing::Combine (::testing::Values (size_t{0}, size_t{5}), ::testing::ValuesIn (bindingCases)),
    [] (const auto& testCase)
    { return "Band" + std::to_string (std::get<0> (testCase.param) + 1) + std::get<1> (testCase.param).control; });

TEST_F (EditorInteraction, BandPanelsListTheChoicesAndNameTheirGainKnob)
{
    // Checks the first and last panels; component IDs number bands from 1, so band index 5 expects
    // comp-gain-6.
    for (const int band : {0, 5})
    {
        auto& panel = *editor->bandEditors[band];
        EXPECT_EQ (panel.compGainKnob.getComponentID(), "comp-gain-" + juce::String (band + 1));
        EXPECT_EQ (panel.oversamplingBox.getNumItems(), 4);
        EXPECT_EQ (panel.oversamplingBox.getItemText (0), "X2");
        // Combo item IDs start at 1 while item indices start at 0.
        EXPECT_EQ (panel.oversamplingBox.getItemId (0), 1);
        EXPECT_EQ (panel.typeBox.getNumItems(), 11);
        EXPECT_EQ (panel.typeBox.getItemText (1), "Soft Clip");
        EXPECT_EQ (panel.typeBox.getItemId (0), 1);
        EXPECT_EQ (panel.productLabel.getText(), "QELB-MULTI");
    }
}

TEST_F (EditorInteraction, OutputPanelKnobsWriteOutputAndMix)
{
    struct Case
    {
        KnobSlider* knob;
        juce::String parameterId;
    };
    auto& panel = *editor->outputControls;
    // A fresh snapshot is taken for each knob, so the gain knob's change is not counted again when
    // the mix knob is checked.
    for (const auto& testCase :
         {Case{&panel.gainKnob, ParameterIds::output}, Case{&panel.dryWetKnob, ParameterIds::outputMix}})
    {
        const auto before = normalisedValues (processor);
        testCase.knob->setValue (testCase.knob->proportionOfLengthToValue (0.3), juce::sendNotificationSync);
        EXPECT_EQ (changedParameters (before, normalisedValues (processor)), testCase.parameterId.toStdString());
    }
    EXPECT_TRUE (panel.gainKnob.getTextFromValue (0.0).endsWith ("dB"));
    EXPECT_TRUE (panel.dryWetKnob.getTextFromValue (50.0).endsWith ("%"));
}

namespace
{

double crossoverValue (const MultiAudioEditor& editor, int index)
{
    return editor.crossoverEditors[index]->slider.getValue();
}
} // namespace

TEST_F (EditorInteraction, DraggingACrossoverPushesItsNeighboursAlong)
{
    // Five crossovers in rising order; dragging crossover 1 from 300 to 5000 passes crossover 2
    // (1000) and crossover 3 (3000), but not crossover 4 (8000).
    const float frequencies[] = {100.0f, 300.0f, 1000.0f, 3000.0f, 8000.0f};
    for (int i = 0; i < 5; ++i)
        setFromHost (frequencyCrossoverId (static_cast<size_t> (i)), frequencies[i]);

    editor->crossoverEditors[1]->slider.setValue (5000.0, juce::sendNotificationSync);
    guitest::runQueuedMessages();
    const double moved = crossoverValue (*editor, 1);
    // Checked within 50 Hz rather than exactly; the neighbours are then compared with whatever
    // value the slider settled at.
    EXPECT_NEAR (moved, 5000.0, 50.0);
    EXPECT_EQ (crossoverValue (*editor, 2), moved);
    EXPECT_EQ (crossoverValue (*editor, 3), moved) << "carried on by crossover 3's own notification";
    EXPECT_NEAR (crossoverValue (*editor, 4), 8000.0, 1.0);
    EXPECT_NEAR (crossoverValue (*editor, 0), 100.0, 1.0);
    // The pushed values must reach the processor's parameters too, not only the sliders.
    EXPECT_EQ (plain (frequencyCrossoverId (2)), static_cast<float> (moved));
    EXPECT_EQ (plain (frequencyCrossoverId (3)), static_cast<float> (moved));

    // Dragging down to 50 passes crossover 0 at 100, which must be pushed down to match.
    editor->crossoverEditors[1]->slider.setValue (50.0, juce::sendNotificationSync);
    guitest::runQueuedMessages();
    EXPECT_EQ (crossoverValue (*editor, 0), crossoverValue (*editor, 1));
    EXPECT_EQ (plain (frequencyCrossoverId (0)), static_cast<float> (crossoverValue (*editor, 1)));
}

TEST_F (EditorInteraction, LastActiveCrossoverPushesTheFirstInactiveOneOnly)
{
    setFromHost ("numCrossovers", 2.0f);
    setFromHost (frequencyCrossoverId (0), 100.0f);
    setFromHost (frequencyCrossoverId (1), 300.0f);
    setFromHost (frequencyCrossoverId (2), 2000.0f);
    setFromHost (frequencyCrossoverId (3), 2500.0f);

    // Only crossovers 0 and 1 are active; moving 1 to 4000 passes both 2 (2000) and 3 (2500), yet
    // only 2 is pushed along while 3 keeps its 2500.
    editor->crossoverEditors[1]->slider.setValue (4000.0, juce::sendNotificationSync);
    guitest::runQueuedMessages();
    EXPECT_EQ (crossoverValue (*editor, 2), crossoverValue (*editor, 1));
    EXPECT_NEAR (crossoverValue (*editor, 3), 2500.0, 1.0);
}

TEST_F (EditorInteraction, PlusInTheLowestBandRequestsACrossoverUnderItsCentre)
{
    // No crossovers means a single band; the OUTPUT view is chosen first so the later switch to
    // BAND can be seen.
    setFromHost ("numCrossovers", 0.0f);
    click (editor->outputButton);
    auto& strip = editor->bandDisplays[0]->addCrossover;
    pressStrip (strip, 115); // the "+" at 100

    guitest::runQueuedMessages();

    // Strip x 115 is plot x 145, since the strip sits 30 pixels to the right of plot x 0 here; the
    // parameter then expects (145 - 9) / 932, about 0.146.
    EXPECT_EQ (processor.getNumCrossovers(), 1u);
    EXPECT_EQ (plain ("numCrossovers"), 1.0f);
    // The "+" centred on plot x 145, where the line of the proportion (145 - 9) / 932 is drawn.
    EXPECT_NEAR (parameter (frequencyCrossoverId (0)).getValue(), (145.0f - 9.0f) / 932.0f, 0.002f);
    // The new crossover's slider thumb lands, within a pixel, on the plot x of the clicked plus.
    EXPECT_NEAR (sliderThumbPosition (editor->crossoverEditors[0]->slider), 145.0f, 1.0f);
    EXPECT_TRUE (editor->bandButton.getToggleState()) << "a request switches to the BAND view";
    EXPECT_TRUE (editor->crossoverEditors[0]->isVisible());
    EXPECT_TRUE (editor->bandDisplays[1]->isVisible());
    EXPECT_EQ (plain ("selectedBand"), 0.0f) << "the selection stays on its band";
}

TEST_F (EditorInteraction, PlusInAHigherBandCountsFromItsLeftCrossover)
{
    setFromHost ("numCrossovers", 1.0f);
    setFromHost (frequencyCrossoverId (0), 200.0f);
    auto& left = editor->crossoverEditors[0]->slider;
    // The left crossover's thumb x; it must lie past the 9-pixel offset used in the proportion
    // below.
    const float leftEdge = left.getPositionOfValue (left.getValue());
    ASSERT_GT (leftEdge, 9.0f);
    auto& strip = editor->bandDisplays[1]->addCrossover;
    pressStrip (strip, 215); // the "+" at 200

    guitest::runQueuedMessages();

    ASSERT_EQ (processor.getNumCrossovers(), 2u);
    // Worked: the strip begins 30 pixels right of the left line and the plus is centred 15 pixels
    // past the click's 200, so plotX is leftEdge + 245, which is 200 + leftEdge + 45.
    const auto plotX = static_cast<float> (strip.getX() + 215);
    EXPECT_NEAR (plotX, 200.0f + leftEdge + 45.0f, 1.0f) << "the strip starts 30 pixels right of the line";
    EXPECT_NEAR (parameter (frequencyCrossoverId (1)).getValue(), (plotX - 9.0f) / 932.0f, 0.002f);
    EXPECT_NEAR (sliderThumbPosition (editor->crossoverEditors[1]->slider), plotX, 1.0f);
    // Adding the second crossover leaves the first at its 200.
    EXPECT_NEAR (plain (frequencyCrossoverId (0)), 200.0f, 1.0f);
}

TEST_F (EditorInteraction, RemovingACrossoverClampsTheSelectedBand)
{
    // Three crossovers give four bands, 0 to 3, and band 3 is selected.
    setFromHost ("numCrossovers", 3.0f);
    setFromHost ("selectedBand", 3.0f);
    click (editor->outputButton);

    // Removing crossover 1 leaves two crossovers and three bands, so band 3 no longer exists and
    // the selection drops to 2.
    click (editor->crossoverEditors[1]->removeButton);
    guitest::runQueuedMessages();

    EXPECT_EQ (processor.getNumCrossovers(), 2u);
    EXPECT_EQ (plain ("numCrossovers"), 2.0f);
    EXPECT_EQ (plain ("selectedBand"), 2.0f);
    EXPECT_TRUE (editor->bandButton.getToggleState());
    EXPECT_TRUE (editor->bandEditors[2]->isVisible());
    EXPECT_FALSE (editor->outputControls->isVisible());
    EXPECT_FALSE (editor->crossoverEditors[2]->isVisible());
    EXPECT_FALSE (editor->bandDisplays[3]->isVisible());
}

TEST_F (EditorInteraction, RemoveWithAnUnknownNumberRemovesNothing)
{
    juce::TextButton stray ("X");
    // An identifier without a number, one past the crossovers and zero; after each the crossover
    // count must stay at 5.
    for (const auto* id : {"remove-9", "remove", "remove-0"})
    {
        stray.setComponentID (id);
        editor->buttonClicked (&stray);
        guitest::runQueuedMessages();
        EXPECT_EQ (processor.getNumCrossovers(), 5u) << id;
    }
}

TEST_F (EditorInteraction, ClickingABandColumnSelectsItAndSwitchesToBand)
{
    setFromHost ("numCrossovers", 2.0f);
    click (editor->outputButton);

    // A change message from a band column's gain slider is what the editor receives when that
    // column is clicked; the selected column is also highlighted.
    editor->bandDisplays[1]->gainSlider.sendChangeMessage();
    guitest::runQueuedMessages();
    EXPECT_EQ (plain ("selectedBand"), 1.0f);
    EXPECT_TRUE (editor->bandButton.getToggleState());
    EXPECT_TRUE (editor->bandEditors[1]->isVisible());
    EXPECT_TRUE (editor->bandDisplays[1]->gainSlider.look.highlight);
    EXPECT_FALSE (editor->bandDisplays[0]->gainSlider.look.highlight);

    // A column beyond the enabled bands selects the last enabled one.
    editor->bandDisplays[4]->gainSlider.sendChangeMessage();
    guitest::runQueuedMessages();
    // With two crossovers the bands are 0 to 2, so column 4 falls back to 2.
    EXPECT_EQ (plain ("selectedBand"), 2.0f);
}

TEST_F (EditorInteraction, PresetsBarMessageSwitchesToBandAndClampsTheSelection)
{
    setFromHost ("numCrossovers", 2.0f);
    // Band 4 is beyond the three bands that two crossovers give, so the presets bar message must
    // clamp it to 2.
    setFromHost ("selectedBand", 4.0f);
    click (editor->outputButton);

    editor->presetsBar.sendChangeMessage();
    guitest::runQueuedMessages();
    EXPECT_EQ (plain ("selectedBand"), 2.0f);
    EXPECT_TRUE (editor->bandButton.getToggleState());
    EXPECT_TRUE (editor->bandEditors[2]->isVisible());
    EXPECT_FALSE (editor->outputControls->isVisible());
}

TEST_F (EditorInteraction, OpeningAfterAnotherInstanceDeletedPresetsAppliesNothing)
{
    close();
    auto& store = processor.presetStore;
    // Saves a user preset in this processor's store and makes it the host's preset parameter
    // before another instance deletes it.
    ASSERT_TRUE (store.savePresetAs ("Mine"));
    const int mine = store.getCurrentPreset();
    setFromHost ("preset", static_cast<float> (mine));

    {
        // A second processor on the same preset file; it deletes the saved preset and is destroyed
        // at the end of the block.
        MultiAudioProcessor other;
        other.presetStore.loadPresetFile();
        other.presetStore.setCurrentPreset (mine);
        ASSERT_TRUE (other.presetStore.deleteCurrentPreset());
        // File times count whole seconds here: date the deletion clearly after this instance's last read.
        other.presetStore.getPresetFile().setLastModificationTime (juce::Time::getCurrentTime() +
                                                                   juce::RelativeTime::seconds (5.0));
    }

    // Settings that are no preset's, so any preset applied would show.
    setFromHost (ParameterIds::output, -7.0f);
    setFromHost (typeId (2), 5.0f);
    const auto before = normalisedValues (processor);

    // Reopening is when this instance is expected to pick up the newer file; the test then expects
    // only the factory presets and no parameter change.
    open();
    guitest::runQueuedMessages();

    EXPECT_EQ (changedParameters (before, normalisedValues (processor)), "");
    EXPECT_EQ (store.getNumPresets(), state::PresetStore::getNumFactoryPresets());
    // The presets bar's list must match the reloaded store, not the store as it was before.
    EXPECT_EQ (editor->presetsBar.presetBox.getNumItems(), store.getNumPresets());
}
