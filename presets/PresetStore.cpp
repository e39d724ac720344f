#include "PresetStore.h"
#include "ParameterSnapshot.h"
#include "processor/MultiAudioProcessor.h"

#include <BinaryData.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#if !JUCE_WINDOWS
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace state
{
namespace
{
const juce::Identifier presetNameAttribute{"presetName"};
// How long a change of the presets file waits for another instance's change to finish.
constexpr int fileLockTimeoutMilliseconds = 2000;
// How often a change waiting for another process's tries the lock again.
constexpr int lockPollMilliseconds = 5;

// The turn of this process's instances at the presets files. A condition variable rather than a
// timed mutex: ThreadSanitizer does not see a timed mutex taken, and polling a plain one lets a
// busy instance take every turn.
class ProcessTurn
{
public:
    static ProcessTurn& get()
    {
        static ProcessTurn turn;
        return turn;
    }

    bool take (std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock<std::mutex> lock (mutex);
        if (!released.wait_until (lock, deadline, [this] { return !taken; }))
            return false;
        taken = true;
        return true;
    }

    void give()
    {
        {
            const std::lock_guard<std::mutex> lock (mutex);
            taken = false;
        }
        released.notify_one();
    }

private:
    std::mutex mutex;
    std::condition_variable released;
    bool taken = false;
};

juce::String presetTag (int number)
{
    return "preset" + juce::String (number);
}

// Only an element that still is the factory preset of its tag gives way to the
// current factory list; a user's preset that happens to carry a factory tag is kept.
bool isFactoryEntry (const juce::XmlElement& child, const juce::XmlElement& factory)
{
    for (const auto* entry : factory.getChildIterator())
        if (entry->getTagName() == child.getTagName())
            return entry->getStringAttribute (presetNameAttribute) == child.getStringAttribute (presetNameAttribute);
    return false;
}

// Appends the user's presets of a file to the factory list, in their order and
// numbered on from the factory presets.
void mergeUserPresets (juce::XmlElement& merged, const juce::XmlElement& file)
{
    const juce::XmlElement factory (merged);
    for (const auto* child : file.getChildIterator())
    {
        if (child->isTextElement() || isFactoryEntry (*child, factory))
            continue;

        auto* kept = merged.createNewChildElement (presetTag (merged.getNumChildElements() + 1));
        for (int i = 0; i < child->getNumAttributes(); ++i)
            kept->setAttribute (child->getAttributeName (i), child->getAttributeValue (i));
    }
}

// The position of the element at the given position when it still is the target, else of the
// first element equal to it, else -1: another instance may have moved or removed it meanwhile.
int findPreset (const juce::XmlElement& presets, const juce::XmlElement& target, int position)
{
    if (const auto* atPosition = presets.getChildElement (position);
        atPosition != nullptr && atPosition->isEquivalentTo (&target, false))
        return position;

    int index = 0;
    for (const auto* child : presets.getChildIterator())
    {
        if (child->isEquivalentTo (&target, false))
            return index;
        ++index;
    }
    return -1;
}
} // namespace

PresetStore::FileLock::FileLock (const juce::File& presetFile)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds (fileLockTimeoutMilliseconds);
    const juce::String keptLocked =
        "Another instance kept the presets file " + presetFile.getFullPathName() + " locked";
    if (!ProcessTurn::get().take (deadline))
    {
        juce::Logger::writeToLog (keptLocked);
        return;
    }

    auto failure = keptLocked;
#if JUCE_WINDOWS
    interProcessLock = std::make_unique<juce::InterProcessLock> (
        "Tarnwell-QELB-MULTI-presets-" + juce::String::toHexString (presetFile.getFullPathName().hashCode64()));
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds> (deadline - std::chrono::steady_clock::now());
    held = interProcessLock->enter (static_cast<int> (std::max (left.count(), decltype (left.count()) (1))));
#else
    // Unlike JUCE's inter-process lock, flock says when its file cannot be opened, and it locks an
    // open file rather than the process. A read-only descriptor can lock, whoever made the file.
    const auto lockFile = getLockFile (presetFile);
    if (const auto folder = lockFile.getParentDirectory().createDirectory(); folder.failed())
        failure = "Could not make the presets folder: " + folder.getErrorMessage();
    else if ((descriptor = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644)) < 0)
        failure = "Could not open the presets file's lock " + lockFile.getFullPathName() + ": " +
                  juce::String (std::strerror (errno));

    while (descriptor >= 0 && !held)
    {
        if (::flock (descriptor, LOCK_EX | LOCK_NB) == 0)
            held = true;
        else if (errno != EWOULDBLOCK && errno != EINTR)
            failure = "Could not lock " + lockFile.getFullPathName() + ": " + juce::String (std::strerror (errno));
        else if (std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for (std::chrono::milliseconds (lockPollMilliseconds));
            continue;
        }

        if (!held)
        {
            ::close (descriptor);
            descriptor = -1;
        }
    }
#endif
    if (!held)
    {
        ProcessTurn::get().give();
        juce::Logger::writeToLog (failure);
    }
}

PresetStore::FileLock::~FileLock()
{
    if (!held)
        return;
#if JUCE_WINDOWS
    interProcessLock->exit();
#else
    // Closing the only descriptor of the open file releases its lock.
    ::close (descriptor);
#endif
    ProcessTurn::get().give();
}

juce::File PresetStore::FileLock::getLockFile (const juce::File& presetFile)
{
    return presetFile.getSiblingFile (presetFile.getFileName() + ".lock");
}

PresetStore::PresetStore (MultiAudioProcessor& owner, const juce::String& fileName)
    : PresetStore (owner, locatePresetFile (makeOptions(), fileName))
{
}

PresetStore::PresetStore (MultiAudioProcessor& owner, const juce::File& file)
    : options (makeOptions()), processor (&owner), presetFile (file)
{
    const FileLock lock (presetFile);
    auto merged = parseFactoryPresets();
    if (presetFile.existsAsFile())
        if (auto fromFile = juce::parseXML (presetFile))
            mergeUserPresets (*merged, *fromFile);

    // Without a writable file, or with the file locked too long, the factory and user presets
    // still stay in the list; the file is left as it is.
    if (!(lock.isHeld() && writeElement (*merged) && loadPresetFile()))
        presets = *merged;

    lastModificationTime = readLastModificationTime();
}

juce::PropertiesFile::Options PresetStore::makeOptions()
{
    juce::PropertiesFile::Options defaults;
    defaults.osxLibrarySubFolder = "Application Support/Tarnwell Audio Tools";
    return defaults;
}

juce::File PresetStore::locatePresetFile (const juce::PropertiesFile::Options& settings, const juce::String& fileName)
{
#if JUCE_LINUX || JUCE_BSD
    // JUCE's default settings file on Linux is a dot-file in the home folder, whose
    // parent is no application-data folder; use the user's configuration folder.
    juce::ignoreUnused (settings);
    auto dataFolder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    const auto configHome = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    if (juce::File::isAbsolutePath (configHome))
        dataFolder = juce::File (configHome);
    return dataFolder.getChildFile ("Local/Tarnwell Audio Tools").getChildFile (fileName);
#else
    const auto parent = settings.getDefaultFile().getParentDirectory();
    return juce::File (parent.getFullPathName() + "/Local/Tarnwell Audio Tools/" + fileName);
#endif
}

std::unique_ptr<juce::XmlElement> PresetStore::parseFactoryPresets()
{
    return juce::parseXML (juce::String::fromUTF8 (BinaryData::FactoryPresets_xml, BinaryData::FactoryPresets_xmlSize));
}

int PresetStore::getNumFactoryPresets()
{
    static const int count = []
    {
        const auto factory = parseFactoryPresets();
        return factory != nullptr ? factory->getNumChildElements() : 0;
    }();
    return count;
}

juce::XmlElement::TextFormat PresetStore::getFileFormat()
{
    juce::XmlElement::TextFormat format;
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";
    return format;
}

bool PresetStore::loadPresetFile()
{
    auto fromFile = juce::parseXML (presetFile);
    if (fromFile == nullptr)
        return false;

    presets = *fromFile;
    return true;
}

bool PresetStore::writePresetFile()
{
    return writeElement (presets);
}

bool PresetStore::createPresetFile()
{
    // An empty file made in advance would outlive a failed write and then fail to parse.
    return presetFile != juce::File() && presetFile.getParentDirectory().createDirectory().wasOk();
}

bool PresetStore::writeElement (const juce::XmlElement& element)
{
    if (createPresetFile() && !presetFile.isDirectory() && keepDamagedFile() && writeWhole (element))
        return true;

    juce::Logger::writeToLog ("Could not write the presets file " + presetFile.getFullPathName());
    return false;
}

bool PresetStore::writeWhole (const juce::XmlElement& element) const
{
    // The text goes to a temporary file that replaces the presets file only once all of it is
    // there, so a failed write leaves the previous file whole. JUCE's own XmlElement::writeTo
    // takes a write that a full disk or a size limit cuts short at its end for a success.
    const auto text = element.toString (getFileFormat());
    const auto size = text.getNumBytesAsUTF8();
    const juce::TemporaryFile temporary (presetFile);
    {
        juce::FileOutputStream stream (temporary.getFile());
        if (!stream.openedOk() || !stream.write (text.toRawUTF8(), size))
            return false;
        stream.flush();
        if (stream.getStatus().failed())
            return false;
    }
    return temporary.getFile().getSize() == static_cast<juce::int64> (size) &&
           temporary.overwriteTargetFileWithTemporary();
}

bool PresetStore::keepDamagedFile()
{
    if (!presetFile.existsAsFile() || presetFile.getSize() == 0 || juce::parseXML (presetFile) != nullptr)
        return true;

    auto kept = presetFile.getSiblingFile (presetFile.getFileName() + ".damaged");
    for (int number = 2; kept.exists(); ++number)
        kept = presetFile.getSiblingFile (presetFile.getFileName() + ".damaged-" + juce::String (number));
    if (!presetFile.moveFileTo (kept))
        return false;

    keptDamagedFile = kept;
    juce::Logger::writeToLog ("The presets file " + presetFile.getFullPathName() +
                              " could not be read; it is kept as " + kept.getFullPathName());
    return true;
}

juce::int64 PresetStore::readLastModificationTime() const
{
    return presetFile.getLastModificationTime().toMilliseconds();
}

bool PresetStore::reloadIfChanged()
{
    if (readLastModificationTime() == lastModificationTime)
        return false;

    loadPresetFile();
    lastModificationTime = readLastModificationTime();
    return true;
}

void PresetStore::selectPreset (int id)
{
    if (id != currentPreset && id >= 1 && id <= getNumPresets())
    {
        const juce::XmlElement chosen (*presets.getChildElement (id - 1));
        applyParameters (chosen, *processor);
    }
    currentPreset = id;
}

bool PresetStore::savePresetAs (const juce::String& name)
{
    auto added = std::make_unique<juce::XmlElement> (makeNextPresetTag());
    captureParameters (*processor, *added);
    added->setAttribute (presetNameAttribute, name);

    const FileLock lock (presetFile);
    if (!lock.isHeld())
        return false;

    const auto current = copyCurrentPreset();
    loadPresetFile();
    added->setTagName (makeNextPresetTag());
    auto* saved = added.get();
    presets.addChildElement (added.release());
    if (!writePresetFile())
    {
        // The list holds only what the file holds, so a later change cannot write the lost
        // preset back or take it for another one. Another instance may have moved or removed the
        // current preset in the file meanwhile: the id follows the preset, not its old position.
        presets.removeChildElement (saved, true);
        if (current != nullptr)
            currentPreset = findPreset (presets, *current, currentPreset - 1) + 1;
        return false;
    }
    currentPreset = getNumPresets();
    return true;
}

bool PresetStore::deleteCurrentPreset()
{
    // Read the file first, so presets other instances saved meanwhile are not wiped.
    const auto target = copyCurrentPreset();

    const FileLock lock (presetFile);
    if (!lock.isHeld())
        return false;

    loadPresetFile();
    if (target != nullptr)
        if (const auto found = findPreset (presets, *target, currentPreset - 1); found >= 0)
            presets.removeChildElement (presets.getChildElement (found), true);

    return writePresetFile();
}

std::unique_ptr<juce::XmlElement> PresetStore::copyCurrentPreset() const
{
    if (currentPreset < 1 || currentPreset > getNumPresets())
        return {};
    return std::make_unique<juce::XmlElement> (*presets.getChildElement (currentPreset - 1));
}

juce::StringArray PresetStore::getPresetNames() const
{
    juce::StringArray names;
    for (const auto* child : presets.getChildIterator())
    {
        const auto name = child->getStringAttribute (presetNameAttribute);
        names.add (name.isEmpty() ? "(Unnamed preset)" : name);
    }
    return names;
}

int PresetStore::getNumPresets() const
{
    return presets.getNumChildElements();
}

juce::String PresetStore::makeNextPresetTag() const
{
    return presetTag (getNumPresets() + 1);
}
} // namespace state
