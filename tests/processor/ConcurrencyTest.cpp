#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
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
