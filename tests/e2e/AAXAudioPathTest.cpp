// The AAX module and the VST3 bundle are built from one processor: given the same settings and input, the AAX
// module's algorithm must give what the bundle gives in the headless host.

#include "BundleUnderTest.h"

#include "TestInstanceHost.h"
#include "TestModule.h"

#include "AAX_Errors.h"

namespace
{
struct Setting
{
    const char* id;
    float normalised;
};

// Settings that touch every stage but the "Tape" curve, whose noise comes from the process-wide rand().
constexpr Setting settings[] = {
    {"output", 0.93f},
    {"output_mix", 0.8f},
    {"type-1", 0.1f},
    {"gain-1", 0.7f},
    {"type-2", 0.7f},
    {"mix-2", 0.6f},
    {"type-3", 0.2f},
    {"compgain-3", 0.4f},
    {"oversampling-4", 0.4f},
    {"frequency_crossover-2", 0.6f},
    {"frequency_lowpass-5", 0.8f},
};

// Runs the input through the AAX algorithm in blocks of the headless host's size.
juce::AudioBuffer<float> RenderThroughAAX (TestInstanceHost& host, const juce::AudioBuffer<float>& input)
{
    juce::AudioBuffer<float> output (input.getNumChannels(), input.getNumSamples());

    for (int start = 0; start < input.getNumSamples(); start += e2eBlockSize)
    {
        const int length = std::min (e2eBlockSize, input.getNumSamples() - start);
        const float* in[] = {input.getReadPointer (0, start), input.getReadPointer (1, start)};
        float* out[] = {output.getWritePointer (0, start), output.getWritePointer (1, start)};
        host.ProcessBlock (in, out, length);
    }

    return output;
}
} // namespace

TEST (AAXAudioPath, AlgorithmGivesWhatTheVst3BundleGives)
{
    auto vst3 = loadPluginUnderTest();
    ASSERT_NE (vst3, nullptr);

    TestModule module;
    std::string whyNot;
    ASSERT_TRUE (module.Ready (whyNot)) << whyNot;
    TestInstanceHost aax (module);
    aax.controller.sampleRate = static_cast<float> (e2eSampleRate);
    ASSERT_EQ (aax.Initialize(), AAX_SUCCESS);
    ASSERT_TRUE (aax.PrepareAlgorithm());

    // Both are prepared before the settings change, so both glide to them from the same first block on.
    for (const auto& setting : settings)
    {
        ASSERT_TRUE (vst3->setParameter (setting.id, setting.normalised)) << setting.id;
        ASSERT_EQ (aax.effect->SetParameterNormalizedValue (setting.id, setting.normalised), AAX_SUCCESS);
    }
    aax.AnswerRequests();

    // An instance left at its defaults shows that the settings reached the algorithm at all.
    TestInstanceHost untouched (module);
    ASSERT_EQ (untouched.Initialize(), AAX_SUCCESS);
    ASSERT_TRUE (untouched.PrepareAlgorithm());

    auto vst3Audio = makeTestSweep (static_cast<int> (e2eSampleRate));
    const auto aaxAudio = RenderThroughAAX (aax, vst3Audio);
    const auto defaultAudio = RenderThroughAAX (untouched, vst3Audio);
    vst3->process (vst3Audio);

    double largestDifference = 0.0, largestSample = 0.0, largestSettingsEffect = 0.0;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < vst3Audio.getNumSamples(); ++i)
        {
            largestDifference = std::max (
                largestDifference,
                static_cast<double> (std::abs (aaxAudio.getSample (channel, i) - vst3Audio.getSample (channel, i))));
            largestSample = std::max (largestSample, static_cast<double> (std::abs (vst3Audio.getSample (channel, i))));
            largestSettingsEffect = std::max (
                largestSettingsEffect,
                static_cast<double> (std::abs (aaxAudio.getSample (channel, i) - defaultAudio.getSample (channel, i))));
        }

    EXPECT_LE (largestDifference, 1.0e-6);
    // The comparison means something only if the plug-in made a signal.
    EXPECT_GT (largestSample, 0.05);
    EXPECT_GT (largestSettingsEffect, 0.05);
}
