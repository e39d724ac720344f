#include "EditorOnScreen.h"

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
// A point of the open menu clear of its texts, where the editor behind it shows the lower panel's purple.
const juce::Point<int> insideTheMenu{600, 400};
// JUCE's menu takes a release within 250 ms of its opening for the end of the click that opened it.
constexpr int menuIgnoresReleasesForMilliseconds = 250;

// The attributes of a preset that choosing it applies: not its name, nor the three parameters that
// presets leave alone.
bool isApplied (const juce::String& attribute)
{
    return !juce::StringArray{"presetName", "preset", "input_plot", "output_plot"}.contains (attribute);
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

    // The list's part of the window once the screen shows what `shows` looks for in it.
    juce::Image listWhen (const juce::String& name, const std::string& what,
                          const std::function<bool (const juce::Image&)>& shows, int stillMilliseconds = 100)
    {
        return captureWhen (
                   name, what,
                   [&] (const juce::Image& picture) { return shows (picture.getClippedImage (presetListArea)); },
                   stillMilliseconds)
            .getClippedImage (presetListArea);
    }

    // Whether every value the preset applies has reached the host.
    bool holdsValuesOf (const juce::XmlElement& preset) const
    {
        for (int i = 0; i < preset.getNumAttributes(); ++i)
            if (isApplied (preset.getAttributeName (i)) &&
                std::abs (valueOf (preset.getAttributeName (i)) -
                          static_cast<float> (preset.getDoubleAttribute (preset.getAttributeName (i)))) > 1.0e-4f)
                return false;
        return true;
    }

    // Chooses a row of the open menu as a hand does: the pointer comes to rest on it, and the
    // button goes down and comes up again only once the menu takes a release as a choice.
    ::testing::AssertionResult chooseMenuRow (juce::Point<int> row, juce::uint32 menuSeenAt)
    {
        auto result = window->moveTo (row - juce::Point<int> (0, 3));
        if (result.wasOk())
            result = window->moveTo (row);
        if (result.wasOk())
            result = window->pressButton();
        if (result.wasOk())
        {
            const auto heldFor = static_cast<int> (juce::Time::getMillisecondCounter() - menuSeenAt);
            EditorWindow::pumpMessages (std::max (0, menuIgnoresReleasesForMilliseconds + 50 - heldFor));
            result = window->releaseButton();
        }
        return succeeded (result);
    }

    const juce::File configHome = juce::File::createTempFile ("e2e-config");
    juce::String previousConfigHome;
};

TEST_P (PresetsListOnScreen, AfterADeleteNoPresetShowsAsLoadedAndChoosingAnyAppliesIt)
{
    const auto suffix = GetParam() == Meeting::reopenTheWindow ? "-reopened" : "-reloaded";
    // A change of the list shows as a different text in it.
    const auto differsFrom = [] (const juce::Image& before)
    { return [before] (const juce::Image& list) { return largestDifference (list, before) > 60; }; };
    const auto fresh = listWhen (juce::String ("e2e-presets-fresh") + suffix, "the list drawn", EditorWindow::isDrawn);

    ASSERT_TRUE (click (saveButton));
    ASSERT_TRUE (guitest::waitFor ("the save dialog to take the keyboard focus",
                                   [this] { return window->otherWindowHasFocus(); }));
    ASSERT_TRUE (succeeded (window->typeKey ("Return")));
    EXPECT_TRUE (guitest::waitFor ("the new preset in the file and selected", [this]
                                   { return presetsInFile() == lastFactoryPreset + 2 && valueOf ("preset") == 1.0f; }));
    ASSERT_EQ (presetsInFile(), lastFactoryPreset + 2);
    EXPECT_EQ (valueOf ("preset"), 1.0f) << "the new preset, last of the list, is selected";
    const auto saved =
        listWhen (juce::String ("e2e-presets-saved") + suffix, "the new preset in the list", differsFrom (fresh));

    ASSERT_TRUE (click (deleteButton));
    EXPECT_TRUE (guitest::waitFor ("the preset gone from the file",
                                   [this] { return presetsInFile() == lastFactoryPreset + 1; }));
    ASSERT_EQ (presetsInFile(), lastFactoryPreset + 1);
    const auto afterDelete = listWhen (juce::String ("e2e-presets-deleted") + suffix,
                                       "the list without the deleted preset", differsFrom (saved));

    if (GetParam() == Meeting::reopenTheWindow)
    {
        window.reset();
    }
    else
    {
        const auto project = host->saveState();
        window.reset();
        host = loadPluginUnderTest();
        ASSERT_NE (host, nullptr);
        host->restoreState (project);
    }
    openWindow();
    if (HasFatalFailure())
        return;

    // The list shows what it showed right after the delete: no preset. Nothing here is to change,
    // so the picture counts once it has stayed the same for half a second, as long as the slowest
    // of the editor's timers (the parameter tree's) waits between two ticks.
    const auto metAgain =
        listWhen (juce::String ("e2e-presets-met-again") + suffix, "the list drawn", EditorWindow::isDrawn, 500);
    EXPECT_LE (largestDifference (metAgain, afterDelete), 8) << "the list shows a preset as loaded";

    // Choosing the last factory preset, now where the deleted one stood, applies it.
    const auto presets = presetsFile();
    ASSERT_NE (presets, nullptr);
    const auto* velvet = presets->getChildElement (lastFactoryPreset);
    ASSERT_NE (velvet, nullptr);
    ASSERT_EQ (velvet->getStringAttribute ("presetName"), "Mastering - Velvet");
    ASSERT_FALSE (holdsValuesOf (*velvet)) << "the preset would change nothing";

    const auto row = menuRow (lastFactoryPreset);
    ASSERT_TRUE (click (presetList));
    ASSERT_TRUE (guitest::waitFor ("the presets menu to open", [&] { return window->showsOtherWindowAt (row); }));
    const auto menuSeenAt = juce::Time::getMillisecondCounter();
    captureWhen (juce::String ("e2e-presets-menu") + suffix, "the menu drawn over the editor",
                 [] (const juce::Image& picture)
                 {
                     const auto colour = picture.getPixelAt (insideTheMenu.x, insideTheMenu.y);
                     return std::max ({colour.getRed(), colour.getGreen(), colour.getBlue()}) < 0x20;
                 });

    ASSERT_TRUE (chooseMenuRow (row, menuSeenAt));
    EXPECT_TRUE (guitest::waitFor ("the menu to close", [&] { return !window->showsOtherWindowAt (row); }));
    EXPECT_TRUE (guitest::waitFor ("the chosen preset's values at the host", [&] { return holdsValuesOf (*velvet); }));

    for (int i = 0; i < velvet->getNumAttributes(); ++i)
    {
        const auto identifier = velvet->getAttributeName (i);
        if (isApplied (identifier))
        {
            EXPECT_NEAR (valueOf (identifier), velvet->getDoubleAttribute (identifier), 1.0e-4) << identifier;
        }
    }
    EXPECT_EQ (valueOf ("preset"), 1.0f);
    const auto chosen =
        listWhen (juce::String ("e2e-presets-chosen") + suffix, "the chosen preset's name", differsFrom (afterDelete));
    EXPECT_GT (largestDifference (chosen, afterDelete), 60) << "the list shows the chosen preset";
}

INSTANTIATE_TEST_SUITE_P (Ways, PresetsListOnScreen,
                          ::testing::Values (Meeting::reopenTheWindow, Meeting::reloadTheProject),
                          [] (const auto& test)
                          { return test.param == Meeting::reopenTheWindow ? "reopenTheWindow" : "reloadTheProject"; });
} // namespace
