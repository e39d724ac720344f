#pragma once

#include "Analyser.h"
#include "MultibandEngine.h"
#include "Settings.h"
#include "presets/ABSnapshot.h"
#include "presets/PresetStore.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>

class MultiAudioProcessor : public juce::AudioProcessor, public juce::AudioProcessorValueTreeState::Listener
{
public:
    MultiAudioProcessor();
    ~MultiAudioProcessor() override;

    const juce::String getName() const override;
    juce::StringArray getAlternateDisplayNames() const override;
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

    // The records for the editor; null (or grey for a colour) beyond the last record. Message
    // thread only: they give the message thread's own copy of the records, which follows every
    // change at once when the change is made on the message thread and at the next poll when
    // another thread (a host's automation on the audio thread) made it, so that between two
    // messages the copy never changes and always holds a whole change.
    const BandSettings* getBandSettings (size_t index) const;
    const CrossoverSettings* getCrossoverSettings (size_t index) const;
    size_t getNumBands() const { return numBands; }
    juce::Colour getCrossoverColour (size_t index) const;
    size_t getNumCrossovers() const { return messageThreadRecords.crossoverCount; }

    // Sends a change message on the message thread when the crossover count of the message
    // thread's copy has changed, and with it which crossovers and bands are in use.
    juce::ChangeBroadcaster& getCrossoverCountBroadcaster() { return crossoverCountBroadcaster; }

    bool takeAnalyserNewData();
    void createAnalyserPath (juce::Path& path, juce::Rectangle<int> bounds, float lowestFrequency, bool input);

    // Engine set-up from the records. Both may run on any thread, also while processBlock
    // runs: the engine takes their values over at the start of its next block.
    // Ranks the active crossovers (their activeIndex), hands each rank's frequency to the
    // engine and copies every band's `enabled`; call after changing the count, a crossover
    // frequency, or the order of the records.
    void updateCrossoverFilters();
    // Writes one band record into the engine; nothing before the first prepareToPlay or
    // for an index of 6 or more. Single parameter changes can call the engine's band
    // setters directly instead.
    void pushBandSettings (size_t index);

    // Inserts a crossover at `index` among the active ones (at the proportion `position` of
    // the crossover range) or removes the active crossover at `index`, moving the bands
    // above it; requests that no longer fit the current crossovers are ignored. Message
    // thread only: the editor's requests.
    void addOrRemoveCrossover (int index, bool add, float position);
    // Writes every band and crossover record back into its parameters.
    void syncParametersFromSettings();

private:
    std::atomic<float>* bypassValue = nullptr;

public:
    // Built before the parameter tree: the snapshot starts empty, and the store only
    // sets up the presets file.
    state::ABSnapshot abSnapshot{*this};
    state::PresetStore presetStore{*this, juce::String ("QELB-MULTI/presets.xml")};
    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState parameters;

private:
    std::vector<CrossoverSettings> crossovers;
    std::vector<BandSettings> bands;
    size_t crossoverCount = numCrossovers;
    juce::dsp::Gain<float> outputGain;
    MultibandEngine engine;
    double currentSampleRate = 0.0;
    Analyser<float> inputAnalyser;
    Analyser<float> outputAnalyser;
    std::atomic<float>* inputPlotValue = nullptr;
    std::atomic<float>* outputPlotValue = nullptr;

    void takeRawParameterValues();

    // Parameter changes arrive on any thread, the audio thread included, while the parameter
    // holds its own listener lock. The records are changed under settingsLock, which a
    // parameter change only tries: when another thread holds it, the change is left to the
    // message thread, which brings every record up to date from the parameters. Records that
    // another thread changed reach the message thread's copy the same way. Work left there is
    // only flagged; a timer on the message thread polls the flags, so the audio thread never
    // posts a message (which takes the message queue's lock).
    struct MessageThreadWork : public juce::Timer
    {
        explicit MessageThreadWork (MultiAudioProcessor& ownerIn) : owner (ownerIn) {}
        void timerCallback() override;
        MultiAudioProcessor& owner;
    };

    // Called after every change of the records, with settingsLock held.
    void recordsChanged();
    // Message thread only, with settingsLock held.
    void copyRecordsForMessageThread();

    void applyParameterChange (const juce::String& parameterID, float newValue);
    void applyBandParameterChange (size_t band, const juce::String& parameterID, float newValue);
    void changeNumberOfCrossovers (float newValue);
    void updateSettingsFromParameters();
    void updateAnalyserThreads();

    juce::CriticalSection settingsLock;
    std::atomic<bool> settingsNeedUpdate{false};
    std::atomic<bool> analyserThreadsNeedUpdate{false};
    std::atomic<bool> recordsNeedCopying{false};
    // The message thread as the constructor and the message thread's work saw it: comparing with
    // it takes no lock on the audio thread, where JUCE 7's MessageManager would take its mutex.
    std::atomic<juce::Thread::ThreadID> messageThread{nullptr};
    bool isMessageThread() const;
    SettingsRecords messageThreadRecords;
    juce::ChangeBroadcaster crossoverCountBroadcaster;
    std::atomic<float>* outputLevelValue = nullptr;
    MessageThreadWork messageThreadWork{*this};

    // The band and crossover parameters, found once: the write-back of the records runs on the
    // audio thread when a host automates "numCrossovers", where no identifier may be built.
    struct BandParameters
    {
        juce::RangedAudioParameter* active = nullptr;
        juce::RangedAudioParameter* realActive = nullptr;
        juce::RangedAudioParameter* solo = nullptr;
        juce::RangedAudioParameter* type = nullptr;
        juce::RangedAudioParameter* oversampling = nullptr;
        juce::RangedAudioParameter* mix = nullptr;
        juce::RangedAudioParameter* compgain = nullptr;
        juce::RangedAudioParameter* gain = nullptr;
        juce::RangedAudioParameter* lowpass = nullptr;
        juce::RangedAudioParameter* highpass = nullptr;
    };
    std::array<BandParameters, numBands> bandParameters;
    std::array<juce::RangedAudioParameter*, numCrossovers> crossoverParameters{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiAudioProcessor)
};
