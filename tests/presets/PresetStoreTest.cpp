/*
 * Tests PresetStore, which keeps the factory presets followed by the user's presets in one XML
 * file. It covers the file states the store may meet when it is built and the operations that
 * change the file. Each fixture provides a temporary folder, a processor and a presets.xml path;
 * the store is built on that path, reads or repairs the file, and writes it back. Saving and
 * deleting read the file again first, so changes made by other stores survive. They work under a
 * lock file beside the presets file and report failure without changing the file when the lock or
 * the write fails.
 */
#include "PresetsTestSupport.h"
#include "presets/PresetStore.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <BinaryData.h>
#include <functional>
#include <gtest/gtest.h>

namespace
{
// The size of the built-in list: user presets begin at child index 23, tagged preset24 onward.
constexpr int numFactoryPresets = 23;

struct UserPreset
{
    const char* tag;
    const char* name;
};

// A user's preset as another version of the plug-in might have written it: a few
// parameters, an attribute this version does not know, the name last.
std::unique_ptr<juce::XmlElement> makeUserPreset (const juce::String& tag, const char* name)
{
    auto element = std::make_unique<juce::XmlElement> (tag);
    element->setAttribute ("output", "0.5");
    // gain-1 gets a value that depends on the name, the hash's low 8 bits over 1000 (at most
    // "255.0e-3"), so each user element differs and the value is written with an exponent.
    element->setAttribute ("gain-1", juce::String (juce::String (name).hashCode() & 0xff) + ".0e-3");
    // No parameter has this attribute, and the equivalence checks require the store to carry it
    // through unchanged.
    element->setAttribute ("legacy_setting", "x");
    element->setAttribute ("presetName", name);
    return element;
}

juce::String readText (const juce::File& file)
{
    // Reads raw bytes, so damaged or non-XML content compares exactly.
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes.toString();
}

void writeRaw (const juce::File& file, const juce::String& text)
{
    // Writes exactly the given bytes, with no XML header and no reformatting.
    ASSERT_TRUE (file.replaceWithData (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

juce::String factoryText()
{
    return juce::String::fromUTF8 (BinaryData::FactoryPresets_xml, BinaryData::FactoryPresets_xmlSize);
}

// How writeStartingFile prepares the presets path before a store is built on it.
enum class Start
{
    noFile,
    presetsFile,
    damagedFile,
    folderInstead,
    unwritableFolder,
};

struct StartingFile
{
    const char* description;
    Start start;
    bool withFactoryList;
    std::vector<UserPreset> inFile;    // after the factory list, when there is one
    std::vector<const char*> expected; // names after the 23 factory presets, once constructed
};

void PrintTo (const StartingFile& setup, std::ostream* stream)
{
    *stream << setup.description;
}

// Cut off in the middle of an attribute, so it cannot be parsed.
const juce::String damagedText = "<?xml version=\"1.0\"?>\n<PRESETS>\n  <preset24 presetName=\"Half";

void writeStartingFile (const StartingFile& setup, const juce::File& file)
{
    switch (setup.start)
    {
    case Start::noFile:
        return;
    case Start::damagedFile:
        writeRaw (file, damagedText);
        return;
    case Start::folderInstead:
        file.createDirectory();
        return;
    case Start::unwritableFolder:
        // Permission bits do not stop root, so a regular file takes the folder's place: no one
        // can create anything below it.
        ASSERT_TRUE (file.getParentDirectory().deleteRecursively());
        // create() on a File makes an empty regular file, so the parent path becomes a plain file
        // rather than a folder.
        ASSERT_TRUE (file.getParentDirectory().create().wasOk());
        return;
    case Start::presetsFile:
        break;
    }

    // Starts from the factory list when asked, otherwise from a bare PRESETS root, so user presets
    // can sit at any index.
    auto root = setup.withFactoryList ? state::PresetStore::parseFactoryPresets()
                                      : std::make_unique<juce::XmlElement> ("PRESETS");
    for (const auto& preset : setup.inFile)
        root->addChildElement (makeUserPreset (preset.tag, preset.name).release());
    // Written in the store's own format, so a file with only factory presets matches the embedded
    // text.
    ASSERT_TRUE (root->writeTo (file, state::PresetStore::getFileFormat()));
}

// A processor, and a presets file in a folder of the test's own.
class PresetsFolder
{
protected:
    TemporaryFolder folder;
    const juce::File file = folder.getChildFile ("presets.xml");
    MultiAudioProcessor processor;
};

class PresetStoreStart : public ::testing::TestWithParam<StartingFile>, protected PresetsFolder
{
};

TEST_P (PresetStoreStart, holdsTheFactoryListFollowedByTheUsersPresets)
{
    const auto& setup = GetParam();
    writeStartingFile (setup, file);
    // Stops early when the setup has skipped the test.
    if (IsSkipped())
        return;

    state::PresetStore store (processor, file);

    const auto factory = state::PresetStore::parseFactoryPresets();
    const auto& presets = store.getPresets();
    ASSERT_EQ (presets.getNumChildElements(), numFactoryPresets + static_cast<int> (setup.expected.size()));
    for (int i = 0; i < numFactoryPresets; ++i)
        EXPECT_TRUE (presets.getChildElement (i)->isEquivalentTo (factory->getChildElement (i), false)) << i;

    for (size_t i = 0; i < setup.expected.size(); ++i)
    {
        // User presets are renumbered from preset24 in file order, whatever their tags. In
        // "reversedUserTags", for example, the file holds preset25 then preset24, and "Was 25"
        // ends up as preset24.
        const auto tag = "preset" + juce::String (numFactoryPresets + 1 + static_cast<int> (i));
        const auto expected = makeUserPreset (tag, setup.expected[i]);
        const auto* actual = presets.getChildElement (numFactoryPresets + static_cast<int> (i));
        // With false passed, attribute order counts too, so the store must keep a user preset's
        // attributes in the order they were written, presetName last.
        EXPECT_TRUE (actual->isEquivalentTo (expected.get(), false))
            << actual->toString (juce::XmlElement::TextFormat().singleLine());
    }

    // A newly built store has no current preset, shown as id 0.
    EXPECT_EQ (store.getCurrentPreset(), 0);
    EXPECT_EQ (store.getNumPresets(), presets.getNumChildElements());
}

TEST_P (PresetStoreStart, writesTheListItHoldsOrLeavesTheFolderAlone)
{
    const auto& setup = GetParam();
    writeStartingFile (setup, file);
    if (IsSkipped())
        return;

    state::PresetStore store (processor, file);

    // Neither setup can hold a file at the path, so the store must work from the factory list
    // alone and every save must fail without creating the file.
    if (setup.start == Start::folderInstead || setup.start == Start::unwritableFolder)
    {
        // folderInstead leaves its directory in place, while unwritableFolder never had one.
        EXPECT_EQ (file.isDirectory(), setup.start == Start::folderInstead);
        EXPECT_FALSE (file.existsAsFile());
        EXPECT_FALSE (store.savePresetAs ("Not stored"));
        EXPECT_EQ (store.getNumPresets(), numFactoryPresets);
        EXPECT_EQ (store.getCurrentPreset(), 0);
        EXPECT_FALSE (file.existsAsFile());
        return;
    }

    // Only an unparseable file is kept aside; the empty file test below shows an empty file is
    // not.
    EXPECT_EQ (store.hasKeptDamagedFile(), setup.start == Start::damagedFile);
    if (store.hasKeptDamagedFile())
    {
        EXPECT_EQ (readText (store.getKeptDamagedFile()), damagedText);
    }

    const auto written = juce::parseXML (file);
    ASSERT_NE (written, nullptr);
    // Whatever the start, the file now holds exactly the list the store holds.
    EXPECT_TRUE (written->isEquivalentTo (&store.getPresets(), false));
    if (setup.expected.empty())
    {
        // With no user presets, the file must match the embedded factory text byte for byte.
        EXPECT_EQ (readText (file), factoryText());
    }
}

// These cases show the merge: a user preset tagged preset5 still comes after the factory list.
// With no factory list in the file, "Mine first" is kept as a user preset but the child named
// "Bass - Clarity" is not.
const StartingFile startingFiles[] = {
    {"none", Start::noFile, false, {}, {}},
    {"factoryOnly", Start::presetsFile, true, {}, {}},
    {"factoryAndUserPresets",
     Start::presetsFile,
     true,
     {{"preset24", "Low end"}, {"preset26", "Air"}, {"preset27", "Crunch"}},
     {"Low end", "Air", "Crunch"}},
    {"userPresetTaggedLikeAFactoryOne",
     Start::presetsFile,
     true,
     {{"preset5", "My drums"}, {"preset24", "Second"}},
     {"My drums", "Second"}},
    {"reversedUserTags",
     Start::presetsFile,
     true,
     {{"preset25", "Was 25"}, {"preset24", "Was 24"}},
     {"Was 25", "Was 24"}},
    {"userPresetsWithoutFactoryList",
     Start::presetsFile,
     false,
     {{"preset1", "Mine first"}, {"preset2", "Bass - Clarity"}},
     {"Mine first"}},
    {"unparseableFile", Start::damagedFile, false, {}, {}},
    {"folderWhereTheFileShouldBe", Start::folderInstead, false, {}, {}},
    {"unwritableFolder", Start::unwritableFolder, false, {}, {}},
};

// Names each instantiated case after its description in gtest output.
INSTANTIATE_TEST_SUITE_P (StartingFiles, PresetStoreStart, ::testing::ValuesIn (startingFiles),
                          [] (const auto& test) { return std::string (test.param.description); });

class PresetStoreFile : public ::testing::Test, protected PresetsFolder
{
};

TEST_F (PresetStoreFile, anOlderFactoryPresetGivesWayToTheCurrentOne)
{
    auto root = state::PresetStore::parseFactoryPresets();
    // Changing one value of child 1, the first full factory preset, makes the file's copy differ
    // from the built-in one.
    root->getChildElement (1)->setAttribute ("gain-1", "0.99");
    ASSERT_TRUE (root->writeTo (file, state::PresetStore::getFileFormat()));

    state::PresetStore store (processor, file);

    // The differing copy is replaced rather than kept as a user preset, and the file is rewritten
    // with the factory text.
    EXPECT_EQ (store.getNumPresets(), numFactoryPresets);
    EXPECT_EQ (readText (file), factoryText());
}

TEST_F (PresetStoreFile, keepsADamagedFileBesideTheNewOne)
{
    writeRaw (file, damagedText);

    state::PresetStore store (processor, file);

    ASSERT_TRUE (store.hasKeptDamagedFile());
    // The kept copy sits in the same folder as the presets file.
    EXPECT_EQ (store.getKeptDamagedFile().getParentDirectory(), folder.getFolder());
    EXPECT_EQ (readText (store.getKeptDamagedFile()), damagedText);
    EXPECT_EQ (readText (file), factoryText());

    // A second damaged file gets a kept copy of its own, and the first copy is not overwritten.
    writeRaw (file, "also damaged");
    state::PresetStore again (processor, file);
    EXPECT_NE (again.getKeptDamagedFile(), store.getKeptDamagedFile());
    EXPECT_EQ (readText (again.getKeptDamagedFile()), "also damaged");
    EXPECT_EQ (readText (store.getKeptDamagedFile()), damagedText);
}

TEST_F (PresetStoreFile, anEmptyFileIsReplacedWithoutKeepingIt)
{
    // create() makes a zero-length file.
    file.create();

    state::PresetStore store (processor, file);

    // An empty file is treated like no file rather than as damage, so nothing is kept aside.
    EXPECT_FALSE (store.hasKeptDamagedFile());
    EXPECT_EQ (readText (file), factoryText());
}

TEST_F (PresetStoreFile, aFailedWriteIsReportedAndLeavesNoEmptyFile)
{
    // A file where the folder should be: no folder, so no presets file, can be made.
    const auto blocker = folder.getChildFile ("QELB-MULTI");
    // A regular file stands where the folder would go, so neither that folder nor the presets file
    // below it can be created.
    writeRaw (blocker, "not a folder");
    const auto unreachable = blocker.getChildFile ("presets.xml");

    state::PresetStore store (processor, unreachable);

    // The factory list still loads even though nothing can be written.
    EXPECT_EQ (store.getNumPresets(), numFactoryPresets);
    EXPECT_FALSE (store.createPresetFile());
    EXPECT_FALSE (store.savePresetAs ("Lost"));
    EXPECT_FALSE (store.deleteCurrentPreset());
    EXPECT_FALSE (unreachable.exists());
    // The blocking file is left untouched.
    EXPECT_EQ (readText (blocker), "not a folder");
}

TEST_F (PresetStoreFile, createsTheMissingFolders)
{
    // Three folder levels that do not exist yet must be created before the file is written.
    const auto nested = folder.getChildFile ("Local/Tarnwell Audio Tools/QELB-MULTI/presets.xml");

    state::PresetStore store (processor, nested);

    EXPECT_EQ (readText (nested), factoryText());
}

TEST (PresetStoreLocation, liesInTheVendorFolderOfTheUsersConfiguration)
{
    TemporaryFolder configHome;
    const auto previous = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    // Points XDG_CONFIG_HOME at a temporary folder only while the processor is built. The check
    // below, run after the old value is restored, shows the store settled its path during
    // construction.
    setenv ("XDG_CONFIG_HOME", configHome.getFolder().getFullPathName().toRawUTF8(), 1);

    MultiAudioProcessor processor;

    setenv ("XDG_CONFIG_HOME", previous.toRawUTF8(), 1);
    const auto expected = configHome.getChildFile ("Local/Tarnwell Audio Tools/QELB-MULTI/presets.xml");
    EXPECT_EQ (processor.presetStore.getPresetFile(), expected);
    EXPECT_EQ (readText (expected), factoryText());
}

TEST (PresetFileFormat, matchesTheGoldenText)
{
    juce::XmlElement root ("PRESETS");
    auto* placeholder = root.createNewChildElement ("preset1");
    // Numbers set as doubles are formatted by JUCE, so 0.0 stays 0.0 and 1/3 becomes
    // 0.3333333333333333; strings are written exactly as given.
    placeholder->setAttribute ("bypass", 0.0);
    placeholder->setAttribute ("presetName", "Load preset...");
    auto* wrapped = root.createNewChildElement ("preset2");
    wrapped->setAttribute ("output", "0.6242951154708862");
    wrapped->setAttribute ("output_plot", 1.0);
    wrapped->setAttribute ("input_plot", 1.0);
    wrapped->setAttribute ("numCrossovers", 1.0 / 3.0);
    wrapped->setAttribute ("gain-1", "0.36");
    wrapped->setAttribute ("mix-1", "0.2344062775373459");
    wrapped->setAttribute ("presetName", "Short & \"quoted\"");

    // The golden text fixes the format: CRLF line ends, a blank line after the header, two-space
    // indentation, long elements wrapped with their attributes aligned, and & and quotes escaped.
    const auto golden =
        juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                      "\r\n"
                      "<PRESETS>\r\n"
                      "  <preset1 bypass=\"0.0\" presetName=\"Load preset...\"/>\r\n"
                      "  <preset2 output=\"0.6242951154708862\" output_plot=\"1.0\" input_plot=\"1.0\"\r\n"
                      "           numCrossovers=\"0.3333333333333333\" gain-1=\"0.36\" mix-1=\"0.2344062775373459\"\r\n"
                      "           presetName=\"Short &amp; &quot;quoted&quot;\"/>\r\n"
                      "</PRESETS>\r\n");

    EXPECT_EQ (root.toString (state::PresetStore::getFileFormat()), golden);

    TemporaryFolder folder;
    const auto file = folder.getChildFile ("presets.xml");
    // Writing to a file must give the same bytes as toString.
    ASSERT_TRUE (root.writeTo (file, state::PresetStore::getFileFormat()));
    EXPECT_EQ (readText (file), golden);
}

class PresetStoreOperations : public PresetStoreFile
{
protected:
    juce::AudioProcessorParameter& output() { return *processor.getParameters()[0]; }

    // The value the parameter holds after being set to the proportion given.
    float setOutput (float proportion)
    {
        output().setValueNotifyingHost (proportion);
        return output().getValue();
    }
};

TEST_F (PresetStoreOperations, selectingTheCurrentIdAppliesNothing)
{
    state::PresetStore store (processor, file);
    const auto quiet = setOutput (0.1f);
    ASSERT_TRUE (store.savePresetAs ("Quiet"));

    const auto loud = setOutput (0.9f);
    // Selecting the id that is already current applies nothing, so the live 0.9 value stays.
    store.selectPreset (store.getCurrentPreset());
    EXPECT_EQ (output().getValue(), loud);

    // Moving to 0 first makes id 24 ("Quiet") a change again, so it is applied.
    store.selectPreset (0);
    store.selectPreset (numFactoryPresets + 1);
    EXPECT_EQ (output().getValue(), quiet);
}

TEST_F (PresetStoreOperations, aSelectedPresetReachesTheParametersOneByOneInLayoutOrder)
{
    state::PresetStore store (processor, file);
    ChangeRecorder recorder;
    processor.addListener (&recorder);

    // Id 2 is the first full factory preset.
    store.selectPreset (2);
    processor.removeListener (&recorder);

    recorder.expectEachTakingPartParameterInLayoutOrder (processor);
    EXPECT_EQ (store.getCurrentPreset(), 2);
}

TEST_F (PresetStoreOperations, anIdOutsideTheListOnlyRecordsTheId)
{
    state::PresetStore store (processor, file);
    const auto loud = setOutput (0.9f);

    // Zero, negative and past-the-end ids (24 when only 23 presets exist) are recorded as current
    // but change no parameter.
    for (const int id : {0, -1, numFactoryPresets + 1, 1000})
    {
        store.selectPreset (id);
        EXPECT_EQ (store.getCurrentPreset(), id);
        EXPECT_EQ (output().getValue(), loud);
    }
}

TEST_F (PresetStoreOperations, saveReadsWhatAnotherInstanceWroteFirst)
{
    state::PresetStore first (processor, file);
    state::PresetStore second (processor, file);

    // Because the second store writes first, the first store's save has to read the file again and
    // append after that preset. Its own preset therefore lands at index 24, tagged preset25, with
    // id 25.
    ASSERT_TRUE (second.savePresetAs ("From the second"));
    ASSERT_TRUE (first.savePresetAs ("From the first"));

    const auto names = first.getPresetNames();
    ASSERT_EQ (names.size(), numFactoryPresets + 2);
    EXPECT_EQ (names[numFactoryPresets], "From the second");
    EXPECT_EQ (names[numFactoryPresets + 1], "From the first");
    EXPECT_EQ (first.getCurrentPreset(), numFactoryPresets + 2);
    EXPECT_EQ (first.getPresets().getChildElement (numFactoryPresets + 1)->getTagName(), "preset25");
    EXPECT_TRUE (juce::parseXML (file)->isEquivalentTo (&first.getPresets(), false));
}

TEST_F (PresetStoreOperations, deleteKeepsAPresetAnotherInstanceSavedMeanwhile)
{
    state::PresetStore first (processor, file);
    ASSERT_TRUE (first.savePresetAs ("Mine"));
    state::PresetStore second (processor, file);
    ASSERT_TRUE (second.savePresetAs ("Theirs"));

    // The first store's current preset is "Mine" (id 24); deleting it must leave "Theirs", which
    // the second store saved in the meantime.
    ASSERT_TRUE (first.deleteCurrentPreset());

    state::PresetStore reader (processor, file);
    const auto names = reader.getPresetNames();
    EXPECT_EQ (names.size(), numFactoryPresets + 1);
    EXPECT_EQ (names[numFactoryPresets], "Theirs");
}

TEST_F (PresetStoreOperations, deleteFindsThePresetWhereAnotherInstanceMovedIt)
{
    state::PresetStore first (processor, file);
    ASSERT_TRUE (first.savePresetAs ("Earlier"));
    ASSERT_TRUE (first.savePresetAs ("Later"));
    state::PresetStore second (processor, file);
    // The second store deletes "Earlier" (id 24), which moves "Later" from id 25 to id 24 in the
    // file.
    second.selectPreset (numFactoryPresets + 1);
    ASSERT_TRUE (second.deleteCurrentPreset());

    // The first store still holds "Later" as id 25, and its delete has to find "Later" at its new
    // place.
    ASSERT_EQ (first.getCurrentPreset(), numFactoryPresets + 2);
    ASSERT_TRUE (first.deleteCurrentPreset());

    EXPECT_EQ (first.getNumPresets(), numFactoryPresets);
    EXPECT_EQ (readText (file), factoryText());
}

TEST_F (PresetStoreOperations, deletingWithNoCurrentPresetRemovesNothing)
{
    state::PresetStore store (processor, file);
    // With the file gone and id 0 current, the delete has nothing to remove, yet it reports
    // success and writes the factory list back.
    file.deleteFile();

    EXPECT_TRUE (store.deleteCurrentPreset());

    EXPECT_EQ (store.getNumPresets(), numFactoryPresets);
    EXPECT_EQ (readText (file), factoryText());
}

TEST_F (PresetStoreOperations, anEmptyNameIsStoredAndShownAsUnnamed)
{
    state::PresetStore store (processor, file);

    // {} gives an empty String as the name.
    ASSERT_TRUE (store.savePresetAs ({}));

    const auto* saved = store.getPresets().getChildElement (numFactoryPresets);
    EXPECT_TRUE (saved->hasAttribute ("presetName"));
    EXPECT_EQ (saved->getStringAttribute ("presetName"), "");
    EXPECT_EQ (saved->getAttributeName (saved->getNumAttributes() - 1), "presetName");
    // The list shows a placeholder name, while the stored attribute stays empty.
    EXPECT_EQ (store.getPresetNames()[numFactoryPresets], "(Unnamed preset)");
    // With 24 presets held, the next tag is preset25.
    EXPECT_EQ (store.makeNextPresetTag(), "preset25");
}

TEST_F (PresetStoreOperations, saveOverADamagedFileKeepsIt)
{
    state::PresetStore store (processor, file);
    // The file is damaged after the store read it. The save still succeeds, keeps a copy of the
    // damaged text, and writes the factory list plus the new preset.
    writeRaw (file, damagedText);

    ASSERT_TRUE (store.savePresetAs ("After the damage"));

    EXPECT_EQ (readText (store.getKeptDamagedFile()), damagedText);
    EXPECT_EQ (juce::parseXML (file)->getNumChildElements(), numFactoryPresets + 1);
}

// A write that the system cuts short at its end (a full disk, a file size limit) with no failing
// call after it must not put part of the list in place of the whole file.
TEST_F (PresetStoreOperations, aWriteCutShortLeavesTheWholeFile)
{
    // The size of the file with the preset saved, learnt from the same save elsewhere.
    juce::int64 savedSize = 0;
    {
        TemporaryFolder elsewhere;
        const auto other = elsewhere.getChildFile ("presets.xml");
        state::PresetStore store (processor, other);
        ASSERT_TRUE (store.savePresetAs ("Cut short"));
        // A dry run in another folder gives the exact size the saved file will have.
        savedSize = other.getSize();
    }
    state::PresetStore store (processor, file);
    const auto before = readText (file);

    {
        // Caps the file size one byte below the full save, so only the last byte cannot be
        // written.
        const FileSizeLimit limit (static_cast<rlim_t> (savedSize - 1));
        ASSERT_TRUE (limit.isSet());
        EXPECT_FALSE (store.savePresetAs ("Cut short"));
    }

    // The old file is untouched, and the failed preset is not kept in memory either.
    EXPECT_EQ (readText (file), before);
    EXPECT_EQ (store.getNumPresets(), numFactoryPresets);
    EXPECT_TRUE (store.savePresetAs ("Cut short"));
    // Once the limit is lifted, the same save succeeds and the file matches the dry run's size.
    EXPECT_EQ (file.getSize(), savedSize);
}

TEST_F (PresetStoreOperations, reloadsOnlyWhenTheFileChanged)
{
    state::PresetStore store (processor, file);
    // Nothing has changed since construction.
    EXPECT_FALSE (store.reloadIfChanged());

    state::PresetStore other (processor, file);
    ASSERT_TRUE (other.savePresetAs ("Elsewhere"));
    // The file system may keep whole seconds only: move the time on by hand.
    file.setLastModificationTime (file.getLastModificationTime() + juce::RelativeTime::seconds (5.0));

    // Returns true when it reloaded; a second call then finds nothing newer.
    EXPECT_TRUE (store.reloadIfChanged());
    EXPECT_EQ (store.getPresetNames()[numFactoryPresets], "Elsewhere");
    EXPECT_FALSE (store.reloadIfChanged());
}

TEST_F (PresetStoreOperations, aDamagedFileAtReloadLeavesTheListAsItWas)
{
    state::PresetStore store (processor, file);
    writeRaw (file, damagedText);
    file.setLastModificationTime (file.getLastModificationTime() + juce::RelativeTime::seconds (5.0));

    // The change is seen and reported, but since the file cannot be parsed, the store keeps the
    // list it held before.
    EXPECT_TRUE (store.reloadIfChanged());
    EXPECT_EQ (store.getNumPresets(), numFactoryPresets);
}
// Where the presets file's lock cannot be taken (here a directory stands where its file goes, which
// stops root too), no change runs unlocked: each says it failed and the file stays as it was.
TEST_F (PresetStoreOperations, withoutItsLockNoChangeIsWritten)
{
    {
        state::PresetStore store (processor, file);
        ASSERT_TRUE (store.savePresetAs ("Mine"));
    }
    // A tag that the next construction would renumber and write back.
    auto root = state::PresetStore::parseFactoryPresets();
    root->addChildElement (makeUserPreset ("preset40", "Renumbered").release());
    ASSERT_TRUE (root->writeTo (file, state::PresetStore::getFileFormat()));
    // Putting a directory where the lock file goes means the lock cannot be taken.
    const auto lockFile = state::PresetStore::FileLock::getLockFile (file);
    ASSERT_TRUE (lockFile.deleteFile());
    ASSERT_TRUE (lockFile.createDirectory().wasOk());
    const auto before = readText (file);

    // Confirms the lock really is unavailable before trying the store.
    EXPECT_FALSE (state::PresetStore::FileLock (file).isHeld());

    state::PresetStore store (processor, file);
    // Construction still reads the file and gives "Renumbered" id 24, but without the lock it does
    // not write the renumbered list back.
    EXPECT_EQ (store.getPresetNames()[numFactoryPresets], "Renumbered");
    EXPECT_EQ (readText (file), before);

    // Id 24 is "Renumbered", so the delete below has a real target.
    store.selectPreset (numFactoryPresets + 1);
    EXPECT_FALSE (store.savePresetAs ("Unlocked"));
    EXPECT_EQ (store.getNumPresets(), numFactoryPresets + 1);
    EXPECT_EQ (store.getCurrentPreset(), numFactoryPresets + 1);
    EXPECT_FALSE (store.deleteCurrentPreset());
    EXPECT_EQ (store.getPresetNames()[numFactoryPresets], "Renumbered");
    EXPECT_EQ (readText (file), before);

    // Once the lock path is free again, saving works.
    ASSERT_TRUE (lockFile.deleteRecursively());
    EXPECT_TRUE (store.savePresetAs ("Locked again"));
}

// The lock lives beside the presets file: changing the file leaves nothing behind in the folder
// where JUCE's inter-process locks keep their files (no test writes there), nor anything in the
// presets folder but the file and its lock.
TEST_F (PresetStoreOperations, changesLeaveNothingOutsideThePresetsFolder)
{
    // Lists /var/tmp as full sorted paths, so any entry added or removed there shows up as a
    // difference.
    const auto lockFolderEntries = []
    {
        juce::StringArray names;
        for (const auto& entry :
             juce::RangedDirectoryIterator (juce::File ("/var/tmp"), false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFullPathName());
        names.sort (false);
        return names.joinIntoString ("\n");
    };
    const auto before = lockFolderEntries();

    {
        state::PresetStore store (processor, file);
        ASSERT_TRUE (store.savePresetAs ("Kept"));
        ASSERT_TRUE (store.deleteCurrentPreset());
    }

    EXPECT_EQ (lockFolderEntries(), before);
    juce::StringArray inFolder;
    for (const auto& entry :
         juce::RangedDirectoryIterator (folder.getFolder(), false, "*", juce::File::findFilesAndDirectories))
        inFolder.add (entry.getFile().getFileName());
    inFolder.sort (false);
    // Only the presets file and its lock remain, the lock named by appending ".lock" to the file's
    // name.
    EXPECT_EQ (inFolder.joinIntoString (", "), "presets.xml, presets.xml.lock");
}

// What another instance did to the list between this instance's last read and its save.
struct MeanwhileCase
{
    const char* description;
    // Runs on a second store over the same file, between the first store's last read and its
    // failed save.
    std::function<void (state::PresetStore& other)> change;
    // The current preset's name after the failed save; empty for none.
    juce::String current;
    juce::StringArray userPresets;
};

void PrintTo (const MeanwhileCase& meanwhile, std::ostream* stream)
{
    *stream << meanwhile.description;
}

class PresetStoreFailedSave : public ::testing::TestWithParam<MeanwhileCase>, protected PresetsFolder
{
};

// A save that reads the file again and then cannot write it keeps what the file holds, and the
// current id still names the preset it named before, wherever the other instance left it.
TEST_P (PresetStoreFailedSave, theCurrentIdFollowsItsPresetIntoTheListAsRead)
{
    state::PresetStore store (processor, file);
    for (const auto* name : {"User 1", "User 2", "User 3"})
        ASSERT_TRUE (store.savePresetAs (name));
    // User 1 to User 3 hold ids 24 to 26, and User 2 (id 25) is made current.
    store.selectPreset (numFactoryPresets + 2);
    {
        MultiAudioProcessor elsewhere;
        state::PresetStore other (elsewhere, file);
        // The other store is destroyed at the end of this block, before the save is tried.
        GetParam().change (other);
    }
    const auto inFile = readText (file);

    {
        const FileSizeLimit limit;
        ASSERT_TRUE (limit.isSet());
        // The save reads the file again and then fails to write, so the store is left holding the
        // list it read.
        EXPECT_FALSE (store.savePresetAs ("Not written"));
    }

    const auto names = store.getPresetNames();
    auto expected = factoryPresetNames();
    expected.addArray (GetParam().userPresets);
    EXPECT_EQ (names.joinIntoString (", "), expected.joinIntoString (", "));
    // If the current preset was deleted elsewhere, the id falls to 0. Otherwise it names the same
    // preset at its new position: when User 1 is deleted, User 2 moves from id 25 to id 24.
    if (GetParam().current.isEmpty())
        EXPECT_EQ (store.getCurrentPreset(), 0);
    else
        EXPECT_EQ (names[store.getCurrentPreset() - 1], GetParam().current);
    // The failed save wrote nothing to the file.
    EXPECT_EQ (readText (file), inFile);
}

// Three cases: a preset appended after User 3, User 1 deleted ahead of the current preset, and the
// current preset itself deleted.
const MeanwhileCase meanwhileCases[] = {
    {"savedAnother",
     [] (state::PresetStore& other) { ASSERT_TRUE (other.savePresetAs ("Theirs")); },
     "User 2",
     {"User 1", "User 2", "User 3", "Theirs"}},
    {"deletedAnEarlierOne",
     [] (state::PresetStore& other)
     {
         other.selectPreset (numFactoryPresets + 1);
         ASSERT_TRUE (other.deleteCurrentPreset());
     },
     "User 2",
     {"User 2", "User 3"}},
    {"deletedTheCurrentOne",
     [] (state::PresetStore& other)
     {
         other.selectPreset (numFactoryPresets + 2);
         ASSERT_TRUE (other.deleteCurrentPreset());
     },
     {},
     {"User 1", "User 3"}},
};

INSTANTIATE_TEST_SUITE_P (Meanwhile, PresetStoreFailedSave, ::testing::ValuesIn (meanwhileCases),
                          [] (const auto& test) { return std::string (test.param.description); });
} // namespace
