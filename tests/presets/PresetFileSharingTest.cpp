#include "PresetsTestSupport.h"
#include "presets/PresetStore.h"
#include "processor/MultiAudioProcessor.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace
{
juce::StringArray presetNamesIn (const juce::File& file)
{
    juce::StringArray names;
    if (const auto presets = juce::parseXML (file))
        for (const auto* child : presets->getChildIterator())
            names.add (child->getStringAttribute ("presetName"));
    return names;
}

// Two instances of one process, as in one DAW: one saves presets on the message thread while the
// host loads another instance on a thread of its own.
TEST (PresetFileInstances, noInstanceLoadingMeanwhileDropsASavedPreset)
{
    constexpr int numSaves = 40;
    TemporaryFolder folder;
    const auto file = folder.getChildFile ("presets.xml");
    MultiAudioProcessor saving, loading;
    state::PresetStore store (saving, file);

    std::atomic<bool> done{false};
    std::atomic<int> instances{0};
    std::thread host (
        [&]
        {
            while (!done)
            {
                const state::PresetStore loaded (loading, file);
                ++instances;
            }
        });
    for (int i = 1; i <= numSaves; ++i)
        EXPECT_TRUE (store.savePresetAs ("Saved " + juce::String (i))) << i;
    done = true;
    host.join();

    EXPECT_GT (instances.load(), 1);
    const auto names = presetNamesIn (file);
    for (int i = 1; i <= numSaves; ++i)
        EXPECT_EQ (names.indexOf ("Saved " + juce::String (i)), 22 + i) << "preset " << i << " of the file";
    EXPECT_EQ (names.size(), 23 + numSaves);
}

// Two processes on one presets file, as two DAWs of one user: one saves presets while the other
// keeps loading instances, each of which reads the file, merges it and writes it back.
TEST (PresetFileProcesses, noInstanceLoadingElsewhereDropsASavedPreset)
{
    constexpr int numSaves = 60;
    TemporaryFolder home;
    const juce::String worker (QELB_PRESETS_WORKER);
    const auto homePath = home.getFolder().getFullPathName();

    juce::ChildProcess loader;
    ASSERT_TRUE (loader.start (juce::StringArray{worker, homePath, "load"}));
    // The saves start once the loader has built its first instance, so the two overlap.
    for (int wait = 0; wait < 3000 && !home.getChildFile ("loading").exists() && loader.isRunning(); ++wait)
        juce::Thread::sleep (10);
    juce::ChildProcess saver;
    ASSERT_TRUE (saver.start (juce::StringArray{worker, homePath, "save", juce::String (numSaves)}));

    const auto savedOutput = saver.readAllProcessOutput();
    home.getChildFile ("stop").create();
    const auto loaderOutput = loader.readAllProcessOutput();

    EXPECT_EQ (saver.getExitCode(), 0u) << savedOutput;
    EXPECT_EQ (loader.getExitCode(), 0u) << loaderOutput;
    // The loader must have built instances while the presets were being saved.
    EXPECT_GT (loaderOutput.fromFirstOccurrenceOf ("instances ", false, false).getIntValue(), 1) << loaderOutput;

    const auto names = presetNamesIn (home.getChildFile (".config/Local/Tarnwell Audio Tools/QELB-MULTI/presets.xml"));

    for (int i = 1; i <= numSaves; ++i)
    {
        EXPECT_TRUE (savedOutput.contains ("saved " + juce::String (i) + "\n")) << i << "\n" << savedOutput;
        EXPECT_EQ (names.indexOf ("Saved " + juce::String (i)), 22 + i) << "preset " << i << " of the file";
    }
    EXPECT_EQ (names.size(), 23 + numSaves);
}

// Another process holds the presets file past the wait: every change says it failed, none writes,
// and no preset is lost.
TEST (PresetFileProcesses, whileAnotherProcessHoldsTheFileEveryChangeSaysItFailedAndLosesNothing)
{
    TemporaryFolder home;
    const auto file = home.getChildFile (".config/Local/Tarnwell Audio Tools/QELB-MULTI/presets.xml");
    MultiAudioProcessor processor;
    state::PresetStore store (processor, file);
    ASSERT_TRUE (store.savePresetAs ("Mine"));
    const auto before = file.loadFileAsString();

    juce::ChildProcess holder;
    ASSERT_TRUE (holder.start (juce::StringArray{QELB_PRESETS_WORKER, home.getFolder().getFullPathName(), "hold"}));
    for (int wait = 0; wait < 3000 && !home.getChildFile ("holding").exists() && holder.isRunning(); ++wait)
        juce::Thread::sleep (10);
    ASSERT_TRUE (home.getChildFile ("holding").exists()) << holder.readAllProcessOutput();

    EXPECT_FALSE (store.savePresetAs ("Blocked"));
    EXPECT_EQ (store.getCurrentPreset(), 24);
    EXPECT_FALSE (store.getPresetNames().contains ("Blocked"));
    EXPECT_FALSE (store.deleteCurrentPreset());
    EXPECT_TRUE (store.getPresetNames().contains ("Mine"));
    const state::PresetStore loadedMeanwhile (processor, file);
    EXPECT_EQ (loadedMeanwhile.getPresetNames(), store.getPresetNames());
    EXPECT_EQ (file.loadFileAsString(), before);

    home.getChildFile ("stop").create();
    EXPECT_TRUE (holder.waitForProcessToFinish (60000));
    EXPECT_EQ (holder.getExitCode(), 0u);
    EXPECT_TRUE (store.savePresetAs ("Later"));
    EXPECT_EQ (presetNamesIn (file).indexOf ("Mine"), 23);
    EXPECT_EQ (presetNamesIn (file).indexOf ("Later"), 24);
}
} // namespace
