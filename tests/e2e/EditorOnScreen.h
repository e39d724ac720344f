#pragma once

// The plug-in loaded from its bundle with its editor open in a real window of the X server, as a
// DAW shows it; screenshots go to the build's test-output folder.

#include "BundleUnderTest.h"
#include "EditorWindow.h"

#include <cstdlib>

inline juce::File testOutputFolder()
{
    const char* configured = std::getenv ("QELB_TEST_OUTPUT");
    return configured != nullptr && *configured != 0
               ? juce::File (juce::String::fromUTF8 (configured))
               : juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("qelb-test-output");
}

class EditorOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = loadPluginUnderTest();
        ASSERT_NE (host, nullptr);
        window = std::make_unique<EditorWindow> (host->getPlugin());
        ASSERT_TRUE (window->isOpen()) << "no editor or no display";
        EditorWindow::pumpMessages (500);
    }

    void TearDown() override
    {
        window.reset();
        host.reset();
    }

    // The window as the screen shows it, also saved as <name>.png.
    juce::Image captureAs (const juce::String& name)
    {
        const auto image = window->capture();
        EXPECT_TRUE (EditorWindow::savePng (image, testOutputFolder().getChildFile (name + ".png")));
        return image;
    }

    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<EditorWindow> window;
};
