/*
 * Tests the presets bar's save dialog from end to end. The fixture opens the dialog through the
 * bar's "Save preset" button, finds its buttons among the dialog's children, and closes it either
 * by a click or by a key sent through the dialog's window. It then pumps messages so the dialog's
 * delayed result reaches the bar. Parameterised cases cover each way of closing, and each way of
 * meeting the plug-in again after a delete. Single tests cover the dialog's look, the bar going
 * away while the dialog is open, a full list, saves that cannot be written, and the bar's colours.
 */
#include "PresetsBarFixture.h"

#include <dlfcn.h>

// The save dialog is a window of its own on the desktop: these tests run under Xvfb.
namespace
{
// Inside a plug-in JUCE leaves X error handling to the host. Xvfb without a window manager
// refuses some window properties JUCE sets, and Xlib's default handler would end the
// program: the tests ignore those errors, as hosts and JUCE's own applications do.
void ignoreXErrorsAsHostsDo()
{
    // The static is set up only on the first call, so the handler is installed once per process.
    // XSetErrorHandler is looked up by name at run time. If the library or the symbol is missing,
    // nothing is installed and X errors keep their default handling. The installed handler returns
    // 0 for every error.
    [[maybe_unused]] static const bool installed = []
    {
        using Handler = int (*) (void*, void*);
        using SetHandler = Handler (*) (Handler);
        if (auto* x11 = dlopen ("libX11.so.6", RTLD_LAZY))
            if (auto* setHandler = reinterpret_cast<SetHandler> (dlsym (x11, "XSetErrorHandler")))
                setHandler ([] (void*, void*) { return 0; });
        return true;
    }();
}

// The key cases only work while OK and Cancel hold the Return and Escape shortcuts;
// hasItsTitleTextButtonsKeysAndTheBarsLook checks those shortcuts.
enum class Close
{
    okButton,
    returnKey,
    cancelButton,
    escapeKey,
};

class PresetsBarDialog : public PresetsBar
{
protected:
    // This runs before each test body, so the handler is in place before any dialog window is
    // created.
    PresetsBarDialog() { ignoreXErrorsAsHostsDo(); }

    // click already pumps messages, so the dialog exists by the time the bar is asked for it. A
    // disabled "Save preset" gives no dialog and this throws; a test that expects no dialog calls
    // click and getSavePresetDialog itself.
    juce::AlertWindow& openDialog()
    {
        click ("Save preset");
        auto* dialog = bar->getSavePresetDialog();
        if (dialog == nullptr)
            throw std::runtime_error ("the save dialog did not open");
        return *dialog;
    }

    // close uses the result directly, so it relies on the dialog holding buttons titled exactly
    // "OK" and "Cancel".
    static juce::TextButton* dialogButton (juce::AlertWindow& dialog, const juce::String& text)
    {
        for (auto* child : dialog.getChildren())
            if (auto* found = dynamic_cast<juce::TextButton*> (child);
                found != nullptr && found->getButtonText() == text)
                return found;
        return nullptr;
    }

    // Keys go through the dialog's window, to whichever of its components has the focus.
    static void pressKey (juce::AlertWindow& dialog, int keyCode)
    {
        auto* peer = dialog.getPeer();
        // A dialog without a window has no peer. The assertion then ends only this helper, and the
        // test carries on.
        ASSERT_NE (peer, nullptr);
        peer->handleKeyPress (juce::KeyPress (keyCode));
    }

    void close (juce::AlertWindow& dialog, Close how)
    {
        switch (how)
        {
        case Close::okButton:
            dialogButton (dialog, "OK")->triggerClick();
            break;
        case Close::cancelButton:
            dialogButton (dialog, "Cancel")->triggerClick();
            break;
        case Close::returnKey:
            pressKey (dialog, juce::KeyPress::returnKey);
            break;
        case Close::escapeKey:
            pressKey (dialog, juce::KeyPress::escapeKey);
            break;
        }
        // The dialog's result is delivered later on the message thread. Pumping lets the bar save
        // or not, update its list and send its change message before the test checks anything.
        guitest::pumpMessages (100);
    }

    // Saving selects the new entry and so moves "preset". Leaving it out lets the tests demand
    // that every other parameter keeps its value.
    std::vector<float> takingPartValues() const
    {
        auto result = values();
        result.erase (result.begin() + presetIndex);
        return result;
    }
};

// One way of ending the dialog. A non-null savedName is the name expected at entry
// factoryPresetCount + 1; a null one means the file and the list must stay at the factory presets.
struct DialogCase
{
    const char* name;
    const char* typed; // null: the dialog's own text stays
    Close how;
    const char* savedName; // null: nothing saved
};

class PresetsBarSave : public PresetsBarDialog, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P (PresetsBarSave, acceptingSavesAndSelectsTheNewPresetCancellingSavesNothing)
{
    // Whether the dialog is accepted or cancelled, it must close, leave no modal component, send
    // exactly one change message and keep every other parameter as it was.
    const auto& c = GetParam();
    makeBar();
    turnEveryKnob (juce::Random (31));
    const auto before = takingPartValues();
    auto& dialog = openDialog();
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), &dialog);
    EXPECT_EQ (changes.count, 0); // the message follows the dialog's closing
    if (c.typed != nullptr)
        dialog.getTextEditor ("presetEditorID")->setText (c.typed);

    close (dialog, c.how);

    EXPECT_EQ (bar->getSavePresetDialog(), nullptr);
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_EQ (changes.count, 1);
    EXPECT_EQ (takingPartValues(), before);
    EXPECT_EQ (bar->getStatusMessage(), "");
    const auto inFile = juce::parseXML (store->getPresetFile());
    ASSERT_NE (inFile, nullptr);

    // Cancelling leaves the list at the 23 factory entries, with id 1, "Load preset...", still
    // selected.
    if (c.savedName == nullptr)
    {
        EXPECT_EQ (store->getNumPresets(), factoryPresetCount);
        EXPECT_EQ (bar->presetBox.getNumItems(), factoryPresetCount);
        EXPECT_EQ (bar->presetBox.getSelectedId(), 1);
        EXPECT_EQ (inFile->getNumChildElements(), factoryPresetCount);
        return;
    }

    // The new entry is id 24, the last of 24 items. Its "preset" value is index 23 divided by 24 -
    // 1, which is 1.
    const auto newId = factoryPresetCount + 1;
    ASSERT_EQ (bar->presetBox.getNumItems(), newId);
    EXPECT_EQ (bar->presetBox.getItemText (newId - 1), c.savedName);
    EXPECT_EQ (bar->presetBox.getSelectedId(), newId);
    EXPECT_EQ (bar->presetBox.getText(), c.savedName);
    EXPECT_EQ (store->getCurrentPreset(), newId);
    EXPECT_EQ (parameter ("preset").getValue(), 1.0f); // the last of the list
    EXPECT_TRUE (button ("Delete preset").isEnabled());
    ASSERT_EQ (inFile->getNumChildElements(), newId);
    EXPECT_EQ (inFile->getChildElement (newId - 1)->getStringAttribute ("presetName"), c.savedName);
}

// returnKeyUntyped saves under the editor's starting text. Cancel and Escape throw away whatever
// was typed.
const DialogCase dialogCases[] = {
    {"okButton", "Warm bass", Close::okButton, "Warm bass"},
    {"returnKey", "Crunch", Close::returnKey, "Crunch"},
    {"returnKeyUntyped", nullptr, Close::returnKey, "Enter preset name"},
    {"cancelButton", "Lost", Close::cancelButton, nullptr},
    {"escapeKey", "Lost", Close::escapeKey, nullptr},
};

// Each case's name becomes the test's name, so the names must stay unique.
INSTANTIATE_TEST_SUITE_P (Closing, PresetsBarSave, ::testing::ValuesIn (dialogCases),
                          [] (const auto& test) { return std::string (test.param.name); });

// The first case gives a new bar on the same processor. The second gives a new processor holding
// the project before its bar exists. The third restores the project under a bar that is already
// built.
enum class AfterDelete
{
    reopenTheBar,
    reloadTheProject,
    reloadTheProjectWithTheBarOpen,
};

class PresetsBarAfterDelete : public PresetsBarDialog, public ::testing::WithParamInterface<AfterDelete>
{
};

// Save a preset, delete it, then meet the plug-in again: nothing shows as loaded, and the entry
// that now stands where the deleted one stood applies when chosen.
TEST_P (PresetsBarAfterDelete, noPresetShowsAsLoadedAndChoosingAnyAppliesIt)
{
    makeBar();
    turnEveryKnob (juce::Random (31));
    // Nothing is typed, so the preset is saved under "Enter preset name" as entry 24.
    close (openDialog(), Close::okButton);
    ASSERT_EQ (bar->presetBox.getSelectedId(), factoryPresetCount + 1);
    click ("Delete preset");
    ASSERT_EQ (bar->presetBox.getNumItems(), factoryPresetCount);
    // Deleting changes no parameter other than what the store writes back. These values are what
    // every later case must still show.
    const auto afterDelete = values();

    MultiAudioProcessor reloaded;
    // A bar built on the reloaded processor goes before it.
    const juce::ScopeGuard barGoesFirst{[this] { bar.reset(); }};
    // This is the processor whose parameters the checks read: the fixture's own for reopenTheBar,
    // the reloaded one otherwise.
    auto* shown = &processor;
    if (GetParam() == AfterDelete::reopenTheBar)
    {
        bar.reset();
        makeBar();
    }
    else
    {
        juce::MemoryBlock project;
        processor.getStateInformation (project);
        // The bar was handed store.get(), so it goes before the store it points to is replaced.
        bar.reset();
        store = std::make_unique<state::PresetStore> (reloaded, folder.getChildFile ("presets.xml"));
        // restore is called either before the bar exists or after it, depending on the case.
        const auto restore = [&]
        { reloaded.setStateInformation (project.getData(), static_cast<int> (project.getSize())); };
        if (GetParam() == AfterDelete::reloadTheProject)
            restore();
        bar = std::make_unique<state::StateComponent> (reloaded.getValueTreeState(), &reloaded.abSnapshot, store.get());
        bar->setBounds (0, 0, 950, 30);
        if (GetParam() == AfterDelete::reloadTheProjectWithTheBarOpen)
            restore();
        shown = &reloaded;
    }
    guitest::pumpMessages();

    // Id 0 is the combo box's "nothing selected".
    EXPECT_EQ (bar->presetBox.getSelectedId(), 0);
    EXPECT_EQ (store->getCurrentPreset(), 0);
    expectValuesNear (parameterValues (*shown), afterDelete);

    bar->presetBox.setSelectedId (factoryPresetCount, juce::sendNotificationAsync); // as the list's menu does
    guitest::pumpMessages();

    // Id 23 is the last of the 23 remaining entries. Its "preset" value is (23 - 1) / (23 - 1),
    // which is 1.
    auto expected = valuesOfPreset (factoryPresetCount, afterDelete);
    expected[presetIndex] = 1.0f; // the last entry
    EXPECT_EQ (parameterValues (*shown), expected);
    EXPECT_EQ (store->getCurrentPreset(), factoryPresetCount);
}

INSTANTIATE_TEST_SUITE_P (Ways, PresetsBarAfterDelete,
                          ::testing::Values (AfterDelete::reopenTheBar, AfterDelete::reloadTheProject,
                                             AfterDelete::reloadTheProjectWithTheBarOpen),
                          [] (const auto& test)
                          {
                              // The last case leaves the switch, so every path reaches a return.
                              switch (test.param)
                              {
                              case AfterDelete::reopenTheBar:
                                  return "reopenTheBar";
                              case AfterDelete::reloadTheProject:
                                  return "reloadTheProject";
                              case AfterDelete::reloadTheProjectWithTheBarOpen:
                                  break;
                              }
                              return "reloadTheProjectWithTheBarOpen";
                          });

TEST_F (PresetsBarDialog, hasItsTitleTextButtonsKeysAndTheBarsLook)
{
    makeBar();
    auto& dialog = openDialog();

    EXPECT_EQ (dialog.getName(), "Save preset...");
    ASSERT_NE (dialog.getTextEditor ("presetEditorID"), nullptr);
    EXPECT_EQ (dialog.getTextEditor ("presetEditorID")->getText(), "Enter preset name");
    EXPECT_FALSE (dialog.getTextEditor ("presetEditorID")->isMultiLine());
    auto* ok = dialogButton (dialog, "OK");
    auto* cancel = dialogButton (dialog, "Cancel");
    ASSERT_NE (ok, nullptr);
    ASSERT_NE (cancel, nullptr);
    // Key codes 13 and 27 are Return and Escape. The key-closing cases rely on these shortcuts.
    EXPECT_TRUE (ok->isRegisteredForShortcut (juce::KeyPress (13)));
    EXPECT_TRUE (cancel->isRegisteredForShortcut (juce::KeyPress (27)));
    EXPECT_EQ (&dialog.getLookAndFeel(), &bar->getLookAndFeel());
    EXPECT_EQ (dialog.findColour (juce::AlertWindow::backgroundColourId).getARGB(), 0xff000000u);

    const auto image = guitest::snapshot (dialog, "presets-bar-save-dialog");
    // A pixel three rows down at the middle must be exactly black, so no title bar or border of
    // another colour is drawn there.
    EXPECT_TRUE (guitest::pixelNear (image, dialog.getWidth() / 2, 3, juce::Colours::black, 0));
    // Shrinking by 4 keeps the sample on the OK button's face, clear of its rounded edge.
    const auto okFace = ok->getBounds().reduced (4);
    EXPECT_TRUE (guitest::pixelNear (image, okFace.getX(), okFace.getY(), juce::Colour (0xff202020), 2));
    EXPECT_TRUE (
        guitest::coloursNear (guitest::strongestInk (image, ok->getBounds().reduced (3), juce::Colour (0xff202020)),
                              juce::Colours::white, 24));

    // Escape saves nothing and leaves no modal component behind for the next test.
    close (dialog, Close::escapeKey);
}

// The host closes the editor, and with it the bar, while the dialog is open.
TEST_F (PresetsBarDialog, destroyingTheBarWhileTheDialogIsOpenClosesItSafely)
{
    makeBar();
    auto& dialog = openDialog();
    dialog.getTextEditor ("presetEditorID")->setText ("Never saved");

    // Unlike Cancel, which sends one change message, destroying the bar must close the dialog with
    // no message and no save.
    bar.reset();
    guitest::pumpMessages (100);

    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_EQ (store->getNumPresets(), factoryPresetCount);
    EXPECT_EQ (changes.count, 0);
}

TEST_F (PresetsBarDialog, aResultArrivingAfterTheBarIsGoneIsIgnored)
{
    makeBar();
    auto& dialog = openDialog();

    dialog.exitModalState (0); // accepted; the result is delivered later on the message thread
    // The bar goes before the queued result is delivered, so that result finds no bar and saves
    // nothing.
    bar.reset();
    guitest::pumpMessages (100);

    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_EQ (store->getNumPresets(), factoryPresetCount);
}

TEST_F (PresetsBarDialog, theSaveThatFillsTheListDisablesSave)
{
    auto root = state::PresetStore::parseFactoryPresets();
    // Factory entries plus "Many" entries bring the file to 1000 elements: 23 + 977. Each element
    // name follows the count at that moment.
    while (root->getNumChildElements() < 1000)
        root->createNewChildElement ("preset" + juce::String (root->getNumChildElements() + 1))
            ->setAttribute ("presetName", "Many");
    ASSERT_TRUE (root->writeTo (store->getPresetFile(), state::PresetStore::getFileFormat()));
    // The store rereads the file written behind its back, so the bar is built on 1000 entries.
    ASSERT_TRUE (store->loadPresetFile());
    makeBar();
    ASSERT_TRUE (button ("Save preset").isEnabled());

    auto& dialog = openDialog();
    dialog.getTextEditor ("presetEditorID")->setText ("One too many");
    close (dialog, Close::okButton);

    EXPECT_EQ (bar->presetBox.getNumItems(), 1001);
    EXPECT_EQ (bar->presetBox.getSelectedId(), 1001);
    EXPECT_FALSE (button ("Save preset").isEnabled());
    // Asked while disabled, the bar must open no dialog.
    click ("Save preset");
    EXPECT_EQ (bar->getSavePresetDialog(), nullptr);
}

TEST_F (PresetsBarDialog, aSaveThatCannotBeWrittenSaysSoAndListsNothingNew)
{
    // A regular file where the presets folder should be: no user, root included, can write there.
    const auto blocker = folder.getChildFile ("QELB-MULTI");
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));
    // The store is replaced before the bar is made, so the bar only ever sees the store whose file
    // cannot be created.
    store = std::make_unique<state::PresetStore> (processor, blocker.getChildFile ("presets.xml"));
    makeBar();
    // With no file at all, the store still lists the 23 factory presets.
    ASSERT_EQ (store->getNumPresets(), factoryPresetCount);

    auto& dialog = openDialog();
    dialog.getTextEditor ("presetEditorID")->setText ("Nowhere to go");
    close (dialog, Close::okButton);

    EXPECT_TRUE (bar->getStatusMessage().contains ("not saved")) << bar->getStatusMessage();
    EXPECT_EQ (store->getNumPresets(), factoryPresetCount);
    EXPECT_EQ (bar->presetBox.getNumItems(), factoryPresetCount);
    EXPECT_EQ (bar->presetBox.getSelectedId(), 1);
    EXPECT_EQ (store->getCurrentPreset(), 1);
    EXPECT_FALSE (store->getPresetNames().contains ("Nowhere to go"));
    // A failed save still sends its one change message, and the selection stays on id 1.
    EXPECT_EQ (changes.count, 1);

    guitest::Stage stage (juce::Colour (0xff404040), 950, 30);
    stage.addAndMakeVisible (*bar);
    // Settling lets "Save preset"'s click flash clear before the pixels are read.
    settleClickedButtons (stage);
    const auto image = guitest::snapshot (stage, "presets-bar-save-failed");
    // The message covers the list in orange on black.
    const auto list = bar->presetBox.getBounds();
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, list.reduced (4), juce::Colours::black),
                                       juce::Colour (0xffffa500), 40));
}

// Another instance deleted an earlier preset; this instance's save then read the file and could
// not write it. The list shows the presets the file holds, and its selection and "preset" both
// still name the preset chosen before, so a reopened bar shows that one too.
TEST_F (PresetsBarDialog, aSaveThatFailsAfterReadingTheFileKeepsSelectionAndParameterOnOnePreset)
{
    // The three user presets are ids 24 to 26, and id 25 is "User 2".
    saveUserPresets (3);
    makeBar();
    bar->presetBox.setSelectedId (factoryPresetCount + 2, juce::sendNotificationSync);
    ASSERT_EQ (bar->presetBox.getText(), "User 2");
    {
        MultiAudioProcessor elsewhere;
        // A second store on the same file deletes "User 1". The block ends before the dialog
        // opens, so only the file carries the change.
        state::PresetStore other (elsewhere, store->getPresetFile());
        other.selectPreset (factoryPresetCount + 1);
        ASSERT_TRUE (other.deleteCurrentPreset());
    }

    auto& dialog = openDialog();
    dialog.getTextEditor ("presetEditorID")->setText ("Not written");
    {
        // The limit lets the presets file be read but not written whole. It lifts when the block
        // ends, before the checks run.
        const FileSizeLimit limit;
        ASSERT_TRUE (limit.isSet());
        close (dialog, Close::okButton);
    }

    EXPECT_TRUE (bar->getStatusMessage().contains ("not saved")) << bar->getStatusMessage();
    EXPECT_EQ (bar->presetBox.getNumItems(), factoryPresetCount + 2);
    EXPECT_EQ (bar->presetBox.getText(), "User 2");
    EXPECT_EQ (store->getCurrentPreset(), bar->presetBox.getSelectedId());
    auto& preset = parameter ("preset");
    // After the delete, "User 2" is id 24, index 23 of 25 entries, so its "preset" value comes
    // from 23 / 24.
    EXPECT_EQ (preset.convertFrom0to1 (preset.getValue()), presetValueFor (factoryPresetCount, factoryPresetCount + 2));

    bar.reset();
    // A new bar reads its selection back from the store and the parameter, so both must still name
    // "User 2".
    makeBar();
    EXPECT_EQ (bar->presetBox.getText(), "User 2");
}

TEST_F (PresetsBarDialog, theBarsFacesTextsAndListBoxInTheirColours)
{
    const juce::Colour stageGrey (0xff404040), face (0xff202020), listText (0xffa9b0b7);
    makeBar();
    guitest::Stage stage (stageGrey, 950, 30);
    stage.addAndMakeVisible (*bar);
    const auto image = guitest::snapshot (stage, "presets-bar");

    // Enabled buttons: dark face, white text, no outline (edge pixels half face, half stage).
    for (auto* each : {"A/B", "Keep", "Save preset"})
    {
        SCOPED_TRACE (each);
        const auto bounds = button (each).getBounds();
        EXPECT_TRUE (guitest::pixelNear (image, bounds.getX() + 3, bounds.getY() + 3, face, 2));
        EXPECT_TRUE (
            guitest::pixelNear (image, bounds.getX(), bounds.getCentreY(), stageGrey.interpolatedWith (face, 0.5f), 3));
        // One pixel left of the button is exact stage grey, so nothing is drawn outside the
        // button.
        EXPECT_TRUE (guitest::pixelNear (image, bounds.getX() - 1, bounds.getCentreY(), stageGrey, 0));
        EXPECT_TRUE (
            guitest::coloursNear (guitest::strongestInk (image, bounds.reduced (4), face), juce::Colours::white, 24));
    }

    // Delete, disabled for the factory presets, at half alpha: face and text.
    const auto remove = button ("Delete preset").getBounds();
    // At half alpha the face blends evenly with the stage grey, and the white text blends evenly
    // with that blended face.
    const auto halfFace = stageGrey.interpolatedWith (face, 0.5f);
    EXPECT_TRUE (guitest::pixelNear (image, remove.getX() + 3, remove.getY() + 3, halfFace, 2));
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, remove.reduced (4), halfFace),
                                       halfFace.interpolatedWith (juce::Colours::white, 0.5f), 24));

    // The list: black box, grey-blue text of the selected entry.
    const auto list = bar->presetBox.getBounds();
    EXPECT_TRUE (guitest::pixelNear (image, list.getX() + 2, list.getY() + 2, juce::Colours::black, 0));
    // This takes a square the height of the box off the right end, leaving the text area. A box
    // 200 wide and 30 high keeps its left 170, shrunk by 2 on each side.
    const auto textArea = list.withWidth (list.getWidth() - list.getHeight()).reduced (2);
    const auto ink = guitest::inkBounds (image, textArea, juce::Colours::black);
    EXPECT_FALSE (ink.isEmpty());
    EXPECT_TRUE (guitest::coloursNear (guitest::strongestInk (image, textArea, juce::Colours::black), listText, 24));

    // The bar itself paints nothing: the stage shows between the controls and at the right.
    EXPECT_TRUE (guitest::pixelNear (image, 158, 15, stageGrey, 0));
    // Column 949 is the last of the 950-wide bar, and row 0 at x 400 lies above the controls.
    EXPECT_TRUE (guitest::pixelNear (image, 949, 15, stageGrey, 0));
    EXPECT_TRUE (guitest::pixelNear (image, 400, 0, stageGrey, 0));
}
} // namespace
