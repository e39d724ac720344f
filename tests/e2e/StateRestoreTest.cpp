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

// A host may set any normalised value before it restores a project, an in-between one on a
// switch included; afterwards it must read back exactly what the project holds.
TEST (StateRestore, EveryParameterReadsBackTheRestoredValueWhateverTheHostSetBefore)
{
    constexpr int numPluginParameters = 73;
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    apply (*host, project, std::size (project));
    const auto saved = host->saveState();
    // The host learns the values the plug-in snapped its settings to when it restores.
    host->restoreState (saved);

    const auto& parameters = host->getPlugin().getParameters();
    ASSERT_GE (parameters.size(), numPluginParameters);
    std::vector<float> savedValues;
    for (auto* parameter : parameters)
        savedValues.push_back (parameter->getValue());

    for (int changed = 0; changed < numPluginParameters; ++changed)
    {
        auto* parameter = parameters[changed];
        const auto restored = savedValues[static_cast<size_t> (changed)];
        // A switch gets a value on the same side of 0.5, so it keeps its position.
        const bool isSwitch = parameter->getNumSteps() == 2;
        const auto other =
            isSwitch ? (restored < 0.5f ? 0.44f : 0.53f) : (restored < 0.5f ? restored + 0.37f : restored - 0.37f);
        parameter->setValueNotifyingHost (other);
        auto block = makeTestSweep (e2eBlockSize);
        host->process (block);

        host->restoreState (saved);

        juce::StringArray wrong;
        for (int read = 0; read < parameters.size(); ++read)
            if (std::abs (parameters[read]->getValue() - savedValues[static_cast<size_t> (read)]) > 1.0e-6f)
                wrong.add (parameters[read]->getName (100) + " reads " + juce::String (parameters[read]->getValue()) +
                           " for " + juce::String (savedValues[static_cast<size_t> (read)]));
        EXPECT_TRUE (wrong.isEmpty()) << "after setting " << parameter->getName (100) << " to " << other << ": "
                                      << wrong.joinIntoString ("; ");
    }
}
