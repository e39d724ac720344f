/*
 * Google Test cases for the presets bar built by the PresetsBar fixture. Each test drives the bar
 * through its combo box, its buttons, the "preset" parameter or a state restore, then pumps
 * messages so that asynchronous work runs. It then checks the processor's parameter values, the
 * store's current preset, and the counts of change messages and parameter announcements.
 * Value-parameterised suites cover layout sizes, which ids allow a delete, list lengths after a
 * delete, and the thread a restore runs on. The fixture's processor, store, bar and counters are
 * shared by every step of a test.
 */
#include "PresetsBarFixture.h"

#include <thread>

namespace
{
// One bar size and the bounds expected for each control, listed from left to right.
struct LayoutCase
{
    int width, height;
    juce::Rectangle<int> ab, keep, list, save, remove;
};

class PresetsBarLayout : public PresetsBar, public ::testing::WithParamInterface<LayoutCase>
{
};

// Each control gets a slice of whole twelfths of the width (2, 2, 4, 2, 2), inset by 2 on every
// side. At 950 one twelfth is 79, so A/B spans 0 to 158 and is placed at x 2 with width 154. The
// list spans 316 to 632 and is placed at x 318 with width 312.
TEST_P (PresetsBarLayout, placesTheControlsInTwelfthsOfTheWidth)
{
    const auto& c = GetParam();
    makeBar();
    bar->setSize (c.width, c.height);

    EXPECT_EQ (button ("A/B").getBounds(), c.ab);
    EXPECT_EQ (button ("Keep").getBounds(), c.keep);
    EXPECT_EQ (bar->presetBox.getBounds(), c.list);
    EXPECT_EQ (button ("Save preset").getBounds(), c.save);
    EXPECT_EQ (button ("Delete preset").getBounds(), c.remove);
}

// At width 36 one twelfth is 3, so the list's slice runs 12 to 24 and leaves x 14, width 8. At
// width 11 every slice is empty, and the height of 3 minus the 4 pixels of margin clamps to 0.
const LayoutCase layouts[] = {
    {950, 30, {2, 2, 154, 26}, {160, 2, 154, 26}, {318, 2, 312, 26}, {634, 2, 154, 26}, {792, 2, 154, 26}},
    // The width of one twelfth left over at the right stays empty.
    {959, 30, {2, 2, 154, 26}, {160, 2, 154, 26}, {318, 2, 312, 26}, {634, 2, 154, 26}, {792, 2, 154, 26}},
    // Slices narrower than the margins give empty controls, never negative sizes.
    {36, 30, {2, 2, 2, 26}, {8, 2, 2, 26}, {14, 2, 8, 26}, {26, 2, 2, 26}, {32, 2, 2, 26}},
    {11, 3, {2, 2, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}},
};

// Names each case by its size, such as "950x30".
INSTANTIATE_TEST_SUITE_P (Sizes, PresetsBarLayout, ::testing::ValuesIn (layouts),
                          [] (const auto& test)
                          { return std::to_string (test.param.width) + "x" + std::to_string (test.param.height); });

// Building the bar lists the 23 factory presets with ids 1 to 23 and shows id 1 as selected
// without applying it.
TEST_F (PresetsBar, firstRunListsTheFactoryPresetsAndAppliesNothing)
{
    // The knobs are turned before the bar exists, so any preset applied while the bar is built
    // would show as a difference from before.
    turnEveryKnob (juce::Random (3));
    const auto before = values();
    // The listener is attached only now, so only announcements caused by building the bar are
    // counted.
    processor.addListener (&announcements);

    makeBar();
    guitest::pumpMessages();

    ASSERT_EQ (bar->presetBox.getNumItems(), factoryPresetCount);
    for (int i = 0; i < factoryPresetCount; ++i)
    {
        EXPECT_EQ (bar->presetBox.getItemText (i), factoryPresetNames()[i]) << i;
        EXPECT_EQ (bar->presetBox.getItemId (i), i + 1) << i;
    }
    EXPECT_EQ (bar->presetBox.getTextWhenNothingSelected(), "Load preset...");
    EXPECT_EQ (bar->presetBox.getSelectedId(), 1);
    EXPECT_EQ (store->getCurrentPreset(), 1);
    EXPECT_EQ (values(), before);
    EXPECT_EQ (announcements.count, 0);
    EXPECT_EQ (changes.count, 0);
    EXPECT_TRUE (button ("Save preset").isEnabled());
    EXPECT_FALSE (button ("Delete preset").isEnabled());
    // All four buttons act as momentary buttons, never as toggles.
    for (auto* each : {"A/B", "Keep", "Save preset", "Delete preset"})
        EXPECT_FALSE (button (each).getClickingTogglesState()) << each;
}

// Compares every colour the bar's look-and-feel must specify with its exact ARGB value.
TEST_F (PresetsBar, setsTheColoursOfItsLook)
{
    makeBar();
    const auto& look = bar->getLookAndFeel();
    const std::pair<int, juce::uint32> colours[] = {
        {juce::TextButton::buttonOnColourId, 0xff000000},  {juce::TextButton::buttonColourId, 0xff202020},
        {juce::TextButton::textColourOnId, 0xffffffff},    {juce::TextButton::textColourOffId, 0xffffffff},
        {juce::TextEditor::highlightColourId, 0xff555555}, {juce::TextEditor::backgroundColourId, 0xff000000},
        {juce::ComboBox::textColourId, 0xffa9b0b7},        {juce::ComboBox::backgroundColourId, 0xff000000},
        {juce::ComboBox::buttonColourId, 0xff000000},      {juce::ComboBox::outlineColourId, 0x00000000},
        {juce::PopupMenu::backgroundColourId, 0xff000000}, {juce::PopupMenu::textColourId, 0xffa9b0b7},
    };
    for (const auto& [colourId, argb] : colours)
    {
        EXPECT_TRUE (look.isColourSpecified (colourId)) << std::hex << colourId;
        EXPECT_EQ (look.findColour (colourId).getARGB(), argb) << std::hex << colourId;
    }
    // The preset list uses the StateLookAndFeel class of its own, not only the bar's colours.
    EXPECT_NE (dynamic_cast<const state::StateLookAndFeel*> (&bar->presetBox.getLookAndFeel()), nullptr);
}

TEST_F (PresetsBar, choosingAPresetAppliesItOnceAndTheParameterFollows)
{
    makeBar();
    turnEveryKnob (juce::Random (5));
    const auto before = values();
    processor.addListener (&announcements);

    // An asynchronous selection runs its callback only while messages are pumped.
    bar->presetBox.setSelectedId (9, juce::sendNotificationAsync); // as the list's menu does
    guitest::pumpMessages();

    auto expected = valuesOfPreset (9, before);
    // presetValueFor takes a zero-based index and the list length. Id 9 is index 8, and 1000 x 8 /
    // 22 = 363.6 rounds to 364.
    expected[presetIndex] = parameter ("preset").convertTo0to1 (presetValueFor (8, factoryPresetCount));
    EXPECT_EQ (values(), expected);
    EXPECT_EQ (parameter ("preset").convertFrom0to1 (parameter ("preset").getValue()), 364.0f); // 1000 x 8 / 22
    EXPECT_EQ (store->getCurrentPreset(), 9);
    EXPECT_EQ (changes.count, 1);
    EXPECT_GT (announcements.count, 0);

    // Choosing the preset that is already current again must neither apply it nor send a change
    // message.
    const auto announced = announcements.count;
    bar->presetBox.setSelectedId (9, juce::sendNotificationAsync);
    guitest::pumpMessages();
    EXPECT_EQ (announcements.count, announced);
    EXPECT_EQ (changes.count, 1);
}

TEST_F (PresetsBar, eachButtonSendsOneChangeMessage)
{
    saveUserPresets (1);
    makeBar();
    // Selecting the first user preset enables Delete, so all three clicks act.
    bar->presetBox.setSelectedId (factoryPresetCount + 1, juce::sendNotificationSync);
    guitest::pumpMessages();

    for (auto* each : {"A/B", "Keep", "Delete preset"})
    {
        // The counter is reset before each click so every button is counted on its own.
        changes.count = 0;
        click (each);
        EXPECT_EQ (changes.count, 1) << each;
    }
}

// Keep stores the current values. A/B then swaps them with the live ones.
TEST_F (PresetsBar, abSwapsWithWhatKeepHeldAside)
{
    makeBar();
    turnEveryKnob (juce::Random (7));
    click ("Keep");
    const auto kept = values();
    turnEveryKnob (juce::Random (8));
    const auto changed = values();

    click ("A/B");
    auto expected = kept;
    // The two plot entries and the preset entry keep their live values across the swap.
    for (const auto excluded : {outputPlotIndex, inputPlotIndex, presetIndex}) // no part in the comparison
        expected[excluded] = changed[excluded];
    EXPECT_EQ (values(), expected);

    // A second A/B swaps back, restoring every entry, the excluded ones included.
    click ("A/B");
    EXPECT_EQ (values(), changed);
}

// A preset id and whether Delete should be enabled once it is selected.
struct DeleteCase
{
    int id;
    bool enabled;
};

class PresetsBarDeleteEnablement : public PresetsBar, public ::testing::WithParamInterface<DeleteCase>
{
};

// Every preset after the factory presets is the user's own and can be deleted.
TEST_P (PresetsBarDeleteEnablement, deleteIsPossibleForTheUsersPresetsOnly)
{
    // 23 factory presets plus 20 user presets make 43 entries.
    saveUserPresets (20);
    makeBar();
    ASSERT_EQ (bar->presetBox.getNumItems(), 43);

    bar->presetBox.setSelectedId (GetParam().id, juce::sendNotificationSync);

    EXPECT_EQ (button ("Delete preset").isEnabled(), GetParam().enabled);
}

// Ids 23 and 24 are the last factory preset and the first user preset, and 43 is the last entry.
INSTANTIATE_TEST_SUITE_P (Ids, PresetsBarDeleteEnablement,
                          ::testing::Values (DeleteCase{1, false}, DeleteCase{23, false}, DeleteCase{24, true},
                                             DeleteCase{42, true}, DeleteCase{43, true}),
                          [] (const auto& test) { return "id" + std::to_string (test.param.id); });

// Deleting the chosen user preset clears the selection and leaves every knob where it stood.
TEST_F (PresetsBar, afterADeleteTheSelectionIsEmptyAndEveryParameterKeepsItsValue)
{
    saveUserPresets (2);
    makeBar();
    bar->presetBox.setSelectedId (factoryPresetCount + 1, juce::sendNotificationSync);
    turnEveryKnob (juce::Random (11));
    const auto before = values();
    guitest::pumpMessages();
    changes.count = 0;

    click ("Delete preset");
    // Messages are pumped longer here than elsewhere, so that work the delete sets off can finish
    // before the checks.
    guitest::pumpMessages (200);

    EXPECT_EQ (bar->presetBox.getSelectedId(), 0);
    EXPECT_EQ (bar->presetBox.getText(), "");
    EXPECT_EQ (store->getCurrentPreset(), 0);
    // "preset" names no preset from now on: 1 lies between the first two entries' positions.
    auto expected = before;
    // With 24 entries the positions are 1000 x i / 23, so 0, 43, 87 and so on. The value 1 lies on
    // none of them.
    expected[presetIndex] = parameter ("preset").convertTo0to1 (1.0f);
    EXPECT_EQ (values(), expected);
    EXPECT_EQ (changes.count, 1);
    ASSERT_EQ (bar->presetBox.getNumItems(), factoryPresetCount + 1);
    EXPECT_EQ (bar->presetBox.getItemText (factoryPresetCount), "User 2");
    // The delete is written to the preset file, which now holds 24 entries.
    EXPECT_EQ (juce::parseXML (store->getPresetFile())->getNumChildElements(), factoryPresetCount + 1);
    EXPECT_FALSE (button ("Delete preset").isEnabled());
    EXPECT_TRUE (button ("Save preset").isEnabled());
    EXPECT_EQ (bar->getStatusMessage(), "");

    // The list's next choice applies, wherever the parameter still points.
    bar->presetBox.setSelectedId (factoryPresetCount + 1, juce::sendNotificationSync);
    // Choosing User 2 applies it even though the preset parameter does not name it.
    EXPECT_EQ (store->getCurrentPreset(), factoryPresetCount + 1);
    EXPECT_NE (values(), before);
}

// One list length left after a delete and the plain preset value expected afterwards.
struct NoPresetCase
{
    int numPresetsLeft;
    // The smallest whole number in 0 to 1000 that no 1000 x i / (n - 1), rounded, comes to.
    float noPresetValue;
};

class PresetsBarNoPresetValue : public PresetsBar, public ::testing::WithParamInterface<NoPresetCase>
{
};

// After a delete "preset" holds a value that no entry of the shorter list stands at, however long it is.
TEST_P (PresetsBarNoPresetValue, aDeleteLeavesAValueThatNamesNoEntry)
{
    const auto& c = GetParam();
    auto root = state::PresetStore::parseFactoryPresets();
    // The list is padded to one more than the length wanted, so deleting its last entry leaves
    // exactly numPresetsLeft. The padded entries come after the factory presets, so the last one
    // can be deleted.
    while (root->getNumChildElements() < c.numPresetsLeft + 1)
        root->createNewChildElement ("preset" + juce::String (root->getNumChildElements() + 1))
            ->setAttribute ("presetName", "Many " + juce::String (root->getNumChildElements()));
    ASSERT_TRUE (root->writeTo (store->getPresetFile(), state::PresetStore::getFileFormat()));
    ASSERT_TRUE (store->loadPresetFile());
    makeBar();
    bar->presetBox.setSelectedId (c.numPresetsLeft + 1, juce::sendNotificationSync);

    click ("Delete preset");

    ASSERT_EQ (bar->presetBox.getNumItems(), c.numPresetsLeft);
    EXPECT_EQ (parameter ("preset").convertFrom0to1 (parameter ("preset").getValue()), c.noPresetValue);
    // A bar built anew reads the value left by the delete and still finds no entry for it.
    bar.reset();
    makeBar();
    EXPECT_EQ (bar->presetBox.getSelectedId(), 0);
    EXPECT_EQ (store->getCurrentPreset(), 0);
}

// For 23 entries the first step is 1000 / 22 = 45.5, rounded to 45, so 1 is free. Each test is
// named by its list length.
INSTANTIATE_TEST_SUITE_P (ListLengths, PresetsBarNoPresetValue,
                          ::testing::Values (NoPresetCase{23, 1.0f},
                                             // 1000 / 666 rounds to 2: 1 is still free
                                             NoPresetCase{667, 1.0f},
                                             // 1000 / 667 rounds to 1, 2000 / 667 to 3
                                             NoPresetCase{668, 2.0f},
                                             // 499 x 1000 / 999 rounds to 499, 500 x 1000 / 999 to 501
                                             NoPresetCase{1000, 500.0f}),
                          [] (const auto& test) { return std::to_string (test.param.numPresetsLeft); });

// The failed delete must leave the list, the selection and the store unchanged and show a status
// message.
TEST_F (PresetsBar, aDeleteThatCannotBeWrittenSaysSoAndKeepsThePreset)
{
    saveUserPresets (1);
    makeBar();
    bar->presetBox.setSelectedId (factoryPresetCount + 1, juce::sendNotificationSync);
    // A regular file where the presets folder should be: no user, root included, can write there.
    const auto presetsFolder = store->getPresetFile().getParentDirectory();
    ASSERT_TRUE (presetsFolder.deleteRecursively());
    ASSERT_TRUE (presetsFolder.replaceWithText ("not a folder"));
    guitest::pumpMessages();
    changes.count = 0;

    click ("Delete preset");

    // The message is printed as well when the check fails.
    EXPECT_TRUE (bar->getStatusMessage().contains ("not deleted")) << bar->getStatusMessage();
    EXPECT_EQ (bar->presetBox.getNumItems(), factoryPresetCount + 1);
    EXPECT_EQ (bar->presetBox.getSelectedId(), factoryPresetCount + 1);
    EXPECT_EQ (store->getNumPresets(), factoryPresetCount + 1);
    // A failed delete still sends exactly one change message.
    EXPECT_EQ (changes.count, 1);
    settleClickedButtons (*bar);
    guitest::snapshot (*bar, "presets-bar-delete-failed");

    // The message gives way to the next action.
    click ("Keep");
    EXPECT_EQ (bar->getStatusMessage(), "");
}

// A host moving the preset parameter inside a gesture selects and applies that preset. Index 14
// sits at 1000 x 14 / 22 = 636.
TEST_F (PresetsBar, hostAutomationOfPresetAppliesThePreset)
{
    makeBar();
    turnEveryKnob (juce::Random (13));
    const auto before = values();

    auto& preset = parameter ("preset");
    preset.beginChangeGesture();
    preset.setValueNotifyingHost (preset.convertTo0to1 (presetValueFor (14, factoryPresetCount)));
    preset.endChangeGesture();
    guitest::pumpMessages();

    auto expected = valuesOfPreset (15, before);
    // The preset entry keeps the value the host wrote, not one recomputed from the list.
    expected[presetIndex] = preset.getValue();
    EXPECT_EQ (values(), expected);
    EXPECT_EQ (bar->presetBox.getSelectedId(), 15);
    EXPECT_EQ (store->getCurrentPreset(), 15);
    EXPECT_EQ (changes.count, 1);
}

// The parameter is written from another thread. The preset is applied only after messages are
// pumped on this thread.
TEST_F (PresetsBar, hostAutomationFromTheAudioThreadAppliesThePresetOnTheMessageThread)
{
    makeBar();
    turnEveryKnob (juce::Random (29));
    const auto before = values();
    auto& preset = parameter ("preset");
    const auto target = preset.convertTo0to1 (presetValueFor (4, factoryPresetCount));

    std::thread audio ([&] { preset.setValueNotifyingHost (target); });
    audio.join();
    guitest::pumpMessages();

    auto expected = valuesOfPreset (5, before);
    expected[presetIndex] = target;
    EXPECT_EQ (values(), expected);
    EXPECT_EQ (bar->presetBox.getSelectedId(), 5);
}

// A project saved with preset 7 chosen and every knob turned afterwards, and the values a
// processor without a presets bar restores from it.
juce::MemoryBlock savedProject (std::vector<float>& projectValues)
{
    MultiAudioProcessor project;
    juce::Random random (17);
    for (auto* each : project.getParameters())
        each->setValueNotifyingHost (0.05f + 0.9f * random.nextFloat());
    auto& preset = *project.getValueTreeState().getParameter ("preset");
    // 1000 x 6 / 22 = 272.7 is the position of index 6, which is id 7. It is set after the knobs,
    // so the knob values differ from preset 7.
    preset.setValueNotifyingHost (preset.convertTo0to1 (1000.0f * 6.0f / 22.0f));
    juce::MemoryBlock blob;
    project.getStateInformation (blob);

    // A second processor without a bar gives the values a plain restore yields, to compare with
    // the barred processor.
    MultiAudioProcessor reference;
    reference.setStateInformation (blob.getData(), static_cast<int> (blob.getSize()));
    projectValues = parameterValues (reference);
    return blob;
}

class PresetsBarRestore : public PresetsBar, public ::testing::WithParamInterface<bool>
{
protected:
    // The parameter chooses between restoring on a separate, joined thread and restoring directly
    // on the message thread. Messages are pumped either way.
    void restore (const juce::MemoryBlock& blob)
    {
        const auto run = [&] { processor.setStateInformation (blob.getData(), static_cast<int> (blob.getSize())); };
        if (GetParam())
            std::thread (run).join();
        else
            run();
        guitest::pumpMessages();
    }
};

// The restore must select id 7 without applying preset 7 over the restored knob values.
TEST_P (PresetsBarRestore, aRestoredStateKeepsEveryRestoredValue)
{
    std::vector<float> projectValues;
    const auto blob = savedProject (projectValues);
    makeBar();
    ASSERT_EQ (bar->presetBox.getSelectedId(), 1);

    restore (blob);

    EXPECT_EQ (values(), projectValues);
    EXPECT_EQ (bar->presetBox.getSelectedId(), 7);
    EXPECT_EQ (store->getCurrentPreset(), 7);
    EXPECT_EQ (changes.count, 1);

    // Choosing the restored preset again applies nothing; another one applies.
    bar->presetBox.setSelectedId (7, juce::sendNotificationSync);
    EXPECT_EQ (values(), projectValues);
    bar->presetBox.setSelectedId (8, juce::sendNotificationSync);
    EXPECT_NE (values(), projectValues);
}

INSTANTIATE_TEST_SUITE_P (Threads, PresetsBarRestore, ::testing::Bool(),
                          [] (const auto& test) { return test.param ? "hostThread" : "messageThread"; });

TEST_F (PresetsBar, anUndoneChoiceBringsBackTheValuesWithoutApplyingAPreset)
{
    // The parameter tree copies values into its state on a timer; copyState does it at once.
    // It records undo steps only for entries its state already holds, so every entry is
    // written once before the step that counts.
    auto& tree = processor.getValueTreeState();
    makeBar();
    bar->presetBox.setSelectedId (3, juce::sendNotificationSync);
    tree.copyState();
    turnEveryKnob (juce::Random (19));
    tree.copyState();
    const auto before = values();

    bar->presetBox.setSelectedId (12, juce::sendNotificationSync);
    tree.copyState();
    ASSERT_NE (values(), before);

    // One undo step takes back the choice of preset 12.
    ASSERT_TRUE (processor.undoManager.undo());
    guitest::pumpMessages();

    // Values are compared within a tolerance rather than for exact equality.
    expectValuesNear (values(), before);
    EXPECT_EQ (bar->presetBox.getSelectedId(), 3);
    EXPECT_EQ (store->getCurrentPreset(), 3);
}

TEST_F (PresetsBar, saveIsPossibleWhileThePresetParameterCanAddressTheList)
{
    makeBar();
    // The "preset" parameter runs to 1000, so a list of 1000 still takes one more.
    struct Case
    {
        int numPresets;
        bool enabled;
    };
    // 23 and 1000 entries still leave room for one more. 1001 do not.
    for (const auto& c : {Case{23, true}, Case{1000, true}, Case{1001, false}})
    {
        // Each case rewrites the preset file from the factory presets, padded to the length
        // wanted.
        auto root = state::PresetStore::parseFactoryPresets();
        while (root->getNumChildElements() < c.numPresets)
            root->createNewChildElement ("preset" + juce::String (root->getNumChildElements() + 1))
                ->setAttribute ("presetName", "Many");
        ASSERT_TRUE (root->writeTo (store->getPresetFile(), state::PresetStore::getFileFormat()));
        ASSERT_TRUE (store->loadPresetFile());

        // The same bar is reused, so its list and Save button are refreshed by hand after the file
        // changes under it.
        bar->refreshPresetList();
        bar->updateSaveButton();

        EXPECT_EQ (bar->presetBox.getNumItems(), c.numPresets);
        EXPECT_EQ (button ("Save preset").isEnabled(), c.enabled) << c.numPresets;
    }
}

// Reopening the editor selects the current user preset and enables Delete, but leaves the knobs as
// they were.
TEST_F (PresetsBar, theEditorsReloadSelectsTheCurrentPresetWithoutApplyingIt)
{
    saveUserPresets (1);
    makeBar();
    bar->presetBox.setSelectedId (factoryPresetCount + 1, juce::sendNotificationSync);
    turnEveryKnob (juce::Random (23));
    const auto before = values();

    // What the editor does when it opens and the store has reloaded the file.
    bar->refreshPresetList();
    // The selection is asynchronous, as when the editor opens, and only takes effect once messages
    // are pumped.
    bar->presetBox.setSelectedId (store->getCurrentPreset(), juce::sendNotificationAsync);
    bar->updateSaveButton();
    bar->updateDeleteButton();
    guitest::pumpMessages();

    EXPECT_EQ (bar->presetBox.getSelectedId(), factoryPresetCount + 1);
    auto expected = before;
    expected[presetIndex] = 1.0f; // the last of 24 items
    EXPECT_EQ (values(), expected);
    EXPECT_TRUE (button ("Delete preset").isEnabled());
}
} // namespace
