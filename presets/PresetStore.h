#pragma once

#include <juce_data_structures/juce_data_structures.h>

class MultiAudioProcessor;

namespace state
{
// The presets of one plug-in instance, factory presets first and the user's after
// them, mirroring the presets file that every instance of both modules shares.
// A preset id is the 1-based position of its element in the list.
class PresetStore
{
public:
    // fileName is relative to the vendor's folder in the user's application data.
    PresetStore (MultiAudioProcessor& owner, const juce::String& fileName);
    // A store on the given file: tests and tools keep away from the user's own file.
    PresetStore (MultiAudioProcessor& owner, const juce::File& file);

    // Reads the file; when it does not parse, the list stays as it was. True when it parsed.
    bool loadPresetFile();
    // Writes the list through a temporary file; false when the file could not be written.
    bool writePresetFile();
    // Creates the folders the file goes into (never the file itself).
    bool createPresetFile();
    // Reloads the file when another instance has written it since the last test.
    bool reloadIfChanged();

    void selectPreset (int id);
    // Each change of the file reads it, merges and writes it back while no other instance can.
    // False when the preset could not be written, or the file's lock could not be taken: the
    // list then holds no new preset and the current id still names the current preset (0 when
    // another instance removed it meanwhile).
    bool savePresetAs (const juce::String& name);
    // False when the file could not be written or its lock not taken; the preset is then still in the file.
    bool deleteCurrentPreset();

    juce::StringArray getPresetNames() const;
    int getNumPresets() const;
    int getCurrentPreset() const { return currentPreset; }
    void setCurrentPreset (int id) { currentPreset = id; }
    juce::String makeNextPresetTag() const;

    const juce::XmlElement& getPresets() const { return presets; }
    const juce::File& getPresetFile() const { return presetFile; }
    // A presets file that did not parse is renamed and kept beside the new one.
    bool hasKeptDamagedFile() const { return keptDamagedFile != juce::File(); }
    const juce::File& getKeptDamagedFile() const { return keptDamagedFile; }

    // Serialises the read-merge-write of one presets file across every instance of every
    // process; gives up after a short wait. The lock is a file beside the presets file, so it
    // lives where the presets do and nowhere else. Not held when its file cannot be opened or
    // locked: a change then says that it failed, as when another instance keeps it too long.
    class FileLock
    {
    public:
        explicit FileLock (const juce::File& presetFile);
        ~FileLock();
        bool isHeld() const { return held; }

        // The file whose lock stands for the presets file's.
        static juce::File getLockFile (const juce::File& presetFile);

    private:
        bool held = false;
#if JUCE_WINDOWS
        // Windows' named mutex says when it cannot be taken.
        std::unique_ptr<juce::InterProcessLock> interProcessLock;
#else
        int descriptor = -1;
#endif

        JUCE_DECLARE_NON_COPYABLE (FileLock)
    };

    static std::unique_ptr<juce::XmlElement> parseFactoryPresets();
    // The factory presets come first in every list: ids 1 to this number.
    static int getNumFactoryPresets();
    // The text layout of every presets file: JUCE's default header, CR LF, wrapped at 60.
    static juce::XmlElement::TextFormat getFileFormat();

private:
    static juce::PropertiesFile::Options makeOptions();
    static juce::File locatePresetFile (const juce::PropertiesFile::Options& options, const juce::String& fileName);

    // A copy of the current preset's element, or null when the current id names none.
    std::unique_ptr<juce::XmlElement> copyCurrentPreset() const;
    bool writeElement (const juce::XmlElement& element);
    bool writeWhole (const juce::XmlElement& element) const;
    bool keepDamagedFile();
    juce::int64 readLastModificationTime() const;

    juce::PropertiesFile::Options options;
    MultiAudioProcessor* processor;
    juce::XmlElement presets{"PRESETS"};
    juce::File presetFile;
    int currentPreset = 0;
    juce::int64 lastModificationTime = 0;
    juce::File keptDamagedFile;

    JUCE_DECLARE_NON_COPYABLE (PresetStore)
};
} // namespace state
