#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

// JUCE needs its message manager and singletons alive around every test.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    // Every processor a test builds seeds its presets file here, never in the user's folder.
    const auto configHome = juce::File::createTempFile ("config");
    configHome.createDirectory();
    setenv ("XDG_CONFIG_HOME", configHome.getFullPathName().toRawUTF8(), 1);

    const auto result = RUN_ALL_TESTS();
    configHome.deleteRecursively();
    return result;
}
