#pragma once

#include "processor/MultiAudioProcessor.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace guitest
{
// A host's audio thread: noise through the processor, block after block, under the callback
// lock the host adapters hold, until destroyed or until its time is up. `beforeBlock` is the
// host's automation, which the VST3 adapter applies on the audio thread just before each block.
class HostAudioThread
{
public:
    using BeforeBlock = std::function<void (juce::Random&)>;

    HostAudioThread (MultiAudioProcessor& processorToRun, std::chrono::microseconds pauseBetweenBlocks,
                     BeforeBlock beforeBlockToRun = {}, std::chrono::milliseconds timeToRun = std::chrono::hours (1))
        : processor (processorToRun), pause (pauseBetweenBlocks), beforeBlock (std::move (beforeBlockToRun)),
          end (std::chrono::steady_clock::now() + timeToRun)
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this] { run(); });
    }

    ~HostAudioThread()
    {
        stopped = true;
        thread.join();
        processor.releaseResources();
    }

    bool hasFinished() const { return finished; }
    int getBlocksProcessed() const { return blocksProcessed; }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (23);
        while (!stopped && std::chrono::steady_clock::now() < end)
        {
            if (beforeBlock)
                beforeBlock (random);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, random.nextFloat() * 0.5f - 0.25f);
            {
                const juce::ScopedLock lock (processor.getCallbackLock());
                processor.processBlock (buffer, midi);
            }
            ++blocksProcessed;
            std::this_thread::sleep_for (pause);
        }
        finished = true;
    }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 256;
    MultiAudioProcessor& processor;
    const std::chrono::microseconds pause;
    const BeforeBlock beforeBlock;
    const std::chrono::steady_clock::time_point end;
    std::atomic<bool> stopped{false};
    std::atomic<bool> finished{false};
    std::atomic<int> blocksProcessed{0};
    std::thread thread;
};
} // namespace guitest
