// The AAX module's editor in a host's window: an X window the test makes stands for the host's, and the host's
// GUI timer is what gives the editor its turn to paint.

#include "XTestWindow.h"
#include "editor/GuiTestHelpers.h"

#include "TestHostViewContainer.h"
#include "TestInstanceHost.h"
#include "TestModule.h"

#include "AAX_Errors.h"

#include <chrono>
#include <set>
#include <thread>

namespace
{
// A host view container over an X window: it hands the window to the editor and takes the size it asks for.
class WindowViewContainer : public TestHostViewContainer
{
public:
    WindowViewContainer (TestLedger& ledgerToUse, std::string name, XTestWindow& windowToUse)
        : TestHostViewContainer (ledgerToUse, std::move (name), 1), window (windowToUse)
    {
    }

    void* GetPtr() override { return window.NativeView(); }

    AAX_Result SetViewSize (const AAX_Point& size) override
    {
        window.Resize (static_cast<int> (size.horz), static_cast<int> (size.vert));
        return AAX_SUCCESS;
    }

private:
    XTestWindow& window;
};

// The host's idle time, which runs the editor: its GUI timer fires every 20 ms, until what the test waits for
// has happened.
template <typename Condition>
::testing::AssertionResult RunHostTimerUntil (AAX_IACFEffectGUI& gui, const XTestWindow& window,
                                              const std::string& what, Condition&& condition)
{
    return guitest::waitFor (what, std::forward<Condition> (condition),
                             [&]
                             {
                                 gui.TimerWakeup();
                                 window.Sync();
                                 std::this_thread::sleep_for (std::chrono::milliseconds (20));
                             });
}

// The number of different colours in the window: the editor has drawn itself when there are many.
size_t CountColours (const XTestWindow& window)
{
    const auto pixels = window.Capture();
    return std::set<uint32_t> (pixels.begin(), pixels.end()).size();
}

// The window's pixels as an image, saved for a person to look at; the number of different colours in it.
size_t SaveAndCountColours (const XTestWindow& window, const juce::String& name)
{
    const auto pixels = window.Capture();
    if (pixels.empty())
        return 0;

    juce::Image image (juce::Image::ARGB, window.Width(), window.Height(), true);
    for (int y = 0; y < window.Height(); ++y)
        for (int x = 0; x < window.Width(); ++x)
            image.setPixelAt (x, y, juce::Colour (pixels[static_cast<size_t> (y * window.Width() + x)]));

    guitest::savePng (image, name);
    return std::set<uint32_t> (pixels.begin(), pixels.end()).size();
}
} // namespace

TEST (AAXEditor, OpensInTheHostWindowMovesWithAReplacedContainerAndCloses)
{
    if (!XTestWindow (1, 1).Valid())
        GTEST_SKIP() << "no X display";

    TestModule module;
    std::string whyNot;
    ASSERT_TRUE (module.Ready (whyNot)) << whyNot;

    {
        TestInstanceHost host (module);
        ASSERT_EQ (host.Initialize(), AAX_SUCCESS);
        ASSERT_EQ (host.OpenGUI(), AAX_SUCCESS);
        auto& gui = *host.gui;

        // The host asks the editor's size before it makes a window for it.
        AAX_Point size;
        ASSERT_EQ (gui.GetViewSize (&size), AAX_SUCCESS);
        const int width = static_cast<int> (size.horz), height = static_cast<int> (size.vert);
        EXPECT_GT (width, 100);
        EXPECT_GT (height, 100);

        XTestWindow first (width, height), second (width, height);
        WindowViewContainer firstContainer (host.ledger, "firstWindow", first);
        WindowViewContainer secondContainer (host.ledger, "secondWindow", second);

        ASSERT_EQ (gui.SetViewContainer (firstContainer.Unknown()), AAX_SUCCESS);
        first.Show();
        EXPECT_TRUE (RunHostTimerUntil (gui, first, "the editor drawn in the first window",
                                        [&] { return first.ChildWindows() == 1 && CountColours (first) > 50; }));
        EXPECT_EQ (first.ChildWindows(), 1);
        EXPECT_GT (SaveAndCountColours (first, "aax-editor-in-host-window"), 50u);

        // A new container while attached: the editor leaves the first window before it appears in the second.
        ASSERT_EQ (gui.SetViewContainer (secondContainer.Unknown()), AAX_SUCCESS);
        second.Show();
        EXPECT_TRUE (RunHostTimerUntil (
            gui, second, "the editor drawn in the second window only",
            [&] { return first.ChildWindows() == 0 && second.ChildWindows() == 1 && CountColours (second) > 50; }));
        EXPECT_EQ (first.ChildWindows(), 0);
        EXPECT_EQ (second.ChildWindows(), 1);
        EXPECT_GT (SaveAndCountColours (second, "aax-editor-after-container-replaced"), 50u);

        ASSERT_EQ (gui.SetViewContainer (nullptr), AAX_SUCCESS);
        EXPECT_TRUE (RunHostTimerUntil (gui, second, "the editor gone from the second window",
                                        [&] { return second.ChildWindows() == 0; }));
        EXPECT_EQ (second.ChildWindows(), 0);

        host.Close();
        EXPECT_EQ (module.LiveObjects(), 0);
        EXPECT_EQ (firstContainer.References(), 1u);
        EXPECT_EQ (secondContainer.References(), 1u);
        EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
    }
}
