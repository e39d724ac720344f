#include "MultiAudioProcessor.h"
#include "ParameterIds.h"
#include "ParameterLayout.h"
#include "SavedState.h"

namespace
{
bool isPlotOn (const std::atomic<float>* plotValue) { return plotValue != nullptr && plotValue->load() >= 0.5f; }

// The audio path feeds an analyser only for a plot value of exactly 1.
bool isPlotFeeding (const std::atomic<float>* plotValue) { return plotValue != nullptr && plotValue->load() == 1.0f; }
} // namespace

MultiAudioProcessor::MultiAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, &undoManager, "PARAMS", createParameterLayout())
{
    bypassValue = parameters.getRawParameterValue (ParameterIds::bypass);
    inputPlotValue = parameters.getRawParameterValue (ParameterIds::inputPlot);
    outputPlotValue = parameters.getRawParameterValue (ParameterIds::outputPlot);
    outputGain.setRampDurationSeconds (0.05);
    bands = makeDefaultBands();
    crossovers = makeDefaultCrossovers();
    parameters.addParameterListener (ParameterIds::output, this);
    parameters.state = juce::ValueTree ("QELB-MULTI");
}

MultiAudioProcessor::~MultiAudioProcessor()
{
    inputAnalyser.stopAnalysis();
    outputAnalyser.stopAnalysis();
}

const juce::String MultiAudioProcessor::getName() const { return "QELB-MULTI"; }

void MultiAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    currentSampleRate = sampleRate;
    const juce::dsp::ProcessSpec spec { sampleRate, static_cast<juce::uint32> (samplesPerBlock),
                                        static_cast<juce::uint32> (getTotalNumOutputChannels()) };
    outputGain.setGainDecibels (parameters.getRawParameterValue (ParameterIds::output)->load());
    outputGain.prepare (spec);

    inputAnalyser.configure (static_cast<int> (sampleRate), static_cast<float> (sampleRate));
    outputAnalyser.configure (static_cast<int> (sampleRate), static_cast<float> (sampleRate));
    // releaseResources stopped the threads; a plot still switched on would otherwise freeze.
    if (isPlotOn (inputPlotValue))
        inputAnalyser.startAnalysis();
    if (isPlotOn (outputPlotValue))
        outputAnalyser.startAnalysis();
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

    if (isPlotFeeding (inputPlotValue))
        inputAnalyser.pushBlock (buffer, getTotalNumInputChannels());

    juce::dsp::AudioBlock<float> block (buffer);
    outputGain.process (juce::dsp::ProcessContextReplacing<float> (block));

    if (isPlotFeeding (outputPlotValue))
        outputAnalyser.pushBlock (buffer, getTotalNumOutputChannels());
}

void MultiAudioProcessor::reset() { outputGain.reset(); }

juce::AudioProcessorEditor* MultiAudioProcessor::createEditor() { return new juce::GenericAudioProcessorEditor (*this); }

const juce::String MultiAudioProcessor::getProgramName (int) { return "Default"; }

void MultiAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // The state tree alone lags behind until the parameter tree's timer runs on the message
    // thread; the copy is flushed, so a save right after a change holds the new value.
    juce::MemoryOutputStream stream (destination, false);
    SavedState::copyForSaving (parameters).writeToStream (stream);
}

void MultiAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 0 || ! SavedState::isWellFormedValueTree (data, static_cast<size_t> (sizeInBytes)))
        return;

    const auto restored = juce::ValueTree::readFromData (data, static_cast<size_t> (sizeInBytes));
    if (! restored.isValid())
        return;
    // JUCE 7 restores in the saved tree's child order and leaves parameters missing from it
    // at their current values; the normalised tree restores in identifier order with defaults.
    parameters.replaceState (SavedState::normaliseForParameters (restored, *this));
}

bool MultiAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto input = layout.getMainInputChannelSet();
    return input == layout.getMainOutputChannelSet()
           && (input == juce::AudioChannelSet::mono() || input == juce::AudioChannelSet::stereo());
}

void MultiAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    if (parameterID == ParameterIds::output)
        outputGain.setGainDecibels (newValue);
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

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new MultiAudioProcessor(); }
