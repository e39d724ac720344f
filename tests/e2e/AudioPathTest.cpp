/*
 * Both tests load the bundle and run a one-second stereo sweep through it, comparing the output
 * with a reference sample by sample. With bypass on, the output must match the input bit for bit
 * even though the output stage is at its lowest. With output at -6 dB, a second instance left at
 * its defaults is the reference, and past the ramp every ratio must equal 10^(-6/20).
 */
#include "BundleUnderTest.h"

TEST (AudioPath, BypassGivesBitIdenticalOutput)
{
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    ASSERT_TRUE (host->setParameter ("output", 0.0f)); // would be -96 dB if anything got through
    ASSERT_TRUE (host->setParameter ("bypass", 1.0f));

    auto audio = makeTestSweep (static_cast<int> (e2eSampleRate));
    // process works on the buffer in place, so the untouched input is copied before it runs.
    const auto input = audio;
    host->process (audio);
    // memcmp compares bit patterns, so even a rounding change or a 0.0 turned into -0.0 fails
    // here.
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_EQ (std::memcmp (audio.getReadPointer (channel), input.getReadPointer (channel),
                                sizeof (float) * static_cast<size_t> (audio.getNumSamples())),
                   0)
            << "channel " << channel;
}

// The output stage comes after the bands, so it is measured against an instance left at 0 dB.
TEST (AudioPath, OutputMinusSixDecibelsHalvesTheAmplitudeAfterTheRamp)
{
    auto reference = loadPluginUnderTest();
    auto attenuated = loadPluginUnderTest();
    ASSERT_NE (reference, nullptr);
    ASSERT_NE (attenuated, nullptr);

    // The output range runs from -96 to +12 dB with skew 4: normalised = ((dB + 96) / 108)^4.
    const auto normalisedMinusSix = static_cast<float> (std::pow ((96.0 - 6.0) / 108.0, 4.0));
    // Worked through: (90 / 108)^4 = 0.8333^4 ≈ 0.4823.
    ASSERT_TRUE (attenuated->setParameter ("output", normalisedMinusSix));

    auto referenceAudio = makeTestSweep (static_cast<int> (e2eSampleRate));
    auto attenuatedAudio = referenceAudio;
    reference->process (referenceAudio);
    attenuated->process (attenuatedAudio);

    // 10^(-0.3) ≈ 0.5012, so "halves" is close but not exact; the tolerance below is tighter than
    // that difference.
    const double halfAmplitude = std::pow (10.0, -6.0 / 20.0);
    // 48000 × 0.05 = 2400 samples; only samples from there on are held to the settled ratio.
    const auto rampEnd = static_cast<int> (e2eSampleRate * 0.05);
    int compared = 0;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < referenceAudio.getNumSamples(); ++i)
        {
            const double referenceSample = referenceAudio.getSample (channel, i);
            // The sweep crosses zero, and a ratio of two tiny values is mostly rounding, so those
            // samples are skipped.
            if (std::abs (referenceSample) < 1.0e-3)
                continue;
            const auto ratio = attenuatedAudio.getSample (channel, i) / referenceSample;
            if (i < 16)
            {
                // Over the first 16 samples the gain must still be near unity, which catches a
                // level that jumps straight to 0.5.
                EXPECT_GT (ratio, 0.99) << "the level must glide, not jump, at sample " << i;
            }
            if (i >= rampEnd)
            {
                ASSERT_NEAR (ratio, halfAmplitude, 1.0e-4) << "channel " << channel << " sample " << i;
                ++compared;
            }
        }
    // Without this, a run where every sample was skipped would pass without checking anything.
    EXPECT_GT (compared, 0);
}
