/*
 * Loads and drives a plug-in. `load` finds the bundle's plug-in classes through the VST3 format,
 * creates an instance of the first and prepares it. `prepare` stores the block size that `process`
 * later uses to cut any buffer into blocks, so `process` does nothing until `prepare` has run. The
 * parameter, processing and state calls do nothing, or return null or false, while no plug-in is
 * loaded.
 */
#include "HeadlessHost.h"

HeadlessHost::HeadlessHost() = default;

HeadlessHost::~HeadlessHost()
{
    // Resources are released only when an instance exists; the unique_ptr member then destroys the
    // instance after this body.
    if (plugin != nullptr)
        plugin->releaseResources();
}

bool HeadlessHost::load (const juce::File& bundle, double sampleRate, int blockSize, juce::String& error)
{
    if (!bundle.exists())
    {
        error = "no plug-in bundle at " + bundle.getFullPathName();
        return false;
    }

    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());
    if (found.isEmpty())
    {
        error = "no VST3 plug-in found in " + bundle.getFullPathName();
        return false;
    }

    // Only the first class found is used, in the order the format reported them.
    description = *found.getFirst();
    // The format may fill `error` itself; the fallback message below is used only when it left
    // `error` empty.
    plugin = format.createInstanceFromDescription (description, sampleRate, blockSize, error);
    if (plugin == nullptr)
    {
        if (error.isEmpty())
            error = "the plug-in could not be instantiated";
        return false;
    }

    prepare (sampleRate, blockSize);
    return true;
}

juce::String HeadlessHost::vst3ParameterId (const juce::String& identifier)
{
    // JUCE's adapter clears the top bit so that hosts which take the number as signed see it positive.
    const auto hash = static_cast<juce::uint32> (identifier.hashCode()) & 0x7fffffffu;
    // Example: a hash whose unsigned value is 0x80000001 becomes 1 after the mask and is returned
    // as the text "1", which findParameter compares with each parameter's ID string.
    return juce::String (hash);
}

juce::AudioProcessorParameter* HeadlessHost::findParameter (const juce::String& identifier) const
{
    if (plugin == nullptr)
        return nullptr;
    const auto wanted = vst3ParameterId (identifier);
    // Parameters that are not HostedAudioProcessorParameter have no ID to compare and are skipped;
    // the first match is returned.
    for (auto* parameter : plugin->getParameters())
        if (auto* withId = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            if (withId->getParameterID() == wanted)
                return parameter;
    return nullptr;
}

bool HeadlessHost::setParameter (const juce::String& identifier, float normalisedValue)
{
    auto* parameter = findParameter (identifier);
    // A NaN is refused because it would pass through jlimit unchanged, as no comparison with it
    // holds.
    if (parameter == nullptr || !std::isfinite (normalisedValue))
        return false;
    // Finite values outside the range are clamped, so 1.3 is sent as 1.
    parameter->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, normalisedValue));
    return true;
}

void HeadlessHost::prepare (double sampleRate, int blockSize)
{
    if (plugin == nullptr)
        return;
    // Releasing first lets the layout, rate and block size change on a plug-in that load or an
    // earlier prepare already readied.
    plugin->releaseResources();
    auto layout = plugin->getBusesLayout();
    // Only the first input and output bus are made stereo; any further buses keep their layout.
    if (!layout.inputBuses.isEmpty())
        layout.inputBuses.getReference (0) = juce::AudioChannelSet::stereo();
    if (!layout.outputBuses.isEmpty())
        layout.outputBuses.getReference (0) = juce::AudioChannelSet::stereo();
    plugin->setBusesLayout (layout);
    plugin->setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin->prepareToPlay (sampleRate, blockSize);
    // process cuts buffers into slices of this length; it stays 0, and process does nothing, until
    // prepare has run.
    preparedBlockSize = blockSize;
}

void HeadlessHost::process (juce::AudioBuffer<float>& buffer)
{
    if (plugin == nullptr || preparedBlockSize <= 0)
        return;
    juce::MidiBuffer midi;
    // Example: 1000 samples with a block size of 512 are processed as blocks of 512 and 488
    // samples, at offsets 0 and 512.
    for (int start = 0; start < buffer.getNumSamples(); start += preparedBlockSize)
    {
        const auto length = juce::jmin (preparedBlockSize, buffer.getNumSamples() - start);
        // This buffer refers to the caller's channel data from `start` on, so whatever the plug-in
        // writes lands in `buffer` in place.
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start, length);
        plugin->processBlock (block, midi);
    }
}

juce::MemoryBlock HeadlessHost::saveState()
{
    juce::MemoryBlock state;
    if (plugin != nullptr)
        plugin->getStateInformation (state);
    return state;
}

void HeadlessHost::restoreState (const juce::MemoryBlock& state)
{
    if (plugin != nullptr)
        plugin->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}
