#include "GuiTestHelpers.h"

#include "editor/widgets/OverlayImageCache.h"

// The cache composites only the tiles of its image that hold ink. Where ink ends on a tile's
// edge, the next tile is left out, yet at a fractional display scale the window pixels just
// beyond the ink still blend some of it in: they must come out as JUCE's own cache gives them.
namespace
{
// Solid blocks that fill whole tiles of the cache's image at any display scale, with blank
// tiles all round them, and nothing else.
class TileBlocks : public juce::Component
{
public:
    // Blocks in tiles of the image: x, y, width and height, in tiles.
    static constexpr int blocks[][4] = {{1, 1, 1, 1}, {4, 2, 2, 1}, {2, 4, 1, 2}};

    void paint (juce::Graphics& g) override
    {
        // The cache draws its image at the display scale, so a tile edge divided by that scale
        // lands on the tile edge in the image.
        const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
        const auto tile = static_cast<float> (OverlayImageCache::tileSize) / scale;
        g.setColour (juce::Colours::white);
        for (const auto& block : blocks)
            g.fillRect (
                juce::Rectangle<float> (static_cast<float> (block[0]) * tile, static_cast<float> (block[1]) * tile,
                                        static_cast<float> (block[2]) * tile, static_cast<float> (block[3]) * tile));
    }
};

struct ScaleCase
{
    float scale;
    juce::Point<int> position;

    friend void PrintTo (const ScaleCase& scaleCase, std::ostream* out)
    {
        *out << "scale " << scaleCase.scale << " at " << scaleCase.position.toString();
    }
};

class OverlayCacheAtScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P (OverlayCacheAtScale, InkEndingOnTileEdgesCompositesAsJucesOwnCache)
{
    const auto [scale, position] = GetParam();
    guitest::Stage stage (juce::Colour (0xff203040), 120, 100);
    TileBlocks blocks;
    blocks.setBounds (position.x, position.y, 101, 83);
    stage.addAndMakeVisible (blocks);

    const auto render = [&] (const juce::String& name)
    {
        auto image =
            stage.createComponentSnapshot (stage.getLocalBounds(), true, scale).convertedToFormat (juce::Image::ARGB);
        guitest::savePng (image, "overlay-cache-blocks-x" + juce::String (scale) + "-" + name);
        return image;
    };

    blocks.setBufferedToImage (true);
    const auto juceCached = render ("juce");
    blocks.setCachedComponentImage (nullptr);
    OverlayImageCache::attachTo (blocks);
    const auto cached = render ("cached");

    ASSERT_EQ (cached.getBounds(), juceCached.getBounds());
    int differences = 0, largest = 0;
    for (int y = 0; y < cached.getHeight(); ++y)
        for (int x = 0; x < cached.getWidth(); ++x)
        {
            const auto distance = guitest::channelDistance (cached.getPixelAt (x, y), juceCached.getPixelAt (x, y));
            largest = std::max (largest, distance);
            differences += distance > 1 ? 1 : 0;
        }
    // The renderer steps a resampled span from its first pixel, so a span that starts
    // elsewhere may round a pixel by one step; missing ink would be far more.
    EXPECT_EQ (differences, 0) << "largest difference " << largest;

    auto* cache = dynamic_cast<OverlayImageCache*> (blocks.getCachedComponentImage());
    ASSERT_NE (cache, nullptr);
    int inkedPixels = 0;
    for (const auto& area : cache->getInkedArea())
        inkedPixels += area.getWidth() * area.getHeight();
    EXPECT_GT (inkedPixels, 0);
    EXPECT_LT (inkedPixels, blocks.getWidth() * blocks.getHeight() / 3) << "only the blocks and their borders";
}

const ScaleCase scaleCases[] = {
    {1.0f, {3, 5}}, {1.25f, {3, 5}}, {1.25f, {4, 8}}, {1.5f, {3, 5}}, {1.5f, {4, 6}}, {1.75f, {3, 5}}, {2.0f, {3, 5}},
};

INSTANTIATE_TEST_SUITE_P (Scales, OverlayCacheAtScale, ::testing::ValuesIn (scaleCases),
                          [] (const ::testing::TestParamInfo<ScaleCase>& caseInfo)
                          {
                              return ("scale" + juce::String (caseInfo.param.scale) + "_at_" +
                                      juce::String (caseInfo.param.position.x) + "_" +
                                      juce::String (caseInfo.param.position.y))
                                  .replace (".", "_")
                                  .toStdString();
                          });
} // namespace
