#pragma once

#include "processor/MultiAudioProcessor.h"

// What the spectrum frame benchmarks share: the rate they play at, the frame rate a frame's time
// is counted against, and the signal that gives both curves shape.
namespace spectrumFeed
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double framesPerSecond = 30.0;

// Plays noise with a falling spectrum through a prepared processor and gives its analyser
// threads time to publish it.
inline void feedAnalysers (MultiAudioProcessor& processor)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (3);
    float lowPassed = 0.0f;
    for (int block = 0; block < 200; ++block)
    {
        for (int i = 0; i < blockSize; ++i)
        {
            lowPassed = 0.9f * lowPassed + 0.1f * (random.nextFloat() - 0.5f);
            buffer.setSample (0, i, lowPassed + 0.05f * (random.nextFloat() - 0.5f));
            buffer.setSample (1, i, buffer.getSample (0, i));
        }
        processor.processBlock (buffer, midi);
        juce::Thread::sleep (1);
    }
    juce::Thread::sleep (100);
}
} // namespace spectrumFeed
