/*
 * Tests the multiband distortion engine directly. The engine splits the input into up to six bands
 * at up to five crossovers, and runs each band through a curve chain with drive, trim, mix,
 * oversampling and fades before summing. Helpers configure a neutral engine, render a mono signal
 * through both channels block by block, and measure the result with a single-bin DFT or with the
 * FFT of an impulse response. Across parameterised tables the tests check a flat sum, filter
 * slopes, solo rules, ramps, curve levels, no allocation while processing, independence from block
 * size, numeric stability, setters racing the audio thread, and that non-finite input is handled
 * as silence. The last test checks that the processor's own processBlock reaches the engine.
 */
#include "AllocationCounter.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/MultibandEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <thread>
#include <vector>

namespace
{
constexpr double pi = juce::MathConstants<double>::pi;
constexpr float defaultFrequencies[] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 7500.0f};
constexpr float closeFrequencies[] = {100.0f, 150.0f, 200.0f, 300.0f, 400.0f};

// Type choice indices of the "type" parameter.
enum TypeChoice
{
    // The values must match the order of the choices in the "type" parameter. Indices 8 and 9 lie
    // between chebyshev2 and chebyshev8 and are used as chebyshev2 + 1 and + 2.
    none = 0,
    softClip = 1,
    hardClip = 2,
    tube = 3,
    tape = 4,
    halfRectify = 5,
    fullRectify = 6,
    chebyshev2 = 7,
    chebyshev8 = 10
};

// Bands 0 to count exist, every chain skipped ("None"), unity gains, fully wet.
void setNeutral (MultibandEngine& engine, int count, const float* frequencies = defaultFrequencies)
{
    // count + 1 bands are enabled. All five crossover frequencies are written even when fewer are
    // used, which needs frequencies to hold at least maxCrossovers entries, and both arrays here
    // hold five.
    engine.setCrossoverCount (count);
    for (size_t rank = 0; rank < MultibandEngine::maxCrossovers; ++rank)
        engine.setCrossoverFrequency (rank, frequencies[rank]);
    for (size_t band = 0; band < MultibandEngine::maxBands; ++band)
    {
        engine.setBandEnabled (band, band <= static_cast<size_t> (count));
        engine.setBandType (band, none);
        engine.setBandMixPercent (band, 100.0f);
        engine.setBandCompensationGain (band, 1.0f);
        engine.setBandDriveGain (band, 1.0f);
        engine.setBandActive (band, true);
        engine.setBandRealActive (band, true);
        engine.setBandSolo (band, false);
        engine.setBandLowPass (band, 22000.0f);
        engine.setBandHighPass (band, 20.0f);
        engine.setBandOversampling (band, 0);
    }
    engine.setOutputMixPercent (100.0f);
}

void prepare (MultibandEngine& engine, double sampleRate, int blockSize)
{
    // Two channels, with the given block size as the largest block expected.
    engine.prepare ({sampleRate, static_cast<juce::uint32> (blockSize), 2});
}

// Runs a mono signal through both channels in blocks; returns the first channel.
std::vector<float> render (MultibandEngine& engine, const std::vector<float>& input, int blockSize)
{
    std::vector<float> output (input.size());
    juce::AudioBuffer<float> buffer (2, blockSize);
    for (size_t start = 0; start < input.size(); start += static_cast<size_t> (blockSize))
    {
        // The final block may be shorter, so only length samples are copied and processed through
        // a sub-block. Channel 0 holds the result, and the same buffer is reused for every block.
        const auto length = std::min (static_cast<size_t> (blockSize), input.size() - start);
        for (int channel = 0; channel < 2; ++channel)
            std::copy_n (input.data() + start, length, buffer.getWritePointer (channel));
        auto block = juce::dsp::AudioBlock<float> (buffer).getSubBlock (0, length);
        engine.process (juce::dsp::ProcessContextReplacing<float> (block));
        std::copy_n (buffer.getReadPointer (0), length, output.data() + start);
    }
    return output;
}

std::vector<float> sine (double frequency, double sampleRate, size_t length, double amplitude = 1.0)
{
    std::vector<float> signal (length);
    for (size_t i = 0; i < length; ++i)
        signal[i] =
            static_cast<float> (amplitude * std::sin (2.0 * pi * frequency * static_cast<double> (i) / sampleRate));
    return signal;
}

std::vector<float> noise (size_t length, float amplitude = 1.0f, juce::int64 seed = 7)
{
    // A fixed seed makes the noise repeat from run to run, so two engines given the same call see
    // identical input. The values lie in [-amplitude, amplitude).
    juce::Random random (seed);
    std::vector<float> signal (length);
    for (auto& sample : signal)
        sample = amplitude * (2.0f * random.nextFloat() - 1.0f);
    return signal;
}

// Amplitude of one frequency over [start, start + length), a whole number of periods.
double amplitudeAt (const std::vector<float>& signal, size_t start, size_t length, double frequency, double sampleRate)
{
    // The phase uses the absolute index i, so the window may start anywhere. For a real sinusoid
    // of peak A spanning whole periods, |sum| is A * length / 2, which is why the result is
    // doubled and divided by length. Example: 1 kHz at 48 kHz over 24000 samples covers exactly
    // 500 periods.
    std::complex<double> sum;
    for (size_t i = start; i < start + length; ++i)
        sum += static_cast<double> (signal[i]) *
               std::polar (1.0, -2.0 * pi * frequency * static_cast<double> (i) / sampleRate);
    return 2.0 * std::abs (sum) / static_cast<double> (length);
}

double toDecibels (double gain)
{
    // Example: a gain of 0.5 gives -6.0206 dB.
    return 20.0 * std::log10 (gain);
}

// Largest deviation from 0 dB of the magnitude response between 20 Hz and 20 kHz,
// from the engine's impulse response.
double largestDeviationDecibels (MultibandEngine& engine, double sampleRate)
{
    constexpr int order = 16;
    // 2^16 = 65536 samples, so at 48 kHz each bin is about 0.73 Hz wide.
    constexpr size_t length = size_t{1} << order;
    std::vector<float> impulse (length, 0.0f);
    impulse[0] = 1.0f;
    auto response = render (engine, impulse, 512);

    // JUCE's frequency-only transform needs an array twice the FFT size and leaves the magnitudes
    // in the first half. With a unit impulse, each magnitude is the engine's gain at that bin's
    // frequency.
    std::vector<float> spectrum (2 * length, 0.0f);
    std::copy (response.begin(), response.end(), spectrum.begin());
    juce::dsp::FFT fft (order);
    fft.performFrequencyOnlyForwardTransform (spectrum.data(), true);

    double largest = 0.0;
    // Bin 0 (DC) is skipped, and so is everything outside 20 Hz to 20 kHz. At 32 kHz the bins end
    // at Nyquist, 16 kHz.
    for (size_t bin = 1; bin < length / 2; ++bin)
    {
        const double frequency = static_cast<double> (bin) * sampleRate / static_cast<double> (length);
        if (frequency < 20.0 || frequency > 20000.0)
            continue;
        largest = std::max (largest, std::abs (toDecibels (spectrum[bin])));
    }
    return largest;
}

// A Linkwitz-Riley low-pass of 4th order through the bilinear transform with prewarping.
double linkwitzRileyLowPassGain (double frequency, double cutoff, double sampleRate)
{
    // The ratio of tangents is the prewarped ratio of analog frequencies, and the Linkwitz-Riley
    // 4th-order low-pass magnitude is 1 / (1 + ratio^4). At the cutoff the ratio is 1, giving 0.5
    // (-6.02 dB). At 4 kHz with a 1 kHz cutoff and 48 kHz the ratio is about 4.09, giving about
    // -48.9 dB.
    const double ratio = std::tan (pi * frequency / sampleRate) / std::tan (pi * cutoff / sampleRate);
    return 1.0 / (1.0 + std::pow (ratio, 4.0));
}
} // namespace

//==============================================================================
struct FlatSumCase
{
    double sampleRate;
    int count;
    bool close;
};

void PrintTo (const FlatSumCase& c, std::ostream* os)
{
    *os << c.count << " crossover(s) at " << c.sampleRate << " Hz" << (c.close ? ", close" : "");
}

// The cases are rate, crossover count and whether the crossovers are bunched closely together,
// where the band filters overlap most.
class MultibandEngineFlatSum : public ::testing::TestWithParam<FlatSumCase>
{
};

TEST_P (MultibandEngineFlatSum, NeutralBandsSumToFlatResponse)
{
    const auto& param = GetParam();
    MultibandEngine engine;
    setNeutral (engine, param.count, param.close ? closeFrequencies : defaultFrequencies);
    prepare (engine, param.sampleRate, 512);
    // With every chain set to "None", the bands must add back to the input within 0.01 dB across
    // the audible range.
    EXPECT_LT (largestDeviationDecibels (engine, param.sampleRate), 0.01);
}

static std::vector<FlatSumCase> flatSumCases()
{
    std::vector<FlatSumCase> cases;
    // 3 rates x 6 counts x 2 frequency sets gives 36 cases, named for example
    // "48000Hz_3crossovers_close".
    for (double sampleRate : {44100.0, 48000.0, 96000.0})
        for (int count = 0; count <= 5; ++count)
            for (bool close : {false, true})
                cases.push_back ({sampleRate, count, close});
    return cases;
}

INSTANTIATE_TEST_SUITE_P (CountsRatesAndFrequencies, MultibandEngineFlatSum, ::testing::ValuesIn (flatSumCases()),
                          [] (const auto& caseInfo)
                          {
                              return std::to_string (static_cast<int> (caseInfo.param.sampleRate)) + "Hz_" +
                                     std::to_string (caseInfo.param.count) + "crossovers_" +
                                     (caseInfo.param.close ? "close" : "default");
                          });

TEST (MultibandEngineFlatSum, CutoffsAboveNyquistAreKeptBelowIt)
{
    // 20 kHz crossovers and the 22 kHz low-pass at 32 kHz.
    constexpr float high[] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 20000.0f};
    // Two identically set engines are used so that the noise run leaves no filter state behind in
    // the impulse-response measurement.
    MultibandEngine noisy, measured;
    for (auto* engine : {&noisy, &measured})
    {
        setNeutral (*engine, 5, high);
        prepare (*engine, 32000.0, 512);
    }
    for (float sample : render (noisy, noise (32000), 512))
        ASSERT_TRUE (std::isfinite (sample));
    EXPECT_LT (largestDeviationDecibels (measured, 32000.0), 0.01);
}

//==============================================================================
TEST (MultibandEngineCrossover, SingleCrossoverBandsAreSixDecibelsDownAtTheCrossover)
{
    constexpr double sampleRate = 48000.0, crossover = 1000.0;
    // The first 24000 samples (half a second) are dropped so the filters settle. The measurement
    // window then spans whole periods of both 1 kHz and 4 kHz.
    constexpr size_t length = 48000, settled = 24000;

    for (size_t band : {size_t{0}, size_t{1}})
    {
        MultibandEngine engine;
        setNeutral (engine, 1);
        engine.setCrossoverFrequency (0, static_cast<float> (crossover));
        // Soloing one band makes the output that band alone. Both halves of a single split must be
        // 6.02 dB down at the crossover.
        engine.setBandSolo (band, true);
        prepare (engine, sampleRate, 512);
        const auto output = render (engine, sine (crossover, sampleRate, length), 512);
        EXPECT_NEAR (toDecibels (amplitudeAt (output, settled, length - settled, crossover, sampleRate)), -6.0206, 0.01)
            << "band " << band;
    }

    MultibandEngine engine;
    setNeutral (engine, 1);
    engine.setCrossoverFrequency (0, static_cast<float> (crossover));
    engine.setBandSolo (0, true);
    prepare (engine, sampleRate, 512);
    const auto output = render (engine, sine (4.0 * crossover, sampleRate, length), 512);
    const double expected = toDecibels (linkwitzRileyLowPassGain (4.0 * crossover, crossover, sampleRate));
    // Guards the reference formula itself before the engine is compared against it.
    EXPECT_NEAR (expected, -48.0, 1.0);
    EXPECT_NEAR (toDecibels (amplitudeAt (output, settled, length - settled, 4.0 * crossover, sampleRate)), expected,
                 0.1);
}

TEST (MultibandEngineCrossover, CountsBeyondFiveActAsFive)
{
    const auto input = noise (8192);
    MultibandEngine five, beyond;
    setNeutral (five, 5);
    setNeutral (beyond, 5);
    beyond.setCrossoverCount (6);
    EXPECT_EQ (beyond.getCrossoverCount(), 5u);
    prepare (five, 48000.0, 512);
    prepare (beyond, 48000.0, 512);
    // Bit-for-bit equality, since an engine given 6 is clamped to the same 5 crossovers.
    EXPECT_EQ (render (five, input, 512), render (beyond, input, 512));

    beyond.setCrossoverCount (-3);
    EXPECT_EQ (beyond.getCrossoverCount(), 0u);
}

TEST (MultibandEngineCrossover, ChoiceValuesBecomeIndicesInRange)
{
    struct Case
    {
        float value;
        int highest;
        int expected;
    };
    // The results are truncated and clamped to [0, highest]: 2.7 gives 2, 0.99 gives 0, -1 gives
    // 0, NaN gives 0 and +infinity gives highest.
    const Case cases[] = {{2.7f, 5, 2}, {6.0f, 5, 5},     {5.0f, 5, 5},    {-1.0f, 5, 0},
                          {NAN, 5, 0},  {INFINITY, 3, 3}, {10.0f, 10, 10}, {0.99f, 3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ (MultibandEngine::choiceFromValue (c.value, c.highest), c.expected) << c.value;
}

//==============================================================================
struct SoloCase
{
    const char* name;
    int count;
    // Arrays initialised with fewer entries fill the rest with false. summed lists the bands whose
    // output should appear in the result.
    std::array<bool, 6> solo;
    std::array<bool, 6> enabled;
    std::array<bool, 6> summed;
};

void PrintTo (const SoloCase& c, std::ostream* os)
{
    *os << c.name;
}

class MultibandEngineSolo : public ::testing::TestWithParam<SoloCase>
{
};

TEST_P (MultibandEngineSolo, SumsTheBandsThatSoloAndEnabledSelect)
{
    const auto& param = GetParam();
    const auto input = noise (8192);

    auto run = [&] (const std::array<bool, 6>& solo, const std::array<bool, 6>& enabled)
    {
        MultibandEngine engine;
        setNeutral (engine, param.count);
        for (size_t band = 0; band < 6; ++band)
        {
            engine.setBandSolo (band, solo[band]);
            engine.setBandEnabled (band, enabled[band]);
        }
        prepare (engine, 48000.0, 512);
        return render (engine, input, 512);
    };

    // Each band alone, from the same split: its share of the sum.
    std::vector<float> expected (input.size(), 0.0f);
    // The reference shares use every band of the count enabled, so each share comes from the same
    // split as the case under test. Adding them up relies on neutral bands being linear.
    std::array<bool, 6> allEnabled{};
    for (int band = 0; band <= param.count; ++band)
        allEnabled[static_cast<size_t> (band)] = true;
    for (size_t band = 0; band < 6; ++band)
    {
        if (!param.summed[band])
            continue;
        std::array<bool, 6> only{};
        only[band] = true;
        const auto share = run (only, allEnabled);
        for (size_t i = 0; i < share.size(); ++i)
            expected[i] += share[i];
    }

    const auto output = run (param.solo, param.enabled);
    for (size_t i = 0; i < output.size(); ++i)
        ASSERT_NEAR (output[i], expected[i], 1e-5) << i;
}

INSTANTIATE_TEST_SUITE_P (
    Table, MultibandEngineSolo,
    ::testing::Values (
        SoloCase{"NoSoloSumsAll", 2, {}, {true, true, true}, {true, true, true}},
        SoloCase{"OneSoloed", 2, {false, true}, {true, true, true}, {false, true, false}},
        SoloCase{"TwoSoloed", 2, {true, false, true}, {true, true, true}, {true, false, true}},
        SoloCase{
            "SoloOnDisabledBandMutesNothing", 2, {false, false, false, true}, {true, true, true}, {true, true, true}},
        SoloCase{"DisabledBandContributesNothing", 2, {}, {true, false, true}, {true, false, true}},
        SoloCase{"DisabledSoloedBandIsIgnored", 2, {false, true, true}, {true, false, true}, {false, false, true}},
        SoloCase{"FiveCrossoversSoloTopAndBottom",
                 5,
                 {true, false, false, false, false, true},
                 {true, true, true, true, true, true},
                 {true, false, false, false, false, true}},
        SoloCase{"NoCrossoverSoloChangesNothing", 0, {true}, {true}, {true}}),
    [] (const auto& caseInfo) { return std::string (caseInfo.param.name); });

//==============================================================================
TEST (MultibandEngineBand, RealActiveOffFadesTheBandOutOverFiftyMilliseconds)
{
    constexpr double sampleRate = 48000.0;
    constexpr size_t ramp = 2400; // 0.05 s
    MultibandEngine engine;
    // With no crossovers there is only band 0, and a compensation gain of 2 turns the ones into 2
    // once the engine has settled.
    setNeutral (engine, 0);
    engine.setBandCompensationGain (0, 2.0f);
    prepare (engine, sampleRate, 480);

    const std::vector<float> ones (4800, 1.0f);
    const auto before = render (engine, ones, 480);
    EXPECT_FLOAT_EQ (before.back(), 2.0f);

    engine.setBandRealActive (0, false);
    const auto fading = render (engine, ones, 480);
    for (size_t i = 0; i < ramp; ++i)
        ASSERT_NEAR (fading[i], 2.0 * (1.0 - static_cast<double> (i + 1) / ramp), 1e-4) << i;
    for (size_t i = ramp; i < fading.size(); ++i)
        ASSERT_EQ (fading[i], 0.0f) << i;

    // Changing the gain while the band is off must not make it audible.
    engine.setBandCompensationGain (0, 1.5f);
    const auto stillOff = render (engine, ones, 480);
    EXPECT_EQ (stillOff.back(), 0.0f);

    engine.setBandRealActive (0, true);
    const auto back = render (engine, ones, 480);
    // On the way back the fade rises from 0 towards the new gain of 1.5. At index 1199 it is
    // halfway, 1.5 * 1200 / 2400 = 0.75, and at index 2400 it is complete.
    EXPECT_NEAR (back[ramp / 2 - 1], 0.75f, 1e-3);
    EXPECT_FLOAT_EQ (back[ramp], 1.5f);
}

class MultibandEngineMixZero : public ::testing::TestWithParam<int>
{
};

TEST_P (MultibandEngineMixZero, GivesTheUndrivenBandDelayedByTheOversamplerAtMostTenSamples)
{
    constexpr double sampleRate = 48000.0, frequency = 200.0, amplitude = 0.5;
    constexpr size_t length = 24000;
    const int oversampling = GetParam();

    MultibandEngine engine;
    setNeutral (engine, 0);
    engine.setBandType (0, hardClip);
    engine.setBandDriveGain (0, 10.0f);
    // At 0 % mix the heavy hard clip must not be heard. Only the dry band, scaled by the
    // compensation gain of 1.5, remains.
    engine.setBandMixPercent (0, 0.0f);
    engine.setBandCompensationGain (0, 1.5f);
    engine.setBandOversampling (0, oversampling);
    prepare (engine, sampleRate, 512);

    // The expected signal is the input shifted by the oversampler's latency, capped at 10 samples.
    // A fractional latency is allowed, because the sine is evaluated in double.
    const double delay = std::min (10.0, static_cast<double> (engine.getOversamplingLatency (0, oversampling)));
    const auto output = render (engine, sine (frequency, sampleRate, length, amplitude), 512);
    // Only the second half is checked, after the filters have settled.
    for (size_t i = length / 2; i < length; ++i)
    {
        const double expected =
            1.5 * amplitude * std::sin (2.0 * pi * frequency * (static_cast<double> (i) - delay) / sampleRate);
        ASSERT_NEAR (output[i], expected, 2e-3) << i;
    }
}

// The oversampling choices 0 to 3. Other test names label them as factors 2 << choice, which is X2
// to X16.
INSTANTIATE_TEST_SUITE_P (EveryFactor, MultibandEngineMixZero, ::testing::Values (0, 1, 2, 3));

//==============================================================================
struct TrimCase
{
    int type;
    // trimDecibels is the fixed trim expected for the type.
    double smallSignalGain; // slope of the curve at 0
    double trimDecibels;
};

void PrintTo (const TrimCase& c, std::ostream* os)
{
    *os << "type " << c.type;
}

class MultibandEngineTrim : public ::testing::TestWithParam<TrimCase>
{
};

namespace
{
// Level of a small 1 kHz sine after band 0's chain, in dB relative to its input.
double smallSignalLevel (MultibandEngine& engine)
{
    // 1.0e-4 keeps the curves in their near-linear region around 0, so the level shows the curve's
    // slope times the scale and the trim. 4800 settling samples and 4800 measured samples are 100
    // periods of 1 kHz.
    constexpr double sampleRate = 48000.0, amplitude = 1.0e-4;
    constexpr size_t length = 9600, settled = 4800;
    // The same engine is reused between calls, so each measurement follows the last setting
    // change.
    const auto output = render (engine, sine (1000.0, sampleRate, length, amplitude), 480);
    return toDecibels (amplitudeAt (output, settled, length - settled, 1000.0, sampleRate) / amplitude);
}

// The Chebyshev curves near 0: limit k x polynomial slope (degree, sign aside) x input scale.
constexpr double chebyshevSlope (double limit, int degree, double scale)
{
    return limit * degree * scale;
}
} // namespace

TEST_P (MultibandEngineTrim, ScalesTheCurveOutput)
{
    const auto& param = GetParam();
    MultibandEngine engine;
    setNeutral (engine, 0);
    engine.setBandType (0, param.type);
    prepare (engine, 48000.0, 480);
    // Example: soft clip gives 20 log10(0.7) - 10, about -13.10 dB. chebyshev8 has slope 5 * 9 *
    // 0.2 = 9, giving 20 log10(6.3) - 20, about -4.01 dB.
    const double expected = toDecibels (param.smallSignalGain * 0.7) + param.trimDecibels;
    EXPECT_NEAR (smallSignalLevel (engine), expected, 0.02);
}

INSTANTIATE_TEST_SUITE_P (Table, MultibandEngineTrim,
                          ::testing::Values (TrimCase{softClip, 1.0, -10.0}, TrimCase{hardClip, 1.0, -10.0},
                                             TrimCase{tube, 1.0, -10.0},
                                             TrimCase{chebyshev2, chebyshevSlope (2, 3, 0.5), -16.0},
                                             TrimCase{chebyshev2 + 1, chebyshevSlope (3, 5, 1.0 / 3), -17.5},
                                             TrimCase{chebyshev2 + 2, chebyshevSlope (4, 7, 0.25), -18.5},
                                             TrimCase{chebyshev8, chebyshevSlope (5, 9, 0.2), -20.0}));

TEST (MultibandEngineTrim, FollowsTypeAndActiveChanges)
{
    MultibandEngine engine;
    setNeutral (engine, 0);
    engine.setBandType (0, chebyshev8);
    prepare (engine, 48000.0, 480);
    const double chebyshevLevel = toDecibels (9.0 * 0.7);
    EXPECT_NEAR (smallSignalLevel (engine), chebyshevLevel - 20.0, 0.02);

    engine.setBandActive (0, false);
    // With the band inactive, neither the curve nor its trim is applied, so the small sine comes
    // out at 0 dB.
    EXPECT_NEAR (smallSignalLevel (engine), 0.0, 0.02);
    engine.setBandActive (0, true);
    EXPECT_NEAR (smallSignalLevel (engine), chebyshevLevel - 20.0, 0.02);

    engine.setBandType (0, tube);
    EXPECT_NEAR (smallSignalLevel (engine), toDecibels (0.7) - 10.0, 0.02);
}

TEST (MultibandEngineBand, FullRectifyDoublesTheFrequency)
{
    constexpr double sampleRate = 48000.0;
    constexpr size_t length = 19200, settled = 9600;
    MultibandEngine engine;
    setNeutral (engine, 0);
    engine.setBandType (0, fullRectify);
    prepare (engine, sampleRate, 512);
    const auto output = render (engine, sine (1000.0, sampleRate, length, 0.8), 512);
    // Measured at 2000 Hz, twice the input frequency, over 9600 samples, which is whole periods.
    const double doubled = amplitudeAt (output, settled, length - settled, 2000.0, sampleRate);
    // 4A / (3 pi) at twice the frequency, after the 0.7 scale and the -10 dB trim.
    EXPECT_NEAR (doubled, 4.0 * 0.8 / (3.0 * pi) * 0.7 * std::pow (10.0, -0.5), 1e-3);
    // A full-wave rectified sine holds no energy at its fundamental, so 1 kHz must stay below a
    // thousandth of the doubled component.
    EXPECT_LT (amplitudeAt (output, settled, length - settled, 1000.0, sampleRate), 1e-3 * doubled);
}

//==============================================================================
TEST (MultibandEngineRealTime, ProcessAllocatesNothing)
{
    // When allocations are not counted the test is skipped and not failed.
    if (!AllocationCounter::isCounting())
        GTEST_SKIP() << "allocations are not counted under a sanitizer";

    MultibandEngine engine;
    setNeutral (engine, 5);
    prepare (engine, 48000.0, 256);
    juce::AudioBuffer<float> buffer (2, 1024);
    const auto input = noise (1024);
    juce::dsp::AudioBlock<float> block (buffer);

    const auto before = AllocationCounter::count();
    // Every combination of count, type and oversampling is set and then processed. The block is
    // 1024 samples while the engine was prepared for 256, so oversized blocks are covered too,
    // with a 50 % band mix and a varying output mix so that both dry and wet paths run.
    for (int count = 0; count <= 5; ++count)
        for (int type = 0; type < MultibandEngine::numTypeChoices; ++type)
            for (int oversampling = 0; oversampling < MultibandEngine::numOversamplingChoices; ++oversampling)
            {
                engine.setCrossoverCount (count);
                for (size_t band = 0; band < MultibandEngine::maxBands; ++band)
                {
                    engine.setBandEnabled (band, band <= static_cast<size_t> (count));
                    engine.setBandType (band, type);
                    engine.setBandOversampling (band, oversampling);
                    engine.setBandSolo (band, band == static_cast<size_t> (type % 6));
                    engine.setBandMixPercent (band, 50.0f);
                    engine.setBandLowPass (band, 5000.0f + 100.0f * static_cast<float> (type));
                }
                engine.setOutputMixPercent (static_cast<float> (type * 10));
                for (int channel = 0; channel < 2; ++channel)
                    std::copy (input.begin(), input.end(), buffer.getWritePointer (channel));
                engine.process (juce::dsp::ProcessContextReplacing<float> (block));
            }
    EXPECT_EQ (AllocationCounter::count(), before);
}

TEST (MultibandEngineRealTime, OversizedBlocksEqualProcessingInPieces)
{
    const auto configure = [] (MultibandEngine& engine)
    {
        setNeutral (engine, 5);
        const int types[] = {tape, softClip, chebyshev8, halfRectify, tube, hardClip};
        for (size_t band = 0; band < MultibandEngine::maxBands; ++band)
        {
            engine.setBandType (band, types[band]);
            engine.setBandDriveGain (band, 4.0f);
            // Bands 0 to 5 get choices 0, 1, 2, 3, 0, 1, so every oversampling choice is used.
            engine.setBandOversampling (band, static_cast<int> (band % 4));
            engine.setBandMixPercent (band, 70.0f);
        }
        engine.setOutputMixPercent (80.0f);
        prepare (engine, 48000.0, 256);
    };

    MultibandEngine whole, pieces;
    configure (whole);
    configure (pieces);
    const auto input = noise (8192, 0.8f);
    // Blocks four times the prepared size must give the same result as blocks of the prepared
    // size, within 1e-6.
    const auto fromWhole = render (whole, input, 1024);
    const auto fromPieces = render (pieces, input, 256);
    ASSERT_EQ (fromWhole.size(), fromPieces.size());
    for (size_t i = 0; i < fromWhole.size(); ++i)
        ASSERT_NEAR (fromWhole[i], fromPieces[i], 1e-6) << i;
}

TEST (MultibandEngineRealTime, UnpreparedEngineLeavesTheBlockAlone)
{
    MultibandEngine engine;
    const auto input = noise (512);
    // An engine without prepare must return its input unchanged, bit for bit.
    EXPECT_EQ (render (engine, input, 512), input);
}

//==============================================================================
struct StabilityCase
{
    double sampleRate;
    int oversampling;
};

void PrintTo (const StabilityCase& c, std::ostream* os)
{
    *os << c.sampleRate << " Hz, oversampling choice " << c.oversampling;
}

class MultibandEngineStability : public ::testing::TestWithParam<StabilityCase>
{
};

TEST_P (MultibandEngineStability, NoNanInfOrDenormalOnSilenceNoiseAndDcStep)
{
    const auto& param = GetParam();
    constexpr float high[] = {250.0f, 1000.0f, 2500.0f, 5000.0f, 20000.0f};
    // Every curve appears across the four oversampling cases.
    const int types[4][6] = {{softClip, hardClip, tube, tape, halfRectify, fullRectify},
                             {7, 8, 9, 10, softClip, tape},
                             {tape, chebyshev8, fullRectify, 8, hardClip, 7},
                             {9, halfRectify, tube, softClip, chebyshev8, tape}};

    MultibandEngine engine;
    setNeutral (engine, 5, high);
    for (size_t band = 0; band < MultibandEngine::maxBands; ++band)
    {
        engine.setBandType (band, types[param.oversampling][band]);
        // A drive of 50 pushes every curve far into its nonlinear range.
        engine.setBandDriveGain (band, 50.0f);
        engine.setBandOversampling (band, param.oversampling);
    }
    prepare (engine, param.sampleRate, 512);

    // Noise, then silence long enough for the filters to decay, then a DC step.
    const auto tenth = static_cast<size_t> (param.sampleRate / 10);
    // At 48 kHz this gives 4800 samples of noise, 9600 of silence and then 4800 of a constant 1.0.
    std::vector<float> input = noise (tenth);
    input.resize (3 * tenth, 0.0f);
    input.resize (4 * tenth, 1.0f);

    const auto output = render (engine, input, 512);
    for (size_t i = 0; i < output.size(); ++i)
    {
        ASSERT_TRUE (std::isfinite (output[i])) << i;
        // The output must also contain no subnormal values, which shows denormals are flushed in
        // the silent stretch while the filters decay.
        ASSERT_NE (std::fpclassify (output[i]), FP_SUBNORMAL) << i;
        ASSERT_LT (std::abs (output[i]), 100.0f) << i;
    }
}

static std::vector<StabilityCase> stabilityCases()
{
    std::vector<StabilityCase> cases;
    // 8 rates x 4 choices gives 32 cases, named for example "44100Hz_X8".
    for (double sampleRate : {22050.0, 32000.0, 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0})
        for (int oversampling = 0; oversampling < 4; ++oversampling)
            cases.push_back ({sampleRate, oversampling});
    return cases;
}

INSTANTIATE_TEST_SUITE_P (RatesAndFactors, MultibandEngineStability, ::testing::ValuesIn (stabilityCases()),
                          [] (const auto& caseInfo)
                          {
                              return std::to_string (static_cast<int> (caseInfo.param.sampleRate)) + "Hz_X" +
                                     std::to_string (2 << caseInfo.param.oversampling);
                          });

//==============================================================================
TEST (MultibandEngineThreads, SettersRaceProcessingWithoutDataRaces)
{
    MultibandEngine engine;
    setNeutral (engine, 5);
    prepare (engine, 48000.0, 256);

    std::atomic<bool> done{false};
    // The changer thread sets every parameter with random values, including a crossover count of 6
    // and all eleven types, while the main thread processes. Both threads end together through the
    // atomic flag.
    std::thread changer (
        [&engine, &done]
        {
            juce::Random random (3);
            while (!done.load())
            {
                const auto band = static_cast<size_t> (random.nextInt (6));
                engine.setCrossoverCount (random.nextInt (7));
                engine.setCrossoverFrequency (static_cast<size_t> (random.nextInt (5)),
                                              50.0f + 15000.0f * random.nextFloat());
                engine.setOutputMixPercent (100.0f * random.nextFloat());
                engine.setBandEnabled (band, random.nextBool());
                engine.setBandType (band, random.nextInt (11));
                engine.setBandMixPercent (band, 100.0f * random.nextFloat());
                engine.setBandCompensationGain (band, 2.0f * random.nextFloat());
                engine.setBandDriveGain (band, 20.0f * random.nextFloat());
                engine.setBandActive (band, random.nextBool());
                engine.setBandRealActive (band, random.nextBool());
                engine.setBandSolo (band, random.nextBool());
                engine.setBandLowPass (band, 100.0f + 20000.0f * random.nextFloat());
                engine.setBandHighPass (band, 20.0f + 2000.0f * random.nextFloat());
                engine.setBandOversampling (band, random.nextInt (4));
            }
        });

    juce::AudioBuffer<float> buffer (2, 256);
    const auto input = noise (256);
    bool finite = true;
    // finite gathers the result across all 100 blocks, so a single non-finite sample fails the
    // test.
    for (int block = 0; block < 100; ++block)
    {
        for (int channel = 0; channel < 2; ++channel)
            std::copy (input.begin(), input.end(), buffer.getWritePointer (channel));
        juce::dsp::AudioBlock<float> audio (buffer);
        engine.process (juce::dsp::ProcessContextReplacing<float> (audio));
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 256; ++i)
                finite = finite && std::isfinite (buffer.getSample (channel, i));
    }
    done.store (true);
    // Joining before the assertion ensures the changer thread has stopped before the test ends.
    changer.join();
    EXPECT_TRUE (finite);
}

//==============================================================================
TEST (MultiAudioProcessorEngine, ProcessBlockSaturatesThroughTheEngine)
{
    // The default records: five crossovers, "Tube" with a drive of 10 on every band.
    MultiAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    constexpr size_t length = 9600, settled = 4800;
    const auto input = sine (1000.0, 48000.0, length, 0.5);
    std::vector<float> output (length);
    juce::AudioBuffer<float> buffer (2, 480);
    juce::MidiBuffer midi;
    // Blocks of 480 fit the 512 prepared by prepareToPlay, and 9600 samples divide into exactly 20
    // blocks.
    for (size_t start = 0; start < length; start += 480)
    {
        for (int channel = 0; channel < 2; ++channel)
            std::copy_n (input.data() + start, 480, buffer.getWritePointer (channel));
        processor.processBlock (buffer, midi);
        std::copy_n (buffer.getReadPointer (0), 480, output.data() + start);
    }
    const double fundamental = amplitudeAt (output, settled, length - settled, 1000.0, 48000.0);
    const double third = amplitudeAt (output, settled, length - settled, 3000.0, 48000.0);
    EXPECT_GT (fundamental, 0.01);
    // An odd harmonic at 3 kHz above 1 % of the fundamental shows that a nonlinear curve was
    // applied, and not just the filters.
    EXPECT_GT (third, 0.01 * fundamental);
}

TEST (MultibandEngineRealTime, MonoBlockMatchesTheFirstChannelOfStereo)
{
    const auto input = noise (4096, 0.8f);
    MultibandEngine stereo, mono;
    for (auto* engine : {&stereo, &mono})
    {
        setNeutral (*engine, 3);
        for (size_t band = 0; band < MultibandEngine::maxBands; ++band)
        {
            engine->setBandType (band, tube);
            engine->setBandOversampling (band, 1);
        }
        prepare (*engine, 44100.0, 256);
    }
    const auto fromStereo = render (stereo, input, 256);

    // 4096 is a multiple of 256, so every copy_n below reads and writes whole blocks.
    juce::AudioBuffer<float> buffer (1, 256);
    std::vector<float> fromMono (input.size());
    for (size_t start = 0; start < input.size(); start += 256)
    {
        std::copy_n (input.data() + start, 256, buffer.getWritePointer (0));
        juce::dsp::AudioBlock<float> block (buffer);
        mono.process (juce::dsp::ProcessContextReplacing<float> (block));
        std::copy_n (buffer.getReadPointer (0), 256, fromMono.data() + start);
    }
    // A one-channel block must match the first channel of the stereo render, so channel 0's
    // processing does not depend on a second channel.
    for (size_t i = 0; i < input.size(); ++i)
        ASSERT_NEAR (fromMono[i], fromStereo[i], 1e-6) << i;
}

TEST (MultibandEngineRealTime, ChannelsBeyondTwoPassUntouched)
{
    MultibandEngine engine;
    setNeutral (engine, 2);
    prepare (engine, 48000.0, 256);
    const auto input = noise (256);
    juce::AudioBuffer<float> buffer (3, 256);
    for (int channel = 0; channel < 3; ++channel)
        std::copy (input.begin(), input.end(), buffer.getWritePointer (channel));
    juce::dsp::AudioBlock<float> block (buffer);
    engine.process (juce::dsp::ProcessContextReplacing<float> (block));
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ (buffer.getSample (2, i), input[static_cast<size_t> (i)]) << i;
}

//==============================================================================
// What a glitching plug-in upstream or a damaged file may hand over.
enum class BadInput
{
    scatteredSamples,
    blockOfNan,
    blockOfInfinity,
    blockOfHugeValues,
};

struct BadInputCase
{
    int crossovers;
    int oversampling;
    BadInput input;
};

// Gives the readable names for test descriptions and parameter names. The final return covers
// values outside the enum.
static const char* describe (BadInput input)
{
    switch (input)
    {
    case BadInput::scatteredSamples:
        return "scatteredSamples";
    case BadInput::blockOfNan:
        return "blockOfNan";
    case BadInput::blockOfInfinity:
        return "blockOfInfinity";
    case BadInput::blockOfHugeValues:
        return "blockOfHugeValues";
    }
    return "";
}

void PrintTo (const BadInputCase& c, std::ostream* os)
{
    *os << c.crossovers << " crossovers, oversampling choice " << c.oversampling << ", " << describe (c.input);
}

class MultibandEngineBadInput : public ::testing::TestWithParam<BadInputCase>
{
};

// Every filter, oversampler, delay line and mixer of the engine gets the bad samples first,
// so that any of them keeping one would show in the blocks after.
TEST_P (MultibandEngineBadInput, CountsAsSilenceSoTheOutputMatchesZerosInItsPlace)
{
    const auto& param = GetParam();
    // The bad samples go into block 2 (samples 1024 to 1535), so two clean blocks come before them
    // and three after.
    constexpr int blockSize = 512, numBlocks = 6, badBlock = 2;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float huge = std::numeric_limits<float>::max();

    // Both engines get identical settings. Where the damaged input has a bad value, the clean one
    // has 0, so any difference comes from how bad input is handled.
    MultibandEngine damaged, clean;
    for (auto* engine : {&damaged, &clean})
    {
        setNeutral (*engine, param.crossovers);
        for (size_t band = 0; band < MultibandEngine::maxBands; ++band)
        {
            engine->setBandType (band, band % 2 == 0 ? tube : chebyshev8);
            engine->setBandDriveGain (band, 50.0f);
            // 15.8 is about +24 dB of compensation, which would make any leftover state clearly
            // visible.
            engine->setBandCompensationGain (band, 15.8f);
            engine->setBandMixPercent (band, 60.0f);
            engine->setBandOversampling (band, param.oversampling);
        }
        engine->setOutputMixPercent (70.0f);
        prepare (*engine, 48000.0, blockSize);
    }

    juce::AudioBuffer<float> damagedAudio (2, numBlocks * blockSize);
    for (int channel = 0; channel < 2; ++channel)
    {
        // Seeds 21 and 22 give the two channels different noise.
        const auto signal = noise (static_cast<size_t> (damagedAudio.getNumSamples()), 0.5f, 21 + channel);
        std::copy (signal.begin(), signal.end(), damagedAudio.getWritePointer (channel));
    }
    auto cleanAudio = damagedAudio;

    const auto spoil = [&] (int channel, int index, float value)
    {
        damagedAudio.setSample (channel, index, value);
        cleanAudio.setSample (channel, index, 0.0f);
    };
    const int first = badBlock * blockSize;
    if (param.input == BadInput::scatteredSamples)
    {
        spoil (0, first + 10, nan);
        spoil (1, first + 11, infinity);
        spoil (0, first + 300, -infinity);
        // -nan is a NaN with its sign bit set, a second NaN encoding.
        spoil (1, first + blockSize - 1, -nan);
    }
    else
    {
        // float max counts as finite, so the huge case checks values that pass an isfinite test
        // but would overflow any gain after them.
        const float bad = param.input == BadInput::blockOfNan        ? nan
                          : param.input == BadInput::blockOfInfinity ? infinity
                                                                     : huge;
        for (int channel = 0; channel < 2; ++channel)
            for (int i = first; i < first + blockSize; ++i)
                spoil (channel, i, (i + channel) % 2 == 0 ? bad : -bad);
    }

    for (auto [engine, audio] : {std::pair (&damaged, &damagedAudio), std::pair (&clean, &cleanAudio)})
        for (int start = 0; start < audio->getNumSamples(); start += blockSize)
        {
            auto block = juce::dsp::AudioBlock<float> (*audio).getSubBlock (static_cast<size_t> (start), blockSize);
            engine->process (juce::dsp::ProcessContextReplacing<float> (block));
        }

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < damagedAudio.getNumSamples(); ++i)
        {
            ASSERT_TRUE (std::isfinite (damagedAudio.getSample (channel, i)))
                << "channel " << channel << " sample " << i;
            ASSERT_NEAR (damagedAudio.getSample (channel, i), cleanAudio.getSample (channel, i), 1.0e-6f)
                << "channel " << channel << " sample " << i;
        }
    // The last block must still carry signal, so the match above cannot come from both engines
    // having gone silent.
    EXPECT_GT (cleanAudio.getRMSLevel (0, (numBlocks - 1) * blockSize, blockSize), 0.01f);
}

static std::vector<BadInputCase> badInputCases()
{
    std::vector<BadInputCase> cases;
    // 6 counts x 4 choices x 4 kinds of bad input gives 96 cases, named for example
    // "crossovers3_X8_blockOfNan".
    for (int crossovers = 0; crossovers <= 5; ++crossovers)
        for (int oversampling = 0; oversampling < 4; ++oversampling)
            for (auto input : {BadInput::scatteredSamples, BadInput::blockOfNan, BadInput::blockOfInfinity,
                               BadInput::blockOfHugeValues})
                cases.push_back ({crossovers, oversampling, input});
    return cases;
}

INSTANTIATE_TEST_SUITE_P (CountsFactorsAndGlitches, MultibandEngineBadInput, ::testing::ValuesIn (badInputCases()),
                          [] (const auto& caseInfo)
                          {
                              return "crossovers" + std::to_string (caseInfo.param.crossovers) + "_X" +
                                     std::to_string (2 << caseInfo.param.oversampling) + "_" +
                                     describe (caseInfo.param.input);
                          });
