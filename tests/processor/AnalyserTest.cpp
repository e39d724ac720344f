/*
 * Tests Analyser<float> on its own. configure sets the queue capacity and the rate, and pushBlock
 * queues a block whole or drops it whole. analyseNextFrame takes one 1024-sample frame, moves on
 * by half a frame and adds the spectrum into a running average. buildSpectrumPath draws that
 * average on an octave scale. Most tests call analyseNextFrame themselves; the thread tests start
 * the analysis thread instead and poll takeNewDataFlag.
 */
#include "processor/Analyser.h"

#include <gtest/gtest.h>

namespace
{
constexpr float rate = 48000.0f;
constexpr int frameLength = 1024;
constexpr int hop = frameLength / 2;

// A sine centred on a bin: a whole number of cycles per frame, so every frame and
// every half-frame shift sees the same magnitude.
juce::AudioBuffer<float> makeBinSine (int bin, int numSamples, int numChannels = 1, float amplitude = 1.0f)
{
    // With bin 16, each 1024-sample frame holds exactly 16 cycles. Every channel gets the same
    // sine.
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i,
                              amplitude * std::sin (juce::MathConstants<float>::twoPi * static_cast<float> (bin * i) /
                                                    static_cast<float> (frameLength)));
    return buffer;
}

juce::AudioBuffer<float> makeSilence (int numSamples)
{
    juce::AudioBuffer<float> buffer (1, numSamples);
    buffer.clear();
    return buffer;
}

std::vector<juce::Point<float>> pathPoints (const juce::Path& path)
{
    std::vector<juce::Point<float>> points;
    // Collects every control point and end point of each element, so tests can check every x or y
    // the path uses.
    for (juce::Path::Iterator it (path); it.next();)
    {
        points.push_back ({it.x1, it.y1});
        if (it.elementType == juce::Path::Iterator::quadraticTo || it.elementType == juce::Path::Iterator::cubicTo)
            points.push_back ({it.x2, it.y2});
        if (it.elementType == juce::Path::Iterator::cubicTo)
            points.push_back ({it.x3, it.y3});
    }
    return points;
}

bool waitForNewData (Analyser<float>& analyser)
{
    // Gives the analysis thread up to 200 polls 10 ms apart, about two seconds, to flag a new
    // spectrum.
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        if (analyser.takeNewDataFlag())
            return true;
        juce::Thread::sleep (10);
    }
    return false;
}
} // namespace

struct SineCase
{
    int bin;
    int numChannels;
    float amplitude;
};

void PrintTo (const SineCase& c, std::ostream* os)
{
    *os << "bin " << c.bin << ", " << c.numChannels << " channel(s), amplitude " << c.amplitude;
}

class AnalyserSine : public ::testing::TestWithParam<SineCase>
{
};

// The Hann window is normalised to a mean of 1, so a sine of amplitude A centred on a bin
// has magnitude A * 1024 / 2 there; each spectrum enters the average scaled by 1/2048.
TEST_P (AnalyserSine, AverageRisesByAQuarterPerFrameToFullScale)
{
    const auto [bin, numChannels, amplitude] = GetParam();
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    // 1024 + 3 * 512 = 2560 samples: exactly four frames, starting at 0, 512, 1024 and 1536.
    analyser.pushBlock (makeBinSine (bin, frameLength + 3 * hop, numChannels, amplitude), numChannels);

    // Amplitude 1 gives magnitude 1024 / 2 = 512, and 512 / 2048 = 0.25 per frame, so four frames
    // reach 1.0. At bin 300 the two half-scale channels sum to the same 512. Each frame sets the
    // flag once, and a take clears it.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float level : expected)
    {
        ASSERT_TRUE (analyser.analyseNextFrame());
        EXPECT_NEAR (analyser.getAverageMagnitude (bin), level, 1e-4f);
        EXPECT_TRUE (analyser.takeNewDataFlag());
        EXPECT_FALSE (analyser.takeNewDataFlag());
    }
    // Half a frame is left: not enough for another spectrum.
    EXPECT_FALSE (analyser.analyseNextFrame());
    EXPECT_FALSE (analyser.takeNewDataFlag());
    // A sine centred on its bin leaves nothing five bins away.
    EXPECT_NEAR (analyser.getAverageMagnitude (bin + 5), 0.0f, 1e-4f);
}

// Two channels at half scale sum, not average, to a full-scale reading.
INSTANTIATE_TEST_SUITE_P (Bins, AnalyserSine,
                          ::testing::Values (SineCase{16, 1, 1.0f}, SineCase{100, 1, 1.0f}, SineCase{300, 2, 0.5f}),
                          [] (const auto& testCase) {
                              return "Bin" + std::to_string (testCase.param.bin) + "Channels" +
                                     std::to_string (testCase.param.numChannels);
                          });

TEST (Analyser, FewerThanOneFrameQueuedComputesNothing)
{
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    // 1023 samples, one short of a frame.
    analyser.pushBlock (makeBinSine (10, frameLength - 1), 1);
    EXPECT_FALSE (analyser.analyseNextFrame());
    EXPECT_FALSE (analyser.takeNewDataFlag());
}

struct QueueCase
{
    int capacity;
    int blockSize;
    bool queued;
};

void PrintTo (const QueueCase& c, std::ostream* os)
{
    *os << "capacity " << c.capacity << ", block " << c.blockSize;
}

class AnalyserQueue : public ::testing::TestWithParam<QueueCase>
{
};

// The queue keeps one slot free, so a block of the whole capacity never fits.
TEST_P (AnalyserQueue, BlockIsQueuedWholeOrDroppedWhole)
{
    // With capacity 2048, a block of 2047 fits and one of 2048 does not. A 96000 block never fits
    // a 48000 queue. 1024 samples in a 48000 queue make exactly one frame.
    const auto [capacity, blockSize, queued] = GetParam();
    Analyser<float> analyser;
    analyser.configure (capacity, rate);
    analyser.pushBlock (makeBinSine (8, blockSize), 1);
    EXPECT_EQ (analyser.analyseNextFrame(), queued);
}

INSTANTIATE_TEST_SUITE_P (Sizes, AnalyserQueue,
                          ::testing::Values (QueueCase{2048, 2047, true}, QueueCase{2048, 2048, false},
                                             QueueCase{48000, 48000, false}, QueueCase{48000, 96000, false},
                                             QueueCase{48000, 1024, true}),
                          [] (const auto& testCase) {
                              return "Block" + std::to_string (testCase.param.blockSize) + "Of" +
                                     std::to_string (testCase.param.capacity);
                          });

TEST (Analyser, BlockLargerThanTheFreeSpaceLeavesTheQueueUntouched)
{
    Analyser<float> analyser;
    analyser.configure (2048, rate);
    analyser.pushBlock (makeBinSine (8, 1500), 1);
    analyser.pushBlock (makeBinSine (8, 600), 1); // 547 samples free: dropped whole
    EXPECT_TRUE (analyser.analyseNextFrame());    // 1500 queued, 988 left after the hop
    EXPECT_FALSE (analyser.analyseNextFrame());
}

TEST (Analyser, PushBeforeConfigureOrWithoutChannelsIsIgnored)
{
    Analyser<float> analyser;
    // Before configure a push has no effect. After it, a channel count of 0, or a buffer with no
    // channels, is ignored as well.
    analyser.pushBlock (makeBinSine (8, 4096), 1);
    EXPECT_FALSE (analyser.analyseNextFrame());

    analyser.configure (48000, rate);
    analyser.pushBlock (makeBinSine (8, 4096), 0);
    analyser.pushBlock (juce::AudioBuffer<float> (0, 4096), 2);
    EXPECT_FALSE (analyser.analyseNextFrame());
}

TEST (Analyser, ConfigureEmptiesTheQueue)
{
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    analyser.pushBlock (makeBinSine (8, 4096), 1);
    // Reconfiguring discards the 4096 samples queued at the old settings.
    analyser.configure (44100, 44100.0f);
    EXPECT_FALSE (analyser.analyseNextFrame());
}

TEST (Analyser, SilenceDrawsEveryPointOneUnitBelowTheBottom)
{
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    analyser.pushBlock (makeSilence (4096), 1);
    while (analyser.analyseNextFrame())
        ;

    // The bottom is 20 + 300 = 320, so every point of the silent spectrum must sit at 321.
    const juce::Rectangle<float> bounds (10.0f, 20.0f, 1000.0f, 300.0f);
    juce::Path path;
    analyser.buildSpectrumPath (path, bounds, 20.0f);
    const auto points = pathPoints (path);
    ASSERT_FALSE (points.empty());
    for (auto point : points)
        EXPECT_FLOAT_EQ (point.y, bounds.getBottom() + 1.0f);
}

// Each tenth of the width is one octave above the lowest frequency.
TEST (Analyser, PathPlacesBinsOnAnOctaveScale)
{
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    const juce::Rectangle<float> bounds (0.0f, 0.0f, 1000.0f, 200.0f);
    juce::Path path;
    analyser.buildSpectrumPath (path, bounds, 20.0f);
    const auto points = pathPoints (path);

    const auto hasPointAt = [&points] (float x)
    { return std::any_of (points.begin(), points.end(), [x] (auto p) { return std::abs (p.x - x) < 0.01f; }); };

    // 1000 px over ten octaves is 100 px per octave. Bins are 48000 / 1024 = 46.875 Hz apart, so
    // bin 1 lands at 100 * log2(46.875 / 20).
    const double widthPerOctave = 100.0;
    EXPECT_TRUE (hasPointAt (0.0f)); // bin 0 at the left edge
    EXPECT_TRUE (hasPointAt (static_cast<float> (widthPerOctave * std::log2 (46.875 / 20.0)))); // 122.88
    // Bin 511 at about 23953 Hz lies about 10.23 octaves above 20 Hz, so the path reaches x ≈
    // 1022.6, past the right edge at 1000. It is not clipped to the bounds.
    EXPECT_NEAR (path.getBounds().getRight(), widthPerOctave * std::log2 (511 * 46.875 / 20.0), 0.01);
    EXPECT_GT (path.getBounds().getRight(), bounds.getRight());
}

TEST (Analyser, FullScaleBinReachesTheTopEdge)
{
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    analyser.pushBlock (makeBinSine (64, frameLength + 3 * hop), 1);
    while (analyser.analyseNextFrame())
        ;
    juce::Path path;
    analyser.buildSpectrumPath (path, {0.0f, 50.0f, 1000.0f, 200.0f}, 20.0f);
    const auto points = pathPoints (path);
    // The smallest y is the highest point. Bin 64's average reaches 1.0 after four frames, so it
    // touches the top at y 50, at x = 100 * log2(64 * 46.875 / 20) ≈ 722.9.
    const auto highest = std::min_element (points.begin(), points.end(), [] (auto a, auto b) { return a.y < b.y; });
    EXPECT_NEAR (highest->y, 50.0f, 0.05f);
    EXPECT_NEAR (highest->x, 100.0 * std::log2 (64 * 46.875 / 20.0), 0.01);
}

TEST (Analyser, StartsStopsAndRestarts)
{
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    // configure alone does not start the thread.
    EXPECT_FALSE (analyser.isThreadRunning());

    analyser.startAnalysis();
    EXPECT_TRUE (analyser.isThreadRunning());
    analyser.pushBlock (makeBinSine (20, 2048), 1);
    EXPECT_TRUE (waitForNewData (analyser));

    analyser.stopAnalysis();
    EXPECT_FALSE (analyser.isThreadRunning());
    // Stopping an analyser that is already stopped must be harmless.
    analyser.stopAnalysis();

    // This block is pushed while stopped. It waits in the queue and is analysed once the thread
    // restarts.
    analyser.pushBlock (makeBinSine (20, 2048), 1);
    analyser.startAnalysis();
    EXPECT_TRUE (analyser.isThreadRunning());
    EXPECT_TRUE (waitForNewData (analyser));
    analyser.stopAnalysis();
}

TEST (Analyser, ConfigureKeepsARunningThreadRunning)
{
    Analyser<float> analyser;
    analyser.configure (48000, rate);
    analyser.startAnalysis();
    // Reconfiguring at 96 kHz while running must leave the thread going, and it must still analyse
    // what is pushed afterwards.
    analyser.configure (96000, 96000.0f);
    EXPECT_TRUE (analyser.isThreadRunning());
    analyser.pushBlock (makeBinSine (20, 4096), 1);
    EXPECT_TRUE (waitForNewData (analyser));
    analyser.stopAnalysis();
}

TEST (Analyser, ThreadNameCarriesTheConstructionTimeInSeconds)
{
    // Whole seconds taken just before and just after construction bracket the number in the
    // thread's name.
    const auto before = juce::Time::currentTimeMillis() / 1000;
    Analyser<float> analyser;
    const auto after = juce::Time::currentTimeMillis() / 1000;

    const juce::String prefix ("QELB-MULTI-Spectrum");
    const auto name = analyser.getThreadName();
    ASSERT_TRUE (name.startsWith (prefix));
    // Whatever follows the prefix must be digits only, read as seconds.
    const auto seconds = name.substring (prefix.length());
    EXPECT_TRUE (seconds.containsOnly ("0123456789"));
    EXPECT_GE (seconds.getLargeIntValue(), before);
    EXPECT_LE (seconds.getLargeIntValue(), after);
}
