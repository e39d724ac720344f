/*
 * These tests compare the parameter list the VST3 adapter shows a host against the table from
 * hostview::expectedParameters, by position, id, name and default text. They then sample a few
 * normalised values to confirm the host gets texts from the plug-in's own conversion.
 */
#include "BundleUnderTest.h"
#include "HostParameterTable.h"

// JUCE's VST3 adapter adds its own "Bypass" after the plug-in's 73 parameters, since the
// processor names none of its own as the host's bypass.
TEST (ParameterList, HostSeesEveryParameterInOrderThenTheAdaptersBypass)
{
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    const auto expected = hostview::expectedParameters();
    const auto& parameters = host->getPlugin().getParameters();
    ASSERT_EQ (expected.size(), 73u);
    ASSERT_EQ (parameters.size(), 74);

    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE (expected[i].id);
        // Position matters: the parameter at index i must be the one found by the i-th expected
        // id.
        auto* parameter = parameters[static_cast<int> (i)];
        EXPECT_EQ (host->findParameter (expected[i].id), parameter);
        // A limit of 100 characters lets names compare whole rather than shortened.
        EXPECT_EQ (parameter->getName (100).toStdString(), expected[i].name);
        EXPECT_EQ (parameter->getCurrentValueAsText().toStdString(), expected[i].defaultText);
        EXPECT_TRUE (parameter->isAutomatable());
    }
    EXPECT_EQ (parameters[73]->getName (100), "Bypass");
    // An unknown id must give nullptr rather than some other parameter.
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
        // The loop stops at the first missing id, since getText would otherwise be called through
        // a null pointer.
        ASSERT_NE (parameter, nullptr) << c.id;
        EXPECT_EQ (parameter->getText (c.normalised, 100), c.text) << c.id;
    }
}
