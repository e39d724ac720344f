/*
 * Splits up to two channels into up to six bands with Linkwitz-Riley crossovers, runs each band
 * through its own oversampled saturation, gain and filter stages, and sums the bands under an
 * overall dry/wet mix. The setters only store into atomics, from any thread; applySettings copies
 * those values into the per-band state and the filter cutoffs at the start of each process call
 * and in reset, so values change only between blocks. The split is table-driven by crossover
 * count: crossoverAssignments gives filters their frequencies, splitPlans runs the shared filter
 * and copy steps over the work blocks, and bandRoutes names each band's block and last filters.
 * prepare has to run before process does any work.
 */
#include "MultibandEngine.h"

#include <algorithm>
#include <cmath>

namespace
{
using FilterType = juce::dsp::LinkwitzRileyFilterType;

// Type of each filter of the crossover filter pool, by index.
constexpr FilterType crossoverFilterTypes[] = {
    FilterType::lowpass, FilterType::highpass, FilterType::lowpass, FilterType::highpass,
    FilterType::lowpass, FilterType::highpass, FilterType::allpass, FilterType::allpass,
    FilterType::lowpass, FilterType::highpass, FilterType::lowpass, FilterType::highpass,
    FilterType::allpass, FilterType::allpass,  FilterType::allpass, FilterType::allpass,
};

// Marks an empty filter slot in the tables below, and a band that has no route.
constexpr int none = -1;

// Filters that carry the frequency of each crossover rank, by crossover count.
// Every branch passes an allpass at each crossover that splits only the other branches,
// so the bands of every count sum to an allpass: a flat magnitude response.
constexpr int crossoverAssignments[6][5][4] = {
    {},
    {{4, 5, none, none}},
    {{4, 5, none, none}, {2, 3, 6, none}},
    {{0, 1, 6, none}, {4, 5, none, none}, {2, 3, 7, none}},
    {{8, 9, 12, 14}, {0, 1, 6, none}, {4, 5, none, none}, {2, 3, 7, none}},
    {{8, 9, 12, 14}, {0, 1, 6, none}, {10, 11, 13, 15}, {4, 5, none, none}, {2, 3, 7, none}},
};

// One step of the split before the bands: run crossover filter `filter` over work block
// `target`, or, when `filter` is `copyStep`, copy work block `source` into `target`.
constexpr int copyStep = -1;
// A copy step has `filter` set to copyStep and reads `source`; a filter step ignores `source`,
// which the tables leave at 0.
struct SplitStep
{
    int filter;
    int target;
    int source;
};
// steps holds 18 entries, the length of the five-crossover plan; only the first numSteps are run.
struct SplitPlan
{
    int numSteps;
    SplitStep steps[18];
};

// The tree's shared branches, by crossover count (work blocks 0 and 1 start as the input).
constexpr SplitPlan splitPlans[6] = {
    {0, {}},
    {0, {}},
    {3, {{5, 1, 0}, {copyStep, 2, 1}, {copyStep, 3, 1}}},
    {8,
     {{4, 0, 0},
      {7, 0, 0},
      {copyStep, 4, 0},
      {copyStep, 5, 0},
      {5, 1, 0},
      {6, 1, 0},
      {copyStep, 2, 1},
      {copyStep, 3, 1}}},
    {12,
     {{4, 0, 0},
      {7, 0, 0},
      {copyStep, 4, 0},
      {copyStep, 5, 0},
      {0, 4, 0},
      {copyStep, 6, 4},
      {copyStep, 7, 4},
      {5, 1, 0},
      {6, 1, 0},
      {14, 1, 0},
      {copyStep, 2, 1},
      {copyStep, 3, 1}}},
    {18,
     {{4, 0, 0},
      {7, 0, 0},
      {copyStep, 4, 0},
      {copyStep, 5, 0},
      {0, 4, 0},
      {13, 4, 0},
      {copyStep, 6, 4},
      {copyStep, 7, 4},
      {1, 5, 0},
      {12, 5, 0},
      {copyStep, 8, 5},
      {copyStep, 9, 5},
      {5, 1, 0},
      {6, 1, 0},
      {14, 1, 0},
      {15, 1, 0},
      {copyStep, 2, 1},
      {copyStep, 3, 1}}},
};

// Each band's work block and the filters run on it last, by crossover count.
struct BandRoute
{
    // Index into processChunk's work blocks, not into workBuffers: each buffer yields two blocks.
    int workBlock;
    // Run in order after the split plan, each filter at its rank's frequency from
    // crossoverAssignments.
    int filters[2];
};
// A band with no place at that crossover count; processChunk skips it.
constexpr BandRoute absent{none, {none, none}};
// Trace for two crossovers: block 1 gets the rank-0 highpass (filter 5) in the split and is copied
// into blocks 2 and 3; band 1 then takes the rank-1 lowpass (2) and band 2 the rank-1 highpass
// (3), while band 0 takes the rank-0 lowpass (4) and the rank-1 allpass (6), matching the phase
// the other two got from the rank-1 split.
constexpr BandRoute bandRoutes[6][6] = {
    {{0, {none, none}}, absent, absent, absent, absent, absent},
    {{0, {4, none}}, {1, {5, none}}, absent, absent, absent, absent},
    {{0, {4, 6}}, {2, {2, none}}, {3, {3, none}}, absent, absent, absent},
    {{4, {0, none}}, {5, {1, none}}, {2, {2, none}}, {3, {3, none}}, absent, absent},
    {{6, {8, none}}, {7, {9, none}}, {5, {1, 12}}, {2, {2, none}}, {3, {3, none}}, absent},
    {{6, {8, none}}, {7, {9, none}}, {8, {10, none}}, {9, {11, none}}, {2, {2, none}}, {3, {3, none}}},
};

// Trim after the Chebyshev curves while the band is active, in dB; every other case gets -10 dB.
struct TrimEntry
{
    // The engine's curve index, the type choice less one as setBandType stores it.
    int engineType;
    float decibels;
};
using Curve = SaturationCurves::Curve;
// Only these four curves have their own trim, and only while the band's active flag is on.
constexpr TrimEntry chebyshevTrims[] = {{static_cast<int> (Curve::chebyshev2), -16.0f},
                                        {static_cast<int> (Curve::chebyshev4), -17.5f},
                                        {static_cast<int> (Curve::chebyshev6), -18.5f},
                                        {static_cast<int> (Curve::chebyshev8), -20.0f}};
constexpr float defaultTrimDecibels = -10.0f;

// Default crossover frequencies by rank, as the default records place them.
constexpr float defaultCrossoverFrequencies[] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 7500.0f};

// Cutoffs stay clear of Nyquist, where the filters' prewarping blows up.
constexpr double maxCutoffProportion = 0.45;
// Also the cutoff that a NaN frequency falls to in applyCutoff.
constexpr float minCutoff = 1.0f;
} // namespace

// Builds every oversampler, mixer and filter up front; prepare then only sizes them for the rate
// and block size.
MultibandEngine::MultibandEngine()
{
    // One oversampler per band and choice, stored flat as band * numOversamplingChoices + choice
    // for oversamplerFor; the factor argument is a power of two, so choice c oversamples by 2^(c +
    // 1), choice 0 giving 2x. Fractional latency is allowed, which processBand passes to the band
    // mixer as a float.
    for (size_t band = 0; band < maxBands; ++band)
        for (int choice = 0; choice < numOversamplingChoices; ++choice)
            oversamplers.add (new juce::dsp::Oversampling<float> (
                2, static_cast<size_t> (choice + 1), juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, true,
                false));

    // Filter types are fixed here once; applySettings only moves cutoffs.
    for (size_t i = 0; i < numCrossoverFilters; ++i)
        crossoverFilters[i].setType (crossoverFilterTypes[i]);

    for (size_t band = 0; band < maxBands; ++band)
    {
        // Drive and compensation glide over 50 ms and the trim over 10 ms when their targets
        // change between blocks.
        driveGains[band].setRampDurationSeconds (0.05);
        compensationGains[band].setRampDurationSeconds (0.05);
        trimGains[band].setRampDurationSeconds (0.01);
        // Each band mixer can delay its dry path by up to maxBandMixerLatency samples, the cap
        // processBand applies to the oversampler latency.
        auto* mixer = bandMixers.add (new juce::dsp::DryWetMixer<float> (maxBandMixerLatency));
        mixer->setMixingRule (juce::dsp::DryWetMixingRule::linear);
        bandLowPass[band].setType (FilterType::lowpass);
        bandHighPass[band].setType (FilterType::highpass);
    }

    // Until setCrossoverFrequency stores others, the ranks start at 250 Hz for rank 0 up to 7500
    // Hz for rank 4.
    for (size_t rank = 0; rank < maxCrossovers; ++rank)
        crossoverFrequencies[rank].store (defaultCrossoverFrequencies[rank]);

    outputMixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
}

void MultibandEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    // A zero or negative rate falls back to 44100 Hz, so the cutoff ceiling in applyCutoff stays
    // defined.
    sampleRate = spec.sampleRate > 0.0 ? spec.sampleRate : 44100.0;
    // At least 1, so the chunk loop in process always advances and a zero there means prepare has
    // not set it.
    maxBlockSize = std::max<size_t> (1, spec.maximumBlockSize);

    // The oversamplers and work blocks hold two channels; so every object is built for two.
    const juce::dsp::ProcessSpec stereoSpec{sampleRate, static_cast<juce::uint32> (maxBlockSize), 2};

    for (auto* oversampler : oversamplers)
        oversampler->initProcessing (maxBlockSize);
    for (auto& filter : crossoverFilters)
        filter.prepare (stereoSpec);
    for (auto* gains : {&driveGains, &compensationGains, &trimGains})
        for (auto& gain : *gains)
            gain.prepare (stereoSpec);
    for (auto* mixer : bandMixers)
        mixer->prepare (stereoSpec);
    for (auto& filter : bandLowPass)
        filter.prepare (stereoSpec);
    for (auto& filter : bandHighPass)
        filter.prepare (stereoSpec);
    outputMixer.prepare (stereoSpec);
    // Four channels per buffer hold two stereo work blocks side by side.
    for (auto& buffer : workBuffers)
        buffer.setSize (4, static_cast<int> (maxBlockSize), false, false, true);

    reset();
}

// Also called from prepare. The gain and mixer resets below snap each smoothed value to the target
// applySettings has just set, which is why applySettings runs first.
void MultibandEngine::reset()
{
    // Settings made before preparing take effect at once rather than ramping in.
    applySettings();

    for (auto& filter : crossoverFilters)
        filter.reset();
    for (auto* gains : {&driveGains, &compensationGains, &trimGains})
        for (auto& gain : *gains)
            gain.reset();
    for (auto* mixer : bandMixers)
        mixer->reset();
    for (auto& filter : bandLowPass)
        filter.reset();
    for (auto& filter : bandHighPass)
        filter.reset();
    outputMixer.reset();
}

// Only the first two channels are processed; any further channels pass through as they came.
void MultibandEngine::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    juce::ScopedNoDenormals noDenormals;

    auto& output = context.getOutputBlock();
    const size_t numChannels = std::min<size_t> (2, output.getNumChannels());
    if (maxBlockSize == 0 || numChannels == 0)
        return;

    // Takes up the values the setters stored since the last call, once per host block rather than
    // once per chunk.
    applySettings();

    auto block = output.getSubsetChannelBlock (0, numChannels);
    // One NaN or infinity reaching a filter would stay in its state and spoil every later block.
    silenceInvalidSamples (block);
    // Blocks longer than prepare's size run in chunks: 1000 samples with a maximum of 512 run as
    // 512 then 488.
    for (size_t start = 0; start < block.getNumSamples(); start += maxBlockSize)
        processChunk (block.getSubBlock (start, std::min (maxBlockSize, block.getNumSamples() - start)));
}

// Zeroes in place each sample that is NaN or whose magnitude exceeds largestInputMagnitude,
// infinity included.
void MultibandEngine::silenceInvalidSamples (juce::dsp::AudioBlock<float> block) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getChannelPointer (channel);
        // Written as one comparison that NaN fails, so that the loop vectorises.
        for (size_t i = 0; i < block.getNumSamples(); ++i)
            samples[i] = std::abs (samples[i]) <= largestInputMagnitude ? samples[i] : 0.0f;
    }
}

void MultibandEngine::processChunk (juce::dsp::AudioBlock<float> block) noexcept
{
    const size_t numChannels = block.getNumChannels();
    const size_t numSamples = block.getNumSamples();

    std::array<juce::dsp::AudioBlock<float>, 2 * numWorkBuffers> work;
    // Block i is channels 0-1 (even i) or 2-3 (odd i) of workBuffers[i / 2], cut to this chunk's
    // channels and samples.
    for (size_t i = 0; i < work.size(); ++i)
        work[i] = juce::dsp::AudioBlock<float> (workBuffers[i / 2])
                      .getSubsetChannelBlock ((i % 2) * 2, numChannels)
                      .getSubBlock (0, numSamples);

    const auto runStep = [this, &work] (const SplitStep& step)
    {
        auto& target = work[static_cast<size_t> (step.target)];
        if (step.filter == copyStep)
            target.copyFrom (work[static_cast<size_t> (step.source)]);
        else
            crossoverFilters[static_cast<size_t> (step.filter)].process (
                juce::dsp::ProcessContextReplacing<float> (target));
    };

    // Read once, so the plan, the routes and the solo check all use the count applySettings took
    // for this block.
    const size_t count = activeCrossoverCount;
    work[0].copyFrom (block);
    // Block 1 starts the high branch of the split and is only read when a crossover exists.
    if (count > 0)
        work[1].copyFrom (block);
    const auto& plan = splitPlans[count];
    for (int i = 0; i < plan.numSteps; ++i)
        runStep (plan.steps[i]);

    // The dry input is taken before the block is cleared to collect the band sum.
    outputMixer.pushDrySamples (block);
    block.clear();

    // With no crossover, block 0 carries the whole signal and solo plays no part.
    if (count == 0)
    {
        for (size_t band = 0; band < maxBands; ++band)
        {
            if (!bandStates[band].enabled)
                continue;
            processBand (juce::dsp::ProcessContextReplacing<float> (work[0]), band);
            block.add (work[0]);
        }
    }
    else
    {
        // Only enabled bands count, so a solo flag on a band the count has switched off mutes
        // nothing.
        bool anySolo = false;
        for (const auto& state : bandStates)
            anySolo = anySolo || (state.enabled && state.solo);

        for (size_t band = 0; band < maxBands; ++band)
        {
            const auto& route = bandRoutes[count][band];
            if (route.workBlock == none || !bandStates[band].enabled)
                continue;

            auto& bandBlock = work[static_cast<size_t> (route.workBlock)];
            const juce::dsp::ProcessContextReplacing<float> bandContext (bandBlock);
            for (int filter : route.filters)
                if (filter != none)
                    crossoverFilters[static_cast<size_t> (filter)].process (bandContext);

            processBand (bandContext, band);
            // Bands left out by a solo are still processed, so their filter, gain and mixer states
            // keep running; they are only left out of the sum.
            if (!anySolo || bandStates[band].solo)
                block.add (bandBlock);
        }
    }

    outputMixer.mixWetSamples (block);
}

// The saturation path runs only with both active flags on and a type naming a curve; type -1, from
// choice 0, skips it. Compensation gain runs in every case and targets 0 without realActive, so
// such a band comes out silent.
void MultibandEngine::processBand (const juce::dsp::ProcessContextReplacing<float>& context, size_t band) noexcept
{
    const auto& state = bandStates[band];
    auto& block = context.getOutputBlock();

    if (state.realActive && state.active && state.type >= 0 && state.type < SaturationCurves::numCurves)
    {
        auto& oversampler = oversamplerFor (band, state.oversampling);
        auto& mixer = *bandMixers.getUnchecked (static_cast<int> (band));

        // Delays the dry path by the oversampler's latency, capped at the mixer's capacity, so dry
        // and wet line up in the band mix.
        mixer.setWetLatency (std::min (oversampler.getLatencyInSamples(), static_cast<float> (maxBandMixerLatency)));
        mixer.pushDrySamples (block);
        driveGains[band].process (context);

        // processSamplesDown writes the saturated result back into block at the base rate.
        auto oversampled = oversampler.processSamplesUp (block);
        curves.apply (state.type, oversampled);
        oversampler.processSamplesDown (block);

        // Trim and the band's own highpass and lowpass act after downsampling.
        trimGains[band].process (context);
        bandHighPass[band].process (context);
        bandLowPass[band].process (context);
        mixer.mixWetSamples (block);
    }

    compensationGains[band].process (context);
}

// Runs on the audio thread and from reset: every value comes from an atomic, and mixers and trims
// are only told of values that changed.
void MultibandEngine::applySettings() noexcept
{
    activeCrossoverCount = crossoverCount.load();
    // Only ranks below the count are set; filters outside this count's assignments keep whatever
    // cutoff they last had.
    for (size_t rank = 0; rank < activeCrossoverCount; ++rank)
    {
        const float frequency = crossoverFrequencies[rank].load();
        // One rank drives different filters at different counts: rank 0 sets filters 4 and 5 at
        // count 2, but 8, 9, 12 and 14 at count 4.
        for (int filter : crossoverAssignments[activeCrossoverCount][rank])
            if (filter != none)
                applyCutoff (crossoverFilters[static_cast<size_t> (filter)], frequency);
    }

    const float mix = outputMix.load();
    if (mix != appliedOutputMix)
    {
        outputMixer.setWetMixProportion (mix);
        appliedOutputMix = mix;
    }

    for (size_t band = 0; band < maxBands; ++band)
    {
        auto& controls = bandControls[band];
        auto& state = bandStates[band];
        state.enabled = controls.enabled.load();
        state.active = controls.active.load();
        state.realActive = controls.realActive.load();
        state.solo = controls.solo.load();
        state.type = controls.type.load();
        state.oversampling = controls.oversampling.load();

        // New targets every block; a target equal to the current one leaves the ramp as it is.
        driveGains[band].setGainLinear (controls.driveGain.load());
        // A band without realActive gets a target of 0 and fades out over the 50 ms ramp.
        compensationGains[band].setGainLinear (state.realActive ? controls.compensationGain.load() : 0.0f);

        // Example: an active band on the Chebyshev 4 curve trims by -17.5 dB; the same curve with
        // active off, or any other curve, trims by -10 dB.
        const float trim = trimDecibelsFor (state.type, state.active);
        if (trim != state.trimDecibels)
        {
            trimGains[band].setGainDecibels (trim);
            state.trimDecibels = trim;
        }

        const float bandMix = controls.mix.load();
        if (bandMix != state.mix)
        {
            bandMixers.getUnchecked (static_cast<int> (band))->setWetMixProportion (bandMix);
            state.mix = bandMix;
        }

        applyCutoff (bandLowPass[band], controls.lowPass.load());
        applyCutoff (bandHighPass[band], controls.highPass.load());
    }
}

void MultibandEngine::applyCutoff (juce::dsp::LinkwitzRileyFilter<float>& filter, float frequency) noexcept
{
    // At 48000 Hz the ceiling is 21600 Hz, so 30000 Hz becomes 21600 Hz and 0.5 Hz becomes 1 Hz.
    const auto maxCutoff = static_cast<float> (sampleRate * maxCutoffProportion);
    // Written so that NaN falls to the lowest cutoff.
    const float cutoff = frequency > minCutoff ? std::min (frequency, maxCutoff) : minCutoff;
    // Skips the filter's setter when the limited cutoff is unchanged.
    if (cutoff != filter.getCutoffFrequency())
        filter.setCutoffFrequency (cutoff);
}

// No bounds check: band must be below maxBands and choice below numOversamplingChoices, which
// setBandOversampling's clamp keeps true for the band states.
juce::dsp::Oversampling<float>& MultibandEngine::oversamplerFor (size_t band, int choice) const noexcept
{
    return *oversamplers.getUnchecked (static_cast<int> (band) * numOversamplingChoices + choice);
}

// Out-of-range bands report 0 and out-of-range choices are clamped, so any argument gives a
// defined latency.
float MultibandEngine::getOversamplingLatency (size_t band, int choice) const noexcept
{
    if (band >= maxBands)
        return 0.0f;
    return oversamplerFor (band, std::clamp (choice, 0, numOversamplingChoices - 1)).getLatencyInSamples();
}

// Clamped to 0..maxCrossovers; applySettings takes it up at the next block.
void MultibandEngine::setCrossoverCount (int count) noexcept
{
    crossoverCount.store (static_cast<size_t> (std::clamp (count, 0, static_cast<int> (maxCrossovers))));
}

// Ranks at or beyond maxCrossovers are ignored; the frequency itself is only limited when
// applyCutoff applies it.
void MultibandEngine::setCrossoverFrequency (size_t rank, float frequency) noexcept
{
    if (rank < maxCrossovers)
        crossoverFrequencies[rank].store (frequency);
}

namespace
{
// Percent to a proportion 0..1, NaN giving 0.
float proportionFromPercent (float percent) noexcept
{
    // 40 gives 0.4, 150 gives 1, and -5 or NaN give 0.
    const float proportion = percent / 100.0f;
    return proportion > 0.0f ? std::min (proportion, 1.0f) : 0.0f;
}
} // namespace

void MultibandEngine::setOutputMixPercent (float percent) noexcept
{
    outputMix.store (proportionFromPercent (percent));
}

void MultibandEngine::setBandEnabled (size_t band, bool enabled) noexcept
{
    if (band < maxBands)
        bandControls[band].enabled.store (enabled);
}

// Choice 0 maps to -1, no curve, and choice 3 to engine type 2; out-of-range choices are clamped
// first.
void MultibandEngine::setBandType (size_t band, int typeChoice) noexcept
{
    if (band < maxBands)
        bandControls[band].type.store (std::clamp (typeChoice, 0, numTypeChoices - 1) - 1);
}

void MultibandEngine::setBandMixPercent (size_t band, float percent) noexcept
{
    if (band < maxBands)
        bandControls[band].mix.store (proportionFromPercent (percent));
}

void MultibandEngine::setBandCompensationGain (size_t band, float gain) noexcept
{
    if (band < maxBands)
        bandControls[band].compensationGain.store (gain);
}

void MultibandEngine::setBandDriveGain (size_t band, float gain) noexcept
{
    if (band < maxBands)
        bandControls[band].driveGain.store (gain);
}

void MultibandEngine::setBandActive (size_t band, bool active) noexcept
{
    if (band < maxBands)
        bandControls[band].active.store (active);
}

void MultibandEngine::setBandRealActive (size_t band, bool realActive) noexcept
{
    if (band < maxBands)
        bandControls[band].realActive.store (realActive);
}

void MultibandEngine::setBandSolo (size_t band, bool solo) noexcept
{
    if (band < maxBands)
        bandControls[band].solo.store (solo);
}

void MultibandEngine::setBandLowPass (size_t band, float frequency) noexcept
{
    if (band < maxBands)
        bandControls[band].lowPass.store (frequency);
}

void MultibandEngine::setBandHighPass (size_t band, float frequency) noexcept
{
    if (band < maxBands)
        bandControls[band].highPass.store (frequency);
}

void MultibandEngine::setBandOversampling (size_t band, int choice) noexcept
{
    if (band < maxBands)
        bandControls[band].oversampling.store (std::clamp (choice, 0, numOversamplingChoices - 1));
}

// NaN and values at or below 0 give 0, 2.7 gives 2, and anything at or above highest gives
// highest.
int MultibandEngine::choiceFromValue (float value, int highest) noexcept
{
    if (!(value > 0.0f))
        return 0;
    return value >= static_cast<float> (highest) ? highest : static_cast<int> (value);
}

// The first matching entry wins; a type with no entry, -1 included, gets the default.
float MultibandEngine::trimDecibelsFor (int engineType, bool active) noexcept
{
    if (active)
        for (const auto& entry : chebyshevTrims)
            if (entry.engineType == engineType)
                return entry.decibels;
    return defaultTrimDecibels;
}
