#pragma once

#include <juce_core/juce_core.h>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder()
    {
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    juce::File getChildFile (const juce::String& name) const { return folder.getChildFile (name); }
    const juce::File& getFolder() const { return folder; }

private:
    const juce::File folder = juce::File::createTempFile ("presets-test");
};

// The factory presets' names in list order, exactly as they are shown.
inline const juce::StringArray& factoryPresetNames()
{
    static const juce::StringArray names{
        "Load preset...",       "Bass - Clarity",      "Bass - Fuzz",        "Bass - Growl",       "Dums - Lift",
        "Drums - Presence",     "Drums - Punch",       "Drums - Sizzle",     "Guitar - Crush",     "Guitar - Metal",
        "Guitar - Presence",    "Guitar - Slide",      "Guitar - Warm",      "Guitar - Overdrive", "Vocal - Lift",
        "Vocal - Presence",     "Vocal -Overdrive",    "Vocal - Sizzle",     "Vocal - Subtle",     "Mastering - Garage",
        "Mastering - Emphasis", "Mastering - Shimmer", "Mastering - Velvet",
    };
    return names;
}
