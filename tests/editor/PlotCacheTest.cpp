#include "PlotTestRig.h"

#include "editor/widgets/OverlayImageCache.h"

#include <functional>
#include <optional>
#include <tuple>

using guitest::PlotRig;

// The band columns and crossovers keep images of themselves and composite only their inked
// tiles over the spectrum. After any change made while those images are warm, the window must
// show what JUCE's own image cache shows at the same display scale, and at scale 1 what it
// would show had nothing been cached.
namespace
{
// How the overlays keep images of themselves while the editor is rendered.
enum class OverlayCaching
{
    inkedTiles,
    juceCache,
    none
};

void setOverlayCaches (MultiAudioEditor& editor, OverlayCaching caching)
{
    std::vector<juce::Component*> overlays;
    for (auto* crossover : editor.crossoverEditors)
        overlays.push_back (crossover);
    for (auto* band : editor.bandDisplays)
        overlays.push_back (band);
    for (auto* overlay : overlays)
    {
        overlay->setCachedComponentImage (nullptr);
        if (caching == OverlayCaching::inkedTiles)
            OverlayImageCache::attachTo (*overlay);
        else if (caching == OverlayCaching::juceCache)
            overlay->setBufferedToImage (true);
    }
}

// The editor rendered at a display scale, as a window at that scale shows it; saved as <name>.png.
juce::Image snapshotAt (juce::Component& component, float scale, const juce::String& name)
{
    auto image = component.createComponentSnapshot (component.getLocalBounds(), true, scale)
                     .convertedToFormat (juce::Image::ARGB);
    guitest::savePng (image, name);
    return image;
}

// How many pixels differ by more than the tolerance in any channel. Where any do, an image
// marking them in red over a faded copy of the first is saved as <name>.png.
int countDifferences (const juce::Image& a, const juce::Image& b, int tolerance, const juce::String& name = {})
{
    const auto differs = [&] (int x, int y)
    { return guitest::channelDistance (a.getPixelAt (x, y), b.getPixelAt (x, y)) > tolerance; };
    int differences = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            differences += differs (x, y) ? 1 : 0;

    if (differences > 0 && name.isNotEmpty())
    {
        juce::Image marked (juce::Image::ARGB, a.getWidth(), a.getHeight(), false);
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                marked.setPixelAt (
                    x, y, differs (x, y) ? juce::Colours::red : a.getPixelAt (x, y).withMultipliedAlpha (0.3f));
        guitest::savePng (marked, name);
    }
    return differences;
}

// Runs every message the change posted, then has the window paint what it changed, so the
// caches have been redrawn as a user's would be before anything is compared.
void settle (PlotRig& rig)
{
    guitest::runQueuedMessages();
    if (auto* peer = rig.editor->getPeer())
        peer->performAnyPendingRepaintsNow();
}

// The editor in a host's window, scaled by a transform as JUCE's VST3 wrapper scales it for a
// host's content scale, so that all in it paints at that display scale. The transform is the
// one createComponentSnapshot paints with (it rounds the image to whole pixels, so its two axes
// may differ a little): the window's paints then warm the very caches the snapshots show. It
// takes the editor from the rig's window and gives it back on leaving. The pointer is moved
// over it as a real one is, in whole pixels of the window.
class ScaledWindow
{
public:
    ScaledWindow (PlotRig& rigToUse, float scale) : rig (rigToUse)
    {
        rig.window.reset();
        wrapper.addAndMakeVisible (*rig.editor);
        const auto width = static_cast<float> (rig.editor->getWidth());
        const auto height = static_cast<float> (rig.editor->getHeight());
        rig.editor->setTransform (
            juce::AffineTransform::scale (static_cast<float> (juce::roundToInt (scale * width)) / width,
                                          static_cast<float> (juce::roundToInt (scale * height)) / height));
        rig.editor->setTopLeftPosition (0, 0);
        wrapper.setSize (rig.editor->getBoundsInParent().getWidth(), rig.editor->getBoundsInParent().getHeight());
        window = std::make_unique<guitest::DesktopWindow> (wrapper, juce::Point<int> (0, 540));
    }

    ~ScaledWindow()
    {
        window.reset();
        wrapper.removeChildComponent (rig.editor.get());
    }

    void moveTo (int x, int plotY)
    {
        const auto point = forRig ({x, plotY});
        rig.moveTo (point.x, point.y);
    }
    void click (int x, int plotY)
    {
        const auto point = forRig ({x, plotY});
        rig.click (point.x, point.y);
    }
    void drag (juce::Point<int> from, juce::Point<int> to) { rig.drag (forRig (from), forRig (to)); }

    PlotRig& rig;

private:
    // The rig takes points of the plot in its window's pixels: where this window shows a point
    // of the editor's plot.
    juce::Point<int> forRig (juce::Point<int> plotPoint) const
    {
        const juce::Point<int> inEditor (plotPoint.x, PlotRig::plotTop + plotPoint.y);
        const auto inWindow = wrapper.getLocalPoint (rig.editor.get(), inEditor.toFloat()).roundToInt();
        return {inWindow.x, inWindow.y - PlotRig::plotTop};
    }

    juce::Component wrapper;
    std::unique_ptr<guitest::DesktopWindow> window;

    JUCE_DECLARE_NON_COPYABLE (ScaledWindow)
};

struct CacheCase
{
    const char* name;
    std::function<void (ScaledWindow&)> change;

    friend void PrintTo (const CacheCase& cacheCase, std::ostream* out) { *out << cacheCase.name; }
};

// Display scales: whole ones, where the caches' pixels reach the window unresampled, and
// fractional ones, where every cached image is resampled on its way.
constexpr float displayScales[] = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};

class PlotCacheFollows : public ::testing::TestWithParam<std::tuple<CacheCase, float>>
{
};

TEST_P (PlotCacheFollows, WarmCachesShowWhatJucesOwnCacheShows)
{
    const auto& [cacheCase, scale] = GetParam();
    PlotRig rig;
    ASSERT_TRUE (dynamic_cast<OverlayImageCache*> (rig.band (0).getCachedComponentImage()) != nullptr);
    ASSERT_TRUE (dynamic_cast<OverlayImageCache*> (rig.crossover (0).getCachedComponentImage()) != nullptr);
    ScaledWindow window (rig, scale);
    settle (rig);

    const auto name = "editor-cache-" + juce::String (cacheCase.name) + "-x" + juce::String (scale);
    const auto before = snapshotAt (*rig.editor, scale, name + "-before");
    cacheCase.change (window);
    settle (rig);
    const auto cached = snapshotAt (*rig.editor, scale, name + "-cached");

    setOverlayCaches (*rig.editor, OverlayCaching::juceCache);
    const auto juceCached = snapshotAt (*rig.editor, scale, name + "-juce");
    std::optional<juce::Image> uncached;
    if (scale == 1.0f)
    {
        setOverlayCaches (*rig.editor, OverlayCaching::none);
        uncached = snapshotAt (*rig.editor, scale, name + "-uncached");
    }
    setOverlayCaches (*rig.editor, OverlayCaching::inkedTiles);

    ASSERT_EQ (cached.getBounds(), juceCached.getBounds());
    // Compositing a premultiplied image may round an edge pixel by one step, and a resampled
    // one by another where the renderer steps its spans from a different first pixel.
    EXPECT_EQ (countDifferences (cached, juceCached, 2, name + "-differences"), 0);
    if (uncached)
    {
        ASSERT_EQ (cached.getBounds(), uncached->getBounds());
        EXPECT_EQ (countDifferences (cached, *uncached, 2), 0);
    }
    if (before.getBounds() == cached.getBounds())
    {
        EXPECT_GT (countDifferences (before, cached, 2), 20) << "the change shows";
    }
}

const CacheCase cacheCases[] = {
    {"gain", [] (ScaledWindow& window) { window.rig.setFromHost (compgainId (2), 2.0f); }},
    {"selection", [] (ScaledWindow& window) { window.rig.setFromHost ("selectedBand", 3.0f); }},
    {"click-selects", [] (ScaledWindow& window) { window.click (450, 250); }},
    {"crossover-moved", [] (ScaledWindow& window) { window.rig.setFromHost (frequencyCrossoverId (1), 1500.0f); }},
    {"crossover-dragged",
     [] (ScaledWindow& window) {
         window.drag ({528, 200}, {600, 200});
     }},
    {"crossover-hover", [] (ScaledWindow& window) { window.moveTo (651, 200); }},
    {"gain-line-hover", [] (ScaledWindow& window) { window.moveTo (450, 139); }},
    {"power-off", [] (ScaledWindow& window) { window.rig.setFromHost (realActiveId (4), 0.0f); }},
    {"bypass", [] (ScaledWindow& window) { window.rig.setFromHost (activeId (1), 0.0f); }},
    {"solo", [] (ScaledWindow& window) { window.rig.setFromHost (soloId (5), 1.0f); }},
    {"crossover-removed", [] (ScaledWindow& window) { window.click (651, 139); }},
    {"preset", [] (ScaledWindow& window) { window.rig.processor.presetStore.selectPreset (7); }},
    {"resized", [] (ScaledWindow& window) { window.rig.editor->setSize (800, 480); }},
};

INSTANTIATE_TEST_SUITE_P (Changes, PlotCacheFollows,
                          ::testing::Combine (::testing::ValuesIn (cacheCases), ::testing::ValuesIn (displayScales)),
                          [] (const ::testing::TestParamInfo<std::tuple<CacheCase, float>>& caseInfo)
                          {
                              const auto scale = juce::String (std::get<1> (caseInfo.param));
                              return (juce::String (std::get<0> (caseInfo.param).name) + "_scale" + scale)
                                  .replace ("-", "_")
                                  .replace (".", "_")
                                  .toStdString();
                          });

// The inked area is all that is composited: it must hold every pixel the overlay draws and
// stay a small part of the plot, or the spectrum's frames would composite the plot again.
class PlotCacheInk : public ::testing::TestWithParam<float>
{
};

TEST_P (PlotCacheInk, InkedAreaCoversEveryDrawnPixelAndLittleElse)
{
    const auto scale = GetParam();
    PlotRig rig;
    const std::vector<juce::Component*> overlays{&rig.crossover (2), &rig.band (0), &rig.band (3)};

    // Drawn at the display scale, as the caches draw their images.
    std::vector<juce::Image> drawn;
    setOverlayCaches (*rig.editor, OverlayCaching::none);
    for (auto* overlay : overlays)
        drawn.push_back (overlay->createComponentSnapshot (overlay->getLocalBounds(), true, scale)
                             .convertedToFormat (juce::Image::ARGB));
    setOverlayCaches (*rig.editor, OverlayCaching::inkedTiles);
    snapshotAt (*rig.editor, scale, "editor-cache-ink-x" + juce::String (scale));

    for (size_t i = 0; i < overlays.size(); ++i)
    {
        SCOPED_TRACE (i);
        auto* cache = dynamic_cast<OverlayImageCache*> (overlays[i]->getCachedComponentImage());
        ASSERT_NE (cache, nullptr);
        juce::RectangleList<int> inkedAtScale;
        for (const auto& area : cache->getInkedArea())
            inkedAtScale.add ((area.toFloat() * scale).getSmallestIntegerContainer());

        int drawnOutside = 0;
        for (int y = 0; y < drawn[i].getHeight(); ++y)
            for (int x = 0; x < drawn[i].getWidth(); ++x)
                if (drawn[i].getPixelAt (x, y).getARGB() != 0 && !inkedAtScale.containsPoint (x, y))
                    ++drawnOutside;
        EXPECT_EQ (drawnOutside, 0);

        int inkedPixels = 0;
        for (const auto& area : cache->getInkedArea())
            inkedPixels += area.getWidth() * area.getHeight();
        EXPECT_GT (inkedPixels, 0);
        EXPECT_LT (inkedPixels, overlays[i]->getWidth() * overlays[i]->getHeight() / 4);
    }
}

INSTANTIATE_TEST_SUITE_P (Scales, PlotCacheInk, ::testing::Values (1.0f, 1.5f),
                          [] (const ::testing::TestParamInfo<float>& scaleInfo)
                          { return ("scale" + juce::String (scaleInfo.param)).replace (".", "_").toStdString(); });
} // namespace
