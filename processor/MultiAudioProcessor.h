#pragma once

#include "Analyser.h"
#include "Settings.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

class MultiAudioProcessor : public juce::AudioProcessor, public juce::AudioProcessorValueTreeState::Listener
{
public:
    MultiAudioProcessor();
    ~MultiAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    void reset() override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int index) override;
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    void parameterChanged (const juce::String& parameterID, float newValue) override;

    juce::AudioProcessorValueTreeState& getValueTreeState() { return parameters; }

    // The records for the editor; null (or grey for a colour) beyond the last record.
    const BandSettings* getBandSettings (size_t index) const;
    const CrossoverSettings* getCrossoverSettings (size_t index) const;
    size_t getNumBands() const { return bands.size(); }
    juce::Colour getCrossoverColour (size_t index) const;
    size_t getNumCrossovers() const { return crossoverCount; }

    bool takeAnalyserNewData();
    void createAnalyserPath (juce::Path& path, juce::Rectangle<int> bounds, float lowestFrequency, bool input);

private:
    std::atomic<float>* bypassValue = nullptr;

public:
    // The A/B snapshot and the preset store belong here, before the parameter tree.
    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState parameters;

private:
    std::vector<CrossoverSettings> crossovers;
    std::vector<BandSettings> bands;
    size_t crossoverCount = numCrossovers;
    juce::dsp::Gain<float> outputGain;
    // The multiband engine belongs here, after the output gain.
    double currentSampleRate = 0.0;
    Analyser<float> inputAnalyser;
    Analyser<float> outputAnalyser;
    std::atomic<float>* inputPlotValue = nullptr;
    std::atomic<float>* outputPlotValue = nullptr;

    void takeRawParameterValues();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiAudioProcessor)
};
