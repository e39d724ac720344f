#include "PlotTestRig.h"

#include "editor/widgets/OverlayImageCache.h"

#include <functional>

using guitest::PlotRig;

// The band columns and crossovers keep images of themselves and composite only their inked
// tiles over the spectrum. After any change made while those images are warm, the window must
// show what it would show had nothing been cached.
namespace
{
// The overlays' caches taken away and put back, so the same editor can be rendered both ways.
void setOverlayCaches (MultiAudioEditor& editor, bool cached)
{
    std::vector<juce::Component*> overlays;
    for (auto* crossover : editor.crossoverEditors)
        overlays.push_back (crossover);
    for (auto* band : editor.bandDisplays)
        overlays.push_back (band);
    for (auto* overlay : overlays)
    {
        if (cached)
            OverlayImageCache::attachTo (*overlay);
        else
            overlay->setCachedComponentImage (nullptr);
    }
}

// How many pixels differ by more than the tolerance in any channel.
int countDifferences (const juce::Image& a, const juce::Image& b, int tolerance)
{
    int differences = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (guitest::channelDistance (a.getPixelAt (x, y), b.getPixelAt (x, y)) > tolerance)
                ++differences;
    return differences;
}

struct CacheCase
{
    const char* name;
    std::function<void (PlotRig&)> change;

    friend void PrintTo (const CacheCase& cacheCase, std::ostream* out) { *out << cacheCase.name; }
};

class PlotCacheFollows : public ::testing::TestWithParam<CacheCase>
{
};

TEST_P (PlotCacheFollows, WarmCachesShowWhatAnUncachedEditorShows)
{
    PlotRig rig;
    ASSERT_TRUE (dynamic_cast<OverlayImageCache*> (rig.band (0).getCachedComponentImage()) != nullptr);
    ASSERT_TRUE (dynamic_cast<OverlayImageCache*> (rig.crossover (0).getCachedComponentImage()) != nullptr);

    const auto name = juce::String ("editor-cache-") + GetParam().name;
    const auto before = guitest::snapshot (*rig.editor, name + "-before");
    GetParam().change (rig);
    guitest::pumpMessages (100);
    const auto cached = guitest::snapshot (*rig.editor, name + "-cached");

    setOverlayCaches (*rig.editor, false);
    const auto uncached = guitest::snapshot (*rig.editor, name + "-uncached");
    setOverlayCaches (*rig.editor, true);

    ASSERT_EQ (cached.getBounds(), uncached.getBounds());
    // Compositing a premultiplied image may round an edge pixel by one step.
    EXPECT_EQ (countDifferences (cached, uncached, 2), 0);
    if (before.getBounds() == cached.getBounds())
    {
        EXPECT_GT (countDifferences (before, cached, 2), 20) << "the change shows";
    }
}

const CacheCase cacheCases[] = {
    {"gain", [] (PlotRig& rig) { rig.setFromHost (compgainId (2), 2.0f); }},
    {"selection", [] (PlotRig& rig) { rig.setFromHost ("selectedBand", 3.0f); }},
    {"click-selects", [] (PlotRig& rig) { rig.click (450, 250); }},
    {"crossover-moved", [] (PlotRig& rig) { rig.setFromHost (frequencyCrossoverId (1), 1500.0f); }},
    {"crossover-dragged",
     [] (PlotRig& rig) {
         rig.drag ({528, 200}, {600, 200});
     }},
    {"crossover-hover", [] (PlotRig& rig) { rig.moveTo (651, 200); }},
    {"gain-line-hover", [] (PlotRig& rig) { rig.moveTo (450, 139); }},
    {"power-off", [] (PlotRig& rig) { rig.setFromHost (realActiveId (4), 0.0f); }},
    {"bypass", [] (PlotRig& rig) { rig.setFromHost (activeId (1), 0.0f); }},
    {"solo", [] (PlotRig& rig) { rig.setFromHost (soloId (5), 1.0f); }},
    {"crossover-removed", [] (PlotRig& rig) { rig.click (651, 139); }},
    {"preset", [] (PlotRig& rig) { rig.processor.presetStore.selectPreset (7); }},
    {"resized", [] (PlotRig& rig) { rig.editor->setSize (800, 480); }},
};

INSTANTIATE_TEST_SUITE_P (Changes, PlotCacheFollows, ::testing::ValuesIn (cacheCases),
                          [] (const ::testing::TestParamInfo<CacheCase>& caseInfo)
                          { return juce::String (caseInfo.param.name).replace ("-", "_").toStdString(); });

// The inked area is all that is composited: it must hold every pixel the overlay draws and
// stay a small part of the plot, or the spectrum's frames would composite the plot again.
TEST (PlotCacheInk, InkedAreaCoversEveryDrawnPixelAndLittleElse)
{
    PlotRig rig;
    const std::vector<juce::Component*> overlays{&rig.crossover (2), &rig.band (0), &rig.band (3)};

    std::vector<juce::Image> drawn;
    setOverlayCaches (*rig.editor, false);
    for (auto* overlay : overlays)
        drawn.push_back (overlay->createComponentSnapshot (overlay->getLocalBounds(), true, 1.0f)
                             .convertedToFormat (juce::Image::ARGB));
    setOverlayCaches (*rig.editor, true);
    guitest::snapshot (*rig.editor, "editor-cache-ink");

    for (size_t i = 0; i < overlays.size(); ++i)
    {
        SCOPED_TRACE (i);
        auto* cache = dynamic_cast<OverlayImageCache*> (overlays[i]->getCachedComponentImage());
        ASSERT_NE (cache, nullptr);
        const auto& inked = cache->getInkedArea();

        int drawnOutside = 0;
        for (int y = 0; y < drawn[i].getHeight(); ++y)
            for (int x = 0; x < drawn[i].getWidth(); ++x)
                if (drawn[i].getPixelAt (x, y).getARGB() != 0 && !inked.containsPoint (x, y))
                    ++drawnOutside;
        EXPECT_EQ (drawnOutside, 0);

        int inkedPixels = 0;
        for (const auto& area : inked)
            inkedPixels += area.getWidth() * area.getHeight();
        EXPECT_GT (inkedPixels, 0);
        EXPECT_LT (inkedPixels, overlays[i]->getWidth() * overlays[i]->getHeight() / 4);
    }
}
} // namespace
