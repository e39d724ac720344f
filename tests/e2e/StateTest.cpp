/*
 * Checks that a plug-in state saved through the host brings a fresh instance to the same parameter
 * values, value texts and audio, and that unreadable state leaves parameters alone. The source
 * takes its settings with one processed block before saving. The restored instance also gets one
 * block. Both are then prepared again with the same rate and block size, so equal histories can be
 * compared sample for sample.
 */
#include "BundleUnderTest.h"

namespace
{
// Pairs a parameter ID with the normalised value the host sets on it.
struct Setting
{
    const char* id;
    float normalised;
};

// Legal values only, so that the plug-in's snapping leaves them where the host put them:
// -12 dB on the output's skewed range, 3200 Hz on the crossover's logarithmic one.
const Setting settings[] = {
    {"output", static_cast<float> (std::pow (84.0 / 108.0, 4.0))},
    {"output_mix", 0.25f},
    {"type-2", 0.7f},
    {"mix-4", 0.4f},
    {"frequency_crossover-3", static_cast<float> (std::log2 (1.0 + 950.0 * (3200.0 - 20.0) / 19980.0) / 10.0)},
    {"solo-1", 1.0f},
    {"real_active-6", 0.0f},
    {"oversampling-5", 1.0f},
};
} // namespace

TEST (State, SavedThroughTheHostRestoresThroughTheHost)
{
    auto source = loadPluginUnderTest();
    ASSERT_NE (source, nullptr);
    for (const auto& setting : settings)
        ASSERT_TRUE (source->setParameter (setting.id, setting.normalised)) << setting.id;
    // Processing one block lets the plug-in take the parameter changes before the state is saved.
    auto warmUp = makeTestSweep (e2eBlockSize);
    source->process (warmUp);
    const auto state = source->saveState();
    // A zero-size state fails here, before a second instance is made.
    ASSERT_GT (state.getSize(), 0u);

    auto restored = loadPluginUnderTest();
    ASSERT_NE (restored, nullptr);
    restored->restoreState (state);
    // The restored instance gets one block as well, so both have the same history when their
    // values are compared.
    auto restoredWarmUp = makeTestSweep (e2eBlockSize);
    restored->process (restoredWarmUp);

    const auto& sourceParameters = source->getPlugin().getParameters();
    const auto& restoredParameters = restored->getPlugin().getParameters();
    ASSERT_EQ (sourceParameters.size(), restoredParameters.size());
    // Parameters are matched by index, so both instances must list them in the same order; 1e-5
    // allows only rounding.
    for (int i = 0; i < sourceParameters.size(); ++i)
        EXPECT_NEAR (restoredParameters[i]->getValue(), sourceParameters[i]->getValue(), 1.0e-5f)
            << sourceParameters[i]->getName (100);
    // The texts show that the restored values mean what the settings were built for, not just the
    // same normalised numbers.
    EXPECT_EQ (restored->findParameter ("frequency_crossover-3")->getCurrentValueAsText(), "3.20 kHz");
    EXPECT_EQ (restored->findParameter ("output")->getCurrentValueAsText(), "-12.00");

    // With the same history behind them, both instances now render the same audio, sample for sample.
    auto sourceAudio = makeTestSweep (static_cast<int> (e2eSampleRate / 2));
    auto restoredAudio = sourceAudio;
    // Both instances are prepared again with the same rate and block size, and the input is a
    // copy, so only their state can make the outputs differ.
    source->prepare (e2eSampleRate, e2eBlockSize);
    restored->prepare (e2eSampleRate, e2eBlockSize);
    source->process (sourceAudio);
    restored->process (restoredAudio);
    // memcmp asks for bit-identical samples on both channels, not merely close ones.
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_EQ (std::memcmp (sourceAudio.getReadPointer (channel), restoredAudio.getReadPointer (channel),
                                sizeof (float) * static_cast<size_t> (sourceAudio.getNumSamples())),
                   0);
}

TEST (State, DamagedStateLeavesTheParametersAlone)
{
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    ASSERT_TRUE (host->setParameter ("output", 0.5f));
    auto block = makeTestSweep (e2eBlockSize);
    host->process (block);

    // sizeof counts the terminating null, so the block holds 19 bytes.
    const char garbage[] = "not a state at all";
    host->restoreState (juce::MemoryBlock (garbage, sizeof (garbage)));
    // An empty block is a second kind of damaged state; both restores must leave output at 0.5.
    host->restoreState (juce::MemoryBlock());
    EXPECT_NEAR (host->findParameter ("output")->getValue(), 0.5f, 1.0e-6f);
}
