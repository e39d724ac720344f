#include "EditorOnScreen.h"

// X11 comes after JUCE: its macros (None, Bool, Status, ...) would clash with JUCE's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdlib>

namespace
{
// The presets bar's controls, in the editor's coordinates.
const juce::Point<int> saveButton{711, 15};
const juce::Point<int> deleteButton{869, 15};
const juce::Point<int> presetList{474, 15};
const juce::Rectangle<int> presetListArea{318, 2, 312, 26};
// The list's menu opens under it with one 24-pixel row per preset, the first centred at y 41.
juce::Point<int> menuRow (int index)
{
    return {400, 41 + 24 * index};
}
constexpr int lastFactoryPreset = 22;

// The attributes of a preset that choosing it applies: not its name, nor the three parameters that
// presets leave alone.
bool isApplied (const juce::String& attribute)
{
    return !juce::StringArray{"presetName", "preset", "input_plot", "output_plot"}.contains (attribute);
}

// Presses and releases Return, which the focused window (the save dialog) receives.
void pressReturn()
{
    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    const auto key = XKeysymToKeycode (display, XK_Return);
    XTestFakeKeyEvent (display, key, True, CurrentTime);
    XTestFakeKeyEvent (display, key, False, CurrentTime);
    XCloseDisplay (display);
}

// Chooses a row of an open menu as a hand does: the pointer rests on it first, for the menu follows
// the pointer on a timer, and the button stays down a moment, for the menu polls it.
void chooseMenuRow (juce::Point<int> onScreen)
{
    auto* display = XOpenDisplay (nullptr);
    ASSERT_NE (display, nullptr);
    const auto send = [display] (auto event, int milliseconds)
    {
        event();
        XFlush (display);
        EditorWindow::pumpMessages (milliseconds);
    };
    send ([&] { XTestFakeMotionEvent (display, -1, onScreen.x, onScreen.y - 3, CurrentTime); }, 100);
    send ([&] { XTestFakeMotionEvent (display, -1, onScreen.x, onScreen.y, CurrentTime); }, 300);
    send ([&] { XTestFakeButtonEvent (display, 1, True, CurrentTime); }, 200);
    send ([&] { XTestFakeButtonEvent (display, 1, False, CurrentTime); }, 200);
    XCloseDisplay (display);
}

int largestDifference (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            largest = std::max ({largest, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()),
                                 std::abs (p.getBlue() - q.getBlue())});
        }
    return largest;
}

enum class Meeting
{
    reopenTheWindow,
    reloadTheProject,
};

// A new user's way with the presets list, in the bundle's editor on screen, on a presets file of
// the test's own: save a preset, delete it, then meet the plug-in again.
class PresetsListOnScreen : public EditorOnScreen, public ::testing::WithParamInterface<Meeting>
{
protected:
    void SetUp() override
    {
        previousConfigHome = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
        configHome.createDirectory();
        setenv ("XDG_CONFIG_HOME", configHome.getFullPathName().toRawUTF8(), 1);
        EditorOnScreen::SetUp();
    }

    void TearDown() override
    {
        EditorOnScreen::TearDown();
        setenv ("XDG_CONFIG_HOME", previousConfigHome.toRawUTF8(), 1);
        configHome.deleteRecursively();
    }

    std::unique_ptr<juce::XmlElement> presetsFile() const
    {
        return juce::parseXML (configHome.getChildFile ("Local/Tarnwell Audio Tools/QELB-MULTI/presets.xml"));
    }

    int presetsInFile() const
    {
        const auto presets = presetsFile();
        return presets != nullptr ? presets->getNumChildElements() : -1;
    }

    float valueOf (const juce::String& identifier) const
    {
        auto* parameter = host->findParameter (identifier);
        return parameter != nullptr ? parameter->getValue() : -1.0f;
    }

    juce::Image listAs (const juce::String& name) { return captureAs (name).getClippedImage (presetListArea); }

    const juce::File configHome = juce::File::createTempFile ("e2e-config");
    juce::String previousConfigHome;
};

TEST_P (PresetsListOnScreen, AfterADeleteNoPresetShowsAsLoadedAndChoosingAnyAppliesIt)
{
    const auto suffix = GetParam() == Meeting::reopenTheWindow ? "-reopened" : "-reloaded";

    ASSERT_TRUE (window->click (saveButton));
    EditorWindow::pumpMessages (300);
    pressReturn();
    EditorWindow::pumpMessages (500);
    ASSERT_EQ (presetsInFile(), lastFactoryPreset + 2);
    EXPECT_EQ (valueOf ("preset"), 1.0f) << "the new preset, last of the list, is selected";

    ASSERT_TRUE (window->click (deleteButton));
    EditorWindow::pumpMessages (300);
    ASSERT_EQ (presetsInFile(), lastFactoryPreset + 1);
    const auto afterDelete = listAs (juce::String ("e2e-presets-deleted") + suffix);

    if (GetParam() == Meeting::reopenTheWindow)
    {
        window.reset();
        EditorWindow::pumpMessages (200);
    }
    else
    {
        const auto project = host->saveState();
        window.reset();
        host = loadPluginUnderTest();
        ASSERT_NE (host, nullptr);
        host->restoreState (project);
    }
    window = std::make_unique<EditorWindow> (host->getPlugin());
    ASSERT_TRUE (window->isOpen());
    EditorWindow::pumpMessages (500);

    // The list shows what it showed right after the delete: no preset.
    const auto metAgain = listAs (juce::String ("e2e-presets-met-again") + suffix);
    EXPECT_LE (largestDifference (metAgain, afterDelete), 8) << "the list shows a preset as loaded";

    // Choosing the last factory preset, now where the deleted one stood, applies it.
    const auto presets = presetsFile();
    ASSERT_NE (presets, nullptr);
    const auto* velvet = presets->getChildElement (lastFactoryPreset);
    ASSERT_NE (velvet, nullptr);
    ASSERT_EQ (velvet->getStringAttribute ("presetName"), "Mastering - Velvet");
    int differing = 0;
    for (int i = 0; i < velvet->getNumAttributes(); ++i)
        if (isApplied (velvet->getAttributeName (i)) &&
            std::abs (valueOf (velvet->getAttributeName (i)) -
                      static_cast<float> (velvet->getDoubleAttribute (velvet->getAttributeName (i)))) > 1.0e-4f)
            ++differing;
    ASSERT_GT (differing, 0) << "the preset would change nothing";

    ASSERT_TRUE (window->click (presetList));
    EditorWindow::pumpMessages (300);
    captureAs (juce::String ("e2e-presets-menu") + suffix);
    // Under Xvfb the menu now and then lets a click pass and stays open; it is clicked again then.
    for (int attempt = 0; attempt < 3 && largestDifference (listAs ("e2e-presets-choosing"), afterDelete) <= 8;
         ++attempt)
        chooseMenuRow (window->getScreenBounds().getTopLeft() + menuRow (lastFactoryPreset));
    // Long enough for the editor to repaint what the menu covered.
    EditorWindow::pumpMessages (1000);

    for (int i = 0; i < velvet->getNumAttributes(); ++i)
    {
        const auto identifier = velvet->getAttributeName (i);
        if (isApplied (identifier))
        {
            EXPECT_NEAR (valueOf (identifier), velvet->getDoubleAttribute (identifier), 1.0e-4) << identifier;
        }
    }
    EXPECT_EQ (valueOf ("preset"), 1.0f);
    const auto chosen = listAs (juce::String ("e2e-presets-chosen") + suffix);
    EXPECT_GT (largestDifference (chosen, afterDelete), 60) << "the list shows the chosen preset";
}

INSTANTIATE_TEST_SUITE_P (Ways, PresetsListOnScreen,
                          ::testing::Values (Meeting::reopenTheWindow, Meeting::reloadTheProject),
                          [] (const auto& test)
                          { return test.param == Meeting::reopenTheWindow ? "reopenTheWindow" : "reloadTheProject"; });
} // namespace
