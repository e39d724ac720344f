/*
 * Times the multiband engine on a block of fixed noise against a hand-built chain of the same JUCE
 * filters, gains, oversamplers and mixers. It does so for three settings that differ in crossover
 * count, shaping curve and oversampling. Each setting registers a measured and a reference
 * benchmark, and both go through runBlocks, which restores the same noise before every pass and
 * reports one block's length of audio. ReferenceChain splits the block with a fixed Linkwitz-Riley
 * tree, runs each band through a ReferenceBand and sums the bands. measured gives the engine the
 * same values through its setters before prepare, and a last benchmark times the engine's input
 * guard alone.
 */
#include "processor/MultibandEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// The engine against the JUCE building blocks it is made of, assembled by hand for the
// same setting without the engine's bookkeeping (settings hand-over, work-block views,
// the general crossover tree). BenchMain prints measured / reference per setting.
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
// Listed by rank, lowest first. measured sets every rank even when fewer crossovers are active,
// while the reference reads ranks 0 and 1 for two crossovers and ranks 0 to 4 for five.
constexpr float crossoverFrequencies[] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 7500.0f};
// Values of the engine's type choice. The reference shapes with chebyshev8 for chebyshev8Choice
// and with tube for any other value.
constexpr int tubeChoice = 3, chebyshev8Choice = 10;

// One benchmark case, passed alike to measured and reference. It holds the active crossover count
// (the band count is one more), the engine's type choice and the oversampling choice.
struct Setting
{
    int crossovers;
    int typeChoice;
    int oversampling;
};
constexpr Setting defaultSetting{5, tubeChoice, 0};
constexpr Setting lightSetting{2, tubeChoice, 0};
// The costliest case: all five crossovers, the polynomial curve and the most oversampling stages.
constexpr Setting worstSetting{5, chebyshev8Choice, 3};

// The fixed seed 11 makes every run and both sides process the same stereo noise, uniform within
// ±0.5.
juce::AudioBuffer<float> makeNoise()
{
    juce::AudioBuffer<float> noise (2, blockSize);
    juce::Random random (11);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            noise.setSample (channel, i, 0.5f * (2.0f * random.nextFloat() - 1.0f));
    return noise;
}

float tube (float x)
{
    // A soft clip that approaches ±1: x = 1 gives 0.5, and x = −3 gives −0.75.
    return x / (std::abs (x) + 1.0f);
}

float chebyshev8 (float x)
{
    // A polynomial in u = 0.2x, computed in double, is soft-clipped like tube and scaled by 5. For
    // x = 5, u = 1, t = 9 − 120 + 432 − 576 + 256 = 1, and the output is 5 · 1 / 2 = 2.5.
    const double u = static_cast<double> (x) * 0.2;
    const double u2 = u * u;
    const double t = u * (9.0 + u2 * (-120.0 + u2 * (432.0 + u2 * (-576.0 + u2 * 256.0))));
    return static_cast<float> (5.0 * t / (std::abs (t) + 1.0));
}

// One band's chain of JUCE objects.
struct ReferenceBand
{
    // JUCE takes setting.oversampling + 1 as the number of 2× stages, so choice 0 runs at twice
    // the rate and choice 3 at sixteen times. The mixer is built for at most 10 samples of wet
    // latency.
    explicit ReferenceBand (const Setting& setting)
        : oversampler (2, static_cast<size_t> (setting.oversampling + 1),
                       juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, true, false),
          mixer (10)
    {
        const juce::dsp::ProcessSpec spec{sampleRate, blockSize, 2};
        oversampler.initProcessing (blockSize);
        drive.setRampDurationSeconds (0.05);
        compensation.setRampDurationSeconds (0.05);
        trim.setRampDurationSeconds (0.01);
        drive.setGainLinear (10.0f);
        compensation.setGainLinear (1.0f);
        // The trim is −20 dB after chebyshev8 and −10 dB after tube.
        trim.setGainDecibels (setting.typeChoice == chebyshev8Choice ? -20.0f : -10.0f);
        for (auto* gain : {&drive, &compensation, &trim})
            gain->prepare (spec);
        // Each band gets a 20 Hz high-pass and a 22 kHz low-pass, the values measured passes to
        // setBandHighPass and setBandLowPass.
        lowPass.setType (juce::dsp::LinkwitzRileyFilterType::lowpass);
        highPass.setType (juce::dsp::LinkwitzRileyFilterType::highpass);
        lowPass.setCutoffFrequency (22000.0f);
        highPass.setCutoffFrequency (20.0f);
        lowPass.prepare (spec);
        highPass.prepare (spec);
        mixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
        mixer.prepare (spec);
        // Delays the dry path by the oversampler's latency so that dry and wet line up when mixed.
        // The delay is clamped to the 10 samples the mixer was built for.
        mixer.setWetLatency (std::min (oversampler.getLatencyInSamples(), 10.0f));
    }

    // Per block: store the dry input, drive ×10, upsample, shape each sample and scale it by 0.7,
    // downsample, trim, band-limit, mix with the delayed dry, then apply the compensation gain.
    template <typename Curve> void process (juce::dsp::AudioBlock<float> block, Curve curve)
    {
        const juce::dsp::ProcessContextReplacing<float> context (block);
        mixer.pushDrySamples (block);
        drive.process (context);
        auto up = oversampler.processSamplesUp (block);
        for (size_t channel = 0; channel < up.getNumChannels(); ++channel)
        {
            auto* samples = up.getChannelPointer (channel);
            for (size_t i = 0; i < up.getNumSamples(); ++i)
                samples[i] = curve (samples[i]) * 0.7f;
        }
        // Writes the downsampled result back into block, so every later step works in place.
        oversampler.processSamplesDown (block);
        trim.process (context);
        highPass.process (context);
        lowPass.process (context);
        mixer.mixWetSamples (block);
        compensation.process (context);
    }

    juce::dsp::Gain<float> drive, compensation, trim;
    juce::dsp::Oversampling<float> oversampler;
    juce::dsp::LinkwitzRileyFilter<float> lowPass, highPass;
    juce::dsp::DryWetMixer<float> mixer;
};

// The crossover tree written out for two or five crossovers, with the fewest copies.
class ReferenceChain
{
public:
    // Twelve channels hold six stereo bands side by side. The filter indices and ranks set here
    // are the ones process applies, so the two must change together.
    explicit ReferenceChain (const Setting& settingToUse) : setting (settingToUse), bandBuffers (12, blockSize)
    {
        using Type = juce::dsp::LinkwitzRileyFilterType;
        const juce::dsp::ProcessSpec spec{sampleRate, blockSize, 2};
        const auto set = [this, &spec] (size_t index, Type type, int rank)
        {
            filters[index].setType (type);
            filters[index].setCutoffFrequency (crossoverFrequencies[rank]);
            filters[index].prepare (spec);
        };
        if (setting.crossovers == 2)
        {
            // Band 0 gets the 250 Hz low-pass and a 1 kHz all-pass, and band 1 gets the 250 Hz
            // high-pass before splitting at 1 kHz. The all-pass gives band 0 the phase of the 1
            // kHz split, so the three bands sum to a flat magnitude.
            set (0, Type::lowpass, 0);
            set (1, Type::allpass, 1);
            set (2, Type::highpass, 0);
            set (3, Type::lowpass, 1);
            set (4, Type::highpass, 1);
        }
        else
        {
            // The first split is at 5 kHz, then at 1 kHz and 7.5 kHz, then at 250 Hz and 2.5 kHz.
            // Each branch gets an all-pass at every crossover it is not split by; band 4, for
            // example, runs high-pass 5 kHz, all-passes at 1 kHz, 250 Hz and 2.5 kHz, then
            // low-pass 7.5 kHz.
            set (0, Type::lowpass, 3);
            set (1, Type::allpass, 4);
            set (2, Type::highpass, 3);
            set (3, Type::allpass, 1);
            set (4, Type::allpass, 0);
            set (5, Type::allpass, 2);
            set (6, Type::lowpass, 1);
            set (7, Type::allpass, 2);
            set (8, Type::highpass, 1);
            set (9, Type::allpass, 0);
            set (10, Type::lowpass, 0);
            set (11, Type::highpass, 0);
            set (12, Type::lowpass, 2);
            set (13, Type::highpass, 2);
            set (14, Type::lowpass, 4);
            set (15, Type::highpass, 4);
        }
        // Builds crossovers + 1 bands: three for two crossovers, six for five.
        for (int band = 0; band <= setting.crossovers; ++band)
            bands.push_back (std::make_unique<ReferenceBand> (setting));
        outputMixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
        outputMixer.prepare (spec);
    }

    void process (juce::dsp::AudioBlock<float> block)
    {
        // Stereo band index occupies channels 2·index and 2·index + 1. It is cut to the block's
        // length, so a short block uses only the start of each channel.
        const auto band = [this, &block] (size_t index)
        {
            return juce::dsp::AudioBlock<float> (bandBuffers)
                .getSubsetChannelBlock (2 * index, block.getNumChannels())
                .getSubBlock (0, block.getNumSamples());
        };
        const auto filter = [this] (size_t index, juce::dsp::AudioBlock<float> target)
        { filters[index].process (juce::dsp::ProcessContextReplacing<float> (target)); };

        outputMixer.pushDrySamples (block);
        if (setting.crossovers == 2)
        {
            // Copies are made only after the shared filters have run. Band 2 is copied from band 1
            // after the 250 Hz high-pass, so that filter runs once for both bands.
            band (0).copyFrom (block);
            band (1).copyFrom (block);
            filter (0, band (0));
            filter (1, band (0));
            filter (2, band (1));
            band (2).copyFrom (band (1));
            filter (3, band (1));
            filter (4, band (2));
        }
        else
        {
            // Bands 0 and 4 start as copies of the input. Bands 5, 2, 1 and 3 are each copied from
            // a partly filtered branch just before that branch splits.
            band (0).copyFrom (block);
            band (4).copyFrom (block);
            filter (0, band (0));
            filter (1, band (0));
            // Applies the 5 kHz high-pass, then the all-passes at 1 kHz, 250 Hz and 2.5 kHz.
            for (size_t index : {2, 3, 4, 5})
                filter (index, band (4));
            band (5).copyFrom (band (4));
            band (2).copyFrom (band (0));
            filter (6, band (0));
            filter (7, band (0));
            band (1).copyFrom (band (0));
            filter (8, band (2));
            filter (9, band (2));
            band (3).copyFrom (band (2));
            filter (10, band (0));
            filter (11, band (1));
            filter (12, band (2));
            filter (13, band (3));
            filter (14, band (4));
            filter (15, band (5));
        }

        for (size_t index = 0; index < bands.size(); ++index)
        {
            if (setting.typeChoice == chebyshev8Choice)
                bands[index]->process (band (index), chebyshev8);
            else
                bands[index]->process (band (index), tube);
        }

        // Sums the bands back into the caller's block, then mixes the sum against the input stored
        // at the start.
        block.copyFrom (band (0));
        for (size_t index = 1; index < bands.size(); ++index)
            block.add (band (index));
        outputMixer.mixWetSamples (block);
    }

private:
    Setting setting;
    std::array<juce::dsp::LinkwitzRileyFilter<float>, 16> filters;
    std::vector<std::unique_ptr<ReferenceBand>> bands;
    juce::AudioBuffer<float> bandBuffers;
    juce::dsp::DryWetMixer<float> outputMixer;
};

// Restores the noise before every pass, so each iteration processes the same input rather than the
// previous pass's output. ScopedNoDenormals flushes denormals as an audio thread would.
template <typename Process> void runBlocks (benchmark::State& state, Process&& process)
{
    juce::ScopedNoDenormals noDenormals;
    const auto noise = makeNoise();
    juce::AudioBuffer<float> buffer (2, blockSize);
    for (auto _ : state)
    {
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom (channel, 0, noise, channel, 0, blockSize);
        process (juce::dsp::AudioBlock<float> (buffer));
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    // 512 / 48000 ≈ 0.0107 s, one block of audio per iteration.
    state.counters["seconds_of_audio"] = blockSize / sampleRate;
}

void measured (benchmark::State& state, Setting setting)
{
    // Every setter runs before prepare, so the engine is prepared with the final settings.
    MultibandEngine engine;
    engine.setCrossoverCount (setting.crossovers);
    for (size_t rank = 0; rank < MultibandEngine::maxCrossovers; ++rank)
        engine.setCrossoverFrequency (rank, crossoverFrequencies[rank]);
    for (size_t band = 0; band < MultibandEngine::maxBands; ++band)
    {
        // Enables bands 0 to crossovers, so two crossovers enable bands 0, 1 and 2, the
        // reference's band count. The gains, mix and band limits mirror ReferenceBand's.
        engine.setBandEnabled (band, band <= static_cast<size_t> (setting.crossovers));
        engine.setBandType (band, setting.typeChoice);
        engine.setBandOversampling (band, setting.oversampling);
        engine.setBandDriveGain (band, 10.0f);
        engine.setBandCompensationGain (band, 1.0f);
        engine.setBandMixPercent (band, 100.0f);
        engine.setBandActive (band, true);
        engine.setBandRealActive (band, true);
        engine.setBandLowPass (band, 22000.0f);
        engine.setBandHighPass (band, 20.0f);
    }
    engine.prepare ({sampleRate, blockSize, 2});
    runBlocks (state, [&engine] (juce::dsp::AudioBlock<float> block)
               { engine.process (juce::dsp::ProcessContextReplacing<float> (block)); });
}

void reference (benchmark::State& state, Setting setting)
{
    ReferenceChain chain (setting);
    runBlocks (state, [&chain] (juce::dsp::AudioBlock<float> block) { chain.process (block); });
}

// The engine's guard against NaN, infinite and huge input samples alone, on one block of the
// default setting's size; without the copy of runBlocks, which would cost as much as the guard.
void inputGuard (benchmark::State& state)
{
    // The buffer is filled once. DoNotOptimize and ClobberMemory make each pass's writes count as
    // observed, so the guard's work is kept.
    auto buffer = makeNoise();
    for (auto _ : state)
    {
        MultibandEngine::silenceInvalidSamples (juce::dsp::AudioBlock<float> (buffer));
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }
    state.counters["seconds_of_audio"] = blockSize / sampleRate;
}
} // namespace

// BENCHMARK_CAPTURE passes the setting as the second argument. The names share a setting prefix
// and end in measured or reference.
BENCHMARK_CAPTURE (measured, default, defaultSetting)->Name ("MultibandEngine/default/measured");
BENCHMARK_CAPTURE (reference, default, defaultSetting)->Name ("MultibandEngine/default/reference");
BENCHMARK_CAPTURE (measured, light, lightSetting)->Name ("MultibandEngine/light/measured");
BENCHMARK_CAPTURE (reference, light, lightSetting)->Name ("MultibandEngine/light/reference");
BENCHMARK_CAPTURE (measured, worst, worstSetting)->Name ("MultibandEngine/worst/measured");
BENCHMARK_CAPTURE (reference, worst, worstSetting)->Name ("MultibandEngine/worst/reference");
// Its time per block set against MultibandEngine/default/measured, which includes it, is the guard's share.
BENCHMARK (inputGuard)->Name ("MultibandEngine/default/inputGuard");
