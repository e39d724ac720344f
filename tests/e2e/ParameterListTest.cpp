#include "BundleUnderTest.h"

namespace
{
struct Expected
{
    juce::String id;
    juce::String name;
    juce::String defaultText;
};

// The plug-in's parameters in host order with the texts a host shows for their defaults.
std::vector<Expected> expectedParameters()
{
    std::vector<Expected> rows = {
        {"output", "Global: Gain", "0.00"},
        {"output_mix", "Global: Mix", "100.00"},
        {"output_plot", "Global: Display output response", "hidden"},
        {"input_plot", "Global: Display input response", "hidden"},
        {"numCrossovers", "Global: Number of Crossovers", "5.00"},
        {"bypass", "Global: BYPASS", "Off"},
        {"preset", "Global: Preset", "0"},
        {"selectedBand", "Global: Selected Band", "0"},
    };
    const Expected bandRows[] = {
        {"type", "Saturation Type", "Tube"},
        {"mix", "Mix", "100.00%"},
        {"compgain", "Compensation Gain", "0.00 dB"},
        {"gain", "Gain", "20.00"},
        {"active", "Bypass", "processing"},
        {"real_active", "Active", "active"},
        {"solo", "Solo", "bypassed"},
        {"frequency_lowpass", "Low Pass Frequency", "20.00 kHz"},
        {"frequency_highpass", "High Pass Frequency", "20.00 Hz"},
        {"oversampling", "Oversampling", "X2"},
    };
    for (int n = 1; n <= 6; ++n)
        for (const auto& row : bandRows)
            rows.push_back (
                {row.id + "-" + juce::String (n), "Band " + juce::String (n) + ": " + row.name, row.defaultText});
    const char* crossoverTexts[] = {"250 Hz", "1.00 kHz", "2.50 kHz", "5.00 kHz", "7.50 kHz"};
    for (int n = 1; n <= 5; ++n)
        rows.push_back ({"frequency_crossover-" + juce::String (n), "Crossover " + juce::String (n) + ": Frequency",
                         crossoverTexts[n - 1]});
    return rows;
}
} // namespace

// JUCE's VST3 adapter adds its own "Bypass" after the plug-in's 73 parameters, since the
// processor names none of its own as the host's bypass.
TEST (ParameterList, HostSeesEveryParameterInOrderThenTheAdaptersBypass)
{
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    const auto expected = expectedParameters();
    const auto& parameters = host->getPlugin().getParameters();
    ASSERT_EQ (expected.size(), 73u);
    ASSERT_EQ (parameters.size(), 74);

    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE (expected[i].id);
        auto* parameter = parameters[static_cast<int> (i)];
        EXPECT_EQ (host->findParameter (expected[i].id), parameter);
        EXPECT_EQ (parameter->getName (100), expected[i].name);
        EXPECT_EQ (parameter->getCurrentValueAsText(), expected[i].defaultText);
        EXPECT_TRUE (parameter->isAutomatable());
    }
    EXPECT_EQ (parameters[73]->getName (100), "Bypass");
    EXPECT_EQ (host->findParameter ("no_such_parameter"), nullptr);
}

TEST (ParameterList, HostTextsComeFromThePlugin)
{
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    struct Case
    {
        const char* id;
        float normalised;
        const char* text;
    };
    const Case cases[] = {
        {"frequency_crossover-1", 0.5f, "672 Hz"},
        {"frequency_crossover-1", 1.0f, "20.00 kHz"},
        {"frequency_lowpass-2", 0.5f, "1.00 kHz"},
        {"type-3", 1.0f, "Chebyshev 8"},
        {"oversampling-4", 1.0f, "X16"},
        {"solo-5", 1.0f, "solo"},
        {"gain-6", 0.0f, "-100.00"},
    };
    for (const auto& c : cases)
    {
        auto* parameter = host->findParameter (c.id);
        ASSERT_NE (parameter, nullptr) << c.id;
        EXPECT_EQ (parameter->getText (c.normalised, 100), c.text) << c.id;
    }
}
