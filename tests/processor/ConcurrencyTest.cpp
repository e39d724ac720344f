#include "ChangeCounter.h"
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace testing_helpers;

// Meant to run under ThreadSanitizer as well: a host thread automating parameters, the
// audio thread processing, and a thread saving and restoring states, all at once, while
// this (the message) thread runs the work deferred to it.
TEST (Concurrency, AutomationProcessingAndStateTogether)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    setPlain (processor, "numCrossovers", 2.0f);
    juce::MemoryBlock twoCrossovers;
    processor.getStateInformation (twoCrossovers);
    setPlain (processor, "numCrossovers", 5.0f);

    const juce::String automated[] = {ParameterIds::inputPlot,
                                      ParameterIds::outputPlot,
                                      "numCrossovers",
                                      typeId (1),
                                      gainId (2),
                                      realActiveId (3),
                                      compgainId (3),
                                      frequencyCrossoverId (1),
                                      frequencyCrossoverId (4),
                                      oversamplingId (0),
                                      ParameterIds::output,
                                      ParameterIds::outputMix};

    std::atomic<int> running{3};
    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, 256);
            juce::MidiBuffer midi;
            for (int block = 0; block < 600; ++block)
            {
                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < 256; ++i)
                        buffer.setSample (channel, i, 0.3f * std::sin (0.01f * static_cast<float> (block * 256 + i)));
                processor.processBlock (buffer, midi);
            }
            --running;
        });
    std::thread automation (
        [&]
        {
            juce::Random random (7);
            for (int change = 0; change < 3000; ++change)
            {
                auto& target =
                    parameter (processor, automated[random.nextInt (static_cast<int> (std::size (automated)))]);
                target.setValueNotifyingHost (random.nextFloat());
            }
            --running;
        });
    std::thread state (
        [&]
        {
            for (int round = 0; round < 100; ++round)
            {
                juce::MemoryBlock saved;
                processor.getStateInformation (saved);
                const auto& restore = round % 2 == 0 ? twoCrossovers : saved;
                processor.setStateInformation (restore.getData(), static_cast<int> (restore.getSize()));
            }
            --running;
        });

    while (running > 0)
    {
        dispatchPendingMessages();
        juce::Thread::sleep (1);
    }
    audio.join();
    automation.join();
    state.join();
    dispatchPendingMessages();

    // Settled: the records follow the parameters.
    const auto count = juce::jmin (5, static_cast<int> (plain (processor, "numCrossovers")));
    EXPECT_EQ (processor.getNumCrossovers(), static_cast<size_t> (count));
    for (size_t i = 0; i < numBands; ++i)
        EXPECT_EQ (processor.getBandSettings (i)->gain, plain (processor, gainId (i))) << i;
}

namespace
{
thread_local bool isWritingBackThread = false;

// Holds the thread marked as writing back inside its write-back, at the first parameter it
// writes after `passedParameter`, until released. The processor calls its listeners after the
// parameter tree's, so by then the written parameter has reached the records.
class WriteBackHold : public juce::AudioProcessorListener
{
public:
    explicit WriteBackHold (int passedParameterIn) : passedParameter (passedParameterIn) {}

    void audioProcessorParameterChanged (juce::AudioProcessor*, int parameterIndex, float) override
    {
        if (!isWritingBackThread || held)
            return;
        if (parameterIndex == passedParameter)
        {
            passed = true;
            return;
        }
        if (passed)
        {
            held = true;
            reached.set_value();
            released.wait_for (std::chrono::seconds (20));
        }
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::promise<void> reached;
    std::promise<void> release;

private:
    const int passedParameter;
    bool passed = false;
    bool held = false;
    std::future<void> released = release.get_future();
};
} // namespace

// A band change on one thread while another holds the records' lock (here the write-back of a
// new crossover count) cannot wait for it; the message thread applies it later.
TEST (Concurrency, ChangeWhileRecordsAreLockedIsAppliedByTheMessageThread)
{
    MultiAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    const auto changed = gainId (2);
    constexpr float changedValue = 37.5f;
    ASSERT_NE (processor.getBandSettings (2)->gain, changedValue);

    WriteBackHold hold (parameter (processor, changed).getParameterIndex());
    processor.addListener (&hold);
    auto reached = hold.reached.get_future();

    std::thread writingBack (
        [&]
        {
            isWritingBackThread = true;
            setPlain (processor, "numCrossovers", 3.0f);
        });
    const auto isHeld = reached.wait_for (std::chrono::seconds (10)) == std::future_status::ready;
    if (isHeld)
        std::thread ([&] { setPlain (processor, changed, changedValue); }).join();
    hold.release.set_value();
    writingBack.join();
    processor.removeListener (&hold);
    ASSERT_TRUE (isHeld) << "the write-back never passed " << changed;

    // The change did not reach the record, and the rest of the write-back left the parameter alone.
    EXPECT_NE (processor.getBandSettings (2)->gain, changedValue);
    EXPECT_EQ (plain (processor, changed), changedValue);

    dispatchPendingMessages();
    EXPECT_EQ (processor.getBandSettings (2)->gain, changedValue);
    EXPECT_EQ (processor.getNumCrossovers(), 3u);
    EXPECT_FALSE (processor.getBandSettings (4)->enabled);
}

// The message thread reads its own copy of the records: a change that another thread (a host's
// automation on the audio thread) makes reaches it whole at its next poll, never in between,
// and a new crossover count is announced to it.
TEST (Concurrency, ChangeOnAnotherThreadReachesTheMessageThreadWholeAtItsNextPoll)
{
    MultiAudioProcessor processor;
    ChangeCounter counter;
    processor.getCrossoverCountBroadcaster().addChangeListener (&counter);

    std::thread ([&] { setPlain (processor, "numCrossovers", 2.0f); }).join();
    EXPECT_EQ (processor.getNumCrossovers(), 5u) << "not before the message thread's next poll";
    EXPECT_TRUE (processor.getCrossoverSettings (4)->active);
    EXPECT_TRUE (processor.getBandSettings (5)->enabled);

    dispatchPendingMessages();
    EXPECT_EQ (processor.getNumCrossovers(), 2u);
    for (size_t k = 0; k < numCrossovers; ++k)
        EXPECT_EQ (processor.getCrossoverSettings (k)->active, k < 2) << "crossover " << k;
    for (size_t i = 0; i < numBands; ++i)
        EXPECT_EQ (processor.getBandSettings (i)->enabled, i <= 2) << "band " << i;
    EXPECT_EQ (counter.count, 1);

    // A change on the message thread is there at once; an unchanged count is not announced.
    setPlain (processor, gainId (1), 20.0f);
    EXPECT_EQ (processor.getBandSettings (1)->gain, 20.0f);
    dispatchPendingMessages();
    EXPECT_EQ (counter.count, 1);
    processor.getCrossoverCountBroadcaster().removeChangeListener (&counter);
}
