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
    currentSampleRate = sampleRate;
    const juce::dsp::ProcessSpec spec { sampleRate, static_cast<juce::uint32> (samplesPerBlock),
                                        static_cast<juce::uint32> (getTotalNumOutputChannels()) };
    outputGain.setGainDecibels (parameters.getRawParameterValue (ParameterIds::output)->load());
    outputGain.prepare (spec);
}

void MultiAudioProcessor::releaseResources() {}

void MultiAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    if (bypassValue->load() != 0.0f)
        return;

    juce::dsp::AudioBlock<float> block (buffer);
    outputGain.process (juce::dsp::ProcessContextReplacing<float> (block));
}

void MultiAudioProcessor::reset() { outputGain.reset(); }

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
