#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Loads a built VST3 bundle through JUCE's own VST3 hosting, the way a DAW does, and runs
// audio, parameters and state through the plug-in's host-facing interface only.
class HeadlessHost
{
public:
    HeadlessHost();
    ~HeadlessHost();

    // Loads the first plug-in class of the bundle; on failure returns false and says why.
    bool load (const juce::File& bundle, double sampleRate, int blockSize, juce::String& error);

    juce::AudioPluginInstance& getPlugin() { return *plugin; }
    const juce::PluginDescription& getDescription() const { return description; }

    // VST3 knows parameters by number only: JUCE's adapter numbers each parameter by a hash of
    // its identifier, which is how an identifier is found again from the host's side.
    juce::AudioProcessorParameter* findParameter (const juce::String& identifier) const;
    static juce::String vst3ParameterId (const juce::String& identifier);

    // Sets a parameter to a normalised value (0 to 1); the plug-in receives it with the next block.
    bool setParameter (const juce::String& identifier, float normalisedValue);

    // Stereo in, stereo out: prepares the plug-in for this rate and largest block size.
    void prepare (double sampleRate, int blockSize);

    // Processes the buffer in place, block by block; the buffer must have two channels.
    void process (juce::AudioBuffer<float>& buffer);

    juce::MemoryBlock saveState();
    void restoreState (const juce::MemoryBlock& state);

private:
    juce::VST3PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::PluginDescription description;
    int preparedBlockSize = 0;
};
