/*
 * Seeded noise goes to two instances: one gets NaN or infinity at chosen samples, the other gets
 * zeros in the same places. Their outputs must agree within 1e-6, and every output sample must be
 * finite. Three glitch patterns run as parameterised cases: two single samples, a block of NaN,
 * and a block of alternating infinities. The final level check shows the plug-in still passes
 * signal in the last block.
 */
#include "BundleUnderTest.h"
#include "SignalLevels.h"

#include <limits>

namespace
{
// The same size is given to prepare and used to place whole-block glitches at samples 512 and
// 1024.
constexpr int blockSize = 512;
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// One second of stereo white noise at half scale.
juce::AudioBuffer<float> makeNoise()
{
    juce::AudioBuffer<float> noise (2, static_cast<int> (e2eSampleRate));
    // A fixed seed makes the noise, and so any failure, the same on every run.
    juce::Random random (16);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < noise.getNumSamples(); ++i)
            noise.setSample (channel, i, 0.5f * (2.0f * random.nextFloat() - 1.0f));
    return noise;
}

struct BadSample
{
    int channel;
    int index;
    float value;
};

// Where the input goes bad: a few samples, or whole blocks (512 to 1023 and 1024 to 1535).
struct BadInput
{
    const char* description;
    std::vector<BadSample> samples;
};

// gtest calls this to print a parameter, so failure messages show the description instead of raw
// bytes.
void PrintTo (const BadInput& input, std::ostream* stream)
{
    *stream << input.description;
}

// Values alternate by (i + channel) % 2. For the infinity block at 1024, channel 0 gets +inf at
// 1024 and channel 1 gets -inf there. That gives 1024 entries in all.
std::vector<BadSample> wholeBlock (int firstSample, float first, float second)
{
    std::vector<BadSample> samples;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = firstSample; i < firstSample + blockSize; ++i)
            samples.push_back ({channel, i, (i + channel) % 2 == 0 ? first : second});
    return samples;
}

const BadInput badInputs[] = {
    {"nanThenInfinity", {{0, 12000, nan}, {1, 12001, infinity}}},
    {"blockOfNan", wholeBlock (blockSize, nan, nan)},
    {"blockOfPlusAndMinusInfinity", wholeBlock (2 * blockSize, infinity, -infinity)},
};

class NonFiniteInput : public ::testing::TestWithParam<BadInput>
{
};
} // namespace

// A glitch upstream must not silence the plug-in: the bad samples count as silence, so the
// output is what the same noise with zeros in their place gives.
TEST_P (NonFiniteInput, CountsAsSilenceAndLeavesEveryOutputSampleFinite)
{
    auto damaged = loadPluginUnderTest();
    auto clean = loadPluginUnderTest();
    ASSERT_NE (damaged, nullptr);
    ASSERT_NE (clean, nullptr);
    damaged->prepare (e2eSampleRate, blockSize);
    clean->prepare (e2eSampleRate, blockSize);

    auto damagedAudio = makeNoise();
    auto cleanAudio = damagedAudio;
    // The clean copy gets zeros at exactly the damaged positions, so the bad value versus zero is
    // the only difference between the inputs.
    for (const auto& bad : GetParam().samples)
    {
        damagedAudio.setSample (bad.channel, bad.index, bad.value);
        cleanAudio.setSample (bad.channel, bad.index, 0.0f);
    }

    damaged->process (damagedAudio);
    clean->process (cleanAudio);

    int nonFinite = 0, different = 0;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < damagedAudio.getNumSamples(); ++i)
        {
            const auto sample = damagedAudio.getSample (channel, i);
            nonFinite += std::isfinite (sample) ? 0 : 1;
            // A NaN output fails the <= test and so is counted as different as well as non-finite.
            different += std::abs (sample - cleanAudio.getSample (channel, i)) <= 1.0e-6f ? 0 : 1;
        }
    EXPECT_EQ (nonFinite, 0);
    EXPECT_EQ (different, 0);
    // The measure is given 47488, one block short of the one-second length. An RMS above 0.01
    // shows the glitches did not leave the output silent.
    EXPECT_GT (SignalLevels::measure (damagedAudio, damagedAudio.getNumSamples() - blockSize).rms, 0.01f);
}

// Each case is named by its description, e.g.
// Glitches/NonFiniteInput.CountsAsSilenceAndLeavesEveryOutputSampleFinite/blockOfNan.
INSTANTIATE_TEST_SUITE_P (Glitches, NonFiniteInput, ::testing::ValuesIn (badInputs),
                          [] (const auto& test) { return std::string (test.param.description); });
