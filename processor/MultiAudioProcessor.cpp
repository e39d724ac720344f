#include "MultiAudioProcessor.h"
#include "ParameterIds.h"
#include "ParameterLayout.h"
#include "SavedState.h"
#include "editor/MultiAudioEditor.h"

#include <cmath>

namespace
{
constexpr double outputRampSeconds = 0.05;
// How often the message thread looks for work that other threads left to it.
constexpr int messageThreadPollsPerSecond = 20;
const juce::Colour missingCrossoverColour{0xffc0c0c0};

// The count truncated toward zero and bounded by the crossover records; a host can hand over
// NaN, which has no integer value, so the count then stays as it is.
bool isPlotOn (const std::atomic<float>* plotValue)
{
    return plotValue != nullptr && plotValue->load() >= 0.5f;
}

// The audio path feeds an analyser only for a plot value of exactly 1.
bool isPlotFeeding (const std::atomic<float>* plotValue)
{
    return plotValue != nullptr && plotValue->load() == 1.0f;
}

size_t crossoverCountFromValue (float value, size_t current)
{
    if (std::isnan (value))
        return current;
    return static_cast<size_t> (juce::jlimit (0.0f, static_cast<float> (numCrossovers), std::trunc (value)));
}
} // namespace

MultiAudioProcessor::MultiAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, &undoManager, "PARAMS", createParameterLayout())
{
    takeRawParameterValues();
    outputGain.setRampDurationSeconds (outputRampSeconds);

    bands = makeDefaultBands();
    for (size_t i = 0; i < numBands; ++i)
        for (const auto& id : {typeId (i), mixId (i), compgainId (i), gainId (i), activeId (i), realActiveId (i),
                               soloId (i), frequencyLowpassId (i), frequencyHighpassId (i), oversamplingId (i)})
            parameters.addParameterListener (id, this);

    crossovers = makeDefaultCrossovers();
    for (size_t j = 0; j < numCrossovers; ++j)
        parameters.addParameterListener (frequencyCrossoverId (j), this);

    for (size_t i = 0; i < numBands; ++i)
        bandParameters[i] = {parameters.getParameter (activeId (i)),
                             parameters.getParameter (realActiveId (i)),
                             parameters.getParameter (soloId (i)),
                             parameters.getParameter (typeId (i)),
                             parameters.getParameter (oversamplingId (i)),
                             parameters.getParameter (mixId (i)),
                             parameters.getParameter (compgainId (i)),
                             parameters.getParameter (gainId (i)),
                             parameters.getParameter (frequencyLowpassId (i)),
                             parameters.getParameter (frequencyHighpassId (i))};
    for (size_t j = 0; j < numCrossovers; ++j)
        crossoverParameters[j] = parameters.getParameter (frequencyCrossoverId (j));

    for (const auto& id : {ParameterIds::output, ParameterIds::outputMix, ParameterIds::bypass,
                           ParameterIds::outputPlot, ParameterIds::inputPlot, juce::String ("numCrossovers")})
        parameters.addParameterListener (id, this);

    parameters.state = juce::ValueTree ("QELB-MULTI");
    if (juce::MessageManager::existsAndIsCurrentThread())
        messageThread = juce::Thread::getCurrentThreadId();
    {
        const juce::ScopedLock lock (settingsLock);
        copyRecordsForMessageThread();
    }
    messageThreadWork.startTimerHz (messageThreadPollsPerSecond);
}

MultiAudioProcessor::~MultiAudioProcessor()
{
    messageThreadWork.stopTimer();
    inputAnalyser.stopAnalysis();
    outputAnalyser.stopAnalysis();
}

const juce::String MultiAudioProcessor::getName() const
{
    return "QELB-MULTI";
}

// JUCE 7's AAX adapter names the plug-in by these names after its own name, where JUCE 6 added
// the description itself; answering it here keeps the names an AAX host lists the same.
juce::StringArray MultiAudioProcessor::getAlternateDisplayNames() const
{
    return {getName(), "Multiband Saturator"};
}

void MultiAudioProcessor::takeRawParameterValues()
{
    bypassValue = parameters.getRawParameterValue (ParameterIds::bypass);
    inputPlotValue = parameters.getRawParameterValue (ParameterIds::inputPlot);
    outputPlotValue = parameters.getRawParameterValue (ParameterIds::outputPlot);
    outputLevelValue = parameters.getRawParameterValue (ParameterIds::output);
}

void MultiAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const juce::ScopedLock lock (settingsLock);
    crossoverCount =
        crossoverCountFromValue (parameters.getRawParameterValue ("numCrossovers")->load(), crossoverCount);
    takeRawParameterValues();
    currentSampleRate = sampleRate;

    const juce::dsp::ProcessSpec spec{sampleRate, static_cast<juce::uint32> (juce::jmax (0, samplesPerBlock)),
                                      static_cast<juce::uint32> (getTotalNumOutputChannels())};
    engine.setCrossoverCount (static_cast<int> (crossoverCount));
    updateCrossoverFilters();
    for (size_t band = 0; band < numBands; ++band)
        pushBandSettings (band);
    outputGain.setGainDecibels (parameters.getRawParameterValue (ParameterIds::output)->load());
    engine.prepare (spec);
    outputGain.prepare (spec);

    inputAnalyser.configure (static_cast<int> (sampleRate), static_cast<float> (sampleRate));
    outputAnalyser.configure (static_cast<int> (sampleRate), static_cast<float> (sampleRate));
    // releaseResources stopped the threads; a plot still switched on would otherwise freeze.
    if (isPlotOn (inputPlotValue))
        inputAnalyser.startAnalysis();
    if (isPlotOn (outputPlotValue))
        outputAnalyser.startAnalysis();
    recordsChanged();
}

void MultiAudioProcessor::releaseResources()
{
    inputAnalyser.stopAnalysis();
    outputAnalyser.stopAnalysis();
}

void MultiAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    if (bypassValue->load() != 0.0f)
        return;

    // Level changes from other threads reach the gain stage here, on the audio thread.
    outputGain.setGainDecibels (outputLevelValue->load());

    if (isPlotFeeding (inputPlotValue))
        inputAnalyser.pushBlock (buffer, getTotalNumInputChannels());

    const auto numChannels =
        juce::jmin (buffer.getNumChannels(), juce::jmax (getTotalNumInputChannels(), getTotalNumOutputChannels()));
    juce::dsp::AudioBlock<float> block (buffer.getArrayOfWritePointers(), static_cast<size_t> (numChannels),
                                        static_cast<size_t> (buffer.getNumSamples()));
    engine.process (juce::dsp::ProcessContextReplacing<float> (block));
    outputGain.process (juce::dsp::ProcessContextReplacing<float> (block));

    if (isPlotFeeding (outputPlotValue))
        outputAnalyser.pushBlock (buffer, getTotalNumOutputChannels());
}

void MultiAudioProcessor::reset()
{
    engine.reset();
    outputGain.reset();
}

void MultiAudioProcessor::updateCrossoverFilters()
{
    int rank = 0;
    for (auto& crossover : crossovers)
    {
        crossover.activeIndex = crossover.active ? rank++ : -1;
        if (crossover.active && static_cast<size_t> (crossover.activeIndex) < crossoverCount)
            engine.setCrossoverFrequency (static_cast<size_t> (crossover.activeIndex), crossover.frequency);
    }

    for (size_t band = 0; band < bands.size(); ++band)
        engine.setBandEnabled (band, bands[band].enabled);
}

void MultiAudioProcessor::pushBandSettings (size_t index)
{
    if (currentSampleRate <= 0.0 || index >= bands.size())
        return;

    const auto& band = bands[index];
    engine.setBandType (index, band.type);
    engine.setBandMixPercent (index, band.mix);
    engine.setBandRealActive (index, band.real_active);
    engine.setBandCompensationGain (index, band.compgain);
    engine.setBandDriveGain (index, band.gain);
    engine.setBandActive (index, band.active);
    engine.setBandSolo (index, band.solo);
    engine.setBandLowPass (index, band.lowpass);
    engine.setBandHighPass (index, band.highpass);
    engine.setBandOversampling (index, band.oversampling);
}

juce::AudioProcessorEditor* MultiAudioProcessor::createEditor()
{
    return new MultiAudioEditor (*this);
}

// VST3 hosts list the one program and expect it to have a name.
const juce::String MultiAudioProcessor::getProgramName (int index)
{
    return index == 0 ? "Default" : "";
}

void MultiAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // The state tree alone lags behind until the parameter tree's timer runs on the message
    // thread; the copy is flushed, so a save right after a change holds the new value.
    juce::MemoryOutputStream stream (destination, false);
    SavedState::copyForSaving (parameters).writeToStream (stream);
}

void MultiAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 0 || !SavedState::isWellFormedValueTree (data, static_cast<size_t> (sizeInBytes)))
        return;

    const auto restored = juce::ValueTree::readFromData (data, static_cast<size_t> (sizeInBytes));
    if (!restored.isValid())
        return;
    // JUCE 7 restores in the saved tree's child order and leaves parameters missing from it
    // at their current values; the normalised tree restores in identifier order with defaults.
    parameters.replaceState (SavedState::normaliseForParameters (restored, *this));
}

// The engine handles at most two channels, so wider layouts are refused even when both sides match.
bool MultiAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    return input == layout.getMainOutputChannelSet() &&
           (input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo());
}

const BandSettings* MultiAudioProcessor::getBandSettings (size_t index) const
{
    return index < numBands ? &messageThreadRecords.bands[index] : nullptr;
}

const CrossoverSettings* MultiAudioProcessor::getCrossoverSettings (size_t index) const
{
    return index < numCrossovers ? &messageThreadRecords.crossovers[index] : nullptr;
}

juce::Colour MultiAudioProcessor::getCrossoverColour (size_t index) const
{
    return index < numCrossovers ? messageThreadRecords.crossovers[index].colour : missingCrossoverColour;
}

bool MultiAudioProcessor::takeAnalyserNewData()
{
    // Only one flag is taken per call, so a pending output flag survives for the next poll.
    return inputAnalyser.takeNewDataFlag() || outputAnalyser.takeNewDataFlag();
}

void MultiAudioProcessor::createAnalyserPath (juce::Path& path, juce::Rectangle<int> bounds, float lowestFrequency,
                                              bool input)
{
    auto& analyser = input ? inputAnalyser : outputAnalyser;
    analyser.buildSpectrumPath (path, bounds.toFloat(), lowestFrequency);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MultiAudioProcessor();
}
