#include "MultiAudioProcessor.h"
#include "ParameterIds.h"
#include "ParameterLayout.h"

MultiAudioProcessor::MultiAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, &undoManager, "PARAMS", createParameterLayout())
{
    bypassValue = parameters.getRawParameterValue (ParameterIds::bypass);
    outputGain.setRampDurationSeconds (0.05);
    bands = makeDefaultBands();
    crossovers = makeDefaultCrossovers();
    parameters.addParameterListener (ParameterIds::output, this);
    parameters.state = juce::ValueTree ("QELB-MULTI");
}

MultiAudioProcessor::~MultiAudioProcessor() = default;

const juce::String MultiAudioProcessor::getName() const { return "QELB-MULTI"; }

void MultiAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    if (auto* count = parameters.getRawParameterValue ("numCrossovers"))
        crossoverCount = static_cast<size_t> (MultibandEngine::choiceFromValue (count->load(), numCrossovers));
    currentSampleRate = sampleRate;
    const juce::dsp::ProcessSpec spec { sampleRate, static_cast<juce::uint32> (samplesPerBlock),
                                        static_cast<juce::uint32> (getTotalNumOutputChannels()) };
    engine.setCrossoverCount (static_cast<int> (crossoverCount));
    updateCrossoverFilters();
    for (size_t band = 0; band < numBands; ++band)
        pushBandSettings (band);
    outputGain.setGainDecibels (parameters.getRawParameterValue (ParameterIds::output)->load());
    engine.prepare (spec);
    outputGain.prepare (spec);
}

void MultiAudioProcessor::releaseResources() {}

void MultiAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    if (bypassValue->load() != 0.0f)
        return;

    juce::dsp::AudioBlock<float> block (buffer);
    engine.process (juce::dsp::ProcessContextReplacing<float> (block));
    outputGain.process (juce::dsp::ProcessContextReplacing<float> (block));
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

juce::AudioProcessorEditor* MultiAudioProcessor::createEditor() { return new juce::GenericAudioProcessorEditor (*this); }

const juce::String MultiAudioProcessor::getProgramName (int) { return "Default"; }

void MultiAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    if (auto xml = parameters.copyState().createXml())
        copyXmlToBinary (*xml, destination);
}

void MultiAudioProcessor::setStateInformation (const void*, int) {}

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

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new MultiAudioProcessor(); }
