#pragma once

// The plug-in loaded from its bundle with its editor open in a real window of the X server, as a
// DAW shows it; screenshots go to the build's test-output folder. What the test checks is waited
// for: the host's view of a parameter, or the screen showing a change; the waits end as soon as it
// shows, so only a busy machine makes them long.

#include "BundleUnderTest.h"
#include "EditorWindow.h"
#include "editor/GuiTestHelpers.h"

#include <cstdlib>
#include <functional>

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
        openWindow();
    }

    void TearDown() override
    {
        window.reset();
        host.reset();
    }

    void openWindow()
    {
        window = std::make_unique<EditorWindow> (host->getPlugin());
        ASSERT_TRUE (window->isOpen()) << "no editor, no display, or the plug-in's window did not appear within "
                                       << MessageLoop::patienceMilliseconds << " ms";
    }

    // A click through the X server; a failure says which of its events did not arrive.
    ::testing::AssertionResult click (juce::Point<int> position) { return succeeded (window->click (position)); }

    static ::testing::AssertionResult succeeded (const juce::Result& result)
    {
        if (result.wasOk())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << result.getErrorMessage();
    }

    // The window once the screen shows what `shows` looks for and has stopped changing (the same
    // over `stillMilliseconds`), also saved as <name>.png; a failure naming what was awaited when the
    // screen does not show it in time, with the last picture saved instead.
    juce::Image captureWhen (const juce::String& name, const std::string& what,
                             const std::function<bool (const juce::Image&)>& shows, int stillMilliseconds = 100)
    {
        juce::Image image;
        if (!window->captureWhen (shows, image, stillMilliseconds))
            ADD_FAILURE() << "the screen did not show " << what << " within " << MessageLoop::patienceMilliseconds
                          << " ms; " << name << ".png holds what it showed";
        EXPECT_TRUE (EditorWindow::savePng (image, testOutputFolder().getChildFile (name + ".png")));
        return image;
    }

    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<EditorWindow> window;
};
