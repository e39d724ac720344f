/*
 * These tests check how the bundle presents itself. The description a host's scan reports comes
 * through the headless host, and the class entries are read straight from the VST3 factory. A
 * missing bundle must produce a failed load with an error message.
 */
#include "BundleUnderTest.h"
#include "Vst3Factory.h"

TEST (Identity, DescriptionAsHostsListIt)
{
    auto host = loadPluginUnderTest();
    ASSERT_NE (host, nullptr);
    const auto& description = host->getDescription();
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_EQ (description.name, "QELB-MULTI");
    EXPECT_EQ (description.manufacturerName, "Tarnwell Audio Tools");
    EXPECT_EQ (description.category, "Fx|Distortion|Mastering");
    EXPECT_EQ (description.version, "3.1.0");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (host->getPlugin().getName(), "QELB-MULTI");
    EXPECT_EQ (host->getPlugin().getTotalNumInputChannels(), 2);
    EXPECT_EQ (host->getPlugin().getTotalNumOutputChannels(), 2);
}

TEST (Identity, FactoryClassesAndTheirIdentifiers)
{
    juce::String error;
    const auto factory = Vst3Factory::read (bundleUnderTest(), error);
    ASSERT_TRUE (factory.has_value()) << error;
    EXPECT_EQ (factory->vendor, "Tarnwell Audio Tools");
    EXPECT_EQ (factory->flags, 16); // Unicode strings

    // Four big-endian words (Linux keeps the VST3 SDK's plain byte order): two fixed words,
    // then the manufacturer code "TARN" and the plug-in code "QLB1".
    struct Expected
    {
        const char* category;
        const char* classId;
    };
    // The entries are listed in the order the factory is expected to hold them: the audio module
    // first, then the controller.
    const Expected expected[] = {
        {"Audio Module Class", "ABCDEF019182FAEB5441524E514C4231"},
        {"Component Controller Class", "ABCDEF011234ABCD5441524E514C4231"},
    };
    // The count is checked first so the loop's indexing into classes stays in range.
    ASSERT_EQ (factory->classes.size(), std::size (expected));
    for (size_t i = 0; i < std::size (expected); ++i)
    {
        const auto& entry = factory->classes[i];
        SCOPED_TRACE (expected[i].category);
        EXPECT_EQ (entry.category, expected[i].category);
        EXPECT_EQ (Vst3Factory::toHex (entry.classId), expected[i].classId);
        EXPECT_EQ (entry.name, "QELB-MULTI");
        // 0x7fffffff is the VST3 SDK's cardinality for any number of instances.
        EXPECT_EQ (entry.cardinality, 0x7fffffff);
        EXPECT_EQ (entry.classFlags, 0u);
        EXPECT_EQ (entry.subCategories, "Fx|Distortion|Mastering");
        EXPECT_EQ (entry.vendor, "Tarnwell Audio Tools");
        EXPECT_EQ (entry.version, "3.1.0");
        // Only the prefix is checked, so a newer SDK does not break the test.
        EXPECT_TRUE (entry.sdkVersion.startsWith ("VST 3")) << entry.sdkVersion;
    }
}

TEST (Identity, MissingBundleIsReportedNotCrashed)
{
    HeadlessHost host;
    juce::String error;
    // The path sits beside the real bundle, so only its absence differs. The same error string is
    // reused by both loaders below.
    EXPECT_FALSE (host.load (bundleUnderTest().getSiblingFile ("NOPE.vst3"), e2eSampleRate, e2eBlockSize, error));
    EXPECT_TRUE (error.isNotEmpty());
    EXPECT_FALSE (Vst3Factory::read (bundleUnderTest().getSiblingFile ("NOPE.vst3"), error).has_value());
}
