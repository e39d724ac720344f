#include "EditorOnScreen.h"

// The crossovers and band columns of the editor as the screen shows them, with the plug-in
// loaded from its bundle and clicked through the X server, as a user meets them in a DAW.
namespace
{
constexpr int plotTop = 30;

int brightness (juce::Colour colour)
{
    return std::max ({colour.getRed(), colour.getGreen(), colour.getBlue()});
}

// Columns of a row where a vertical line shows: brighter than its two neighbours' background.
std::vector<int> linesAcross (const juce::Image& image, int y)
{
    std::vector<int> lines;
    for (int x = 2; x < image.getWidth() - 2; ++x)
    {
        const auto here = brightness (image.getPixelAt (x, y));
        if (here > 0x60 && here >= brightness (image.getPixelAt (x - 1, y)) &&
            here > brightness (image.getPixelAt (x + 1, y)) && brightness (image.getPixelAt (x - 2, y)) < 0x30)
            lines.push_back (x);
    }
    return lines;
}

// Whether row 100 of the plot crosses this many lines.
std::function<bool (const juce::Image&)> showsLines (size_t count)
{
    return [count] (const juce::Image& image) { return linesAcross (image, plotTop + 100).size() == count; };
}

class PlotOverlaysOnScreen : public EditorOnScreen
{
protected:
    // The crossover count as the host sees it ("numCrossovers" runs from 0 to 6).
    float crossoverCount()
    {
        auto* parameter = host->findParameter ("numCrossovers");
        return parameter != nullptr ? std::round (parameter->getValue() * 6.0f) : -1.0f;
    }
};
} // namespace

TEST_F (PlotOverlaysOnScreen, FreshInstanceShowsFiveLabelledCrossovers)
{
    const auto image = captureWhen ("e2e-plot-overlays-fresh", "five crossover lines", showsLines (5));
    // Opening the editor leaves the stored selection alone: the first band, glowing.
    EXPECT_EQ (host->findParameter ("selectedBand")->getValue(), 0.0f);
    ASSERT_TRUE (image.isValid());

    const std::vector<int> expected{342, 528, 651, 745, 799};
    // Row 100 of the plot crosses the lines and nothing else (the glow of the selected band lies lower).
    const auto lines = linesAcross (image, plotTop + 100);
    ASSERT_EQ (lines.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR (lines[k], expected[k], 1) << "crossover " << k + 1;

    for (const auto x : expected)
    {
        // A label right of the line near the plot's top, and an "X" on it at half height.
        int ink = 0;
        for (int y = plotTop + 5; y < plotTop + 20; ++y)
            for (int dx = 4; dx < 40; ++dx)
                ink += brightness (image.getPixelAt (x + dx, y)) > 0x80 ? 1 : 0;
        EXPECT_GT (ink, 15) << "label right of " << x;
        // Row 133 crosses the "X" above the gain line: its outline's two sides, 20 pixels apart.
        int left = x - 14, right = x + 14;
        while (left < x && brightness (image.getPixelAt (left, plotTop + 133)) < 0x80)
            ++left;
        while (right > x && brightness (image.getPixelAt (right, plotTop + 133)) < 0x80)
            --right;
        EXPECT_EQ (right - left, 19) << "X on " << x;
        EXPECT_NEAR ((left + right) / 2.0, x, 1.5) << "X on " << x;
    }

    // The gain lines cross the columns at the plot's middle; band 1's lower half glows purple.
    for (const auto x : {150, 430, 590, 700, 870})
    {
        int brightest = 0;
        for (int y = plotTop + 136; y < plotTop + 143; ++y)
            brightest = std::max (brightest, brightness (image.getPixelAt (x, y)));
        EXPECT_GT (brightest, 0x60) << "gain line at " << x;
    }
    const auto glow = image.getPixelAt (150, plotTop + 275);
    EXPECT_GT (glow.getRed(), 0x60);
    EXPECT_GT (glow.getBlue(), 0x60);
    EXPECT_LT (glow.getGreen(), 0x20);
    EXPECT_LT (brightness (image.getPixelAt (430, plotTop + 275)), 0x10);
}

TEST_F (PlotOverlaysOnScreen, ClickingXThenPlusRemovesAndAddsACrossover)
{
    ASSERT_TRUE (click ({799, plotTop + 139})); // the "X" of 7.5 kHz
    EXPECT_TRUE (guitest::waitFor ("the host to see four crossovers", [this] { return crossoverCount() == 4.0f; }));
    EXPECT_EQ (crossoverCount(), 4.0f);
    auto image = captureWhen ("e2e-plot-overlays-removed", "four crossover lines", showsLines (4));
    const std::vector<int> four{342, 528, 651, 745};
    auto lines = linesAcross (image, plotTop + 100);
    ASSERT_EQ (lines.size(), four.size());
    for (size_t k = 0; k < four.size(); ++k)
        EXPECT_NEAR (lines[k], four[k], 1);

    // A "+" in the lowest band at plot x 145 puts the new line under it.
    ASSERT_TRUE (click ({145, plotTop + 15}));
    EXPECT_TRUE (guitest::waitFor ("the host to see five crossovers", [this] { return crossoverCount() == 5.0f; }));
    EXPECT_EQ (crossoverCount(), 5.0f);
    image = captureWhen ("e2e-plot-overlays-added", "five crossover lines", showsLines (5));
    lines = linesAcross (image, plotTop + 100);
    ASSERT_EQ (lines.size(), 5u);
    EXPECT_NEAR (lines[0], 145, 1);
    for (size_t k = 1; k < 5; ++k)
        EXPECT_NEAR (lines[k], four[k - 1], 1);
}
