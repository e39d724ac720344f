// A second process for the presets file tests. It takes a home folder of its own, so every
// instance it builds uses the presets file under that folder, as a DAW's instances do.
//
//   presets_file_worker HOME save COUNT     saves COUNT presets "Saved 1" ..., printing "saved N" for each one
//                                           written and "failed N" for each one reported as not written
//   presets_file_worker HOME load           builds and destroys plug-in instances, makes HOME/loading after
//                                           the first, stops when HOME/stop exists (after a minute at the
//                                           latest) and prints "instances N"
//   presets_file_worker HOME hold           holds the presets file's lock, makes HOME/holding once it holds
//                                           it and lets go when HOME/stop exists (after a minute at the latest)

#include "processor/MultiAudioProcessor.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace
{
int savePresets (int count)
{
    MultiAudioProcessor processor;
    int failed = 0;
    for (int i = 1; i <= count; ++i)
    {
        const auto saved = processor.presetStore.savePresetAs ("Saved " + juce::String (i));
        std::cout << (saved ? "saved " : "failed ") << i << std::endl;
        failed += saved ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
}

int buildInstances (const juce::File& home)
{
    const auto stopFile = home.getChildFile ("stop");
    const auto end = juce::Time::getMillisecondCounter() + 60000;
    int instances = 0;
    while (!stopFile.exists() && juce::Time::getMillisecondCounter() < end)
    {
        {
            MultiAudioProcessor processor;
        }
        if (++instances == 1)
            home.getChildFile ("loading").create();
    }
    std::cout << "instances " << instances << std::endl;
    return stopFile.exists() ? 0 : 1;
}
int holdTheFile (const juce::File& home)
{
    const auto presetFile = MultiAudioProcessor().presetStore.getPresetFile();
    const state::PresetStore::FileLock lock (presetFile);
    if (!lock.isHeld())
        return 1;

    home.getChildFile ("holding").create();
    const auto end = juce::Time::getMillisecondCounter() + 60000;
    while (!home.getChildFile ("stop").exists() && juce::Time::getMillisecondCounter() < end)
        juce::Thread::sleep (10);
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: presets_file_worker HOME save COUNT | HOME load | HOME hold\n";
        return 2;
    }

    // The presets file follows the home folder only while no configuration folder is set.
    setenv ("HOME", argv[1], 1);
    unsetenv ("XDG_CONFIG_HOME");
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    const juce::String mode (argv[2]);
    if (mode == "save" && argc == 4)
        return savePresets (juce::String (argv[3]).getIntValue());
    if (mode == "load")
        return buildInstances (juce::File (juce::String::fromUTF8 (argv[1])));
    if (mode == "hold")
        return holdTheFile (juce::File (juce::String::fromUTF8 (argv[1])));
    std::cerr << "unknown mode " << argv[2] << "\n";
    return 2;
}
