/*
 * Checks when the processor's spectrum analysers produce data, seen through takeAnalyserNewData. A
 * plot switched on from the message thread starts at once. A plot switched on from another thread
 * waits until the message thread's pending messages run. release followed by prepare restarts a
 * plot that is on, and bypass feeds no analyser. The helpers push 512-sample stereo sine blocks
 * and wait with sleeps, so each check is a time bound rather than an exact count.
 */
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <thread>

using namespace testing_helpers;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

void processBlocks (MultiAudioProcessor& processor, int numBlocks)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int block = 0; block < numBlocks; ++block)
    {
        // The phase carries on through block * blockSize + i, so one block's sine joins the next
        // without a jump.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, 0.5f * std::sin (0.05f * static_cast<float> (block * blockSize + i)));
        processor.processBlock (buffer, midi);
    }
}

// Feeds blocks until an analyser reports a new spectrum, for at most about two seconds.
bool spectrumArrives (MultiAudioProcessor& processor)
{
    // 200 tries, each of two blocks and a 10 ms sleep, bound the wait to about two seconds plus
    // processing time.
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        processBlocks (processor, 2);
        if (processor.takeAnalyserNewData())
            return true;
        juce::Thread::sleep (10);
    }
    return false;
}

// Long enough for a running analyser to take up everything queued.
bool spectrumStaysAway (MultiAudioProcessor& processor)
{
    // Two takes clear flags left over from earlier, because each take clears only one set flag, as
    // BothFlagsSetAnswerTrueTwice shows. Then 20 blocks and 300 ms give any running analyser time
    // to answer.
    processor.takeAnalyserNewData();
    processor.takeAnalyserNewData();
    processBlocks (processor, 20);
    juce::Thread::sleep (300);
    return !processor.takeAnalyserNewData();
}
} // namespace

TEST (AnalyserFeed, PlotSwitchedOnOnTheMessageThreadStartsAtOnce)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    EXPECT_TRUE (spectrumStaysAway (processor));

    setPlain (processor, ParameterIds::inputPlot, 1.0f);
    EXPECT_TRUE (spectrumArrives (processor));

    setPlain (processor, ParameterIds::inputPlot, 0.0f);
    EXPECT_TRUE (spectrumStaysAway (processor));
}

// Host automation arrives on the audio thread, which must not start or stop threads.
TEST (AnalyserFeed, PlotSwitchedOnElsewhereStartsOnTheMessageThread)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);

    std::thread automation ([&processor] { setPlain (processor, ParameterIds::outputPlot, 1.0f); });
    automation.join();
    EXPECT_TRUE (spectrumStaysAway (processor));

    // Until the pending messages run, no spectrum arrives, even though the parameter already reads
    // on.
    dispatchPendingMessages();
    EXPECT_TRUE (spectrumArrives (processor));

    std::thread automationOff ([&processor] { setPlain (processor, ParameterIds::outputPlot, 0.0f); });
    automationOff.join();
    dispatchPendingMessages();
    EXPECT_TRUE (spectrumStaysAway (processor));
}

TEST (AnalyserFeed, PrepareAfterReleaseRestartsAPlotThatIsOn)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    setPlain (processor, ParameterIds::inputPlot, 1.0f);
    processor.releaseResources();
    EXPECT_TRUE (spectrumStaysAway (processor));

    processor.prepareToPlay (sampleRate, blockSize);
    EXPECT_TRUE (spectrumArrives (processor));
}

TEST (AnalyserFeed, BypassFeedsNoAnalyser)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    setPlain (processor, ParameterIds::inputPlot, 1.0f);
    setPlain (processor, ParameterIds::outputPlot, 1.0f);
    setPlain (processor, ParameterIds::bypass, 1.0f);
    EXPECT_TRUE (spectrumStaysAway (processor));
}

TEST (AnalyserFeed, BothFlagsSetAnswerTrueTwice)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    setPlain (processor, ParameterIds::inputPlot, 1.0f);
    setPlain (processor, ParameterIds::outputPlot, 1.0f);
    processBlocks (processor, 4);
    juce::Thread::sleep (300);
    setPlain (processor, ParameterIds::inputPlot, 0.0f);
    setPlain (processor, ParameterIds::outputPlot, 0.0f);

    // The plots were switched off only after the spectra were made. The flags remain, and each
    // take answers for one of them.
    EXPECT_TRUE (processor.takeAnalyserNewData());
    EXPECT_TRUE (processor.takeAnalyserNewData());
    EXPECT_FALSE (processor.takeAnalyserNewData());
}
