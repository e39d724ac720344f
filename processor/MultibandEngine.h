#pragma once

#include "SaturationCurves.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>

// The processor's DSP: a Linkwitz-Riley crossover tree splitting the block into up to six
// bands, each band's chain (drive, oversampled saturation, trim, high-pass and low-pass,
// band mix, compensation gain), the sum honouring solo, and the global dry/wet mix.
//
// Every setter may be called from any thread, also while another thread processes: it
// stores one atomic value, which `process` applies to the DSP objects at the start of the
// next block. Values are clamped to what the engine can index; cutoffs handed to filters
// stay below 0.45 x the sample rate (the stored values keep what was set).
class MultibandEngine
{
public:
    static constexpr size_t maxBands = 6;
    static constexpr size_t maxCrossovers = 5;
    static constexpr int numOversamplingChoices = 4;
    static constexpr int numTypeChoices = SaturationCurves::numCurves + 1;

    MultibandEngine();

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset();
    // Processes the first two channels of the block in place; blocks longer than the
    // prepared maximum are processed in chunks. Does nothing before `prepare`. Input samples
    // that are not finite or lie beyond `largestInputMagnitude` are taken as silence.
    void process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept;

    // Far beyond any real signal (400 dB above full scale), yet small enough that the
    // largest drive, compensation and band sum stay finite.
    static constexpr float largestInputMagnitude = 1.0e20f;

    // Sets every sample that is NaN, infinite or beyond `largestInputMagnitude` to 0.
    static void silenceInvalidSamples (juce::dsp::AudioBlock<float> block) noexcept;

    // Number of active crossovers, clamped to 0..5; bands 0 to count exist in the split.
    void setCrossoverCount (int count) noexcept;
    size_t getCrossoverCount() const noexcept { return crossoverCount.load(); }
    // Frequency in Hz of the crossover of this rank among the active ones (0 = lowest split).
    void setCrossoverFrequency (size_t rank, float frequency) noexcept;
    // Global dry/wet in percent ("output_mix"), limited to 0..100.
    void setOutputMixPercent (float percent) noexcept;

    // Per band (band index 0 to 5; other indices are ignored):
    // the band exists in the current split (the record's `enabled`);
    void setBandEnabled (size_t band, bool enabled) noexcept;
    // the "type" choice index, 0 "None" to 10 "Chebyshev 8"; "None" skips the chain;
    void setBandType (size_t band, int typeChoice) noexcept;
    // "mix" in percent, limited to 0..100;
    void setBandMixPercent (size_t band, float percent) noexcept;
    // "compgain", linear; held at 0 while the band is not real-active;
    void setBandCompensationGain (size_t band, float gain) noexcept;
    // "gain" (drive), linear;
    void setBandDriveGain (size_t band, float gain) noexcept;
    // "active": the chain runs (off is the band's bypass); with "type" it also picks the trim;
    void setBandActive (size_t band, bool active) noexcept;
    // "real_active": off fades the band out over 0.05 s;
    void setBandRealActive (size_t band, bool realActive) noexcept;
    // "solo": while any enabled band is soloed, only soloed bands are summed;
    void setBandSolo (size_t band, bool solo) noexcept;
    // "frequency_lowpass" and "frequency_highpass" in Hz;
    void setBandLowPass (size_t band, float frequency) noexcept;
    void setBandHighPass (size_t band, float frequency) noexcept;
    // "oversampling" choice index, 0 "X2" to 3 "X16".
    void setBandOversampling (size_t band, int choice) noexcept;

    // A choice parameter's raw value as an index: truncated toward zero, limited to
    // 0..highest, NaN giving 0. For counts, types and oversampling choices.
    static int choiceFromValue (float value, int highest) noexcept;

    // The trim after the saturation stage, in dB, for an engine type (-1 to 9) and "active".
    static float trimDecibelsFor (int engineType, bool active) noexcept;

    // Latency in samples of the oversampler a band uses at an oversampling choice.
    float getOversamplingLatency (size_t band, int choice) const noexcept;

private:
    static constexpr size_t numCrossoverFilters = 16;
    static constexpr size_t numWorkBuffers = 5;
    static constexpr int maxBandMixerLatency = 10;

    // Settings as the other threads leave them.
    struct BandControls
    {
        std::atomic<bool> enabled{false};
        std::atomic<bool> active{false};
        std::atomic<bool> realActive{true};
        std::atomic<bool> solo{false};
        std::atomic<int> type{-1};
        std::atomic<int> oversampling{0};
        std::atomic<float> mix{1.0f};
        std::atomic<float> compensationGain{1.0f};
        std::atomic<float> driveGain{1.0f};
        std::atomic<float> lowPass{22000.0f};
        std::atomic<float> highPass{20.0f};
    };

    // Settings as the audio thread applied them at the start of the block.
    struct BandState
    {
        bool enabled = false;
        bool active = false;
        bool realActive = true;
        bool solo = false;
        int type = -1;
        int oversampling = 0;
        float mix = -1.0f;
        float trimDecibels = 1.0f;
    };

    void applySettings() noexcept;
    void applyCutoff (juce::dsp::LinkwitzRileyFilter<float>& filter, float frequency) noexcept;
    void processChunk (juce::dsp::AudioBlock<float> block) noexcept;
    void processBand (const juce::dsp::ProcessContextReplacing<float>& context, size_t band) noexcept;
    juce::dsp::Oversampling<float>& oversamplerFor (size_t band, int choice) const noexcept;

    std::array<juce::dsp::LinkwitzRileyFilter<float>, numCrossoverFilters> crossoverFilters;
    std::array<juce::dsp::Gain<float>, maxBands> driveGains;
    std::array<juce::dsp::Gain<float>, maxBands> compensationGains;
    std::array<juce::dsp::Gain<float>, maxBands> trimGains;
    juce::OwnedArray<juce::dsp::DryWetMixer<float>> bandMixers;
    std::array<juce::dsp::LinkwitzRileyFilter<float>, maxBands> bandLowPass;
    std::array<juce::dsp::LinkwitzRileyFilter<float>, maxBands> bandHighPass;
    std::array<juce::AudioBuffer<float>, numWorkBuffers> workBuffers;
    juce::dsp::DryWetMixer<float> outputMixer;
    juce::OwnedArray<juce::dsp::Oversampling<float>> oversamplers;
    SaturationCurves curves;

    std::array<BandControls, maxBands> bandControls;
    std::array<std::atomic<float>, maxCrossovers> crossoverFrequencies;
    std::atomic<size_t> crossoverCount{maxCrossovers};
    std::atomic<float> outputMix{1.0f};

    std::array<BandState, maxBands> bandStates;
    size_t activeCrossoverCount = maxCrossovers;
    float appliedOutputMix = -1.0f;
    double sampleRate = 44100.0;
    size_t maxBlockSize = 0;

    JUCE_DECLARE_NON_COPYABLE (MultibandEngine)
};
