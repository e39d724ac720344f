#include "BundleUnderTest.h"

namespace
{
struct Setting
{
    const char* id;
    float normalised;
};

// A project: three crossovers, a band on another curve, more drive, a powered-off band.
const Setting project[] = {
    {"numCrossovers", 0.5f},          {"type-2", 0.2f}, {"gain-1", 0.6f}, {"real_active-3", 0.0f},
    {"frequency_crossover-2", 0.45f},
};

// The same project edited further before the host restores it.
const Setting laterEdits[] = {
    {"numCrossovers", 1.0f},         {"type-2", 0.9f}, {"gain-1", 0.1f}, {"real_active-3", 1.0f},
    {"frequency_crossover-5", 0.2f}, {"output", 0.3f}, {"mix-4", 0.1f},
};

void apply (HeadlessHost& host, const Setting* settings, size_t numSettings)
{
    for (size_t i = 0; i < numSettings; ++i)
        ASSERT_TRUE (host.setParameter (settings[i].id, settings[i].normalised)) << settings[i].id;
    auto block = makeTestSweep (e2eBlockSize);
    host.process (block); // the plug-in takes parameter changes with a block
}

juce::AudioBuffer<float> renderFromReset (HeadlessHost& host)
{
    host.prepare (e2eSampleRate, e2eBlockSize);
    auto audio = makeTestSweep (static_cast<int> (e2eSampleRate / 4));
    host.process (audio);
    return audio;
}

bool sameSamples (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    for (int channel = 0; channel < 2; ++channel)
        if (std::memcmp (a.getReadPointer (channel), b.getReadPointer (channel),
                         sizeof (float) * static_cast<size_t> (a.getNumSamples())) != 0)
            return false;
    return true;
}
} // namespace

TEST (StateRestore, ProjectStateRestoresBitExactlyAndSoundsTheSame)
{
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    apply (*host, project, std::size (project));
    const auto saved = host->saveState();
    const auto before = renderFromReset (*host);

    apply (*host, laterEdits, std::size (laterEdits));
    ASSERT_FALSE (sameSamples (renderFromReset (*host), before));

    host->restoreState (saved);
    EXPECT_EQ (host->saveState(), saved);
    EXPECT_TRUE (sameSamples (renderFromReset (*host), before));

    // A second instance opening the project saves the very same bytes.
    auto reopened = loadPluginUnderTest();
    ASSERT_NE (reopened, nullptr);
    reopened->restoreState (saved);
    EXPECT_EQ (reopened->saveState(), saved);
    EXPECT_TRUE (sameSamples (renderFromReset (*reopened), before));
}
