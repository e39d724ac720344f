#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_graphics/juce_graphics.h>

#include <atomic>

// A spectrum analyser thread: the audio thread queues blocks (summed to one channel),
// the thread averages the magnitude spectra of the last four half-overlapping frames,
// and the editor asks for the average drawn as a path.
template <typename Type> class Analyser : public juce::Thread
{
public:
    static constexpr int fftOrder = 10;
    static constexpr int fftSize = 1 << fftOrder;
    static constexpr int numBins = fftSize / 2;
    static constexpr int historyLength = 4;

    Analyser();
    ~Analyser() override;

    // Sizes the queue to queueSize samples and empties it. A running thread is stopped
    // around the reallocation and started again, so it never reads a freed queue.
    void configure (int queueSize, float rate);

    // Audio thread: queues the sum of channels 0 to numChannels - 1. A block that does
    // not fit whole is dropped; nothing is queued before configure.
    void pushBlock (const juce::AudioBuffer<Type>& buffer, int numChannels);

    void run() override;

    // One frame of the analysis loop: true when a full frame was queued and averaged.
    bool analyseNextFrame();

    void buildSpectrumPath (juce::Path& path, juce::Rectangle<float> bounds, float lowestFrequency);
    bool takeNewDataFlag();

    // The running average at one bin; 1 is a full-scale sine centred on that bin.
    Type getAverageMagnitude (int bin) const;

    void startAnalysis();
    void stopAnalysis();

private:
    juce::WaitableEvent dataEvent;
    juce::CriticalSection spectrumLock;
    std::atomic<float> sampleRate{0.0f};
    juce::dsp::FFT fft{fftOrder};
    juce::dsp::WindowingFunction<Type> window{static_cast<size_t> (fftSize), juce::dsp::WindowingFunction<Type>::hann,
                                              true};
    juce::AudioBuffer<Type> fftData{1, 2 * fftSize};
    juce::AudioBuffer<Type> spectrumHistory{historyLength + 1, numBins};
    int historySlot = 1;
    juce::AbstractFifo sampleQueue{48000};
    juce::AudioBuffer<Type> queueBuffer;
    std::atomic<bool> newData{false};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Analyser)
};
